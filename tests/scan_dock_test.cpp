// The scan view docked in the main window, beside or below the drawing area, and floating again:
// everything in sight on a classroom's screen, the view's state kept through every move, the
// choice kept for the next start, its keys its own; and a floating view placed beside the main
// window.
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "FormHarness.h"
#include "ScanHarness.h"
#include "canvas/DrawingArea.h"
#include "main/ViewCommands.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// Where the user puts the view, as the view's menu asks for it.
void PlaceView(ScanView *view, TAlign place) {
  view->OnPlace(place);
  QApplication::processEvents();
  // A dock left is deleted once its events are done.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// "x,y wxh" of a rectangle, and "wxh" of a widget, for the messages.
QString Geometry(const QRect &r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}
QString Size(const QWidget *w) { return QString("%1x%2").arg(w->width()).arg(w->height()); }

// The client area of the main window's own controls: the drawing area, the buttons, the strip.
const QRect OwnControls(0, 0, 742, 523);

// Empty when `widget` is shown whole inside the main window and clear of its own controls, else
// what is wrong.
QString InSightDocked(QWidget *widget) {
  QWidget *main = Form1->Handle();
  const QRect at(widget->mapTo(main, QPoint(0, 0)), widget->size());
  const QString name = widget->objectName();
  if (!widget->isVisible() || widget->visibleRegion().isEmpty()) {
    return name + " is not visible";
  }
  if (!main->rect().contains(at)) {
    return name + " at " + Geometry(at) + " lies outside the " + Size(main) + " window";
  }
  if (at.intersects(OwnControls)) {
    return name + " covers the drawing area or the buttons";
  }
  return {};
}

// Empty when the drawing area, at the window's top left corner, shows the whole picture at its
// zoom, inside the main window and clear of the dock, else what is wrong.
QString DrawingWhole() {
  QWidget *main = Form1->Handle();
  QWidget *area = Form1->Image1->Handle();
  const QRect at(area->mapTo(main, QPoint(0, 0)), area->size());
  const QRectF picture = Form1->Image1->View().WidgetRect(QRect(0, 0, AreaWidth, AreaHeight));
  if (at.topLeft() != QPoint(0, 0) || !main->rect().contains(at)) {
    return "the drawing area at " + Geometry(at) + " in the " + Size(main) + " window";
  }
  if (!QRectF(area->rect()).contains(picture)) {
    return QString("at %1x the picture is larger than the %2x%3 drawing area")
        .arg(Form1->Image1->ShownZoom())
        .arg(at.width())
        .arg(at.height());
  }
  const QWidget *dock = main->findChild<QWidget *>("dock");
  if (dock && dock->isVisible() &&
      QRect(dock->mapTo(main, QPoint(0, 0)), dock->size()).intersects(at)) {
    return "the dock covers the drawing area";
  }
  return {};
}

// The screen has room for the view beside the main window's own controls (1920 x 1080 has, the
// classroom's 1024 x 768 has not).
bool RoomBeside() { return Form1->Handle()->screen()->availableGeometry().width() >= 1400; }

} // namespace

class ScanDockTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    QSettings().clear();
  }
  void cleanup() { DestroyMainWindow(); }

  void dockedEverythingIsInSight_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("below") << static_cast<int>(alBottom);
    QTest::newRow("beside") << static_cast<int>(alRight);
  }

  // The drawing area keeps its place; the table with two of its rows, the picture and the row
  // controls lie beside or below it, in the main window, wholly on the screen.
  void dockedEverythingIsInSight() {
    QFETCH(int, place);
    const QRect screen = Form1->Handle()->screen()->availableGeometry();
    if (place == alRight && !RoomBeside()) {
      QSKIP("the view docked beside needs a wider screen: on this one it docks below");
    }
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(60);
    PlaceView(view, static_cast<TAlign>(place));
    QVERIFY(!view->isWindow());
    QCOMPARE(view->window(), Form1->Handle());
    QCOMPARE(view->Place(), static_cast<TAlign>(place));
    QCOMPARE(Form1->Docked(), view);
    QVERIFY2(screen.contains(Form1->Handle()->frameGeometry()),
             qPrintable("the main window at " + Geometry(Form1->Handle()->frameGeometry())));
    const QString whole = DrawingWhole();
    QVERIFY2(whole.isEmpty(), qPrintable(whole));
    for (QWidget *w :
         {static_cast<QWidget *>(Table(view)), static_cast<QWidget *>(Picture(view)),
          static_cast<QWidget *>(RowSlider(view)), static_cast<QWidget *>(PlayButton(view)),
          static_cast<QWidget *>(Named<QPushButton>(view, "nextRow")),
          static_cast<QWidget *>(Named<QPushButton>(view, "previousVertexRow")),
          static_cast<QWidget *>(RuleBox(view)), static_cast<QWidget *>(ZoomBox(view))}) {
      const QString wrong = InSightDocked(w);
      QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    QTableWidget *table = Table(view);
    QVERIFY2(table->rowViewportPosition(1) + table->rowHeight(1) / 2 < table->viewport()->height(),
             "the table shows less than two rows");
    QVERIFY(Picture(view)->width() >= 150 && Picture(view)->height() >= 100);
  }

  void dockedBelowTheRowsTextsShowWhole_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("a row between vertices") << 140;
    QTest::newRow("a vertex row") << 148;
  }

  // Docked below on the classroom's 1024 x 768 screen, where a window manager's frame (openbox's
  // title bar and border, 25 pixels) leaves the dock 220 pixels, the row's texts show whole, the
  // last line too: nothing to scroll. A small pentagon whose rows meet two edges each named at
  // length.
  void dockedBelowTheRowsTextsShowWhole() {
    QFETCH(int, row);
    ScanView *view = ViewOf({{110, 160}, {110, 130}, {128, 130}, {140, 148}, {128, 157}});
    PlaceView(view, alBottom);
    QCOMPARE(Form1->Docked(), view);
    Form1->Dock(view, alBottom, QSize(ScanView::PreferredSize(alBottom).width(), 220));
    QApplication::processEvents();
    QCOMPARE(Form1->Handle()->findChild<QWidget *>("dock")->height(), 220);
    view->SetRow(row);
    QApplication::processEvents();
    auto *texts = Named<QScrollArea>(view, "texts");
    QVERIFY2(texts->verticalScrollBar()->maximum() == 0,
             qPrintable(QString("the texts are %1 pixels high in a %2-pixel area")
                            .arg(texts->widget()->height())
                            .arg(texts->viewport()->height())));
    const QString whole = DrawingWhole();
    QVERIFY2(whole.isEmpty(), qPrintable(whole));
    for (QWidget *w : {static_cast<QWidget *>(Table(view)), static_cast<QWidget *>(Picture(view)),
                       static_cast<QWidget *>(ZoomBox(view)),
                       static_cast<QWidget *>(Named<QPushButton>(view, "paintWithRule")),
                       static_cast<QWidget *>(Named<QPushButton>(view, "savePicture"))}) {
      const QString wrong = InSightDocked(w);
      QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
  }

  void dockedTheDrawingIsAtFitAndUndockedAsBefore_data() { dockedEverythingIsInSight_data(); }

  // The dock is part of the window's layout: the drawing area at Fit takes the room the dock
  // leaves, wholly in sight, also as the window is made smaller; floating the view gives the
  // window its own size back and the drawing area its zoom and size.
  void dockedTheDrawingIsAtFitAndUndockedAsBefore() {
    QFETCH(int, place);
    const auto side = static_cast<TAlign>(place);
    if (side == alRight && !RoomBeside()) {
      QSKIP("the view docked beside needs a wider screen: on this one it docks below");
    }
    TImage *area = Form1->Image1;
    area->SetZoom(TImage::ZoomFit);
    const QRect own = area->Handle()->geometry();
    const int zoom = area->ShownZoom();
    ScanView *view = ViewOf(kQuadrilateral);
    PlaceView(view, side);
    QCOMPARE(Form1->Docked(), view);
    QCOMPARE(area->ZoomSetting(), int(TImage::ZoomFit));
    QCOMPARE(area->ShownZoom(), 1);
    QString whole = DrawingWhole();
    QVERIFY2(whole.isEmpty(), qPrintable(whole));
    // Made smaller along the dock's side, the window takes the room from the drawing area: the
    // dock keeps its size.
    QWidget *main = Form1->Handle();
    const QWidget *dock = main->findChild<QWidget *>("dock");
    QVERIFY(dock);
    const QSize docked = dock->size();
    const QSize before = area->Handle()->size();
    const QSize less = side == alBottom ? QSize(0, 60) : QSize(60, 0);
    main->resize(main->size() - less);
    QTRY_COMPARE(area->Handle()->size(), before - less);
    QCOMPARE(side == alBottom ? dock->height() : dock->width(),
             side == alBottom ? docked.height() : docked.width());
    QCOMPARE(area->ZoomSetting(), int(TImage::ZoomFit));
    PlaceView(view, alNone);
    QVERIFY(view->isWindow());
    QCOMPARE(main->size(), OwnControls.size());
    QCOMPARE(area->Handle()->geometry(), own);
    QCOMPARE(area->ZoomSetting(), int(TImage::ZoomFit));
    QCOMPARE(area->ShownZoom(), zoom);
    whole = DrawingWhole();
    QVERIFY2(whole.isEmpty(), qPrintable(whole));
  }

  // Docked, floating, and docked on the other side: the row, the rule compared, the polygon and
  // an exercise's marks stay as they were.
  void movingTheViewKeepsWhatItShows() {
    ScanView *view = ViewOf(kQuadrilateral);
    const FillChoice other{Rule::PreviousVertex, CrossingRounding::Nearest};
    view->SetChoice(other);
    view->SetRow(77);
    const QString table = Table(view)->item(1, 3)->text();
    for (TAlign place : {alBottom, alNone, alRight, alNone}) {
      PlaceView(view, place);
      QVERIFY(view->isVisible());
      QCOMPARE(view->Place(), place == alRight && !RoomBeside() ? alBottom : place);
      QCOMPARE(view->Row(), 77);
      QVERIFY(view->Choice() == other);
      QCOMPARE(Table(view)->item(1, 3)->text(), table);
    }
    view->SetChoice({});
    view->SetRow(40);
    QTest::mouseClick(ExerciseButton(view), Qt::LeftButton);
    QVERIFY(view->ExerciseOn());
    const int asked = view->Session().Row();
    const QString question = QuestionLabel(view)->text();
    for (TAlign place : {alBottom, alNone, alRight}) {
      PlaceView(view, place);
      QVERIFY(view->ExerciseOn());
      QCOMPARE(view->Session().Row(), asked);
      QCOMPARE(QuestionLabel(view)->text(), question);
    }
  }

  // A window of its own again, the view is the window it was: its place, its size, its pixels.
  void floatingAgainTheViewIsAsItWas() {
    ScanView *view = ViewOf(kQuadrilateral);
    view->SetRow(60);
    QApplication::processEvents();
    const QRect geometry = view->geometry();
    const QList<int> split = Splitter(view)->sizes();
    const QImage before = view->grab().toImage();
    PlaceView(view, alBottom);
    PlaceView(view, alNone);
    QVERIFY(view->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QCOMPARE(view->geometry(), geometry);
    QCOMPARE(Splitter(view)->sizes(), split);
    QCOMPARE(view->grab().toImage(), before);
    QCOMPARE(Form1->Handle()->size(), OwnControls.size());
    QVERIFY(!Form1->Docked());
  }

  void thePlaceIsKeptForTheNextStart_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("below") << static_cast<int>(alBottom);
    QTest::newRow("beside") << static_cast<int>(alRight);
    QTest::newRow("a window of its own") << static_cast<int>(alNone);
  }

  void thePlaceIsKeptForTheNextStart() {
    QFETCH(int, place);
    ScanView *view = OpenView();
    PlaceView(view, alBottom == place ? alRight : alBottom);
    PlaceView(view, static_cast<TAlign>(place));
    DestroyMainWindow();
    CreateMainWindow();
    view = OpenView();
    // Where the screen is too narrow for the view beside the drawing, it docks below.
    const TAlign expected =
        place == alRight && !RoomBeside() ? alBottom : static_cast<TAlign>(place);
    QCOMPARE(view->Place(), expected);
    QCOMPARE(view->isWindow(), place == alNone);
    QCOMPARE(Form1->Docked(), place == alNone ? nullptr : view);
  }

  // The view's menu offers the worksheets, then the three places, the one it is at ticked, and
  // then the help.
  void theViewsMenuMovesIt() {
    ScanView *view = OpenView();
    QStringList offered;
    QTimer::singleShot(0, [&offered] {
      auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
      QVERIFY(menu);
      for (QAction *a : menu->actions()) {
        offered << a->text() + (a->isChecked() ? " (ticked)" : "");
      }
      menu->setActiveAction(menu->actions().at(5));
      QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            view->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(view, &event);
    QApplication::processEvents();
    QCOMPARE(offered,
             (QStringList{"Export worksheet\u2026", "Print worksheet\u2026", "",
                          "Float in a window of its own (ticked)", "Dock beside the drawing",
                          "Dock below the drawing", "", "Help", "What's This?"}));
    QCOMPARE(view->Place(), alBottom);
    QCOMPARE(Form1->Docked(), view);
  }

  // Esc, or the strip's close button, closes the docked view and gives the main window its own
  // size back; Scan brings the view back docked.
  void closingTheDockedViewGivesTheWindowItsSizeBack() {
    ScanView *view = ViewOf(kQuadrilateral);
    PlaceView(view, alBottom);
    QVERIFY(Form1->Handle()->height() > OwnControls.height());
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QCOMPARE(Form1->Handle()->size(), OwnControls.size());
    QVERIFY(!Form1->Image1->OnPaintOverlay);
    QCOMPARE(OpenView(), view);
    QVERIFY(view->isVisible());
    QCOMPARE(Form1->Docked(), view);
    QVERIFY(Form1->Handle()->height() > OwnControls.height());
    QTest::mouseClick(Form1->Handle()->findChild<QToolButton *>("dockClose"), Qt::LeftButton);
    QVERIFY(!view->isVisible());
    QCOMPARE(Form1->Handle()->size(), OwnControls.size());
  }

  void comingBackFromMaximisedOrFullScreen_data() {
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<int>("before"); // where the view is as the window leaves its own size
    QTest::addColumn<QString>("action");
    QTest::newRow("docked while maximised") << false << int(alNone) << "dock";
    QTest::newRow("floated while maximised") << false << int(alBottom) << "float";
    QTest::newRow("closed while maximised") << false << int(alBottom) << "close";
    QTest::newRow("docked in full screen") << true << int(alNone) << "dock";
    QTest::newRow("floated in full screen") << true << int(alBottom) << "float";
    QTest::newRow("docked and floated while maximised") << false << int(alNone) << "dock, float";
  }

  // The view docked, floated or closed while the main window is maximised or full screen: back
  // at a size of its own, the window has the size the same moves give it there, its own size
  // with the dock's room added or taken away, where it was, moved as little as it must to lie
  // wholly on the screen.
  void comingBackFromMaximisedOrFullScreen() {
    QFETCH(bool, fullScreen);
    QFETCH(int, before);
    QFETCH(QString, action);
    QWidget *main = Form1->Handle();
    QRect was;
    const auto run = [&](bool away) -> QRect {
      ScanView *view = ViewOf(kQuadrilateral);
      if (before == alBottom) {
        PlaceView(view, alBottom);
      }
      QApplication::processEvents();
      was = main->geometry();
      if (away) {
        fullScreen ? Form1->View().SetFullScreen(true) : main->showMaximized();
        static_cast<void>(QTest::qWaitFor([main] {
          return main->frameGeometry().size() == main->screen()->availableGeometry().size();
        }));
      }
      for (const QString &step : action.split(", ")) {
        if (step == "close") {
          QTest::keyClick(view, Qt::Key_Escape);
        } else {
          PlaceView(view, step == "dock" ? alBottom : alNone);
        }
      }
      if (away) {
        fullScreen ? Form1->View().SetFullScreen(false) : main->showNormal();
      }
      QApplication::processEvents();
      QTest::qWait(50);
      QApplication::processEvents();
      return main->frameGeometry();
    };
    const QSize size = run(false).size();
    const QSize client = main->size();
    DestroyMainWindow();
    QSettings().clear();
    CreateMainWindow();
    main = Form1->Handle();
    const QRect back = run(true);
    const QRect screen = main->screen()->availableGeometry();
    const QPoint frame = main->geometry().topLeft() - back.topLeft();
    QRect expected(was.topLeft() - frame, size);
    expected.moveTo(std::min(expected.left(), screen.right() + 1 - size.width()),
                    std::min(expected.top(), screen.bottom() + 1 - size.height()));
    QVERIFY2(back == expected, qPrintable("back at " + Geometry(back) + ", not at " +
                                          Geometry(expected) + " as in a window at its own size"));
    QCOMPARE(main->size(), client);
    QCOMPARE(main->minimumSize().expandedTo(main->size()), main->size());
  }

  // The docked view's keys step its rows and close it, as in its own window: none reaches the
  // main window, where the arrows nudge and Esc takes back the polygon being entered.
  void theDockedViewsKeysAreItsOwn() {
    ScanView *view = ViewOf(kQuadrilateral);
    PlaceView(view, alBottom);
    Click(300, 300);
    Click(350, 320);
    const int vertices = Drawing->VertexCount;
    const int row = view->Row();
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->Row(), row + 1);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
    QCOMPARE(Drawing->VertexCount, vertices);
  }

  // The strip dragged out of the dock floats the view where it was let go; let go inside the
  // dock, it stays. The strip's float button, or a double-click on it, floats it beside the main
  // window.
  void theStripFloatsTheView() {
    ScanView *view = ViewOf(kQuadrilateral);
    PlaceView(view, alBottom);
    auto *strip = Form1->Handle()->findChild<QWidget *>("dockStrip");
    QVERIFY(strip);
    const QPoint grab(40, 5);
    const auto drag = [&](QPoint to) {
      QTest::mousePress(strip, Qt::LeftButton, Qt::NoModifier, grab);
      QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(strip->mapToGlobal(to)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(strip, &move);
      QTest::mouseRelease(strip, Qt::LeftButton, Qt::NoModifier, to);
      QApplication::processEvents();
    };
    drag(grab + QPoint(60, 20));
    QCOMPARE(Form1->Docked(), view);
    const QPoint to(grab + QPoint(30, -500));
    const QPoint corner = strip->mapToGlobal(to) - grab;
    drag(to);
    QVERIFY(view->isWindow());
    QVERIFY(view->isVisible());
    QCOMPARE(view->Place(), alNone);
    QCOMPARE(view->frameGeometry().topLeft(), corner);
    QCOMPARE(Form1->Handle()->size(), OwnControls.size());
    QCOMPARE(QSettings().value("ScanView/dock").toString(), QString("window"));

    for (const char *how : {"button", "double-click"}) {
      PlaceView(view, alBottom);
      QVERIFY(!view->isWindow());
      if (QString(how) == "button") {
        QTest::mouseClick(Form1->Handle()->findChild<QToolButton *>("dockFloat"), Qt::LeftButton);
      } else {
        QTest::mouseDClick(Form1->Handle()->findChild<QWidget *>("dockStrip"), Qt::LeftButton,
                           Qt::NoModifier, QPoint(5, 60));
      }
      QApplication::processEvents();
      QVERIFY2(view->isWindow(), how);
      QVERIFY(view->isVisible());
      QVERIFY(view->screen()->availableGeometry().contains(view->frameGeometry()));
    }
  }

  // A window of its own, the view opens beside the main window where the screen is wide enough
  // for both side by side (1920 x 1080 at scale 1), the main window moved aside for it; at every
  // scale its frame lies wholly on the screen.
  void aFloatingViewOpensBesideTheMainWindow() {
    ScanView *view = ViewOf(kQuadrilateral);
    const QRect screen = view->screen()->availableGeometry();
    const QRect main = Form1->Handle()->frameGeometry();
    const QRect frame = view->frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable("the view at " + Geometry(frame)));
    if (screen.width() >= main.width() + 10 + frame.width()) {
      QVERIFY(screen.contains(main));
      QVERIFY2(!main.intersects(frame),
               qPrintable(QString("the main window %1..%2, the view %3..%4")
                              .arg(main.left())
                              .arg(main.right())
                              .arg(frame.left())
                              .arg(frame.right())));
      QCOMPARE(frame.top(), main.top());
    }
  }
};

QTEST_MAIN(ScanDockTest)
#include "scan_dock_test.moc"
