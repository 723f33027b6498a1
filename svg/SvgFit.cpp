#include "svg/SvgFit.h"

#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "canvas/DrawingArea.h"
#include "store/Fillora.h"
#include "svg/SvgContours.h"
#include "svg/SvgRefusal.h"

namespace svg {

namespace {

constexpr int Margin = 10;

// The bounds of every point, and whether they all round onto the area. In long double: the span
// of two far-off finite coordinates may not be a finite double.
struct Bounds {
  long double left = 0, top = 0, right = 0, bottom = 0;
  bool fits = true;
};

template <typename Polygons, typename PointsOf>
Bounds BoundsOf(const Polygons &polygons, PointsOf pointsOf) {
  Bounds b;
  bool any = false;
  for (const auto &polygon : polygons) {
    for (const QPointF &p : pointsOf(polygon)) {
      const long double x = p.x();
      const long double y = p.y();
      b.fits = b.fits && x > -0.5L && y > -0.5L && x < AreaWidth - 0.5L && y < AreaHeight - 0.5L;
      b.left = any ? std::min(b.left, x) : x;
      b.right = any ? std::max(b.right, x) : x;
      b.top = any ? std::min(b.top, y) : y;
      b.bottom = any ? std::max(b.bottom, y) : y;
      any = true;
    }
  }
  return b;
}

// The scale that fits the bounds into the room within the margin, in the sides they have.
long double ScaleToFit(const Bounds &b) {
  const long double room[2] = {AreaWidth - 1 - 2 * Margin, AreaHeight - 1 - 2 * Margin};
  const long double w = b.right - b.left;
  const long double h = b.bottom - b.top;
  return w > 0 && h > 0 ? std::min(room[0] / w, room[1] / h)
         : w > 0        ? room[0] / w
         : h > 0        ? room[1] / h
                        : 1;
}

// The nearest pixel, floor(v + 0.5), held to the area.
int ScaledPixel(long double v, int size) {
  return static_cast<int>(std::clamp(std::floor(v + 0.5L), 0.0L, size - 1.0L));
}

// The same for a coordinate as the file gives it, in a double: v + 0.5 could round up to the next
// whole number there, so the half is compared with what lies past the whole number below. Many
// times faster than rounding in long double, which changes the x87 rounding mode for each point.
int Pixel(double v, int size) {
  const double whole = std::floor(v);
  return std::clamp(static_cast<int>(whole) + (v - whole >= 0.5 ? 1 : 0), 0, size - 1);
}

// How much finer than a pixel curves are flattened before they are simplified: Qt flattens a
// curve within about half a unit of where it maps it, here a quarter of a pixel.
constexpr double Fineness = 2;
constexpr double Tolerance = 0.25;
// Past it a shape is left out rather than simplified further.
constexpr double MostTolerance = 100;
constexpr std::size_t MostPoints = Fillora::MaxPolygonVertices;

// The page on the area: fitted into the room within the margin, up or down, and centred. A page
// of the area's size is the area; one that fits the area but not its room is placed as it is.
struct PagePlace {
  QTransform toArea;
  QRectF clip;
  double scale = 1;
  bool scaled = false;
};

PagePlace PlacePage(QSizeF size) {
  PagePlace place;
  const double w = size.width();
  const double h = size.height();
  double scale = std::min((AreaWidth - 1 - 2 * Margin) / w, (AreaHeight - 1 - 2 * Margin) / h);
  const bool fits = w <= AreaWidth && h <= AreaHeight;
  if (fits && (scale < 1 || (w == AreaWidth && h == AreaHeight))) {
    scale = 1;
  }
  place.scale = scale;
  if (scale != 1) {
    place.scaled = true;
    place.toArea = QTransform::fromTranslate(-w / 2, -h / 2) * QTransform::fromScale(scale, scale) *
                   QTransform::fromTranslate((AreaWidth - 1) / 2.0, (AreaHeight - 1) / 2.0);
  }
  place.clip = place.toArea.mapRect(QRectF(0, 0, w, h));
  return place;
}

// A point mapped past what a double holds, held far off the area instead, where clipping or the
// fit takes it as it takes any far-off point.
QPointF Held(QPointF p) {
  static constexpr double Far = 1e15;
  auto hold = [](double v) { return std::isnan(v) ? 0.0 : std::clamp(v, -Far, Far); };
  return {hold(p.x()), hold(p.y())};
}

bool Near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) + std::abs(a.y() - b.y()) < 1e-6; }

