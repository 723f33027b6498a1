/*
 * Shows how the textbook fill works through one polygon, with its tables as they stand at one row.
 * Show is the way in: Rebuild works out the tables of the whole polygon when the polygon or the
 * rounding changes, and Refresh fills the widgets from that result and from row_, step_, hidden_
 * and quizOn_. Stepping changes step_ and refreshes; past a row's last step it asks the owner for
 * the next row through OnRow, and counts on the owner coming back through Show. The questions use
 * the same row_ and take the place of whatever would answer them. While the panel is out of sight,
 * Show updates the state but leaves the widgets to showEvent, with stale_ as the reminder.
 */
#include "scan/EdgeTablesPanel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/Texts.h"
#include "scan/AetTicks.h"
#include "scan/ElidedLabel.h"
#include "scan/ScanWidgets.h"

namespace {

const QColor Entering(255, 236, 170); // entries that enter on the row, and the step shown
const QColor Leaving(255, 205, 205);  // entries that leave after the row

QString Text(const std::string &text) { return QString::fromStdString(text); }

// "edge 2 (120, 50, -⅕)": the edge from 1, and its entry as the ET holds it.
QString EntryText(const TextbookEntry &e) {
  return EdgeTablesPanel::tr("edge %1 (%2, %3, %4)")
      .arg(e.edge + 1)
      .arg(e.lower)
      .arg(Text(MixedText(e.x)))
      .arg(Text(MixedText(e.Inverse())));
}

// The caller passes the wording as a function, EntryText or EdgeName. No entries give an empty
// string, so StepTexts tests for an empty list first and words that case itself.
QString Listed(const std::vector<TextbookEntry> &entries, QString (*text)(const TextbookEntry &)) {
  QStringList parts;
  for (const TextbookEntry &e : entries) {
    parts << text(e);
  }
  return parts.join(", ");
}

QString EdgeName(const TextbookEntry &e) { return EdgeTablesPanel::tr("edge %1").arg(e.edge + 1); }

// An edge to pick: "edge 2: (120, 50) to (30, 120)".
QString PickText(std::size_t i, const Vertex &p, const Vertex &q) {
  return EdgeTablesPanel::tr("edge %1: %2 to %3")
      .arg(QString::number(i + 1), Text(PointText(p)), Text(PointText(q)));
}

// The entries one row on: x + 1/m.
std::vector<TextbookEntry> Updated(std::vector<TextbookEntry> entries) {
  // Works on its own copy, so the row's stored list stays as it was. Adding dx to the numerator
  // alone keeps x an exact fraction: an x of 50 with 1/m of -1/5 becomes 49 4/5, with no rounding
  // to build up from row to row.
  for (TextbookEntry &e : entries) {
    e.x.n += e.dx;
  }
  return entries;
}

// A table to read and not to use: no editing, no selection, and no focus, so a click on it does
// not take the keys away from the rest of the view. It starts with no rows; the fill methods set
// their number.
QTableWidget *Table(const QStringList &headers, const char *name, QWidget *parent) {
  auto *table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  table->setObjectName(name);
  table->setHorizontalHeaderLabels(headers);
  table->verticalHeader()->setVisible(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setFocusPolicy(Qt::NoFocus);
  return table;
}

// The row must exist already, so callers set the row count first. Each call makes new items; the
// table owns them and deletes the ones they replace. An invalid colour, QColor(), means a plain
// row, and a valid one also makes the words bold.
void SetRow(QTableWidget *table, int row, const QStringList &cells, const QColor &background) {
  for (int c = 0; c < cells.size(); ++c) {
    auto *item = new QTableWidgetItem(cells[c]);
    item->setToolTip(cells[c]);
    if (background.isValid()) {
      item->setBackground(background);
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
    table->setItem(row, c, item);
  }
}

} // namespace

// Builds the widgets once; afterwards they are shown, hidden and refilled but not made again. The
// question area and the two tables have the same stretch, 3, so switching between them keeps the
// division of the height much the same.
EdgeTablesPanel::EdgeTablesPanel(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  waiting_ = WordsLabel(this);
  waiting_->setText(tr("The edge tables are shown again when the exercise is over."));
  waiting_->hide();
  layout->addWidget(waiting_);
  // The buttons first, where they stay in sight however low the view is.
  auto *buttons = new QHBoxLayout;
  stepButton_ = ScanButton(tr("Step"), "aetStep", this);
  play_ = ScanButton(tr("Play steps"), "aetPlay", this);
  questions_ = ScanButton(tr("Questions"), "aetQuestions", this);
  questions_->setCheckable(true);
  buttons->addWidget(stepButton_);
  buttons->addWidget(play_);
  buttons->addStretch(1);
  buttons->addWidget(questions_);
  layout->addLayout(buttons);

  // The questions, in the AET's place while they are on.
  quizArea_ = new QWidget(this);
  auto *quiz = new QVBoxLayout(quizArea_);
  quiz->setContentsMargins(0, 0, 0, 0);
  question_ = WordsLabel(quizArea_);
  question_->setObjectName("aetQuestion");
  picks_ = new QListWidget(quizArea_);
  picks_->setObjectName("aetPicks");
  picks_->setFocusPolicy(Qt::NoFocus);
  typed_ = new QLineEdit(quizArea_);
  typed_->setObjectName("aetAnswer");
  typed_->setPlaceholderText(tr("x as a fraction, 134 3/4 or 539/4, or a decimal, 134.75"));
  auto *answer = new QHBoxLayout;
  check_ = ScanButton(tr("Check"), "aetCheck", quizArea_);
  nextQuestion_ = ScanButton(tr("Next question"), "aetNextQuestion", quizArea_);
  answer->addWidget(check_);
  answer->addWidget(nextQuestion_);
  answer->addStretch(1);
  verdict_ = WordsLabel(quizArea_);
  verdict_->setObjectName("aetVerdict");
  quiz->addWidget(question_);
  quiz->addWidget(picks_, 1);
  quiz->addWidget(typed_);
  quiz->addLayout(answer);
  quiz->addWidget(verdict_);
  quizArea_->hide();
  layout->addWidget(quizArea_, 3);

  // The ET and the AET side by side, the row's steps under them.
  auto *tables = new QHBoxLayout;
  auto *left = new QVBoxLayout;
  etCaption_ = new QLabel(tr("Edge table (ET)"), this);
  etCaption_->setToolTip(tr("A bucket a row, each entry (lower row, x, 1/m)"));
  left->addWidget(etCaption_);
  et_ = Table({tr("Bucket"), tr("Edge"), tr("(lower, x, 1/m)")}, "etTable", this);
  left->addWidget(et_, 1);
  auto *right = new QVBoxLayout;
  aetCaption_ = new ElidedLabel(this);
  aetCaption_->setObjectName("aetCaption");
  right->addWidget(aetCaption_);
  aet_ = Table({tr("Edge"), tr("x"), tr("Column"), tr("1/m"), tr("Lower row"), tr("Leaves")},
               "aetTable", this);
  right->addWidget(aet_, 1);
  tables->addLayout(left, 2);
  tables->addLayout(right, 3);
  layout->addLayout(tables, 3);
  steps_ = new QListWidget(this);
  steps_->setObjectName("aetSteps");
  steps_->setFocusPolicy(Qt::NoFocus);
  steps_->setSelectionMode(QAbstractItemView::NoSelection);
  steps_->setWordWrap(true);
  // However low the view, the tables keep a row or two in sight; the steps scroll.
  steps_->setMinimumHeight(steps_->fontMetrics().height() * 2);
  for (QTableWidget *table : {et_, aet_}) {
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            2 * table->fontMetrics().height() + 2 * table->frameWidth());
  }
  layout->addWidget(steps_, 2);

  timer_ = new QTimer(this);
  timer_->setInterval(700);
  // The timer repeats until Pause, so playing is no more than NextStep called every 700 ms, and
  // NextStep itself has to stop it at the end.
  connect(timer_, &QTimer::timeout, this, [this] { NextStep(); });
  connect(stepButton_, &QPushButton::clicked, this, [this] { NextStep(); });
  connect(play_, &QPushButton::clicked, this, [this] { timer_->isActive() ? Pause() : Play(); });
  // clicked comes from the user's click and not from setChecked, so SetQuestions and Refresh can
  // set the button without ending up here again.
  connect(questions_, &QPushButton::clicked, this, [this](bool on) { SetQuestions(on); });
  connect(check_, &QPushButton::clicked, this, [this] { CheckAnswer(); });
  connect(typed_, &QLineEdit::returnPressed, this, [this] { CheckAnswer(); });
  connect(nextQuestion_, &QPushButton::clicked, this, [this] { NextQuestion(); });
}

// The order matters: Rebuild comes first because the row lookups below need the new table, and the
// move is worked out before row_ is overwritten. The step, the question and the ticks are brought
// up to date even when the panel is not visible; the widgets' contents can wait.
void EdgeTablesPanel::Show(const TracePolygon *polygon, int row, FillChoice choice, bool hidden) {
  const CrossingRounding rounding =
      choice.rule == Rule::Textbook ? choice.rounding : CrossingRounding::PixelCentres;
  // A polygon that is not filled has no rows to tell about and is treated like none.
  Rebuild(polygon && polygon->filled ? polygon : nullptr, rounding);
  const bool moved = row != row_;
  // A row chosen elsewhere drops the step shown. When NextStep caused the move it has already set
  // the new row's first step, and stepping_ keeps that from being lost here.
  if (moved && !stepping_) {
    step_ = -1;
  }
  row_ = row;
  hidden_ = hidden;
  if (hidden) {
    Pause();
    SetQuestions(false);
  } else if (quizOn_ && (moved || !asked_)) {
    Ask();
  }
  UpdateTicks();
  if (!isVisible()) {
    stale_ = true;
    return;
  }
  Refresh();
}

void EdgeTablesPanel::TickPicture(ScanMagnifier *picture) { ticks_ = new AetTicks(picture); }

void EdgeTablesPanel::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  if (stale_) {
    Refresh();
  }
  UpdateTicks();
}

