// A polygon entered into a fresh store as clicks would enter it, filled with a trace attached:
// what the fill recorded of it.
#pragma once

#include <utility>
#include <vector>

#include "fill/FillTrace.h"
#include "store/Fillora.h"

inline TracePolygon TraceOf(const std::vector<std::pair<int, int>> &polygon,
                            TColor color = 0x00C000) {
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  FillTrace trace;
  store.AppendSeparator();
  for (const auto &[x, y] : polygon) {
    store.AppendVertex(x, y);
  }
  store.IndexPolygons();
  store.ComputeBounds(0);
  store.Trace = &trace;
  store.FillPolygon(0, color);
  return trace.polygons.at(0);
}
