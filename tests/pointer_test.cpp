// The pointer on the drawing area, as the window system reports it on a display scaled by the
// environment's QT_SCALE_FACTOR (the suite runs this at 1, 1.5 and 2): every physical pixel
// reads as the bitmap pixel that the picture shows in it, for presses and for moves.
#include <cmath>

#include "FormHarness.h"

using namespace harness;

namespace {

qreal Ratio() { return Form1->Image1->Handle()->devicePixelRatio(); }

QString Position() {
  return QString::fromStdString(Caption(Form1->Panel1) + " " + Caption(Form1->Panel2));
}

QString PositionOf(const QPoint &p) { return QString("x= %1 y= %2").arg(p.x()).arg(p.y()); }

} // namespace

class PointerTest : public QObject {
  Q_OBJECT

private slots:
  void init() { CreateMainWindow(); }
  void cleanup() { DestroyMainWindow(); }

  // The window system reports the pointer on physical pixel P at P / ratio logical pixels.
  void everyPhysicalPixelReadsAsThePixelShownThere() {
    NameEveryPixel();
    const QImage shown = Form1->Image1->Handle()->grab().toImage();
    const qreal ratio = Ratio();
    QCOMPARE(shown.size(), QSize(qCeil(AreaWidth * ratio), qCeil(AreaHeight * ratio)));
    const int row = shown.height() / 2;
    const int column = shown.width() / 2;
    for (int p = 0; p < shown.width(); ++p) {
      WindowMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(p, row) / ratio);
      QCOMPARE(Position(), PositionOf(NamedBy(shown.pixel(p, row))));
    }
    for (int p = 0; p < shown.height(); ++p) {
      WindowMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(column, p) / ratio);
      QCOMPARE(Position(), PositionOf(NamedBy(shown.pixel(column, p))));
    }
    // Presses on the first and last physical columns and rows, corners included.
    const int last[2] = {shown.width() - 1, shown.height() - 1};
    for (int i : {0, 1, 2, -3, -2, -1}) {
      for (int j : {0, 1, 2, -3, -2, -1}) {
        const QPoint physical(i >= 0 ? i : last[0] + 1 + i, j >= 0 ? j : last[1] + 1 + j);
        const QPointF at = QPointF(physical) / ratio;
        WindowMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
        WindowMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
        const Vertex &v = Drawing->Vertices[Drawing->VertexCount - 1];
        QCOMPARE(QPoint(v.x, v.y), NamedBy(shown.pixel(physical)));
      }
    }
    QCOMPARE(Drawing->VertexCount, 37);
  }

  // A vertex dragged with the pointer on a scaled display lands on the pixel the pointer reads as,
  // the last physical column and row (which the window hands on at scale 2) and beyond included.
  void aDraggedVertexFollowsThePixelUnderThePointer() {
    const qreal ratio = Ratio();
    const QImage shown = Form1->Image1->Handle()->grab().toImage();
    const int lastX = shown.width() - 1;
    const int lastY = shown.height() - 1;
    // The pixel the pointer reads as on physical pixel p, with no button held.
    auto pixelAt = [ratio](const QPoint &p) {
      WindowMouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, QPointF(p) / ratio);
      return Position();
    };
    // The vertex grabbed lies in the last column, which the window hands on at scale 2.
    const QPoint corners[] = {{lastX, 60}, {lastX - 10, 300}, {lastX - 200, 200}};
    for (const QPoint &p : corners) {
      const QPointF at = QPointF(p) / ratio;
      WindowMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, at);
      WindowMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, at);
    }
    WindowMouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPointF(300, 200));
    WindowMouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPointF(300, 200));
    QTest::mouseClick(Form1->Button3->Handle(), Qt::LeftButton);
    const Vertex grabbed = Drawing->Vertices[1];
    const QString start = pixelAt(corners[0]);
    QCOMPARE(start, PositionOf({grabbed.x, grabbed.y}));

    WindowMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
                QPointF(corners[0]) / ratio);
    const QPoint path[] = {{lastX, 100}, {-30, 50}, {lastX, lastY}, {lastX + 30, lastY + 20},
                           {-20, -10},   {5, lastY}};
    for (const QPoint &p : path) {
      WindowMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(p) / ratio);
      const QPoint clipped(std::clamp(p.x(), 0, lastX), std::clamp(p.y(), 0, lastY));
      if (p.x() < 0) {
        QCOMPARE(Drawing->Vertices[1].x, 0);
      }
      // The panels show the vertex, where the pointer reads as over the area.
      const QString vertex = Position();
      WindowMouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPointF(p) / ratio);
      QCOMPARE(vertex, Position());
      QCOMPARE(PositionOf({Drawing->Vertices[1].x, Drawing->Vertices[1].y}), vertex);
      if (p == clipped) {
        WindowMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(p) / ratio);
        QCOMPARE(vertex, pixelAt(p));
        WindowMouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPointF(p) / ratio);
        QVERIFY(Form1->Dragging());
      }
    }
    WindowMouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPointF(path[5]) / ratio);
    QVERIFY(!Form1->Dragging());
    QCOMPARE(Drawing->Vertices[1].y, AreaHeight - 1);
  }

  // Mouse events with positions in fractions of a logical pixel, straight to the drawing area.
  void fractionalPositionsReadAsThePixelUnderThem_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPointF>("physical");
    QTest::addColumn<QPoint>("pixel");
    QTest::newRow("1: within a pixel") << 1.0 << QPointF(99.5, 0.25) << QPoint(99, 0);
    QTest::newRow("1: the last column and row") << 1.0 << QPointF(609, 499) << QPoint(609, 499);
    QTest::newRow("1.5: physical 1 shows pixel 0") << 1.5 << QPointF(1, 1) << QPoint(0, 0);
    QTest::newRow("1.5: physical 2 shows pixel 1") << 1.5 << QPointF(2, 2) << QPoint(1, 1);
    QTest::newRow("1.5: physical 4 shows pixel 2") << 1.5 << QPointF(4, 4) << QPoint(2, 2);
    QTest::newRow("1.5: the last physical column and row")
        << 1.5 << QPointF(914, 749) << QPoint(609, 499);
    QTest::newRow("2: physical 1 shows pixel 0") << 2.0 << QPointF(1, 1) << QPoint(0, 0);
    QTest::newRow("2: physical 2 shows pixel 1") << 2.0 << QPointF(2, 2) << QPoint(1, 1);
    QTest::newRow("2: the last physical column and row")
        << 2.0 << QPointF(1219, 999) << QPoint(609, 499);
  }

  void fractionalPositionsReadAsThePixelUnderThem() {
    QFETCH(qreal, ratio);
    QFETCH(QPointF, physical);
    QFETCH(QPoint, pixel);
    if (!qFuzzyCompare(Ratio(), ratio)) {
      QSKIP("for another scale factor");
    }
    QWidget *area = Form1->Image1->Handle();
    const QPointF at = physical / ratio;
    QMouseEvent move(QEvent::MouseMove, at, area->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QCOMPARE(Position(), PositionOf(pixel));
    QMouseEvent press(QEvent::MouseButtonPress, at, area->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &press);
    QCOMPARE(Drawing->VertexCount, 2);
    QCOMPARE(QPoint(Drawing->Vertices[1].x, Drawing->Vertices[1].y), pixel);
  }
};

QTEST_MAIN(PointerTest)
#include "pointer_test.moc"
