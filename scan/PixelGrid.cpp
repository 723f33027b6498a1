#include "scan/PixelGrid.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Rounded toward minus infinity, and its remainder, never negative.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int FloorMod(int a, int b) { return a - FloorDiv(a, b) * b; }

} // namespace

const PixelGrid::Crossed &PixelGrid::Blends(QRgb under, QRgb line) {
  const auto found = blends_.find({under, line});
  if (found != blends_.end()) {
    return found->second;
  }
  // The lines drawn as the magnifier draws them: a column's from the top edge down, then a
  // row's across, wide enough for the painter to blend it as it blends a row of the picture.
  QImage probe(64, 2, QImage::Format_RGB32);
  probe.fill(under);
  QPainter painter(&probe);
  painter.setPen(QColor::fromRgba(line));
  painter.drawLine(0, 0, 0, 2);
  painter.drawLine(0, 0, 64, 0);
  painter.end();
  const Crossed crossed = {probe.pixel(0, 1), probe.pixel(32, 0), probe.pixel(0, 0)};
  return blends_.emplace(std::make_pair(under, line), crossed).first->second;
}

const QImage &PixelGrid::Draw(const QImage &picture, int zoom, QPoint offset, QSize size,
                              QColor background, QColor line) {
  if (image_.size() != size) {
    image_ = QImage(size, QImage::Format_RGB32);
  }
  const int width = size.width();
  const QRgb back = background.rgb();
  const QRgb pen = line.rgba();
  const QImage source = picture.format() == QImage::Format_RGB32
                            ? picture
                            : picture.convertToFormat(QImage::Format_RGB32);
  // A row of the picture magnified, plain and crossed by a row's line.
  std::vector<QRgb> plain(static_cast<std::size_t>(width));
  std::vector<QRgb> ruled(static_cast<std::size_t>(width));
  auto magnify = [&](int sourceRow) {
    const QRgb *pixels = sourceRow >= 0 && sourceRow < source.height()
                             ? reinterpret_cast<const QRgb *>(source.constScanLine(sourceRow))
                             : nullptr;
    QRgb under = 0;
    const Crossed *crossed = nullptr;
    // A pixel of the picture at a time: the first column of its square on the grid.
    int column = FloorDiv(offset.x(), zoom);
    int from = FloorMod(offset.x(), zoom);
    for (int x = 0; x < width; ++column, from = 0) {
      const QRgb colour =
          pixels && column >= 0 && column < source.width() ? pixels[column] | 0xff000000u : back;
      if (!crossed || colour != under) {
        under = colour;
        crossed = &Blends(colour, pen);
      }
      const int end = std::min(x + zoom - from, width);
      if (from == 0) {
        plain[static_cast<std::size_t>(x)] = crossed->column;
        ruled[static_cast<std::size_t>(x)] = crossed->both;
        ++x;
      }
      std::fill(plain.begin() + x, plain.begin() + end, colour);
      std::fill(ruled.begin() + x, ruled.begin() + end, crossed->row);
      x = end;
    }
  };
  int magnified = 0;
  bool any = false;
  for (int y = 0; y < size.height(); ++y) {
    const int sourceRow = FloorDiv(y + offset.y(), zoom);
    if (!any || sourceRow != magnified) {
      magnify(sourceRow);
      magnified = sourceRow;
      any = true;
    }
    const std::vector<QRgb> &row = FloorMod(y + offset.y(), zoom) == 0 ? ruled : plain;
    std::memcpy(image_.scanLine(y), row.data(), row.size() * sizeof(QRgb));
  }
  return image_;
}
