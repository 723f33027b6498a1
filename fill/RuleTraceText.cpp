#include "fill/RuleFill.h"

namespace {

// One line a scanned row, as in the trace table, with the choice's two columns at the end.
void WriteRows(std::string &out, const TracePolygon &polygon, FillChoice choice, char separator) {
  const std::string names =
      separator + RuleName(choice.rule) + separator + RoundingName(choice.rounding) + '\n';
  for (const TraceRow &row : polygon.rows) {
    out += TraceRowText(polygon, row, separator) + names;
  }
}

} // namespace

std::string RuleTraceTable(const FillTrace &trace, const std::vector<RuleFill> &worked,
                           char separator) {
  std::string out = TraceHeader(separator) + separator + "rule" + separator + "rounding\n";
  for (const TracePolygon &polygon : trace.polygons) {
    WriteRows(out, polygon, FillChoice{}, separator);
  }
  for (const RuleFill &fill : worked) {
    WriteRows(out, fill.polygon, fill.choice, separator);
  }
  return out;
}
