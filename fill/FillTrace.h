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

// Why an edge entered the list as it did: the vertex rule's decision for the vertex the edge
// starts at, told apart by what the vertex is and by where its row lies. The top and bottom rows
// of a polygon are not scanned. A level stretch is a run of vertices on one row; the row of a
// vertex that ends one meets the outline where the stretch begins.
enum class EdgeRule {
  // The first edge, from the lowest vertex: always whole.
  First,         // rises from the lowest vertex
  FirstLevel,    // runs level along the bottom row
  FirstRepeated, // to a repeat of the lowest vertex: no length
  // The edge from an inner vertex to the next; the closing edge from the last vertex shares the
  // cases it can meet.
  Repeated,           // the next vertex repeats this one: no length, left out
  Level,              // a level edge on a scanned row: left out
  LevelTop,           // a level edge along the top row: left out
  LevelBottom,        // a level edge along the bottom row: left out
  LevelBefore,        // level with every vertex back to the lowest one: whole, rises
  GoesDown,           // the outline goes down through the vertex: starts one row below it
  GoesDownAfterLevel, // likewise, after a level stretch
  GoesUp,             // the outline goes up through the vertex: starts one row above it
  GoesUpAfterLevel,   // likewise, after a level stretch
  Lowest,             // lower than both neighbours, on a scanned row: whole
  LowestAfterLevel,   // ends a level stretch lower than both sides, on a scanned row: whole
  LowestBottom,       // lower than both neighbours, on the bottom row: whole
  LevelBottomEnd,     // ends a level stretch along the bottom row and rises: whole
  Highest,            // higher than both neighbours, on a scanned row: whole
  HighestAfterLevel,  // ends a level stretch higher than both sides, on a scanned row: whole
  HighestTop,         // higher than both neighbours, on the top row: whole
  LevelTopEnd,        // ends a level stretch along the top row and goes down: whole
  // Cases of the closing edge alone, which is entered whole even where it is level.
  ClosingLevel,    // the last vertex is level with the lowest one
  ClosingRepeated, // the last vertex repeats the lowest one: no length
};
// Every case, in the order above.
constexpr int EdgeRuleCount = static_cast<int>(EdgeRule::ClosingRepeated) + 1;

// The case of the first edge, from the lowest vertex to the next one.
EdgeRule FirstEdgeRule(const Vertex &lowest, const Vertex &next);
// The case of the edge from v[i] to v[next] (v[s] for the closing edge) of a polygon whose rotated
// vertices start at v[s], with top and bottom rows `ymin` and `ymax`, where the vertex rule
// decided `decision`: what the vertex is (a repeat of the next one, the end of a level stretch)
// and where its row lies. The fill records it, and so does every rule that decides the edge as
// Fillora's rule does.
EdgeRule ClassifyEdge(const Vertex *v, int s, int i, int next, VertexCase decision, int ymin,
                      int ymax, bool closing);

struct TraceEdge {
  int vertex = 0; // position in the rotated vertex list of the vertex the edge starts at
  int next = 0;   // position of the vertex it runs to
  EdgeRule rule = EdgeRule::First;
  bool entered = true; // false: the edge was left out
  bool closing = false;
  Vertex from; // the edge's own vertices, as the edge list has them
  Vertex to;
  bool shortened = false; // the pair leaves the row of `from` out

  // Whether the pair meets row y; an edge left out meets none.
  bool Meets(int y) const {
    Vertex p = from;
    p.tag = shortened ? Fillora::ShortenedPair : 0;
    int top = 0;
    int bottom = 0;
    Fillora::PairRows(p, to, top, bottom);
    return entered && top <= y && y <= bottom;
  }
  // Where the pair starts: `from`, or where it is shortened the edge's crossing on the row one
  // past `from`, toward `to`.
  Vertex Start() const {
    if (!shortened) {
      return from;
    }
    const int row = to.y > from.y ? from.y + 1 : from.y - 1;
    return {0, Fillora::CrossingX(from, to, row), row};
  }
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

  // The storage past the values in use is never read, nor cleared, nor copied.
  TraceList() {}
  TraceList(const TraceList &other) { assign(other.begin(), other.end()); }
  TraceList &operator=(const TraceList &other) {
    assign(other.begin(), other.end());
    return *this;
  }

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
  // Leaves the lists' storage as it is, as they do: clearing all of it for every row recorded
  // would cost more than the recording.
  TraceRow() {}

  int y = 0;
  TraceList<int, Fillora::MaxCrossings> found;           // in edge-list order
  TraceList<unsigned char, Fillora::MaxCrossings> pairs; // the pair behind each of `found`, from 1
  TraceList<int, Fillora::MaxCrossings> sorted;          // as painted: as found when two or fewer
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

// The rule's case for an edge, as a student would read it: what the vertex is, how its edge is
// entered, and what the vertex's row meets there.
std::string EdgeRuleText(EdgeRule rule);

// "(x, y)"
std::string PointText(const Vertex &point);

// The rows of every polygon traced, one line a row after a header line, columns separated by
// `separator` (',' for CSV, '\t' for pasting into a spreadsheet):
//   polygon           the polygon's number in drawing order, from 1
//   row               the row scanned
//   crossings_found   the columns where the row meets the edge list, in the list's order
//   pairs             the pair of the edge list behind each of those crossings, from 1
//   crossings_sorted  the same, as painted (sorted when there are more than two)
//   runs              the columns painted, first..last for each run
// Values within a column are separated by spaces.
std::string TraceTable(const FillTrace &trace, char separator);
// The header line of the table, and one row's line, without their line ends.
std::string TraceHeader(char separator);
std::string TraceRowText(const TracePolygon &polygon, const TraceRow &row, char separator);
