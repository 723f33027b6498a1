// The scan view's edge table: the polygon's edge list, a row a pair, with the vertex rule's case
// for every edge.
#pragma once

#include <QTableWidget>

#include "fill/FillTrace.h"

// Four columns: the pair's number (or "-" for an edge left out), the pair's start and end, and the
// vertex it leaves with the rule's words. The pairs that meet the current row are marked.
class EdgeTable : public QTableWidget {
public:
  explicit EdgeTable(QWidget *parent);

  // Fills the table from `polygon` (null: empty). With `hideCases`, it shows what a rule question
  // asks no more than the outline does: the edges vertex to vertex, no pair numbers, no cases.
  void Show(const TracePolygon *polygon, bool hideCases);
  bool HidesCases() const { return hidesCases_; }
  // Marks the pairs of `polygon`, the one shown, that meet `row` (none while the cases are
  // hidden), and on a vertex row brings the vertex's own edge into sight.
  void MarkRow(const TracePolygon &polygon, int row);

private:
  bool hidesCases_ = false;
};
