// What reading a drawing's file gives: the drawing, or why the file is refused, and what was
// left out or changed, for the message (svg/SvgMessage.h).
#pragma once

#include <string>

#include "edit/DrawingRecord.h"

constexpr unsigned NestedSwitch = 1;
constexpr unsigned NestedSvg = 2;

struct SvgReading {
  bool refused = false;
  // Why the file is refused, and the line it was found on (0 when it belongs to no line).
  int line = 0;
  std::string problem;

  DrawingRecord drawing;
  // The file holds the program's own record (fillora:drawing): the fills and the editor state
  // come from it. Without it the fills come from the shapes' colours, and the fill colour is
  // left to the caller.
  bool restorable = false;
  // What was left out or changed, for the message.
  int curvesSkipped = 0; // circles, ellipses, rounded rectangles, paths with curves or arcs
  int othersSkipped = 0; // lines, text, images and other elements that draw but are not shapes
  // Shapes inside elements that are not read (switch, a nested svg), and which of those held
  // them.
  int nestedSkipped = 0;
  unsigned nestedIn = 0; // NestedSvg, NestedSwitch
  bool scaled = false;   // the drawing did not fit and was scaled and centred to fit
  double scale = 1;
  // Shapes that draw nothing where they stand, which tell why a drawing without polygons is
  // empty: hidden ones (display: none), ones in definitions (defs, symbol, clipPath...), and
  // ones without points or size.
  int hiddenShapes = 0;
  int definedShapes = 0;
  int emptyShapes = 0;

  // Saving over the file would keep all that it showed.
  bool Lossless() const {
    return restorable && curvesSkipped == 0 && othersSkipped == 0 && nestedSkipped == 0 && !scaled;
  }
};
