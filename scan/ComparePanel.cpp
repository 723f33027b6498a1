/*
 * Works each polygon of a trace again under the rule and rounding picked in two lists, and
 * compares the result with the fill under the default choice. A pick only goes out through
 * OnChoose; the choice held changes in SetChoice, and Rework then fills two parallel vectors, one
 * entry for each polygon in trace order. The words, scenes and row lists are read from these, so
 * Rework has to follow a changed choice before they are asked for.
 */
#include "scan/ComparePanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

#include "fill/TextbookFill.h"
#include "platform/Texts.h"
#include "scan/ScanWords.h"

namespace {

// The textbook's crossings on row y, exact, in x order: "75, 127 ½".
QString TextbookCrossings(const TracePolygon &polygon, int y) {
  const TextbookTable table =
      BuildEdgeTable(polygon.rotated.data(), static_cast<int>(polygon.rotated.size()));
  const std::vector<TextbookRow> rows = TextbookWalk(table, CrossingRounding::PixelCentres);
  QStringList xs;
  // The walk's first row is table.ymin: with ymin 40, row 43 is rows[3]. A y above or below the
  // table reads "none".
  const int i = y - table.ymin;
  if (i >= 0 && i < static_cast<int>(rows.size())) {
    for (const TextbookEntry &e : rows[static_cast<std::size_t>(i)].active) {
      xs << QString::fromStdString(MixedText(e.x));
    }
  }
  return xs.isEmpty() ? ComparePanel::tr("none") : xs.join(", ");
}

} // namespace

ComparePanel::ComparePanel(QWidget *parent) : QWidget(parent) {
  auto *rules = new QHBoxLayout(this);
  rules->setContentsMargins(0, 0, 0, 0);
  auto *ruleCaption = new QLabel(tr("Rule:"), this);
  ruleCaption->setObjectName("ruleCaption");
  rules_ = new QComboBox(this);
  rules_->setObjectName("rule");
  // Items go in by array order, so a list index is also an index into ComparedRules; the lookups
  // in the handler, SetChoice and Retranslate rest on this, and the roundings work alike.
  for (Rule rule : ComparedRules) {
    rules_->addItem(Translated(RuleText(rule)));
  }
  auto *roundingCaption = new QLabel(tr("Rounding:"), this);
  roundingCaption->setObjectName("roundingCaption");
  roundings_ = new QComboBox(this);
  roundings_->setObjectName("rounding");
  for (CrossingRounding rounding : ComparedRoundings) {
    roundings_->addItem(Translated(RoundingText(rounding)));
  }
  for (QComboBox *box : {rules_, roundings_}) {
    box->setFocusPolicy(Qt::NoFocus);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  }
  for (QWidget *w :
       std::initializer_list<QWidget *>{ruleCaption, rules_, roundingCaption, roundings_}) {
    rules->addWidget(w);
  }
  rules->addStretch(1);

  // Leaves choice_ alone: the receiver of OnChoose has to call SetChoice for the pick to count. An
  // index of -1, a list with nothing selected, is read as the first entry.
  const auto chosen = [this] {
    if (OnChoose) {
      OnChoose(Offered({ComparedRules[std::max(rules_->currentIndex(), 0)],
                        ComparedRoundings[std::max(roundings_->currentIndex(), 0)]},
                       choice_));
    }
  };
  connect(rules_, QOverload<int>::of(&QComboBox::activated), this, chosen);
  connect(roundings_, QOverload<int>::of(&QComboBox::activated), this, chosen);
}

bool ComparePanel::SetChoice(FillChoice choice) {
  {
    const QSignalBlocker rules(rules_);
    const QSignalBlocker roundings(roundings_);
    rules_->setCurrentIndex(static_cast<int>(
        std::find(std::begin(ComparedRules), std::end(ComparedRules), choice.rule) -
        ComparedRules));
    roundings_->setCurrentIndex(static_cast<int>(
        std::find(std::begin(ComparedRoundings), std::end(ComparedRoundings), choice.rounding) -
        ComparedRoundings));
  }
  // Tested only after the lists are set, so that lists showing another pick return to the held
  // choice even when nothing changes.
  if (choice == choice_) {
    return false;
  }
  choice_ = choice;
  return true;
}

void ComparePanel::Retranslate() {
  findChild<QLabel *>("ruleCaption")->setText(tr("Rule:"));
  findChild<QLabel *>("roundingCaption")->setText(tr("Rounding:"));
  // Renaming items in place keeps the selected index, where clearing and refilling the list would
  // lose it.
  for (int i = 0; i < rules_->count(); ++i) {
    rules_->setItemText(i, Translated(RuleText(ComparedRules[i])));
  }
  for (int i = 0; i < roundings_->count(); ++i) {
    roundings_->setItemText(i, Translated(RoundingText(ComparedRoundings[i])));
  }
}

void ComparePanel::EnableChoice(bool on) {
  rules_->setEnabled(on);
  roundings_->setEnabled(on);
}