// Without the Pause the timer would go on asking the owner for new rows while nobody sees the
// tables.
void EdgeTablesPanel::hideEvent(QHideEvent *event) {
  QWidget::hideEvent(event);
  Pause();
  UpdateTicks();
}

// The ticks go with the tables: while they are in sight.
void EdgeTablesPanel::UpdateTicks() {
  if (ticks_) {
    const TextbookRow *shown = RowShown();
    // The picture is told in either case, with an empty list when the ticks are off, so that those
    // of an earlier row do not stay behind. With the questions on, a tick at each exact x would
    // give the answer away.
    const bool on = shown && shown->painted && !hidden_ && !quizOn_ && isVisible();
    ticks_->Show(on ? shown->active : std::vector<TextbookEntry>{}, row_);
  }
}

// Does the costly work once for a polygon and rounding, and returns early when nothing changed,
// which is also what keeps the step and the question through repeated calls of Show.
void EdgeTablesPanel::Rebuild(const TracePolygon *polygon, CrossingRounding rounding) {
  // The pointer alone is not enough: the same address can hold other vertices after an edit. They
  // are compared with the copy in rotated_, made when the tables were built.
  const bool same =
      polygon == polygon_ && rounding == rounding_ &&
      (!polygon || std::equal(rotated_.begin(), rotated_.end(), polygon->rotated.begin(),
                              polygon->rotated.end(), [](const Vertex &a, const Vertex &b) {
                                return a.x == b.x && a.y == b.y;
                              }));
  if (same) {
    return;
  }
  polygon_ = polygon;
  rounding_ = rounding;
  rotated_ = polygon ? polygon->rotated : std::vector<Vertex>{};
  table_ = polygon ? BuildEdgeTable(rotated_.data(), static_cast<int>(rotated_.size()))
                   : TextbookTable{};
  rows_ = polygon ? TextbookWalk(table_, rounding) : std::vector<TextbookRow>{};
  step_ = -1;
  quiz_.reset();
  if (polygon) {
    quiz_.emplace(*polygon);
  }
  // The question belonged to the old tables. Clearing it makes Show ask a new one if the questions
  // are on.
  asked_.reset();
}

