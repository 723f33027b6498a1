// The scan view without a mouse: Tab through its controls in reading order, the arrows kept by
// the control that has the focus, a crossing question answered with the column cursor, and a
// name, a description and a tooltip for every control.
#include <QAccessible>
#include <QComboBox>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "scan/ScanMagnifier.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// The control that has the focus: a spin box, not the line it is typed in.
QString FocusName() {
  QWidget *w = QApplication::focusWidget();
  QWidget *parent = w ? w->parentWidget() : nullptr;
  return parent && (parent->focusProxy() == w || w->focusProxy() == parent) ? parent->objectName()
         : w                                                                ? w->objectName()
                                                                            : QString();
}

void Key(QWidget *view, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget *focus = QApplication::focusWidget();
  QTest::keyClick(focus && focus->window() == view ? focus : view, key, modifiers);
}

// Tab until the control named `name` has the focus, as a user would.
void TabTo(QWidget *view, const char *name) {
  for (int i = 0; i < 40 && FocusName() != name; ++i) {
    Key(view, Qt::Key_Tab);
  }
  QCOMPARE(FocusName(), QString(name));
}

// The controls Tab reaches in `view`, in the order it reaches them, from the first.
QStringList TabStops(QWidget *view) {
  QStringList names;
  QWidget *first = view->findChild<QWidget *>("polygon");
  QWidget *w = first;
  do {
    QWidget *parent = w->parentWidget();
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(view) && !w->isWindow() &&
        !(parent && (parent->focusProxy() == w || w->focusProxy() == parent))) {
      names << w->objectName();
    }
    w = w->nextInFocusChain();
  } while (w != first && names.size() < 100);
  return names;
}

// The first of the controls named `stops` in `view` that lacks an accessible name, a description,
// or a tooltip that gives its key, with what it lacks; empty where every one has all three.
QString Undescribed(QWidget *view, const QStringList &stops) {
  for (const QString &name : stops) {
    auto *w = view->findChild<QWidget *>(name);
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a || a->text(QAccessible::Name).isEmpty()) {
      return name + ": no accessible name";
    }
    if (w->accessibleDescription().isEmpty()) {
      return name + ": no description";
    }
    if (!w->toolTip().contains("Key") && !w->toolTip().contains(" C ")) {
      return name + ": the tooltip gives no key: " + w->toolTip();
    }
  }
  return {};
}

// The column cursor moved to column x with Left and Right, ten columns with Shift.
void ColumnTo(ScanView *view, int x) {
  ScanMagnifier *m = Picture(view);
  if (m->Shown().cursor < 0) {
    Key(view, Qt::Key_Right); // shows it
  }
  for (int i = 0; i < 200 && m->Shown().cursor != x; ++i) {
    const int d = x - m->Shown().cursor;
    Key(view, d < 0 ? Qt::Key_Left : Qt::Key_Right,
        std::abs(d) >= 10 ? Qt::ShiftModifier : Qt::NoModifier);
  }
  QCOMPARE(m->Shown().cursor, x);
}

const Points kTwoTriangles[] = {{{100, 50}, {40, 150}, {160, 150}},
                                {{300, 50}, {240, 150}, {360, 150}}};

} // namespace

class ScanKeyboardTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  // Tab goes top to bottom and left to right as the view lays its controls out; a rule
  // question's cases come in their place, under the picture.
  void tabGoesThroughTheControlsInReadingOrder() {
    ScanView *view = ViewOf(kQuadrilateral);
    const QStringList order = {"polygon",       "tableTabs",     "edgeTable",
                               "picture",       "texts",         "rowSlider",
                               "previousRow",   "nextRow",       "previousVertexRow",
                               "nextVertexRow", "play",          "speed",
                               "exercise",      "check",         "nextQuestion",
                               "copyResults",   "rule",          "rounding",
                               "zoom",          "paintWithRule", "copyTrace",
                               "saveTrace",     "savePicture"};
    QCOMPARE(TabStops(view), order);
    // The real key, from the view itself.
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("polygon"));
    TabTo(view, "exercise");
    Key(view, Qt::Key_Space);
    QVERIFY(view->ExerciseOn());
    view->TakeLesson({LessonQuestion::Vertex(150, 60)});
    QStringList withCases = TabStops(view);
    QVERIFY2(withCases.indexOf("case1") == order.indexOf("texts") + 1 &&
                 withCases.indexOf("rowSlider") > withCases.indexOf("case2"),
             qPrintable(withCases.join(' ')));
  }

  // In a list, the table, the slider or a spin box that has the focus, the arrows change that
  // control, not the row; with the focus on the view they step the row.
  void theArrowsChangeTheControlThatHasTheFocus() {
    ScanView *view = OpenView();
    DrawPolygons({kTwoTriangles[0], kTwoTriangles[1]});
    Form1->Objekt->Checked = true;
    Press(Form1->Button1);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    view->setFocus();
    view->SetRow(100);
    Key(view, Qt::Key_Down);
    QCOMPARE(view->Row(), 101);

    // A button leaves them to the view.
    TabTo(view, "nextVertexRow");
    Key(view, Qt::Key_Down);
    QCOMPARE(view->Row(), 102);
    QCOMPARE(FocusName(), QString("nextVertexRow"));

    TabTo(view, "polygon");
    Key(view, Qt::Key_Down);
    QCOMPARE(view->PolygonShown(), 1);
    Key(view, Qt::Key_Down); // the last: no further, and no row step
    QCOMPARE(view->PolygonShown(), 1);
    const int row = view->Row();
    TabTo(view, "edgeTable");
    Key(view, Qt::Key_Up);
    Key(view, Qt::Key_Up);
    QCOMPARE(view->Row(), row);
    TabTo(view, "rowSlider");
    Key(view, Qt::Key_Right);
    QCOMPARE(view->Row(), row + 1);
    QCOMPARE(RowSlider(view)->value(), row + 1);
    TabTo(view, "rule");
    Key(view, Qt::Key_Down);
    QCOMPARE(view->Choice().rule, Rules[1]);
    QCOMPARE(view->Row(), row + 1);
    TabTo(view, "zoom");
    const int zoom = ZoomBox(view)->value();
    Key(view, Qt::Key_Up);
    QCOMPARE(ZoomBox(view)->value(), zoom + 1);
    QCOMPARE(Picture(view)->Zoom(), zoom + 1);
    QCOMPARE(view->Row(), row + 1);
  }

  // A crossing question answered with the keyboard alone: Left and Right move the column
  // cursor, which the picture keeps in sight and frames, Space marks and unmarks, Shift+Space
  // marks twice, Enter checks; the marks are those the same clicks make.
  void aCrossingQuestionIsAnsweredWithTheColumnCursor() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(40);
    QVERIFY(QTest::qWaitForWindowActive(view));
    TabTo(view, "exercise");
    Key(view, Qt::Key_Space);
    QVERIFY(view->ExerciseOn());
    QCOMPARE(view->Session().Row(), 40);
    ScanMagnifier *m = Picture(view);
    QCOMPARE(m->Shown().cursor, -1);
    // The focus back on the picture, whose keys are the view's.
    TabTo(view, "picture");
    const int centre = m->CentreColumn();
    Key(view, Qt::Key_Right);
    QCOMPARE(m->Shown().cursor, centre);
    ColumnTo(view, 46);
    Key(view, Qt::Key_Space);
    ColumnTo(view, 100);
    QVERIFY(m->rect().contains(m->CellCentre(100, 40).toPoint()));
    Key(view, Qt::Key_Space, Qt::ShiftModifier);
    QCOMPARE(view->Session().Marks(), (std::vector<int>{46, 100, 100}));
    QCOMPARE(StatusBar(view)->currentMessage().left(31),
             QString("Column 100 of row 40, marked tw"));
    Key(view, Qt::Key_Space, Qt::ShiftModifier); // the second mark taken back
    ColumnTo(view, 70);
    Key(view, Qt::Key_Space);
    Key(view, Qt::Key_Space);
    QCOMPARE(view->Session().Marks(), (std::vector<int>{46, 100}));
    // The cursor's frame, black inside white, round its cell.
    const QImage shown = m->grab().toImage();
    const QPointF c = m->CellCentre(70, 40);
    const double r = m->Zoom() * 0.5 + 5;
    QCOMPARE(shown.pixelColor(QPointF(c.x(), c.y() - r).toPoint()), QColor(Qt::black));
    Key(view, Qt::Key_Return);
    QVERIFY(view->Session().Checked());
    QVERIFY(view->Session().RowResult()->right);
    QCOMPARE(m->Shown().cursor, -1);
    // Checked: the keys mark no more, and Left and Right are free again.
    Key(view, Qt::Key_Space);
    QCOMPARE(view->Session().Marks(), (std::vector<int>{46, 100}));
    // The next question starts without a cursor.
    Key(view, Qt::Key_N);
    QCOMPARE(m->Shown().cursor, -1);
  }

  // Every control Tab reaches has an accessible name and description, and a tooltip naming its
  // key.
  void everyControlHasANameADescriptionAndAToolTip() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeLesson({LessonQuestion::Vertex(150, 60)});
    view->SetExercise(true);
    const QStringList stops = TabStops(view);
    QVERIFY(stops.contains("case1"));
    const QString undescribed = Undescribed(view, stops);
    QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed));
  }

  // An exercise's question on the textbook's tables without a mouse: Tab reaches the picks after
  // the texts, Space ticks, N in the list asks the next question; Tab reaches the answer box, and
  // Enter there checks what was typed.
  void aTablesQuestionIsAnsweredFromTheKeyboard() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->TakeTableQuestions({120});
    view->TakeLesson({});
    view->SetExercise(true);
    QVERIFY(QTest::qWaitForWindowActive(view));
    const QStringList stops = TabStops(view);
    QCOMPARE(stops.indexOf("exercisePicks"), stops.indexOf("texts") + 1);
    QVERIFY(!stops.contains("exerciseAnswer"));
    TabTo(view, "exercisePicks");
    auto *picks = view->findChild<QListWidget *>("exercisePicks");
    Key(view, Qt::Key_Home);
    Key(view, Qt::Key_Space);
    Key(view, Qt::Key_End);
    Key(view, Qt::Key_Space);
    QCOMPARE(view->Session().Picks(), (std::vector<int>{0, 3}));
    QCOMPARE(picks->item(0)->checkState(), Qt::Checked);
    Key(view, Qt::Key_Return);
    QVERIFY(view->Session().TablesResult() && view->Session().TablesResult()->right);
    Key(view, Qt::Key_N);
    QCOMPARE(view->Session().Current()->tables, AetQuestionKind::NextX);

    const QStringList withAnswer = TabStops(view);
    QCOMPARE(withAnswer.indexOf("exerciseAnswer"), withAnswer.indexOf("texts") + 1);
    TabTo(view, "exerciseAnswer");
    QTest::keyClicks(QApplication::focusWidget(), "63/2");
    Key(view, Qt::Key_Return);
    QVERIFY(view->Session().TablesResult() && view->Session().TablesResult()->right);
    QCOMPARE(view->Session().TablesAsked(), 2);
  }

  // So does every control of the textbook's edge tables, their questions on, in reading order.
  void theEdgeTablesControlsAreNamedAndInReadingOrder() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->findChild<QTabWidget *>("tableTabs")->setCurrentIndex(1);
    QTest::mouseClick(view->findChild<QAbstractButton *>("aetQuestions"), Qt::LeftButton);
    const QStringList stops = TabStops(view);
    const QStringList order = {"tableTabs", "aetStep",   "aetPlay",  "aetQuestions",
                               "aetPicks",  "aetAnswer", "aetCheck", "aetNextQuestion",
                               "etTable",   "aetTable",  "picture"};
    QStringList shown;
    for (const QString &name : stops) {
      if (order.contains(name)) {
        shown << name;
      }
    }
    const QString undescribed = Undescribed(view, stops);
    QVERIFY2(undescribed.isEmpty(), qPrintable(undescribed));
    QVERIFY2(shown.size() >= 6, qPrintable(shown.join(' ')));
    QCOMPARE(shown, [&] {
      QStringList expected;
      for (const QString &name : order) {
        if (shown.contains(name)) {
          expected << name;
        }
      }
      return expected;
    }());
  }
};

QTEST_MAIN(ScanKeyboardTest)
#include "scan_keyboard_test.moc"
