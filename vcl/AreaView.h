// How a picture of whole pixels is shown in its widget, and the one mapping between the two that
// everything uses: the paint, the pointer, what reads the position under it and what is drawn
// over the picture.
//
// Each picture pixel is a square of `zoom` logical pixels; the picture is moved up and left by
// `scroll` physical pixels; the display has `ratio` physical pixels to a logical one; the widget
// starts at `origin` (logical pixels) in its window. Qt's raster engine shows in each physical
// pixel the picture pixel under that pixel's centre, the left (upper) one where the centre falls
// on the boundary between two: at ratio 1.5 and zoom 1, physical 0 and 1 show pixel 0 and
// physical 2 shows pixel 1. The pointer is read by the same rule, so that every physical pixel
// reads as the picture pixel drawn there.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <cmath>

struct TAreaView {
  int zoom = 1;
  QPoint scroll; // physical pixels, never negative
  qreal ratio = 1;
  QPoint origin; // the widget's top left corner in its window, logical pixels

  // Physical pixels per picture pixel.
  qreal Scale() const { return ratio * zoom; }

  // The picture pixel shown in the physical pixel under `windowPos`, a position in the window's
  // logical pixels as the window system reports it (whole physical pixels divided by the ratio).
  // Outside the picture it lies beyond its columns and rows.
  QPoint PixelAt(const QPointF &windowPos) const {
    return {PixelAlong(windowPos.x(), origin.x(), scroll.x()),
            PixelAlong(windowPos.y(), origin.y(), scroll.y())};
  }

  // The same for a position in the widget's own logical pixels.
  QPoint PixelAtWidget(const QPointF &widgetPos) const {
    return PixelAt(widgetPos + QPointF(origin));
  }

  // Where picture pixels `area` are drawn, in the widget's logical pixels.
  QRectF WidgetRect(const QRect &area) const {
    const qreal s = zoom;
    return {area.x() * s - scroll.x() / ratio, area.y() * s - scroll.y() / ratio, area.width() * s,
            area.height() * s};
  }

  // The widget's logical pixels that show anything of picture pixels `area`, whole.
  QRect RepaintRect(const QRect &area) const {
    if (area.isEmpty()) {
      return {};
    }
    return WidgetRect(area).toAlignedRect();
  }

  // The physical pixel, counted from the widget's top left corner, that a window position falls
  // in.
  QPointF PhysicalInWidget(const QPointF &windowPos) const {
    return {std::floor(windowPos.x() * ratio + 1e-6) - origin.x() * ratio,
            std::floor(windowPos.y() * ratio + 1e-6) - origin.y() * ratio};
  }

private:
  int PixelAlong(qreal windowPos, int widgetOrigin, int scrolled) const {
    // The window system reports whole physical pixels, which reach us divided by the ratio.
    const qreal physical = std::floor(windowPos * ratio + 1e-6);
    const qreal start = widgetOrigin * ratio - scrolled;
    // The last picture pixel that starts before the physical pixel's centre.
    return static_cast<int>(std::ceil((physical + 0.5 - start) / Scale() - 1e-9)) - 1;
  }
};
