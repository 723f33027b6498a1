// Path data (the d attribute) of straight segments: moveto, lineto, horizontal and vertical
// lineto and closepath, absolute and relative.
#pragma once

#include <QStringView>

#include "svg/SvgOutline.h"

namespace svg {

// Each subpath, closed or ended by the next moveto, is a polygon; a lone moveto draws nothing. A
// path with any curve or arc is curved. Refuses what is not path data at `line`.
Outline PathOutline(QStringView d, qint64 line);

} // namespace svg
