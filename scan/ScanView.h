// The scan view: a second window that shows how the last Fill computed each polygon, row by row:
// the edge list with the vertex rule's case for every edge, the crossings and runs of the current
// row, a magnified picture of the rows filled so far, and the current row drawn over the main
// drawing area.
//
// Two ways to learn from it besides watching. Exercise mode asks the student where a row meets
// the outline, marked with clicks in the picture, or which case of the vertex rule enters the edge
// leaving a vertex, and checks the answer against the fill. Comparing rules works the fill again
// under another vertex rule or rounding and shows the rows where it differs, and why.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "teach/Exercise.h"
#include "fill/FillTrace.h"
#include "teach/RuleCompare.h"
#include "scan/ScanMagnifier.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTimer;
class TImage;
class ElidedLabel;
class InfoArea;
class MarkedSlider;

class ScanView : public QWidget {
public:
  // Draws its current row over `image`, the main drawing area.
  explicit ScanView(TImage *image);
  ~ScanView() override;

  // Puts the view on the screen `main` is on, wholly: where the user last left it, else beside
  // `main` where the screen has room for it.
  void PlaceBeside(QWidget *main);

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
  // The lesson's note, shown above the table while exercises are off (it would tell their
  // answers); none: empty.
  void SetNote(const std::string &note);

  // Asked to paint `polygons` (the last Fill's, worked under the rule named `rule`) on the
  // drawing area: Paint with this rule.
  std::function<void(const std::vector<TracePolygon> &polygons, const std::string &rule)>
      OnPaintWithRule;

  // The state shown, for the window's own tests.
  int Row() const { return row_; }
  // Ignored while exercises are on: the row is the question's.
  void SetRow(int row);
  int PolygonShown() const;
  void ShowPolygon(int position);
  QTableWidget *EdgeTable() const { return edges_; }
  QSplitter *Splitter() const { return splitter_; }
  QSlider *RowSlider() const;
  // The rows marked on the slider: where the rule compared differs.
  const std::vector<int> &SliderMarks() const;
  QComboBox *PolygonBox() const { return polygons_; }
  ScanMagnifier *Magnifier() const { return magnifier_; }
  QSpinBox *ZoomBox() const { return zoom_; }
  QLabel *FoundLabel() const { return found_; }
  QLabel *SortedLabel() const { return sorted_; }
  QLabel *RunsLabel() const { return runs_; }
  QLabel *CompareLabel() const { return compare_; }
  QPushButton *PlayButton() const { return play_; }
  QPushButton *SavePictureButton() const { return savePicture_; }
  QStatusBar *StatusBar() const { return status_; }
  // The trace table with the rule and rounding of each row: Fillora's own rows, then with a
  // rule chosen to compare, the same polygons under it.
  std::string TraceText(char separator) const;

  void NextRow() { SetRow(row_ + 1); }
  void PreviousRow() { SetRow(row_ - 1); }
  void NextVertexRow();
  void PreviousVertexRow();
  void Play();
  void Pause();
  void CopyTrace();
  void SaveTrace();
  void SavePicture();

  // ---- exercises ----
  // A new session, whose rows at random follow `seed`: the same seed asks the same rows.
  void SetExerciseSeed(std::uint32_t seed);
  // The "Exercise" toggle. While on, the row is the question's, and what would give the answer
  // away is hidden until Check.
  void SetExercise(bool on);
  bool ExerciseOn() const { return exerciseOn_; }
  const Exercise &Session() const { return exercise_; }
  void CheckAnswer();
  void NextQuestion();
  // The case with digit `digit` (from 1) of the rule question asked.
  void ChooseCase(int digit);
  // A click on pixel (x, y) of the picture: marks column x when y is the row asked.
  void MarkAt(int x, int y, bool twice);
  void CopyResults();
  QPushButton *ExerciseButton() const { return exerciseButton_; }
  QPushButton *CheckButton() const { return check_; }
  QPushButton *NextQuestionButton() const { return nextQuestion_; }
  QPushButton *CopyResultsButton() const { return copyResults_; }
  QLabel *QuestionLabel() const { return question_; }
  QLabel *VerdictLabel() const { return verdict_; }
  QLabel *ScoreLabel() const;
  const std::vector<QRadioButton *> &ChoiceButtons() const { return choiceButtons_; }

