#include <algorithm>
#include <cassert>

#include "fill/FillTrace.h"
#include "store/Fillora.h"

void Fillora::FillPolygon(int index, TColor color) {
  IndexPolygons();
  const PolygonEntry &entry = PolygonTable[index];
  if (Trace) {
    Trace->polygons.push_back({});
    tracing_ = &Trace->polygons.back();
    tracing_->index = index;
    tracing_->color = color;
    tracing_->ymin = entry.ymin;
    tracing_->ymax = entry.ymax;
  }
  // Fewer than three vertices enclose nothing; more than the edge list can hold are not filled.
  if (entry.count < 3 || entry.count > MaxPolygonVertices) {
    tracing_ = nullptr;
    return;
  }
  RotateToStart(index);
  if (tracing_) {
    tracing_->filled = true;
    tracing_->rotated.assign(Vertices + entry.start, Vertices + entry.start + entry.count);
  }
  BuildEdgeList(index);

  // The top and bottom rows are left to the outline drawn afterwards.
  for (int y = entry.ymin + 1; y <= entry.ymax - 1; ++y) {
    // Collect the crossings of this row, in the order of the edge list.
    int n = 0;
    for (int k = 0; k <= EdgeLast; k += 2) {
      const Vertex &p = Edges[k];
      const Vertex &q = Edges[k + 1];
      if (std::min(p.y, q.y) <= y && y <= std::max(p.y, q.y)) {
        Crossings[n++] = CrossingX(p, q, y);
      }
    }
    assert(n % 2 == 0 && "a filled row meets the outline an even number of times");
    TraceRow *row = nullptr;
    if (tracing_) {
      tracing_->rows.push_back({y, std::vector<int>(Crossings, Crossings + n), {}, {}});
      row = &tracing_->rows.back();
    }

    // Two crossings are painted in the order found; more are sorted first.
    if (n > 2) {
      SortCrossings(n);
    }

    // Paint each pair, from its first crossing toward the second, without the second's pixel.
    Canvas->Pen->Color = color;
    for (int m = 0; m < n - 1; m += 2) {
      Canvas->MoveTo(Crossings[m], y);
      Canvas->LineTo(Crossings[m + 1], y);
    }
    if (row) {
      row->sorted.assign(Crossings, Crossings + n);
      for (int m = 0; m < n - 1; m += 2) {
        row->runs.push_back({Crossings[m], Crossings[m + 1]});
      }
    }
  }
  tracing_ = nullptr;
}

void Fillora::SortCrossings(int n) {
  // Selection sort through a buffer: take the smallest remaining value (the first on a tie),
  // close the gap it leaves, and copy the buffer back.
  int sorted[MaxCrossings];
  int remaining = n;
  for (int out = 0; out < n; ++out) {
    int smallest = 0;
    for (int i = 1; i < remaining; ++i) {
      if (Crossings[i] < Crossings[smallest]) {
        smallest = i;
      }
    }
    sorted[out] = Crossings[smallest];
    for (int i = smallest; i < remaining - 1; ++i) {
      Crossings[i] = Crossings[i + 1];
    }
    --remaining;
  }
  for (int i = 0; i < n; ++i) {
    Crossings[i] = sorted[i];
  }
}
