// The scan view's exercises: a session of questions on the polygon shown, and their words under
// the row: the question, what to do, the cases of a rule question to choose from, and after
// Check the verdict.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "scan/ScanMagnifier.h"
#include "teach/Exercise.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// Shown while exercises are on. The session outlives them: the score and the answers stay when
// they are turned off.
class ExercisePanel : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ExercisePanel)

public:
  explicit ExercisePanel(QWidget *parent);

  bool On() const { return on_; }
  // Turning exercises off leaves the session as it is.
  void SetOn(bool on) { on_ = on; }
  const Exercise &Session() const { return exercise_; }
  // The question asked while exercises are on; else null.
  const Question *Asked() const { return on_ ? exercise_.Current() : nullptr; }
  // A question is asked and not yet checked: what would answer it stays hidden.
  bool Open() const { return Asked() && !exercise_.Checked(); }
  // The edge table must not show the rule's cases (Exercise::HidesRuleCases).
  bool HidesRuleCases() const { return on_ && exercise_.HidesRuleCases(); }

  // A new session, whose rows at random follow `seed`.
  void NewSession(std::uint32_t seed);
  // A lesson's questions, asked first, in place of any the last lesson left.
  void TakeQuestions(const std::vector<LessonQuestion> &questions);
  // A lesson's rows of the textbook's tables, each asked about in turn after the lesson's other
  // questions on the polygon, in place of any the last lesson left.
  void TakeTableRows(const std::vector<int> &rows);
  // Crossing questions are followed by questions on the textbook's tables: while the Edge tables
  // tab is shown.
  void SetTables(bool on) { exercise_.SetTables(on); }
  // Asks about `polygon`: first what the lesson asks of it, else row y, the one in view.
  void Start(const TracePolygon &polygon, int y);

  // The answers: Check, the next question, a case chosen by its digit (from 1) for the rule
  // question asked, and a click on pixel (x, y) of the picture, which marks column x when y is
  // the row asked. Each tells the view what changed; what it has to tell the user goes to
  // OnMessage.
  void Check();
  void Next();
  void Choose(int digit);
  void Mark(int x, int y, bool twice);
  // Puts every answer on the clipboard.
  void CopyResults();
  // Enter checks, N asks the next question, a digit chooses a case. Returns whether `key` was
  // one of them.
  bool Key(int key, bool plain);
  // The keyboard's column on the row of an open crossing question: Left and Right move it (with
  // `shift`, ten columns), Space marks or unmarks its column as a click there does (with `shift`
  // twice, as Shift+click). It starts at column `from`, shown by the first of these keys. Returns
  // whether `key` was one of them.
  bool CursorKey(int key, bool shift, int from);
  // The cursor's column; none until a key shows it, for each question anew.
  std::optional<int> Cursor() const { return cursor_; }
  // The edges to pick from for a tables question, and the box an x is typed in.
  QListWidget *Picks() const { return picks_; }
  QLineEdit *Answer() const { return typed_; }
  // Tab reaches the choices of a rule question after `previous`.
  void TabAfter(QWidget *previous) { tabAfter_ = previous; }

  // The session changed: the view shows it again.
  std::function<void()> OnChanged;
  // Another question is asked: the view shows its row.
  std::function<void()> OnAsked;
  // The question was checked: the view shows the verdict.
  std::function<void()> OnChecked;
  // A message for the status bar; empty: the one shown goes.
  std::function<void(const QString &message)> OnMessage;

  // Shows the session: hidden while exercises are off, else the question, the choices and the
  // verdict.
  void Update();
  // The words in the language now chosen: the choices and the edges to pick are made again at the
  // next Update, as the session has them.
  void Retranslate();
  // The score, while exercises are on or once anything was answered; else empty.
  QString Score() const;
  // Whether the choices of a rule question are shown.
  bool ChoicesShown() const;
  // After a rule question is checked, where the case chosen and the right one lie together, in
  // `in`'s coordinates; else empty.
  QRect CheckedChoices(const QWidget *in) const;

  // What the picture shows of `polygon` at the question's row y: the rows above it painted, the
  // marks and the keyboard's column, and after Check the row itself, or for a rule question the
  // rows around the vertex with their crossings. Along an open row the picture steps `step` columns
  // at a time.
  ScanMagnifier::Scene Scene(const TracePolygon &polygon, int y, int step) const;
  // The picture's tooltip: what a click, a drag, the wheel and C do there now.
  QString PictureToolTip() const;

protected:
  // N in the picks asks the next question, as it does everywhere else in the view, rather than
  // searching the list.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QString Hint() const;
  QString Verdict() const;
  void ShowChoices();
  void ShowTables();
  void Say(const QString &message) const;

  Exercise exercise_;
  bool on_ = false;
  std::vector<LessonQuestion> lesson_; // the lesson's questions not yet asked
  std::vector<int> lessonTables_;      // the lesson's rows of the tables not yet asked
  // The question whose choices are shown.
  Question choicesFor_;
  std::optional<int> cursor_;
  QWidget *tabAfter_ = nullptr;

  QLabel *question_;
  QLabel *hint_;
  QWidget *choices_;
  QGridLayout *choiceGrid_;
  std::vector<QRadioButton *> choiceButtons_;
  std::vector<QLabel *> choiceLabels_;
  QLabel *verdict_;
  QListWidget *picks_;
  QLineEdit *typed_;
  std::optional<Question> picksFor_; // the tables question the picks and the box are for
};
