// The scan view: a second window that shows how the last Fill computed each polygon, row by row:
// the edge list with the vertex rule's case for every edge, the crossings and runs of the current
// row, a magnified picture of the rows filled so far, and the current row drawn over the main
// drawing area.
//
// Two ways to learn from it besides watching. Exercise mode asks the student where a row meets
// the outline, marked with clicks in the picture, or which case of the vertex rule enters the edge
// leaving a vertex, and checks the answer against the fill. Comparing rules works the fill again
// under another vertex rule or rounding and shows the rows where it differs, and why.
//
// The view holds the trace, the polygon and the row shown, and keeps its parts in step, each a
// widget of its own: the edge table (EdgeTable), the picture (ScanMagnifier), the texts under it
// (RowTexts, with the exercise's, ExercisePanel), the row steps (RowSteps), the exercise buttons
// (ExerciseBar) and the rule compared (ComparePanel). Its widgets have stable object names, by
// which the tests find them.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "fill/FillTrace.h"
#include "scan/RowOverlay.h"
#include "scan/Worksheet.h"
#include "teach/Exercise.h"
#include "teach/RuleCompare.h"
#include "vcl/Forms.h"

class QBoxLayout;
class QComboBox;
class QLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class QSplitter;
class QStatusBar;
class TImage;
class ComparePanel;
class EdgeTable;
class EdgeTablesPanel;
class ElidedLabel;
class ExerciseBar;
class ExercisePanel;
class InfoArea;
class RowSteps;
class RowTexts;
class ScanMagnifier;

class ScanView : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ScanView)

public:
  // Draws its current row over `image`, the main drawing area.
  explicit ScanView(TImage *image);
  ~ScanView() override;

  // Puts the view on the screen `main` is on, wholly: where the user last left it, else beside
  // `main` where the screen has room for it, `main` moved aside where both fit side by side.
  void PlaceBeside(QWidget *main);

  // Where the view is: a window of its own (alNone), or docked in the main window beside
  // (alRight) or below (alBottom) the drawing area. Docked below, its parts lie side by side in
  // three rows, to leave the drawing area the height of a small screen; elsewhere they lie as
  // in the window.
  TAlign Place() const { return place_; }
  void Arrange(TAlign place);
  // The size the view asks for at `place`: the window's own, or the dock's.
  static QSize PreferredSize(TAlign place);
  // Asked for another place, from the view's menu.
  std::function<void(TAlign place)> OnPlace;

  // The record the next Fill writes while the view is open.
  FillTrace *Trace() { return &trace_; }
  // Shows what the trace now holds, from the first row of the first polygon. Whoever changes
  // the trace calls it before anything else can happen in the view.
  void TraceChanged();

  // What a lesson asks: `questions` first in the exercises, on the polygon they fit (a row it
  // scans, a vertex at the point named), in place of any the last lesson left; and `compare`,
  // when it names one, chosen as the rule to compare with. Without one, a rule the last lesson
  // chose gives way to Fillora's, unless the user has chosen another since.
  void TakeLesson(const std::vector<LessonQuestion> &questions,
                  std::optional<FillChoice> compare = std::nullopt);
  // The rows a lesson asks the textbook's tables questions about, first, in place of the last
  // lesson's: in the Edge tables tab's Questions, and in the exercises after the lesson's other
  // questions, from the next start (TakeLesson starts them again; give the rows before it).
  void TakeTableQuestions(const std::vector<int> &rows);
  // The lesson's note, shown above the table while exercises are off (it would tell their
  // answers); none: empty.
  void SetNote(const std::string &note);
  // The text of the view, its table and its picture's labels at `percent` of the desktop's size.
  void SetTextSize(int percent);

  // Asked to paint `polygons` (the last Fill's, worked under the rule named `rule`) on the
  // drawing area: Paint with this rule.
  std::function<void(const std::vector<TracePolygon> &polygons, const std::string &rule)>
      OnPaintWithRule;

  // The row shown.
  int Row() const { return row_; }
  // Ignored while exercises are on: the row is the question's.
  void SetRow(int row);
  int PolygonShown() const;
  void ShowPolygon(int position);
  // The trace table with the rule and rounding of each row: Fillora's own rows, then with a
  // rule chosen to compare, the same polygons under it.
  std::string TraceText(char separator) const;

  void CopyTrace();
  void SaveTrace();
  void SavePicture();
  // Export worksheet… and Print worksheet…, of what WorksheetOf gives (the main window's drawing
  // and lesson), else of the trace alone.
  std::function<WorksheetSource()> WorksheetOf;
  void ExportWorksheet();
  void PrintWorksheet();

  // ---- exercises ----
  // A new session, whose rows at random follow `seed`: the same seed asks the same rows.
  void SetExerciseSeed(std::uint32_t seed);
  // The "Exercise" toggle. While on, the row is the question's, and what would give the answer
  // away is hidden until Check.
  void SetExercise(bool on);
  bool ExerciseOn() const;
  const Exercise &Session() const;

  // ---- comparing rules ----
  FillChoice Choice() const;
  void SetChoice(FillChoice choice);
  // The comparison of the polygon shown with Fillora's fill, while another rule or rounding is
  // chosen and exercises are off; else null.
  const RuleComparison *Comparison() const;
  // The polygon shown, worked under the choice: what the picture shows and Paint paints.
  const WorkedFill *Worked() const;
  void NextDifferingRow();
  void PreviousDifferingRow();
  void PaintWithRule();

