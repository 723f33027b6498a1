// The magnifier's pixels with their grid, drawn in one pass.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <map>
#include <utility>

// A picture magnified by a whole number, on a background where it does not reach, with a
// translucent line along every pixel edge: pixel for pixel what the painter makes of the picture
// drawn scaled without smoothing over the background, then a line a column and a line a row of
// the grid, each line blended over what lies under it. Each pixel is worked out once here: the
// painter would sample the picture and blend the lines one span at a time. What a line makes of
// each colour it crosses, once and where two cross twice, the painter itself works out, once a
// colour.
class PixelGrid {
public:
  // `size` pixels, the picture's pixel (x, y) covering (x * zoom, y * zoom) - `offset` and the
  // zoom - 1 pixels right of and below it; a grid line in `line` wherever (x + offset.x) or
  // (y + offset.y) is a multiple of the zoom. Valid until the next call.
  const QImage &Draw(const QImage &picture, int zoom, QPoint offset, QSize size, QColor background,
                     QColor line);

private:
  // What a line of colour `line` makes of `under`: crossed by a column's line, by a row's, and
  // by both.
  struct Crossed {
    QRgb column;
    QRgb row;
    QRgb both;
  };
  const Crossed &Blends(QRgb under, QRgb line);

  std::map<std::pair<QRgb, QRgb>, Crossed> blends_;
  QImage image_;
};