// A contour's points, mapped by `toArea`: a curved one flattened.
Ring Flatten(const Contour &contour, const QTransform &toArea) {
  if (!contour.curved) {
    Ring ring;
    ring.reserve(contour.points.size());
    for (const QPointF &p : contour.points) {
      ring.push_back(Held(toArea.map(p)));
    }
    return ring;
  }
  const QList<QPolygonF> parts =
      contour.path.toSubpathPolygons(toArea * QTransform::fromScale(Fineness, Fineness));
  Ring ring;
  for (const QPolygonF &part : parts) {
    for (const QPointF &p : part) {
      ring.push_back(Held(p / Fineness));
    }
  }
  if (ring.size() > 1 && Near(ring.back(), ring.front())) {
    ring.pop_back();
  }
  return ring;
}

// The points of a polygon that was changed on its way (flattened, clipped, simplified or
// joined): rounded, with a point on the pixel of the one before it dropped.
std::vector<DrawingPoint> RoundedChanged(const Ring &ring) {
  std::vector<DrawingPoint> points;
  for (const QPointF &p : ring) {
    const DrawingPoint pixel{Pixel(p.x(), AreaWidth), Pixel(p.y(), AreaHeight)};
    if (points.empty() || points.back().x != pixel.x || points.back().y != pixel.y) {
      points.push_back(pixel);
    }
  }
  while (points.size() > 1 && points.back().x == points.front().x &&
         points.back().y == points.front().y) {
    points.pop_back();
  }
  return points;
}

} // namespace

Drawn PlaceShapes(const std::vector<ReadShape> &shapes, const Page &page) {
  Drawn drawn;
  // A page too small or too large to scale to the area is taken as none.
  const double across = std::max(page.size.width(), page.size.height());
  const bool paged = page.given && page.size.width() > 0 && page.size.height() > 0 &&
                     across > 1e-9 && across < 1e15;
  const PagePlace place = paged ? PlacePage(page.size) : PagePlace();

  // Every contour on the area, or for a drawing without a page in the root's pixels until the
  // extent of them all is known.
  std::vector<std::vector<Ring>> rings(shapes.size());
  auto flatten = [&](std::size_t i) {
    for (const Contour &contour : shapes[i].contours) {
      rings[i].push_back(Flatten(contour, place.toArea));
    }
  };
  // On a page each shape is flattened as it comes; without one, all first, for their extent.
  for (std::size_t i = 0; i < shapes.size() && !paged; ++i) {
    flatten(i);
  }
  if (paged) {
    drawn.fitted.scaled = place.scaled;
    drawn.fitted.scale = place.scale;
  } else {
    std::vector<const Ring *> all;
    for (const std::vector<Ring> &shape : rings) {
      for (const Ring &ring : shape) {
        all.push_back(&ring);
      }
    }
    const Bounds b = BoundsOf(all, [](const Ring *ring) -> const Ring & { return *ring; });
    if (!b.fits) {
      const long double scale = ScaleToFit(b);
      const long double cx = (b.left + b.right) / 2;
      const long double cy = (b.top + b.bottom) / 2;
      drawn.fitted.scaled = true;
      drawn.fitted.scale = static_cast<double>(scale);
      for (std::vector<Ring> &shape : rings) {
        for (Ring &ring : shape) {
          for (QPointF &p : ring) {
            const long double x = (p.x() - cx) * scale + (AreaWidth - 1) / 2.0L;
            const long double y = (p.y() - cy) * scale + (AreaHeight - 1) / 2.0L;
            p = QPointF(static_cast<double>(std::clamp(x, -1.0L, AreaWidth + 0.0L)),
                        static_cast<double>(std::clamp(y, -1.0L, AreaHeight + 0.0L)));
          }
        }
      }
    }
  }

  int records = 0;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    const ReadShape &shape = shapes[i];
    std::vector<Ring> &parts = rings[i];
    bool clipped = false;
    // Past the limits a shape of one part on the page is one more polygon left out, unflattened.
    if (paged && drawn.polygonsLeftOut > 0 && shape.contours.size() == 1) {
      const Contour &contour = shape.contours[0];
      const QRectF box = place.toArea.mapRect(
          contour.curved ? contour.path.controlPointRect()
                         : QPolygonF(QList<QPointF>(contour.points.begin(), contour.points.end()))
                               .boundingRect());
      if (!box.isEmpty() && place.clip.contains(box)) {
        ++drawn.polygonsInAll;
        ++drawn.polygonsLeftOut;
        continue;
      }
    }
    if (paged) {
      flatten(i);
    }
    if (paged) {
      std::vector<Ring> kept;
      for (Ring &ring : parts) {
        if (ring.empty()) {
          continue;
        }
        const QRectF box = RingBox(ring);
        if (box.left() >= place.clip.left() && box.right() <= place.clip.right() &&
            box.top() >= place.clip.top() && box.bottom() <= place.clip.bottom()) {
          kept.push_back(std::move(ring));
          continue;
        }
        clipped = true;
        Ring inside = ClipToRect(ring, place.clip);
        if (inside.size() >= std::min<std::size_t>(ring.size(), 3)) {
          kept.push_back(std::move(inside));
        }
      }
      parts = std::move(kept);
      if (parts.empty()) {
        ++drawn.offPageShapes;
        continue;
      }
    }
    const bool filled = shape.fill.kind != Paint::None;
    if (!shape.curved && !clipped && parts.size() == 1 && parts[0].size() > MostPoints) {
      Refuse(shape.line,
             FILLORA_TEXT("SvgReader", "a polygon of %1 points: a polygon has at most %2")
                 .Arg(static_cast<long long>(parts[0].size()))
                 .Arg(static_cast<long long>(MostPoints)));
    }
    bool changed = shape.curved || clipped;
    double tolerance = Tolerance;
    std::vector<Ring> polygons;
    int bridges = 0;
    for (bool simplify = changed;; simplify = true) {
      std::vector<Ring> simple;
      if (simplify) {
        simple.reserve(parts.size());
        for (const Ring &ring : parts) {
          simple.push_back(Simplify(ring, tolerance));
        }
      }
      const std::vector<Ring> &taken = simplify ? simple : parts;
      bridges = 0;
      polygons = filled && taken.size() > 1 ? JoinHoles(taken, shape.evenOdd, bridges) : taken;
      const bool fit = std::all_of(polygons.begin(), polygons.end(),
                                   [](const Ring &ring) { return ring.size() <= MostPoints; });
      if (fit || tolerance > MostTolerance) {
        if (simplify && !shape.curved && !clipped) {
          ++drawn.simplifiedShapes;
        }
        changed = changed || simplify || bridges > 0;
        if (simplify) {
          drawn.tolerance = std::max(drawn.tolerance, tolerance);
        }
        break;
      }
      if (simplify) {
        tolerance *= 1.5;
      }
    }
    drawn.bridgedHoles += bridges;
    rings[i].clear();
    drawn.clippedShapes += clipped ? 1 : 0;
    int taken = 0;
    bool detailed = false;
    for (const Ring &ring : polygons) {
      PolygonRecord record;
      if (changed) {
        record.points = RoundedChanged(ring);
        if (record.points.size() < 3 && ring.size() >= 3) {
          continue; // smaller than a pixel
        }
        if (record.points.size() > MostPoints) {
          detailed = true;
          continue;
        }
      } else {
        record.firstClick = shape.own.firstClick;
        for (const QPointF &p : ring) {
          record.points.push_back({Pixel(p.x(), AreaWidth), Pixel(p.y(), AreaHeight)});
        }
      }
      ++taken;
      ++drawn.polygonsInAll;
      const int more = static_cast<int>(record.points.size()) + 1;
      const bool full =
          drawn.fitted.polygons.size() >= static_cast<std::size_t>(Fillora::MaxPolygons);
      if (drawn.polygonsLeftOut > 0 || full || records + more > Fillora::MaxVertices) {
        drawn.recordsFull = drawn.polygonsLeftOut > 0 ? drawn.recordsFull : !full;
        ++drawn.polygonsLeftOut;
        continue;
      }
      records += more;
      drawn.fitted.polygons.push_back(std::move(record));
      drawn.polygons.push_back({{}, shape.line, shape.fill, shape.own});
    }
    drawn.curvedShapes += shape.curved && taken > 0 && drawn.polygonsLeftOut == 0 ? 1 : 0;
    if (detailed) {
      ++drawn.detailedShapes;
    } else if (taken == 0 && !polygons.empty()) {
      ++drawn.tinyShapes;
    }
    if (taken > 0 && shape.fill.kind == Paint::Unset) {
      ++drawn.blackByDefault;
    }
  }
  return drawn;
}

