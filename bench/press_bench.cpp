// Press to repainted drawing area: the time from a mouse press, sent through Qt's event system,
// until the drawing area has been repainted, against the time Qt takes to repaint a widget that
// shows one 610 x 500 image: the same rectangle the press repainted, and the whole widget. The
// main window runs on Qt's offscreen platform.
//
// Then editing the full drawing of 100 filled polygons: a step of a vertex drag, from the mouse
// move to the repainted area, and Undo and Redo of Fill on all 100, each against a frame of
// 16.7 ms; and the memory of a history of 1000 steps of Fill on all 100, each in another colour
// than the one before, against the 64 MiB it must stay under.
//
// Then the same drag step after 1, 10, 100 and 1000 Fills on all 100 since the last Erase,
// against the frame: a step redraws the drawing as its fills left it, and should cost the same
// however many fills came before. And opening a file of the full drawing with 373,237 fills, as
// many as the reader's 16 MiB hold, from the command to the repaint; and a drag step then.
//
//   press_bench [--rounds N] [--profile press-vertex]
//
// Each round takes one sample of ours and one of the yardstick, in alternating order; the
// figures are the medians. A vertex click's round takes a third, the yardstick repainting the
// rectangle the click repainted, which is known only after the click: it follows the click, and
// the whole widget's repaint comes before or after both by turns. With --profile press-vertex,
// perf records the vertex clicks alone, each from the press to the end of its repaint, and the
// program ends after them.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench/PerfControl.h"
#include "bench/PictureWidget.h"
#include "bench/Report.h"
#include "bench/Shapes.h"
#include "bench/Window.h"
#include "main/EditHistory.h"
#include "main/Unit1.h"
#include "svg/SvgFormat.h"
#include "svg/SvgWriter.h"

using namespace bench;

namespace {

// Notes that a widget has been sent its paint event, the rectangle it was to repaint, and when
// the window's repaint that painted it was done: the widget and the others painted with it, and
// the result handed to the screen. What the program does after that, in the same turn of the
// event loop, comes after the repaint.
class TPaintWatch : public QObject {
public:
  explicit TPaintWatch(QWidget *widget) : widget_(widget), window_(widget->window()) {
    widget->installEventFilter(this);
    window_->installEventFilter(this);
  }
  bool painted = false;
  QRect rect;
  std::chrono::steady_clock::time_point repainted; // when painted, if set
  bool repaintDone = false;
  std::function<void()> onRepainted; // called when the repaint that painted it returns

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == widget_ && event->type() == QEvent::Paint && !painted) {
      painted = true;
      rect = static_cast<QPaintEvent *>(event)->rect();
    }
    // The window's repaint, handled here as it would be next, to see when it returns.
    if (watched == window_ && event->type() == QEvent::UpdateRequest && !painted) {
      watched->event(event);
      if (painted) {
        repainted = std::chrono::steady_clock::now();
        repaintDone = true;
        if (onRepainted) {
          onRepainted();
        }
      }
      return true;
    }
    return false;
  }

private:
  QObject *widget_;
  QObject *window_;
};

void SendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
  const Qt::MouseButtons held =
      type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons(Qt::NoButton);
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Press(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button);
}

void Release(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonRelease, at, button);
}

void Click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  Press(widget, at, button);
  Release(widget, at, button);
}

// The pointer moved with the left button held.
void Drag(QWidget *widget, QPoint at) {
  QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

// The window's command whose text is `text`, as its shortcut triggers it.
QAction *Command(QWidget *window, const QString &text) {
  for (QAction *action : window->actions()) {
    if (action->text() == text) {
      return action;
    }
  }
  std::fprintf(stderr, "press_bench: no command %s\n", qPrintable(text));
  std::exit(1);
}

// Milliseconds from `act` until `watch`'s widget has been repainted: the events are handled as
// the program's loop handles them, and the paint has run when the window's repaint that
// delivered it returns.
double TimeToRepaint(TPaintWatch &watch, const std::function<void()> &act) {
  Settle();
  watch.painted = false;
  watch.repaintDone = false;
  const auto start = std::chrono::steady_clock::now();
  act();
  while (!watch.painted) {
    QCoreApplication::processEvents();
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) {
      std::fprintf(stderr, "press_bench: no repaint within 10 s\n");
      std::exit(1);
    }
  }
  // A paint outside the window's repaint (as when it is first shown) ends where the loop does.
  const auto end = watch.repaintDone ? watch.repainted : std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(end - start).count();
}

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "press_bench: %s\n", what);
  std::exit(1);
}

