// The Fill command through the real widgets: polygons drawn with mouse clicks, Fill pressed, the
// drawing area's pixels read back.
#include "FormHarness.h"
#include "PixelRuns.h"

using namespace harness;

namespace {

const std::vector<std::pair<int, int>> kQuadrilateral = {
    {50, 20}, {150, 60}, {120, 180}, {30, 120}};
const std::vector<std::pair<int, int>> kSquare = {{300, 300}, {400, 300}, {400, 400}, {300, 400}};

// The painted columns of row y in `color`, as [first, last] runs.
std::vector<std::pair<int, int>> Runs(int y, TColor color) { return RunsOf(Pixel, y, color); }

using Runs_t = std::vector<std::pair<int, int>>;

} // namespace

class FillCommandTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void fillWithNoPolygonChangesNothing() {
    const auto before = Snapshot();
    Press(Form1->Button1);
    QVERIFY(Changed(before, Snapshot()).empty());
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QVERIFY(Changed(before, Snapshot()).empty());
  }

  void fillPaintsTheRowsAndDrawsTheOutlineOnTop() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    // Row 100 is painted from 33 to 139; the black outline then covers column 34, where the
    // outline's own line passes, leaving the truncated crossing's column 33 grey outside it.
    QCOMPARE(Runs(100, clGray), (Runs_t{{33, 33}, {35, 139}}));
    QCOMPARE(Runs(150, clGray), (Runs_t{{76, 126}}));
    QCOMPARE(Pixel(34, 100), clBlack);
    QCOMPARE(Pixel(140, 100), clBlack);
    QCOMPARE(Pixel(20, 100), ColorToRGB(clInfoBk));
    QCOMPARE(Pixel(150, 60), clBlack); // vertex disc in the outline's colour
    QVERIFY(Runs(20, clGray).empty());
    QVERIFY(Runs(180, clGray).empty());
    const QImage shown = Form1->Image1->Handle()->grab().toImage();
    QCOMPARE(FromQColor(shown.pixelColor(80, 100)), clGray);
  }

  void fillRotatesTheStoredPolygonToItsLowestVertex() {
    DrawPolygon(kQuadrilateral);
    Press(Form1->Button1);
    QCOMPARE(Drawing->Vertices[1].x, 120);
    QCOMPARE(Drawing->Vertices[1].y, 180);
    Press(Form1->Button1);
    QCOMPARE(Drawing->Vertices[1].x, 120);
    QCOMPARE(Drawing->Vertices[2].x, 30);
  }

  void fillActsOnTheSelectedPolygonOnly() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Button3);
    Click(350, 350);
    Press(Form1->Button1);
    QCOMPARE(Runs(350, clGray), (Runs_t{{301, 399}}));
    QVERIFY(Runs(100, clGray).empty());
    QCOMPARE(Pixel(350, 300), clBlack); // the red mark is drawn over in black
  }

  void fillWithApplyForAllFillsEveryPolygon() {
    DrawPolygon(kQuadrilateral);
    DrawPolygon(kSquare);
    Press(Form1->Objekt);
    Press(Form1->Button1);
    QCOMPARE(Runs(350, clGray), (Runs_t{{301, 399}}));
    QCOMPARE(Runs(100, clGray), (Runs_t{{33, 33}, {35, 139}}));
  }

  void fillUsesTheChosenColour() {
    DrawPolygon(kSquare);
    ChooseColor(QColor(0, 128, 255), true);
    Press(Form1->Button1);
    QCOMPARE(Runs(350, TColor(0xFF8000)), (Runs_t{{301, 399}}));
  }

  void fillClosesAPolygonBeingEnteredFirst() {
    Click(50, 20);
    Click(150, 60);
    Click(120, 180);
    Click(30, 120);
    Press(Form1->Button1);
    QVERIFY(StartNewPolygon);
    QCOMPARE(Runs(100, clGray), (Runs_t{{33, 33}, {35, 139}}));
    QCOMPARE(Pixel(40, 70), clBlack); // the closing edge from (30, 120) to (50, 20)
    Click(500, 400);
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
    before = Snapshot();
    Click(100, 100);
    for (const auto &[x, y] : Changed(before, Snapshot())) {
      QVERIFY2(std::abs(x - 100) <= 2 && std::abs(y - 100) <= 2, "only the vertex disc");
    }
  }

  void eraseRemovesTheFill() {
    DrawPolygon(kSquare);
    Press(Form1->Button1);
    Press(Form1->Button2);
    QVERIFY(Runs(350, clGray).empty());
    QCOMPARE(Pixel(350, 300), clBlack);
  }
};

QTEST_MAIN(FillCommandTest)
#include "fill_command_test.moc"
