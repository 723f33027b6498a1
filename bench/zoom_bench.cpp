// The drawing area at a zoom, in a main window of 1920 x 1080 on Qt's offscreen platform: the
// time from a vertex click until the area has been repainted, at 8x and at Fit (2x there),
// against Qt repainting the same rectangle of a widget that draws the same image at the same
// scale and place without smoothing; and the zoom step itself, Ctrl+plus and Ctrl+minus between
// 7x and 8x and Ctrl+F from 1x, from the command to the repainted area, against a frame of
// 16.7 ms.
//
//   zoom_bench [--rounds N] [--profile zoom-8-vertex|zoom-fit-vertex]
//
// Each round takes one sample of ours, then one of the yardstick repainting the rectangle ours
// repainted, which is known only after the click. With --profile NAME, perf records the clicks of
// that figure alone, each as it is timed, and the program ends after them.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/PerfControl.h"
#include "bench/Report.h"
#include "bench/Shapes.h"
#include "bench/Window.h"
#include "main/Unit1.h"

using namespace bench;

namespace {

// Notes that a widget has been sent its paint event, and the rectangle it was to repaint.
class TPaintWatch : public QObject {
public:
  explicit TPaintWatch(QWidget *widget) { widget->installEventFilter(this); }
  bool painted = false;
  QRect rect;

protected:
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      rect = static_cast<QPaintEvent *>(event)->rect();
    }
    return false;
  }
};

// The yardstick: a widget that draws one image into one rectangle, scaled without smoothing.
class TScaledPicture : public QWidget {
public:
  explicit TScaledPicture(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, true);
  }
  QImage picture;
  QRectF target;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, picture);
  }
};

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "zoom_bench: %s\n", what);
  std::exit(1);
}

double TimeToRepaint(TPaintWatch &watch, const std::function<void()> &act) {
  Settle();
  watch.painted = false;
  const auto start = std::chrono::steady_clock::now();
  act();
  while (!watch.painted) {
    QCoreApplication::processEvents();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
      Fail("no repaint within 10 s");
    }
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void SendMouse(QWidget *widget, QEvent::Type type, QPointF at, Qt::MouseButton button) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton);
  QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

QAction *Command(QWidget *window, const QString &text) {
  for (QAction *action : window->actions()) {
    if (action->text() == text) {
      return action;
    }
  }
  Fail("no such command");
}

// The vertex clicks at the zoom shown, at random pixels of what is shown: the median time to the
// repaint of ours, and of the yardstick repainting the same rectangle.
// With `profiling`, perf records ours.
std::pair<double, double> VertexClicks(QWidget *image, TPaintWatch &ours, TScaledPicture &picture,
                                       TPaintWatch &yardstick, int rounds, bool profiling) {
  const TPerfControl perf;
  std::vector<double> mine;
  std::vector<double> base;
  std::uint32_t seed = 11;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  const TAreaView view = Form1->Image1->View();
  const TBitmap &area = Form1->Image1->Canvas->Bitmap();
  const QRect shown =
      QRect(view.PixelAtWidget({0, 0}),
            view.PixelAtWidget(QPointF(image->width() - 30, image->height() - 30))) &
      QRect(0, 0, area.Width(), area.Height());
  int inPolygon = 0;
  for (int round = 0; round < rounds; ++round) {
    const QPoint pixel(shown.left() + 3 + next(std::max(1, shown.width() - 6)),
                       shown.top() + 3 + next(std::max(1, shown.height() - 6)));
    const QPointF at = view.WidgetRect(QRect(pixel, QSize(1, 1))).center();
    mine.push_back(TimeToRepaint(ours, [&] {
      if (profiling) {
        perf.Set(true);
      }
      SendMouse(image, QEvent::MouseButtonPress, at, Qt::LeftButton);
    }));
    if (profiling) {
      perf.Set(false);
    }
    const QRect repainted = ours.rect;
    SendMouse(image, QEvent::MouseButtonRelease, at, Qt::LeftButton);
    // The same picture, drawn where ours is.
    const TBitmap &bitmap = Form1->Image1->Canvas->Bitmap();
    picture.picture = QImage(reinterpret_cast<const uchar *>(bitmap.Bits()), bitmap.Width(),
                             bitmap.Height(), bitmap.Width() * 4, QImage::Format_RGB32);
    picture.target = view.WidgetRect(QRect(0, 0, bitmap.Width(), bitmap.Height()));
    base.push_back(TimeToRepaint(yardstick, [&] { picture.update(repainted); }));
    if (yardstick.rect != repainted) {
      Fail("the yardstick repainted another rectangle than the click");
    }
    if (++inPolygon == 10) {
      SendMouse(image, QEvent::MouseButtonPress, at, Qt::RightButton);
      SendMouse(image, QEvent::MouseButtonRelease, at, Qt::RightButton);
      inPolygon = 0;
      if (Drawing->VertexCount > Fillora::MaxVertices - 30) {
        static_cast<QAbstractButton *>(Form1->Button5->Handle())->click();
      }
    }
  }
  return {Median(mine), Median(base)};
}

} // namespace

