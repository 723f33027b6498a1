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
    // Where the area's pixels are shown at the image's zoom: at 1x a line is a row of pixels; a
    // larger zoom keeps the lines thin, through the middle of their rows, and the tab its size.
    const TAreaView view = image_->View();
    const QColor line(0, 110, 255, 170);
    for (int y : {row_ - 1, row_ + 1}) {
      const QRectF r = view.WidgetRect(QRect(0, y, AreaWidth, 1));
      painter.fillRect(QRectF(r.left(), r.center().y() - 0.5, r.width(), 1), line);
    }
    const QRectF mark = view.WidgetRect(QRect(0, row_, 1, 1));
    painter.fillRect(QRectF(mark.left(), mark.center().y() - 3.5, 4, 7), QColor(0, 110, 255));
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
