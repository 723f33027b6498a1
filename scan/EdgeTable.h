// The scan view's edge table: the polygon's edge list, a row a pair, with the vertex rule's case
// for every edge.
#pragma once

#include <QCoreApplication>
#include <QTableWidget>
#include <array>
#include <vector>

#include "fill/FillTrace.h"

// Four columns: the pair's number (or "-" for an edge left out), the pair's start and end, and the
// vertex it leaves with the rule's words. The pairs that meet the current row are marked.
//
// Each row is as high as its words need. Only the cells whose words or marks change are set, and
// only their rows measured again; every row is measured when the rule's column changes width or
// the font changes. Qt measuring every row at every change of a cell would cost the square of
// the edges.
class EdgeTable : public QTableWidget {
  Q_DECLARE_TR_FUNCTIONS(EdgeTable)

public:
  explicit EdgeTable(QWidget *parent);

  // Fills the table from `polygon` (null: empty). With `hideCases`, it shows what a rule question
  // asks no more than the outline does: the edges vertex to vertex, no pair numbers, no cases.
  void Show(const TracePolygon *polygon, bool hideCases);
  bool HidesCases() const { return hidesCases_; }
  // Marks the pairs of `polygon`, the one shown, that meet `row` (none while the cases are
  // hidden), and on a vertex row brings the vertex's own edge into sight.
  void MarkRow(const TracePolygon &polygon, int row);
  // The headers in the language now chosen; every row's words are set again at the next Show.
  void Retranslate();

protected:
  void changeEvent(QEvent *event) override;
  void updateGeometries() override;

private:
  // Sets the cell's words where they differ; returns whether they did.
  bool SetCell(int row, int column, const QString &text);
  // The pair's and the points' columns as wide as their words and numbers need.
  void SizeColumns();
  void MeasureRows(const std::vector<int> &rows);
  void MeasureAllRows();
  void FitRuleColumn();

  bool hidesCases_ = false;
  // What each row's words were made from: where they are made from the same, they are the same.
  std::vector<std::array<int, 16>> sources_;
  // Whether each row is marked; -1: its cells not yet marked either way.
  std::vector<int> marked_;
};