const TextbookRow *EdgeTablesPanel::RowShown() const {
  // rows_ starts at the table's top row: with ymin 50, row 53 is rows_[3], while row 49 gives -1
  // and so null. An empty table has no rows, and every row gives null. The pointer leads into
  // rows_ and holds until the next Rebuild.
  const int i = row_ - table_.ymin;
  return i >= 0 && i < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(i)]
                                                      : nullptr;
}

// Sets what is visible, then what is enabled, then the contents, all from the state, so it can be
// called after any change without knowing what changed.
void EdgeTablesPanel::Refresh() {
  stale_ = false;
  waiting_->setVisible(hidden_);
  for (QWidget *w : std::initializer_list<QWidget *>{etCaption_, et_, questions_}) {
    w->setVisible(!hidden_);
  }
  // The questions take the place of what answers them.
  for (QWidget *w :
       std::initializer_list<QWidget *>{aetCaption_, aet_, steps_, stepButton_, play_}) {
    w->setVisible(!hidden_ && !quizOn_);
  }
  quizArea_->setVisible(!hidden_ && quizOn_);
  questions_->setChecked(quizOn_);
  questions_->setEnabled(RowShown() && RowShown()->painted);
  // A row that paints nothing of its own, such as the top one, can be looked at but not stepped
  // through with the buttons or asked about.
  const bool rows = RowShown() && RowShown()->painted;
  stepButton_->setEnabled(rows);
  play_->setEnabled(rows);
  play_->setText(timer_->isActive() ? tr("Pause steps") : tr("Play steps"));
  FillEdgeTable();
  FillActiveTable();
  FillSteps();
}

