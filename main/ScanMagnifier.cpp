#include "main/ScanMagnifier.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "vcl/QtColors.h"

ScanMagnifier::ScanMagnifier(QWidget *parent) : QWidget(parent) {
  setMinimumSize(320, 240);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScanMagnifier::Show(const TracePolygon *polygon, int row, int zoom, TColor background) {
  polygon_ = polygon;
  row_ = row;
  zoom_ = std::clamp(zoom, 2, 16);
  background_ = background;
  picture_ = polygon ? Reconstruction(*polygon, row, background) : QImage();
  update();
}

QImage ScanMagnifier::Reconstruction(const TracePolygon &polygon, int row, TColor background) {
  QImage picture(AreaWidth, AreaHeight, QImage::Format_RGB32);
  picture.fill(ToQColor(background));
  const QRgb fill = ToQColor(polygon.color).rgb();
  for (const TraceRow &r : polygon.rows) {
    if (r.y > row || r.y < 0 || r.y >= AreaHeight) {
      continue;
    }
    for (const TraceRun &run : r.runs) {
      for (int x = std::max(run.First(), 0); x <= std::min(run.Last(), AreaWidth - 1); ++x) {
        picture.setPixel(x, r.y, fill);
      }
    }
  }
  return picture;
}

// The drawing-area point at the widget's top-left corner. The current row lies in the middle;
// across, the current row's crossings are centred when they fit, and otherwise the first of them
// stands a quarter of the way in, so that the outline where the row enters is seen. Rows without
// crossings centre the polygon.
QPointF ScanMagnifier::Origin() const {
  const double cols = static_cast<double>(width()) / zoom_;
  const double rows = static_cast<double>(height()) / zoom_;
  double left = (AreaWidth - cols) / 2;
  if (polygon_ && !polygon_->rotated.empty()) {
    int lo = polygon_->rotated.front().x;
    int hi = lo;
    for (const Vertex &v : polygon_->rotated) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    for (const TraceRow &r : polygon_->rows) {
      if (r.y == row_ && !r.sorted.empty()) {
        lo = *std::min_element(r.sorted.begin(), r.sorted.end());
        hi = *std::max_element(r.sorted.begin(), r.sorted.end());
      }
    }
    left = hi - lo + 1 <= cols - 4 ? (lo + hi + 1 - cols) / 2 : lo - cols / 4;
  }
  return QPointF(std::floor(left), std::floor(row_ + 0.5 - rows / 2));
}

QPointF ScanMagnifier::CellCentre(int x, int y) const {
  const QPointF o = Origin();
  return QPointF((x - o.x() + 0.5) * zoom_, (y - o.y() + 0.5) * zoom_);
}

void ScanMagnifier::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(90, 90, 90));
  if (!polygon_) {
    return;
  }
  const QPointF o = Origin();
  const int ox = static_cast<int>(o.x());
  const int oy = static_cast<int>(o.y());
  const int cols = width() / zoom_ + 1;
  const int rows = height() / zoom_ + 1;

  // The pixels, one square a pixel, without smoothing.
  const QRect shown = QRect(ox, oy, cols, rows).intersected(picture_.rect());
  if (!shown.isEmpty()) {
    painter.drawImage(QRect((shown.x() - ox) * zoom_, (shown.y() - oy) * zoom_,
                            shown.width() * zoom_, shown.height() * zoom_),
                      picture_, shown);
  }

  // The pixel grid.
  painter.setPen(QColor(0, 0, 0, zoom_ >= 4 ? 40 : 25));
  for (int c = 0; c <= cols; ++c) {
    painter.drawLine(c * zoom_, 0, c * zoom_, height());
  }
  for (int r = 0; r <= rows; ++r) {
    painter.drawLine(0, r * zoom_, width(), r * zoom_);
  }

  // The current row.
  painter.setPen(QPen(QColor(255, 140, 0), 2));
  painter.drawRect(QRectF(0, (row_ - oy) * zoom_, width(), zoom_));

  // The polygon's edges, thin, through the pixel centres.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0, 60, 200), 1));
  const std::vector<Vertex> &v = polygon_->rotated;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Vertex &a = v[i];
    const Vertex &b = v[(i + 1) % v.size()];
    painter.drawLine(CellCentre(a.x, a.y), CellCentre(b.x, b.y));
  }

  // The crossings of the current row.
  painter.setPen(QPen(QColor(220, 0, 0), 2));
  for (const TraceRow &r : polygon_->rows) {
    if (r.y == row_) {
      for (int x : r.found) {
        painter.drawEllipse(CellCentre(x, r.y), zoom_ * 0.4, zoom_ * 0.4);
      }
    }
  }
}
