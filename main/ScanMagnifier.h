// The scan view's magnified picture of the drawing area around the current row.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <vector>

#include "fill/FillTrace.h"

// The drawing area as the fill left it after the current row, rebuilt from the recorded runs,
// one square a pixel with the pixel grid, the polygon's edges drawn thin, the row's crossings
// circled and its vertices framed.
//
// It follows the row: the row lies in the middle, and across it the row's places (its crossings
// and vertices) are centred, all of them when they fit, else one at a time: the vertex on a
// vertex row, then the next place in turn (NextPlace). Dragging pans the picture and the wheel
// zooms it about the pointer; the next row shown is followed again.
class ScanMagnifier : public QWidget {
public:
  static constexpr int MinZoom = 2;
  static constexpr int MaxZoom = 16;

  explicit ScanMagnifier(QWidget *parent);

  // Shows `polygon` (null: nothing) after `row`, and follows the row.
  void Show(const TracePolygon *polygon, int row, TColor background);
  int Zoom() const { return zoom_; }
  // Zooms about the middle of the picture.
  void SetZoom(int zoom);
  // Centres the next of the row's places, from left to right and round again, when they do not
  // all fit.
  void NextPlace();
  // Whether all of the row's places are in the picture, with a pixel to spare on each side.
  bool AllInView() const;
  // The columns of the row's crossings and vertices, left to right, each once.
  std::vector<int> Places() const;
  // After the wheel changed the zoom.
  std::function<void(int zoom)> OnZoom;

  // The drawing area as the fill left it after `row`: every recorded run of the rows up to it.
  static QImage Reconstruction(const TracePolygon &polygon, int row, TColor background);
  // Where the centre of drawing-area pixel (x, y) lies in this widget.
  QPointF CellCentre(int x, int y) const;

  // The colours of the marks, which the end-to-end tests find on screen.
  static QColor CrossingColor() { return QColor(220, 0, 0); }
  static QColor RowVertexColor() { return QColor(0, 200, 0); }

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;

private:
  // Sets the centre from the row and its places.
  void Follow();
  // The widget position of the drawing area's top-left corner, negated: whole widget pixels, so
  // that the grid stays sharp.
  QPoint Offset() const;
  const TraceRow *CurrentRow() const;

  const TracePolygon *polygon_ = nullptr;
  int row_ = 0;
  int zoom_ = 8;
  TColor background_ = 0;
  QImage picture_;
  // The drawing-area point at the middle of the picture.
  QPointF centre_{AreaWidth / 2.0, AreaHeight / 2.0};
  // The place centred when not all fit: an index into Places().
  int place_ = 0;
  // The user moved or zoomed the picture since it last followed the row.
  bool moved_ = false;
  bool dragging_ = false;
  QPointF dragFrom_;
  QPointF dragCentre_;
  int wheelAngle_ = 0;
};
