#include "scan/RowOverlay.h"

#include <QPainter>

#include "canvas/DrawingArea.h"
#include "vcl/Controls.h"

namespace {

// The rows the overlay covers when it marks `row`, and one more on each side.
TRect OverlayRows(int row) { return {0, row - 4, AreaWidth, row + 5}; }

} // namespace

void RowOverlay::Start() {
  if (!image_) {
    return;
  }
  on_ = true;
  image_->OnPaintOverlay = [this](QPainter &painter) {
    if (!shown_) {
      return;
    }
    const QColor line(0, 110, 255, 170);
    if (painter.device()->devicePixelRatioF() == 1.0) {
      // Each line a row of pixels, filled as the painter would draw it, without its much slower
      // way of drawing translucent lines.
      painter.fillRect(QRect(0, row_ - 1, AreaWidth, 1), line);
      painter.fillRect(QRect(0, row_ + 1, AreaWidth, 1), line);
    } else {
      painter.setPen(QPen(line, 1));
      painter.drawLine(0, row_ - 1, AreaWidth - 1, row_ - 1);
      painter.drawLine(0, row_ + 1, AreaWidth - 1, row_ + 1);
    }
    painter.fillRect(QRect(0, row_ - 3, 4, 7), QColor(0, 110, 255));
  };
  drawnRow_ = row_;
  image_->Repaint();
}

void RowOverlay::Stop() {
  if (image_ && on_) {
    image_->OnPaintOverlay = nullptr;
    image_->Repaint();
  }
  on_ = false;
}

void RowOverlay::Follow(int y, bool shown) {
  // At the same row it stays as it is drawn, and is drawn again over whatever the area repaints.
  if (y == row_ && shown == shown_) {
    return;
  }
  row_ = y;
  shown_ = shown;
  if (on_) {
    // The overlay leaves the row it marked for this one.
    image_->Repaint(OverlayRows(drawnRow_));
    image_->Repaint(OverlayRows(row_));
    drawnRow_ = row_;
  }
}
