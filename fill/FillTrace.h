// A record of the fill's working, for following it row by row: for each polygon filled, its
// rotated vertex list, its edge list with the vertex rule's case for every edge, and for each
// scanned row the crossings as found and as sorted and the runs painted. A fill worked under
// another choice (fill/WorkedFill.h) makes the same record.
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

struct TraceEdge {
  int vertex = 0; // position in the rotated vertex list of the vertex the edge starts at
  int next = 0;   // position of the vertex it runs to
  EdgeCase edgeCase = EdgeCase::First; // under the rule the fill was worked under
  bool entered = true;                 // false: the edge was left out
  bool closing = false;
  // The pair as entered: the edge's own vertices, or under the rule that enters a shortened
  // start as a new point, that point and the end vertex. An edge left out keeps its vertices.
  Vertex from;
  Vertex to;
  bool shortened = false; // the pair leaves the row of `from` out
  bool newPoint = false;  // `from` is a new point one row past the vertex, which is not left out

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
    if (this != &other) {
      assign(other.begin(), other.end());
    }
    return *this;
  }

  void push_back(const T &value) { values_[size_++] = value; }
  // The count stored once, not after every value; the two values of most rows in place, longer
  // lists in one piece.
  void assign(const T *first, const T *last) {
    size_ = static_cast<int>(last - first);
    if (size_ <= 2) {
      for (int i = 0; i < size_; ++i) {
        values_[i] = first[i];
      }
      return;
    }
    std::copy(first, last, values_);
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
