#include "scan/InfoArea.h"

#include <QCoreApplication>
#include <QLayout>
#include <QResizeEvent>
#include <algorithm>

InfoArea::InfoArea(QWidget *parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize InfoArea::sizeHint() const {
  int h = widget()->heightForWidth(viewport()->width());
  if (h < 0) {
    h = widget()->sizeHint().height();
  }
  h = std::min(h, window()->height() / 2);
  if (held_ > 0) {
    h = std::min(h, held_);
  }
  return {QScrollArea::sizeHint().width(), h};
}

QSize InfoArea::minimumSizeHint() const { return {100, 3 * fontMetrics().lineSpacing()}; }

void InfoArea::Hold(int height) {
  held_ = height;
  updateGeometry();
}

void InfoArea::Release() {
  if (held_ > 0) {
    held_ = 0;
    updateGeometry();
  }
}

void InfoArea::Settle() {
  widget()->layout()->activate();
  updateGeometry();
  if (QLayout *outer = parentWidget() ? parentWidget()->layout() : nullptr) {
    outer->activate();
  }
  QEvent request(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &request);
}

void InfoArea::Reveal(const std::function<QRect()> &where) {
  // The texts settling below resize, which may ask for this again.
  if (revealing_) {
    return;
  }
  revealing_ = true;
  Settle();
  const QRect part = where();
  const int margin = 4;
  const int missing = part.height() + 2 * margin - viewport()->height();
  if (missing > 0) {
    Hold(height() + missing);
    Settle();
  }
  ensureVisible(part.center().x(), part.center().y(), part.width() / 2, part.height() / 2 + margin);
  revealing_ = false;
}

// The texts changed the height they want: the texts' own widget tells its parent, the viewport,
// which passes it on to nobody.
bool InfoArea::viewportEvent(QEvent *event) {
  if (event->type() == QEvent::LayoutRequest) {
    updateGeometry();
  }
  return QScrollArea::viewportEvent(event);
}

void InfoArea::resizeEvent(QResizeEvent *event) {
  QScrollArea::resizeEvent(event);
  // The words wrap anew at another width, and may want another height.
  if (event->size().width() != event->oldSize().width()) {
    updateGeometry();
  }
}
