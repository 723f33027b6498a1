/*
 * Turns the slider, the buttons, the keys and a timer into requests for a row, which leave through
 * Ask to OnRow. Asking does not move row_: the owner answers by calling SetRow, and the next step
 * counts from there. Show supplies the slider's range, the first and last scanned rows and the
 * vertex rows that the steps use. The slider's signals are blocked while Show and SetRow change
 * it, so that an update from the owner does not come back as a request.
 */
#include "scan/RowSteps.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "scan/MarkedSlider.h"
#include "scan/ScanWidgets.h"

RowSteps::RowSteps(QWidget *parent) : QWidget(parent) {
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  slider_ = new MarkedSlider(this);
  slider_->setObjectName("rowSlider");
  // Without the focus the slider takes no arrow keys of its own; Key does the stepping.
  slider_->setFocusPolicy(Qt::NoFocus);
  slider_->setPageStep(10);
  layout->addWidget(slider_);

  auto *steps = new QHBoxLayout;
  QPushButton *previous = ScanButton(tr("Previous row"), "previousRow", this);
  QPushButton *next = ScanButton(tr("Next row"), "nextRow", this);
  QPushButton *previousVertex = ScanButton(tr("Previous vertex row"), "previousVertexRow", this);
  QPushButton *nextVertex = ScanButton(tr("Next vertex row"), "nextVertexRow", this);
  for (QPushButton *b : {previous, next, previousVertex, nextVertex}) {
    steps->addWidget(b);
  }
  steps->addStretch(1);
  play_ = ScanButton(tr("Play"), "play", this);
  speed_ = new QSpinBox(this);
  speed_->setObjectName("speed");
  speed_->setRange(1, 100);
  speed_->setValue(10);
  speed_->setSuffix(tr(" rows/s"));
  speed_->setFocusPolicy(Qt::ClickFocus);
  steps->addWidget(play_);
  steps->addWidget(speed_);
  layout->addLayout(steps);
  steps_ = {slider_, previous, next, previousVertex, nextVertex, play_, speed_};

  timer_ = new QTimer(this);
  timer_->setObjectName("playTimer");
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { Ask(value); });
  connect(previous, &QPushButton::clicked, this, [this] { PreviousRow(); });
  connect(next, &QPushButton::clicked, this, [this] { NextRow(); });
  connect(previousVertex, &QPushButton::clicked, this, [this] { PreviousVertexRow(); });
  connect(nextVertex, &QPushButton::clicked, this, [this] { NextVertexRow(); });
  connect(play_, &QPushButton::clicked, this, [this] { timer_->isActive() ? Pause() : Play(); });
  // The spin box's range of 1 to 100 keeps the divisor off zero and the interval between 1000 and
  // 10 ms; 30 rows/s gives 33 ms. A running timer goes on at the new interval.
  connect(speed_, QOverload<int>::of(&QSpinBox::valueChanged), this,
          [this](int rate) { timer_->setInterval(1000 / rate); });
}

void RowSteps::Show(const TracePolygon *p) {
  rows_ = p && !p->rows.empty();
  first_ = rows_ ? p->rows.front().y : 0;
  last_ = rows_ ? p->rows.back().y : 0;
  vertexRows_.clear();
  if (p) {
    for (const Vertex &v : p->rotated) {
      // Vertices on the top and bottom rows are left out: with ymin 10 and ymax 20, vertices at
      // 10, 14, 14 and 20 leave 14 twice. The repeat may stay, since the searches below step past
      // equal rows.
      if (v.y > p->ymin && v.y < p->ymax) {
        vertexRows_.push_back(v.y);
      }
    }
    std::sort(vertexRows_.begin(), vertexRows_.end());
  }
  const int top = p ? p->ymin + 1 : 0;
  const int bottom = p ? p->ymax - 1 : 0;
  const QSignalBlocker block(slider_);
  // With no row between top and bottom the range must still be valid: ymin 5 and ymax 6 give top 6
  // and bottom 5, so the slider covers row 6 alone.
  slider_->setRange(top, std::max(top, bottom));
}

void RowSteps::SetRow(int row) {
  row_ = row;
  const QSignalBlocker block(slider_);
  slider_->setValue(row);
}

void RowSteps::SetMarks(std::vector<int> rows) { slider_->SetMarks(std::move(rows)); }

void RowSteps::EnableSteps(bool on) {
  on_ = on;
  for (QWidget *w : steps_) {
    w->setEnabled(on);
  }
}

// Passes the row on without limiting it to the polygon's rows: from row 0 PreviousRow asks for -1,
// so OnRow has to expect rows out of range.
void RowSteps::Ask(int row) {
  if (OnRow) {
    OnRow(row);
  }
}

void RowSteps::NextRow() { Ask(row_ + 1); }

void RowSteps::PreviousRow() { Ask(row_ - 1); }

void RowSteps::NextVertexRow() {
  // The first vertex row strictly below the current one on screen; row_ need not be a vertex row.
  // With 12, 15, 15, 20 and row_ 15 this finds 20, and lower_bound in PreviousVertexRow leads to
  // 12.
  const auto next = std::upper_bound(vertexRows_.begin(), vertexRows_.end(), row_);
  if (next != vertexRows_.end()) {
    Ask(*next);
  }
}

void RowSteps::PreviousVertexRow() {
  const auto previous = std::lower_bound(vertexRows_.begin(), vertexRows_.end(), row_);
  if (previous != vertexRows_.begin()) {
    Ask(*(previous - 1));
  }
}

void RowSteps::Play() {
  if (!rows_ || !on_) {
    return;
  }
  // At the end, playing starts over. This counts on OnRow leading to SetRow: were row_ still the
  // last row, the first Tick would pause again.
  if (row_ >= last_) {
    Ask(first_);
  }
  timer_->start(1000 / speed_->value());
  play_->setText(tr("Pause"));
}

void RowSteps::Pause() {
  timer_->stop();
  play_->setText(tr("Play"));
}

void RowSteps::Retranslate() {
  const std::pair<const char *, QString> captions[] = {
      {"previousRow", tr("Previous row")},
      {"nextRow", tr("Next row")},
      {"previousVertexRow", tr("Previous vertex row")},
      {"nextVertexRow", tr("Next vertex row")}};
  for (const auto &[name, caption] : captions) {
    findChild<QPushButton *>(name)->setText(caption);
  }
  play_->setText(timer_->isActive() ? tr("Pause") : tr("Play"));
  speed_->setSuffix(tr(" rows/s"));
}

void RowSteps::Tick() {
  if (!rows_ || row_ >= last_) {
    Pause();
    return;
  }
  NextRow();
}

bool RowSteps::Key(const QKeyEvent &event) {
  switch (event.key()) {
  case Qt::Key_Up:
  case Qt::Key_Left:
    PreviousRow();
    return true;
  case Qt::Key_Down:
  case Qt::Key_Right:
    NextRow();
    return true;
  case Qt::Key_PageUp:
    Ask(row_ - slider_->pageStep());
    return true;
  case Qt::Key_PageDown:
    Ask(row_ + slider_->pageStep());
    return true;
  case Qt::Key_Home:
    Ask(first_);
    return true;
  case Qt::Key_End:
    Ask(last_);
    return true;
  case Qt::Key_Space:
    timer_->isActive() ? Pause() : Play();
    return true;
  default:
    return false;
  }
}