void EdgeTablesPanel::FillEdgeTable() {
  int count = 0;
  for (const TextbookBucket &b : table_.buckets) {
    count += static_cast<int>(b.entries.size());
  }
  // The rows are made before SetRow fills them. While hidden the table is emptied too, not just
  // made invisible.
  et_->setRowCount(hidden_ ? 0 : count);
  if (hidden_) {
    return;
  }
  int r = 0;
  int current = -1;
  for (const TextbookBucket &b : table_.buckets) {
    for (std::size_t i = 0; i < b.entries.size(); ++i) {
      const TextbookEntry &e = b.entries[i];
      // A bucket's entries enter on the bucket's own row, so the whole bucket is highlighted;
      // current remembers its first line for the scroll below.
      const bool entering = b.row == row_;
      if (entering && current < 0) {
        current = r;
      }
      SetRow(et_, r++,
             {i == 0 ? tr("row %1").arg(b.row) : QString(), QString::number(e.edge + 1),
              QString("(%1, %2, %3)")
                  .arg(e.lower)
                  .arg(Text(MixedText(e.x)))
                  .arg(Text(MixedText(e.Inverse())))},
             entering ? Entering : QColor());
    }
  }
  // On a row where no edge starts, the table keeps the scroll position it had.
  if (current >= 0) {
    et_->scrollToItem(et_->item(current, 0));
  }
}

