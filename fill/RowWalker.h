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
// The sinks are the canvas, the record of the fill's working, both, and none (fill/RowSinks.h).
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <limits>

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

// The pairs that meet the row being walked, each with its crossing stepped to that row. A pair
// meets the rows from its top row to its bottom row (Fillora::PairRows). Rather than test every
// pair on every row, the walk keeps the set of pairs that meet the current one, one bit a pair
// (there are at most 50): a pair joins the set at its top row and leaves it after its bottom row.
// Reading the bits upward gives the pairs in edge-list order.
class MeetingPairs {
public:
  explicit MeetingPairs(const RowWalk &walk)
      : edges_(walk.edges), rounding_(walk.rounding), pairs_((walk.edgeLast + 1) / 2) {
    int top[MaxPairs];
    int bottom[MaxPairs];
    for (int k = 0; k < pairs_; ++k) {
      Fillora::PairRows(walk.edges[2 * k], walk.edges[2 * k + 1], top[k], bottom[k]);
    }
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

  // The same into `found`, and ascending into `sorted`: the values SortCrossings gives for
  // `found`. The crossings' order changes little from row to row, so rather than sort each row
  // afresh, the pairs are kept in the order of their crossings on the last row sorted, and each
  // row's crossings, taken in that order, are put in order by insertion, which costs about one
  // comparison a crossing where the order holds.
  int CollectSorted(int *found, int *sorted) {
    // The order of the last row sorted, without the pairs that have left since; the pairs that
    // have joined go after them, and insertion puts them in their places. In edge-list order,
    // a pair's place is the number of meeting pairs before it.
    if (ordered_ != meeting_) {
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
    for (int j = 0; j < count_; ++j) {
      const int k = order_[j];
      const int x = steps_[k].Next();
      found[place_[k]] = x;
      int i = j;
      for (; i > 0 && sorted[i - 1] > x; --i) {
        sorted[i] = sorted[i - 1];
        order_[i] = order_[i - 1];
      }
      sorted[i] = x;
      order_[i] = static_cast<unsigned char>(k);
    }
    return count_;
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
      for (int r = 0; r < rows; ++r) {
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

private:
  static constexpr int MaxPairs = Fillora::MaxEdgePoints / 2;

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
    // The pairs that meet this row. Most rows meet two: the rows those two alone meet go by at
    // once.
    pairs.Meet(y);
    if (pairs.Count() == 2) {
      y = pairs.WalkTwo(y, last, crossings, sink);
      continue;
    }

    // Collect the crossings of this row, in the order of the edge list, and sort them when
    // there are more than two: CollectSorted sorts them as SortCrossings does, into
    // `crossings`, and leaves them as found in `found`. Then paint each pair.
    if (pairs.Count() > 2) {
      int found[Fillora::MaxCrossings];
      const int n = pairs.CollectSorted(found, crossings);
      assert((!walk.evenRows || n % 2 == 0) &&
             "a filled row meets the outline an even number of times");
      sink.Found(y, found, n, pairs.Bits());
      sink.Paint(y, crossings, n);
      continue;
    }
    const int n = pairs.Collect(crossings);
    assert((!walk.evenRows || n % 2 == 0) &&
           "a filled row meets the outline an even number of times");
    sink.Found(y, crossings, n, pairs.Bits());
    sink.Paint(y, crossings, n);
  }
}
