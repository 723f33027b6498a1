// The scan view, opened with its button on the real main window on Qt's offscreen platform, on
// the 50-vertex star: opening it, Fill with it open against Fill with it closed, a move of a
// vertex drag with it open, and a step of "Next row"; and opening it on the lesson of 100
// polygons. Each is timed from the click or the move until every repaint it caused has been
// painted and the program's loop has nothing left to do: what a user waits for, the windows
// frozen. What it changed must have been repainted by then: Fill in another colour changes the
// picture and the drawing area, a drag's move the edge table too. Each is set against a frame of
// 16.7 ms, and Fill also against Fill with the view closed, measured in the same rounds.
//
//   scan_bench [--rounds N] [--profile NAME]
//
// A round fills with the view closed, opens it, fills, steps rows, drags a vertex one move,
// closes the view and opens and closes it again, each Fill in another colour than the last; then
// the lesson is opened and the view opened and closed on it. The figures are the medians; the
// view's first opening, which makes it, is one sample a run. With --profile NAME, only the samples
// of the figure NAME are recorded by the perf whose control descriptors FILLORA_PERF_CONTROL names
// ("CONTROL,ACK"): bench/profile runs it so.

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/PerfControl.h"
#include "bench/Report.h"
#include "bench/Shapes.h"
#include "main/EditHistory.h"
#include "main/Unit1.h"
#include "platform/Languages.h"
#include "scan/ScanView.h"
#include "tests/TemporarySettings.h"

using namespace bench;

namespace {

// A frame at 60 Hz, in milliseconds.
constexpr double Frame = 1000.0 / 60;

[[noreturn]] void Fail(const std::string &what) {
  std::fprintf(stderr, "scan_bench: %s\n", what.c_str());
  std::exit(1);
}

// Counts the events the application delivers and notes the widgets it sends a paint event.
class TEventWatch : public QObject {
public:
  int events = 0;
  std::set<const QObject *> painted;

protected:
  bool eventFilter(QObject *object, QEvent *event) override {
    ++events;
    if (event->type() == QEvent::Paint) {
      painted.insert(object);
    }
    return false;
  }
};

TEventWatch *Watch = nullptr;

// Handles what is pending, and what that causes, until a pass of the loop finds nothing to do.
void UntilRest() {
  const auto start = std::chrono::steady_clock::now();
  do {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
      Fail("the windows did not come to rest within 60 s");
    }
    Watch->events = 0;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  } while (Watch->events > 0);
}

void SendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), button, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

