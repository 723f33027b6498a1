// The scan view's magnified picture of the drawing area around the current row.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <cmath>
#include <functional>
#include <vector>

#include "fill/FillTrace.h"
#include "scan/PixelGrid.h"

// The drawing area as the fill left it after the current row, rebuilt from the recorded runs,
// one square a pixel with the pixel grid, the polygon's edges drawn thin, the row's crossings
// circled and its vertices framed.
//
// It follows the row: the row lies in the middle, and across it the row's places (its crossings
// and vertices) are centred, all of them when they fit, else one at a time: the vertex on a
// vertex row, then the next place in turn (NextPlace). Dragging pans the picture and the wheel
// zooms it about the pointer; the next row shown is followed again. A click that does not drag
// is handed on (OnCellClick), for marking crossings in an exercise.
class ScanMagnifier : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(ScanMagnifier)

public:
  static constexpr int MinZoom = 2;
  static constexpr int MaxZoom = 16;

  // A mark on the current row: the student's, before or after checking, or a crossing missed.
  enum class MarkKind { Marked, Right, Wrong, Missed };
  struct Mark {
    int x = 0;
    MarkKind kind = MarkKind::Marked;
  };

  // What the places followed on the row are, which the words for C name.
  enum class PlaceKind {
    RowCrossings, // the row's crossings and vertices
    AlongRow,     // steps along the row, where its crossings are not to be shown
    MarksChecked, // the student's marks and the row's crossings
  };

  // What the picture shows of a polygon at a row. RowScene() gives the trace's own: the rows up
  // to the current one painted, its crossings circled, its crossings and vertices followed.
  struct Scene {
    int paintedThrough = 0;                   // the last row whose runs are painted
    std::vector<std::pair<int, int>> circled; // crossings circled, as (column, row)
    std::vector<int> compared;  // another rule's crossings on the current row, framed square
    std::vector<int> differing; // rows where another rule differs, marked at both sides
    std::vector<Mark> marks;    // on the current row; several at a column grow outward
    std::vector<int> places;    // the columns to follow on the current row, ascending, each once
    PlaceKind placeKind = PlaceKind::RowCrossings;
    // The place centred first when the row or the kind of places changes, an index into
    // `places`; -1: the vertex on the row where there is one, else the place followed so far.
    int firstPlace = -1;
    // With `firstPlace`: another place to keep in sight beside it, centring the two together
    // until C moves on; -1: none.
    int besidePlace = -1;
    // The keyboard's column on the current row, framed; -1: none. Moved out of sight, it is
    // centred, until C moves on.
    int cursor = -1;
  };
  static Scene RowScene(const TracePolygon *polygon, int row);

  explicit ScanMagnifier(QWidget *parent);

  // Shows `polygon` (null: nothing) after `row`, and follows the row.
  void Show(const TracePolygon *polygon, int row, TColor background);
  // The same, showing `scene`.
  void Show(const TracePolygon *polygon, int row, TColor background, Scene scene);
  const Scene &Shown() const { return scene_; }
  // A click, without dragging, on the drawing-area pixel (x, y), Shift held or not.
  std::function<void(int x, int y, bool shift)> OnCellClick;
  int Zoom() const { return zoom_; }
  // Zooms about the middle of the picture.
  void SetZoom(int zoom);
  // Centres the next of the row's places, from left to right and round again, when they do not
  // all fit.
  void NextPlace();
  // Whether all of the row's places are in the picture, with a pixel to spare on each side.
  bool AllInView() const;
  // What C does, shown in the picture when the places do not all fit: "Press C for the next
  // crossing (2 of 4)". The places are named for what they are: crossings only where each is one
  // crossing of the row, else columns with a crossing or a vertex.
  QString PlaceHint() const;
  // The columns the picture follows on the row, left to right, each once: its crossings and
  // vertices, unless the scene says otherwise.
  std::vector<int> Places() const { return scene_.places; }
  // After the wheel changed the zoom.
  std::function<void(int zoom)> OnZoom;
  // The tooltip the picture has unless told another: how to move it, and what C does.
  static QString DefaultToolTip() {
    return tr("Drag to move the picture, turn the wheel to zoom; C centres the next crossing or "
              "vertex when they do not all fit.");
  }

  // The drawing area as the fill left it after `row`: every recorded run of the rows up to it.
  static QImage Reconstruction(const TracePolygon &polygon, int row, TColor background);
  // Where the centre of drawing-area pixel (x, y) lies in this widget.
  QPointF CellCentre(int x, int y) const;
  // The drawing-area column at the middle of the picture.
  int CentreColumn() const { return static_cast<int>(std::floor(centre_.x())); }
  // The drawing-area pixel shown at widget point `at`: what clicks and the readout read.
  QPoint CellAt(const QPointF &at) const;
  // The pixel under the pointer that the readout names, as "x= 135  y= 148"; empty while the
  // pointer is not over the picture.
  QString Readout() const;

  // The colours of the marks, which the end-to-end tests find on screen.
  static QColor CrossingColor() { return QColor(220, 0, 0); } // also a crossing missed
  static QColor RowVertexColor() { return QColor(0, 200, 0); }
  static QColor MarkColor() { return QColor(0, 90, 255); }
  static QColor RightColor() { return QColor(40, 170, 40); }
  static QColor WrongColor() { return QColor(200, 0, 200); }
  static QColor ComparedColor() { return QColor(0, 150, 230); }
  static QColor DifferingColor() { return QColor(230, 0, 140); }

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void wheelEvent(QWheelEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  // Sets the centre from the row and its places.
  void Follow();
  // The widget position of the drawing area's top-left corner, negated: whole widget pixels, so
  // that the grid stays sharp.
  QPoint Offset() const;
  const TraceRow *CurrentRow() const;
  static void Reconstruct(QImage &picture, const TracePolygon &polygon, int row, TColor background);

  void DrawOutline(QPainter &painter) const;
  void DrawMarks(QPainter &painter) const;
  void DrawHint(QPainter &painter) const;
  void DrawCursor(QPainter &painter) const;
  // The column numbers along the current row, and the readout of the pixel under the pointer.
  void DrawRuler(QPainter &painter) const;
  void DrawReadout(QPainter &painter) const;
  int RulerHeight() const;

  const TracePolygon *polygon_ = nullptr;
  int row_ = 0;
  Scene scene_;
  int zoom_ = 8;
  TColor background_ = 0;
  QImage picture_;
  PixelGrid grid_;
  // The drawing-area point at the middle of the picture.
  QPointF centre_{AreaWidth / 2.0, AreaHeight / 2.0};
  // The place centred when not all fit: an index into Places().
  int place_ = 0;
  // The place kept in sight beside place_, or -1.
  int beside_ = -1;
  // The user moved or zoomed the picture since it last followed the row.
  bool moved_ = false;
  // The scene's cursor moved since C last moved on: it is kept in sight.
  bool followCursor_ = false;
  bool pressed_ = false;
  bool dragging_ = false; // the press moved further than a click does
  QPointF dragFrom_;
  QPointF dragCentre_;
  int wheelAngle_ = 0;
  bool hovering_ = false; // the pointer is over the picture, at hover_
  QPointF hover_;
};
