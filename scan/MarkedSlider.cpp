/*
 * Lets the stock slider paint itself, then draws one-pixel ticks over it where the handle's centre
 * would stand for each marked value.
 */
#include "scan/MarkedSlider.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

#include "scan/ScanMagnifier.h"

MarkedSlider::MarkedSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {}

void MarkedSlider::SetMarks(std::vector<int> marks) {
  if (marks != marks_) {
    marks_ = std::move(marks);
    update();
  }
}

void MarkedSlider::paintEvent(QPaintEvent *event) {
  QSlider::paintEvent(event);
  if (marks_.empty()) {
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  const QRect groove =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
  const QRect handle =
      style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
  QPainter painter(this);
  // The handle's centre travels the groove less one handle width, starting half a handle in:
  // groove 200 wide at 0, handle 20, range 0 to 100, value 50 gives 10 + 90 = 100.
  const int span = groove.width() - handle.width();
  // Height 24 with a groove of 6 gives 8; a low slider still gets 3.
  const int tick = std::max(3, (height() - groove.height()) / 2 - 1);
  for (int value : marks_) {
    const int x = groove.x() + handle.width() / 2 +
                  QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
    painter.fillRect(QRect(x, 0, 1, tick), ScanMagnifier::DifferingColor());
    painter.fillRect(QRect(x, height() - tick, 1, tick), ScanMagnifier::DifferingColor());
  }
}
