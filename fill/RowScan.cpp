#include <algorithm>
#include <cassert>
#include <cstdint>

#include "fill/FillTrace.h"
#include "store/Fillora.h"

namespace {

// The rows at which the pairs join or leave the set of pairs meeting the row, in ascending
// order, each with its pair's number (below 64) in the low six bits.
void OrderPairs(const int *row, int n, std::int64_t *order) {
  for (int i = 0; i < n; ++i) {
    order[i] = std::int64_t{row[i]} * 64 + i;
  }
  std::sort(order, order + n);
}

int RowOf(std::int64_t event) { return static_cast<int>(event >> 6); }
int PairOf(std::int64_t event) { return static_cast<int>(event & 63); }

} // namespace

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
    tracing_->rows.reserve(static_cast<std::size_t>(std::max(entry.ymax - entry.ymin - 1, 0)));
  }
  BuildEdgeList(index);

  // A pair meets row y when min(p.y, q.y) <= y <= max(p.y, q.y). Rather than test every pair on
  // every row, the rows are walked with the set of pairs that meet the current one, one bit a
  // pair (there are at most 50): a pair joins the set at its top row and leaves it after its
  // bottom row. Reading the bits upward gives the pairs in edge-list order.
  const int pairs = (EdgeLast + 1) / 2;
  int top[MaxEdgePoints / 2];
  int bottom[MaxEdgePoints / 2];
  for (int i = 0; i < pairs; ++i) {
    top[i] = std::min(Edges[2 * i].y, Edges[2 * i + 1].y);
    bottom[i] = std::max(Edges[2 * i].y, Edges[2 * i + 1].y);
  }
  std::int64_t joins[MaxEdgePoints / 2];
  std::int64_t leaves[MaxEdgePoints / 2];
  OrderPairs(top, pairs, joins);
  OrderPairs(bottom, pairs, leaves);
  std::uint64_t meeting = 0;
  int joined = 0;
  int left = 0;

  // The top and bottom rows are left to the outline drawn afterwards.
  for (int y = entry.ymin + 1; y <= entry.ymax - 1; ++y) {
    // The pairs that meet this row.
    for (; joined < pairs && RowOf(joins[joined]) <= y; ++joined) {
      meeting |= std::uint64_t{1} << PairOf(joins[joined]);
    }
    for (; left < pairs && RowOf(leaves[left]) < y; ++left) {
      meeting &= ~(std::uint64_t{1} << PairOf(leaves[left]));
    }

    // Collect the crossings of this row, in the order of the edge list.
    int n = 0;
    for (std::uint64_t rest = meeting; rest != 0; rest &= rest - 1) {
      const int k = 2 * __builtin_ctzll(rest);
      Crossings[n++] = CrossingX(Edges[k], Edges[k + 1], y);
    }
    assert(n % 2 == 0 && "a filled row meets the outline an even number of times");
    TraceRow *row = nullptr;
    if (tracing_) {
      row = &tracing_->rows.emplace_back();
      row->y = y;
      row->found.assign(Crossings, Crossings + n);
      for (std::uint64_t rest = meeting; rest != 0; rest &= rest - 1) {
        row->pairs.push_back(static_cast<unsigned char>(__builtin_ctzll(rest) + 1));
      }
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
