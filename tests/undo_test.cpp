// Backspace and Esc while a polygon is being entered, with real key and mouse events: the table
// and every pixel return to what they were before the clicks taken back; and the hint in the
// strip under the drawing area.
#include <cmath>

#include "FormHarness.h"

using namespace harness;

namespace {

const std::string kHint =
    "Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.";

struct State {
  TableSnapshot table;
  std::vector<std::uint32_t> pixels;
  bool startNew;
};

State Now() { return {TableNow(), Snapshot(), StartNewPolygon}; }

// Empty when equal, else what differs.
QString Difference(const State &a, const State &b) {
  const QString table = TableDifference(a.table, b.table);
  if (!table.isEmpty()) {
    return table;
  }
  const auto changed = Changed(a.pixels, b.pixels);
  if (!changed.empty()) {
    return QString("%1 pixels differ, the first at %2,%3")
        .arg(changed.size())
        .arg(changed[0].first)
        .arg(changed[0].second);
  }
  if (a.startNew != b.startNew) {
    return "StartNewPolygon differs";
  }
  return {};
}

#define EXPECT_STATE(expected)                                                                     \
  do {                                                                                             \
    const QString d = Difference(expected, Now());                                                 \
    QVERIFY2(d.isEmpty(), qPrintable(d));                                                          \
  } while (false)

// Keys reach the window through whatever control has the focus, as a user's do.
void Key(Qt::Key key) { QTest::keyClick(Form1->Button1->Handle(), key); }

} // namespace

class UndoTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  void backspaceAfterThreeClicksLeavesWhatTwoLeft() {
    Click(100, 100);
    Click(300, 120);
    const State two = Now();
    Click(200, 300);
    Key(Qt::Key_Backspace);
    EXPECT_STATE(two);
    Click(250, 250); // the polygon goes on from its second vertex
    QCOMPARE(Drawing->VertexCount, 4);
    QCOMPARE(Pixel(275, 185), clBlack);
  }

  void backspaceToNothingAndEscRestoreTheDrawingUnderneath_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Backspace three times") << false;
    QTest::newRow("Esc") << true;
  }

  void backspaceToNothingAndEscRestoreTheDrawingUnderneath() {
    QFETCH(bool, escape);
    DrawPolygon({{50, 50}, {400, 60}, {380, 400}, {60, 380}});
    Press(Form1->Button1); // filled grey, with markers and outline
    const State before = Now();
    Click(100, 100); // over the fill, the outline and the start marker's neighbourhood
    Click(400, 60);
    Click(52, 48);
    if (escape) {
      Key(Qt::Key_Escape);
    } else {
      for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Backspace);
      }
    }
    EXPECT_STATE(before);
    Click(300, 300); // a new polygon, with its separator where the cancelled one's was
    QCOMPARE(Drawing->Vertices[5].tag, 0);
    QCOMPARE(Drawing->Vertices[6].x, 300);
    QCOMPARE(Drawing->VertexCount, 7);
  }

  void keysDoNothingWithNoPolygonBeingEntered() {
    State before = Now();
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Escape);
    EXPECT_STATE(before);
    DrawPolygon({{100, 100}, {300, 100}, {200, 250}});
    before = Now();
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Escape);
    EXPECT_STATE(before);
  }

  void whatDrewSinceTheClicksEndsWhatCanBeTakenBack_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("Erase") << 0;
    QTest::newRow("Select") << 1;
    QTest::newRow("a selection click") << 2;
    QTest::newRow("Fill") << 3;
    QTest::newRow("New") << 4;
  }

  void whatDrewSinceTheClicksEndsWhatCanBeTakenBack() {
    QFETCH(int, command);
    DrawPolygon({{300, 300}, {400, 300}, {400, 400}});
    Click(100, 100);
    Click(200, 100);
    switch (command) {
    case 0:
      Press(Form1->Button2);
      break;
    case 1:
      Press(Form1->Button3);
      Press(Form1->Button4);
      break;
    case 2:
      Press(Form1->Button3);
      Click(390, 310);
      Press(Form1->Button4);
      break;
    case 3:
      Press(Form1->Button1);
      break;
    case 4:
      Press(Form1->Button5);
      break;
    }
    const State after = Now();
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Escape);
    EXPECT_STATE(after);
    if (command < 3) {
      // A click after it can be taken back, and only that one.
      Click(150, 200);
      Key(Qt::Key_Escape);
      EXPECT_STATE(after);
    }
  }

  void refusedClickThenBackspace() {
    for (int i = 0; i < 49; ++i) {
      Click(100 + (i % 10) * 4, 100 + (i / 10) * 4);
    }
    const State fortyNine = Now();
    Click(140, 120);
    Click(500, 400); // the 51st vertex: refused
    QVERIFY(Caption(Form1->Panel3).find("50 vertices") != std::string::npos);
    Key(Qt::Key_Backspace);
    EXPECT_STATE(fortyNine);
    QCOMPARE(Caption(Form1->Panel3), kHint);
    Click(500, 400); // now accepted
    QCOMPARE(Drawing->VertexCount, 51);
  }

  void hintAppearsAndGoes() {
    QCOMPARE(Caption(Form1->Panel3), std::string());
    Click(100, 100);
    QCOMPARE(Caption(Form1->Panel3), kHint);
    Click(200, 100);
    QCOMPARE(Caption(Form1->Panel3), kHint);
    RightClick();
    QCOMPARE(Caption(Form1->Panel3), std::string());
    Click(300, 300);
    QCOMPARE(Caption(Form1->Panel3), kHint);
    Key(Qt::Key_Escape);
    QCOMPARE(Caption(Form1->Panel3), std::string());
    Click(300, 300);
    Key(Qt::Key_Backspace);
    QCOMPARE(Caption(Form1->Panel3), std::string());
    Click(300, 300);
    Press(Form1->Button1); // Fill closes it, and says why the first polygon was not filled
    QCOMPARE(Caption(Form1->Panel3),
             std::string("Nothing to fill: this polygon has only 2 vertices; it takes 3 to "
                         "enclose an area."));
    Click(400, 400);
    Press(Form1->Button5);
    QCOMPARE(Caption(Form1->Panel3), std::string());
  }

  // The hint promises what Backspace does: it shows exactly while Backspace would take a point
  // back.
  void hintShowsWhileTheKeysWork_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("keysWork");
    QTest::newRow("Select") << 0 << false;
    QTest::newRow("a selection click") << 1 << false;
    QTest::newRow("Erase") << 2 << false;
    QTest::newRow("Polygon") << 3 << true;
    QTest::newRow("the check box") << 4 << true;
    QTest::newRow("a middle click") << 5 << true;
  }

  void hintShowsWhileTheKeysWork() {
    QFETCH(int, command);
    QFETCH(bool, keysWork);
    DrawPolygon({{300, 300}, {400, 300}, {400, 400}});
    Click(100, 100);
    Click(200, 100);
    switch (command) {
    case 0:
      Press(Form1->Button3);
      break;
    case 1:
      Press(Form1->Button3);
      Click(390, 310);
      break;
    case 2:
      Press(Form1->Button2);
      break;
    case 3:
      Press(Form1->Button4);
      break;
    case 4:
      Press(Form1->Objekt);
      break;
    case 5:
      Click(150, 150, mbMiddle);
      break;
    }
    QCOMPARE(Caption(Form1->Panel3) == kHint, keysWork);
    const int records = Drawing->VertexCount;
    Key(Qt::Key_Backspace);
    QCOMPARE(Drawing->VertexCount < records, keysWork);
    if (!keysWork && command != 1) {
      // A point clicked afterwards can be taken back, and the hint is back with it.
      Press(Form1->Button4);
      Click(150, 200);
      QCOMPARE(Caption(Form1->Panel3), kHint);
    }
  }

  // A refusal answers the click refused; the next action, whatever it is, replaces it. Moving
  // the pointer and presses that do nothing are no action.
  void refusalStandsUntilTheNextAction_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("strip"); // "refusal", "hint" or empty
    QTest::newRow("pointer moved") << 0 << "refusal";
    QTest::newRow("middle click") << 1 << "refusal";
    QTest::newRow("right click") << 2 << "";
    QTest::newRow("right click and Fill") << 3 << "";
    QTest::newRow("Backspace") << 4 << "hint";
    QTest::newRow("Erase") << 5 << "";
    QTest::newRow("Select") << 6 << "";
    QTest::newRow("Polygon") << 7 << "hint";
    QTest::newRow("the check box") << 8 << "hint";
  }

  void refusalStandsUntilTheNextAction() {
    QFETCH(int, action);
    QFETCH(QString, strip);
    // Fifty points round a circle, and a fifty-first that is refused.
    for (int i = 0; i < 50; ++i) {
      const double a = 6.283185307179586 * i / 50;
      Click(300 + static_cast<int>(100 * std::cos(a)), 250 + static_cast<int>(100 * std::sin(a)));
    }
    Click(500, 450);
    const std::string refusal = Caption(Form1->Panel3);
    QVERIFY(refusal.find("50 vertices") != std::string::npos);
    switch (action) {
    case 0:
      QTest::mouseMove(Form1->Image1->Handle(), QPoint(20, 30));
      break;
    case 1:
      Click(20, 30, mbMiddle);
      break;
    case 2:
      RightClick();
      break;
    case 3:
      RightClick();
      Press(Form1->Button1);
      break;
    case 4:
      Key(Qt::Key_Backspace);
      break;
    case 5:
      Press(Form1->Button2);
      break;
    case 6:
      Press(Form1->Button3);
      break;
    case 7:
      Press(Form1->Button4);
      break;
    case 8:
      Press(Form1->Objekt);
      break;
    }
    const std::string expected = strip == "refusal" ? refusal : strip == "hint" ? kHint : "";
    QCOMPARE(Caption(Form1->Panel3), expected);
  }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
