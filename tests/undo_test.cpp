// Undo and Redo of every action, and Backspace and Esc while a polygon is being entered, with
// real key and mouse events: the table, the editor state and every pixel return to what they
// were; the hint in the strip under the drawing area; the history's memory.
#include <QKeyEvent>
#include <cmath>
#include <new>
#include <random>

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

void Undo() { PressKey(Qt::Key_Z, Qt::ControlModifier); }
void Redo() { PressKey(Qt::Key_Y, Qt::ControlModifier); }

// Everything a step of the history returns to: the tables, the pixels, and the editor state.
struct Moment {
  TableSnapshot table;
  std::vector<std::uint32_t> pixels;
  int polygonCount;
  TColor fillColor;
  TColor swatch;
  int selected;
  bool startNew;
  std::vector<FillRecord> fills;
  QString file;
  // Parts that change outside the steps too (the mode and Apply for all): what the step that led
  // here found and left, for what Undo leaves of them.
  bool selectMode;
  bool applyToAll;
};

Moment MomentNow() {
  return {TableNow(),
          Snapshot(),
          Drawing->PolygonCount,
          FillColor,
          Form1->Panel5->Color,
          Selected,
          StartNewPolygon,
          Form1->CurrentDrawing().fills,
          Form1->Document().Path(),
          SelectMode,
          ApplyToAll};
}

// Empty when the window is as at `m`, else what differs.
QString MomentDifference(const Moment &m) {
  const Moment now = MomentNow();
  QString d = TableDifference(m.table, now.table);
  if (d.isEmpty()) {
    d = PictureDifference(m.pixels, now.pixels);
  }
  if (d.isEmpty() && m.polygonCount != now.polygonCount) {
    d = QString("PolygonCount %1, expected %2").arg(now.polygonCount).arg(m.polygonCount);
  }
  if (d.isEmpty() && (m.fillColor != now.fillColor || m.swatch != now.swatch)) {
    d = QString("fill colour %1, expected %2").arg(now.fillColor, 0, 16).arg(m.fillColor, 0, 16);
  }
  if (d.isEmpty() && m.selected != now.selected) {
    d = QString("Selected %1, expected %2").arg(now.selected).arg(m.selected);
  }
  if (d.isEmpty() && m.startNew != now.startNew) {
    d = "StartNewPolygon differs";
  }
  if (d.isEmpty() && m.fills != now.fills) {
    d = QString("%1 fills, expected %2").arg(now.fills.size()).arg(m.fills.size());
  }
  if (d.isEmpty() && m.file != now.file) {
    d = "the drawing's file is " + now.file + ", expected " + m.file;
  }
  return d;
}

// Random sessions of every action, each made through the widgets as a user makes it.
class Session {
public:
  explicit Session(unsigned seed) : random_(seed) {}

  int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // A point on the area, now and then on one of the stored vertices or near it.
  QPoint Point() {
    if (Drawing->VertexCount > 0 && Between(0, 2) == 0) {
      const Vertex &v = Drawing->Vertices[Between(0, Drawing->VertexCount - 1)];
      return {std::clamp(v.x + Between(-4, 4), 0, AreaWidth - 1),
              std::clamp(v.y + Between(-4, 4), 0, AreaHeight - 1)};
    }
    return {Between(0, AreaWidth - 1), Between(0, AreaHeight - 1)};
  }

