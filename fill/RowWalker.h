// The row walk of the scan-line fill, under any choice of rounding, over an edge list of any
// rule: for every row strictly between a polygon's top and bottom rows, the crossings of the row
// with the pairs of the edge list, sorted when there are more than two, handed to a sink.
//
// A sink takes two calls a row, and the walk does nothing else with the row:
//   Found(y, crossings, n, pairs)  the row's n crossings as found, in edge-list order; `pairs`
//                                  holds the pairs behind them, bit k for pair k
//   Paint(y, crossings, n)         the same as painted: sorted when there are more than two, each
//                                  two a run from the first toward the second, without the
//                                  second's own pixel (a last crossing without a partner is none)
// or, for a stretch of rows that meet the same two pairs, one call for all of them:
//   Stretch(y, runs, rows, pairs)  rows y to y + rows - 1, row r's two crossings runs[2r] and
//                                  runs[2r + 1]: Found and Paint of each row in turn
// A sink that has no use for the crossings as found says so with a member
//   static constexpr bool TakesFound = false;
// and its Found calls are left out, and the walk does not keep them for it. A sink may also
// take the rows of a stretch that meet the same pairs, more than two, a batch at a time, by
// splitting Paint in two:
//   Sorted(y, crossings, n)           what Paint does with the row at once
//   PaintRows(y, crossings, n, rows)  the rest of Paint for rows y to y + rows - 1, row r's n
//                                     crossings sorted from crossings[r * n], after their Sorted
// The sinks are the canvas, the record of the fill's working, both, and none (fill/RowSinks.h).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "fill/CrossingSteps.h"
#include "fill/FillChoice.h"
#include "store/Fillora.h"

// What a walk reads.
struct RowWalk {
  const Vertex *edges = nullptr; // the edge list, points 0 to edgeLast
  int edgeLast = -1;
  int ymin = 0; // rows ymin + 1 to ymax - 1 are walked: the outline drawn after a fill covers
  int ymax = 0; // the top and bottom rows
  CrossingRounding rounding = CrossingRounding::TowardFirstPoint;
  // The rule meets every row an even number of times, as Fillora's does: checked in debug
  // builds.
  bool evenRows = false;
};

// Sorts crossings[0] to crossings[n - 1] ascending in place.
void SortCrossings(int *crossings, int n);

// Whether a sink takes the crossings as found (see above): all do but those that say otherwise.
template <class Sink, class = void> struct TakesFound : std::true_type {};
template <class Sink>
struct TakesFound<Sink, std::enable_if_t<!Sink::TakesFound>> : std::false_type {};

// Whether a sink takes rows a batch at a time (see above).
template <class Sink, class = void> struct PaintsRows : std::false_type {};
template <class Sink>
struct PaintsRows<Sink, std::void_t<decltype(std::declval<Sink &>().PaintRows(0, nullptr, 0, 0))>>
    : std::true_type {};

// The crossings of the pairs that meet a stretch of rows, stepped side by side: each of the
// stepper's numbers (fill/CrossingSteps.h) in an array of its own, in vectors of as many as fit
// in 16 bytes, so that one row's step of every pair is a few vector operations. Held in 32-bit
// numbers where the polygon's points allow it, 64-bit ones otherwise.
template <class T> struct SideBySide {
  typedef T Vector __attribute__((vector_size(16)));
  static constexpr int Lanes = 16 / sizeof(T);
  static constexpr int MaxPairs = Fillora::MaxEdgePoints / 2;
  static constexpr int MaxVectors = (MaxPairs + Lanes - 1) / Lanes;

  Vector x[MaxVectors];
  Vector e[MaxVectors];
  Vector grow[MaxVectors];
  Vector d[MaxVectors];
  Vector step[MaxVectors];

  void Set(int j, const CrossingStep &c) {
    x[j / Lanes][j % Lanes] = static_cast<T>(c.x);
    e[j / Lanes][j % Lanes] = static_cast<T>(c.e);
    grow[j / Lanes][j % Lanes] = static_cast<T>(c.grow);
    d[j / Lanes][j % Lanes] = static_cast<T>(c.d);
    step[j / Lanes][j % Lanes] = static_cast<T>(c.step);
  }
  CrossingStep Get(int j) const {
    return {x[j / Lanes][j % Lanes], e[j / Lanes][j % Lanes], grow[j / Lanes][j % Lanes],
            d[j / Lanes][j % Lanes], step[j / Lanes][j % Lanes]};
  }
  // The crossings of the first n pairs into to[0] to to[n - 1].
  void Crossings(int *to, int n) const {
    for (int j = 0; j < n; ++j) {
      to[j] = static_cast<int>(x[j / Lanes][j % Lanes]);
    }
  }
  // Every pair on to the next row, as CrossingStep::Next steps one, the new crossings into
  // to[0] to to[n - 1] as the Crossings of that row; the lanes up to the end of the last vector
  // are written after them.
  void Next(int vectors, int *to) {
    for (int v = 0; v < vectors; ++v) {
      const Vector grown = e[v] + grow[v];
      const Vector over = grown >= d[v]; // all ones where e reaches d
      e[v] = grown - (d[v] & over);
      const Vector next = x[v] + step[v] - over;
      x[v] = next;
      if constexpr (sizeof(T) == sizeof(int)) {
        __builtin_memcpy(to + v * Lanes, &next, sizeof next);
      } else {
        for (int i = 0; i < Lanes; ++i) {
          to[v * Lanes + i] = static_cast<int>(next[i]);
        }
      }
    }
  }
};

