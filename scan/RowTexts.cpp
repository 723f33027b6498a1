/*
 * Puts what the fill recorded for one row into labels, one above the other, with the exercise
 * panel between the row's heading and its crossings. ShowRow fills the heading, the crossings and
 * the runs, while ShowComparison handles the comparison's label alone, so the two can be called
 * independently.
 */
#include "scan/RowTexts.h"

#include <QLabel>
#include <QVBoxLayout>

#include "scan/ExercisePanel.h"
#include "scan/ScanWidgets.h"
#include "scan/ScanWords.h"

RowTexts::RowTexts(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  row_ = WordsLabel(this);
  found_ = WordsLabel(this);
  found_->setObjectName("crossingsFound");
  sorted_ = WordsLabel(this);
  sorted_->setObjectName("crossingsSorted");
  runs_ = WordsLabel(this);
  runs_->setObjectName("runsPainted");
  compared_ = WordsLabel(this);
  compared_->setObjectName("ruleCompared");
  exercises_ = new ExercisePanel(this);
  // The list's type is spelled out because labels and the panel are different pointer types, from
  // which none could be deduced.
  for (QWidget *w :
       std::initializer_list<QWidget *>{row_, exercises_, found_, sorted_, runs_, compared_}) {
    layout->addWidget(w);
  }
  layout->addStretch(1);
}

void RowTexts::ShowRow(const TracePolygon *p, const TraceRow *row, int y, bool comparing,
                       bool hidden) {
  // A recorded row needs its polygon too, as p is read here unchecked. The rows named exclude both
  // ends: ymin 10 and ymax 20 give "rows 11 to 19".
  if (row) {
    row_->setText(tr("Row %1 (rows %2 to %3)").arg(y).arg(p->ymin + 1).arg(p->ymax - 1));
    found_->setText(
        (comparing ? tr("Fillora's rule, crossings as found: %1") : tr("Crossings as found: %1"))
            .arg(CrossingsText(*p, *row)));
    found_->setToolTip(CrossingsWorked(*p, *row));
    sorted_->setText(row->found.size() > 2 ? tr("Sorted: %1").arg(Joined(row->sorted))
                                           : tr("Two or fewer crossings: not sorted"));
    runs_->setText(tr("Runs painted: %1").arg(RunsText(row->runs)));
  } else {
    // The order of the tests matters: p is read only once it is known not to be null, and a y that
    // is not at or above the top row takes the bottom row's words.
    row_->setText(!p                ? QString()
                  : p->rows.empty() ? tr("No rows to scan")
                  : y <= p->ymin
                      ? tr("Row %1 (rows %2 to %3): the top row, which the fill does not scan")
                            .arg(y)
                            .arg(p->ymin + 1)
                            .arg(p->ymax - 1)
                      : tr("Row %1 (rows %2 to %3): the bottom row, which the fill does not scan")
                            .arg(y)
                            .arg(p->ymin + 1)
                            .arg(p->ymax - 1));
    found_->clear();
    found_->setToolTip(QString());
    sorted_->clear();
    runs_->clear();
  }
  // Hiding leaves the texts in place, so a later call with `hidden` false shows them.
  for (QLabel *label : {found_, sorted_, runs_}) {
    label->setVisible(!hidden);
  }
}

void RowTexts::ShowComparison(const QString &words) {
  compared_->setVisible(!words.isEmpty());
  if (words.isEmpty()) {
    compared_->clear();
  } else {
    compared_->setText(words);
  }
}
