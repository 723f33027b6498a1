// The scan view's second view of the polygon shown: the textbook's edge table (ET) and active
// edge table (AET) at the row in view (fill/TextbookFill.h), and the row's steps in order.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "fill/FillChoice.h"
#include "fill/FillTrace.h"
#include "fill/TextbookFill.h"
#include "teach/TextbookQuestions.h"

class AetTicks;
class ElidedLabel;
class ScanMagnifier;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTimer;

// Three parts, top to bottom: the ET, every bucket that is not empty, each entry as (lower row,
// x, 1/m), the entries that enter on the row highlighted; the AET, in x order, each entry's edge,
// exact x and the column used, 1/m and lower row, the entries that leave after the row marked;
// and the row's steps (take in, drop, sort, pair and fill, add 1/m), a line each.
//
// Step goes through the steps of the row one at a time, the AET shown as each leaves it, and on
// from the last step to the next row; Play does so at a pace. Without a step chosen the AET is
// the row's after the sort, x on the row. Questions asks about the row in the AET's place
// (teach/TextbookQuestions.h).
class EdgeTablesPanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(EdgeTablesPanel)

public:
  enum StepKind { TakeIn, Drop, Sort, PairAndFill, AddInverse, StepCount };

  explicit EdgeTablesPanel(QWidget *parent);

  // Shows `polygon` (null: nothing) at `row`, worked under `choice`'s rounding when it is the
  // textbook's, else under the pixel-centre rule. With `hidden`, the tables wait: an exercise
  // asks what they would show.
  void Show(const TracePolygon *polygon, int row, FillChoice choice, bool hidden);
  // Ticks the AET's exact x of each active edge on the row in `picture`, while the tables are in
  // sight.
  void TickPicture(ScanMagnifier *picture);
  // The step shown within the row, or -1 for none.
  int Step() const { return step_; }
  // The next step, and after the last the first of the next row (OnRow).
  void NextStep();
  void Play();
  void Pause();

  // Questions on the tables at the row shown, in turn: which edges are active, an edge's x on the
  // next row, which entries leave after the row. While they are on, the AET, its steps and the
  // picture's ticks are hidden: they tell the answers.
  void SetQuestions(bool on);
  // A lesson's rows, asked about first, each when the polygon shown scans it.
  void TakeQuestions(const std::vector<int> &rows) { lessonRows_ = rows; }
  bool QuestionsOn() const { return quizOn_; }
  const AetQuestion *Asked() const { return asked_ ? &*asked_ : nullptr; }
  void CheckAnswer();
  void NextQuestion();
  // Every caption, header and word in the language now chosen; the step, the question and what
  // was picked or typed stay.
  void Retranslate();

  // The row asked for by stepping past a row's last step.
  std::function<void(int row)> OnRow;

  // The steps' words for the row shown, in order: "Take in: e2 (120, 50, -⅕), e3 (60, 50, 2 ½)".
  std::vector<QString> StepTexts() const;
  // What the rows of the ET and the AET name, for the textbook's row y.
  const TextbookRow *RowShown() const;

protected:
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

private:
  void Rebuild(const TracePolygon *polygon, CrossingRounding rounding);
  void Refresh();
  void UpdateTicks();
  void FillEdgeTable();
  void FillActiveTable();
  void FillSteps();
  void Ask();
  void ShowQuestion();
  void ShowVerdict();

  const TracePolygon *polygon_ = nullptr;
  std::vector<Vertex> rotated_; // of the polygon the tables were built for
  CrossingRounding rounding_ = CrossingRounding::PixelCentres;
  TextbookTable table_;
  std::vector<TextbookRow> rows_;
  int row_ = 0;
  int step_ = -1;
  bool hidden_ = false;
  bool stepping_ = false; // the row changes because a step went past the last of the one before
  bool stale_ = false;    // changed while out of sight

  QLabel *etCaption_;
  QTableWidget *et_;
  ElidedLabel *aetCaption_;
  QTableWidget *aet_;
  QListWidget *steps_;
  QPushButton *stepButton_;
  QPushButton *play_;
  QLabel *waiting_;
  QTimer *timer_;
  AetTicks *ticks_ = nullptr;

  std::optional<AetQuiz> quiz_;
  bool quizOn_ = false;
  int kind_ = 0; // the kind asked, in turn
  std::optional<AetQuestion> asked_;
  std::optional<AetCheck> checked_;
  int questionsAsked_ = 0;
  int questionsRight_ = 0;
  std::vector<int> lessonRows_; // not yet asked
  QPushButton *questions_;
  QWidget *quizArea_;
  QLabel *question_;
  QListWidget *picks_;
  QLineEdit *typed_;
  QPushButton *check_;
  QPushButton *nextQuestion_;
  QLabel *verdict_;
};