// The walk stores each row's list after the sort. The lists at the other steps are not stored but
// worked out here from that one, from the row before and from the entries taken in.
void EdgeTablesPanel::FillActiveTable() {
  const TextbookRow *row = RowShown();
  if (hidden_ || !row) {
    aetCaption_->SetFullText(tr("Active edge table (AET)"));
    aet_->setRowCount(0);
    return;
  }
  // The list as the step shown leaves it.
  std::vector<TextbookEntry> entries = row->active;
  QString when = tr("after the sort, x on this row");
  const int i = row_ - table_.ymin;
  // Before the sort the list is the previous row's, moved on by 1/m, with the new entries at its
  // end. The polygon's first row has no row before it and starts from an empty list.
  if (step_ == TakeIn || step_ == Drop) {
    entries = i > 0 ? Updated(rows_[static_cast<std::size_t>(i - 1)].active)
                    : std::vector<TextbookEntry>{};
    entries.insert(entries.end(), row->taken.begin(), row->taken.end());
    when = tr("after taking in");
    if (step_ == Drop) {
      std::vector<TextbookEntry> kept;
      for (const TextbookEntry &e : entries) {
        // The lower row is where an edge stops counting: one with lower row 120 is active up to
        // row 119 and goes in the Drop step of row 120. That is also why the test for leaving
        // below compares with row_ + 1.
        if (e.lower != row_) {
          kept.push_back(e);
        }
      }
      entries = kept;
      when = tr("after dropping");
    }
  } else if (step_ == AddInverse) {
    entries = Updated(row->active);
    when = tr("after adding 1/m, x on row %1").arg(row_ + 1);
  }
  aetCaption_->SetFullText(
      tr("Active edge table (AET) at row %1, %2").arg(QString::number(row_), when));
  // The column used depends on an entry's place in the list as well as on its x, so it is left
  // blank at steps where the list is not yet sorted or x already belongs to the next row.
  const bool columns = step_ < 0 || step_ == Sort || step_ == PairAndFill;
  aet_->setRowCount(static_cast<int>(entries.size()));
  for (std::size_t k = 0; k < entries.size(); ++k) {
    const TextbookEntry &e = entries[k];
    const bool leaves = e.lower == row_ + 1;
    bool taken = false;
    for (const TextbookEntry &t : row->taken) {
      taken = taken || t.edge == e.edge;
    }
    // Leaving wins over entering: an edge one row high, taken in and gone after the same row, gets
    // the leaving colour.
    const QColor background = leaves ? Leaving : taken && step_ == TakeIn ? Entering : QColor();
    SetRow(aet_, static_cast<int>(k),
           {QString::number(e.edge + 1), Text(MixedText(e.x)),
            columns ? QString::number(ColumnUsed(e, static_cast<int>(k), rounding_)) : QString(),
            Text(MixedText(e.Inverse())), QString::number(e.lower),
            leaves ? tr("after this row") : QString()},
           background);
  }
}

// Gives one text for each StepKind in the enum's order, which FillSteps relies on when it compares
// a text's index with step_. A new step needs its place in both.
std::vector<QString> EdgeTablesPanel::StepTexts() const {
  const TextbookRow *row = RowShown();
  if (!row) {
    return {};
  }
  const QString y = QString::number(row->y);
  std::vector<QString> texts;
  texts.push_back(row->taken.empty() ? tr("Take in: nothing, no edge starts on row %1").arg(y)
                                     : tr("Take in: %1").arg(Listed(row->taken, EntryText)));
  texts.push_back(
      row->dropped.empty()
          ? tr("Drop: nothing, no edge ends on row %1").arg(y)
          : tr("Drop: %1, lower row %2 reached").arg(Listed(row->dropped, EdgeName), y));
  texts.push_back(row->sorted ? tr("Sort: into x order, %1").arg(Listed(row->active, EdgeName))
                              : tr("Sort: already in x order"));
  QString fill;
  if (!row->painted) {
    fill = tr("Pair and fill: nothing: the top row is the outline's");
  } else {
    QStringList runs;
    for (const TraceRun &run : row->runs) {
      // A run whose first pixel lies after its last, such as 5 to 4, covers nothing and is left
      // out of the words.
      if (run.First() <= run.Last()) {
        runs << QString("%1..%2").arg(run.First()).arg(run.Last());
      }
    }
    fill = runs.isEmpty() ? tr("Pair and fill: nothing painted")
                          : tr("Pair and fill: paints %1").arg(runs.join(", "));
  }
  texts.push_back(fill);
  QStringList moved;
  for (const TextbookEntry &e : Updated(row->active)) {
    moved << tr("edge %1 to %2").arg(QString::number(e.edge + 1), Text(MixedText(e.x)));
  }
  texts.push_back(moved.isEmpty() ? tr("Add 1/m: nothing active")
                                  : tr("Add 1/m: %1").arg(moved.join(", ")));
  return texts;
}

void EdgeTablesPanel::FillSteps() {
  steps_->clear();
  if (hidden_) {
    return;
  }
  const std::vector<QString> texts = StepTexts();
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // Giving steps_ as the parent adds the item to the list, which then owns it and deletes it at
    // the next clear.
    auto *item = new QListWidgetItem(QString("%1. %2").arg(k + 1).arg(texts[k]), steps_);
    if (static_cast<int>(k) == step_) {
      item->setBackground(Entering);
      QFont font = item->font();
      font.setBold(true);
      item->setFont(font);
    }
  }
}

