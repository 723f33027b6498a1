#include "svg/SvgFit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "canvas/DrawingArea.h"

namespace svg {

namespace {

constexpr int Margin = 10;

// The bounds of every point, and whether they all round onto the area. In long double: the span
// of two far-off finite coordinates may not be a finite double.
struct Bounds {
  long double left = 0, top = 0, right = 0, bottom = 0;
  bool fits = true;
};

Bounds BoundsOf(const std::vector<ReadPolygon> &polygons) {
  Bounds b;
  bool any = false;
  for (const ReadPolygon &polygon : polygons) {
    for (const QPointF &p : polygon.points) {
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

} // namespace

Fitted FitToArea(const std::vector<ReadPolygon> &polygons) {
  Fitted fitted;
  const Bounds b = BoundsOf(polygons);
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
