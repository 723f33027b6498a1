// Path data (the d attribute): moveto, lineto, horizontal and vertical lineto, cubic and
// quadratic Béziers with their smooth forms, elliptical arcs and closepath, absolute and
// relative.
#pragma once

#include <QStringView>

#include "svg/SvgOutline.h"

namespace svg {

// Each subpath, closed or ended by the next moveto, is a contour; a lone moveto draws nothing.
// Refuses what is not path data at `line`.
Outline PathOutline(QStringView d, qint64 line);

} // namespace svg
