#include "svg/SvgShapes.h"

#include "svg/SvgNumbers.h"
#include "svg/SvgPath.h"
#include "svg/SvgRefusal.h"

namespace svg {

bool IsShape(QStringView name) {
  return name == u"polygon" || name == u"polyline" || name == u"rect" || name == u"path";
}

Outline ShapeOutline(QStringView name, const Attributes &shape, QSizeF viewport, qint64 line) {
  if (name == u"polygon" || name == u"polyline") {
    return PointsOutline(shape.Value("points"), line);
  }
  if (name == u"rect") {
    return RectOutline(shape, viewport, line);
  }
  return PathOutline(shape.Value("d"), line);
}

Outline PointsOutline(QStringView text, qint64 line) {
  NumberScan scan(text, line, "points");
  std::vector<QPointF> points;
  while (!scan.AtEnd()) {
    const double x = scan.Number();
    scan.SkipSeparator();
    if (scan.AtEnd()) {
      Refuse(line, "points: an x without its y");
    }
    const double y = scan.Number();
    scan.SkipSeparator();
    points.push_back({x, y});
  }
  Outline outline;
  outline.polygons.push_back(std::move(points));
  return outline;
}

Outline RectOutline(const Attributes &rect, QSizeF viewport, qint64 line) {
  auto length = [&](const char *name, double whole) {
    return rect.Has(name) ? Length(rect.Value(name), whole, line, name) : 0.0;
  };
  const double x = length("x", viewport.width());
  const double y = length("y", viewport.height());
  const double w = length("width", viewport.width());
  const double h = length("height", viewport.height());
  Outline outline;
  if (w <= 0 || h <= 0) {
    outline.drawn = false;
    return outline;
  }
  if (length("rx", viewport.width()) > 0 || length("ry", viewport.height()) > 0) {
    outline.curved = true;
    return outline;
  }
  outline.polygons.push_back({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
  return outline;
}

} // namespace svg
