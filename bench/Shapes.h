// The drawings the benchmarks measure, on the 610 x 500 drawing area, beside the tests' small
// quadrilateral: a 50-vertex star over most of it, a 50-vertex comb whose rows meet 48 edges, and
// a full drawing of 100 quadrilaterals.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "canvas/DrawingArea.h"
#include "tests/TestPolygons.h"

namespace bench {

using ::Point;
using ::Points;

// 25 spikes around the middle, reaching to 5 pixels from the area's edges, the inner corners at
// 0.85 of the way out: a concave polygon whose rows cross up to 50 edges.
inline Points Star() {
  const double pi = std::acos(-1.0);
  Points points;
  for (int i = 0; i < 50; ++i) {
    const double reach = i % 2 == 0 ? 1.0 : 0.85;
    const double angle = 2 * pi * i / 50 - pi / 2;
    points.push_back({static_cast<int>(std::lround(305 + 300 * reach * std::cos(angle))),
                      static_cast<int>(std::lround(250 + 245 * reach * std::sin(angle)))});
  }
  return points;
}

// A spine along the top and 24 teeth hanging from it nearly to the bottom: the right side goes
// down to the spine's lower edge, then the outline zigzags from tip to gap to tip, the last tip
// at the bottom of the left side. Below the spine every row meets 48 edges, the most a polygon
// of 50 vertices can make a row meet, so every such row sorts 48 crossings.
inline Points Comb() {
  constexpr int left = 5, right = 605, top = 5, spine = 60, bottom = 495, tooth = 25;
  Points points = {{left, top}, {right, top}, {right, spine}};
  for (int k = 1; k < 24; ++k) {
    points.push_back({right - tooth * k + tooth / 2, bottom});
    points.push_back({right - tooth * k, spine});
  }
  points.push_back({left, bottom});
  return points;
}

// 100 quadrilaterals on a 10 x 10 grid, each somewhat larger than its cell so that neighbours
// overlap, corners jittered by a fixed sequence: 100 separators and 400 vertices, every record
// of the vertex table.
inline std::vector<Points> FullDrawing() {
  std::uint32_t seed = 12345;
  auto jitter = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 16) % 9);
  };
  auto clampX = [](int x) { return std::min(std::max(x, 1), AreaWidth - 2); };
  auto clampY = [](int y) { return std::min(std::max(y, 1), AreaHeight - 2); };
  std::vector<Points> polygons;
  for (int row = 0; row < 10; ++row) {
    for (int column = 0; column < 10; ++column) {
      const int x0 = 61 * column;
      const int y0 = 50 * row;
      Points quad;
      const int corners[4][2] = {{5, -10}, {70, 2}, {56, 62}, {-8, 45}};
      for (const auto &corner : corners) {
        const int dx = jitter();
        const int dy = jitter();
        quad.push_back({clampX(x0 + corner[0] + dx), clampY(y0 + corner[1] + dy)});
      }
      polygons.push_back(quad);
    }
  }
  return polygons;
}

} // namespace bench
