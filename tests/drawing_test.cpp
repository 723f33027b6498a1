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

void ClickAll(const Points &points) {
  for (const auto &[x, y] : points) {
    Click(x, y);
  }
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
    DrawPolygon(kWideTriangle);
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
    DrawPolygon(kWideTriangle);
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
    DrawPolygon(kSmallSquare);
    DrawPolygon(kSquare);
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
    DrawPolygon(kSmallSquare);
    DrawPolygon(kSquare);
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
    DrawPolygon(kSmallSquare);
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
    DrawPolygon(kSmallSquare);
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
    DrawPolygon(kSmallSquare);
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

  // ---- presses outside the area, delivered to it while another button holds the mouse ----

  void pressOutsideWhileAButtonIsHeldDoesNothing_data() {
    QTest::addColumn<bool>("entering"); // two vertices clicked before
    QTest::addColumn<int>("held");      // pressed first, on the area, and held
    QTest::addColumn<int>("pressed");   // then pressed at `outside`
    QTest::addColumn<QPointF>("outside");
    const int left = Qt::LeftButton;
    const int right = Qt::RightButton;
    const int middle = Qt::MiddleButton;
    QTest::newRow("right held, left press on the buttons (an error box)")
        << false << right << left << QPointF(700, 250);
    QTest::newRow("middle held while entering, left press on the buttons (a vertex at 700)")
        << true << middle << left << QPointF(700, 250);
    QTest::newRow("left held while entering, right press under the area")
        << true << left << right << QPointF(300, 510);
    QTest::newRow("middle held, left press in the column right of the area")
        << true << middle << left << QPointF(610, 100);
    QTest::newRow("middle held, left press in the row below the area")
        << true << middle << left << QPointF(100, 500);
    QTest::newRow("right held, left press left of the window")
        << false << right << left << QPointF(-3, 100);
    QTest::newRow("middle held, left press above the window")
        << true << middle << left << QPointF(200, -0.5);
  }

  void pressOutsideWhileAButtonIsHeldDoesNothing() {
    QFETCH(bool, entering);
    QFETCH(int, held);
    QFETCH(int, pressed);
    QFETCH(QPointF, outside);
    const auto heldButton = Qt::MouseButton(held);
    const auto pressedButton = Qt::MouseButton(pressed);
    DrawPolygon({{50, 50}, {150, 50}, {100, 150}});
    if (entering) {
      Click(400, 250);
      Click(500, 260);
    }
    WindowMouse(QEvent::MouseButtonPress, heldButton, heldButton, QPointF(300, 250));
    WindowMouse(QEvent::MouseMove, Qt::NoButton, heldButton, outside);
    const TableSnapshot table = TableNow();
    const auto pixels = Snapshot();
    const bool startNew = StartNewPolygon;
    const std::string strip = Caption(Form1->Panel3);
    const QString box = ExceptionBoxDuring([&] {
      WindowMouse(QEvent::MouseButtonPress, pressedButton, heldButton | pressedButton, outside);
      WindowMouse(QEvent::MouseButtonRelease, pressedButton, heldButton, outside);
    });
    WindowMouse(QEvent::MouseButtonRelease, heldButton, Qt::NoButton, outside);
    QCOMPARE(box, QString());
    QCOMPARE(TableDifference(table, TableNow()), QString());
    QCOMPARE(PictureDifference(pixels, Snapshot()), QString());
    QCOMPARE(StartNewPolygon, startNew);
    QCOMPARE(Caption(Form1->Panel3), strip);
    // The next click on the area is a vertex as usual.
    Click(450, 400);
    QCOMPARE(Drawing->Vertices[Drawing->VertexCount - 1].x, 450);
    QCOMPARE(Pixel(450, 400), clBlack);
  }

  // ---- Erase and selection while a polygon is being entered ----

  void eraseWhileEnteringLeavesThePolygonOpen_data() {
    QTest::addColumn<int>("variant");
    QTest::newRow("Erase") << 0;
    // The polygon table then holds the polygon with one vertex fewer than it has.
    QTest::newRow("Erase after Select, Polygon and one more point") << 1;
    QTest::newRow("Erase twice") << 2;
  }

  // After Erase the area shows what it would had the polygon's points been clicked after Erase:
  // the closed outlines in the white frame, and the open polygon's discs and lines without a
  // closing edge; the next point and the right click join it.
  void eraseWhileEnteringLeavesThePolygonOpen() {
    QFETCH(int, variant);
    const Points closed = {{50, 350}, {150, 350}, {100, 450}};
    const Points open = {{300, 100}, {500, 100}, {500, 300}, {350, 250}};
    DrawPolygon(closed);
    Press(Form1->Button1); // a fill and start markers, which Erase takes away
    ClickAll({open.begin(), open.begin() + 3});
    if (variant == 1) {
      Press(Form1->Button3);
      Press(Form1->Button4);
    }
    Click(open[3].first, open[3].second);
    Press(Form1->Button2);
    if (variant == 2) {
      Press(Form1->Button2);
    }
    QVERIFY(!StartNewPolygon);
    const auto erased = Snapshot();
    Click(400, 400);
    RightClick();
    const auto closedAfter = Snapshot();

    DestroyMainWindow();
    CreateMainWindow();
    DrawPolygon(closed);
    Press(Form1->Button1);
    Press(Form1->Button2);
    ClickAll(open);
    QCOMPARE(PictureDifference(Snapshot(), erased), QString());
    Click(400, 400);
    RightClick();
    QCOMPARE(PictureDifference(Snapshot(), closedAfter), QString());
  }

  // Marking the polygon being entered red, and black again, draws its edges and discs but no
  // edge from its last point back to its first, which it does not have yet.
  void selectingThePolygonBeingEnteredDrawsNoClosingEdge() {
    DrawPolygon({{50, 350}, {150, 350}, {100, 450}});
    ClickAll({{300, 100}, {500, 100}, {500, 300}}); // a closing edge would pass (400, 200)
    Press(Form1->Button3);
    auto before = Snapshot();
    Click(450, 150);
    QCOMPARE(Selected, 1);
    // (The first polygon, left of column 200, is drawn black again as the old selection.)
    const auto changed = Changed(before, Snapshot());
    std::vector<std::pair<int, int>> marked;
    std::copy_if(changed.begin(), changed.end(), std::back_inserter(marked),
                 [](const std::pair<int, int> &p) { return p.first > 200; });
    QVERIFY(!marked.empty());
    for (const auto &[x, y] : marked) {
      // On the edge along row 100 or the one along column 500, or their discs.
      QVERIFY2(y <= 102 || x >= 498, qPrintable(QString("pixel %1,%2 changed").arg(x).arg(y)));
      QCOMPARE(Pixel(x, y), clRed);
    }
    QCOMPARE(Pixel(400, 100), clRed);
    QCOMPARE(Pixel(400, 200), InfoBk());
    Click(100, 400); // the other polygon: the open one is drawn black again
    QCOMPARE(Selected, 0);
    QCOMPARE(Pixel(400, 100), clBlack);
    QCOMPARE(Pixel(500, 200), clBlack);
    QCOMPARE(Pixel(400, 200), InfoBk());
    Press(Form1->Button4);
    Click(300, 300);
    RightClick(); // the closing edge runs up column 300
    QCOMPARE(Pixel(300, 200), clBlack);
    QCOMPARE(Pixel(400, 200), InfoBk());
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
