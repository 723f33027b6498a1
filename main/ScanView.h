// The scan view: a second window that shows how the last Fill computed each polygon, row by row:
// the edge list with the vertex rule's case for every edge, the crossings and runs of the current
// row, a magnified picture of the rows filled so far, and the current row drawn over the main
// drawing area.
#pragma once

#include <QWidget>

#include "fill/FillTrace.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class TImage;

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

class ScanView : public QWidget {
public:
  // Draws its current row over `image`, the main drawing area.
  explicit ScanView(TImage *image);
  ~ScanView() override;

  // The record the next Fill writes while the view is open.
  FillTrace *Trace() { return &trace_; }
  // Shows what the trace now holds, from the first row of the first polygon.
  void TraceChanged();

  // The state shown, for the window's own tests.
  int Row() const { return row_; }
  void SetRow(int row);
  int PolygonShown() const;
  void ShowPolygon(int position);
  QTableWidget *EdgeTable() const { return edges_; }
  QSlider *RowSlider() const { return slider_; }
  QComboBox *PolygonBox() const { return polygons_; }
  ScanMagnifier *Magnifier() const { return magnifier_; }
  QLabel *FoundLabel() const { return found_; }
  QLabel *SortedLabel() const { return sorted_; }
  QLabel *RunsLabel() const { return runs_; }
  QPushButton *PlayButton() const { return play_; }
  std::string TraceText(char separator) const { return TraceTable(trace_, separator); }

  void NextRow() { SetRow(row_ + 1); }
  void PreviousRow() { SetRow(row_ - 1); }
  void NextVertexRow();
  void PreviousVertexRow();
  void Play();
  void Pause();
  void CopyTrace();
  void SaveTrace();
  void SavePicture();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  const TracePolygon *Current() const;
  void FillEdgeTable();
  void UpdateRow();
  void Tick();

  TImage *image_;
  FillTrace trace_;
  int row_ = 0;
  int overlayRow_ = 0; // the row the overlay over the drawing area was last shown at

  QComboBox *polygons_;
  QLabel *vertices_;
  QTableWidget *edges_;
  QLabel *rowLabel_;
  QLabel *found_;
  QLabel *sorted_;
  QLabel *runs_;
  QSlider *slider_;
  QSpinBox *zoom_;
  QSpinBox *speed_;
  QPushButton *play_;
  QTimer *timer_;
  ScanMagnifier *magnifier_;
  QWidget *controls_;
  QLabel *empty_;
};
