// The outlines of the shape elements: polygon and polyline (closed alike, as the fill closes
// every polygon), rect, and path (svg/SvgPath.h).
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

// The rectangle in the order SVG draws its outline; one of no width or height draws nothing,
// and a rounded one is curved.
Outline RectOutline(const Attributes &rect, QSizeF viewport, qint64 line);

} // namespace svg
