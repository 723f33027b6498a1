#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdlib>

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

// The crossings of the pairs meeting the row, stepped from row to row. On the rows between p
// and q, y - p.y has the sign of q.y - p.y, so the crossing formula's quotient has the sign s of
// q.x - p.x and truncating it toward zero floors its size:
//   x(y) = p.x + s * floor(u * A / B),  u = |y - p.y|, A = |q.x - p.x|, B = |q.y - p.y|.
// Row y + 1 changes u by one, toward q when q lies below p and away from it otherwise, so the
// quotient changes by A / B, and by one more when the remainder, grown by A % B, reaches B.
// Kept as an error term e that only grows (the remainder itself where u grows, B - 1 minus it
// where u shrinks), every step is exact: x is the formula's value on every row.
class TCrossingSteps {
public:
  // Pair k meets its first row y here: its crossing is the formula's.
  void Start(int k, const Vertex &p, const Vertex &q, int y) {
    TStep &t = pairs_[k];
    t.x = Fillora::CrossingX(p, q, y);
    if (p.y == q.y) {
      // A level pair meets one row only.
      t = {t.x, 0, 0, 1, 0, 0};
      return;
    }
    const std::int64_t a = std::abs(std::int64_t{q.x} - p.x);
    const std::int64_t b = std::abs(std::int64_t{q.y} - p.y);
    const std::int64_t u = std::abs(std::int64_t{y} - p.y);
    const std::int64_t remainder = u * a - std::abs(t.x - p.x) * b;
    const bool down = q.y > p.y; // u grows row by row
    const std::int64_t s = (q.x < p.x) == down ? -1 : 1;
    t.e = down ? remainder : b - 1 - remainder;
    t.grow = a % b;
    t.b = b;
    t.step = s * (a / b);
    t.carry = s;
  }

  struct TStep {
    std::int64_t x;     // the crossing on the current row
    std::int64_t e;     // the error term, 0 <= e < b
    std::int64_t grow;  // A % B
    std::int64_t b;     // B
    std::int64_t step;  // what x changes by each row, s * (A / B) turned toward the next row
    std::int64_t carry; // and by once more when e reaches b

    // The crossing on this row, then on to the next row. Whether e reaches b changes from row
    // to row as the slope has it: a mask, not a branch.
    int Next() {
      const std::int64_t now = x;
      e += grow;
      const std::int64_t over = -static_cast<std::int64_t>(e >= b);
      e -= b & over;
      x += step + (carry & over);
      return static_cast<int>(now);
    }
  };

  // The crossing of pair k on this row, then on to the next row.
  int Next(int k) { return pairs_[k].Next(); }
  TStep &Of(int k) { return pairs_[k]; }

private:
  TStep pairs_[Fillora::MaxEdgePoints / 2];
};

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

void Fillora::FillPolygonRows(int index, TColor color) {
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

  // A pair meets the rows from its top row to its bottom row (PairRows). Rather than test every
  // pair on every row, the rows are walked with the set of pairs that meet the current one, one
  // bit a pair (there are at most 50): a pair joins the set at its top row and leaves it after
  // its bottom row. Reading the bits upward gives the pairs in edge-list order.
  const int pairs = (EdgeLast + 1) / 2;
  int top[MaxEdgePoints / 2];
  int bottom[MaxEdgePoints / 2];
  for (int i = 0; i < pairs; ++i) {
    PairRows(Edges[2 * i], Edges[2 * i + 1], top[i], bottom[i]);
  }
  std::int64_t joins[MaxEdgePoints / 2];
  std::int64_t leaves[MaxEdgePoints / 2];
  OrderPairs(top, pairs, joins);
  OrderPairs(bottom, pairs, leaves);
  std::uint64_t meeting = 0;
  int joined = 0;
  int left = 0;
  TCrossingSteps steps;

  // Sorts the n crossings of row y when there are more than two, paints them and records the
  // row.
  auto paintRow = [&](int y, int n) {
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
  };

  // The top and bottom rows are left to the outline drawn afterwards.
  const int last = entry.ymax - 1;
  for (int y = entry.ymin + 1; y <= last; ++y) {
    // The pairs that meet this row.
    for (; joined < pairs && RowOf(joins[joined]) <= y; ++joined) {
      const int k = PairOf(joins[joined]);
      meeting |= std::uint64_t{1} << k;
      steps.Start(k, Edges[2 * k], Edges[2 * k + 1], y);
    }
    for (; left < pairs && RowOf(leaves[left]) < y; ++left) {
      meeting &= ~(std::uint64_t{1} << PairOf(leaves[left]));
    }

    if (__builtin_popcountll(meeting) == 2) {
      // Most rows meet two pairs. Until another pair joins or one of them leaves, the rows go by
      // with the two held aside, their crossings collected in edge-list order as on any row.
      int until = last;
      if (joined < pairs) {
        until = std::min(until, RowOf(joins[joined]) - 1);
      }
      if (left < pairs) {
        until = std::min(until, RowOf(leaves[left]));
      }
      const int k1 = __builtin_ctzll(meeting);
      const int k2 = __builtin_ctzll(meeting & (meeting - 1));
      TCrossingSteps::TStep first = steps.Of(k1);
      TCrossingSteps::TStep second = steps.Of(k2);
      for (;; ++y) {
        Crossings[0] = first.Next();
        Crossings[1] = second.Next();
        paintRow(y, 2);
        if (y == until) {
          break;
        }
      }
      steps.Of(k1) = first;
      steps.Of(k2) = second;
      continue;
    }

    // Collect the crossings of this row, in the order of the edge list.
    int n = 0;
    for (std::uint64_t rest = meeting; rest != 0; rest &= rest - 1) {
      Crossings[n++] = steps.Next(__builtin_ctzll(rest));
    }
    paintRow(y, n);
  }
  tracing_ = nullptr;
}

void Fillora::SortCrossings(int n) {
  // The counts a row meets are small and change little from row to row.
  switch (n) {
  case 3:
    return SelectionSort<3>(Crossings);
  case 4:
    return SelectionSort<4>(Crossings);
  case 5:
    return SelectionSort<5>(Crossings);
  case 6:
    return SelectionSort<6>(Crossings);
  case 7:
    return SelectionSort<7>(Crossings);
  case 8:
    return SelectionSort<8>(Crossings);
  case 9:
    return SelectionSort<9>(Crossings);
  case 10:
    return SelectionSort<10>(Crossings);
  default:
    return SelectionSort(Crossings, n);
  }
}
