#include "svg/SvgPolygons.h"

#include <QString>
#include <cmath>
#include <string>
#include <utility>

#include "svg/SvgRefusal.h"

namespace svg {

void PolygonList::Add(std::vector<QPointF> points, const QTransform &ctm, const Paint &fill,
                      const OwnShape &own, qint64 line) {
  if (polygons_.size() >= static_cast<std::size_t>(Fillora::MaxPolygons)) {
    Refuse(line, "more than " + std::to_string(Fillora::MaxPolygons) +
                     " polygons: a drawing holds at most " + std::to_string(Fillora::MaxPolygons));
  }
  if (points.size() > static_cast<std::size_t>(Fillora::MaxPolygonVertices)) {
    Refuse(line, "a polygon of " + std::to_string(points.size()) +
                     " points: a polygon has at most " +
                     std::to_string(Fillora::MaxPolygonVertices));
  }
  records_ += static_cast<int>(points.size()) + 1;
  if (records_ > Fillora::MaxVertices) {
    Refuse(line, "more than the " + std::to_string(Fillora::MaxVertices) +
                     " records a drawing holds (one for each point and one more for each "
                     "polygon)");
  }
  if (own.firstClick >= static_cast<int>(points.size())) {
    Refuse(line, "first-click: the polygon has only " + std::to_string(points.size()) + " points");
  }
  for (QPointF &p : points) {
    const QPointF raw = p;
    p = ctm.map(p);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
      Refuse(line, "the point (" + QString::number(raw.x()).toStdString() + ", " +
                       QString::number(raw.y()).toStdString() +
                       ") lies at no finite place once transformed");
    }
  }
  polygons_.push_back({std::move(points), line, fill, own});
}

} // namespace svg
