// The yardstick widget: a 610 x 500 picture of 32-bit pixels, copied to the screen on every
// repaint and nothing else, as the drawing area does with its bitmap.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace bench {

class TPictureWidget : public QWidget {
public:
  explicit TPictureWidget(QWidget *parent)
      : QWidget(parent), picture_(610, 500, QImage::Format_RGB32) {
    picture_.fill(QColor(255, 255, 225));
    setGeometry(0, 0, picture_.width(), picture_.height());
  }

  // What it shows, to draw on.
  QImage &Picture() { return picture_; }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.drawImage(0, 0, picture_);
  }

private:
  QImage picture_;
};

} // namespace bench
