// A record of the fill's working, for following it row by row: for each polygon filled, its
// rotated vertex list, its edge list with the vertex rule's case for every edge, and for each
// scanned row the crossings as found and as sorted and the runs painted.
//
// The fill records only while a trace is attached to the store (Fillora::Trace); with none it
// does no more than test the pointer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "fill/VertexRule.h"
#include "store/Fillora.h"

// Why an edge entered the list as it did.
enum class EdgeRule {
  First,        // the first edge, from the lowest vertex: whole
  Level,        // a level edge after an inner vertex: left out
  LevelBefore,  // after a level stretch back to the start: whole
  GoesDown,     // the outline goes down through the vertex: starts one row below it
  GoesUp,       // the outline goes up through the vertex: starts one row above it
  Lowest,       // lower than both neighbours: whole
  Highest,      // higher than both neighbours: whole
  ClosingLevel, // the closing edge lies on the bottom row: whole, and never scanned
};

struct TraceEdge {
  int vertex = 0; // position in the rotated vertex list of the vertex the edge starts at
  int next = 0;   // position of the vertex it runs to
  EdgeRule rule = EdgeRule::First;
  bool entered = true; // false: the edge was left out, `from` and `to` are its vertices
  bool closing = false;
  Vertex from; // the pair as entered: `from` is the shortened start where the rule shortens
  Vertex to;
};

// Without default values, so that a row's list of runs costs nothing until a run is recorded.
struct TraceRun {
  int from; // the line runs from this column toward `to`, leaving out `to` itself
  int to;
  // The columns painted, first <= last; none when from == to.
  int First() const { return from < to ? from : to + 1; }
  int Last() const { return from < to ? to - 1 : from; }
};

// A list of at most N values kept in place, so that recording a row allocates nothing.
template <class T, int N> class TraceList {
public:
  using value_type = T;
  using iterator = const T *;
  using const_iterator = const T *;

  void push_back(const T &value) { values_[size_++] = value; }
  void assign(const T *first, const T *last) {
    size_ = 0;
    for (; first != last; ++first) {
      push_back(*first);
    }
  }
  std::size_t size() const { return static_cast<std::size_t>(size_); }
  bool empty() const { return size_ == 0; }
  const T *begin() const { return values_; }
  const T *end() const { return values_ + size_; }
  const T &operator[](std::size_t i) const { return values_[i]; }
  operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

private:
  T values_[N];
  int size_ = 0;
};

template <class T, int N>
bool operator==(const TraceList<T, N> &list, const std::vector<T> &values) {
  return list.size() == values.size() && std::equal(list.begin(), list.end(), values.begin());
}
template <class T, int N>
bool operator!=(const TraceList<T, N> &list, const std::vector<T> &values) {
  return !(list == values);
}

struct TraceRow {
  // Leaves the lists' storage as it is: recording a row writes only what the row holds.
  TraceRow() {}

  int y = 0;
  TraceList<int, Fillora::MaxCrossings> found;  // in edge-list order
  TraceList<int, Fillora::MaxCrossings> sorted; // as painted: as found when two or fewer
  TraceList<TraceRun, Fillora::MaxCrossings / 2> runs;
};

struct TracePolygon {
  int index = 0; // polygon-table index
  TColor color = clBlack;
  bool filled = false; // false: too few or too many vertices, nothing scanned
  int ymin = 0;
  int ymax = 0;
  std::vector<Vertex> rotated;
  std::vector<TraceEdge> edges; // every edge of the outline, entered or left out
  std::vector<TraceRow> rows;   // ymin + 1 to ymax - 1
};

class FillTrace {
public:
  std::vector<TracePolygon> polygons;

  void Clear() { polygons.clear(); }
};

// The rule's case for an edge, as a student would read it.
std::string EdgeRuleText(EdgeRule rule);

// "(x, y)"
std::string PointText(const Vertex &point);

// The rows of every polygon traced, one line a row after a header line, columns separated by
// `separator` (',' for CSV, '\t' for pasting into a spreadsheet):
//   polygon           the polygon's number in drawing order, from 1
//   row               the row scanned
//   crossings_found   the columns where the row meets the edge list, in the list's order
//   crossings_sorted  the same, as painted (sorted when there are more than two)
//   runs              the columns painted, first..last for each run
// Values within a column are separated by spaces.
std::string TraceTable(const FillTrace &trace, char separator);
