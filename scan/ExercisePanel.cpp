/*
 * Stands between the user and an Exercise session: clicks, keys, ticks and typed text become calls
 * on exercise_, which holds the question, the answer and the score. These calls do not redraw the
 * panel; they tell the owner through OnAsked, OnChanged, OnChecked and OnMessage, and Update then
 * sets every widget from the session. Scene turns the same state into the marks and places the
 * magnifier shows. Start gives the session a polygon, and there must be a current question before
 * Scene is called.
 */
#include "scan/ExercisePanel.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>

#include "canvas/DrawingArea.h"
#include "scan/ChoiceLabel.h"
#include "scan/ScanWidgets.h"
#include "scan/ScanWords.h"

namespace {

using Kind = ScanMagnifier::PlaceKind;

// Sorted, each value once.
void Unique(std::vector<int> &values) {
  // unique removes equal neighbours only, so the sort has to come first.
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
}

// The exercise's marks as the picture draws them: before checking, the marks; after, each mark
// right or wrong and the crossings missed.
std::vector<ScanMagnifier::Mark> MarksShown(const Exercise &exercise) {
  using MarkKind = ScanMagnifier::MarkKind;
  std::vector<ScanMagnifier::Mark> marks;
  // There is a row result once a crossing question has been checked; until then the student's
  // marks are drawn without a judgement.
  if (const RowCheck *check = exercise.RowResult()) {
    for (const MarkCheck &m : check->marks) {
      marks.push_back({m.column, m.right ? MarkKind::Right : MarkKind::Wrong});
    }
    for (int x : check->missed) {
      marks.push_back({x, MarkKind::Missed});
    }
  } else {
    for (int x : exercise.Marks()) {
      marks.push_back({x, MarkKind::Marked});
    }
  }
  return marks;
}

// The column of `columns` nearest to x.
std::optional<int> Nearest(const std::vector<int> &columns, int x) {
  std::optional<int> best;
  for (int c : columns) {
    // On a tie the earlier column in the list stays: from 10 and 20, an x of 15 gives 10. An empty
    // list gives nothing.
    if (!best || std::abs(c - x) < std::abs(*best - x)) {
      best = c;
    }
  }
  return best;
}

// Turns a column into its index in the scene's places. The column must be among them, or the
// result is one past the end, and the places must have their final order, so callers run Unique
// first.
int PlaceOf(const ScanMagnifier::Scene &scene, int x) {
  return static_cast<int>(std::find(scene.places.begin(), scene.places.end(), x) -
                          scene.places.begin());
}

// A checked row: its marks and crossings, from the leftmost mark that is wrong, centred with the
// crossing nearest to it, or from the leftmost crossing missed, with the mark nearest to it: what
// the student marked is seen beside what is right.
void FollowChecked(ScanMagnifier::Scene &scene, const RowCheck &check) {
  scene.placeKind = Kind::MarksChecked;
  std::vector<int> marks;
  std::optional<int> wrong;
  for (const MarkCheck &m : check.marks) {
    marks.push_back(m.column);
    // Looks for the smallest wrong column whatever order the marks are in. For the missed
    // crossings below, front is taken as the leftmost, which needs that list in ascending order.
    if (!m.right && (!wrong || m.column < *wrong)) {
      wrong = m.column;
    }
  }
  scene.places = marks;
  scene.places.insert(scene.places.end(), check.crossings.begin(), check.crossings.end());
  Unique(scene.places);
  const std::optional<int> missed =
      check.missed.empty() ? std::nullopt : std::optional<int>(check.missed.front());
  std::optional<int> first;
  std::optional<int> beside;
  // Whichever lies further left comes first. With a wrong mark at 40 and a missed crossing at 35,
  // the view starts at 35 with the nearest mark beside it.
  if (wrong && (!missed || *wrong <= *missed)) {
    first = wrong;
    beside = Nearest(check.crossings, *wrong);
  } else if (missed) {
    first = missed;
    beside = Nearest(marks, *missed);
  }
  // With everything right there is no such column, and the first place set by the caller stays. A
  // besidePlace of -1 means that there is nothing to show beside the first, as when the row has no
  // crossings.
  if (first) {
    scene.firstPlace = PlaceOf(scene, *first);
    scene.besidePlace = beside ? PlaceOf(scene, *beside) : -1;
  }
}

// An open row is followed along the polygon's width in steps of `step`, and to its vertices,
// never to where its crossings lie; from the vertex on the row, else from the left.
void FollowAlong(ScanMagnifier::Scene &scene, const TracePolygon &p, int y, int step) {
  const auto [lo, hi] =
      std::minmax_element(p.rotated.begin(), p.rotated.end(),
                          [](const Vertex &a, const Vertex &b) { return a.x < b.x; });
  // The loop stops short of the right end, which is then added by itself: from 10 to 35 in steps
  // of 10 the places are 10, 20, 30 and 35.
  for (int x = lo->x; x < hi->x; x += step) {
    scene.places.push_back(x);
  }
  scene.places.push_back(hi->x);
  std::optional<int> vertex;
  for (const Vertex &v : p.rotated) {
    if (v.y == y) {
      scene.places.push_back(v.x);
      // With several vertices on the row, the first along the outline is where the view starts.
      vertex = vertex ? vertex : v.x;
    }
  }
  Unique(scene.places);
  if (vertex) {
    scene.firstPlace = PlaceOf(scene, *vertex);
  }
}

} // namespace