protected:
  bool event(QEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  // The parts of the window, top to bottom.
  void AddPolygonRow(QBoxLayout *layout);
  void AddTableAndPicture(QBoxLayout *layout);
  void AddTexts(QBoxLayout *layout);
  void AddMore(QBoxLayout *layout);
  void Connect();
  // The parts in one layout: as in the window, or in the three rows of the dock below.
  int SplitterLeast(bool rows) const;
  void LayOut(bool rows);
  void TakeParts(QLayout *layout);
  // Every caption and word of the view and its parts in the language now chosen, from what it
  // shows: the polygon, the row, the rule and the exercise stay.
  void Retranslate();

  const TracePolygon *Current() const;
  WorksheetSource Sheet() const;
  // A comparison is shown.
  bool Comparing() const;
  void FillEdgeTable();
  void ShowRow(int row);
  void UpdateRow();
  void UpdateExercise();
  void ShowPicture(const TracePolygon *p);
  void UpdateControls();
  // After a rule question is checked, the case chosen and the right one in sight together.
  void RevealChoices();
  void StartExercise();
  void Rework();
  // D and Shift+D: the next and the previous row that differs.
  bool DifferingKey(const QKeyEvent &event, bool plain);
  // Whether `key` is one that `focus`, or the control it lies in, moves within itself.
  bool KeepsArrows(const QWidget *focus, int key);
  // Keeps the view's size, place and split for the next start.
  void SaveLayout() const;

  TImage *image_;
  RowOverlay overlay_;
  TAlign place_ = alNone;
  int tablesBar_ = 0; // the height of the tabs over the tables
  bool rows_ = false; // laid out in the dock's rows
  QLayout *polygonRow_ = nullptr;
  QBoxLayout *moreRow_ = nullptr; // empty while in the dock's rows, its parts laid out there
  // The screen the view was placed on, until its frame is known.
  QRect placeScreen_;
  FillTrace trace_;
  int row_ = 0;
  std::optional<FillChoice> lessonChoice_; // the rule the last lesson chose
  std::string noteWords_;                  // the lesson's note as the lesson gives it

  QLabel *note_;
  QLabel *empty_;
  QComboBox *polygons_;
  ElidedLabel *vertices_;
  QSplitter *splitter_;
  EdgeTable *edges_;
  EdgeTablesPanel *tables_;
  ScanMagnifier *magnifier_;
  InfoArea *info_;
  RowTexts *texts_;
  ExercisePanel *exercises_;
  RowSteps *steps_;
  ExerciseBar *bar_;
  ComparePanel *compare_;
  QSpinBox *zoom_;
  QPushButton *paint_;
  QPushButton *copy_;
  QPushButton *saveTrace_;
  QPushButton *savePicture_;
  QStatusBar *status_;
  // What works only with a fill to show.
  std::vector<QWidget *> traceControls_;
};
