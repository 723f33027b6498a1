// The editor state: what the handlers share besides the store, in one record that a step of the
// history copies whole.
#pragma once

#include <vector>

#include "canvas/Graphics.h"

struct EditorState {
  TColor fillColor = clGray;   // Fill's colour, shown by the swatch
  bool applyToAll = false;     // Fill acts on every polygon; mirrors the check box
  bool selectMode = false;     // left clicks select polygons instead of adding vertices
  int selected = 0;            // polygon-table index of the selected polygon
  bool startNewPolygon = true; // the next vertex click opens a new polygon
  // What the scan view shows: the polygons the last Fill filled, and its colour.
  std::vector<int> lastFillPolygons;
  TColor lastFillColor = clGray;
};

bool operator==(const EditorState &a, const EditorState &b);
inline bool operator!=(const EditorState &a, const EditorState &b) { return !(a == b); }