// The pairs that meet the row being walked, each with its crossing stepped to that row. A pair
// meets the rows from its top row to its bottom row (Fillora::PairRows). Rather than test every
// pair on every row, the walk keeps the set of pairs that meet the current one, one bit a pair
// (there are at most 50): a pair joins the set at its top row and leaves it after its bottom row.
// Reading the bits upward gives the pairs in edge-list order.
class MeetingPairs {
public:
  explicit MeetingPairs(const RowWalk &walk)
      : edges_(walk.edges), rounding_(walk.rounding), evenRows_(walk.evenRows),
        pairs_((walk.edgeLast + 1) / 2) {
    int top[MaxPairs];
    int bottom[MaxPairs];
    // Every number a stepper holds is below 8 times the largest coordinate's size: 32 bits
    // hold them where every coordinate c lies within 2^24 of 0, that is, where c + 2^24 taken
    // as an unsigned number is below 2^25.
    std::uint32_t spread = 0;
    auto shifted = [](int c) { return static_cast<std::uint32_t>(c) + (1u << 24); };
    for (int k = 0; k < pairs_; ++k) {
      const Vertex &p = walk.edges[2 * k];
      const Vertex &q = walk.edges[2 * k + 1];
      Fillora::PairRows(p, q, top[k], bottom[k]);
      spread |= shifted(p.x) | shifted(p.y) | shifted(q.x) | shifted(q.y);
    }
    narrow_ = spread < (1u << 25);
    Order(top, joins_);
    Order(bottom, leaves_);
  }

  // Brings the set to row y, the row after the last one it was at: the pairs whose top row it is
  // join, those whose bottom row is past leave.
  void Meet(int y) {
    if (y < nextChange_) {
      return;
    }
    for (; joined_ < pairs_ && RowOf(joins_[joined_]) <= y; ++joined_) {
      const int k = PairOf(joins_[joined_]);
      meeting_ |= std::uint64_t{1} << k;
      ++count_;
      steps_[k].Start(edges_[2 * k], edges_[2 * k + 1], y, rounding_);
    }
    for (; left_ < pairs_ && RowOf(leaves_[left_]) < y; ++left_) {
      meeting_ &= ~(std::uint64_t{1} << PairOf(leaves_[left_]));
      --count_;
    }
    nextChange_ = std::numeric_limits<std::int64_t>::max();
    if (joined_ < pairs_) {
      nextChange_ = RowOf(joins_[joined_]);
    }
    if (left_ < pairs_) {
      nextChange_ = std::min<std::int64_t>(nextChange_, std::int64_t{RowOf(leaves_[left_])} + 1);
    }
  }

  // Counted as the pairs join and leave: a processor without a population count instruction
  // counts bits slowly.
  int Count() const { return count_; }
  std::uint64_t Bits() const { return meeting_; }

  // The crossings of the pairs meeting the row, in edge-list order, each pair stepped on to the
  // next row; their number.
  int Collect(int *crossings) {
    int n = 0;
    for (std::uint64_t rest = meeting_; rest != 0; rest &= rest - 1) {
      crossings[n++] = steps_[__builtin_ctzll(rest)].Next();
    }
    return n;
  }

