// The scan view: a second window that shows how the last Fill computed each polygon, row by row:
// the edge list with the vertex rule's case for every edge, the crossings and runs of the current
// row, a magnified picture of the rows filled so far, and the current row drawn over the main
// drawing area.
#pragma once

#include <QWidget>

#include "fill/FillTrace.h"

class ScanMagnifier;

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class TImage;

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
  void RemoveOverlay();
  void UpdateRow();
  void Tick();

  TImage *image_;
  bool overlay_ = false; // this view draws over image_
  FillTrace trace_;
  int row_ = 0;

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
