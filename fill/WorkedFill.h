// A fill worked under a choice of rule and rounding (fill/FillChoice.h), to set beside the fill
// Fillora made: the same edge-list builder and row walk as the fill's, recording what the fill's
// trace records (fill/FillTrace.h), row by row, and painting nothing.
#pragma once

#include <string>
#include <vector>

#include "fill/FillChoice.h"
#include "fill/FillTrace.h"
#include "store/Fillora.h"

// A fill worked under a choice: `polygon` holds its rotated vertices, bounds, every edge of the
// outline with its case under the choice's rule, and every scanned row's crossings, their pairs
// and runs. Under the default choice it is the record the fill's trace makes.
struct WorkedFill {
  FillChoice choice;
  TracePolygon polygon;

  // The scanned row y, which must lie strictly between ymin and ymax.
  const TraceRow &Row(int y) const {
    return polygon.rows[static_cast<std::size_t>(y - polygon.ymin - 1)];
  }
};

// Works the fill of polygon `index` of the store's polygon table, which must be current, in
// `color` under `choice`; the store and its canvas are left as they are. A polygon FillPolygon
// does not fill (fewer than three vertices, or more than the edge list can hold) is recorded as
// not filled, with no rows.
WorkedFill WorkFill(const Fillora &store, int index, TColor color, FillChoice choice);
// The same for a polygon the fill traced, from its rotated vertices: as the fill worked it then,
// whatever the store holds now. A polygon traced as not filled is not filled under any choice.
WorkedFill WorkFill(const TracePolygon &traced, FillChoice choice);

// Paints the recorded runs of every row on `canvas` in `color`, as the row scan paints them:
// from each run's first crossing toward its second, leaving out the second's own pixel. The pen
// keeps `color` afterwards.
void PaintRuns(TCanvas *canvas, const TracePolygon &polygon, TColor color);

// The trace table (TraceTable) with two more columns, `rule` and `rounding`, holding the
// choice's names (RuleName, RoundingName): first the rows of every polygon of `trace`, which
// Fillora filled under the default choice, then the rows of each fill in `worked` under its own
// choice.
std::string RuleTraceTable(const FillTrace &trace, const std::vector<WorkedFill> &worked,
                           char separator);
