// Drawing with the mouse and the commands, through the real widgets: vertex clicks, the right
// click, selection, Erase, New, the colour dialog, the check box, and the refusals at capacity.
#include "FormHarness.h"

using namespace harness;

namespace {

TColor InfoBk() { return ColorToRGB(clInfoBk); }

bool AllWithin(const std::vector<std::pair<int, int>> &pixels, int cx, int cy, int radius) {
  for (const auto &[x, y] : pixels) {
    if (std::abs(x - cx) > radius || std::abs(y - cy) > radius) {
      return false;
    }
  }
  return true;
}

// Clicks `n` vertices on a small circle around (cx, cy), each a distinct point.
void ClickRing(int cx, int cy, int n) {
  for (int i = 0; i < n; ++i) {
    Click(cx + (i % 10) * 3, cy + (i / 10) * 3);
  }
}

} // namespace

class DrawingTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void threeClicksAndARightClickDrawATriangle() {
    Click(100, 100);
    Click(300, 100);
    Click(200, 250);
    RightClick();
    QCOMPARE(Drawing->VertexCount, 4);
    const int expected[4][3] = {{0, 0, 0}, {1, 100, 100}, {2, 300, 100}, {3, 200, 250}};
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(Drawing->Vertices[i].tag, expected[i][0]);
      QCOMPARE(Drawing->Vertices[i].x, expected[i][1]);
      QCOMPARE(Drawing->Vertices[i].y, expected[i][2]);
    }
    QCOMPARE(Drawing->Vertices[4].tag, -1);
    QCOMPARE(Pixel(299, 99), clBlack); // discs
    QCOMPARE(Pixel(201, 250), clBlack);
    QCOMPARE(Pixel(200, 100), clBlack); // edges
    QCOMPARE(Pixel(250, 175), clBlack);
    QCOMPARE(Pixel(150, 175), clBlack); // the closing edge
    QCOMPARE(Pixel(100, 100), clRed);   // the start marker
    QCOMPARE(Pixel(300, 100), clBlack);
    QCOMPARE(Pixel(200, 150), InfoBk());
    QVERIFY(StartNewPolygon);
    QCOMPARE(Drawing->PolygonCount, 1);
  }

  void rightClickBeforeAnyVertexDrawsNothing() {
    const auto before = Snapshot();
    RightClick();
    QVERIFY(Changed(before, Snapshot()).empty());
    QCOMPARE(Drawing->VertexCount, 0);
  }

  void secondRightClickDrawsNoNewLine() {
    DrawPolygon({{100, 100}, {300, 100}, {200, 250}});
    const auto before = Snapshot();
    const TableSnapshot table = TableNow();
    RightClick();
    // Only the start marker is drawn again.
    QVERIFY(AllWithin(Changed(before, Snapshot()), 100, 100, 5));
    QCOMPARE(TableDifference(table, TableNow()), QString());
  }

  void middleClickDoesNothing() {
    const auto before = Snapshot();
    Click(100, 100, mbMiddle);
    QVERIFY(Changed(before, Snapshot()).empty());
    QCOMPARE(Drawing->VertexCount, 0);
  }

  void doubleClickGivesTwoVertices() {
    // The second press of a double click arrives as a double-click event alone.
    Click(40, 40);
    QTest::mouseDClick(Form1->Image1->Handle(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    QCOMPARE(Drawing->VertexCount, 3);
  }

  void twoPolygonsAreIndexedOneAfterTheOther() {
    DrawPolygon({{10, 10}, {60, 10}, {30, 50}});
    DrawPolygon({{200, 200}, {260, 200}, {260, 260}, {200, 260}});
    QCOMPARE(Drawing->PolygonCount, 2);
    QCOMPARE(Drawing->PolygonTable[0].start, 1);
    QCOMPARE(Drawing->PolygonTable[0].count, 3);
    QCOMPARE(Drawing->PolygonTable[1].start, 5);
    QCOMPARE(Drawing->PolygonTable[1].count, 4);
  }

  void mouseMoveShowsThePosition() {
    QTest::mouseMove(Form1->Image1->Handle(), QPoint(123, 45));
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 123"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 45"));
    Press(Form1->Button3);
    QTest::mouseMove(Form1->Image1->Handle(), QPoint(0, 499));
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 0"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 499"));
  }

  // ---- selection ----

  void selectionMarksThePolygonUnderTheClick() {
    DrawPolygon({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    DrawPolygon({{300, 300}, {400, 300}, {400, 400}, {300, 400}});
    Press(Form1->Button3);
    QVERIFY(SelectMode);
    Click(350, 350);
    QCOMPARE(Selected, 1);
    QCOMPARE(Pixel(350, 300), clRed);
    Click(100, 100);
    QCOMPARE(Selected, 0);
    QCOMPARE(Pixel(100, 50), clRed);
    QCOMPARE(Pixel(350, 300), clBlack);
    QCOMPARE(Pixel(400, 350), clBlack);
    QCOMPARE(Drawing->VertexCount, 10);
  }

  void clickOnABoxEdgeSelectsNothing() {
    DrawPolygon({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    DrawPolygon({{300, 300}, {400, 300}, {400, 400}, {300, 400}});
    Press(Form1->Button3);
    Click(350, 350);
    QCOMPARE(Selected, 1);
    Click(150, 100); // on the right edge of the first box
    QCOMPARE(Selected, 1);
    QCOMPARE(Pixel(350, 300), clBlack); // the old mark is taken away regardless
    QCOMPARE(Pixel(150, 100), clBlack);
  }

  void overlappingBoxesSelectTheEarliest() {
    DrawPolygon({{50, 50}, {250, 50}, {250, 250}, {50, 250}});
    DrawPolygon({{100, 100}, {300, 100}, {300, 300}, {100, 300}});
    Press(Form1->Button3);
    Click(200, 200);
    QCOMPARE(Selected, 0);
    Click(280, 280);
    QCOMPARE(Selected, 1);
  }

  void selectThenPolygonKeepsTheRedMark() {
    DrawPolygon({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    Press(Form1->Button3);
    Click(100, 100);
    Press(Form1->Button4);
    QVERIFY(!SelectMode);
    QCOMPARE(Pixel(100, 50), clRed);
    Click(400, 400);
    QCOMPARE(Drawing->VertexCount, 7);
    QCOMPARE(Pixel(100, 50), clRed);
  }

  // ---- Erase and New ----

  void eraseLeavesAWhiteFrameAndBareOutlines() {
    DrawPolygon({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    Press(Form1->Button2);
    for (auto [x, y] : {std::pair{0, 0}, {609, 0}, {0, 499}, {609, 499}, {300, 0}, {0, 250}}) {
      QCOMPARE(Pixel(x, y), clWhite);
    }
    QCOMPARE(Pixel(1, 1), InfoBk());
    QCOMPARE(Pixel(100, 50), clBlack);
    QCOMPARE(Pixel(50, 50), clBlack);  // no red start marker
    QCOMPARE(Pixel(53, 53), InfoBk()); // the marker is gone
  }

  void newInTheMiddleOfAPolygonStartsAgainAtRecordZero() {
    Click(100, 100);
    Click(200, 100);
    Press(Form1->Button5);
    QCOMPARE(Drawing->VertexCount, 0);
    QCOMPARE(Drawing->Vertices[1].tag, -1);
    QCOMPARE(Drawing->Vertices[2].x, 0);
    QCOMPARE(Pixel(150, 100), InfoBk());
    Click(300, 300);
    QCOMPARE(Drawing->VertexCount, 2);
    QCOMPARE(Drawing->Vertices[0].tag, 0);
    QCOMPARE(Drawing->Vertices[1].tag, 1);
    QCOMPARE(Drawing->Vertices[1].x, 300);
    QCOMPARE(Pixel(250, 200), InfoBk()); // no line from the abandoned polygon
  }

  void eraseRightAfterNewShowsAnEmptyFramedArea() {
    DrawPolygon({{50, 50}, {150, 50}, {150, 150}});
    Press(Form1->Button5);
    Press(Form1->Button2);
    QCOMPARE(Pixel(0, 0), clWhite);
    QCOMPARE(Pixel(609, 499), clWhite);
    QCOMPARE(Pixel(100, 50), InfoBk());
    QCOMPARE(Pixel(50, 50), InfoBk());
  }

  void newKeepsTheFillColourAndClearsTheCheckBox() {
    ChooseColor(QColor(0, 0, 255), true);
    Press(Form1->Objekt);
    QVERIFY(ApplyToAll);
    Press(Form1->Button3);
    Press(Form1->Button5);
    QCOMPARE(FillColor, TColor(0xFF0000));
    QCOMPARE(Form1->Panel5->Color(), TColor(0xFF0000));
    QVERIFY(!Form1->Objekt->Checked);
    QVERIFY(!ApplyToAll);
    QVERIFY(!SelectMode);
    QCOMPARE(Selected, 0);
    for (int x = 0; x < 610; ++x) {
      QCOMPARE(Pixel(x, 0), InfoBk()); // no frame
    }
  }

  // ---- colour and check box ----

  void colourDialogConfirmCancelAndReopen() {
    QCOMPARE(ChooseColor(QColor(200, 20, 10), true), QColor(128, 128, 128));
    QCOMPARE(FillColor, TColor(0x0A14C8));
    QCOMPARE(Form1->Panel5->Color(), TColor(0x0A14C8));
    QCOMPARE(ChooseColor(QColor(0, 255, 0), false), QColor(200, 20, 10));
    QCOMPARE(FillColor, TColor(0x0A14C8));
    QCOMPARE(Form1->Panel5->Color(), TColor(0x0A14C8));
    QCOMPARE(ChooseColor(QColor(1, 2, 3), false), QColor(200, 20, 10));
    const QImage swatch = Form1->Panel5->Handle()->grab().toImage();
    QCOMPARE(FromQColor(swatch.pixelColor(16, 16)), TColor(0x0A14C8));
  }

  void checkBoxSetsApplyToAll() {
    Press(Form1->Objekt);
    QVERIFY(Form1->Objekt->Checked);
    QVERIFY(ApplyToAll);
    Press(Form1->Objekt);
    QVERIFY(!ApplyToAll);
  }

  // ---- no stray lines ----

  void noStrayLineAfterEraseOrSelection_data() {
    QTest::addColumn<int>("command"); // 0 Erase, 1 a selection click
    QTest::newRow("after Erase") << 0;
    QTest::newRow("after a selection click") << 1;
  }

  void noStrayLineAfterEraseOrSelection() {
    QFETCH(int, command);
    DrawPolygon({{50, 50}, {150, 50}, {150, 150}, {50, 150}});
    if (command == 0) {
      Press(Form1->Button2);
    } else {
      Press(Form1->Button3);
      Click(100, 100);
      Press(Form1->Button4);
    }
    auto before = Snapshot();
    RightClick();
    QVERIFY(AllWithin(Changed(before, Snapshot()), 50, 50, 5));
    before = Snapshot();
    Click(500, 400);
    QVERIFY(AllWithin(Changed(before, Snapshot()), 500, 400, 2));
    before = Snapshot();
    Click(500, 300);
    QVERIFY(AllWithin(Changed(before, Snapshot()), 500, 350, 52));
    QCOMPARE(Pixel(500, 350), clBlack);
  }

  // ---- refusals at capacity ----

  void fiftyFirstVertexIsRefused() {
    ClickRing(100, 100, 50);
    QCOMPARE(Drawing->VertexCount, 51);
    const TableSnapshot table = TableNow();
    const auto before = Snapshot();
    Click(400, 400);
    QCOMPARE(TableDifference(table, TableNow()), QString());
    QVERIFY(Changed(before, Snapshot()).empty());
    QVERIFY(Caption(Form1->Panel3).find("50 vertices") != std::string::npos);
    RightClick();
    Click(400, 400);
    QCOMPARE(Drawing->VertexCount, 53);
    QVERIFY(Caption(Form1->Panel3).find("50 vertices") == std::string::npos);
  }

  void fullVertexTableRefusesAndDrawsEveryStoredVertex() {
    // Nine polygons of 49 vertices take 450 records, a tenth of 48 takes 49 more: 499.
    for (int p = 0; p < 9; ++p) {
      ClickRing(20 + 60 * (p % 9), 20, 49);
      RightClick();
    }
    ClickRing(20, 300, 48);
    QCOMPARE(Drawing->VertexCount, 499);
    Click(580, 480); // record 499, the last: stored and drawn
    QCOMPARE(Drawing->VertexCount, 500);
    QCOMPARE(Drawing->Vertices[499].x, 580);
    QCOMPARE(Pixel(580, 480), clBlack);
    const TableSnapshot table = TableNow();
    auto before = Snapshot();
    Click(560, 480);
    QCOMPARE(TableDifference(table, TableNow()), QString());
    QVERIFY(Changed(before, Snapshot()).empty());
    QVERIFY(Caption(Form1->Panel3).find("500 records") != std::string::npos);
    RightClick();
    before = Snapshot();
    Click(560, 480); // a new polygon needs two records
    QCOMPARE(TableDifference(table, TableNow()), QString());
    QVERIFY(Changed(before, Snapshot()).empty());
    QVERIFY(Caption(Form1->Panel3).find("500 records") != std::string::npos);
    Press(Form1->Button5);
    QCOMPARE(Caption(Form1->Panel3), std::string());
  }

  void oneHundredAndFirstPolygonIsRefused() {
    for (int p = 0; p < 100; ++p) {
      Click(5 + 6 * (p % 100), 5 + (p % 7) * 60);
      RightClick();
    }
    QCOMPARE(Drawing->PolygonCount, 100);
    const TableSnapshot table = TableNow();
    const auto before = Snapshot();
    Click(300, 450);
    QCOMPARE(TableDifference(table, TableNow()), QString());
    QVERIFY(Changed(before, Snapshot()).empty());
    QVERIFY(Caption(Form1->Panel3).find("100 polygons") != std::string::npos);
    QVERIFY(StartNewPolygon);
  }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
