// The transform attribute: a list of matrix, translate, scale, rotate, skewX and skewY.
#pragma once

#include <QStringView>
#include <QTransform>

namespace svg {

// The list as one transform of the points (Qt's row vectors: a point maps as p * T). The list
// applies from the right, so the last transform in it acts on the points first. Refuses a name
// or a count of numbers SVG does not have at `line`.
QTransform ParseTransform(QStringView text, qint64 line);

} // namespace svg
