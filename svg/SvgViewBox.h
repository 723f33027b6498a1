// The root element's width, height, viewBox and preserveAspectRatio: where its units fall on the
// drawing area.
#pragma once

#include <QSizeF>
#include <QTransform>

#include "svg/SvgAttributes.h"

namespace svg {

struct Viewport {
  QTransform toArea; // from the root's units to the drawing area's pixels
  QSizeF size;       // what a percentage of a length is taken of, in the root's units
  // The page the drawing is on, in pixels, where the root gives a viewBox, a width or a height.
  bool paged = false;
  QSizeF page;
};

// Without a viewBox the root's units are pixels and its size is its width and height, or the
// drawing area's. With one, the box is scaled into the width and height (the box's own size, or
// the other side in the box's proportions, where not given) and aligned as preserveAspectRatio
// says, by default uniformly and centred. A width or height in percent is a share of a window,
// which a file has not, and counts as not given. Refuses what is not a size at `line`.
Viewport RootViewport(const Attributes &root, qint64 line);

} // namespace svg
