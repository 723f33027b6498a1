/*
 * Builds outlines from the attributes of shape elements. Shapes with straight sides become a list
 * of points, while rounded rectangles, circles and ellipses become a QPainterPath marked as
 * curved; every contour made here is closed. A rectangle or ellipse without size is no error: its
 * outline comes back with `drawn` false, where text that cannot be read refuses the file.
 */
#include "svg/SvgShapes.h"

#include <algorithm>
#include <cmath>

#include "svg/SvgNumbers.h"
#include "svg/SvgPath.h"
#include "svg/SvgRefusal.h"

namespace svg {

bool IsShape(QStringView name) {
  return name == u"polygon" || name == u"polyline" || name == u"rect" || name == u"path" ||
         name == u"circle" || name == u"ellipse";
}

Outline ShapeOutline(QStringView name, const Attributes &shape, QSizeF viewport, qint64 line) {
  if (name == u"polygon" || name == u"polyline") {
    return PointsOutline(shape.Value("points"), line);
  }
  if (name == u"rect") {
    return RectOutline(shape, viewport, line);
  }
  if (name == u"circle" || name == u"ellipse") {
    return EllipseOutline(shape, name == u"circle", viewport, line);
  }
  // Any other name ends up here as a path, so callers should ask IsShape first.
  return PathOutline(shape.Value("d"), line);
}

Outline PointsOutline(QStringView text, qint64 line) {
  NumberScan scan(text, line, "points");
  Contour contour;
  contour.closed = true;
  while (!scan.AtEnd()) {
    const double x = scan.Number();
    scan.SkipSeparator();
    // For "10,20 30" the scan ends after the 30, which has no y.
    if (scan.AtEnd()) {
      Refuse(line, FILLORA_TEXT("SvgReader", "points: an x without its y"));
    }
    const double y = scan.Number();
    scan.SkipSeparator();
    contour.points.push_back({x, y});
  }
  Outline outline;
  outline.contours.push_back(std::move(contour));
  return outline;
}

namespace {

// A percentage of a length that is neither across nor down: of the viewport's diagonal over √2.
double Diagonal(QSizeF viewport) {
  // A viewport of 300 by 400 has a diagonal of 500, so the whole is about 353.6 and r="10%" about
  // 35.4.
  return std::hypot(viewport.width(), viewport.height()) / std::sqrt(2.0);
}

Outline Curved(QPainterPath path) {
  Contour contour;
  contour.curved = true;
  contour.closed = true;
  contour.path = std::move(path);
  Outline outline;
  outline.curved = true;
  outline.contours.push_back(std::move(contour));
  return outline;
}

Outline NoSize() {
  Outline outline;
  outline.drawn = false;
  return outline;
}

} // namespace

Outline RectOutline(const Attributes &rect, QSizeF viewport, qint64 line) {
  // A length that is not given is 0, so a rectangle without a width takes the NoSize way out.
  auto length = [&](const char *name, double whole) {
    return rect.Has(name) ? Length(rect.Value(name), whole, line, name) : 0.0;
  };
  const double x = length("x", viewport.width());
  const double y = length("y", viewport.height());
  const double w = length("width", viewport.width());
  const double h = length("height", viewport.height());
  if (w <= 0 || h <= 0) {
    return NoSize();
  }
  // A radius not given, or negative, is the other one; each is at most half the side.
  double rx = length("rx", viewport.width());
  double ry = length("ry", viewport.height());
  const bool hasX = rect.Has("rx") && rx >= 0;
  const bool hasY = rect.Has("ry") && ry >= 0;
  // The missing radius is copied before either is cut to half the side. With width 12, height 40
  // and only rx="10", both start as 10, then rx becomes 6 and ry stays 10.
  rx = hasX ? rx : hasY ? ry : 0;
  ry = hasY ? ry : hasX ? rx : 0;
  rx = std::min(rx, w / 2);
  ry = std::min(ry, h / 2);
  // One radius of 0 is enough to make all the corners square.
  if (rx <= 0 || ry <= 0) {
    Outline outline;
    Contour contour;
    contour.closed = true;
    contour.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    outline.contours.push_back(std::move(contour));
    return outline;
  }
  // Starts on the top edge, just after the top left corner. Each line ends where the next arc
  // begins, and the angles run from +x toward +y, which is down: -π/2 is the top, 0 the right, π/2
  // the bottom and π the left. The last arc comes back to this point.
  QPainterPath path(QPointF(x + rx, y));
  path.lineTo(x + w - rx, y);
  AppendArc(path, {x + w - rx, y + ry}, rx, ry, 0, -M_PI / 2, M_PI / 2);
  path.lineTo(x + w, y + h - ry);
  AppendArc(path, {x + w - rx, y + h - ry}, rx, ry, 0, 0, M_PI / 2);
  path.lineTo(x + rx, y + h);
  AppendArc(path, {x + rx, y + h - ry}, rx, ry, 0, M_PI / 2, M_PI / 2);
  path.lineTo(x, y + ry);
  AppendArc(path, {x + rx, y + ry}, rx, ry, 0, M_PI, M_PI / 2);
  return Curved(std::move(path));
}

Outline EllipseOutline(const Attributes &shape, bool circle, QSizeF viewport, qint64 line) {
  auto length = [&](const char *name, double whole) {
    return shape.Has(name) ? Length(shape.Value(name), whole, line, name) : 0.0;
  };
  const double cx = length("cx", viewport.width());
  const double cy = length("cy", viewport.height());
  const double rx = circle ? length("r", Diagonal(viewport)) : length("rx", viewport.width());
  const double ry = circle ? rx : length("ry", viewport.height());
  // Checked after `r` is copied to `ry`, so one test serves both shapes.
  if (rx <= 0 || ry <= 0) {
    return NoSize();
  }
  QPainterPath path(QPointF(cx + rx, cy));
  AppendArc(path, {cx, cy}, rx, ry, 0, 0, 2 * M_PI);
  return Curved(std::move(path));
}

} // namespace svg