// The first session gets a random seed; NewSession can replace it by one with a seed of the
// caller's choice, for questions that can be repeated.
ExercisePanel::ExercisePanel(QWidget *parent) : QWidget(parent), exercise_(std::random_device{}()) {
  setObjectName("exercises");
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  question_ = WordsLabel(this);
  question_->setObjectName("question");
  QFont strong = question_->font();
  strong.setBold(true);
  question_->setFont(strong);
  verdict_ = WordsLabel(this);
  verdict_->setObjectName("verdict");
  verdict_->setTextFormat(Qt::RichText);
  hint_ = WordsLabel(this);
  choices_ = new QWidget(this);
  choiceGrid_ = new QGridLayout(choices_);
  choiceGrid_->setContentsMargins(0, 0, 0, 0);
  choiceGrid_->setColumnStretch(1, 1);
  picks_ = new QListWidget(this);
  picks_->setObjectName("exercisePicks");
  picks_->hide();
  // The list would take a typed letter as a search among its items, so eventFilter has to see the
  // N key first.
  picks_->installEventFilter(this);
  typed_ = new QLineEdit(this);
  typed_->setObjectName("exerciseAnswer");
  typed_->setPlaceholderText(tr("x, as 134 3/4, 539/4 or 134.75"));
  typed_->hide();
  // itemChanged also comes when code changes an item, not just the user, which is why ShowTables
  // blocks the list's signals while it fills or ticks it.
  connect(picks_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
    if (exercise_.Pick(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked) &&
        OnChanged) {
      OnChanged();
    }
  });
  // textEdited comes from the user's typing and not from setText, so ShowTables can put the
  // session's text back without sending it round again.
  connect(typed_, &QLineEdit::textEdited, this,
          [this](const QString &text) { exercise_.Type(text.toStdString()); });
  connect(typed_, &QLineEdit::returnPressed, this, [this] { Check(); });
  // The choices before the verdict, which grows at Check: the case chosen and the right one
  // stay where they were.
  for (QWidget *w :
       std::initializer_list<QWidget *>{question_, hint_, choices_, picks_, typed_, verdict_}) {
    layout->addWidget(w);
  }
}

// Answers and score go with the old session. The lesson's waiting questions are kept outside it
// and stay.
void ExercisePanel::NewSession(std::uint32_t seed) {
  const bool tables = exercise_.Tables();
  exercise_ = Exercise(seed);
  exercise_.SetTables(tables); // the tab shown stays shown
  cursor_.reset();
}

void ExercisePanel::TakeQuestions(const std::vector<LessonQuestion> &questions) {
  lesson_ = questions;
}

