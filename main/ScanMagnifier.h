// The magnified picture of the scan view.
#pragma once

#include <QImage>
#include <QWidget>

#include "fill/FillTrace.h"

// The drawing area around the current row, magnified, rebuilt from the recorded runs.
class ScanMagnifier : public QWidget {
public:
  explicit ScanMagnifier(QWidget *parent);

  void Show(const TracePolygon *polygon, int row, int zoom, TColor background);
  int Zoom() const { return zoom_; }

  // The drawing area as the fill left it after `row`: every recorded run of the rows up to it.
  static QImage Reconstruction(const TracePolygon &polygon, int row, TColor background);
  // Where the centre of drawing-area pixel (x, y) lies in this widget.
  QPointF CellCentre(int x, int y) const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  QPointF Origin() const;

  const TracePolygon *polygon_ = nullptr;
  int row_ = 0;
  int zoom_ = 8;
  TColor background_ = 0;
  QImage picture_;
};