  // The rows from y, the current one, to the last that the same pairs meet, at most `last`, go
  // by two crossings a row on the two pairs held aside: in edge-list order, as on any row, and
  // never sorted, handed to the sink a stretch of rows at a time. There must be two. The last
  // row's crossings are left in crossings[0] and crossings[1], as a row by row walk leaves them.
  // Returns the last row walked.
  template <class Sink> int WalkTwo(int y, int last, int *crossings, Sink &sink) {
    const int until = static_cast<int>(std::min<std::int64_t>(last, nextChange_ - 1));
    const int k1 = __builtin_ctzll(meeting_);
    const int k2 = __builtin_ctzll(meeting_ & (meeting_ - 1));
    CrossingStep first = steps_[k1];
    CrossingStep second = steps_[k2];
    constexpr int StretchRows = 64;
    int runs[2 * StretchRows];
    int rows = 0;
    for (; y <= until; y += rows) {
      rows = std::min(until - y + 1, StretchRows);
      int r = 0;
      for (; r + 1 < rows; r += 2) {
        first.NextTwo(runs[2 * r], runs[2 * r + 2]);
        second.NextTwo(runs[2 * r + 1], runs[2 * r + 3]);
      }
      if (r < rows) {
        runs[2 * r] = first.Next();
        runs[2 * r + 1] = second.Next();
      }
      sink.Stretch(y, runs, rows, meeting_);
    }
    crossings[0] = runs[2 * rows - 2];
    crossings[1] = runs[2 * rows - 1];
    steps_[k1] = first;
    steps_[k2] = second;
    return until;
  }

  // The rows from y, the current one, to the last that the same pairs meet, at most `last`,
  // when there are more than two: each row's crossings as found to the sink when it takes them,
  // and sorted as SortCrossings sorts them, stepped side by side. The pairs are held in the
  // order of their crossings on the last row sorted, as CollectSorted holds them, so that a row
  // mostly comes out in order and only needs checking; where it does not, the pairs are put in
  // order by insertion. The last row's crossings are left sorted in crossings[0] to
  // crossings[n - 1], as a row by row walk leaves them. Returns the last row walked.
  template <class Sink> int WalkMany(int y, int last, int *crossings, Sink &sink) {
    return narrow_ ? WalkSideBySide<std::int32_t>(y, last, crossings, sink)
                   : WalkSideBySide<std::int64_t>(y, last, crossings, sink);
  }

private:
  static constexpr int MaxPairs = Fillora::MaxEdgePoints / 2;

  // The order of the last row sorted, without the pairs that have left since; the pairs that
  // have joined go after them, and insertion puts them in their places. In edge-list order, a
  // pair's place is the number of meeting pairs before it.
  void KeepOrder() {
    if (ordered_ == meeting_) {
      return;
    }
    int kept = 0;
    for (int j = 0; j < orderedCount_; ++j) {
      if ((meeting_ >> order_[j] & 1) != 0) {
        order_[kept++] = order_[j];
      }
    }
    for (std::uint64_t rest = meeting_ & ~ordered_; rest != 0; rest &= rest - 1) {
      order_[kept++] = static_cast<unsigned char>(__builtin_ctzll(rest));
    }
    int place = 0;
    for (std::uint64_t rest = meeting_; rest != 0; rest &= rest - 1) {
      place_[__builtin_ctzll(rest)] = static_cast<unsigned char>(place++);
    }
    ordered_ = meeting_;
    orderedCount_ = kept;
  }

  template <class T, class Sink> int WalkSideBySide(int y, int last, int *crossings, Sink &sink) {
    using Steps = SideBySide<T>;
    const int until = static_cast<int>(std::min<std::int64_t>(last, nextChange_ - 1));
    KeepOrder();
    const int n = count_;
    const int vectors = (n + Steps::Lanes - 1) / Steps::Lanes;
    Steps steps;
    for (int j = 0; j < n; ++j) {
      steps.Set(j, steps_[order_[j]]);
    }
    // The lanes past the last pair step too, on nothing.
    for (int j = n; j < vectors * Steps::Lanes; ++j) {
      steps.Set(j, CrossingStep{0, 0, 0, 1, 0});
    }
    constexpr bool batched = PaintsRows<Sink>::value;
    constexpr int BatchCrossings = batched ? 1024 : Fillora::MaxCrossings;
    const int batchRows = batched ? BatchCrossings / n : 0;
    // Each row's step writes the next row's crossings where that row goes, and the lanes past
    // the last pair after them.
    int batch[BatchCrossings + Steps::Lanes];
    int rows = 0; // in the batch
    steps.Crossings(batch, n);
    for (; y <= until; ++y) {
      int *const sorted = batch + rows * n;
      bool inOrder = true;
      for (int j = 1; j < n; ++j) {
        inOrder &= sorted[j - 1] <= sorted[j];
      }
      if (!inOrder) {
        Reorder(steps, sorted, n);
      }
      assert((!evenRows_ || n % 2 == 0) &&
             "a filled row meets the outline an even number of times");
      if (y == until) {
        for (int j = 0; j < n; ++j) {
          crossings[j] = sorted[j];
        }
      }
      if constexpr (TakesFound<Sink>::value) {
        int found[Fillora::MaxCrossings];
        for (int j = 0; j < n; ++j) {
          found[place_[order_[j]]] = sorted[j];
        }
        sink.Found(y, found, n, meeting_);
      }
      if constexpr (batched) {
        sink.Sorted(y, sorted, n);
        if (++rows == batchRows || y == until) {
          sink.PaintRows(y - rows + 1, batch, n, rows);
          rows = 0;
        }
      } else {
        sink.Paint(y, sorted, n);
      }
      steps.Next(vectors, batch + rows * n);
    }
    for (int j = 0; j < n; ++j) {
      steps_[order_[j]] = steps.Get(j);
    }
    return until;
  }

