#include <sstream>

#include "fill/RuleFill.h"

namespace {

std::string Joined(const TraceList<int, Fillora::MaxCrossings> &values) {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    text += (i ? " " : "") + std::to_string(values[i]);
  }
  return text;
}

// One line a scanned row, as in the trace table, with the choice's two columns at the end.
void WriteRows(std::ostringstream &out, const TracePolygon &polygon, FillChoice choice,
               char separator) {
  const std::string names =
      RuleName(choice.rule) + separator + RoundingName(choice.rounding) + '\n';
  for (const TraceRow &row : polygon.rows) {
    std::string runs;
    for (const TraceRun &run : row.runs) {
      if (run.First() <= run.Last()) {
        runs += (runs.empty() ? "" : " ") + std::to_string(run.First()) + ".." +
                std::to_string(run.Last());
      }
    }
    out << polygon.index + 1 << separator << row.y << separator << Joined(row.found) << separator
        << Joined(row.sorted) << separator << runs << separator << names;
  }
}

} // namespace

std::string RuleTraceTable(const FillTrace &trace, const std::vector<RuleFill> &worked,
                           char separator) {
  std::ostringstream out;
  out << "polygon" << separator << "row" << separator << "crossings_found" << separator
      << "crossings_sorted" << separator << "runs" << separator << "rule" << separator
      << "rounding\n";
  for (const TracePolygon &polygon : trace.polygons) {
    WriteRows(out, polygon, FillChoice{}, separator);
  }
  for (const RuleFill &fill : worked) {
    WriteRows(out, fill.polygon, fill.choice, separator);
  }
  return out.str();
}