  // ---- comparing rules ----
  FillChoice Choice() const { return choice_; }
  void SetChoice(FillChoice choice);
  // The comparison of the polygon shown with Fillora's fill, while another rule or rounding is
  // chosen and exercises are off; else null.
  const RuleComparison *Comparison() const;
  // The polygon shown, worked under the choice: what the picture shows and Paint paints.
  const WorkedFill *Worked() const;
  void NextDifferingRow();
  void PreviousDifferingRow();
  void PaintWithRule();
  QComboBox *RuleBox() const { return rules_; }
  QComboBox *RoundingBox() const { return roundings_; }
  QPushButton *PaintButton() const { return paint_; }

protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  const TracePolygon *Current() const;
  // A comparison is shown.
  bool Comparing() const;
  void FillEdgeTable();
  void ShowRow(int row);
  void UpdateRow();
  void UpdateExercise();
  void UpdateCompare(const TraceRow *row);
  ScanMagnifier::Scene ComparedScene(const TracePolygon &p, const WorkedFill &worked) const;
  ScanMagnifier::Scene ExerciseScene(const TracePolygon &p) const;
  QString MagnifierToolTip() const;
  void RevealChoices();
  void UpdateControls();
  void ShowChoices();
  void StartExercise();
  void Rework();
  void Tick();
  void RemoveOverlay();
  // Keeps the view's size, place and split for the next start.
  void SaveLayout() const;

  TImage *image_;
  bool overlay_ = false; // this view draws over image_
  // The screen the view was placed on, until its frame is known.
  QRect placeScreen_;
  FillTrace trace_;
  int row_ = 0;
  int overlayRow_ = 0; // the row the overlay over the drawing area was last shown at
  // RevealChoices is at work.
  bool revealing_ = false;

  Exercise exercise_;
  bool exerciseOn_ = false;
  std::vector<LessonQuestion> lesson_;     // the lesson's questions not yet asked
  std::optional<FillChoice> lessonChoice_; // the rule the last lesson chose
  bool tableHidesCases_ = false;           // the edge table shows what a rule question asks
  // The question whose choices are shown.
  Question choicesFor_;

  FillChoice choice_;
  // With a choice other than Fillora's: every polygon of the trace worked under it, and set
  // beside Fillora's fill.
  std::vector<WorkedFill> worked_;
  std::vector<RuleComparison> comparisons_;

  QLabel *note_;
  QLabel *empty_;
  QComboBox *polygons_;
  ElidedLabel *vertices_;
  QSplitter *splitter_;
  QTableWidget *edges_;
  ScanMagnifier *magnifier_;
  InfoArea *info_;
  QLabel *rowLabel_;
  QLabel *found_;
  QLabel *sorted_;
  QLabel *runs_;
  QLabel *compare_;
  QWidget *exercisePanel_;
  QLabel *question_;
  QLabel *hint_;
  QWidget *choices_;
  QGridLayout *choiceGrid_;
  std::vector<QRadioButton *> choiceButtons_;
  std::vector<QLabel *> choiceLabels_;
  QLabel *verdict_;
  MarkedSlider *slider_;
  QSpinBox *zoom_;
  QSpinBox *speed_;
  QPushButton *play_;
  QPushButton *exerciseButton_;
  QPushButton *check_;
  QPushButton *nextQuestion_;
  QPushButton *copyResults_;
  ElidedLabel *score_;
  QComboBox *rules_;
  QComboBox *roundings_;
  QPushButton *paint_;
  QPushButton *copy_;
  QPushButton *saveTrace_;
  QPushButton *savePicture_;
  QStatusBar *status_;
  QTimer *timer_;
  // What works only with a fill to show.
  std::vector<QWidget *> traceControls_;
  // What steps the rows, which exercises lock to the question's.
  std::vector<QWidget *> rowControls_;
};
