// The guides over the drawing area, on screen only and never in its bitmap, its exports or its
// files: the grid, and the mark of the vertex the vertex table's pointer is over. Snap puts
// clicks, drags and typed points on the nearest grid point. The grid's spacing is kept in the
// program's settings; the grid and snap start off.
#pragma once

#include <QRect>
#include <functional>
#include <optional>

#include "edit/DrawingRecord.h"

class QPainter;
class TImage;

struct Guides {
  bool grid = false;
  int spacing = 10;
  std::optional<DrawingPoint> mark;
};

// Paints `guides` over the area, in its pixels: `onWidget` maps a rectangle of area pixels to
// the widget's coordinates.
void PaintGuides(QPainter &painter, const Guides &guides,
                 const std::function<QRectF(const QRect &pixels)> &onWidget);

class GridOverlay {
public:
  static constexpr int Spacings[] = {5, 10, 20, 50};

  // Paints over `image`, which must outlive the overlay.
  explicit GridOverlay(TImage *image);
  ~GridOverlay();
  GridOverlay(const GridOverlay &) = delete;
  GridOverlay &operator=(const GridOverlay &) = delete;

  bool GridShown() const { return guides_.grid; }
  void ShowGrid(bool shown);
  bool Snapping() const { return snap_; }
  void SetSnap(bool snap) { snap_ = snap; }
  int Spacing() const;
  // One of Spacings, kept in the settings.
  void SetSpacing(int spacing);
  // The nearest grid point to (x, y) on the area while snapping, else (x, y).
  DrawingPoint Snap(int x, int y) const;
  // Marks the point, or none.
  void Mark(std::optional<DrawingPoint> at);

private:
  TImage *image_;
  mutable Guides guides_;
  mutable bool spacingRead_ = false;
  bool snap_ = false;
};
