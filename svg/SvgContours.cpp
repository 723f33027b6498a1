#include "svg/SvgContours.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>

namespace svg {

namespace {

// One side of the page: the points on the page's side of it are kept.
template <typename Inside, typename Cross>
Ring ClipSide(const Ring &ring, Inside inside, Cross cross) {
  Ring out;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF &p = ring[i];
    const QPointF &q = ring[(i + 1) % n];
    const bool in = inside(p);
    if (in) {
      out.push_back(p);
    }
    if (in != inside(q)) {
      out.push_back(cross(p, q));
    }
  }
  return out;
}

// Where the line from p to q meets x = c, or y = c.
QPointF AtX(QPointF p, QPointF q, double c) {
  const double t = (c - p.x()) / (q.x() - p.x());
  return {c, p.y() + t * (q.y() - p.y())};
}
QPointF AtY(QPointF p, QPointF q, double c) {
  const double t = (c - p.y()) / (q.y() - p.y());
  return {p.x() + t * (q.x() - p.x()), c};
}

double SegmentDistance(QPointF p, QPointF a, QPointF b) {
  const QPointF d = b - a;
  const double length2 = QPointF::dotProduct(d, d);
  double t = length2 > 0 ? QPointF::dotProduct(p - a, d) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF e = p - (a + t * d);
  return std::hypot(e.x(), e.y());
}

double SignedArea(const Ring &ring) {
  double twice = 0;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const QPointF &p = ring[i];
    const QPointF &q = ring[(i + 1) % n];
    twice += p.x() * q.y() - q.x() * p.y();
  }
  return twice / 2;
}

// 1 inside `ring`, 0 outside, -1 on its outline.
int Where(QPointF p, const Ring &ring) {
  bool inside = false;
  const std::size_t n = ring.size();
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const QPointF &a = ring[i];
    const QPointF &b = ring[j];
    if (SegmentDistance(p, a, b) < 1e-9) {
      return -1;
    }
    if ((a.y() > p.y()) != (b.y() > p.y()) &&
        p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x()) {
      inside = !inside;
    }
  }
  return inside ? 1 : 0;
}

} // namespace

QRectF RingBox(const Ring &ring) {
  double left = ring[0].x(), right = left, top = ring[0].y(), bottom = top;
  for (const QPointF &p : ring) {
    left = std::min(left, p.x());
    right = std::max(right, p.x());
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

namespace {

// Whether `inner` lies inside `outer`: by its first point off `outer`'s outline, or the middle
// of its first edge off it.
bool Inside(const Ring &inner, const QRectF &innerBox, const Ring &outer, const QRectF &outerBox) {
  if (innerBox.left() < outerBox.left() || innerBox.right() > outerBox.right() ||
      innerBox.top() < outerBox.top() || innerBox.bottom() > outerBox.bottom()) {
    return false;
  }
  for (const QPointF &p : inner) {
    if (const int where = Where(p, outer); where >= 0) {
      return where == 1;
    }
  }
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const QPointF middle = (inner[i] + inner[(i + 1) % inner.size()]) / 2;
    if (const int where = Where(middle, outer); where >= 0) {
      return where == 1;
    }
  }
  return false;
}

// Joins `hole` into `polygon` by a bridge between their nearest vertices that lie on different
// rows of pixels: the fill leaves a level edge out, and its rule for a vertex looks past one, so
// a level bridge would join the rule's cases of the vertices at its ends.
void Bridge(Ring &polygon, const Ring &hole) {
  std::size_t from = 0;
  std::size_t to = 0;
  double best = std::numeric_limits<double>::infinity();
  for (int level = 0; level < 2 && !(best < std::numeric_limits<double>::infinity()); ++level) {
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      for (std::size_t j = 0; j < hole.size(); ++j) {
        const QPointF d = polygon[i] - hole[j];
        const double distance = QPointF::dotProduct(d, d);
        const bool sameRow = std::floor(polygon[i].y() + 0.5) == std::floor(hole[j].y() + 0.5);
        if (distance < best && (level == 1 || !sameRow)) {
          best = distance;
          from = i;
          to = j;
        }
      }
    }
  }
  Ring joined(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(from) + 1);
  for (std::size_t k = 0; k <= hole.size(); ++k) {
    joined.push_back(hole[(to + k) % hole.size()]);
  }
  joined.insert(joined.end(), polygon.begin() + static_cast<std::ptrdiff_t>(from), polygon.end());
  polygon = std::move(joined);
}

// The most rings of one shape whose nesting is worked out; past it each is a polygon of its own.
constexpr std::size_t MostNestedRings = 2000;

} // namespace

Ring ClipToRect(const Ring &ring, const QRectF &page) {
  const double left = page.left(), right = page.right(), top = page.top(), bottom = page.bottom();
  Ring out = ring;
  out = ClipSide(
      out, [&](QPointF p) { return p.x() >= left; },
      [&](QPointF p, QPointF q) { return AtX(p, q, left); });
  out = ClipSide(
      out, [&](QPointF p) { return p.x() <= right; },
      [&](QPointF p, QPointF q) { return AtX(p, q, right); });
  out = ClipSide(
      out, [&](QPointF p) { return p.y() >= top; },
      [&](QPointF p, QPointF q) { return AtY(p, q, top); });
  out = ClipSide(
      out, [&](QPointF p) { return p.y() <= bottom; },
      [&](QPointF p, QPointF q) { return AtY(p, q, bottom); });
  return out;
}

