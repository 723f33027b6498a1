// The outlines of the shape elements: polygon and polyline (closed alike, as the fill closes
// every polygon), rect (rounded too), circle, ellipse, and path (svg/SvgPath.h).
#pragma once

#include <QSizeF>
#include <QStringView>

#include "svg/SvgAttributes.h"
#include "svg/SvgOutline.h"

namespace svg {

// Whether the reader takes an element of this name as a shape.
bool IsShape(QStringView name);

// The outline of the shape element `name` with these attributes; lengths in percent are of
// `viewport`. Refuses what cannot be read at `line`.
Outline ShapeOutline(QStringView name, const Attributes &shape, QSizeF viewport, qint64 line);

// points="x,y x,y ...": one polygon.
Outline PointsOutline(QStringView points, qint64 line);

// The rectangle in the order SVG draws its outline, its corners rounded by rx and ry; one of no
// width or height draws nothing.
Outline RectOutline(const Attributes &rect, QSizeF viewport, qint64 line);

// A circle (r) or an ellipse (rx, ry) about cx, cy, from its rightmost point toward +y; one of
// no radius draws nothing.
Outline EllipseOutline(const Attributes &shape, bool circle, QSizeF viewport, qint64 line);

} // namespace svg
