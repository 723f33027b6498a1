// The notice of what a Fill could not fill: why a polygon painted nothing, as far as its vertices
// and the pixels it left tell, and the strip's words on a fill.
#pragma once

#include <string>
#include <vector>

#include "canvas/Text.h"
#include "store/Fillora.h"

enum class Unfilled {
  No,          // it painted
  FewVertices, // one or two vertices enclose nothing
  OneLine,     // its points lie on one straight line
  TooFlat,     // its top and bottom rows are the same or next to each other
  TooNarrow,   // no row inside it has a pixel between its crossings
};

// Why `e`, with its bounds current, cannot paint anything, as far as its vertices tell: never
// TooNarrow, which only the pixels tell (ShowsInside).
Unfilled WhyUnfillable(const Fillora &store, const PolygonEntry &e);

// Whether a pixel of the rows the fill scans for `e`, within its columns, shows `color`. Every
// run the fill paints lies there, so none does when no pixel there shows its colour.
bool ShowsInside(const TBitmap &bitmap, const PolygonEntry &e, TColor color);

// The strip's word on a fill of the polygons `unfilled` tells of, in order: nothing when every
// one painted, else why not. One polygon gets a sentence (`vertices`: its vertex count); with
// Apply for all, the count and the reasons. No polygon at all is said too.
TText FillNotice(const std::vector<Unfilled> &unfilled, int vertices);