  // Puts the pairs in the order of their crossings `sorted`, which are the lanes' own, by
  // insertion: the lanes, the pairs' order and the crossings alike.
  template <class Steps> void Reorder(Steps &steps, int *sorted, int n) {
    for (int j = 1; j < n; ++j) {
      const int value = sorted[j];
      if (sorted[j - 1] <= value) {
        continue;
      }
      const CrossingStep moved = steps.Get(j);
      const unsigned char pair = order_[j];
      int i = j;
      for (; i > 0 && sorted[i - 1] > value; --i) {
        sorted[i] = sorted[i - 1];
        order_[i] = order_[i - 1];
        steps.Set(i, steps.Get(i - 1));
      }
      sorted[i] = value;
      order_[i] = pair;
      steps.Set(i, moved);
    }
  }

  // The rows at which the pairs join or leave the set, in ascending order, each with its pair's
  // number (below 64) in the low six bits.
  void Order(const int *row, std::int64_t *order) const {
    for (int k = 0; k < pairs_; ++k) {
      order[k] = std::int64_t{row[k]} * 64 + k;
    }
    std::sort(order, order + pairs_);
  }
  static int RowOf(std::int64_t event) { return static_cast<int>(event >> 6); }
  static int PairOf(std::int64_t event) { return static_cast<int>(event & 63); }

  const Vertex *const edges_;
  const CrossingRounding rounding_;
  [[maybe_unused]] const bool evenRows_; // read by an assertion only
  bool narrow_ = true;                   // whether the steppers fit 32-bit numbers
  const int pairs_;
  std::int64_t joins_[MaxPairs];
  std::int64_t leaves_[MaxPairs];
  int joined_ = 0;
  int left_ = 0;
  // The first row after the last one met at which a pair joins or leaves.
  std::int64_t nextChange_ = std::numeric_limits<std::int64_t>::min();
  std::uint64_t meeting_ = 0;
  int count_ = 0; // of the pairs meeting
  CrossingStep steps_[MaxPairs];
  // The pairs of the set `ordered_` in the order of their crossings on the last row
  // CollectSorted sorted, and the place of each in edge-list order.
  std::uint64_t ordered_ = 0;
  int orderedCount_ = 0;
  unsigned char order_[MaxPairs];
  unsigned char place_[MaxPairs];
};

// Walks the rows of `walk` into `sink`, the crossings of each row in crossings[0] to
// crossings[n - 1] (Fillora::MaxCrossings of them at most).
template <class Sink> void WalkRows(const RowWalk &walk, int *crossings, Sink &sink) {
  MeetingPairs pairs(walk);
  const int last = walk.ymax - 1;
  for (int y = walk.ymin + 1; y <= last; ++y) {
    // The pairs that meet this row. The rows that the same pairs meet go by at once: most rows
    // meet two.
    pairs.Meet(y);
    if (pairs.Count() == 2) {
      y = pairs.WalkTwo(y, last, crossings, sink);
      continue;
    }
    if (pairs.Count() > 2) {
      y = pairs.WalkMany(y, last, crossings, sink);
      continue;
    }
    // One crossing or none.
    const int n = pairs.Collect(crossings);
    assert((!walk.evenRows || n % 2 == 0) &&
           "a filled row meets the outline an even number of times");
    if constexpr (TakesFound<Sink>::value) {
      sink.Found(y, crossings, n, pairs.Bits());
    }
    sink.Paint(y, crossings, n);
  }
}
