/*
 * Works out polygon fills as records, which can then be painted or written as text. Work finds the
 * bounds, rotates a copy of the vertices, builds the edges and walks the rows into a RecordSink on
 * the polygon it returns. The textbook rule has its own edge table and row walk; the other rules
 * share BuildEdges and WalkRows.
 */
#include "fill/WorkedFill.h"

#include <algorithm>

#include "fill/EdgeList.h"
#include "fill/RowSinks.h"
#include "fill/RowWalker.h"
#include "fill/TextbookFill.h"

namespace {

// The fill of the polygon of vertices v[0] to v[count - 1], polygon `index` of its drawing.
WorkedFill Work(const Vertex *v, int count, int index, TColor color, FillChoice choice) {
  // The pixel-centre rule is the textbook's alone.
  choice = Offered(choice, choice);
  WorkedFill fill;
  // Stored after Offered has settled it, so the record names the choice the fill is worked under.
  fill.choice = choice;
  TracePolygon &polygon = fill.polygon;
  polygon.index = index;
  polygon.color = color;
  // The bounds, as ComputeBounds gives them.
  polygon.ymin = count > 0 ? v[0].y : 0;
  polygon.ymax = polygon.ymin;
  for (int i = 0; i < count; ++i) {
    polygon.ymin = std::min(polygon.ymin, v[i].y);
    polygon.ymax = std::max(polygon.ymax, v[i].y);
  }
  // Fewer than three vertices enclose nothing; more than the edge list can hold are not filled.
  if (count < 3 || count > Fillora::MaxPolygonVertices) {
    return fill;
  }
  polygon.filled = true;
  const int start = StartVertex(v, count, polygon.ymax);
  // Copied in cyclic order, which leaves v as it is: with count 5 and start 3 the order is 3, 4,
  // 0, 1, 2.
  polygon.rotated.assign(v + start, v + count);
  polygon.rotated.insert(polygon.rotated.end(), v, v + start);

  if (choice.rule == Rule::Textbook) {
    const TextbookTable table = BuildEdgeTable(polygon.rotated.data(), count, &polygon.edges);
    // The scanned rows lie strictly between the bounds: 4 and 9 give four. An outline on one row
    // gives -1, which without the clamp would turn into a huge size.
    polygon.rows.reserve(static_cast<std::size_t>(std::max(polygon.ymax - polygon.ymin - 1, 0)));
    RecordSink record(polygon);
    TextbookRows(table, choice.rounding, record);
    return fill;
  }
  Vertex edges[Fillora::MaxEdgePoints];
  const int edgeLast = BuildEdges(polygon.rotated.data(), count, polygon.ymin, polygon.ymax, choice,
                                  edges, &polygon.edges);
  polygon.rows.reserve(static_cast<std::size_t>(std::max(polygon.ymax - polygon.ymin - 1, 0)));
  int crossings[Fillora::MaxCrossings];
  RecordSink record(polygon);
  WalkRows({edges, edgeLast, polygon.ymin, polygon.ymax, choice.rounding}, crossings, record);
  return fill;
}

// One line a scanned row, as in the trace table, with the choice's two columns at the end.
void WriteRows(std::string &out, const TracePolygon &polygon, FillChoice choice, char separator) {
  // Starts with the separator because TraceRowText ends without one, and brings the line's end.
  const std::string names =
      separator + RuleName(choice.rule) + separator + RoundingName(choice.rounding) + '\n';
  for (const TraceRow &row : polygon.rows) {
    out += TraceRowText(polygon, row, separator) + names;
  }
}

} // namespace

WorkedFill WorkFill(const Fillora &store, int index, TColor color, FillChoice choice) {
  const PolygonEntry &entry = store.PolygonTable[index];
  return Work(store.Vertices + entry.start, entry.count, index, color, choice);
}

WorkedFill WorkFill(const TracePolygon &traced, FillChoice choice) {
  // Work returns before it stores rotated vertices for a polygon it does not fill. Working from
  // such an empty list would set both bounds to 0, so they are copied from the record.
  if (!traced.filled) {
    WorkedFill fill;
    fill.choice = choice;
    fill.polygon.index = traced.index;
    fill.polygon.color = traced.color;
    fill.polygon.ymin = traced.ymin;
    fill.polygon.ymax = traced.ymax;
    return fill;
  }
  return Work(traced.rotated.data(), static_cast<int>(traced.rotated.size()), traced.index,
              traced.color, choice);
}

void PaintRuns(TCanvas *canvas, const TracePolygon &polygon, TColor color) {
  canvas->Pen->Color = color;
  for (const TraceRow &row : polygon.rows) {
    for (const TraceRun &run : row.runs) {
      // LineTo leaves out its end point: a run from 3 to 7 paints columns 3 to 6, and one with
      // equal ends paints nothing.
      canvas->MoveTo(run.from, row.y);
      canvas->LineTo(run.to, row.y);
    }
  }
}

std::string RuleTraceTable(const FillTrace &trace, const std::vector<WorkedFill> &worked,
                           char separator) {
  std::string out = TraceHeader(separator) + separator + "rule" + separator + "rounding\n";
  for (const TracePolygon &polygon : trace.polygons) {
    WriteRows(out, polygon, FillChoice{}, separator);
  }
  for (const WorkedFill &fill : worked) {
    WriteRows(out, fill.polygon, fill.choice, separator);
  }
  return out;
}