  // One action; its name, for the messages. In Select mode, mostly editing.
  QString Act() {
    const int editing[] = {11, 11, 11, 14, 14, 15, 0};
    switch (SelectMode && Between(0, 2) > 0 ? editing[Between(0, 6)] : Between(0, 22)) {
    case 4:
      RightClick();
      return "a right click";
    case 5:
      Press(Form1->Button1);
      return "Fill";
    case 6:
      Press(Form1->Button2);
      return "Erase";
    case 7:
      if (Between(0, 3) == 0) {
        Answer([] { Press(Form1->Button5); }, QMessageBox::Discard);
        return "New";
      }
      Press(Form1->Button3);
      return "Select";
    case 8:
      Press(Form1->Button4);
      return "Polygon";
    case 9:
      Press(Form1->Objekt);
      return "the check box";
    case 10:
      ChooseColor(QColor(Between(0, 255), Between(0, 255), Between(0, 255)), Between(0, 3) > 0);
      return "the colour dialog";
    case 11:
    case 12:
    case 13: {
      const QPoint from = Point();
      std::vector<QPoint> path;
      for (int n = Between(1, 4); n > 0; --n) {
        path.push_back(QPoint(Between(-20, AreaWidth + 20), Between(-20, AreaHeight + 20)));
      }
      Drag(from, path);
      return "a drag";
    }
    case 14: {
      const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
      PressKey(keys[Between(0, 3)], Between(0, 3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
      return "an arrow key";
    }
    case 15:
      PressKey(Qt::Key_Delete);
      return "Delete";
    case 16:
      PressKey(Between(0, 2) > 0 ? Qt::Key_Backspace : Qt::Key_Escape);
      return "Backspace or Esc";
    case 17:
      if (Between(0, 3) == 0) {
        const char *lessons[] = {":/examples/01-quadrilateral.svg",
                                 ":/examples/06-concave-notch.svg", ":/examples/09-comb.svg"};
        const QString lesson = lessons[Between(0, 2)];
        Answer([&] { QVERIFY(Form1->OpenLesson(lesson)); }, QMessageBox::Discard);
        return "opening a lesson";
      }
      Press(Form1->Objekt);
      Press(Form1->Button1);
      Press(Form1->Objekt);
      return "Fill for all";
    default: {
      const QPoint p = Point();
      Click(p.x(), p.y());
      return "a left click";
    }
    }
  }

private:
  std::mt19937 random_;
};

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
    DrawPolygon(kLargeQuadrilateral);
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

  // A key the window leaves and a button takes (an arrow key moves the focus), then a key to the
  // window itself in the same memory, as two key presses made one after the other in one place
  // are: the second is the window's, and it works.
  void aKeyAfterOneAButtonTookIsTheWindows_data() {
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("records"); // after it
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 2;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << 0;
  }

  void aKeyAfterOneAButtonTookIsTheWindows() {
    QFETCH(int, second);
    QFETCH(int, records);
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    Click(100, 100);
    Click(300, 120);
    QWidget *button = Form1->Button1->Handle();
    button->setFocus();
    alignas(QKeyEvent) unsigned char memory[sizeof(QKeyEvent)];
    auto *left = new (memory) QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(button, left);
    QVERIFY(left->isAccepted());
    QVERIFY(!button->hasFocus()); // the button took it
    left->~QKeyEvent();
    auto *key = new (memory) QKeyEvent(QEvent::KeyPress, second, Qt::NoModifier);
    QApplication::sendEvent(Form1->Handle(), key);
    key->~QKeyEvent();
    QCOMPARE(Drawing->VertexCount, records);
  }

  // A click's pixels are found after its repaint, on the next turn of the event loop: Undo and
  // Redo, another click, and a drawing outside any step before that turn find them as they were.
  void undoRightAfterAClickRestoresEveryPixel_data() {
    QTest::addColumn<int>("between");
    QTest::newRow("Undo before the loop turns") << 0;
    QTest::newRow("Undo after the loop turns") << 1;
    QTest::newRow("another click before the loop turns") << 2;
    QTest::newRow("a drawing outside any step before the loop turns") << 3;
  }

  void undoRightAfterAClickRestoresEveryPixel() {
    QFETCH(int, between);
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    for (QAction *action : Form1->Handle()->actions()) {
      (action->text() == "&Undo" ? undo : action->text() == "&Redo" ? redo : action) = action;
    }
    QVERIFY(undo && redo);
    DrawPolygon(kLargeQuadrilateral);
    Press(Form1->Button1);
    Click(100, 100);
    QCoreApplication::processEvents();
    const Moment before = MomentNow();
    Click(420, 390); // a long line over the fill, its outline and the area beyond
    QVERIFY(!Form1->History().Finished());
    const Moment clicked = MomentNow();
    std::vector<std::uint32_t> expected = before.pixels;
    switch (between) {
    case 1:
      QCoreApplication::processEvents();
      QVERIFY(Form1->History().Finished());
      break;
    case 2:
      Click(200, 450);
      QVERIFY(!Form1->History().Finished());
      undo->trigger();
      break;
    case 3: {
      // Over the line: Undo puts back the click's own pixels, and keeps the others drawn.
      TCanvas &canvas = *Form1->Image1->Canvas;
      canvas.Brush->Color = clRed;
      canvas.Pen->Color = clRed;
      canvas.Rectangle(250, 200, 330, 300);
      const std::vector<std::uint32_t> drawn = Snapshot();
      for (std::size_t i = 0; i < expected.size(); ++i) {
        if (clicked.pixels[i] == before.pixels[i]) {
          expected[i] = drawn[i];
        }
      }
      QCoreApplication::processEvents();
      break;
    }
    default:
      break;
    }
    undo->trigger();
    QString d = PictureDifference(expected, Snapshot());
    QVERIFY2(d.isEmpty(), qPrintable(d));
    QCOMPARE(Drawing->VertexCount, before.table.vertexCount);
    if (between != 3) {
      QVERIFY2(MomentDifference(before).isEmpty(), qPrintable(MomentDifference(before)));
      redo->trigger();
      QVERIFY2(MomentDifference(clicked).isEmpty(), qPrintable(MomentDifference(clicked)));
    }
  }

  void keysDoNothingWithNoPolygonBeingEntered() {
    State before = Now();
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Escape);
    EXPECT_STATE(before);
    DrawPolygon(kWideTriangle);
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
    DrawPolygon(kHalfSquare);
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

  // ---- Undo and Redo ----

  // Undo as a property: in random sessions of every action, with undos and redos among them,
  // each Undo and Redo returns the window to what it was at that step; undoing all of them
  // returns the first table and pixels, redoing all the last. The mode and Apply for all, which
  // change outside the steps too, return where the step undone or redone changed them.
  void undoAndRedoRetraceEverySession() {
    for (unsigned seed = 1; seed <= 15; ++seed) {
      DestroyMainWindow();
      CreateMainWindow();
      QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
      Session session(seed);
      std::vector<Moment> at = {MomentNow()}; // at each step done, from none
      // For each step, the mode and Apply for all it found and left.
      std::vector<std::pair<Moment, Moment>> around = {{at[0], at[0]}};
      auto check = [&](const QString &what) {
        const int done = Form1->History().Done();
        const QString d = MomentDifference(at[static_cast<std::size_t>(done)]);
        QVERIFY2(d.isEmpty(), qPrintable(QString("seed %1, %2: %3").arg(seed).arg(what, d)));
      };
      auto undo = [&] {
        const auto &[before, after] = around[static_cast<std::size_t>(Form1->History().Done())];
        const bool mode = SelectMode;
        const bool all = ApplyToAll;
        Undo();
        check("after Undo");
        QCOMPARE(SelectMode, before.selectMode != after.selectMode ? before.selectMode : mode);
        QCOMPARE(ApplyToAll, before.applyToAll != after.applyToAll ? before.applyToAll : all);
        QCOMPARE(Form1->Objekt->Checked(), ApplyToAll);
      };
      auto redo = [&] {
        const auto &[before, after] = around[static_cast<std::size_t>(Form1->History().Done()) + 1];
        const bool mode = SelectMode;
        const bool all = ApplyToAll;
        Redo();
        check("after Redo");
        QCOMPARE(SelectMode, before.selectMode != after.selectMode ? after.selectMode : mode);
        QCOMPARE(ApplyToAll, before.applyToAll != after.applyToAll ? after.applyToAll : all);
      };
      for (int n = 0; n < 70; ++n) {
        const int done = Form1->History().Done();
        const std::size_t recorded = Form1->History().Recorded();
        if (done > 0 && session.Between(0, 9) == 0) {
          undo();
          continue;
        }
        if (done < Form1->History().Steps() && session.Between(0, 4) == 0) {
          redo();
          continue;
        }
        const Moment before = MomentNow();
        const QString what = session.Act();
        if (Form1->History().Recorded() != recorded) {
          QCOMPARE(Form1->History().Done(), done + 1);
          at.resize(static_cast<std::size_t>(done) + 1);
          around.resize(static_cast<std::size_t>(done) + 1);
          at.push_back(MomentNow());
          around.push_back({before, at.back()});
        } else {
          // An action that made no step changed nothing a step keeps.
          const QString d = MomentDifference(at[static_cast<std::size_t>(done)]);
          QVERIFY2(d.isEmpty(),
                   qPrintable(QString("seed %1, %2 made no step, yet: %3").arg(seed).arg(what, d)));
        }
      }
      const int steps = Form1->History().Steps();
      while (Form1->History().Done() > 0) {
        undo();
      }
      QCOMPARE(MomentDifference(at[0]), QString());
      while (Form1->History().Done() < steps) {
        redo();
      }
      QCOMPARE(MomentDifference(at.back()), QString());
    }
  }

  void theStripSaysWhatWasUndoneAndRedone() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    Undo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Nothing to undo."));
    DrawPolygon(kWideTriangle);
    Press(Form1->Button1);
    Undo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Undone: Fill"));
    Redo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Redone: Fill"));
    Redo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Nothing to redo."));
    PressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // the other key for Redo
    QCOMPARE(Caption(Form1->Panel3), std::string("Nothing to redo."));
    Undo();
    Undo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Undone: Close polygon"));
    // The next action's word replaces it, here the hint of the polygon entered again.
    Click(150, 200);
    QCOMPARE(Caption(Form1->Panel3), kHint);
  }

