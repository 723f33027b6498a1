#include <sstream>

#include "fill/FillTrace.h"

std::string EdgeRuleText(EdgeRule rule) {
  switch (rule) {
  case EdgeRule::First:
    return "first edge, from the lowest vertex: kept whole";
  case EdgeRule::Level:
    return "level edge: left out";
  case EdgeRule::LevelBefore:
    return "after a level stretch back to the start: kept whole";
  case EdgeRule::GoesDown:
    return "the outline goes down through this vertex: the edge starts one row below it";
  case EdgeRule::GoesUp:
    return "the outline goes up through this vertex: the edge starts one row above it";
  case EdgeRule::Lowest:
    return "lower than both neighbours: kept whole, the row meets the outline twice here";
  case EdgeRule::Highest:
    return "higher than both neighbours: kept whole, the row meets the outline twice here";
  case EdgeRule::ClosingLevel:
    return "level closing edge on the bottom row: kept whole, that row is not scanned";
  }
  return "";
}
std::string PointText(const Vertex &point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

namespace {

std::string Joined(const std::vector<int> &values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? " " : "") + std::to_string(values[i]);
  }
  return text;
}

} // namespace

std::string TraceTable(const FillTrace &trace, char separator) {
  std::ostringstream out;
  out << "polygon" << separator << "row" << separator << "crossings_found" << separator
      << "crossings_sorted" << separator << "runs\n";
  for (const TracePolygon &polygon : trace.polygons) {
    for (const TraceRow &row : polygon.rows) {
      std::string runs;
      for (const TraceRun &run : row.runs) {
        if (run.First() <= run.Last()) {
          runs += (runs.empty() ? "" : " ") + std::to_string(run.First()) + ".." +
                  std::to_string(run.Last());
        }
      }
      out << polygon.index + 1 << separator << row.y << separator << Joined(row.found) << separator
          << Joined(row.sorted) << separator << runs << '\n';
    }
  }
  return out.str();
}