Fitted FitToArea(const std::vector<ReadPolygon> &polygons) {
  Fitted fitted;
  const Bounds b =
      BoundsOf(polygons, [](const ReadPolygon &polygon) -> const std::vector<QPointF> & {
        return polygon.points;
      });
  long double scale = 1;
  long double cx = 0, cy = 0;
  if (!b.fits) {
    scale = ScaleToFit(b);
    cx = (b.left + b.right) / 2;
    cy = (b.top + b.bottom) / 2;
    fitted.scaled = true;
    fitted.scale = static_cast<double>(scale);
  }
  for (const ReadPolygon &polygon : polygons) {
    PolygonRecord record;
    record.firstClick = polygon.own.firstClick;
    for (const QPointF &p : polygon.points) {
      if (b.fits) {
        record.points.push_back({Pixel(p.x(), AreaWidth), Pixel(p.y(), AreaHeight)});
        continue;
      }
      const long double x = (p.x() - cx) * scale + (AreaWidth - 1) / 2.0L;
      const long double y = (p.y() - cy) * scale + (AreaHeight - 1) / 2.0L;
      record.points.push_back({ScaledPixel(x, AreaWidth), ScaledPixel(y, AreaHeight)});
    }
    fitted.polygons.push_back(std::move(record));
  }
  return fitted;
}

} // namespace svg
