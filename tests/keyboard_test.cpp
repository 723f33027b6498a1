// The main window without a mouse: Tab reaches the drawing area and the swatch, the drawing
// area's cursor draws, closes, selects and moves vertices, and every action so taken goes the
// mouse's way, to the same pixels and the same steps of the history.
#include <QColorDialog>
#include <QImage>
#include <QPlainTextEdit>
#include <cmath>

#include <string>
#include <vector>

#include "FormHarness.h"
#include "edit/DrawingEditor.h"
#include "main/MessageLog.h"

using namespace harness;

namespace {

QWidget *Focus() { return QApplication::focusWidget(); }

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  PressKey(key, modifiers);
}

// Tab or Shift+Tab until `control` has the focus, as a user would; at most a round of the window.
void TabTo(TControl *control, bool back = false) {
  for (int i = 0; i < 20 && Focus() != control->Handle(); ++i) {
    back ? Key(Qt::Key_Backtab, Qt::ShiftModifier) : Key(Qt::Key_Tab);
  }
  QCOMPARE(Focus(), control->Handle());
}

// The drawing area's cursor moved to (x, y) with the arrow keys, ten pixels with Shift.
void CursorTo(int x, int y) {
  TImage *area = Form1->Image1;
  const auto walk = [](int from, int to, Qt::Key less, Qt::Key more) {
    const int d = to - from;
    for (int i = 0; i < std::abs(d) / 10; ++i) {
      Key(d < 0 ? less : more, Qt::ShiftModifier);
    }
    for (int i = 0; i < std::abs(d) % 10; ++i) {
      Key(d < 0 ? less : more);
    }
  };
  walk(area->KeyCursorX(), x, Qt::Key_Left, Qt::Key_Right);
  walk(area->KeyCursorY(), y, Qt::Key_Up, Qt::Key_Down);
  QCOMPARE(area->KeyCursorX(), x);
  QCOMPARE(area->KeyCursorY(), y);
}

// What the history holds, from the last step back to the first: each step's name and the
// drawing area's pixels once it is undone. Undoes every step, with the keys.
struct Undone {
  std::string name;
  std::vector<std::uint32_t> pixels;
};
std::vector<Undone> UndoAll() {
  std::vector<Undone> steps;
  while (Form1->History().CanUndo()) {
    const std::string name = Form1->History().UndoName();
    Key(Qt::Key_Z, Qt::ControlModifier);
    steps.push_back({name, Snapshot()});
  }
  return steps;
}

