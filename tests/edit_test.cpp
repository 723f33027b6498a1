// Editing the drawing in Select mode with real mouse and key events: a vertex grabbed and dragged
// with its fill following it, the arrow keys, Delete; each one step of the history.
#include "FormHarness.h"
#include "PixelRuns.h"
#include "edit/DrawingRecord.h"
#include "edit/DrawingReplay.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

using Runs = std::vector<std::pair<int, int>>;

// Three polygons, each box apart from the others: the second a rectangle, the third the last of
// the three triangles.
const std::vector<Points> kSelectionDrawing = {{{40, 40}, {200, 40}, {120, 160}},
                                               {{250, 40}, {400, 40}, {400, 200}, {250, 200}},
                                               kThreeTriangles[2]};

// The pixels and the vertex table as they stand.
struct Picture {
  std::vector<std::uint32_t> pixels;
  TableSnapshot table;
};

Picture Now() { return {Snapshot(), TableNow()}; }

QString Difference(const Picture &expected, const Picture &actual) {
  const QString table = TableDifference(expected.table, actual.table);
  return table.isEmpty() ? PictureDifference(expected.pixels, actual.pixels) : table;
}

#define EXPECT_PICTURE(expected)                                                                   \
  do {                                                                                             \
    const QString found = Difference(expected, Now());                                             \
    QVERIFY2(found.isEmpty(), qPrintable(found));                                                  \
  } while (false)

// What the program shows after New, entering `polygons` with the mouse and making `fills` in
// order: drawn so in this window, which it leaves so. With `marked`, that polygon is outlined in
// red on top, as Select mode marks the selection.
Picture DrawnAfresh(const std::vector<Points> &polygons, const std::vector<FillRecord> &fills,
                    int marked = -1) {
  Press(Form1->Button5);
  DrawPolygons(polygons);
  for (const FillRecord &fill : fills) {
    // As a selection click and the colour dialog leave them, without the red outline.
    Selected = fill.polygon;
    FillColor = fill.color;
    Press(Form1->Button1);
  }
  if (marked >= 0) {
    const PolygonEntry &e = Drawing->PolygonTable[marked];
    Drawing->DrawOutline(e.start, e.count, clRed);
  }
  return Now();
}

// The pixels of the same, as a file of that drawing opens: its replay on a canvas of its own.
std::vector<std::uint32_t> Replayed(const std::vector<Points> &polygons,
                                    const std::vector<FillRecord> &fills, int marked = -1) {
  DrawingRecord drawing;
  for (const Points &p : polygons) {
    PolygonRecord polygon;
    for (const auto &[x, y] : p) {
      polygon.points.push_back({x, y});
    }
    drawing.polygons.push_back(polygon);
  }
  drawing.fills = fills;
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  ReplayDrawing(drawing, store);
  if (marked >= 0) {
    store.FindPolygons();
    const PolygonEntry &e = store.PolygonTable[marked];
    store.DrawOutline(e.start, e.count, clRed);
  }
  const TBitmap &b = canvas.Bitmap();
  return std::vector<std::uint32_t>(b.Bits(), b.Bits() + b.Width() * b.Height());
}

#define EXPECT_PIXELS(expected)                                                                    \
  do {                                                                                             \
    const QString found = PictureDifference(expected, Snapshot());                                 \
    QVERIFY2(found.isEmpty(), qPrintable(found));                                                  \
  } while (false)

std::string Strip() { return Caption(Form1->Panel3); }

// The pixels of polygon `i`'s outline, as the store draws it, that the drawing area does not show
// in red.
std::vector<std::pair<int, int>> UnmarkedOutline(int i) {
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora copy(*Drawing, &canvas);
  copy.FindPolygons();
  const PolygonEntry &e = copy.PolygonTable[i];
  copy.DrawOutline(e.start, e.count, clRed);
  std::vector<std::pair<int, int>> unmarked;
  for (int y = 0; y < AreaHeight; ++y) {
    for (int x = 0; x < AreaWidth; ++x) {
      if (canvas.Pixel(x, y) == clRed && Pixel(x, y) != clRed) {
        unmarked.push_back({x, y});
      }
    }
  }
  return unmarked;
}

std::string Position() { return Caption(Form1->Panel1) + " " + Caption(Form1->Panel2); }

void Press(int x, int y) {
  AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x, y);
}
void MoveHeld(int x, int y) { AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x, y); }
void Release(int x, int y) {
  AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x, y);
}

void Undo() { PressKey(Qt::Key_Z, Qt::ControlModifier); }
void Redo() { PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

} // namespace

class EditTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    // Keys reach the window's shortcuts while it is the active window.
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
  }
  void cleanup() { DestroyMainWindow(); }

  // While the vertex moves, the area shows at every move the drawing replayed with the vertex
  // there: the filled polygon refills. Dropped, it equals the moved polygon drawn and filled
  // afresh, and the whole drag is one step.
  void draggingAVertexOfAFilledPolygonRefillsIt() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    Press(Form1->Objekt);
    Press(Form1->Button3);
    const Picture before = Now();
    const int steps = Form1->History().Steps();

    // Grabbed 2 pixels off the vertex (150, 60), which keeps its distance from the pointer.
    Press(152, 61);
    QCOMPARE(Selected, 0);
    QCOMPARE(Position(), std::string("x= 150 y= 60"));
    MoveHeld(160, 70);
    QCOMPARE(Position(), std::string("x= 158 y= 69"));
    EXPECT_PIXELS(Replayed({WithVertex(kQuadrilateral, 1, {158, 69}), kSquare},
                           {{0, clGray}, {1, clGray}}, 0));
    for (int x = 161; x <= 202; ++x) {
      MoveHeld(x, 70 + (x - 160) / 2);
    }
    Release(202, 91);
    QCOMPARE(Form1->History().Steps(), steps + 1);
    QCOMPARE(Form1->History().UndoName(), std::string("Drag vertex"));
    const Picture dragged = Now();
    const Picture afresh = DrawnAfresh({WithVertex(kQuadrilateral, 1, {200, 90}), kSquare},
                                       {{0, clGray}, {1, clGray}}, 0);
    const QString d = Difference(afresh, dragged);
    QVERIFY2(d.isEmpty(), qPrintable(d));

    // Undo and redo, over the fresh drawing's steps.
    for (int i = Form1->History().Steps(); i > steps + 1; --i) {
      Undo();
    }
    EXPECT_PICTURE(dragged);
    Undo();
    EXPECT_PICTURE(before);
    QCOMPARE(Strip(), std::string("Undone: Drag vertex"));
    Redo();
    EXPECT_PICTURE(dragged);
    QCOMPARE(Strip(), std::string("Redone: Drag vertex"));
  }

  // Undo of a drag and of the Fill after it returns every pixel: here the start marker at
  // (430, 300), the triangle's lowest vertex, which Select drew after Fill had turned the triangle
  // to start there, and which neither the drag's redraw nor Fill on its own leaves.
  void undoingADragAndTheFillAfterItRestoresEveryPixel() {
    Press(Form1->Button5);
    DrawPolygon({{80, 80}, {260, 90}, {240, 250}, {100, 230}});
    DrawPolygon({{330, 60}, {520, 120}, {430, 300}});
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QCOMPARE(Pixel(430, 298), clBlack); // the outline's disc, no marker
    Press(Form1->Button3);
    QCOMPARE(Pixel(430, 298), clRed);
    const Picture before = Now();
    Drag({240, 250}, {{230, 262}, {220, 275}, {210, 287}, {200, 300}});
    QCOMPARE(QPoint(Drawing->Vertices[1].x, Drawing->Vertices[1].y), QPoint(200, 300));
    QCOMPARE(Pixel(430, 298), clBlack);
    const Picture dragged = Now();
    Press(Form1->Button1);
    Undo();
    EXPECT_PICTURE(dragged);
    Undo();
    EXPECT_PICTURE(before);
    Redo();
    EXPECT_PICTURE(dragged);
  }

  // The question a lesson turns on: the vertex (300, 100) moved onto the row of its neighbour
  // (100, 50). The edge between them becomes level and is left out; row 50 is only outline, and
  // row 51 is painted from the left edge's crossing 99 up to the right edge's 300.
  void draggingOntoANeighboursRowMakesALevelEdge() {
    const Points before = {{100, 50}, {300, 100}, {250, 300}, {60, 200}};
    DrawPolygon(before);
    Press(Form1->Button1);
    Press(Form1->Button3);
    QCOMPARE(RunsOf(Pixel, 51, clGray), (Runs{{101, 101}}));
    Drag({300, 100}, {{300, 80}, {300, 50}});
    const Points after = WithVertex(before, 1, {300, 50});
    EXPECT_PIXELS(Replayed({after}, {{0, clGray}}, 0));
    QVERIFY(RunsOf(Pixel, 50, clGray).empty());
    // Row 50 is the level edge, red as the outline of the selection, from the red inside of the
    // start marker round (100, 50) to the disc round (300, 50).
    QCOMPARE(RunsOf(Pixel, 50, clRed).back(), (std::pair<int, int>{96, 301}));
    QCOMPARE(RunsOf(Pixel, 51, clGray), (Runs{{101, 298}}));
    QCOMPARE(Pixel(100, 51), clRed); // the outline over the run's first pixels
    QCOMPARE(Pixel(299, 51), clRed);
  }

  // A press within 4 pixels of a vertex grabs it; farther off it is the selection click, which
  // selects the first polygon whose box holds it, and moving then drags nothing.
  void aPressGrabsOnlyNearAVertex_data() {
    QTest::addColumn<QPoint>("offset"); // of the press from the vertex (150, 60)
    QTest::addColumn<bool>("grabs");
    QTest::newRow("on it") << QPoint(0, 0) << true;
    QTest::newRow("4 to the right") << QPoint(4, 0) << true;
    QTest::newRow("4 above") << QPoint(0, -4) << true;
    QTest::newRow("2 and 3 off: 3.6") << QPoint(-2, 3) << true;
    QTest::newRow("3 and 3 off: 4.2") << QPoint(-3, 3) << false;
    QTest::newRow("5 to the left") << QPoint(-5, 0) << false;
    QTest::newRow("5 to the right") << QPoint(5, 0) << false;
  }

  void aPressGrabsOnlyNearAVertex() {
    QFETCH(QPoint, offset);
    QFETCH(bool, grabs);
    DrawPolygon(kSquare);
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button3);
    const QPoint at = QPoint(150, 60) + offset;
    Press(at.x(), at.y());
    QCOMPARE(Form1->Dragging(), grabs);
    // Either way the quadrilateral is selected: its box holds every point near the vertex but
    // those on or right of its right edge, where the press is no selection click.
    const bool inBox = at.x() < 150 && at.y() > 20;
    QCOMPARE(Selected, grabs || inBox ? 1 : 0);
    MoveHeld(at.x() + 20, at.y() + 10);
    Release(at.x() + 20, at.y() + 10);
    QCOMPARE(Drawing->Vertices[7].x, grabs ? 170 : 150);
    QCOMPARE(Drawing->Vertices[7].y, grabs ? 70 : 60);
  }

  // A press away from every vertex is the selection click, as it always was: the polygon is
  // outlined in red, and nothing moves.
  void aPressAwayFromTheVerticesSelects() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Button3);
    const TableSnapshot table = TableNow();
    Press(350, 350);
    MoveHeld(360, 360);
    Release(360, 360);
    QCOMPARE(Selected, 1);
    QCOMPARE(Pixel(350, 300), clRed);
    QCOMPARE(Pixel(140, 100), clBlack);
    QCOMPARE(TableDifference(table, TableNow()), QString());
    QCOMPARE(Form1->History().UndoName(), std::string("Select polygon"));
    QCOMPARE(Position(), std::string("x= 360 y= 360"));
  }

  // Of vertices equally near, the one drawn last is grabbed: of two polygons the later, of a
  // polygon's repeated point the later click.
  void aTieGoesToTheVertexDrawnLast() {
    DrawPolygons(kTrianglesInARow);
    Press(Form1->Button3);
    Drag({202, 100}, {{202, 120}});
    QCOMPARE(Selected, 1);
    QCOMPARE(QPoint(Drawing->Vertices[5].x, Drawing->Vertices[5].y), QPoint(204, 120));
    QCOMPARE(QPoint(Drawing->Vertices[1].x, Drawing->Vertices[1].y), QPoint(100, 100));
    Drag({400, 100}, {{390, 90}});
    QCOMPARE(Selected, 2);
    QCOMPARE(QPoint(Drawing->Vertices[9].x, Drawing->Vertices[9].y), QPoint(400, 100));
    QCOMPARE(QPoint(Drawing->Vertices[12].x, Drawing->Vertices[12].y), QPoint(390, 90));
  }

  // The vertex stays on the drawing area wherever the pointer goes, and the panels show where
  // the vertex is.
  void theVertexIsClippedToTheArea() {
    DrawPolygon({{10, 10}, {100, 10}, {60, 80}});
    Press(Form1->Button3);
    Press(11, 11);
    MoveHeld(-50, -30);
    QCOMPARE(Position(), std::string("x= 0 y= 0"));
    MoveHeld(700, 600);
    QCOMPARE(Position(), std::string("x= 609 y= 499"));
    Release(700, 600);
    QCOMPARE(QPoint(Drawing->Vertices[1].x, Drawing->Vertices[1].y), QPoint(609, 499));
    QCOMPARE(Pixel(609, 499), clRed); // the start marker of its first vertex
    // The pointer panels follow the pointer again.
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 30, 40);
    QCOMPARE(Position(), std::string("x= 30 y= 40"));
  }

  // Delete removes the selected polygon: the polygons after it move down in the table and keep
  // their fills, its own fills go, and the area shows the drawing replayed without it.
  void deletingTheMiddleOfThreePolygons() {
    const Points &first = kThreeTriangles[0];
    const Points &last = kThreeTriangles[2];
    DrawPolygons(kThreeTriangles);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    Press(Form1->Objekt);
    ChooseColor(QColor(64, 128, 192), true);
    const TColor blue = Form1->Panel5->Color;
    Press(Form1->Button3);
    Press(450, 300); // inside the last polygon's box, away from its vertices
    Release(450, 300);
    Press(Form1->Button1);
    Press(300, 100);
    Release(300, 100);
    QCOMPARE(Selected, 1);
    const Picture before = Now();
    const auto fillsBefore = Form1->CurrentDrawing().fills;

    PressKey(Qt::Key_Delete);
    QCOMPARE(Strip(), std::string("Polygon 2 deleted; Ctrl+Z brings it back"));
    EXPECT_PIXELS(Replayed({first, last}, {{0, clGray}, {1, clGray}, {1, blue}}, 1));
    QCOMPARE(Form1->CurrentDrawing().fills,
             (std::vector<FillRecord>{{0, clGray}, {1, clGray}, {1, blue}}));
    QCOMPARE(Drawing->PolygonCount, 2);
    QCOMPARE(Drawing->PolygonTable[1].start, 5);
    QCOMPARE(Selected, 1); // the polygon that took its place
    const Picture deleted = Now();

    Undo();
    EXPECT_PICTURE(before);
    QCOMPARE(Form1->CurrentDrawing().fills, fillsBefore);
    QCOMPARE(Selected, 1);
    QCOMPARE(Strip(), std::string("Undone: Delete polygon"));
    Redo();
    EXPECT_PICTURE(deleted);
    const Picture afresh = DrawnAfresh({first, last}, {{0, clGray}, {1, clGray}, {1, blue}}, 1);
    const QString d = Difference(afresh, deleted);
    QVERIFY2(d.isEmpty(), qPrintable(d));
  }

  void deletingTheLastPolygonAndThenNothing() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button3);
    PressKey(Qt::Key_Delete);
    QCOMPARE(Strip(), std::string("Polygon 1 deleted; Ctrl+Z brings it back"));
    QCOMPARE(Drawing->VertexCount, 0);
    QCOMPARE(Selected, 0);
    EXPECT_PIXELS(Replayed({}, {}));
    const int steps = Form1->History().Steps();
    PressKey(Qt::Key_Delete);
    QCOMPARE(Strip(), std::string("Nothing to delete: there is no polygon yet."));
    QCOMPARE(Form1->History().Steps(), steps);
  }

  // The arrow keys move the vertex grabbed last by a pixel, ten with Shift, each press a step of
  // its own, and never off the area.
  void nudgingTheGrabbedVertex() {
    const Points triangle = {{100, 5}, {200, 60}, {120, 150}};
    const Points nudgedTriangle = WithVertex(triangle, 0, {101, 0});
    DrawPolygon(triangle);
    Press(Form1->Button1);
    Press(Form1->Button3);
    Press(100, 5);
    Release(100, 5);
    const Picture grabbed = Now();
    const int steps = Form1->History().Steps();
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Down, Qt::ShiftModifier);
    PressKey(Qt::Key_Up, Qt::ShiftModifier);
    PressKey(Qt::Key_Up);
    PressKey(Qt::Key_Up, Qt::ShiftModifier); // from row 4, as far as row 0
    PressKey(Qt::Key_Up);                    // no farther: no step
    QCOMPARE(Form1->History().Steps(), steps + 5);
    QCOMPARE(Form1->History().UndoName(), std::string("Nudge vertex"));
    QCOMPARE(Position(), std::string("x= 101 y= 0"));
    const Picture nudged = Now();
    EXPECT_PIXELS(Replayed({nudgedTriangle}, {{0, clGray}}, 0));
    for (int i = 0; i < 5; ++i) {
      Undo();
    }
    EXPECT_PICTURE(grabbed);
    // Outside Select mode the keys move nothing.
    Press(Form1->Button4);
    const Picture polygonMode = Now();
    PressKey(Qt::Key_Left);
    EXPECT_PICTURE(polygonMode);
    for (int i = 0; i < 5; ++i) {
      Redo();
    }
    const QString d = Difference(DrawnAfresh({nudgedTriangle}, {{0, clGray}}, 0), nudged);
    QVERIFY2(d.isEmpty(), qPrintable(d));
  }

  void nudgingBeforeAnyGrabSaysWhatTheKeysDo() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button3);
    const Picture before = Now();
    PressKey(Qt::Key_Left);
    EXPECT_PICTURE(before);
    QCOMPARE(Strip(),
             std::string("The arrow keys move the vertex dragged last: drag a vertex in Select "
                         "mode first."));
  }

  // In Select mode the selection stays marked in red through every redraw of the drawing, and
  // Undo takes each back to the pixel. (Outside Select mode the commands draw as they always
  // did: the fill tests.)
  void theSelectionStaysMarkedThroughEveryRedraw_data() {
    QTest::addColumn<int>("action");
    QTest::newRow("the drag itself") << 0;
    QTest::newRow("an arrow key") << 1;
    QTest::newRow("Fill") << 2;
    QTest::newRow("Fill on all") << 3;
    QTest::newRow("Erase") << 4;
    QTest::newRow("a right click") << 5;
  }

  void theSelectionStaysMarkedThroughEveryRedraw() {
    QFETCH(int, action);
    DrawPolygons(kSelectionDrawing);
    Press(Form1->Button3);
    Press(320, 120); // inside the second polygon
    Release(320, 120);
    QCOMPARE(Pixel(325, 40), clRed);
    Drag({580, 260}, {{570, 270}, {560, 280}}); // a vertex of the third
    QCOMPARE(Selected, 2);
    const Picture before = Now();
    const std::size_t recorded = Form1->History().Recorded();
    switch (action) {
    case 1:
      PressKey(Qt::Key_Down);
      break;
    case 2:
      Press(Form1->Button1);
      break;
    case 3:
      Press(Form1->Objekt);
      Press(Form1->Button1);
      break;
    case 4:
      Press(Form1->Button2);
      break;
    case 5:
      Click(300, 480, mbRight);
      break;
    }
    QCOMPARE(Pixel(325, 40), clBlack); // the second, no longer the selection
    const auto missing = UnmarkedOutline(2);
    QVERIFY2(missing.empty(), qPrintable(QString("%1 pixels of the outline are not red, the first "
                                                 "at %2,%3")
                                             .arg(missing.size())
                                             .arg(missing.empty() ? 0 : missing[0].first)
                                             .arg(missing.empty() ? 0 : missing[0].second)));
    if (Form1->History().Recorded() != recorded) {
      const Picture after = Now();
      Undo();
      EXPECT_PICTURE(before);
      Redo();
      EXPECT_PICTURE(after);
    }
  }

  // Delete says which polygon it removed, numbered from 1, and the one that takes its place as
  // the selection is marked.
  void deleteSaysWhichPolygonItRemoved() {
    DrawPolygons(kSelectionDrawing);
    Press(Form1->Button3);
    Press(320, 120);
    Release(320, 120);
    Drag({580, 260}, {{560, 280}});
    const Picture before = Now();
    PressKey(Qt::Key_Delete);
    QCOMPARE(Strip(), std::string("Polygon 3 deleted; Ctrl+Z brings it back"));
    QCOMPARE(Drawing->PolygonCount, 2);
    QCOMPARE(Selected, 1);
    QVERIFY(UnmarkedOutline(1).empty());
    Undo();
    QCOMPARE(Strip(), std::string("Undone: Delete polygon"));
    EXPECT_PICTURE(before);
  }

  // With the scan view open, its record is the moved polygon's fill, at the row it showed.
  void theScanViewFollowsTheMovedPolygon() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    Press(Form1->ScanButton);
    ScanView *view = Form1->ScanWindow();
    QVERIFY(view && view->isVisible());
    view->SetRow(100);
    Form1->Handle()->activateWindow();
    Press(Form1->Button3);
    Drag({150, 60}, {{170, 60}, {190, 70}});
    const TracePolygon &p = view->Trace()->polygons.at(0);
    const std::vector<Vertex> &v = p.rotated;
    QVERIFY(std::any_of(v.begin(), v.end(), [](const Vertex &q) { return q.x == 190; }));
    QCOMPARE(view->Row(), 100);
    // Row 100 as the moved polygon's fill worked it: from the left edge to the edge that now
    // runs from (190, 70) to (120, 180).
    const auto row =
        std::find_if(p.rows.begin(), p.rows.end(), [](const TraceRow &r) { return r.y == 100; });
    QVERIFY(row != p.rows.end());
    QCOMPARE(row->found.size(), std::size_t(2));
    QCOMPARE(std::max(row->found[0], row->found[1]), 190 + (100 - 70) * (120 - 190) / (180 - 70));
  }
};

QTEST_MAIN(EditTest)
#include "edit_test.moc"