Ring Simplify(const Ring &ring, double tolerance) {
  const std::size_t n = ring.size();
  if (n <= 3) {
    return ring;
  }
  std::size_t far = 0;
  double farthest = -1;
  for (std::size_t i = 1; i < n; ++i) {
    const QPointF d = ring[i] - ring[0];
    const double distance = QPointF::dotProduct(d, d);
    if (distance > farthest) {
      farthest = distance;
      far = i;
    }
  }
  std::vector<bool> keep(n, false);
  keep[0] = keep[far] = true;
  // Spans between kept points, as indices along the ring (the second wraps past the end).
  std::vector<std::pair<std::size_t, std::size_t>> spans = {{0, far}, {far, n}};
  while (!spans.empty()) {
    const auto [a, b] = spans.back();
    spans.pop_back();
    const QPointF &pa = ring[a % n];
    const QPointF d = ring[b % n] - pa;
    const double length2 = QPointF::dotProduct(d, d);
    // Squared distances to the segment, without a square root for each point.
    std::size_t worst = a;
    double most = tolerance * tolerance;
    for (std::size_t i = a + 1; i < b; ++i) {
      const QPointF e = ring[i < n ? i : i - n] - pa;
      const double along = QPointF::dotProduct(e, d);
      double distance2;
      if (along <= 0 || length2 == 0) {
        distance2 = QPointF::dotProduct(e, e);
      } else if (along >= length2) {
        const QPointF f = e - d;
        distance2 = QPointF::dotProduct(f, f);
      } else {
        const double cross = e.x() * d.y() - e.y() * d.x();
        distance2 = cross * cross / length2;
      }
      if (distance2 > most) {
        most = distance2;
        worst = i;
      }
    }
    if (worst != a) {
      keep[worst % n] = true;
      spans.push_back({a, worst});
      spans.push_back({worst, b});
    }
  }
  Ring out;
  for (std::size_t i = 0; i < n; ++i) {
    if (keep[i]) {
      out.push_back(ring[i]);
    }
  }
  // A thin shape may keep only its two ends: the point farthest from both is kept too.
  if (out.size() < 3) {
    std::size_t extra = 1;
    double most = -1;
    for (std::size_t i = 1; i < n; ++i) {
      const double distance = SegmentDistance(ring[i], ring[0], ring[far]);
      if (i != far && distance > most) {
        most = distance;
        extra = i;
      }
    }
    keep[extra] = true;
    out.clear();
    for (std::size_t i = 0; i < n; ++i) {
      if (keep[i]) {
        out.push_back(ring[i]);
      }
    }
  }
  return out;
}

std::vector<Ring> JoinHoles(const std::vector<Ring> &rings, bool evenOdd, int &bridges) {
  const std::size_t n = rings.size();
  if (n < 2 || n > MostNestedRings) {
    return rings;
  }
  std::vector<QRectF> boxes;
  std::vector<double> areas;
  for (const Ring &ring : rings) {
    boxes.push_back(RingBox(ring));
    areas.push_back(SignedArea(ring));
  }
  // Each ring's parent: the smallest ring around it.
  std::vector<int> parent(n, -1);
  std::vector<int> depth(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      if (i == j || rings[i].size() < 3 || rings[j].size() < 3 ||
          std::abs(areas[j]) <= std::abs(areas[i]) ||
          !Inside(rings[i], boxes[i], rings[j], boxes[j])) {
        continue;
      }
      ++depth[i];
      if (parent[i] < 0 || std::abs(areas[j]) < std::abs(areas[parent[i]])) {
        parent[i] = static_cast<int>(j);
      }
    }
  }
  // Outer rings first, so that each ring's parent is settled before it.
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) {
    order[i] = i;
  }
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return depth[a] < depth[b]; });
  // The winding number just inside each ring, whether the fill is on there, and the kept ring
  // around it.
  std::vector<int> winding(n, 0);
  std::vector<bool> filled(n, false);
  std::vector<int> keptParent(n, -1);
  std::vector<bool> kept(n, false);
  for (std::size_t i : order) {
    const int p = parent[i];
    const int outside = p < 0 ? 0 : winding[p];
    const int turn = evenOdd ? 1 : areas[i] > 0 ? 1 : areas[i] < 0 ? -1 : 0;
    winding[i] = outside + turn;
    filled[i] = evenOdd ? winding[i] % 2 != 0 : winding[i] != 0;
    const bool outsideFilled = p >= 0 && filled[p];
    kept[i] = filled[i] != outsideFilled || rings[i].size() < 3;
    keptParent[i] = p < 0 ? -1 : kept[p] ? p : keptParent[p];
  }
  // Each kept ring where the fill begins is a polygon, with the holes straight inside it.
  std::vector<Ring> polygons;
  std::vector<int> polygonOf(n, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (kept[i] && (filled[i] || rings[i].size() < 3)) {
      polygonOf[i] = static_cast<int>(polygons.size());
      polygons.push_back(rings[i]);
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    if (kept[i] && !filled[i] && rings[i].size() >= 3 && keptParent[i] >= 0 &&
        polygonOf[keptParent[i]] >= 0) {
      Bridge(polygons[polygonOf[keptParent[i]]], rings[i]);
      ++bridges;
    }
  }
  return polygons;
}

} // namespace svg
