// The outline a shape element gives, in its own units, before its transform.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <vector>

namespace svg {

// One closed part of an outline: the last point joins the first.
struct Contour {
  std::vector<QPointF> points; // of straight edges; may be empty (points="")
  QPainterPath path;           // with curves: the whole part, flattened once placed
  bool curved = false;
  bool closed = false; // ended by a closepath
};

struct Outline {
  std::vector<Contour> contours;
  bool curved = false; // any of its parts has curves or arcs
  bool drawn = true;   // false: it has no size, and the element is read no further
};

// Appends to `path`, whose current point is on the ellipse at `from` (radians), the arc of the
// ellipse of radii rx, ry turned by `phi` (radians) about `centre` through `sweep` radians, as
// cubic Béziers of at most a quarter turn each. A positive sweep turns from +x toward +y.
void AppendArc(QPainterPath &path, QPointF centre, double rx, double ry, double phi, double from,
               double sweep);

} // namespace svg