// The drawing area as the screen shows it, in its own pixels.
QImage OnScreen() {
  return Form1->Image1->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

const Points kTriangle = {{100, 80}, {300, 80}, {100, 280}};

} // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));
  }
  void cleanup() { DestroyMainWindow(); }

  // A triangle drawn with Space, Enter and Shift+Enter at the cursor, filled with Space on Fill,
  // leaves the pixels and the steps the same clicks leave, and Undo takes back each step to the
  // same pixels.
  void drawingAndFillingByKeyboardIsDrawingByMouse() {
    DrawPolygon(kTriangle);
    Press(Form1->Button1);
    const std::vector<std::uint32_t> byMouse = Snapshot();
    const TableSnapshot mouseTable = TableNow();
    const std::vector<Undone> mouseSteps = UndoAll();
    DestroyMainWindow();
    CreateMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));

    TabTo(Form1->Image1, true);
    const Qt::Key adds[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
    for (std::size_t i = 0; i < kTriangle.size(); ++i) {
      CursorTo(kTriangle[i].first, kTriangle[i].second);
      Key(adds[i]);
    }
    CursorTo(590, 480);
    Key(Qt::Key_Return, Qt::ShiftModifier);
    TabTo(Form1->Button1);
    Key(Qt::Key_Space);
    QVERIFY2(PictureDifference(byMouse, Snapshot()).isEmpty(),
             qPrintable(PictureDifference(byMouse, Snapshot())));
    QVERIFY2(TableDifference(mouseTable, TableNow()).isEmpty(),
             qPrintable(TableDifference(mouseTable, TableNow())));
    const std::vector<Undone> keySteps = UndoAll();
    QCOMPARE(keySteps.size(), mouseSteps.size());
    for (std::size_t i = 0; i < keySteps.size(); ++i) {
      QCOMPARE(keySteps[i].name, mouseSteps[i].name);
      QVERIFY2(PictureDifference(mouseSteps[i].pixels, keySteps[i].pixels).isEmpty(),
               qPrintable(QString::fromStdString(keySteps[i].name) + ": " +
                          PictureDifference(mouseSteps[i].pixels, keySteps[i].pixels)));
    }
  }

  // The cursor is a cross on screen round its pixel, which it leaves in sight; never in the
  // bitmap, and gone from the screen with the focus. The strip and the panels say where it is.
  void theCursorIsDrawnOnScreenOnlyWhileTheAreaHasTheFocus() {
    const std::vector<std::uint32_t> bare = Snapshot();
    QVERIFY(OnScreen().pixel(308, 250) == ToQColor(clInfoBk).rgb());
    TabTo(Form1->Image1, true);
    CursorTo(200, 100);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Down);
    QVERIFY(QTest::qWaitFor([] { return OnScreen().pixel(213, 101) == qRgb(0, 0, 0); }));
    const QImage shown = OnScreen();
    for (const QPoint &arm :
         {QPoint(203, 101), QPoint(217, 101), QPoint(210, 94), QPoint(210, 108)}) {
      QCOMPARE(QColor(shown.pixel(arm.x(), arm.y())), QColor(Qt::black));
    }
    // The pixel and its neighbours stay in sight; the bitmap has none of it.
    QCOMPARE(shown.pixel(210, 101), ToQColor(clInfoBk).rgb());
    QCOMPARE(shown.pixel(211, 101), ToQColor(clInfoBk).rgb());
    QVERIFY(PictureDifference(bare, Snapshot()).isEmpty());
    QVERIFY2(Caption(Form1->Panel3).find("Cursor at x= 210, y= 101") == 0,
             Caption(Form1->Panel3).c_str());
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 210"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 101"));
    // Clipped to the area.
    CursorTo(0, 0);
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Up);
    QCOMPARE(Caption(Form1->Panel1), std::string("x= 0"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 0"));
    TabTo(Form1->Button5);
    QVERIFY(QTest::qWaitFor([] { return OnScreen().pixel(3, 0) == ToQColor(clInfoBk).rgb(); }));
    QVERIFY(Caption(Form1->Panel3).find("Cursor") == std::string::npos);
  }

  void theCursorIsDrawnWhereItsPixelIsShown_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::newRow("1x") << 1 << QPoint(0, 0);
    QTest::newRow("3x scrolled") << 3 << QPoint(300, 150);
    QTest::newRow("8x scrolled") << 8 << QPoint(1200, 500);
  }

  // At every zoom and scroll the cross lies round the pixel where the picture shows it, its arms
  // as long as five of the picture's pixels; moved, it leaves nothing behind where it was.
  void theCursorIsDrawnWhereItsPixelIsShown() {
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    TImage *area = Form1->Image1;
    // The zoom is kept for the next start: the next test starts at 1x again.
    struct Back {
      TImage *area;
      ~Back() { area->SetZoom(1); }
    } back{area};
    area->SetZoom(zoom);
    area->ScrollTo(scroll);
    QCOMPARE(area->ScrollPosition(), scroll);
    TabTo(area, true);
    CursorTo(200, 100);
    const TAreaView view = area->View();
    // A pixel of the picture as the screen shows it, at the middle of its square.
    const auto shown = [&view](int x, int y) {
      const QPointF at = view.WidgetRect(QRect(x, y, 1, 1)).center();
      return QColor(OnScreen().pixel(int(std::floor(at.x())), int(std::floor(at.y()))));
    };
    QTRY_COMPARE(shown(203, 100), QColor(Qt::black));
    for (const QPoint &arm : {QPoint(207, 100), QPoint(193, 100), QPoint(197, 100), QPoint(200, 93),
                              QPoint(200, 97), QPoint(200, 103), QPoint(200, 107)}) {
      QCOMPARE(shown(arm.x(), arm.y()), QColor(Qt::black));
    }
    const QColor background = ToQColor(clInfoBk);
    for (const QPoint &clear :
         {QPoint(200, 100), QPoint(201, 100), QPoint(209, 100), QPoint(200, 109)}) {
      QCOMPARE(shown(clear.x(), clear.y()), background);
    }
    // The rim round the arms.
    QCOMPARE(shown(202, 100), QColor(Qt::white));
    QCOMPARE(shown(205, 101), QColor(Qt::white));
    Key(Qt::Key_Down, Qt::ShiftModifier);
    QTRY_COMPARE(shown(203, 110), QColor(Qt::black));
    for (const QPoint &gone : {QPoint(203, 100), QPoint(207, 100), QPoint(193, 100),
                               QPoint(202, 100), QPoint(200, 93)}) {
      QCOMPARE(shown(gone.x(), gone.y()), background);
    }
  }

  // In Select mode Space is the selection click at the cursor, and on a vertex picks it up: the
  // arrows then move it as they move a vertex grabbed with the mouse (the same pixels and steps),
  // the cursor with it, until Space puts it down and the arrows move the cursor again.
  void selectingAndMovingAVertexByKeyboard() {
    const Points other = {{400, 300}, {500, 300}, {450, 400}};
    const auto draw = [&] {
      DrawPolygons({kTriangle, other});
      Press(Form1->Button1);
      Press(Form1->Button3);
    };
    draw();
    harness::AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 302, 81);
    harness::AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 302, 81);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Up);
    const std::vector<std::uint32_t> byMouse = Snapshot();
    const std::vector<Undone> mouseSteps = UndoAll();
    DestroyMainWindow();
    CreateMainWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Handle()));

    draw();
    TabTo(Form1->Image1, true);
    // Away from the vertices: the selection click, which selects the other polygon.
    CursorTo(450, 350);
    Key(Qt::Key_Space);
    QCOMPARE(Selected, 1);
    CursorTo(302, 81);
    Key(Qt::Key_Space);
    QCOMPARE(Selected, 0);
    QVERIFY(Caption(Form1->Panel3).find("Cursor at x= 300, y= 80") == 0);
    Key(Qt::Key_Right, Qt::ShiftModifier);
    Key(Qt::Key_Up);
    QCOMPARE(Form1->Image1->KeyCursorX(), 310);
    QCOMPARE(Form1->Image1->KeyCursorY(), 79);
    QVERIFY(PictureDifference(byMouse, Snapshot()).isEmpty());
    // Put down: the arrows move the cursor, and the vertex stays.
    Key(Qt::Key_Space);
    const TableSnapshot putDown = TableNow();
    Key(Qt::Key_Down);
    QVERIFY(TableDifference(putDown, TableNow()).isEmpty());
    QCOMPARE(Form1->Image1->KeyCursorY(), 80);
    // The selection click away from the vertices was a step of its own.
    std::vector<Undone> keySteps = UndoAll();
    QCOMPARE(keySteps.size(), mouseSteps.size() + 1);
    keySteps.erase(keySteps.begin() + 3); // the first Select polygon, before the vertex's
    for (std::size_t i = 0; i < keySteps.size(); ++i) {
      QCOMPARE(keySteps[i].name, mouseSteps[i].name);
    }
    QVERIFY(PictureDifference(mouseSteps.back().pixels, keySteps.back().pixels).isEmpty());
  }

  // Keys the window had before keep their meaning: Backspace and Esc take points back while the
  // drawing area has the focus, and with the focus on a button the arrows still nudge the vertex
  // dragged last in Select mode; with nothing to nudge they say so there, and move the cursor
  // on the drawing area.
  void theWindowsOwnKeysKeepTheirMeaning() {
    TabTo(Form1->Image1, true);
    CursorTo(100, 80);
    Key(Qt::Key_Space);
    CursorTo(300, 80);
    Key(Qt::Key_Space);
    QCOMPARE(Drawing->VertexCount, 3);
    Key(Qt::Key_Backspace);
    QCOMPARE(Drawing->VertexCount, 2);
    Key(Qt::Key_Escape);
    QCOMPARE(Drawing->VertexCount, 0);

    DrawPolygon(kTriangle);
    TabTo(Form1->Button3);
    Key(Qt::Key_Space);
    QVERIFY(SelectMode);
    Key(Qt::Key_Left);
    QCOMPARE(Caption(Form1->Panel3), DrawingEditor::NothingToNudge.English());
    TabTo(Form1->Image1, true);
    Key(Qt::Key_Left);
    QVERIFY(Caption(Form1->Panel3).find("Cursor at") == 0);
    harness::AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 100, 280);
    harness::AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 100, 280);
    TabTo(Form1->Button2);
    Key(Qt::Key_Down);
    QCOMPARE(Form1->History().UndoName(), std::string("Nudge vertex"));
    QCOMPARE(Caption(Form1->Panel2), std::string("y= 281"));
  }

  // The swatch takes the focus from Tab, and Space or Enter opens the colour dialog; the strip
  // opens its messages so.
  void theSwatchOpensTheColourDialogFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
  }
  void theSwatchOpensTheColourDialogFromTheKeyboard() {
    QFETCH(int, key);
    TabTo(Form1->Panel5);
    WithModal<QColorDialog>([&] { Key(static_cast<Qt::Key>(key)); },
                            [](QColorDialog *dialog) {
                              dialog->setCurrentColor(QColor(0x33, 0x66, 0xcc));
                              dialog->accept();
                            });
    QCOMPARE(FillColor, static_cast<TColor>(0xcc6633));
    QCOMPARE(Form1->History().UndoName(), std::string("Fill Color"));
    TabTo(Form1->Panel3);
    Key(static_cast<Qt::Key>(key));
    QVERIFY(Form1->Messages().View());
    QVERIFY(QTest::qWaitForWindowExposed(Form1->Messages().View()->window()));
    QVERIFY(Form1->Messages().View()->toPlainText().isEmpty());
  }

  // Every control that Tab reaches, and the panels that show the position, has an accessible
  // name and description and a tooltip that names its key.
  void everyControlHasANameADescriptionAndAToolTip() {
    std::vector<TControl *> controls;
    Form1->VisitControls([&controls](const char *, auto *control) {
      if constexpr (std::is_base_of_v<TControl, std::remove_pointer_t<decltype(control)>>) {
        controls.push_back(control);
      }
    });
    int reached = 0;
    for (TControl *c : controls) {
      QWidget *w = c->Handle();
      if (!(w->focusPolicy() & Qt::TabFocus)) {
        continue;
      }
      ++reached;
      QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
      QVERIFY2(!w->accessibleDescription().isEmpty(), qPrintable(w->accessibleName()));
      QVERIFY2(w->toolTip().contains("Key"), qPrintable(w->accessibleName()));
    }
    QCOMPARE(reached, 12);
    QCOMPARE(Form1->Objekt->Handle()->accessibleName(), QString("Apply for all objects"));
    QCOMPARE(Form1->Button1->Handle()->accessibleName(), QString("Fill"));
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
