// The scan view: a second window that shows how the last Fill computed each polygon, row by row:
// the edge list with the vertex rule's case for every edge, the crossings and runs of the current
// row, a magnified picture of the rows filled so far, and the current row drawn over the main
// drawing area.
#pragma once

#include <QWidget>
#include <vector>

#include "fill/FillTrace.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QTableWidget;
class QTimer;
class ScanMagnifier;
class TImage;
class ElidedLabel;

class ScanView : public QWidget {
public:
  // Draws its current row over `image`, the main drawing area.
  explicit ScanView(TImage *image);
  ~ScanView() override;

  // Puts the view on the screen `main` is on, wholly: where the user last left it, else beside
  // `main` where the screen has room for it.
  void PlaceBeside(QWidget *main);

  // The record the next Fill writes while the view is open.
  FillTrace *Trace() { return &trace_; }
  // Shows what the trace now holds, from the first row of the first polygon. Whoever changes
  // the trace calls it before anything else can happen in the view.
  void TraceChanged();

  // The state shown, for the window's own tests.
  int Row() const { return row_; }
  void SetRow(int row);
  int PolygonShown() const;
  void ShowPolygon(int position);
  QTableWidget *EdgeTable() const { return edges_; }
  QSplitter *Splitter() const { return splitter_; }
  QSlider *RowSlider() const { return slider_; }
  QComboBox *PolygonBox() const { return polygons_; }
  ScanMagnifier *Magnifier() const { return magnifier_; }
  QSpinBox *ZoomBox() const { return zoom_; }
  QLabel *FoundLabel() const { return found_; }
  QLabel *SortedLabel() const { return sorted_; }
  QLabel *RunsLabel() const { return runs_; }
  QPushButton *PlayButton() const { return play_; }
  QPushButton *SavePictureButton() const { return savePicture_; }
  QStatusBar *StatusBar() const { return status_; }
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
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void hideEvent(QHideEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  const TracePolygon *Current() const;
  void FillEdgeTable();
  void UpdateRow();
  void Tick();
  void RemoveOverlay();
  // Keeps the view's size, place and split for the next start.
  void SaveLayout() const;

  TImage *image_;
  bool overlay_ = false; // this view draws over image_
  // The screen the view was placed on, until its frame is known.
  QRect placeScreen_;
  FillTrace trace_;
  int row_ = 0;
  int overlayRow_ = 0; // the row the overlay over the drawing area was last shown at

  QLabel *empty_;
  QComboBox *polygons_;
  ElidedLabel *vertices_;
  QSplitter *splitter_;
  QTableWidget *edges_;
  ScanMagnifier *magnifier_;
  QLabel *rowLabel_;
  QLabel *found_;
  QLabel *sorted_;
  QLabel *runs_;
  QSlider *slider_;
  QSpinBox *zoom_;
  QSpinBox *speed_;
  QPushButton *play_;
  QPushButton *savePicture_;
  QStatusBar *status_;
  QTimer *timer_;
  // What works only with a fill to show.
  std::vector<QWidget *> traceControls_;
};
