#include <algorithm>

#include "fill/EdgeList.h"
#include "fill/FillTrace.h"
#include "fill/RowSinks.h"
#include "fill/RowWalker.h"
#include "store/Fillora.h"

namespace {

// Selection sort in place: the smallest of the values not yet placed (the first on a tie)
// changes places with the first of them, pass by pass. The values come out ascending, as
// through a buffer. The comparisons go either way at random: the smallest is kept without a
// branch.
inline void SelectionSort(int *values, int n) {
  for (int out = 0; out < n - 1; ++out) {
    int smallest = out;
    int value = values[out];
    for (int i = out + 1; i < n; ++i) {
      const bool less = values[i] < value;
      smallest = less ? i : smallest;
      value = less ? values[i] : value;
    }
    values[smallest] = values[out];
    values[out] = value;
  }
}

// The same for a count fixed in advance, held in registers: each pass compares the first
// value not yet placed with each after it and keeps the smaller in front, so that the pass
// ends with the smallest there. Every pass is laid out in full, with no loop end to guess.
template <int N> void SelectionSort(int *values) {
  int v[N];
  for (int i = 0; i < N; ++i) {
    v[i] = values[i];
  }
  for (int out = 0; out < N - 1; ++out) {
    for (int i = out + 1; i < N; ++i) {
      const int smaller = std::min(v[out], v[i]);
      v[i] = std::max(v[out], v[i]);
      v[out] = smaller;
    }
  }
  for (int i = 0; i < N; ++i) {
    values[i] = v[i];
  }
}

} // namespace

void Fillora::FillPolygon(int index, TColor color) {
  IndexPolygons();
  FillPolygonRows(index, color);
}

bool Fillora::FillPolygonRows(int index, TColor color) {
  const PolygonEntry &entry = PolygonTable[index];
  TracePolygon *record = nullptr;
  if (Trace) {
    record = &Trace->polygons.emplace_back();
    record->index = index;
    record->color = color;
    record->ymin = entry.ymin;
    record->ymax = entry.ymax;
  }
  // Fewer than three vertices enclose nothing; more than the edge list can hold are not filled.
  if (entry.count < 3 || entry.count > MaxPolygonVertices) {
    return false;
  }
  RotateToStart(index);
  if (record) {
    record->filled = true;
    record->rotated.assign(Vertices + entry.start, Vertices + entry.start + entry.count);
    record->rows.reserve(static_cast<std::size_t>(std::max(entry.ymax - entry.ymin - 1, 0)));
  }
  BuildEdgeList(index, record ? &record->edges : nullptr);

  const RowWalk walk{Edges, EdgeLast, entry.ymin, entry.ymax, CrossingRounding::TowardFirstPoint,
                     true};
  CanvasSink canvas(Canvas, color);
  if (record) {
    RecordSink trace(*record);
    BothSinks<RecordSink, CanvasSink> both(trace, canvas);
    WalkRows(walk, Crossings, both);
  } else {
    WalkRows(walk, Crossings, canvas);
  }
  return canvas.Painted();
}

void SortCrossings(int *crossings, int n) {
  // The counts a row meets are small and change little from row to row.
  switch (n) {
  case 3:
    return SelectionSort<3>(crossings);
  case 4:
    return SelectionSort<4>(crossings);
  case 5:
    return SelectionSort<5>(crossings);
  case 6:
    return SelectionSort<6>(crossings);
  case 7:
    return SelectionSort<7>(crossings);
  case 8:
    return SelectionSort<8>(crossings);
  case 9:
    return SelectionSort<9>(crossings);
  case 10:
    return SelectionSort<10>(crossings);
  default:
    return SelectionSort(crossings, n);
  }
}

void Fillora::SortCrossings(int n) { ::SortCrossings(Crossings, n); }
