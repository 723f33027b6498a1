// The outline a shape element gives, in its own units, before its transform.
#pragma once

#include <QPointF>
#include <vector>

namespace svg {

struct Outline {
  // Each closed: the last point joins the first. A polygon may be empty (points="").
  std::vector<std::vector<QPointF>> polygons;
  bool curved = false; // it has curves, which the reader does not follow: it is left out whole
  bool drawn = true;   // false: it has no size, and the element is read no further
};

} // namespace svg
