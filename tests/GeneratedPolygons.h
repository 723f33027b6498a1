// Generated polygons for property tests: convex, concave (stars), self-intersecting,
// rectilinear, and with few distinct rows, some with a repeated point or closed by clicking the
// first point again. All lie on the drawing area.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

#include "TestPolygons.h"

namespace generated {

using ::Point;
using ::Points;

// The property tests' polygons: PropertyTrials of them from PropertySeed, kind trial % 5.
constexpr unsigned PropertySeed = 20261222;
constexpr int PropertyTrials = 1500;
constexpr int PolygonKinds = 5;
constexpr const char *PolygonKindNames[PolygonKinds] = {"convex", "concave", "self-intersecting",
                                                        "rectilinear", "few rows"};

inline Points GeneratePolygon(std::mt19937 &random, int kind) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int n = uniform(3, 48);
  Points p;
  const double cx = uniform(150, 460);
  const double cy = uniform(120, 380);
  switch (kind) {
  case 0: // convex
  case 1: // concave: a star
  {
    std::vector<double> angles;
    for (int i = 0; i < n; ++i) {
      angles.push_back(std::uniform_real_distribution<double>(0, 2 * M_PI)(random));
    }
    std::sort(angles.begin(), angles.end());
    for (int i = 0; i < n; ++i) {
      const double r = kind == 0 ? 110 : (i % 2 ? 40 : 115);
      p.push_back({static_cast<int>(cx + r * std::cos(angles[i])),
                   static_cast<int>(cy + r * std::sin(angles[i]))});
    }
    break;
  }
  case 2: // self-intersecting
    for (int i = 0; i < n; ++i) {
      p.push_back({uniform(0, 609), uniform(0, 499)});
    }
    break;
  case 3: // rectilinear, level edges everywhere
  {
    int x = uniform(20, 590);
    int y = uniform(20, 480);
    for (int i = 0; i < n; ++i) {
      if (i % 2 == 0) {
        x = uniform(0, 609);
      } else {
        y = uniform(0, 499);
      }
      p.push_back({x, y});
    }
    break;
  }
  case 4: // few distinct rows: many vertices level with one another
    for (int i = 0; i < n; ++i) {
      p.push_back({uniform(0, 609), 100 + 60 * uniform(0, 5)});
    }
    break;
  }
  // Repeated points, and polygons closed by clicking the first point again.
  if (uniform(0, 3) == 0) {
    const std::size_t at = static_cast<std::size_t>(uniform(0, static_cast<int>(p.size()) - 1));
    p.insert(p.begin() + static_cast<std::ptrdiff_t>(at), p[at]);
  }
  if (uniform(0, 3) == 0) {
    p.push_back(p.front());
  }
  return p;
}

// The property tests' polygons in order.
inline std::vector<Points> PropertyPolygons() {
  std::mt19937 random(PropertySeed);
  std::vector<Points> polygons;
  for (int trial = 0; trial < PropertyTrials; ++trial) {
    polygons.push_back(GeneratePolygon(random, trial % PolygonKinds));
  }
  return polygons;
}

} // namespace generated