// Returning true keeps the key from the list. N with a modifier, and any other key, goes on to it
// as usual.
bool ExercisePanel::eventFilter(QObject *watched, QEvent *event) {
  if (watched == picks_ && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_N && key->modifiers() == Qt::NoModifier) {
      Next();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ExercisePanel::TakeTableRows(const std::vector<int> &rows) { lessonTables_ = rows; }

// Offers the session the lesson's questions first, then its table rows. What this polygon cannot
// use comes back and is kept for a later one.
void ExercisePanel::Start(const TracePolygon &polygon, int y) {
  std::vector<LessonQuestion> first = lesson_;
  for (int row : lessonTables_) {
    first.push_back(LessonQuestion::Tables(row));
  }
  // The number offered is kept to compare with the number returned. If three are offered and two
  // come back, one was accepted and Next asks it.
  const std::size_t asked = first.size();
  cursor_.reset();
  const std::vector<LessonQuestion> unused = exercise_.Start(polygon, first);
  lesson_.clear();
  lessonTables_.clear();
  for (const LessonQuestion &q : unused) {
    if (q.kind == QuestionKind::Tables) {
      lessonTables_.push_back(q.y);
    } else {
      lesson_.push_back(q);
    }
  }
  if (unused.size() < asked) {
    // With no lesson question accepted, the row in view is asked about if it can be, else one the
    // session picks.
    exercise_.Next();
  } else if (!exercise_.AskRow(y)) {
    exercise_.Next();
  }
}

void ExercisePanel::Say(const QString &message) const {
  if (OnMessage) {
    OnMessage(message);
  }
}

void ExercisePanel::Check() {
  if (!Open()) {
    return;
  }
  // The session refuses to check while the answer is still missing, and the message says what to
  // do, by the kind of question.
  if (!exercise_.Check()) {
    if (exercise_.Current()->kind == QuestionKind::Tables) {
      Say(tr("Type the x first, as a fraction or a decimal."));
      return;
    }
    Say(tr("Choose a case first: press its digit, 1 to %1, or click it.")
            .arg(exercise_.RuleChoices().size()));
    return;
  }
  // An empty message clears the one shown before, such as the request to choose a case.
  Say(QString());
  if (OnChecked) {
    OnChecked();
  }
}

void ExercisePanel::Next() {
  if (!on_ || !exercise_.Next()) {
    return;
  }
  // The column cursor belongs to the old question's row, so the next row starts without one.
  cursor_.reset();
  Say(QString());
  if (OnAsked) {
    OnAsked();
  }
}

void ExercisePanel::Choose(int digit) {
  // Digits count from 1 and the choices from 0, so digit 3 is index 2. Zero is ruled out before
  // the cast, where it would turn into a huge index. OnChanged is called only if the session took
  // the choice.
  if (on_ && digit >= 1 && exercise_.Choose(static_cast<std::size_t>(digit - 1)) && OnChanged) {
    OnChanged();
  }
}

// A click that cannot become a mark is answered with the reason: the wrong kind of question first,
// then one already checked, then the wrong row. Nothing is marked in those cases.
void ExercisePanel::Mark(int x, int y, bool twice) {
  const Question *q = Asked();
  if (!q) {
    return;
  }
  if (q->kind == QuestionKind::Tables) {
    Say(q->tables == AetQuestionKind::NextX
            ? tr("This question asks for a number: type it in the answer box.")
            : tr("This question asks for edges: tick them in the list."));
  } else if (q->kind != QuestionKind::Crossings) {
    Say(tr("This question asks for a case: press its digit, or click it."));
  } else if (exercise_.Checked()) {
    Say(tr("Checked: N asks the next question."));
  } else if (y != q->row) {
    Say(tr("Mark the crossings on row %1, the row framed in orange.").arg(q->row));
  } else if (twice ? exercise_.ToggleDoubleMark(x) : exercise_.ToggleMark(x)) {
    Say(QString());
    if (OnChanged) {
      OnChanged();
    }
  }
}

// Returns whether the key was one of the exercise's, so that the caller can use the others. A
// digit counts as used even when no choice has that number.
bool ExercisePanel::Key(int key, bool plain) {
  if (!plain) {
    return false;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    Check();
  } else if (key == Qt::Key_N) {
    Next();
  } else if (key >= Qt::Key_1 && key <= Qt::Key_9) {
    // Qt's digit keys follow one another, so the difference from Key_0 is the digit itself.
    Choose(key - Qt::Key_0);
  } else {
    return false;
  }
  return true;
}

// Takes the arrows and Space only while a crossing question is open; otherwise it returns false
// and the caller is free to give them another meaning. The column where a new cursor appears comes
// from the caller, in from.
bool ExercisePanel::CursorKey(int key, bool shift, int from) {
  const Question *q = Asked();
  if (!q || q->kind != QuestionKind::Crossings || exercise_.Checked() ||
      (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Space)) {
    return false;
  }
  const int step = shift ? 10 : 1;
  if (key == Qt::Key_Space) {
    cursor_ = cursor_.value_or(from);
    Mark(*cursor_, q->row, shift);
  } else {
    // The first arrow places the cursor at from without moving it. From 120, Right shows 120,
    // Right again 121, and Shift+Right then 131. The ends of the drawing area stop it.
    cursor_ = std::clamp(cursor_ ? *cursor_ + (key == Qt::Key_Left ? -step : step) : from, 0,
                         AreaWidth - 1);
    if (OnChanged) {
      OnChanged();
    }
  }
  // Counted after Mark has run, so the message tells the new state. It also replaces the empty
  // message Mark may have sent.
  const int marks = exercise_.MarksAt(*cursor_);
  Say(tr("Column %1 of row %2, %3: Space marks or unmarks it, Shift+Space marks it twice; "
         "Enter checks.")
          .arg(QString::number(*cursor_), QString::number(q->row),
               marks == 0   ? tr("not marked")
               : marks == 1 ? tr("marked")
                            : tr("marked twice")));
  return true;
}

void ExercisePanel::CopyResults() {
  const std::string text = exercise_.ResultsText();
  QApplication::clipboard()->setText(QString::fromStdString(text));
  const auto n = exercise_.Answers().size();
  Say(n == 1 ? tr("The results were copied to the clipboard: 1 question, a header line first.")
             : tr("The results were copied to the clipboard: %1 questions, a header line first.")
                   .arg(QLocale().toString(static_cast<qulonglong>(n))));
}

QString ExercisePanel::Score() const {
  // The score stays in sight after the exercise is turned off, as long as something was answered.
  return on_ || !exercise_.Answers().empty() ? Translated(exercise_.ScoreWords()) : QString();
}

// Nothing is remembered here about what changed: each part is read from the session again, and the
// parts that are costly to build compare the question themselves.
void ExercisePanel::Update() {
  setVisible(on_);
  if (!on_) {
    return;
  }
  question_->setText(exercise_.Current() ? Translated(exercise_.QuestionWords())
                                         : tr("No row of this polygon to ask about."));
  hint_->setText(Hint());
  ShowChoices();
  ShowTables();
  verdict_->setText(Verdict());
}

QString ExercisePanel::Hint() const {
  const Question *q = exercise_.Current();
  // Tested before the kinds, since after Check there is one thing left to do whatever was asked.
  if (q && exercise_.Checked()) {
    return tr("N asks the next question.");
  }
  if (q && q->kind == QuestionKind::Crossings) {
    return tr("Click a pixel of row %1 in the picture to mark a crossing there, "
              "Shift+click to mark it twice (or Left and Right move along it, Space marks); "
              "Enter checks, N asks the next question.")
        .arg(q->row);
  }
  if (q && q->kind == QuestionKind::Tables) {
    return q->tables == AetQuestionKind::NextX
               ? tr("Type x in the box (Tab reaches it): a whole number, a fraction, a mixed "
                    "fraction or a decimal to the nearest 0.01; Enter checks, N asks the next "
                    "question.")
               : tr("Tick each such edge in the list (Tab reaches it, Space ticks); Enter checks, "
                    "N asks the next question.");
  }
  if (q) {
    return tr("Press the digit of the case, or click it; Enter checks, N asks the next question.");
  }
  return QString();
}

// After Check, what was right and why; for a crossing question, what the marks in the picture
// mean.
QString ExercisePanel::Verdict() const {
  QString verdict;
  if (exercise_.Checked()) {
    verdict = "<b>" + Html(exercise_.VerdictWords()) + "</b> " + Html(exercise_.ExplanationWords());
    // A rule question adds one line for each row around the vertex, to show what the case means
    // there.
    if (const RuleCheck *check = exercise_.RuleResult()) {
      for (const RowAround &around : check->rows) {
        verdict += "<br>" + Html(RowAroundWords(exercise_.Polygon(), *check, around));
      }
    }
  }
  const Question *q = exercise_.Current();
  if (q && q->kind == QuestionKind::Crossings) {
    // The colours come from the magnifier itself, so this key to the marks agrees with the
    // picture. It is shown before Check as well.
    const auto dot = [](const QColor &c, const char *shape) {
      return QString("<span style=\"color:%1\">%2</span>").arg(c.name()).arg(shape);
    };
    verdict += QString("%1<small>%2</small>")
                   .arg(verdict.isEmpty() ? "" : "<br>",
                        tr("%1 marked &nbsp; %2 right &nbsp; %3 wrong &nbsp; %4 missed")
                            .arg(dot(ScanMagnifier::MarkColor(), "●"),
                                 dot(ScanMagnifier::RightColor(), "●"),
                                 dot(ScanMagnifier::WrongColor(), "■"),
                                 dot(ScanMagnifier::CrossingColor(), "○")));
  }
  return verdict;
}

// The choices of the rule question asked: a radio button and the case's words for each, with
// its digit. Rebuilt when the question changes; after Check the right case is marked.
void ExercisePanel::ShowChoices() {
  const Question *q = exercise_.Current();
  const bool rule = on_ && q && q->kind == QuestionKind::Rule;
  choices_->setVisible(rule);
  if (!rule) {
    // Forgetting the question makes the next rule question build its buttons anew, even if it is
    // the same one.
    choicesFor_ = Question{};
    return;
  }
  // The buttons are kept while the question is the same, so that a choice or a check does not
  // replace the button that has the focus. The empty test forces a rebuild after Retranslate.
  const bool same = choicesFor_.kind == q->kind && choicesFor_.row == q->row &&
                    choicesFor_.vertex == q->vertex && !choiceButtons_.empty();
  const std::vector<EdgeCase> cases = exercise_.RuleChoices();
  if (!same) {
    // Looks for the widgets themselves and not in choiceButtons_, because Retranslate empties that
    // list while the old widgets are still there. Deleting a widget also takes it out of the grid.
    for (QWidget *w : choices_->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
      delete w;
    }
    choiceButtons_.clear();
    choiceLabels_.clear();
    for (std::size_t i = 0; i < cases.size(); ++i) {
      auto *button = new QRadioButton(QString::number(i + 1), choices_);
      button->setObjectName(QString("case%1").arg(i + 1));
      // Tab reaches them; a click leaves the keys with the view.
      button->setFocusPolicy(Qt::TabFocus);
      button->setAccessibleName(tr("Case %1").arg(i + 1));
      button->setAccessibleDescription(Translated(EdgeCaseWords(cases[i])));
      button->setToolTip(QString("<p>%1</p><p><i>%2</i></p>")
                             .arg(Html(EdgeCaseWords(cases[i])), tr("Key: %1.").arg(i + 1)));
      auto *label = new ChoiceLabel(Html(EdgeCaseWords(cases[i])), button, choices_);
      const int digit = static_cast<int>(i) + 1;
      connect(button, &QRadioButton::clicked, this, [this, digit] { Choose(digit); });
      choiceGrid_->addWidget(button, static_cast<int>(i), 0, Qt::AlignTop);
      choiceGrid_->addWidget(label, static_cast<int>(i), 1);
      // At once, not when the layout gets round to it: the texts' height counts them now.
      button->show();
      label->show();
      // Tab goes from tabAfter_, when it is set, to the first button, and from each button to the
      // next.
      if (QWidget *previous = choiceButtons_.empty() ? tabAfter_ : choiceButtons_.back()) {
        QWidget::setTabOrder(previous, button);
      }
      choiceButtons_.push_back(button);
      choiceLabels_.push_back(label);
    }
    choicesFor_ = *q;
  }
  const RuleCheck *check = exercise_.RuleResult();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const bool chosen = exercise_.Choice() && *exercise_.Choice() == cases[i];
    {
      const QSignalBlocker block(choiceButtons_[i]);
      // A checked radio button in an exclusive group cannot be unchecked by setChecked(false).
      // Exclusivity is off for the moment of the change, or a button could stay filled when the
      // session has no choice.
      choiceButtons_[i]->setAutoExclusive(false);
      choiceButtons_[i]->setChecked(chosen);
      choiceButtons_[i]->setAutoExclusive(true);
    }
    choiceButtons_[i]->setEnabled(!check);
    QFont font = choiceLabels_[i]->font();
    font.setBold(check && check->edgeCase == cases[i]);
    choiceLabels_[i]->setFont(font);
    // The marks in the colours of the picture's right and wrong marks.
    const QString words = Html(EdgeCaseWords(cases[i]));
    const auto marked = [&words](const QColor &colour, const char *mark) {
      return QString("<span style=\"color:%1\">%2</span> %3").arg(colour.name(), mark, words);
    };
    // The right case is tested first, so a right choice gets the tick alone. A cross appears only
    // on a chosen case that is wrong, and the remaining cases keep their plain words.
    choiceLabels_[i]->setText(!check ? words
                              : check->edgeCase == cases[i]
                                  ? marked(ScanMagnifier::RightColor(), "✔")
                              : chosen ? marked(ScanMagnifier::WrongColor(), "✘")
                                       : words);
  }
}

// The edges to pick from, or the box an x is typed in, for the tables question asked. Filled anew
// when the question changes; after Check they stay as answered, and can no longer change.
void ExercisePanel::ShowTables() {
  const Question *q = exercise_.Current();
  const bool tables = on_ && q && q->kind == QuestionKind::Tables;
  const bool edges = tables && q->tables != AetQuestionKind::NextX;
  picks_->setVisible(edges);
  typed_->setVisible(tables && !edges);
  if (!tables) {
    picksFor_.reset();
    return;
  }
  // The edge is compared too, as two questions on one row may ask for the x of different edges.
  const bool same = picksFor_ && picksFor_->row == q->row && picksFor_->tables == q->tables &&
                    picksFor_->edge == q->edge && picksFor_->kind == q->kind;
  if (!same) {
    // Without this, each item added or ticked would reach the session as a pick by the user.
    const QSignalBlocker block(picks_);
    picks_->clear();
    const std::vector<Vertex> &v = exercise_.Polygon().rotated;
    for (int e : exercise_.PickableEdges()) {
      const Vertex &a = v[static_cast<std::size_t>(e)];
      const Vertex &b = v[(static_cast<std::size_t>(e) + 1) % v.size()];
      auto *item = new QListWidgetItem(
          tr("edge %1: (%2, %3) to (%4, %5)").arg(e + 1).arg(a.x).arg(a.y).arg(b.x).arg(b.y),
          picks_);
      item->setData(Qt::UserRole, e);
      item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    }
    // As high as its lines, the texts scrolling rather than the list.
    picks_->setFixedHeight(picks_->sizeHintForRow(0) * std::max(1, picks_->count()) +
                           2 * picks_->frameWidth());
    picksFor_ = *q;
  }
  // As the session has them: a question like the one before starts with nothing picked or typed.
  {
    const QSignalBlocker block(picks_);
    const std::vector<int> &picked = exercise_.Picks();
    for (int i = 0; i < picks_->count(); ++i) {
      QListWidgetItem *item = picks_->item(i);
      // The binary search needs the session's picks in ascending order.
      const bool on =
          std::binary_search(picked.begin(), picked.end(), item->data(Qt::UserRole).toInt());
      item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
  }
  const QString typed = QString::fromStdString(exercise_.Typed());
  // setText moves the text cursor to the end, so it is called only when the text differs.
  // Otherwise a correction in the middle of the number would lose its place at the next Update.
  if (typed_->text() != typed) {
    typed_->setText(typed);
  }
  picks_->setEnabled(!exercise_.Checked());
  typed_->setEnabled(!exercise_.Checked());
}

// Does not set the question's words itself but forgets what they were built for, so the next
// Update makes them again in the new language. The choice, the picks and the typed text are in the
// session and come back with it.
void ExercisePanel::Retranslate() {
  typed_->setPlaceholderText(tr("x, as 134 3/4, 539/4 or 134.75"));
  choicesFor_ = Question{};
  choiceButtons_.clear();
  choiceLabels_.clear();
  picksFor_.reset();
}

bool ExercisePanel::ChoicesShown() const { return choices_->isVisible(); }

// Gives the rectangle, in the coordinates of `in`, round the right case and the one answered, each
// with its button and label. It is empty before Check. `in` must be an ancestor of the panel's
// choices for mapTo to work.
QRect ExercisePanel::CheckedChoices(const QWidget *in) const {
  const RuleCheck *check = exercise_.RuleResult();
  QRect both;
  if (!check) {
    return both;
  }
  const std::vector<EdgeCase> cases = exercise_.RuleChoices();
  // The labels' number is a limit as well, since there are none between Retranslate and the next
  // ShowChoices.
  for (std::size_t i = 0; i < cases.size() && i < choiceLabels_.size(); ++i) {
    if (cases[i] == check->edgeCase || cases[i] == check->answer) {
      for (const QWidget *w : {static_cast<const QWidget *>(choiceButtons_[i]),
                               static_cast<const QWidget *>(choiceLabels_[i])}) {
        both |= QRect(w->mapTo(in, QPoint(0, 0)), w->size());
      }
    }
  }
  return both;
}

ScanMagnifier::Scene ExercisePanel::Scene(const TracePolygon &p, int y, int step) const {
  ScanMagnifier::Scene scene;
  const Question &q = *exercise_.Current();
  const RuleCheck *ruleCheck = exercise_.RuleResult();
  const RowCheck *rowCheck = exercise_.RowResult();
  // An open question must not show its own row painted, as that would tell the answer. On row 50
  // the fill is shown through row 49 while it is open, through row 50 after a crossing or tables
  // check, and through row 51 after a rule check, whose verdict also speaks of the neighbouring
  // rows.
  scene.paintedThrough = !exercise_.Checked() ? y - 1 : ruleCheck ? y + 1 : y;
  // The circled points of the row above, the row itself and the row below are put together, to go
  // with the picture painted one row further.
  if (ruleCheck) {
    for (int around = y - 1; around <= y + 1; ++around) {
      for (const auto &c : ScanMagnifier::RowScene(&p, around).circled) {
        scene.circled.push_back(c);
      }
    }
  }
  scene.marks = MarksShown(exercise_);
  if (cursor_ && q.kind == QuestionKind::Crossings && !exercise_.Checked()) {
    scene.cursor = *cursor_;
  }
  scene.placeKind = Kind::AlongRow;
  scene.firstPlace = 0;
  if (q.kind == QuestionKind::Rule) {
    // The vertex in the middle.
    scene.places = {p.rotated[static_cast<std::size_t>(q.vertex)].x};
  } else if (rowCheck && !(rowCheck->marks.empty() && rowCheck->crossings.empty())) {
    FollowChecked(scene, *rowCheck);
  } else {
    FollowAlong(scene, p, y, step);
  }
  return scene;
}

QString ExercisePanel::PictureToolTip() const {
  const Question *q = Asked();
  if (!q) {
    return ScanMagnifier::DefaultToolTip();
  }
  // The kinds come before the test for Checked because the marking it speaks of belongs to
  // crossing questions; the other two keep their words after Check.
  if (q->kind == QuestionKind::Rule) {
    return tr("Drag to move the picture, turn the wheel to zoom; C brings the vertex back to the "
              "middle.");
  }
  if (q->kind == QuestionKind::Tables) {
    return tr("Drag to move the picture, turn the wheel to zoom; C moves along the row.");
  }
  if (exercise_.Checked()) {
    return tr("Drag to move the picture, turn the wheel to zoom; C centres the next mark or "
              "crossing when they do not all fit.");
  }
  return tr("Click a pixel of row %1 to mark a crossing there, Shift+click to mark it twice; or "
            "Left and Right move the column cursor along it, Space marks. Drag to move the "
            "picture, turn the wheel to zoom; C moves along the row.")
      .arg(q->row);
}
