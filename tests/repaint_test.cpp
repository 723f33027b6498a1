// The drawing area on screen. Each drawing call repaints only the pixels it changed, yet after
// any run of such repaints the screen shows what a repaint of the whole area shows: the bitmap,
// with the scan view's overlay over it. Run again at a fractional scale (QT_SCALE_FACTOR).
#include <QEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QWindow>

#include "FormHarness.h"
#include "scan/ScanView.h"

using namespace harness;

namespace {

// The rectangles the drawing area is asked to repaint.
class TPaintLog : public QObject {
public:
  explicit TPaintLog(QWidget *widget) { widget->installEventFilter(this); }
  std::vector<QRect> rects;
  bool paused = false; // while the test itself renders the area

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && !paused) {
      rects.push_back(static_cast<QPaintEvent *>(event)->rect());
    }
    return false;
  }
};

// Lets the pending repaints happen and reach the screen.
void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

QWidget *Area() { return Form1->Image1->Handle(); }

// The drawing area as a repaint of all of it paints it, at the screen's scale.
QImage RepaintedWhole() {
  QImage whole(Area()->size() * Area()->devicePixelRatioF(), QImage::Format_RGB32);
  whole.setDevicePixelRatio(Area()->devicePixelRatioF());
  whole.fill(Qt::black);
  Area()->render(&whole, QPoint(), QRegion(), {});
  return whole;
}

// The drawing area as its own repaints have left it: a picture kept like the screen, to which
// every repaint the area was asked for is replayed, each painting only its rectangle. Qt's
// offscreen screen can be read back only unscaled; this works at any scale.
class TReplayedScreen {
public:
  TReplayedScreen() : log_(Area()) {
    log_.paused = true;
    picture_ = RepaintedWhole();
    log_.paused = false;
  }

  // Empty when the screen shows what a whole repaint paints, else where it does not.
  QString Difference() {
    Settle();
    log_.paused = true;
    for (const QRect &r : log_.rects) {
      Area()->render(&picture_, r.topLeft(), QRegion(r), {});
    }
    log_.rects.clear();
    const QImage whole = RepaintedWhole();
    log_.paused = false;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (picture_.pixel(x, y) != whole.pixel(x, y)) {
          return QString("screen pixel (%1, %2) is %3, a whole repaint paints %4")
              .arg(x)
              .arg(y)
              .arg(picture_.pixel(x, y), 8, 16)
              .arg(whole.pixel(x, y), 8, 16);
        }
      }
    }
    return {};
  }

private:
  TPaintLog log_;
  QImage picture_;
};