void Click(QWidget *widget, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
  SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

void Click(QWidget *widget) { Click(widget, widget->rect().center()); }

QPushButton *ButtonOf(QWidget *window, const QString &text) {
  for (QPushButton *button : window->findChildren<QPushButton *>()) {
    if (button->text() == text) {
      return button;
    }
  }
  Fail("the scan view has no button " + text.toStdString());
}

// The scan view's widget named `name`.
template <class T> T *Named(QWidget *view, const char *name) {
  T *widget = view->findChild<T *>(name);
  if (!widget) {
    Fail(std::string("the scan view has no widget ") + name);
  }
  return widget;
}

// What the edge table shows: its cells' words, which are marked, its rows' heights and where
// it is scrolled to.
std::string TableShown(QWidget *view) {
  const auto *table = Named<QTableWidget>(view, "edgeTable");
  QString shown = QString::number(table->verticalScrollBar()->value());
  for (int r = 0; r < table->rowCount(); ++r) {
    shown += QString("\n%1").arg(table->rowHeight(r));
    for (int c = 0; c < table->columnCount(); ++c) {
      if (const QTableWidgetItem *item = table->item(r, c)) {
        shown += QString("|%1 %2 %3")
                     .arg(item->text())
                     .arg(item->font().bold())
                     .arg(item->background().color().rgba());
      }
    }
  }
  return shown.toStdString();
}

// The samples of each figure, and what is being profiled.
struct TSamples {
  std::map<std::string, std::vector<double>> times;
  std::string profiled;
  TPerfControl perf;

  // Milliseconds from `act` until the windows rest, added to `name`'s samples; every widget that
  // `mustPaint` then names must have been repainted by then.
  void Take(const std::string &name, const std::function<void()> &act,
            const std::function<std::vector<const QWidget *>()> &mustPaint) {
    UntilRest();
    Watch->painted.clear();
    const bool profiling = name == profiled;
    perf.Set(profiling);
    const auto start = std::chrono::steady_clock::now();
    act();
    UntilRest();
    const auto end = std::chrono::steady_clock::now();
    if (profiling) {
      perf.Set(false);
    }
    for (const QWidget *widget : mustPaint()) {
      if (!Watch->painted.count(widget)) {
        Fail(name + ": " + widget->metaObject()->className() + " was not repainted");
      }
    }
    times[name].push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  double MedianOf(const std::string &name) const {
    const auto found = times.find(name);
    if (found == times.end()) {
      Fail("no samples of " + name);
    }
    return Median(found->second);
  }
};

} // namespace

int main(int argc, char **argv) {
  int rounds = 3;
  TSamples samples;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--profile") == 0 && i + 1 < argc) {
      samples.profiled = argv[++i];
    } else {
      std::fprintf(stderr, "usage: scan_bench [--rounds N] [--profile NAME]\n");
      return 2;
    }
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The view remembers its place; not in the user's settings.
  UseTemporarySettings();

  Application->Initialize();
  // The window's texts as they are in English, whatever language the user chose.
  UseLanguage(QStringLiteral("en"));
  Watch = new TEventWatch;
  QCoreApplication::instance()->installEventFilter(Watch);
  Application->CreateForm(&Form1);
  Form1->Show();
  QWidget *area = Form1->Image1->Handle();
  QWidget *fill = Form1->Button1->Handle();
  QWidget *scan = Form1->ScanButton->Handle();
  UntilRest();

  const Points star = Star();
  for (const auto &[x, y] : star) {
    Click(area, QPoint(x, y));
  }
  Click(area, QPoint(300, 490), Qt::RightButton);
  UntilRest();
  if (Drawing->StoredPolygons() != 1) {
    Fail("the star was not entered");
  }

  ScanView *view = nullptr;
  auto shown = [&] {
    view = Form1->ScanWindow();
    if (!view || !view->isVisible()) {
      Fail("the scan view did not open");
    }
    return std::vector<const QWidget *>{Named<QWidget>(view, "picture"),
                                        Named<QTableWidget>(view, "edgeTable")->viewport()};
  };
  // After a Fill or a drag's move: the picture and the drawing area, and the table where what
  // it shows (`before`) changed.
  auto changed = [&](const std::string &before) {
    std::vector<const QWidget *> widgets = {Named<QWidget>(view, "picture"), area};
    if (TableShown(view) != before) {
      widgets.push_back(Named<QTableWidget>(view, "edgeTable")->viewport());
    }
    return widgets;
  };
  auto close = [&] {
    view->close();
    UntilRest();
  };
  auto open = [&](const char *name) {
    samples.Take(
        name, [&] { Click(scan); }, shown);
  };

  // Each Fill in another colour than the one before, so that each changes the picture.
  int fills = 0;
  auto fillAgain = [&] {
    FillColor = fills++ % 2 == 0 ? 0x3060C0 : 0x40A040;
    Click(fill);
  };

  // A vertex of the star, dragged a pixel or two from where it started, to another place at
  // every move.
  const QPoint from(star[10].first, star[10].second);
  QPoint at = from;
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < 3; ++i) {
      samples.Take("scan-fill-closed", fillAgain,
                   [&] { return std::vector<const QWidget *>{area}; });
    }
    open(round == 0 ? "scan-open-first" : "scan-open");
    // The star filled again in another colour: the picture changes, the edges do not.
    std::string edges = TableShown(view);
    samples.Take("scan-fill", fillAgain, [&] { return changed(edges); });
    if (Named<QTableWidget>(view, "edgeTable")->rowCount() == 0) {
      Fail("the scan view shows no edges of the star");
    }
    QPushButton *next = ButtonOf(view, "Next row");
    for (int i = 0; i < 8; ++i) {
      const int row = view->Row();
      samples.Take(
          "scan-next-row", [&] { Click(next); },
          [&] { return std::vector<const QWidget *>{Named<QWidget>(view, "picture")}; });
      if (view->Row() != row + 1) {
        Fail("Next row did not step a row");
      }
    }

    Click(Form1->Button3->Handle()); // Select
    SendMouse(area, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    UntilRest();
    if (!Form1->Dragging()) {
      Fail("the press grabbed no vertex");
    }
    const QPoint to = from + QPoint(round % 2 + 1, round % 3);
    edges = TableShown(view);
    samples.Take(
        "scan-drag", [&] { SendMouse(area, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton); },
        [&] {
          if (TableShown(view) == edges) {
            Fail("the drag's move changed no edge in the table");
          }
          return changed(edges);
        });
    SendMouse(area, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    at = to;
    UntilRest();
    if (Form1->History().UndoName() != "Drag vertex") {
      Fail("the drag was no step");
    }

    close();
    for (int i = 0; i < 3; ++i) {
      open("scan-open");
      close();
    }
  }

  if (!Form1->OpenLesson(":/examples/11-hundred-polygons.svg") ||
      Drawing->StoredPolygons() != 100) {
    Fail("the lesson of 100 polygons did not open");
  }
  UntilRest();
  for (int round = 0; round < rounds * 2; ++round) {
    open("scan-open-100");
    if (Named<QComboBox>(view, "polygon")->count() != 100) {
      Fail("the scan view does not list the lesson's 100 polygons");
    }
    close();
  }

  // Each figure, and where it has one, its ratio to Fill with the view closed or to a frame.
  struct TFigure {
    const char *name;
    const char *description;
    const char *ratio = nullptr; // its name
    const char *base = nullptr;  // the figure it divides by; none: a frame
    const char *target = nullptr;
  };
  const TFigure figures[] = {
      {"scan-fill", "Fill on the star, the scan view open, click to rest", "scan-fill/fill",
       "scan-fill-closed", "<= 2"},
      {"scan-fill-closed", "Fill on the star, the scan view closed, click to rest"},
      {"scan-drag", "a vertex drag's move on the star, the view open, move to rest",
       "scan-drag/frame", nullptr, "<= 0.5"},
      {"scan-next-row", "Next row on the star, click to rest", "scan-next-row/frame", nullptr,
       "<= 0.25"},
      {"scan-open", "opening the scan view again, the star filled, click to rest",
       "scan-open/frame", nullptr, "<= 1"},
      {"scan-open-first", "opening the scan view the first time, the star filled",
       "scan-open-first/frame", nullptr, "<= 1"},
      {"scan-open-100", "opening the scan view on the lesson of 100 filled polygons",
       "scan-open-100/frame", nullptr, "<= 1"},
  };
  for (const TFigure &f : figures) {
    PrintFigure(f.name, samples.MedianOf(f.name), "ms", f.description);
  }
  for (const TFigure &f : figures) {
    if (f.ratio) {
      PrintRatio(f.ratio, samples.MedianOf(f.name) / (f.base ? samples.MedianOf(f.base) : Frame));
      PrintTarget(f.ratio, f.target);
    }
  }

  Application->MainForm = nullptr;
  delete Form1;
  Form1 = nullptr;
  return 0;
}
