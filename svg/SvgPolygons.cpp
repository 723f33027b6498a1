#include "svg/SvgPolygons.h"

#include <QString>
#include <cmath>
#include <string>
#include <utility>

#include "svg/SvgRefusal.h"

namespace svg {

namespace {

[[noreturn]] void NotFinite(qint64 line, QPointF raw) {
  Refuse(line, "the point (" + QString::number(raw.x()).toStdString() + ", " +
                   QString::number(raw.y()).toStdString() +
                   ") lies at no finite place once transformed");
}

bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

} // namespace

void ShapeList::Add(Outline outline, const QTransform &ctm, const Paint &fill, bool evenOdd,
                    const OwnShape &own, qint64 line) {
  ReadShape shape;
  shape.curved = outline.curved;
  shape.evenOdd = evenOdd;
  shape.fill = fill;
  shape.own = own;
  shape.line = line;
  for (Contour &contour : outline.contours) {
    if (!contour.curved && contour.points.empty()) {
      continue;
    }
    if (!contour.curved && own.firstClick >= static_cast<int>(contour.points.size())) {
      Refuse(line, "first-click: the polygon has only " + std::to_string(contour.points.size()) +
                       " points");
    }
    const bool identity = ctm.isIdentity();
    for (QPointF &p : contour.points) {
      const QPointF mapped = identity ? p : ctm.map(p);
      if (!Finite(mapped)) {
        NotFinite(line, p);
      }
      p = mapped;
    }
    if (contour.curved && !identity) {
      QPainterPath mapped = ctm.map(contour.path);
      for (int i = 0; i < mapped.elementCount(); ++i) {
        if (!Finite(mapped.elementAt(i))) {
          NotFinite(line, contour.path.elementAt(i));
        }
      }
      contour.path = std::move(mapped);
    }
    shape.contours.push_back(std::move(contour));
  }
  if (!shape.contours.empty()) {
    shapes_.push_back(std::move(shape));
  }
}

} // namespace svg
