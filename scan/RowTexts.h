// The scan view's texts under the picture: the row with its crossings and runs, the exercise's
// question and verdict, and what the rule compared says of the row.
#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "fill/FillTrace.h"

class QLabel;
class ExercisePanel;

class RowTexts : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(RowTexts)

public:
  explicit RowTexts(QWidget *parent);

  // Under the row: they are what the class reads.
  ExercisePanel *Exercises() const { return exercises_; }

  // Row y of `polygon` (null: none), which the fill recorded as `row` (null: not scanned). With
  // `comparing`, the crossings are named Fillora's; with `hidden`, the crossings and the runs
  // wait for an exercise's Check.
  void ShowRow(const TracePolygon *polygon, const TraceRow *row, int y, bool comparing,
               bool hidden);
  // What the comparison says of the row; empty: no comparison, nothing shown.
  void ShowComparison(const QString &words);

private:
  QLabel *row_;
  QLabel *found_;
  QLabel *sorted_;
  QLabel *runs_;
  QLabel *compared_;
  ExercisePanel *exercises_;
};
