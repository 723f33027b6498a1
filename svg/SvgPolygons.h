// The polygons of a file in drawing order, placed on the drawing area by their transforms but not
// yet fitted to it (svg/SvgFit.h). Each is refused as it comes, at its line, where the drawing
// would no longer fit the store: its polygons, their points and the records of both.
#pragma once

#include <QPointF>
#include <QTransform>
#include <cstddef>
#include <vector>

#include "svg/SvgColor.h"
#include "svg/SvgRecord.h"

namespace svg {

struct ReadPolygon {
  std::vector<QPointF> points; // in the drawing area's pixels
  qint64 line = 0;
  Paint fill;
  OwnShape own;
};

class PolygonList {
public:
  // Adds the polygon of `points` (at least one) in the shape's units, mapped by `ctm`; refuses
  // one past the limits, a first click past its points and a point that maps to no finite place.
  void Add(std::vector<QPointF> points, const QTransform &ctm, const Paint &fill,
           const OwnShape &own, qint64 line);

  const std::vector<ReadPolygon> &All() const { return polygons_; }
  std::size_t Count() const { return polygons_.size(); }

private:
  std::vector<ReadPolygon> polygons_;
  int records_ = 0; // one for each point and one more for each polygon
};

} // namespace svg
