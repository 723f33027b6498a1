// The drawing area at a zoom, on a display scaled by the environment's QT_SCALE_FACTOR (the suite
// runs this at 1, 1.5 and 2): every physical pixel reads as the area pixel shown in it, scrolled
// or not; scroll bars, the wheel and the pans; the zoom's keys; the window resized; and what the
// settings keep.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

#include "FormHarness.h"
#include "main/ViewCommands.h"

using namespace harness;

namespace {

QWidget *Area() { return Form1->Image1->Handle(); }
qreal Ratio() { return Area()->devicePixelRatio(); }

QString Position() {
  return QString::fromStdString(Caption(Form1->Panel1) + " " + Caption(Form1->Panel2));
}

QString PositionOf(const QPoint &p) { return QString("x= %1 y= %2").arg(p.x()).arg(p.y()); }

// The scroll bars the area shows, by their direction.
QScrollBar *Bar(Qt::Orientation orientation) {
  for (QScrollBar *bar : Area()->findChildren<QScrollBar *>()) {
    if (bar->orientation() == orientation) {
      return bar;
    }
  }
  return nullptr;
}

// The part of the area's widget that shows the picture, in physical pixels.
QRect SeenPhysical() {
  QRect seen = Area()->rect();
  if (Bar(Qt::Vertical)->isVisible()) {
    seen.setRight(Bar(Qt::Vertical)->x() - 1);
  }
  if (Bar(Qt::Horizontal)->isVisible()) {
    seen.setBottom(Bar(Qt::Horizontal)->y() - 1);
  }
  const qreal r = Ratio();
  return QRect(0, 0, int(seen.width() * r), int(seen.height() * r));
}

// The zoom the strip shows at its right end; empty while it shows none.
QString StripZoom() {
  const QWidget *strip = Form1->Panel3->Handle();
  const QLabel *label = strip->findChild<QLabel *>();
  return label && label->isVisibleTo(strip) ? label->text() : QString();
}

// The strip's menu, opened by a right click on the strip: its entries, a separator as "-", and
// the checked ones marked "*".
QStringList StripMenu() {
  QWidget *strip = Form1->Panel3->Handle();
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 10),
                          strip->mapToGlobal(QPoint(20, 10)));
  QApplication::sendEvent(strip, &click);
  auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
  if (!menu) {
    return {QStringLiteral("no menu")};
  }
  QStringList entries;
  for (const QAction *action : menu->actions()) {
    entries << (action->isSeparator() ? QStringLiteral("-")
                                      : action->text() + (action->isChecked() ? "*" : ""));
  }
  menu->hide();
  return entries;
}

void Wheel(const QPointF &at, int notches, Qt::KeyboardModifiers modifiers) {
  QWheelEvent wheel(at, Area()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Area(), &wheel);
}

} // namespace

class ZoomTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    UseTemporarySettings();
    QSettings().clear();
    CreateMainWindow();
    Form1->Image1->SetGrid(false);
  }
  void cleanup() {
    DestroyMainWindow();
    QSettings().clear();
  }

  // The window system reports the pointer on physical pixel P at P / ratio logical pixels of the
  // window; every physical pixel of a few rows and columns of what is shown reads as the pixel
  // drawn in it, for moves and presses, at the zoom's first place and scrolled to an odd place.
  void everyPhysicalPixelReadsAsThePixelShownThere_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll");
    QTest::newRow("1x") << 1 << QPoint();
    QTest::newRow("3x") << 3 << QPoint();
    QTest::newRow("3x scrolled") << 3 << QPoint(401, 257);
    QTest::newRow("8x") << 8 << QPoint();
    QTest::newRow("8x scrolled") << 8 << QPoint(1237, 999);
    QTest::newRow("8x scrolled to the end") << 8 << QPoint(1 << 20, 1 << 20);
  }

  void everyPhysicalPixelReadsAsThePixelShownThere() {
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    NameEveryPixel();
    Form1->Image1->SetZoom(zoom);
    Form1->Image1->ScrollTo(scroll);
    QCOMPARE(Form1->Image1->ShownZoom(), zoom);
    const QImage shown = Area()->grab().toImage();
    const qreal ratio = Ratio();
    const QRect seen = SeenPhysical();
    auto check = [&](const QPoint &physical) {
      WindowMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(physical) / ratio);
      QCOMPARE(Position(), PositionOf(NamedBy(shown.pixel(physical))));
      // The mapping the overlays use says the same.
      QCOMPARE(Form1->Image1->View().PixelAt(QPointF(physical) / ratio),
               NamedBy(shown.pixel(physical)));
    };
    for (int row : {0, 1, seen.height() / 2, seen.height() - 1}) {
      for (int p = 0; p < seen.width(); ++p) {
        check({p, row});
        if (QTest::currentTestFailed()) {
          qInfo() << "at physical" << p << row;
          return;
        }
      }
    }
    for (int column : {0, 1, seen.width() / 2 + 1, seen.width() - 1}) {
      for (int p = 0; p < seen.height(); ++p) {
        check({column, p});
        if (QTest::currentTestFailed()) {
          qInfo() << "at physical" << column << p;
          return;
        }
      }
    }
    // Presses at the corners of what is shown enter the pixel shown there.
    for (const QPoint &physical :
         {QPoint(0, 0), QPoint(seen.width() - 1, 0), QPoint(0, seen.height() - 1),
          QPoint(seen.width() - 1, seen.height() - 1)}) {
      const QPointF at = QPointF(physical) / ratio;
      WindowMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
      WindowMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
      const Vertex &v = Drawing->Vertices[Drawing->VertexCount - 1];
      QCOMPARE(QPoint(v.x, v.y), NamedBy(shown.pixel(physical)));
    }
  }

  // At 1x the picture is the bitmap pixel for pixel, as without a zoom; at 3x each pixel a
  // 3 x 3 square; the grid, from 4x, darkens the first physical row and column of each pixel
  // and nothing in the bitmap.
  void zoomAndGridAreShownOnlyOnScreen() {
    Click(100, 100);
    Click(140, 100);
    RightClick();
    const std::vector<std::uint32_t> before = Snapshot();
    Form1->Image1->SetZoom(3);
    Form1->Image1->ScrollTo({});
    Form1->Image1->SetGrid(true);
    QImage shown = Area()->grab().toImage();
    const qreal ratio = Ratio();
    const QPointF centre = (QPointF(120, 100) * 3 + QPointF(1.5, 1.5)) * ratio;
    QCOMPARE(FromQColor(shown.pixelColor(centre.toPoint())), Pixel(120, 100));
    // No grid below 4x.
    QCOMPARE(FromQColor(shown.pixelColor(QPoint(int(30 * 3 * ratio), int(30 * 3 * ratio)))),
             Pixel(30, 30));
    Form1->Image1->SetZoom(4);
    Form1->Image1->ScrollTo({});
    shown = Area()->grab().toImage();
    const int cell = int(4 * ratio); // whole at every ratio the suite runs
    const QColor inside = shown.pixelColor(30 * cell + cell / 2, 30 * cell + cell / 2);
    const QColor line = shown.pixelColor(30 * cell, 30 * cell + cell / 2);
    QCOMPARE(FromQColor(inside), Pixel(30, 30));
    QVERIFY2(line != inside, "no grid line at the pixel's left edge");
    Form1->View().SetGrid(false);
    QCOMPARE(Area()->grab().toImage().pixelColor(30 * cell, 30 * cell + cell / 2), inside);
    QCOMPARE(PictureDifference(before, Snapshot()), QString());
  }

  // With the grid, the area shows what Qt draws scaling the picture without smoothing and then
  // drawing each line of the grid over it, one physical pixel wide on the first physical column
  // (row) of each pixel but the first: in a repaint of the whole and in one of a few rectangles,
  // which leaves the rest alone.
  void theGridShowsThePictureAsQtScalesItWithTheLines_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("scroll"); // in logical pixels
    QTest::newRow("4x") << 4 << QPoint();
    QTest::newRow("5x scrolled") << 5 << QPoint(333, 217);
    QTest::newRow("7x scrolled") << 7 << QPoint(1001, 603);
    QTest::newRow("8x scrolled") << 8 << QPoint(2003, 1501);
  }
  void theGridShowsThePictureAsQtScalesItWithTheLines() {
    QFETCH(int, zoom);
    QFETCH(QPoint, scroll);
    Click(100, 100);
    Click(300, 200);
    Click(150, 400);
    RightClick();
    Form1->Image1->SetGrid(true);
    Form1->Image1->SetZoom(zoom);
    const qreal ratio = Ratio();
    Form1->Image1->ScrollTo((QPointF(scroll) * ratio).toPoint());
    const TAreaView view = Form1->Image1->View();
    const TBitmap &bitmap = Form1->Image1->Canvas->Bitmap();
    const QImage picture(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(),
                         bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
    const QRect seen = SeenPhysical();
    QImage expected(seen.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(ratio);
    {
      QPainter painter(&expected);
      painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
      painter.drawImage(view.WidgetRect(QRect(0, 0, bitmap.Width(), bitmap.Height())), picture);
      painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
      const qreal scale = view.Scale();
      const QColor line(160, 160, 160);
      for (int k = 1; k < std::max(bitmap.Width(), bitmap.Height()); ++k) {
        const int at = int(std::ceil(k * scale - 0.5 - 1e-9));
        painter.fillRect(QRect(at - view.scroll.x(), 0, 1, seen.height()), line);
        painter.fillRect(QRect(0, at - view.scroll.y(), seen.width(), 1), line);
      }
    }
    // The area's own, whole and in parts; outside the parts, what was there before.
    const QRegion parts = QRegion(10, 12, 50, 40) + QRegion(100, 30, 23, 81) + QRegion(3, 90, 7, 7);
    for (const QRegion &region : {QRegion(Area()->rect()), parts}) {
      QImage shown(seen.size(), QImage::Format_RGB32);
      shown.setDevicePixelRatio(ratio);
      shown.fill(Qt::magenta);
      {
        QPainter painter(&shown);
        // The region's corner is put at the offset given: where it is.
        Area()->render(&painter, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
      }
      const QRegion physical = QTransform::fromScale(ratio, ratio).map(region);
      for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
          const QRgb want =
              physical.contains(QPoint(x, y)) ? expected.pixel(x, y) : QColor(Qt::magenta).rgb();
          if (shown.pixel(x, y) != want) {
            QFAIL(qPrintable(QString("physical pixel (%1, %2): %3, not %4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(shown.pixel(x, y), 0, 16)
                                 .arg(want, 0, 16)));
          }
        }
      }
    }
  }

  // A drawing call at a zoom is repainted where it is shown: the vertex's disc, at 8x scrolled.
  void aVertexClickIsShownWhereItIsDrawn() {
    Form1->Image1->SetZoom(8);
    Form1->Image1->ScrollTo(QPoint(int(2000 * Ratio()), int(1500 * Ratio())));
    const QPoint pixel = Form1->Image1->View().PixelAtWidget(QPointF(200.5, 150.5));
    AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 200, 150);
    AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 200, 150);
    const Vertex &v = Drawing->Vertices[Drawing->VertexCount - 1];
    QCOMPARE(QPoint(v.x, v.y), pixel);
    QTRY_COMPARE(FromQColor(Area()->grab().toImage().pixelColor(
                     (QPointF(200.5, 150.5) * Ratio()).toPoint())),
                 ColorToRGB(clBlack));
  }

  // The scroll bars show where the picture is larger than the area, and move it; the wheel
  // scrolls down (with Shift, across); Ctrl+wheel zooms about the pointer: the pixel under it
  // stays.
  void scrollBarsWheelAndZoomAboutThePointer() {
    QVERIFY(!Bar(Qt::Horizontal)->isVisible());
    QVERIFY(!Bar(Qt::Vertical)->isVisible());
    const QPointF at(300.4, 207.4);
    const QPoint under = Form1->Image1->View().PixelAtWidget(at);
    Wheel(at, 2, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ShownZoom(), 3);
    QCOMPARE(Form1->Image1->View().PixelAtWidget(at), under);
    QCOMPARE(QString::fromStdString(Caption(Form1->Panel3)), QString());
    QCOMPARE(Form1->View().ZoomText(), QString("Zoom 3\u00d7"));
    QVERIFY(Bar(Qt::Horizontal)->isVisible());
    QVERIFY(Bar(Qt::Vertical)->isVisible());
    Wheel(at, -1, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ShownZoom(), 2);
    QCOMPARE(Form1->Image1->View().PixelAtWidget(at), under);

    const QPoint scroll = Form1->Image1->ScrollPosition();
    Wheel(at, -1, Qt::NoModifier);
    QVERIFY(Form1->Image1->ScrollPosition().y() > scroll.y());
    QCOMPARE(Form1->Image1->ScrollPosition().x(), scroll.x());
    Wheel(at, -1, Qt::ShiftModifier);
    QVERIFY(Form1->Image1->ScrollPosition().x() > scroll.x());
    Bar(Qt::Vertical)->setValue(0);
    Bar(Qt::Horizontal)->setValue(Bar(Qt::Horizontal)->maximum());
    QCOMPARE(Form1->Image1->ScrollPosition(), QPoint(Bar(Qt::Horizontal)->maximum(), 0));
    // At the end, the picture's last column is the last one seen.
    const QRect seen = SeenPhysical();
    QCOMPARE(Form1->Image1->View().PixelAtWidget(QPointF(seen.width() - 1, 0) / Ratio()).x(),
             AreaWidth - 1);
  }

  void theKeyboardsCursorStaysInSight_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("step"); // pixels an arrow moves it: 10 with Shift
    QTest::newRow("3x, by tens") << 3 << 10;
    QTest::newRow("8x, by tens") << 8 << 10;
    QTest::newRow("8x, pixel by pixel") << 8 << 1;
  }

  // Moved by the arrows round the whole area at a zoom, the cursor's cross is always in sight:
  // the picture scrolls as little as it must, not at all while the cross is seen, as a text
  // editor keeps its caret in sight.
  void theKeyboardsCursorStaysInSight() {
    QFETCH(int, zoom);
    QFETCH(int, step);
    TImage *area = Form1->Image1;
    area->SetZoom(zoom);
    area->ScrollTo({});
    area->SetFocus();
    QTRY_VERIFY(area->Focused());
    const auto inSight = [area] {
      const TAreaView view = area->View();
      const QRect seen = SeenPhysical();
      const int x = area->KeyCursorX();
      const int y = area->KeyCursorY();
      // The cross's physical pixels, within the picture, as the picture is drawn.
      const QRect box = QRect(x - 8, y - 8, 17, 17) & QRect(0, 0, AreaWidth, AreaHeight);
      const auto start = [&view](int k, int scrolled) {
        return int(std::ceil(k * view.Scale() - 0.5 - 1e-9)) - scrolled;
      };
      const QRect physical(
          QPoint(start(box.left(), view.scroll.x()), start(box.top(), view.scroll.y())),
          QPoint(start(box.right() + 1, view.scroll.x()) - 1,
                 start(box.bottom() + 1, view.scroll.y()) - 1));
      return seen.contains(physical) ? QString()
                                     : QString("the cursor at %1,%2 lies out of sight, scrolled to "
                                               "%3,%4")
                                           .arg(x)
                                           .arg(y)
                                           .arg(view.scroll.x())
                                           .arg(view.scroll.y());
    };
    const Qt::KeyboardModifiers shift = step == 10 ? Qt::ShiftModifier : Qt::NoModifier;
    const auto walk = [&](Qt::Key key, int count) {
      for (int i = 0; i < count; ++i) {
        PressKey(key, shift);
        const QString wrong = inSight();
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
      }
    };
    // From the middle to the last column and row, and back to the first.
    walk(Qt::Key_Right, AreaWidth / step);
    QCOMPARE(area->KeyCursorX(), AreaWidth - 1);
    walk(Qt::Key_Down, AreaHeight / step);
    QCOMPARE(area->KeyCursorY(), AreaHeight - 1);
    // A step back from the edge, the cross still seen: nothing scrolls.
    const QPoint scroll = area->ScrollPosition();
    PressKey(Qt::Key_Left, shift);
    QCOMPARE(area->ScrollPosition(), scroll);
    walk(Qt::Key_Left, AreaWidth / step);
    QCOMPARE(area->KeyCursorX(), 0);
    walk(Qt::Key_Up, AreaHeight / step);
    QCOMPARE(area->ScrollPosition(), QPoint(0, 0));
  }

  void besideThePictureAtFitIsNoPartOfTheArea_data() {
    QTest::addColumn<QPoint>("at"); // in the area's widget, beside the picture
    QTest::newRow("right of it") << QPoint(AreaWidth + 40, 100);
    QTest::newRow("below it") << QPoint(100, AreaHeight + 40);
    QTest::newRow("beyond its corner") << QPoint(AreaWidth + 5, AreaHeight + 5);
  }

  // At Fit in a window larger than the picture but short of twice it, the area's widget shows
  // the picture at 1x with room beside it. There the pointer is on no pixel of the area: the
  // panels keep the last position, as when the pointer leaves the area, and neither button adds
  // or closes anything, as beside the area at 1x.
  void besideThePictureAtFitIsNoPartOfTheArea() {
    QFETCH(QPoint, at);
    Form1->Handle()->resize(AreaWidth + 300, AreaHeight + 200);
    PressKey(Qt::Key_F, Qt::ControlModifier);
    QTRY_VERIFY(Area()->width() > at.x() && Area()->height() > at.y());
    QCOMPARE(Form1->Image1->ShownZoom(), 1);
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 200, 150);
    QCOMPARE(Position(), PositionOf({200, 150}));
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, at.x(), at.y());
    QCOMPARE(Position(), PositionOf({200, 150}));
    Click(200, 150);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
      AreaMouse(QEvent::MouseButtonPress, button, button, at.x(), at.y());
      AreaMouse(QEvent::MouseMove, Qt::NoButton, button, at.x() + 1, at.y() + 1);
      AreaMouse(QEvent::MouseButtonRelease, button, Qt::NoButton, at.x() + 1, at.y() + 1);
    }
    QCOMPARE(Drawing->VertexCount, 2); // the separator and the vertex at (200, 150)
    QVERIFY(!StartNewPolygon);
    QCOMPARE(Position(), PositionOf({200, 150}));
  }

  // A drag with the middle button, or with the left while Space is held, moves the picture with
  // the pointer; the left one then enters no vertex.
  void dragsWithTheMiddleButtonOrSpacePan() {
    Form1->Image1->SetZoom(4);
    Form1->Image1->ScrollTo(QPoint(600, 600));
    const QPoint start = Form1->Image1->ScrollPosition();
    const int vertices = Drawing->VertexCount;
    AreaMouse(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, 300, 300);
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, 280, 310);
    AreaMouse(QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton, 280, 310);
    QCOMPARE(Form1->Image1->ScrollPosition(), start + (QPointF(20, -10) * Ratio()).toPoint());

    const QPoint second = Form1->Image1->ScrollPosition();
    QTest::keyPress(Form1->Handle(), Qt::Key_Space);
    AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 300, 300);
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 310, 330);
    AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 310, 330);
    QTest::keyRelease(Form1->Handle(), Qt::Key_Space);
    QCOMPARE(Form1->Image1->ScrollPosition(), second - (QPointF(10, 30) * Ratio()).toPoint());
    QCOMPARE(Drawing->VertexCount, vertices);
    // Space let go: the left button enters vertices again.
    Click(300, 300);
    QCOMPARE(Drawing->VertexCount, vertices + 2);

    // With the pointer over the area, Space pans and clicks no button that has the focus.
    QWidget *fill = Form1->Button1->Handle();
    fill->setFocus();
    QCursor::setPos(Area()->mapToGlobal(QPoint(300, 300)));
    if (QApplication::widgetAt(QCursor::pos()) != Area()) {
      QSKIP("the platform does not move the pointer");
    }
    const QPoint third = Form1->Image1->ScrollPosition();
    QTest::keyPress(fill, Qt::Key_Space);
    AreaMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, 300, 300);
    AreaMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, 290, 300);
    AreaMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, 290, 300);
    QTest::keyRelease(fill, Qt::Key_Space);
    QCOMPARE(Form1->Image1->ScrollPosition(), third + (QPointF(10, 0) * Ratio()).toPoint());
    QVERIFY(Form1->History().UndoName() != "Fill");
  }

  // Ctrl+plus and Ctrl+minus step from the zoom shown, Ctrl+0 is 1x, Ctrl+F is Fit: the largest
  // whole step at which the area fits, which follows the window's size.
  void theZoomsKeysAndFitAsTheWindowIsResized() {
    PressKey(Qt::Key_Plus, Qt::ControlModifier);
    PressKey(Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ShownZoom(), 3);
    PressKey(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ShownZoom(), 2);
    for (int i = 0; i < 10; ++i) {
      PressKey(Qt::Key_Plus, Qt::ControlModifier);
    }
    QCOMPARE(Form1->Image1->ShownZoom(), TImage::MaxZoom);
    PressKey(Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ShownZoom(), 1);
    PressKey(Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ShownZoom(), 1);

    PressKey(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(Form1->Image1->ZoomSetting(), int(TImage::ZoomFit));
    QCOMPARE(Form1->Image1->ShownZoom(), 1);
    QCOMPARE(Form1->View().ZoomText(), QString("Fit: 1\u00d7"));
    // Twice the area and the column beside it, and the strip under it: 2x.
    Form1->Handle()->resize(2 * AreaWidth + 132, 2 * AreaHeight + 23);
    QTRY_COMPARE(Form1->Image1->ShownZoom(), 2);
    QCOMPARE(Area()->size(), QSize(2 * AreaWidth, 2 * AreaHeight));
    QVERIFY(!Bar(Qt::Horizontal)->isVisible());
    QCOMPARE(Form1->Button1->Left + 0, 2 * AreaWidth + 132 - (742 - 648));
    QCOMPARE(Form1->Panel4->Left + 0, 2 * AreaWidth + 1);
    QCOMPARE(Form1->Panel3->Top + 0, 2 * AreaHeight + 1);
    QCOMPARE(Form1->Panel3->Width + 0, 2 * AreaWidth + 132 - (742 - 646));
    // A pixel short of 2x.
    Form1->Handle()->resize(2 * AreaWidth + 131, 2 * AreaHeight + 23);
    QTRY_COMPARE(Form1->Image1->ShownZoom(), 1);
  }

  // The zoom and the grid are kept: a new window starts as the last one was left.
  void theZoomAndTheGridAreKept() {
    Form1->Image1->SetZoom(5);
    Form1->View().SetGrid(false);
    DestroyMainWindow();
    CreateMainWindow();
    QCOMPARE(Form1->Image1->ZoomSetting(), 5);
    QVERIFY(!Form1->Image1->GridShown());
    PressKey(Qt::Key_F, Qt::ControlModifier);
    PressKey(Qt::Key_G);
    DestroyMainWindow();
    CreateMainWindow();
    QCOMPARE(Form1->Image1->ZoomSetting(), int(TImage::ZoomFit));
    QVERIFY(Form1->Image1->GridShown());
  }

  // The strip shows the zoom where it is not 1x, from the window's start at a kept zoom on; its
  // menu offers every view command, the grid and full screen checked as they stand. Only a zoom
  // chosen is kept.
  void theStripShowsTheZoomAndOffersTheViewCommands() {
    QCOMPARE(StripZoom(), QString());
    Form1->Image1->SetZoom(3);
    QCOMPARE(StripZoom(), QString("Zoom 3\u00d7"));
    Form1->Image1->SetZoom(1);
    QCOMPARE(StripZoom(), QString());
    const QStringList commands = {"Zoom &in",
                                  "Zoom &out",
                                  "&Actual size (1\u00d7)",
                                  "&Fit",
                                  "-",
                                  "Pixel &grid (from 4\u00d7)",
                                  "-",
                                  "Full &screen",
                                  "&Larger text",
                                  "S&maller text",
                                  "-",
                                  "Export &worksheet\u2026",
                                  "&Print worksheet\u2026",
                                  "-",
                                  "&Language",
                                  "-",
                                  "&Help",
                                  "&What's This?"};
    QCOMPARE(StripMenu(), commands);
    Form1->View().SetGrid(true);
    QStringList checked = commands;
    checked[5] += "*";
    QCOMPARE(StripMenu(), checked);
    PressKey(Qt::Key_F11);
    checked[7] += "*";
    QCOMPARE(StripMenu(), checked);
    PressKey(Qt::Key_Escape);

    DestroyMainWindow();
    QSettings().clear();
    CreateMainWindow();
    DestroyMainWindow();
    QVERIFY(!QSettings().contains("MainWindow/zoom"));
    QSettings().setValue("MainWindow/zoom", 4);
    CreateMainWindow();
    QCOMPARE(StripZoom(), QString("Zoom 4\u00d7"));
  }

  // F11 shows the window full screen at Fit with the strip's text larger, by the text size kept;
  // Esc leaves it for the zoom and the text it had.
  void fullScreenAtFitWithLargerTextAndEscLeavesIt() {
    Form1->Image1->SetZoom(2);
    auto size = [] { return QFontInfo(Form1->Panel3->Handle()->font()).pixelSize(); };
    const int normal = size();
    Form1->View().SetTextSize(200);
    QCOMPARE(size(), normal);
    PressKey(Qt::Key_F11);
    QVERIFY(Form1->View().FullScreen());
    QCOMPARE(Form1->Image1->ZoomSetting(), int(TImage::ZoomFit));
    QCOMPARE(size(), 2 * normal);
    Form1->View().SetTextSize(500);
    QCOMPARE(Form1->View().TextSize(), int(ViewCommands::MostTextSize));
    Form1->View().SetTextSize(125);
    QCOMPARE(size(), 5 * normal / 4);
    PressKey(Qt::Key_Escape);
    QVERIFY(!Form1->View().FullScreen());
    QCOMPARE(Form1->Image1->ZoomSetting(), 2);
    QCOMPARE(size(), normal);
    QCOMPARE(QSettings().value("MainWindow/textSize").toInt(), 125);
    // Esc outside full screen is the drawing's again: it takes back the polygon being entered.
    Click(100, 100);
    PressKey(Qt::Key_Escape);
    QCOMPARE(Drawing->VertexCount, 0);
  }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
