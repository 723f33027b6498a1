// The shapes of a file in drawing order, placed on the root's page by their transforms but not
// yet fitted to the drawing area (svg/SvgFit.h), and the polygons they give.
#pragma once

#include <QPointF>
#include <QTransform>
#include <cstddef>
#include <vector>

#include "svg/SvgColor.h"
#include "svg/SvgOutline.h"
#include "svg/SvgRecord.h"

namespace svg {

struct ReadPolygon {
  std::vector<QPointF> points; // in the drawing area's pixels
  qint64 line = 0;
  Paint fill;
  OwnShape own;
};

struct ReadShape {
  std::vector<Contour> contours; // in the root's pixels
  bool curved = false;
  bool evenOdd = false; // fill-rule: evenodd; else nonzero
  Paint fill;           // Unset: black, as a browser paints it
  OwnShape own;
  qint64 line = 0;
};

class ShapeList {
public:
  // Adds the shape of `outline` in its own units, mapped by `ctm`; refuses a first click past
  // its points and a point that maps to no finite place.
  void Add(Outline outline, const QTransform &ctm, const Paint &fill, bool evenOdd,
           const OwnShape &own, qint64 line);

  // The shapes of `other` before the one at `position`.
  void Insert(std::size_t position, const ShapeList &other) {
    shapes_.insert(shapes_.begin() + static_cast<std::ptrdiff_t>(position), other.shapes_.begin(),
                   other.shapes_.end());
  }

  const std::vector<ReadShape> &All() const { return shapes_; }
  std::size_t Count() const { return shapes_.size(); }

private:
  std::vector<ReadShape> shapes_;
};

} // namespace svg