void EdgeTablesPanel::NextStep() {
  const TextbookRow *row = RowShown();
  if (hidden_ || !row) {
    Pause();
    return;
  }
  // From no step, -1, this goes to TakeIn, 0, and on to AddInverse, 4; then 4 + 1 equals StepCount
  // and the row is finished.
  if (step_ + 1 < StepCount) {
    ++step_;
    Refresh();
    return;
  }
  // On from the last step of the row to the first of the next, while the fill scans one.
  if (row_ + 1 >= table_.ymax) {
    Pause();
    return;
  }
  // The step is set and stepping_ raised before the owner is called, because Show may run inside
  // OnRow and would otherwise reset the step. If no OnRow is set, the row stays and its steps
  // begin again.
  step_ = TakeIn;
  stepping_ = true;
  if (OnRow) {
    OnRow(row_ + 1);
  }
  stepping_ = false;
  Refresh();
}

void EdgeTablesPanel::Play() {
  if (!hidden_ && RowShown()) {
    timer_->start();
    play_->setText(tr("Pause steps"));
  }
}

// Stopping a timer that is not running does nothing, so callers need not ask whether steps are
// playing.
void EdgeTablesPanel::Pause() {
  timer_->stop();
  play_->setText(tr("Play steps"));
}

// ---- questions ----

void EdgeTablesPanel::SetQuestions(bool on) {
  // A request to turn the questions on counts only where there is something to ask: the tables in
  // view, a quiz for the polygon, and a painted row.
  on = on && !hidden_ && quiz_ && RowShown() && RowShown()->painted;
  if (on == quizOn_) {
    // The click has already flipped the button, so a refused request has to put it back.
    questions_->setChecked(on);
    return;
  }
  quizOn_ = on;
  Pause();
  step_ = -1;
  if (on) {
    // The lesson's first row the polygon scans, shown; its questions follow from there.
    for (auto row = lessonRows_.begin(); row != lessonRows_.end(); ++row) {
      if (quiz_->Ask(AetQuestionKind::Active, *row)) {
        const int y = *row;
        lessonRows_.erase(row);
        kind_ = 0;
        // quizOn_ is already set, so a Show called from here asks about the new row itself. The
        // Ask after the loop is still needed when the row does not change.
        if (OnRow && y != row_) {
          OnRow(y);
        }
        break;
      }
    }
    Ask();
  } else {
    asked_.reset();
    checked_.reset();
  }
  UpdateTicks();
  Refresh();
}

// Replaces the question and its result together, so the new one can be checked. The fallback
// leaves kind_ alone, so the turn of the kinds goes on as if the planned one had been asked. If
// neither can be asked, the area stays empty and Check is disabled.
void EdgeTablesPanel::Ask() {
  static const AetQuestionKind kinds[] = {AetQuestionKind::Active, AetQuestionKind::NextX,
                                          AetQuestionKind::Leaving};
  asked_.reset();
  checked_.reset();
  if (quiz_) {
    asked_ = quiz_->Ask(kinds[kind_], row_);
    if (!asked_) {
      // No edge stays active past the row: which are active instead.
      asked_ = quiz_->Ask(AetQuestionKind::Active, row_);
    }
  }
  ShowQuestion();
}