// The full drawing with `fills` fills, Fill on all by turns in two colours, as a file: the
// writer's, without its indentation, which a file need not have.
QByteArray FillsFile(int fills) {
  DrawingRecord drawing;
  for (const Points &polygon : FullDrawing()) {
    PolygonRecord record;
    for (const auto &[x, y] : polygon) {
      record.points.push_back({x, y});
    }
    drawing.polygons.push_back(record);
  }
  const int n = static_cast<int>(drawing.polygons.size());
  for (int k = 0; k < fills; ++k) {
    drawing.fills.push_back({k % n, (k / n) % 2 == 0 ? TColor(0x3060C0) : TColor(0x40A040)});
  }
  drawing.applyToAll = true;
  QByteArray bytes;
  for (const QByteArray &line : WriteSvg(drawing).split('\n')) {
    bytes += line.trimmed() + '\n';
  }
  return bytes;
}

// The drag of the second vertex of polygon 55, a pixel or two at a time: the median step.
double DragStep(QWidget *image, TPaintWatch &watch, int rounds) {
  const Vertex &grabbed = Drawing->Vertices[Drawing->PolygonTable[55].start + 1];
  const QPoint from(grabbed.x, grabbed.y);
  Settle();
  Press(image, from);
  std::vector<double> steps;
  for (int round = 0; round < rounds; ++round) {
    const QPoint to = from + QPoint(round % 2 + 1, round % 3);
    steps.push_back(TimeToRepaint(watch, [&] { Drag(image, to); }));
  }
  Release(image, from);
  if (Form1->History().UndoName() != "Drag vertex") {
    Fail("the drag was no step");
  }
  return Median(steps);
}

} // namespace

