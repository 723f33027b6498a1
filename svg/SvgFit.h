// Fitting a drawing to the drawing area: its points rounded to pixels, and a drawing that does
// not fit scaled and centred as a whole.
#pragma once

#include <vector>

#include "edit/DrawingRecord.h"
#include "svg/SvgPolygons.h"

namespace svg {

struct Fitted {
  std::vector<PolygonRecord> polygons; // with each polygon's first click
  bool scaled = false;
  double scale = 1;
};

// Each point to its nearest pixel. Where any point would round off the area, the whole drawing
// is scaled uniformly to fill the area less a margin of 10 pixels and centred on it, so that its
// shape is kept; the area's edges hold what rounding might carry past them.
Fitted FitToArea(const std::vector<ReadPolygon> &polygons);

} // namespace svg
