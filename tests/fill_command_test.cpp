// The Fill command through the real widgets: polygons drawn with mouse clicks, Fill pressed, the
// drawing area's pixels read back.
#include "FormHarness.h"
#include "PixelRuns.h"

using namespace harness;

namespace {

// The painted columns of row y in `color`, as [first, last] runs.
std::vector<std::pair<int, int>> Runs(int y, TColor color) { return RunsOf(Pixel, y, color); }

using Runs_t = std::vector<std::pair<int, int>>;

} // namespace

// Checks what pressing Fill leaves behind in three places: the pixels of the drawing area, the
// order of the stored vertices and the caption of Panel3. A test enters polygons, may then switch
// mode, colour or apply-for-all, presses Button1 and compares either the colour runs of chosen
// rows or two snapshots taken around the action. The tests share the globals Form1, Drawing and
// StartNewPolygon, so order within a test matters. Two tests are table driven, with a _data slot
// supplying their rows.
Q_DECLARE_METATYPE(Points)

class FillCommandTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls init and cleanup around each test function and each table row, so a pressed
  // Objekt or Select mode does not carry over into the next window.
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void fillWithNoPolygonChangesNothing() {
    const auto before = Snapshot();
    Press(Form1->Button1);
    QVERIFY(Changed(before, Snapshot()).empty());
    // Objekt switches on apply-for-all, so the second Fill takes the other path, over an empty
    // list of polygons.
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QVERIFY(Changed(before, Snapshot()).empty());
  }

  void fillPaintsTheRowsAndDrawsTheOutlineOnTop() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    // Row 100 is painted from 34, where the edge from (30, 120) to (50, 20) crosses it, to 139;
    // the black outline then covers column 34, where its line passes: no grey outside it.
    QCOMPARE(Runs(100, clGray), (Runs_t{{35, 139}}));
    // At row 150 the edge from (30, 120) to (120, 180) crosses at 75 and the edge from (150, 60)
    // to (120, 180) at 127.5; grey is left between the outline pixels there.
    QCOMPARE(Runs(150, clGray), (Runs_t{{76, 126}}));
    QCOMPARE(Pixel(34, 100), clBlack);
    QCOMPARE(Pixel(140, 100), clBlack);
    QCOMPARE(Pixel(20, 100), ColorToRGB(clInfoBk));
    QCOMPARE(Pixel(150, 60), clBlack); // vertex disc in the outline's colour
    // Rows 20 and 180 hold only the top and bottom vertices, so no interior pixel may appear on
    // them.
    QVERIFY(Runs(20, clGray).empty());
    QVERIFY(Runs(180, clGray).empty());
    const QImage shown = Form1->Image1->Handle()->grab().toImage();
    QCOMPARE(FromQColor(shown.pixelColor(80, 100)), clGray);
  }

  void fillRotatesTheStoredPolygonToItsLowestVertex() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    // Vertices is read from index 1. The lowest vertex is the one with the greatest y, here (120,
    // 180).
    QCOMPARE(Drawing->Vertices[1].x, 120);
    QCOMPARE(Drawing->Vertices[1].y, 180);
    // A second Fill must find the polygon already rotated and leave the order alone.
    Press(Form1->Button1);
    QCOMPARE(Drawing->Vertices[1].x, 120);
    QCOMPARE(Drawing->Vertices[2].x, 30);
  }

  void fillActsOnTheSelectedPolygonOnly() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Button3);
    // The click lands inside the square, which spans 300 to 400 both ways, and selects it.
    Click(350, 350);
    Press(Form1->Button1);
    QCOMPARE(Runs(350, clGray), (Runs_t{{301, 399}}));
    QVERIFY(Runs(100, clGray).empty());
    QCOMPARE(Pixel(350, 300), clRed); // in Select mode the selection stays marked
    // In polygon mode the fill's outline is black, over the red mark.
    Press(Form1->Button4);
    Press(Form1->Button1);
    QCOMPARE(Pixel(350, 300), clBlack);
  }

  void fillWithApplyForAllFillsEveryPolygon() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QCOMPARE(Runs(350, clGray), (Runs_t{{301, 399}}));
    QCOMPARE(Runs(100, clGray), (Runs_t{{35, 139}}));
  }

  void fillUsesTheChosenColour() {
    DrawPolygon(kSquare);
    ChooseColor(QColor(0, 128, 255), true);
    Press(Form1->Button1);
    // TColor keeps blue in the high byte and red in the low one, so RGB (0, 128, 255) becomes
    // 0xFF8000.
    QCOMPARE(Runs(350, TColor(0xFF8000)), (Runs_t{{301, 399}}));
  }

  void fillClosesAPolygonBeingEnteredFirst() {
    for (const auto &[x, y] : kQuadrilateral) {
      Click(x, y);
    }
    // No right click came before, so Fill itself has to close the polygon.
    Press(Form1->Button1);
    QVERIFY(StartNewPolygon);
    QCOMPARE(Runs(100, clGray), (Runs_t{{35, 139}}));
    QCOMPARE(Pixel(40, 70), clBlack); // the closing edge from (30, 120) to (50, 20)
    Click(500, 400);
    // The four vertices take entries 1 to 4, entry 5 carries tag 0 and the new click lands in
    // entry 6; the count reads 7, one above that index.
    QCOMPARE(Drawing->VertexCount, 7);
    QCOMPARE(Drawing->Vertices[5].tag, 0);
    QCOMPARE(Drawing->Vertices[6].x, 500);
  }

  void noStrayLineAfterFill() {
    DrawPolygon(kSquare);
    Press(Form1->Button1);
    auto before = Snapshot();
    RightClick();
    for (const auto &[x, y] : Changed(before, Snapshot())) {
      QVERIFY2(std::abs(x - 300) <= 5 && std::abs(y - 400) <= 5, "only the start marker");
    }
    // A fresh snapshot keeps the start marker out of the next comparison, where a line joining the
    // new vertex to the old polygon would show.
    before = Snapshot();
    Click(100, 100);
    for (const auto &[x, y] : Changed(before, Snapshot())) {
      QVERIFY2(std::abs(x - 100) <= 2 && std::abs(y - 100) <= 2, "only the vertex disc");
    }
  }

  // ---- a Fill that paints nothing says why ----

  void fillThatPaintsNothingSaysWhy_data() {
    QTest::addColumn<Points>("points");
    QTest::addColumn<QString>("strip");
    QTest::newRow("no polygon") << Points{} << "Nothing to fill: there is no polygon yet.";
    QTest::newRow("one vertex")
        << Points{{100, 100}}
        << "Nothing to fill: this polygon has only 1 vertex; it takes 3 to enclose an area.";
    QTest::newRow("two vertices")
        << kTwoVertices
        << "Nothing to fill: this polygon has only 2 vertices; it takes 3 to enclose an area.";
    QTest::newRow("collinear") << kCollinear
                               << "Nothing to fill: the points of this polygon lie on one line.";
    // The first two points coincide, so they give no direction for the line; the other points
    // still have to be tested against each other.
    QTest::newRow("collinear, first point twice")
        << Points{{100, 100}, {100, 100}, {300, 200}, {200, 150}}
        << "Nothing to fill: the points of this polygon lie on one line.";
    // Top and bottom are the same row here too, yet the one-line reason must win over the too-flat
    // one.
    QTest::newRow("level line") << Points{{100, 100}, {300, 100}, {200, 100}}
                                << "Nothing to fill: the points of this polygon lie on one line.";
    QTest::newRow("flat")
        << kFlat
        << "Nothing to fill: this polygon is too flat, no row lies between its top and bottom.";
    QTest::newRow("narrow") << kSliver
                            << "Nothing filled: this polygon is too narrow, no row inside it has "
                               "a pixel between its crossings.";
    // The counterpart that must leave the strip empty: row 100, for example, is crossed near 67
    // and at 130.
    QTest::newRow("a triangle that fills") << Points{{100, 50}, {160, 150}, {40, 140}} << "";
  }

  void fillThatPaintsNothingSaysWhy() {
    QFETCH(Points, points);
    QFETCH(QString, strip);
    for (const auto &[x, y] : points) {
      Click(x, y);
    }
    if (!points.empty()) {
      RightClick();
    }
    const auto before = Snapshot();
    Press(Form1->Button1);
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)), strip);
    // Where the strip says nothing was filled, the fill painted nothing: the outline drawn again
    // and the start marker are all that changed.
    if (!strip.isEmpty()) {
      for (const auto &[x, y] : Changed(before, Snapshot())) {
        QCOMPARE(Pixel(x, y) == clGray, false);
      }
    }
    // The next action takes the word away.
    Click(500, 450);
    // Lower-case "fill" occurs in every message of the table, in "to fill" as well as "filled".
    QCOMPARE(Caption(Form1->Panel3).find("fill"), std::string::npos);
  }

  void fillForAllSaysBrieflyWhatWasNotFilled_data() {
    QTest::addColumn<int>("polygons"); // how many of the drawing's polygons to draw
    QTest::addColumn<QString>("strip");
    QTest::newRow("none") << 0 << "Nothing to fill: there is no polygon yet.";
    QTest::newRow("one that fills") << 1 << "";
    QTest::newRow("one that fills, one of two vertices")
        << 2 << "1 of 2 polygons not filled: fewer than 3 vertices.";
    QTest::newRow("and a collinear one")
        << 3 << "2 of 3 polygons not filled: fewer than 3 vertices, points on one line.";
    QTest::newRow("and a flat one") << 4
                                    << "3 of 4 polygons not filled: fewer than 3 vertices, points "
                                       "on one line, too flat.";
    QTest::newRow("and a narrow one") << 5
                                      << "4 of 5 polygons not filled: fewer than 3 vertices, "
                                         "points on one line, too flat, too narrow.";
  }

  void fillForAllSaysBrieflyWhatWasNotFilled() {
    QFETCH(int, polygons);
    QFETCH(QString, strip);
    const Points drawing[] = {kSquare, kTwoVertices, kCollinear, kFlat, kSliver};
    for (int i = 0; i < polygons; ++i) {
      // The count takes a prefix of the array, so 3 draws the square, the two-vertex polygon and
      // the collinear one, giving "2 of 3".
      DrawPolygon(drawing[i]);
    }
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)), strip);
    if (polygons > 0) {
      // The square is drawn first, so it must be filled whatever unfillable polygons follow it.
      QCOMPARE(Runs(350, clGray), (Runs_t{{301, 399}}));
    }
  }

  void eraseRemovesTheFill() {
    DrawPolygon(kSquare);
    Press(Form1->Button1);
    Press(Form1->Button2);
    QVERIFY(Runs(350, clGray).empty());
    // Erasing takes away the grey but keeps the polygon's black outline.
    QCOMPARE(Pixel(350, 300), clBlack);
  }
};

QTEST_MAIN(FillCommandTest)
#include "fill_command_test.moc"