void ComparePanel::Rework(const FillTrace &trace) {
  worked_.clear();
  comparisons_.clear();
  if (choice_ == FillChoice{}) {
    return;
  }
  for (const TracePolygon &p : trace.polygons) {
    worked_.push_back(WorkFill(p, choice_));
    // The default choice is worked here too, so both sides of the comparison come from WorkFill on
    // the same polygon.
    comparisons_.push_back(CompareFills(WorkFill(p, FillChoice{}), worked_.back()));
  }
}

const WorkedFill *ComparePanel::Worked(int position) const {
  // Comparison's range check serves both vectors, as Rework grows them together. The pointer holds
  // until the next Rework.
  return Comparison(position) ? &worked_[static_cast<std::size_t>(position)] : nullptr;
}

const RuleComparison *ComparePanel::Comparison(int position) const {
  // The choice is tested as well as the size: after SetChoice goes back to the default, the
  // vectors keep their old entries until Rework clears them.
  return choice_ != FillChoice{} && position >= 0 &&
                 static_cast<std::size_t>(position) < comparisons_.size()
             ? &comparisons_[static_cast<std::size_t>(position)]
             : nullptr;
}

QString ComparePanel::Words(int position, int y, bool scanned) const {
  const RuleComparison *comparison = Comparison(position);
  if (!comparison) {
    return {};
  }
  QString text = tr("%1.").arg(Translated(comparison->CountWords()));
  if (!scanned) {
    return text;
  }
  // At gives null for a row that is the same under both, which leads to the last sentence below.
  if (const RowDifference *d = comparison->At(y)) {
    const TraceRow &other = Worked(position)->Row(y);
    text +=
        tr(" Row %1 under %2: crossings %3; runs %4. %5.")
            .arg(QString::number(y), Translated(ChoiceText(choice_)),
                 choice_.rule == Rule::Textbook ? TextbookCrossings(Worked(position)->polygon, y)
                                                : Joined(other.found),
                 RunsText(other.runs), Capitalised(Translated(d->NoteWords())));
    // A row can differ in its crossings or runs and still cover the same columns.
    if (d->samePaint) {
      text += tr(" The same columns are painted all the same.");
    }
  } else {
    text += tr(" Row %1 is the same under both.").arg(y);
  }
  return text;
}

ScanMagnifier::Scene ComparePanel::Scene(const TracePolygon &traced, int position, int y) const {
  // Worked must not be null here: call this only with a choice other than the default and a
  // position within the reworked trace.
  const WorkedFill &worked = *Worked(position);
  ScanMagnifier::Scene scene = ScanMagnifier::RowScene(&worked.polygon, y);
  // The rule's own crossings are moved to compared before the next step overwrites circled with
  // those of the traced polygon.
  for (const auto &c : scene.circled) {
    scene.compared.push_back(c.first);
  }
  scene.circled = ScanMagnifier::RowScene(&traced, y).circled;
  for (const auto &c : scene.circled) {
    scene.places.push_back(c.first);
  }
  // Sorted first because std::unique drops only neighbouring equals: 75, 90, 75 has to become 75,
  // 75, 90 before it can shrink to 75, 90.
  std::sort(scene.places.begin(), scene.places.end());
  scene.places.erase(std::unique(scene.places.begin(), scene.places.end()), scene.places.end());
  scene.differing = DifferingRows(position);
  return scene;
}

std::vector<int> ComparePanel::DifferingRows(int position) const {
  std::vector<int> rows;
  if (const RuleComparison *comparison = Comparison(position)) {
    for (const RowDifference &d : comparison->differences) {
      rows.push_back(d.y);
    }
  }
  return rows;
}

std::optional<int> ComparePanel::NextDiffering(int position, int y) const {
  for (int row : DifferingRows(position)) {
    // Row y need not differ itself: with rows 3, 7 and 9 differing, y = 5 gives 7, y = 7 gives 9
    // and y = 9 gives nothing. The first hit is the nearest, as the rows run top to bottom.
    if (row > y) {
      return row;
    }
  }
  return std::nullopt;
}

std::optional<int> ComparePanel::PreviousDiffering(int position, int y) const {
  const std::vector<int> rows = DifferingRows(position);
  // Walked from the bottom up, so the first row above y is the nearest: of 3, 7 and 9, y = 9 gives
  // 7.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (*row < y) {
      return *row;
    }
  }
  return std::nullopt;
}

std::string ComparePanel::TraceText(const FillTrace &trace, char separator) const {
  std::string text = RuleTraceTable(
      trace, choice_ != FillChoice{} ? worked_ : std::vector<WorkedFill>{}, separator);
  // The textbook's active edges of every row follow, after an empty line.
  if (choice_.rule == Rule::Textbook) {
    text += "\n" + AetTable(trace.polygons, choice_.rounding, separator);
  }
  return text;
}

std::vector<TracePolygon> ComparePanel::Painted(const FillTrace &trace) const {
  std::vector<TracePolygon> polygons;
  for (std::size_t i = 0; i < trace.polygons.size(); ++i) {
    // After Rework under the default choice worked_ is empty, and each polygon is taken as traced.
    // The choice is not tested here, so a Rework left out after SetChoice would give the former
    // choice's polygons.
    polygons.push_back(i < worked_.size() ? worked_[i].polygon : trace.polygons[i]);
  }
  return polygons;
}
