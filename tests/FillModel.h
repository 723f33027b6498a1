// A plain model of the fill, written straight from the rule for the property tests to set the
// fill beside: the polygon started at the leftmost of its lowest vertices (the first of them), its
// edges entered in order, each tested against every row, and the runs painted between the
// crossings.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "TestPolygons.h"

namespace model {

// An edge of the list from `from` to `to`. Where the outline passes through `from`, `through` is
// the way it goes: 1 down (toward larger rows), -1 up; else 0, and at the start vertex.
struct Edge {
  Point from, to;
  int through = 0;
};

// Where row y meets the line from p to q, the quotient truncated toward p; p's own column on a
// level line.
inline int Crossing(const Point &p, const Point &q, int y) {
  if (p.second == q.second) {
    return p.first;
  }
  return p.first + (y - p.second) * (q.first - p.first) / (q.second - p.second);
}

// The edges of `polygon` in order from its start vertex: the level ones are left out, but for the
// closing edge, which is entered whatever its rows.
inline std::vector<Edge> Edges(const Points &polygon) {
  std::size_t first = 0;
  for (std::size_t i = 1; i < polygon.size(); ++i) {
    const bool lower = polygon[i].second > polygon[first].second;
    const bool level = polygon[i].second == polygon[first].second;
    if (lower || (level && polygon[i].first < polygon[first].first)) {
      first = i;
    }
  }
  Points v = polygon;
  std::rotate(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(first), v.end());
  const std::size_t n = v.size();
  // The way the outline passes through v[i] on to row d: from the nearest vertex before it that
  // is not level with it, back to the start at most.
  auto through = [&](std::size_t i, int d) {
    const int b = v[i].second;
    for (std::size_t j = i; j-- > 0;) {
      if (v[j].second != b) {
        const int a = v[j].second;
        return a < b && b < d ? 1 : a > b && b > d ? -1 : 0;
      }
    }
    return 0;
  };
  std::vector<Edge> edges = {{v[0], v[1]}};
  for (std::size_t i = 1; i + 1 < n; ++i) {
    if (v[i + 1].second != v[i].second) {
      edges.push_back({v[i], v[i + 1], through(i, v[i + 1].second)});
    }
  }
  edges.push_back({v[n - 1], v[0], through(n - 1, v[0].second)});
  return edges;
}

// The crossings of row y in the order of the edges. An edge the outline passes through the first
// vertex of is the edge itself without that vertex's row.
inline std::vector<int> Crossings(const std::vector<Edge> &edges, int y) {
  std::vector<int> xs;
  for (const Edge &e : edges) {
    if (e.through != 0 && y == e.from.second) {
      continue;
    }
    if (std::min(e.from.second, e.to.second) <= y && y <= std::max(e.from.second, e.to.second)) {
      xs.push_back(Crossing(e.from, e.to, y));
    }
  }
  return xs;
}

// The crossings as the fill pairs them: sorted where there are more than two.
inline std::vector<int> Paired(std::vector<int> crossings) {
  if (crossings.size() > 2) {
    std::sort(crossings.begin(), crossings.end());
  }
  return crossings;
}

// Calls `paint(x)` for each column painted between the paired crossings: each pair from its first
// crossing toward the second, the second's own column left out.
template <class Paint> void PaintedColumns(const std::vector<int> &paired, Paint paint) {
  for (std::size_t m = 0; m + 1 < paired.size(); m += 2) {
    const int step = paired[m + 1] > paired[m] ? 1 : -1;
    for (int x = paired[m]; x != paired[m + 1]; x += step) {
      paint(x);
    }
  }
}

} // namespace model