// What the screen shows of the drawing area, read back from Qt's offscreen screen (unscaled).
QImage OnScreen() {
  QWidget *area = Area();
  const QPoint at = area->mapTo(area->window(), QPoint(0, 0));
  return area->window()
      ->windowHandle()
      ->screen()
      ->grabWindow(area->window()->winId(), at.x(), at.y(), area->width(), area->height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

#define QVERIFY_SCREEN(screen, what)                                                               \
  do {                                                                                             \
    const QString difference = (screen).Difference();                                              \
    QVERIFY2(difference.isEmpty(), qPrintable(QString(what) + ": " + difference));                 \
  } while (false)

} // namespace

class RepaintTest : public QObject {
  Q_OBJECT

private slots:
  void init() {
    CreateMainWindow();
    Settle();
  }
  void cleanup() { DestroyMainWindow(); }

  void aVertexClickRepaintsWhatItDrew() {
    TPaintLog log(Area());
    Click(300, 200);
    Settle();
    QVERIFY(!log.rects.empty());
    for (const QRect &r : log.rects) {
      QVERIFY2(QRect(298, 198, 4, 4).contains(r), "the first vertex's disc");
    }
    log.rects.clear();
    Click(340, 260);
    Settle();
    QVERIFY(!log.rects.empty());
    for (const QRect &r : log.rects) {
      // The line from the first vertex and the second vertex's disc.
      QVERIFY2(QRect(300, 200, 42, 62).contains(r), "the line and the disc");
    }
  }

  // What a handler draws is asked to be repainted once, as the box of all its drawing calls: a
  // fill's rows, its start marker and its outline in one rectangle, no more and no less. So is
  // what is drawn outside any handler, once the event loop runs again.
  void theDrawingCallsAreRepaintedOnceInTheirBox() {
    TCanvas *canvas = Form1->Image1->Canvas;
    TRect drawn;
    canvas->OnChange = [&] { drawn = Union(drawn, canvas->LastChange()); };
    DrawPolygon(kDentedPentagon);
    Settle();
    TPaintLog log(Area());
    drawn = {};
    Press(Form1->Button1);
    Settle();
    // The marker (10 x 10 about the first vertex), the fill and the outline's discs (4 x 4).
    QCOMPARE(drawn.left, 88);
    QCOMPARE(drawn.top, 38);
    QCOMPARE(drawn.right, 322);
    QCOMPARE(drawn.bottom, 262);
    QCOMPARE(log.rects, std::vector<QRect>{QRect(88, 38, 234, 224)});

    log.rects.clear();
    drawn = {};
    canvas->Pen->Color = clRed;
    canvas->MoveTo(500, 420);
    canvas->LineTo(560, 300);
    canvas->Rectangle(520, 440, 600, 470);
    QVERIFY(log.rects.empty());
    Settle();
    QCOMPARE(log.rects, std::vector<QRect>{QRect(500, 300, 100, 170)});
    canvas->OnChange = nullptr;
  }

  void theScreenShowsTheBitmapAfterEachCommand() {
    TReplayedScreen screen;
    for (const auto &[x, y] : kDentedPentagon) {
      Click(x, y);
      QVERIFY_SCREEN(screen, "a vertex click");
    }
    RightClick();
    QVERIFY_SCREEN(screen, "closing the polygon");
    DrawPolygon({{400, 300}, {600, 320}, {590, 490}, {420, 470}});
    Press(Form1->Button1);
    QVERIFY_SCREEN(screen, "a fill");
    Press(Form1->Button2);
    QVERIFY_SCREEN(screen, "Erase");
    // Backspace changes the bitmap without the canvas and asks for the repaint itself.
    Click(50, 450);
    Click(250, 480);
    QTest::keyClick(Form1->Handle(), Qt::Key_Backspace);
    QVERIFY_SCREEN(screen, "Backspace");
    Press(Form1->Button5);
    QVERIFY_SCREEN(screen, "New");
  }

  // Unscaled, what Qt's offscreen screen shows is the bitmap, pixel for pixel.
  void theRealScreenShowsTheBitmap() {
    if (Area()->devicePixelRatioF() != 1) {
      QSKIP("the offscreen screen is read back only unscaled");
    }
    DrawPolygon(kDentedPentagon);
    Press(Form1->Button1);
    Click(123, 321);
    Click(140, 300);
    Settle();
    const QImage screen = OnScreen();
    for (int y = 0; y < AreaHeight; ++y) {
      for (int x = 0; x < AreaWidth; ++x) {
        QCOMPARE(screen.pixel(x, y) & 0xFFFFFF, ToQColor(Pixel(x, y)).rgb() & 0xFFFFFF);
      }
    }
  }

  void theScanViewsOverlayFollowsItsRow() {
    TReplayedScreen screen;
    Press(Form1->ScanButton);
    ScanView *view = Form1->ScanWindow();
    QVERIFY(view);
    DrawPolygon(kDentedPentagon);
    Press(Form1->Button1);
    QVERIFY_SCREEN(screen, "the view follows the fill");
    for (int row : {100, 101, 150, 61, 259, 120}) {
      view->SetRow(row);
      QVERIFY_SCREEN(screen, QString("row %1").arg(row));
    }
    view->close();
    QVERIFY_SCREEN(screen, "the view closed");
  }
};

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
