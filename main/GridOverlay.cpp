/*
 * Draws a grid and a vertex mark over the image and rounds points to the grid. The constructor
 * hangs PaintGuides on the image's OnPaintGuides hook, which reads `guides_` at each painting; the
 * methods that change what is seen then ask for a repaint. The spacing comes from the settings on
 * first use.
 */
#include "main/GridOverlay.h"

#include <QPainter>
#include <QSettings>
#include <algorithm>

#include "canvas/DrawingArea.h"
#include "vcl/Controls.h"

namespace {

const char *const SpacingKey = "grid/spacing";

// A spacing not in the list, such as 7, becomes 10. This also keeps out zero, with which the grid
// loops would not end and Snap would divide by zero.
int KeptSpacing(int spacing) {
  const int *end = std::end(GridOverlay::Spacings);
  return std::find(std::begin(GridOverlay::Spacings), end, spacing) != end ? spacing : 10;
}

} // namespace

void PaintGuides(QPainter &painter, const Guides &guides,
                 const std::function<QRectF(const QRect &pixels)> &onWidget) {
  if (guides.grid) {
    // Each line along the left (upper) edge of its pixels, one point thick at every zoom.
    const QColor line(0, 120, 220, 60);
    for (int x = 0; x < AreaWidth; x += guides.spacing) {
      const QRectF r = onWidget(QRect(x, 0, 1, AreaHeight));
      painter.fillRect(QRectF(r.left(), r.top(), 1, r.height()), line);
    }
    for (int y = 0; y < AreaHeight; y += guides.spacing) {
      const QRectF r = onWidget(QRect(0, y, AreaWidth, 1));
      painter.fillRect(QRectF(r.left(), r.top(), r.width(), 1), line);
    }
  }
  if (guides.mark) {
    // A ring round the vertex, clear of its disc.
    const int x = guides.mark->x;
    const int y = guides.mark->y;
    const QColor ring(255, 140, 0);
    // For a vertex at (100, 100) the bars span 94 to 106 both ways and leave 96 to 104 free.
    for (const QRect &r : {QRect(x - 6, y - 6, 13, 2), QRect(x - 6, y + 5, 13, 2),
                           QRect(x - 6, y - 4, 2, 9), QRect(x + 5, y - 4, 2, 9)}) {
      painter.fillRect(onWidget(r), ring);
    }
  }
}

GridOverlay::GridOverlay(TImage *image) : image_(image) {
  image_->OnPaintGuides = [this](QPainter &painter) {
    const TAreaView view = image_->View();
    PaintGuides(painter, guides_, [&view](const QRect &pixels) { return view.WidgetRect(pixels); });
  };
}

// The hook holds `this`, so it must go before the overlay does.
GridOverlay::~GridOverlay() { image_->OnPaintGuides = nullptr; }

// The spacing is read from the settings when first needed: the grid and snap start off.
int GridOverlay::Spacing() const {
  if (!spacingRead_) {
    guides_.spacing = KeptSpacing(QSettings().value(SpacingKey, 10).toInt());
    spacingRead_ = true;
  }
  return guides_.spacing;
}

void GridOverlay::ShowGrid(bool shown) {
  // Loads the kept spacing first, since painting reads `guides_` directly.
  Spacing();
  guides_.grid = shown;
  image_->Repaint();
}

void GridOverlay::SetSpacing(int spacing) {
  guides_.spacing = KeptSpacing(spacing);
  spacingRead_ = true;
  QSettings().setValue(SpacingKey, guides_.spacing);
  if (guides_.grid) {
    image_->Repaint();
  }
}

DrawingPoint GridOverlay::Snap(int x, int y) const {
  if (!snap_) {
    return {x, y};
  }
  const int s = Spacing();
  auto nearest = [s](int v, int limit) {
    v = std::clamp(v, 0, limit);
    // With a spacing of 10, 14 gives 10 and 15 gives 20. With a limit of 598, 597 would round to
    // 600 and so stays at 590.
    const int down = v / s * s;
    const int snapped = (v - down) * 2 >= s ? down + s : down;
    // The last grid point on the area, where the next lies beyond it.
    return snapped > limit ? down : snapped;
  };
  return {nearest(x, AreaWidth - 1), nearest(y, AreaHeight - 1)};
}

void GridOverlay::Mark(std::optional<DrawingPoint> at) {
  // Compared before the old mark is overwritten, so that marking the same point again costs no
  // repaint.
  const bool same = at.has_value() == guides_.mark.has_value() &&
                    (!at || (at->x == guides_.mark->x && at->y == guides_.mark->y));
  guides_.mark = at;
  if (!same) {
    image_->Repaint();
  }
}