int main(int argc, char **argv) {
  const std::string profiled = TakeProfile(argc, argv);
  const int rounds = RoundsFrom(argc, argv, "press_bench", 100);
  if (rounds == 0) {
    return 2;
  }
  ShowMainWindow();
  QWidget *image = Form1->Image1->Handle();
  TPaintWatch ours(image);

  // The yardstick, in a window of its own of the main window's client size.
  QWidget frame;
  frame.resize(Form1->ClientWidth, Form1->ClientHeight);
  TPictureWidget picture(&frame);
  frame.show();
  TPaintWatch yardstick(&picture);
  Settle();

  auto sample = [&](int round, std::vector<double> &mine, std::vector<double> &base,
                    const std::function<void()> &act) {
    auto repaintPicture = [&] {
      base.push_back(TimeToRepaint(yardstick, [&] { picture.update(); }));
    };
    auto press = [&] { mine.push_back(TimeToRepaint(ours, act)); };
    if (round % 2 == 0) {
      repaintPicture();
      press();
    } else {
      press();
      repaintPicture();
    }
  };

  // Vertex clicks: a polygon of ten vertices at a time, closed by a right click; New when the
  // vertex table nears its end.
  std::vector<double> vertex;
  std::vector<double> vertexBase;
  std::vector<double> vertexRect; // the yardstick repainting the rectangle the click repainted
  double rectPixels = 0;
  std::uint32_t seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
  };
  int inPolygon = 0;
  const TPerfControl perf;
  const bool profiling = profiled == "press-vertex";
  if (profiling) {
    ours.onRepainted = [&perf] { perf.Set(false); };
  }
  for (int round = 0; round < rounds; ++round) {
    const QPoint at(5 + next(600), 5 + next(490));
    const int before = Drawing->VertexCount;
    auto repaintAll = [&] {
      vertexBase.push_back(TimeToRepaint(yardstick, [&] { picture.update(); }));
    };
    if (round % 2 == 0) {
      repaintAll();
    }
    vertex.push_back(TimeToRepaint(ours, [&] {
      if (profiling) {
        perf.Set(true);
      }
      Press(image, at);
    }));
    const QRect repainted = ours.rect;
    rectPixels += static_cast<double>(repainted.width()) * repainted.height();
    vertexRect.push_back(TimeToRepaint(yardstick, [&] { picture.update(repainted); }));
    if (yardstick.rect != repainted) {
      Fail("the yardstick repainted another rectangle than the click");
    }
    if (round % 2 == 1) {
      repaintAll();
    }
    Release(image, at);
    if (Drawing->VertexCount <= before) {
      Fail("a vertex click entered no vertex");
    }
    if (++inPolygon == 10) {
      Click(image, at, Qt::RightButton);
      inPolygon = 0;
      if (Drawing->VertexCount > Fillora::MaxVertices - 30) {
        Click(Form1->Button5->Handle(), Form1->Button5->Handle()->rect().center());
      }
    }
  }

  ours.onRepainted = nullptr;
  if (profiling) {
    PrintFigure("press-vertex", Median(vertex), "ms", "vertex click to repainted drawing area");
    PrintFigure("repaint-qt/vertex-rect", Median(vertexRect), "ms",
                "Qt repaint of the rectangle the click repainted");
    PrintRatio("press-vertex/qt-same-rect", Median(vertex) / Median(vertexRect));
    Application->MainForm = nullptr;
    delete Form1;
    Form1 = nullptr;
    return 0;
  }

  // Fill with "Apply for all" on a full drawing, entered with the mouse.
  Click(Form1->Button5->Handle(), Form1->Button5->Handle()->rect().center());
  Click(Form1->Objekt->Handle(), Form1->Objekt->Handle()->rect().center());
  for (const Points &polygon : FullDrawing()) {
    for (const auto &[x, y] : polygon) {
      Click(image, QPoint(x, y));
    }
    Click(image, QPoint(300, 490), Qt::RightButton);
  }
  Settle();
  if (Drawing->StoredPolygons() != Fillora::MaxPolygons || !ApplyToAll) {
    Fail("the full drawing was not entered");
  }
  QWidget *fill = Form1->Button1->Handle();
  const QPoint centre = fill->rect().center();
  std::vector<double> fillAll;
  std::vector<double> fillAllBase;
  const int fillRounds = std::max(1, rounds / 4);
  for (int round = 0; round < fillRounds; ++round) {
    sample(round, fillAll, fillAllBase, [&] { Click(fill, centre); });
  }
  if (Drawing->Canvas->Pixel(5, 5) == ColorToRGB(clInfoBk) &&
      Drawing->Canvas->Pixel(305, 250) == ColorToRGB(clInfoBk)) {
    Fail("Fill painted nothing");
  }

  // Every polygon filled once: Erase, and Fill on all 100 in a colour other than the one under
  // it, which Undo and Redo then take back and do again.
  QWidget *window = Form1->Handle();
  QAction *undo = Command(window, "&Undo");
  QAction *redo = Command(window, "&Redo");
  Click(Form1->Button2->Handle(), Form1->Button2->Handle()->rect().center());
  FillColor = 0xC08040;
  Click(fill, centre);
  if (Form1->CurrentDrawing().fills.size() != Fillora::MaxPolygons) {
    Fail("the polygons were not filled once each");
  }
  Settle();
  std::vector<double> undoFill;
  for (int round = 0; round < std::max(2, rounds / 2) * 2; ++round) {
    QAction *action = round % 2 == 0 ? undo : redo;
    undoFill.push_back(TimeToRepaint(ours, [&] { action->trigger(); }));
  }
  if (Form1->History().UndoName() != "Fill" || Form1->History().CanRedo()) {
    Fail("Undo and Redo did not take back and do again the Fill");
  }

  // A drag of a vertex of polygon 55, a pixel at a time, the area refilled at every move.
  Click(Form1->Button3->Handle(), Form1->Button3->Handle()->rect().center());
  const double drag = DragStep(image, ours, rounds);

  // 1000 steps of Fill on all 100, in two colours by turns: the history holds only them.
  const int steps = rounds >= 100 ? EditHistory::MaxSteps : 10;
  for (int step = 0; step < steps; ++step) {
    FillColor = step % 2 == 0 ? 0x3060C0 : 0x40A040;
    Click(fill, centre);
  }
  Settle();
  const double history = static_cast<double>(Form1->History().Bytes()) / (1024 * 1024);

  // The drag step after 1, 10, 100 and 1000 Fills on all since Erase (in Select mode, with Apply
  // for all ticked: each Fill fills all 100). The steps after many fills are fewer.
  Click(Form1->Button2->Handle(), Form1->Button2->Handle()->rect().center());
  const std::vector<int> passes =
      rounds >= 100 ? std::vector<int>{1, 10, 100, 1000} : std::vector<int>{1, 10};
  std::vector<double> sweep;
  int filled = 0;
  for (int pass : passes) {
    for (; filled < pass; ++filled) {
      FillColor = filled % 2 == 0 ? 0x3060C0 : 0x40A040;
      Click(fill, centre);
    }
    if (Form1->CurrentDrawing().fills.size() !=
        static_cast<std::size_t>(pass) * Fillora::MaxPolygons) {
      Fail("the Fills on all were not all made");
    }
    sweep.push_back(DragStep(image, ours, std::max(5, rounds / pass)));
  }

  // Opening the file of 373,237 fills, and a drag step then.
  const int fileFills = rounds >= 100 ? 373237 : 3732;
  const QByteArray fillsFile = FillsFile(fileFills);
  if (fillsFile.size() > MaxSvgBytes) {
    Fail("the file of fills is larger than the reader takes");
  }
  QTemporaryDir folder;
  const QString fillsPath = folder.filePath("fills.svg");
  {
    QFile out(fillsPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(fillsFile) != fillsFile.size()) {
      Fail("the file of fills could not be written");
    }
  }
  std::vector<double> opening;
  for (int round = 0; round < (rounds >= 100 ? 3 : 1); ++round) {
    opening.push_back(TimeToRepaint(ours, [&] {
      if (!Form1->OpenDrawing(fillsPath.toStdString())) {
        Fail("the file of fills was not opened");
      }
    }));
  }
  if (Form1->CurrentDrawing().fills.size() != static_cast<std::size_t>(fileFills)) {
    Fail("the file of fills opened with other fills");
  }
  Click(Form1->Button3->Handle(), Form1->Button3->Handle()->rect().center());
  const double dragFile = DragStep(image, ours, std::max(5, rounds / 20));

  PrintFigure("press-vertex", Median(vertex), "ms", "vertex click to repainted drawing area");
  PrintFigure("repaint-qt/vertex-rect", Median(vertexRect), "ms",
              "Qt repaint of the rectangle the click repainted");
  PrintFigure("repaint-qt/vertex", Median(vertexBase), "ms",
              "Qt repaint of one 610x500 image widget");
  PrintFigure("press-vertex/pixels", rectPixels / rounds, "px",
              "pixels a vertex click repaints, on average");
  PrintFigure("press-fill-all", Median(fillAll), "ms",
              "Fill, Apply for all (100 polygons), to repaint");
  PrintFigure("repaint-qt/fill-all", Median(fillAllBase), "ms", "the same, beside the fills");
  PrintTarget("press-vertex", "< 16 ms");
  PrintTarget("press-fill-all", "< 16 ms");
  PrintRatio("press-vertex/qt-same-rect", Median(vertex) / Median(vertexRect));
  PrintTarget("press-vertex/qt-same-rect", "<= 1.2");
  PrintRatio("press-vertex/qt-whole-area", Median(vertex) / Median(vertexBase));
  PrintRatio("press-fill-all/repaint", Median(fillAll) / Median(fillAllBase));
  PrintFigure("press-drag-all", drag, "ms", "drag step, 100 filled polygons, move to repaint");
  PrintFigure("undo-fill-all", Median(undoFill), "ms",
              "Undo or Redo of Fill on all 100, key to repaint");
  PrintFigure("history-fill-all", history, "MiB",
              steps == EditHistory::MaxSteps ? "history of 1000 Fills on all 100"
                                             : "history of 10 Fills on all 100");
  PrintTarget("press-drag-all", "< 8 ms");
  PrintTarget("undo-fill-all", "< 8 ms");
  PrintTarget("history-fill-all", "< 64 MiB");
  PrintRatio("press-drag-all/frame", drag / Frame);
  PrintTarget("press-drag-all/frame", "<= 0.48");
  PrintRatio("undo-fill-all/frame", Median(undoFill) / Frame);
  PrintTarget("undo-fill-all/frame", "<= 0.48");
  PrintRatio("history-fill-all/64MiB", history / 64);
  PrintTarget("history-fill-all/64MiB", "< 1");

  for (std::size_t k = 0; k < passes.size(); ++k) {
    const std::string name = "drag-fills-" + std::to_string(passes[k]);
    const std::string what = "drag step after " + std::to_string(passes[k]) +
                             (passes[k] == 1 ? " Fill" : " Fills") + " on all 100 since Erase";
    PrintFigure(name.c_str(), sweep[k], "ms", what.c_str());
    PrintRatio((name + "/frame").c_str(), sweep[k] / Frame);
    PrintTarget((name + "/frame").c_str(), "<= 0.5");
  }
  const std::string opened =
      "opening a file of " + std::to_string(fileFills) + " fills, 100 polygons, to repaint";
  PrintFigure("open-fills-file", Median(opening), "ms", opened.c_str());
  PrintTarget("open-fills-file", "< 1000 ms");
  PrintFigure("drag-fills-file", dragFile, "ms", "drag step in the drawing of that file");
  PrintTarget("drag-fills-file", "< 8 ms");

  Application->MainForm = nullptr;
  delete Form1;
  Form1 = nullptr;
  return 0;
}
