/*
 * Places a shape's outline on the root's page and adds it to the list with its fill, its own
 * record and its line. Straight contours are mapped point by point, curved ones as whole paths. A
 * refusal leaves the list as it was, since the shape is added last.
 */
#include "svg/SvgPolygons.h"

#include <QString>
#include <cmath>
#include <string>
#include <utility>

#include "svg/SvgRefusal.h"

namespace svg {

namespace {

[[noreturn]] void NotFinite(qint64 line, QPointF raw) {
  Refuse(line,
         FILLORA_TEXT("SvgReader", "the point (%1, %2) lies at no finite place once transformed")
             .Arg(QString::number(raw.x()).toStdString())
             .Arg(QString::number(raw.y()).toStdString()));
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
    // firstClick counts from 0: with 3 points, 2 is the last that passes.
    if (!contour.curved && own.firstClick >= static_cast<int>(contour.points.size())) {
      Refuse(line, FILLORA_TEXT("SvgReader", "first-click: the polygon has only %1 points")
                       .Arg(static_cast<long long>(contour.points.size())));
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
      // Kept apart from the original until checked, so that the message can give the point as the
      // file has it.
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
  // A shape left without contours is not added, and Count stays the same.
  if (!shape.contours.empty()) {
    shapes_.push_back(std::move(shape));
  }
}

} // namespace svg