int main(int argc, char **argv) {
  const std::string profiled = TakeProfile(argc, argv);
  const int rounds = RoundsFrom(argc, argv, "zoom_bench", 100);
  if (rounds == 0) {
    return 2;
  }
  QWidget *window = ShowMainWindow();
  window->resize(1920, 1080);
  QWidget *image = Form1->Image1->Handle();
  TPaintWatch ours(image);
  // A drawing to show: the star and the comb, filled.
  for (const Points &polygon : {Star(), Comb()}) {
    for (const auto &[x, y] : polygon) {
      SendMouse(image, QEvent::MouseButtonPress, QPointF(x, y), Qt::LeftButton);
      SendMouse(image, QEvent::MouseButtonRelease, QPointF(x, y), Qt::LeftButton);
    }
    SendMouse(image, QEvent::MouseButtonPress, QPointF(5, 5), Qt::RightButton);
    SendMouse(image, QEvent::MouseButtonRelease, QPointF(5, 5), Qt::RightButton);
  }
  Form1->Objekt->Checked = true;
  static_cast<QAbstractButton *>(Form1->Button1->Handle())->click();
  Settle();

  // The yardstick in a window of its own of the same size, its widget where the area is.
  QWidget frame;
  frame.resize(window->size());
  TScaledPicture picture(&frame);
  picture.setGeometry(image->geometry());
  frame.show();
  TPaintWatch yardstick(&picture);
  Settle();

  Form1->Image1->SetZoom(8);
  Form1->Image1->ScrollTo({});
  const auto [eight, eightBase] =
      VertexClicks(image, ours, picture, yardstick, rounds, profiled == "zoom-8-vertex");
  Form1->Image1->SetZoom(TImage::ZoomFit);
  if (Form1->Image1->ShownZoom() < 2) {
    Fail("Fit did not zoom the area in 1920 x 1080");
  }
  const auto [fit, fitBase] =
      VertexClicks(image, ours, picture, yardstick, rounds, profiled == "zoom-fit-vertex");
  if (!profiled.empty()) {
    PrintFigure("zoom-8-vertex", eight, "ms", "vertex click to repainted area at 8x, 1920x1080");
    PrintFigure("zoom-fit-vertex", fit, "ms", "vertex click to repainted area at Fit, 1920x1080");
    PrintRatio("zoom-8-vertex/qt-same", eight / eightBase);
    PrintRatio("zoom-fit-vertex/qt-same", fit / fitBase);
    Command(window, QString("&Actual size (1\u00d7)"))->trigger();
    Application->MainForm = nullptr;
    delete Form1;
    return 0;
  }

  // The zoom step: 7x and 8x by turns, and Fit from 1x.
  QAction *in = Command(window, "Zoom &in");
  QAction *out = Command(window, "Zoom &out");
  QAction *fitCommand = Command(window, "&Fit");
  QAction *actual = Command(window, QString("&Actual size (1\u00d7)"));
  Form1->Image1->SetZoom(7);
  std::vector<double> step;
  for (int round = 0; round < std::max(2, rounds / 2) * 2; ++round) {
    QAction *action = round % 2 == 0 ? in : out;
    step.push_back(TimeToRepaint(ours, [&] { action->trigger(); }));
  }
  std::vector<double> toFit;
  for (int round = 0; round < std::max(1, rounds / 4); ++round) {
    actual->trigger();
    toFit.push_back(TimeToRepaint(ours, [&] { fitCommand->trigger(); }));
  }

  PrintFigure("zoom-8-vertex", eight, "ms", "vertex click to repainted area at 8x, 1920x1080");
  PrintFigure("repaint-qt/zoom-8-vertex", eightBase, "ms",
              "Qt repaint of that rectangle, the same image scaled");
  PrintFigure("zoom-fit-vertex", fit, "ms", "vertex click to repainted area at Fit, 1920x1080");
  PrintFigure("repaint-qt/zoom-fit-vertex", fitBase, "ms",
              "Qt repaint of that rectangle, the same image scaled");
  PrintFigure("zoom-step", Median(step), "ms", "Ctrl+plus or Ctrl+minus, 7x and 8x, to repaint");
  PrintFigure("zoom-fit-step", Median(toFit), "ms", "Fit from 1x, to repaint");
  PrintRatio("zoom-8-vertex/qt-same", eight / eightBase);
  PrintTarget("zoom-8-vertex/qt-same", "<= 1.2");
  PrintRatio("zoom-fit-vertex/qt-same", fit / fitBase);
  PrintTarget("zoom-fit-vertex/qt-same", "<= 1.2");
  PrintRatio("zoom-step/frame", Median(step) / Frame);
  PrintTarget("zoom-step/frame", "<= 1");
  PrintRatio("zoom-fit-step/frame", Median(toFit) / Frame);
  PrintTarget("zoom-fit-step/frame", "<= 1");

  // The settings keep 1x, as the program starts without them.
  actual->trigger();
  Application->MainForm = nullptr;
  delete Form1;
  return 0;
}
