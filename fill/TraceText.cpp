/*
 * Writes a fill trace as delimited text, one line a scanned row: the fields of TraceRowText must
 * keep the order of the names in TraceHeader, and as the lists inside a field are parted by
 * spaces, the separator must be another character.
 */
#include <sstream>

#include "fill/FillTrace.h"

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
    // A run whose First() is greater than its Last() is left out, so this field can be empty while
    // the crossings and pairs are still listed.
    if (run.First() <= run.Last()) {
      runs += (runs.empty() ? "" : " ") + std::to_string(run.First()) + ".." +
              std::to_string(run.Last());
    }
  }
  std::ostringstream out;
  // The index counts from 0 but is written from 1: polygon 0 appears as 1.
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
