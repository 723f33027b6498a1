// The painted columns of one row of a picture, as runs.
#pragma once

#include <utility>
#include <vector>

#include "canvas/Graphics.h"

// The runs [first, last] of row y, in columns 0 .. width - 1, whose pixels `pixel(x, y)` gives
// as `color`.
template <class PixelAt>
std::vector<std::pair<int, int>> RunsOf(PixelAt pixel, int y, TColor color, int width = 610) {
  std::vector<std::pair<int, int>> runs;
  for (int x = 0; x < width; ++x) {
    if (pixel(x, y) != color) {
      continue;
    }
    if (!runs.empty() && runs.back().second == x - 1) {
      runs.back().second = x;
    } else {
      runs.push_back({x, x});
    }
  }
  return runs;
}
