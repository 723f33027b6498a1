#include <sstream>

#include "fill/FillTrace.h"

std::string EdgeRuleText(EdgeRule rule) {
  switch (rule) {
  case EdgeRule::First:
    return "the lowest vertex (the leftmost of them): the first edge rises from it and is kept "
           "whole; its row is the bottom row, which is not scanned";
  case EdgeRule::FirstLevel:
    return "the lowest vertex (the leftmost of them): the first edge runs level along the bottom "
           "row and is kept whole; the bottom row is not scanned";
  case EdgeRule::FirstRepeated:
    return "the lowest vertex, repeated by the next one: the first edge has no length and is kept "
           "whole; the bottom row is not scanned";
  case EdgeRule::Repeated:
    return "repeated by the next vertex: the edge between them has no length and is left out; "
           "the repeat decides what this row meets";
  case EdgeRule::Level:
    return "starts a level edge: left out; the vertex at the other end of the level stretch "
           "decides what this row meets";
  case EdgeRule::LevelTop:
    return "starts a level edge along the top row: left out; the top row is not scanned";
  case EdgeRule::LevelBottom:
    return "starts a level edge along the bottom row: left out; the bottom row is not scanned";
  case EdgeRule::LevelBefore:
    return "level with every vertex back to the lowest one, on the bottom row: the edge rises "
           "from it and is kept whole; the bottom row is not scanned";
  case EdgeRule::GoesDown:
    return "the outline goes down through this vertex: the edge starts one row below it, so this "
           "row meets the outline once here, on the edge coming in";
  case EdgeRule::GoesDownAfterLevel:
    return "ends a level step on the way down: the edge starts one row below it, so this row "
           "meets the outline once, where the level step begins";
  case EdgeRule::GoesUp:
    return "the outline goes up through this vertex: the edge starts one row above it, so this "
           "row meets the outline once here, on the edge coming in";
  case EdgeRule::GoesUpAfterLevel:
    return "ends a level step on the way up: the edge starts one row above it, so this row meets "
           "the outline once, where the level step begins";
  case EdgeRule::Lowest:
    return "lower than both neighbours: the edge is kept whole, so this row meets the outline "
           "twice here, once on each edge";
  case EdgeRule::LowestAfterLevel:
    return "ends a level edge lower than the outline on both sides: the edge is kept whole, so "
           "this row meets the outline at both ends of the level edge";
  case EdgeRule::LowestBottom:
    return "lower than both neighbours, on the bottom row: the edge is kept whole; the bottom row "
           "is not scanned";
  case EdgeRule::LevelBottomEnd:
    return "ends a level edge along the bottom row: the edge rises from it and is kept whole; "
           "the bottom row is not scanned";
  case EdgeRule::Highest:
    return "higher than both neighbours: the edge is kept whole, so this row meets the outline "
           "twice here, once on each edge";
  case EdgeRule::HighestAfterLevel:
    return "ends a level edge higher than the outline on both sides: the edge is kept whole, so "
           "this row meets the outline at both ends of the level edge";
  case EdgeRule::HighestTop:
    return "higher than both neighbours, on the top row: the edge is kept whole; the top row is "
           "not scanned";
  case EdgeRule::LevelTopEnd:
    return "ends a level edge along the top row: the edge goes down from it and is kept whole; "
           "the top row is not scanned";
  case EdgeRule::ClosingLevel:
    return "level with the lowest vertex: the closing edge runs along the bottom row back to it "
           "and is kept whole; the bottom row is not scanned";
  case EdgeRule::ClosingRepeated:
    return "repeats the lowest vertex: the closing edge has no length and is kept whole; the "
           "bottom row is not scanned";
  }
  return "";
}

std::string PointText(const Vertex &point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

namespace {

template <class List> std::string Joined(const List &values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? " " : "") + std::to_string(static_cast<int>(values[i]));
  }
  return text;
}

} // namespace

std::string TraceHeader(char separator) {
  std::string text;
  for (const char *name :
       {"polygon", "row", "crossings_found", "pairs", "crossings_sorted", "runs"}) {
    text += (text.empty() ? "" : std::string(1, separator)) + name;
  }
  return text;
}

std::string TraceRowText(const TracePolygon &polygon, const TraceRow &row, char separator) {
  std::string runs;
  for (const TraceRun &run : row.runs) {
    if (run.First() <= run.Last()) {
      runs += (runs.empty() ? "" : " ") + std::to_string(run.First()) + ".." +
              std::to_string(run.Last());
    }
  }
  std::ostringstream out;
  out << polygon.index + 1 << separator << row.y << separator << Joined(row.found) << separator
      << Joined(row.pairs) << separator << Joined(row.sorted) << separator << runs;
  return out.str();
}

std::string TraceTable(const FillTrace &trace, char separator) {
  std::string text = TraceHeader(separator) + '\n';
  for (const TracePolygon &polygon : trace.polygons) {
    for (const TraceRow &row : polygon.rows) {
      text += TraceRowText(polygon, row, separator) + '\n';
    }
  }
  return text;
}