void EdgeTablesPanel::ShowQuestion() {
  question_->setText(asked_ ? Translated(AetQuiz::Words(*asked_)) : QString());
  const bool edges = asked_ && asked_->kind != AetQuestionKind::NextX;
  picks_->clear();
  if (edges && polygon_) {
    // The edge list to pick from: every edge the textbook enters, along the outline.
    const std::size_t c = rotated_.size();
    for (std::size_t i = 0; i < c; ++i) {
      const Vertex &p = rotated_[i];
      // The last edge closes the outline: of four vertices, edge index 3 runs from vertex 3 back
      // to vertex 0.
      const Vertex &q = rotated_[(i + 1) % c];
      // A horizontal edge has no entry in the edge table, so it is not offered.
      if (p.y == q.y) {
        continue;
      }
      auto *item = new QListWidgetItem(PickText(i, p, q), picks_);
      // As horizontal edges are skipped, a line's place in the list can differ from its edge's
      // index. The index goes with the item, for CheckAnswer and Retranslate to read.
      item->setData(Qt::UserRole, static_cast<int>(i));
      item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
      item->setCheckState(Qt::Unchecked);
    }
  }
  picks_->setVisible(edges);
  typed_->setVisible(asked_ && !edges);
  typed_->clear();
  // CheckAnswer disabled both inputs for the question before.
  typed_->setEnabled(true);
  picks_->setEnabled(true);
  check_->setEnabled(asked_.has_value());
  verdict_->clear();
}

void EdgeTablesPanel::CheckAnswer() {
  // Return in the answer box comes here even when the Check button is disabled; testing checked_
  // keeps one question from being counted twice.
  if (!quiz_ || !asked_ || checked_) {
    return;
  }
  if (asked_->kind == AetQuestionKind::NextX) {
    checked_ = quiz_->CheckX(*asked_, typed_->text().toStdString());
  } else {
    std::vector<int> picked;
    for (int i = 0; i < picks_->count(); ++i) {
      if (picks_->item(i)->checkState() == Qt::Checked) {
        picked.push_back(picks_->item(i)->data(Qt::UserRole).toInt());
      }
    }
    checked_ = quiz_->CheckEdges(*asked_, picked);
  }
  // The counts run on through new polygons and through turning the questions off and on.
  ++questionsAsked_;
  questionsRight_ += checked_->right;
  ShowVerdict();
  check_->setEnabled(false);
  typed_->setEnabled(false);
  picks_->setEnabled(false);
}

void EdgeTablesPanel::ShowVerdict() {
  verdict_->setText(checked_
                        ? tr("%1 Edge tables: %2 of %3 right.")
                              .arg(Translated(checked_->words), QString::number(questionsRight_),
                                   QString::number(questionsAsked_))
                        : QString());
}

void EdgeTablesPanel::Retranslate() {
  waiting_->setText(tr("The edge tables are shown again when the exercise is over."));
  stepButton_->setText(tr("Step"));
  questions_->setText(tr("Questions"));
  typed_->setPlaceholderText(tr("x as a fraction, 134 3/4 or 539/4, or a decimal, 134.75"));
  check_->setText(tr("Check"));
  nextQuestion_->setText(tr("Next question"));
  etCaption_->setText(tr("Edge table (ET)"));
  etCaption_->setToolTip(tr("A bucket a row, each entry (lower row, x, 1/m)"));
  et_->setHorizontalHeaderLabels({tr("Bucket"), tr("Edge"), tr("(lower, x, 1/m)")});
  aet_->setHorizontalHeaderLabels(
      {tr("Edge"), tr("x"), tr("Column"), tr("1/m"), tr("Lower row"), tr("Leaves")});
  // The question and its picks in place, ticked as they were.
  question_->setText(asked_ ? Translated(AetQuiz::Words(*asked_)) : QString());
  // The words are changed on the items already there instead of filling the list again, which
  // would clear the ticks. What is typed is not touched either.
  for (int i = 0; i < picks_->count(); ++i) {
    QListWidgetItem *item = picks_->item(i);
    const auto e = static_cast<std::size_t>(item->data(Qt::UserRole).toInt());
    item->setText(PickText(e, rotated_[e], rotated_[(e + 1) % rotated_.size()]));
  }
  ShowVerdict();
  if (isVisible()) {
    Refresh();
  } else {
    play_->setText(timer_->isActive() ? tr("Pause steps") : tr("Play steps"));
    // Out of sight, the rest of the words are set again by the Refresh in showEvent.
    stale_ = true;
  }
}

void EdgeTablesPanel::NextQuestion() {
  if (!quizOn_) {
    return;
  }
  // Goes round the three kinds on the same row: 0, 1, 2 and back to 0.
  kind_ = (kind_ + 1) % 3;
  Ask();
}
