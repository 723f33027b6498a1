// Fitting a drawing to the drawing area. A drawing with a page (a viewBox, or a width or height)
// has its page fitted to the area, up or down, and its shapes clipped to the page; one without
// is fitted by the extent of its shapes, where they do not fit as they stand. Curves are
// flattened to straight edges within a quarter of an area pixel, a polygon is simplified to the
// store's most points where it has more, the holes of a filled shape are joined to it by
// bridges, and the points are rounded to pixels; the store's limits take the first polygons.
#pragma once

#include <QSizeF>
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

// The root's page in its pixels, where the file gives one.
struct Page {
  bool given = false;
  QSizeF size;
};

// The polygons of a file's shapes on the area, and what was changed to put them there.
struct Drawn {
  Fitted fitted;
  std::vector<ReadPolygon> polygons; // each one's fill, own attributes and line
  int curvedShapes = 0;              // drawn with straight edges
  int simplifiedShapes = 0;          // straight ones with more points than a polygon holds
  double tolerance = 0;              // the most any shape's points were moved by, in area pixels
  int clippedShapes = 0;             // partly off the page
  int offPageShapes = 0;             // wholly off it, left out
  int tinyShapes = 0;                // smaller than a pixel, left out
  int detailedShapes = 0;  // more points than a polygon holds even when simplified, left out
  int bridgedHoles = 0;    // holes joined to the polygon around them
  int blackByDefault = 0;  // shapes without a fill, painted black
  int polygonsLeftOut = 0; // past the store's limits
  int polygonsInAll = 0;
  bool recordsFull = false; // the limit met was the records'
};

// Refuses at its line a straight polygon of more points than a polygon holds, which would be
// drawn as it stands but for that.
Drawn PlaceShapes(const std::vector<ReadShape> &shapes, const Page &page);

} // namespace svg
