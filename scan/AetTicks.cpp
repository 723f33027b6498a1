/*
 * Draws ticks on a transparent child widget laid over the picture. Show stores the exact crossings
 * and the row; painting asks the picture for its cell centres each time, so no pixel positions of
 * ticks are stored. An event filter on the picture keeps the size equal and asks for new ticks
 * when the row's place or the cell width has changed.
 */
#include "scan/AetTicks.h"

#include <QEvent>
#include <QPainter>

#include "scan/ScanMagnifier.h"

AetTicks::AetTicks(ScanMagnifier *picture) : QWidget(picture), picture_(picture) {
  setObjectName("aetTicks");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(picture->rect());
  picture->installEventFilter(this);
}

void AetTicks::Show(const std::vector<TextbookEntry> &active, int row) {
  std::vector<Fraction> xs;
  for (const TextbookEntry &e : active) {
    xs.push_back(e.x);
  }
  if (row == row_ && xs.size() == xs_.size() && std::equal(xs.begin(), xs.end(), xs_.begin())) {
    return;
  }
  xs_ = xs;
  row_ = row;
  raise();
  update();
}

std::vector<double> AetTicks::TickPositions() const {
  std::vector<double> positions;
  for (const Fraction &x : xs_) {
    const auto column = static_cast<int>(x.Floor());
    const QPointF at = picture_->CellCentre(column, row_);
    const double cell = picture_->CellCentre(column + 1, row_).x() - at.x();
    // The whole column gives the cell and the remainder the way into it: for 255/2, column 127
    // leaves (255 - 254) / 2, so with cells 8 wide the tick is 4 right of that centre.
    positions.push_back(at.x() +
                        cell * static_cast<double>(x.n - column * x.d) / static_cast<double>(x.d));
  }
  return positions;
}

bool AetTicks::eventFilter(QObject *watched, QEvent *event) {
  if (watched == picture_) {
    if (event->type() == QEvent::Resize) {
      setGeometry(picture_->rect());
    } else if (event->type() == QEvent::Paint) {
      // The picture moved or zoomed under the ticks: only then are they drawn again, as drawing
      // them paints the picture beneath first.
      const QPointF at = picture_->CellCentre(0, row_);
      const double cell = picture_->CellCentre(1, row_).x() - at.x();
      if (at != drawnAt_ || cell != drawnCell_) {
        update();
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void AetTicks::paintEvent(QPaintEvent *) {
  // Noted even when there are no ticks: otherwise the filter would find a stale place at every
  // paint of the picture and keep asking for updates.
  drawnAt_ = picture_->CellCentre(0, row_);
  drawnCell_ = picture_->CellCentre(1, row_).x() - drawnAt_.x();
  if (xs_.empty()) {
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(TickColor(), 2));
  // Above and below the row's cells, beside the crossings circled on the row itself.
  const double y = drawnAt_.y();
  // Cells 10 wide give ticks from 8 to 18 off the row's middle; cells 3 wide give 4.5 to 9.5, the
  // length never falling below 5.
  const double near = drawnCell_ * 0.5 + 3;
  const double far = near + std::max(5.0, drawnCell_);
  for (const double x : TickPositions()) {
    painter.drawLine(QPointF(x, y - far), QPointF(x, y - near));
    painter.drawLine(QPointF(x, y + near), QPointF(x, y + far));
  }
}