  // A new action after Undo drops the steps that were undone.
  void aNewActionDropsWhatWasUndone() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    DrawPolygon(kWideTriangle);
    Press(Form1->Button1);
    Undo();
    QCOMPARE(Form1->History().Steps(), Form1->History().Done() + 1);
    Press(Form1->Button2);
    QCOMPARE(Form1->History().Steps(), Form1->History().Done());
    QCOMPARE(Form1->History().UndoName(), std::string("Erase"));
  }

  // Backspace takes back the last point as Ctrl+Z takes back its click: the same table and pixels.
  // It is a step itself, which Ctrl+Z takes back in turn.
  void backspaceAndUndoAgree() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    DrawPolygon(kLargeQuadrilateral);
    Press(Form1->Button1);
    Click(100, 100);
    Click(300, 120);
    const State two = Now();
    Click(200, 300);
    const State three = Now();
    Undo();
    EXPECT_STATE(two);
    Redo();
    EXPECT_STATE(three);
    Key(Qt::Key_Backspace);
    EXPECT_STATE(two);
    QCOMPARE(Form1->History().UndoName(), std::string("Remove point"));
    Undo();
    EXPECT_STATE(three);
    // Past a colour choice, as ever: the colour stays.
    ChooseColor(QColor(10, 200, 30), true);
    const TColor chosen = FillColor;
    Key(Qt::Key_Backspace);
    EXPECT_STATE(two);
    QCOMPARE(FillColor, chosen);
    // A right click undone: the polygon is being entered again, and Esc takes all its points.
    Click(200, 300);
    RightClick();
    Undo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Undone: Close polygon"));
    Key(Qt::Key_Escape);
    QVERIFY(StartNewPolygon);
    QCOMPARE(Drawing->VertexCount, 5);
    QCOMPARE(Form1->History().UndoName(), std::string("Remove points"));
    Undo();
    EXPECT_STATE(three);
  }

  // The mode and Apply for all are no steps: Undo leaves them as the user set them, unless the
  // step it takes back changed them.
  void undoLeavesTheModeAndTheBoxUnlessTheStepChangedThem() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    DrawPolygon(kWideTriangle);
    Press(Form1->Button1);
    Press(Form1->Objekt);
    Undo(); // the Fill
    QVERIFY(ApplyToAll);
    QVERIFY(Form1->Objekt->Checked());
    Redo();
    Answer([] { Press(Form1->Button5); }, QMessageBox::Discard); // New clears the box
    QVERIFY(!ApplyToAll);
    Undo();
    QVERIFY(ApplyToAll);
    QVERIFY(Form1->Objekt->Checked());
    Press(Form1->Button3);
    QVERIFY(SelectMode);
    Undo(); // Select
    QVERIFY(!SelectMode);
  }

  // Any action can be a step (RecordStep); one stopped by an exception is a step of what it did
  // until then, which Undo takes back.
  void anActionStoppedByAnExceptionIsUndoneAsFarAsItWent() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    DrawPolygon(kWideTriangle);
    const State before = Now();
    const QString shown = ExceptionBoxDuring([] {
      Application->Dispatch([] {
        Form1->RecordStep("Paint", [] {
          TCanvas *canvas = Form1->Image1->Canvas;
          canvas->Pen->Color = clRed;
          canvas->MoveTo(10, 10);
          canvas->LineTo(200, 10);
          throw Exception("stopped");
        });
      });
    });
    QCOMPARE(shown, QString("stopped"));
    QCOMPARE(Pixel(100, 10), clRed);
    Undo();
    EXPECT_STATE(before);
    QCOMPARE(Caption(Form1->Panel3), std::string("Undone: Paint"));
  }

  // ---- the history's memory ----

  // A step keeps what it changed: Fill on all of 100 polygons, each time in another colour, keeps
  // its runs of pixels, far from whole pictures, and the history of 1000 of them stays under
  // 64 MiB.
  void aStepOfFillOnAllKeepsRunsNotPictures() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 10; ++column) {
        const int x = 61 * column;
        const int y = 50 * row;
        DrawPolygon({{x + 5, y + 2}, {x + 66, y + 6}, {x + 58, y + 47}, {x + 2, y + 40}});
      }
    }
    Press(Form1->Objekt);
    const std::size_t start = Form1->History().Bytes();
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
      FillColor = static_cast<TColor>(0x102030 * (i + 1)); // without a step of its own
      Press(Form1->Button1);
    }
    const double perStep = double(Form1->History().Bytes() - start) / steps;
    QVERIFY2(perStep * EditHistory::MaxSteps + static_cast<double>(start) < 64.0 * 1024 * 1024,
             qPrintable(QString("%1 bytes a step").arg(perStep)));
    QVERIFY2(perStep < 610.0 * 500 * 4 / 10, qPrintable(QString("%1 bytes a step").arg(perStep)));
    // What is kept is enough.
    const State last = Now();
    Undo();
    Redo();
    EXPECT_STATE(last);
  }

  // The last 1000 steps are kept: those before them are gone, and what they did stays.
  void theLast1000StepsAreKept() {
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
    DrawPolygon(kWideTriangle);
    Press(Form1->Button3);
    AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 100, 100);
    AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 100, 100);
    QVERIFY(Form1->History().Steps() < 10);
    // Four steps right, then left and right by turns: 1004 steps, every one moving the vertex.
    for (int i = 0; i < 1004; ++i) {
      PressKey(i < 4 || i % 2 == 1 ? Qt::Key_Right : Qt::Key_Left);
    }
    QCOMPARE(Form1->History().Steps(), EditHistory::MaxSteps);
    QCOMPARE(Drawing->Vertices[1].x, 104);
    for (int i = 0; i < EditHistory::MaxSteps; ++i) {
      Undo();
    }
    QCOMPARE(Caption(Form1->Panel3), std::string("Undone: Nudge vertex"));
    // The steps no longer kept are the first, the polygon and the first four nudges among them.
    QCOMPARE(Drawing->Vertices[1].x, 104);
    QCOMPARE(Drawing->VertexCount, 4);
    Undo();
    QCOMPARE(Caption(Form1->Panel3), std::string("Nothing to undo."));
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
    DrawPolygon(kHalfSquare);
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
