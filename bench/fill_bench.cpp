// The fill against Qt's raster engine, and against the bare cost of writing the same spans.
//
// Every case draws on a 610 x 500 picture of 32-bit pixels: ours on the canvas's bitmap, Qt's
// with a QPainter (no antialiasing, odd-even rule) on a QImage. Both sides draw the same: a fill
// of ours starts by drawing the start marker again, so Qt's draws it too, and Qt's is timed from
// its painter's begin to its end as ours is timed with its setup. Most cases draw on a picture
// that is never shown; the star is also filled on a shown window's picture, where the program's
// fills draw, each drawing call asking Qt to repaint what it changed, and Qt's fill there asks
// for its rectangle to be repainted. Google Benchmark runs each case in repetitions, interleaved
// at random with the others; the figures are the medians.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/Collector.h"
#include "bench/PictureWidget.h"
#include "bench/Report.h"
#include "bench/Shapes.h"
#include "bench/Window.h"
#include "edit/DrawingEditor.h"
#include "fill/FillTrace.h"
#include "fill/RowWalker.h"
#include "main/Unit1.h"
#include "platform/Languages.h"
#include "platform/QtColors.h"

using namespace bench;

namespace {

constexpr TColor kFillColor = clGray;

// One polygon in a store of its own, indexed and bounded as the Fill command leaves it.
struct TSinglePolygon : TestStore {
  explicit TSinglePolygon(const Points &points) : TestStore(points) { store.ComputeBounds(0); }
};

// A run of pixels [first, last] of row y.
struct TSpan {
  int y;
  int first;
  int last;
};

// Collects the runs the row walk paints, as a canvas draws each: a line from the first crossing
// of a pair toward the second without the second's pixel, clipped to the bitmap.
class TSpanSink {
public:
  explicit TSpanSink(std::vector<TSpan> &spans) : spans_(spans) {}

  void Found(int, const int *, int, std::uint64_t) {}
  void Paint(int y, const int *crossings, int n) {
    for (int m = 0; m < n - 1; m += 2) {
      const int from = crossings[m];
      const int to = crossings[m + 1];
      const int first = std::max(to > from ? from : to + 1, 0);
      const int last = std::min(to > from ? to - 1 : from, AreaWidth - 1);
      if (from != to && first <= last && y >= 0 && y < AreaHeight) {
        spans_.push_back({y, first, last});
      }
    }
  }
  void Stretch(int y, const int *runs, int rows, std::uint64_t) {
    for (int r = 0; r < rows; ++r) {
      Paint(y + r, runs + 2 * r, 2);
    }
  }

private:
  std::vector<TSpan> &spans_;
};

// The spans the fill paints for `points`, found by the fill's own edge list and row walk.
std::vector<TSpan> SpansOf(const Points &points) {
  TSinglePolygon polygon(points);
  Fillora &s = polygon.store;
  const PolygonEntry &entry = s.PolygonTable[0];
  s.RotateToStart(0);
  s.BuildEdgeList(0);
  std::vector<TSpan> spans;
  TSpanSink sink(spans);
  WalkRows({s.Edges, s.EdgeLast, entry.ymin, entry.ymax}, s.Crossings, sink);
  return spans;
}

// The two ways of writing the spans the floor takes the faster of: the standard library's, and
// the aligned, unrolled writer the canvas itself uses.
void WriteFillN(std::uint32_t *to, int count, std::uint32_t word) { std::fill_n(to, count, word); }
void WriteUnrolled(std::uint32_t *to, int count, std::uint32_t word) { FillSpan(to, count, word); }

template <void (*Write)(std::uint32_t *, int, std::uint32_t)>
void PaintSpans(std::uint32_t *bits, const std::vector<TSpan> &spans, std::uint32_t word) {
  for (const TSpan &span : spans) {
    Write(bits + static_cast<std::ptrdiff_t>(span.y) * AreaWidth + span.first,
          span.last - span.first + 1, word);
  }
}

// The floor is only a floor if it paints exactly what the fill paints: compare the pictures.
template <void (*Write)(std::uint32_t *, int, std::uint32_t)>
bool FloorPaintsTheFill(const Points &points) {
  TSinglePolygon filled(points);
  filled.store.FillPolygon(0, kFillColor);
  // The fill starts by indexing again, which draws the start marker once more, then paints.
  TSinglePolygon floor(points);
  floor.store.IndexPolygons();
  PaintSpans<Write>(floor.canvas.Bitmap().Bits(), SpansOf(points), TBitmap::ToWord(kFillColor));
  const TBitmap &a = filled.canvas.Bitmap();
  const TBitmap &b = floor.canvas.Bitmap();
  return std::equal(a.Bits(), a.Bits() + AreaWidth * AreaHeight, b.Bits());
}

QPolygon ToQPolygon(const Points &points) {
  QPolygon polygon;
  for (const auto &[x, y] : points) {
    polygon << QPoint(x, y);
  }
  return polygon;
}

// ---- single polygons ----

void FillOurs(benchmark::State &state, const Points &points) {
  TSinglePolygon polygon(points);
  for (auto _ : state) {
    polygon.store.FillPolygon(0, kFillColor);
    benchmark::ClobberMemory();
  }
}

// The same fill while a trace records its working, as it does with the scan view open; each fill
// starts from an empty trace, as each Fill command does.
void FillTraced(benchmark::State &state, const Points &points) {
  TSinglePolygon polygon(points);
  FillTrace trace;
  polygon.store.Trace = &trace;
  for (auto _ : state) {
    trace.Clear();
    polygon.store.FillPolygon(0, kFillColor);
    benchmark::ClobberMemory();
  }
}

// What our fill of `points` draws, for QPainter to draw the same: the start marker (in the pen the
// last fill left, the fill colour, and a red interior) at the polygon's first vertex, which the
// first fill made its lowest, then the polygon.
struct TQtFill {
  explicit TQtFill(const Points &points) : polygon(ToQPolygon(points)) {
    TSinglePolygon ours(points);
    ours.store.FillPolygon(0, kFillColor);
    const Vertex &v = ours.store.Vertices[ours.store.PolygonTable[0].start];
    first = QPoint(v.x, v.y);
  }

  // On a painter begun.
  void Draw(QPainter &painter) const {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // QPainter's shapes cover their rectangle's right column and bottom row; ours leave them out.
    painter.setPen(fill);
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(first.x() - 5, first.y() - 5, 9, 9));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPolygon(polygon, Qt::OddEvenFill);
  }

  QPolygon polygon;
  QPoint first;
  QColor fill = ToQColor(kFillColor);
};

void FillQt(benchmark::State &state, const Points &points) {
  const TQtFill qt(points);
  QImage image(AreaWidth, AreaHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter;
  for (auto _ : state) {
    painter.begin(&image);
    qt.Draw(painter);
    painter.end();
    benchmark::ClobberMemory();
  }
}

// ---- single polygons on a shown picture ----

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A shown window of the main window's client size holding one drawing area, of the main window's
// own control classes (a form and an image), its picture in the area's background colour.
struct TShownArea {
  TForm form{nullptr};
  TImage *image = new TImage(&form);

  TShownArea() {
    form.ClientWidth = 742;
    form.ClientHeight = 523;
    image->SetParent(&form);
    image->Width = AreaWidth;
    image->Height = AreaHeight;
    image->Canvas->Brush->Color = clInfoBk;
    image->Canvas->Rectangle(-10, -10, 660, 510);
    form.Show();
    Settle();
  }
};

// The fill on the shown area's canvas, as the Fill command runs it. The repaint it asks for is
// let run between fills, untimed, so that each fill starts as the program's do, with nothing
// asked for yet.
void FillShownOurs(benchmark::State &state, const Points &points) {
  static TShownArea *area = new TShownArea; // kept to the end, with the application
  Fillora store(area->image->Canvas);
  EnterPolygon(store, points);
  store.IndexPolygons();
  store.ComputeBounds(0);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    store.FillPolygon(0, kFillColor);
    state.SetIterationTime(SecondsSince(start));
    Settle();
  }
}

// FillQt's drawing on the shown yardstick's picture, then a request for what it drew to be
// repainted; the repaint runs between fills, untimed, as above.
void FillShownQt(benchmark::State &state, const Points &points) {
  static TPictureWidget *picture = [] {
    auto *frame = new QWidget; // kept to the end, with the application
    frame->resize(742, 523);
    auto *widget = new TPictureWidget(frame);
    frame->show();
    Settle();
    return widget;
  }();
  const TQtFill qt(points);
  const QRect drawn = qt.polygon.boundingRect() | QRect(qt.first.x() - 5, qt.first.y() - 5, 10, 10);
  QPainter painter;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    painter.begin(&picture->Picture());
    qt.Draw(painter);
    painter.end();
    picture->update(drawn);
    state.SetIterationTime(SecondsSince(start));
    Settle();
  }
}

template <void (*Write)(std::uint32_t *, int, std::uint32_t)>
void FillFloor(benchmark::State &state, const Points &points) {
  const std::vector<TSpan> spans = SpansOf(points);
  std::vector<std::uint32_t> bits(static_cast<std::size_t>(AreaWidth) * AreaHeight,
                                  TBitmap::ToWord(clWhite));
  const std::uint32_t word = TBitmap::ToWord(kFillColor);
  for (auto _ : state) {
    PaintSpans<Write>(bits.data(), spans, word);
    benchmark::DoNotOptimize(bits.data());
    benchmark::ClobberMemory();
  }
}

// ---- the Fill command on a full drawing ----

// The main window, built as the program builds it, holding the full drawing entered as the
// vertex clicks enter it, with "Apply for all" ticked. It is not shown, so the drawing calls'
// requests for a repaint return at once; press_bench measures the command with its repaint.
void PrepareFullDrawing() {
  static bool ready = false;
  if (ready) {
    return;
  }
  ready = true;
  Application->CreateForm(&Form1);
  for (const Points &polygon : FullDrawing()) {
    EnterPolygon(*Drawing, polygon);
  }
  Drawing->IndexPolygons();
  Form1->Objekt->Checked = true;
  // Once filled, every polygon starts at its lowest vertex and later fills keep that order.
  Form1->Button1Click(nullptr);
}

void FillAllOurs(benchmark::State &state) {
  PrepareFullDrawing();
  for (auto _ : state) {
    Form1->Button1Click(nullptr);
    benchmark::ClobberMemory();
  }
}

// The editor's Fill on all of the first `polygons` polygons of the full drawing, without the
// window and its history: how the command grows with the polygons (twice the polygons, twice
// the time where it grows with them; four times where it grows with their square).
void FillAllEditor(benchmark::State &state, int polygons) {
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  EditorState editing;
  DrawingEditor editor(store, editing);
  const std::vector<Points> drawing = FullDrawing();
  for (int i = 0; i < polygons; ++i) {
    EnterPolygon(store, drawing[static_cast<std::size_t>(i)]);
  }
  editing.applyToAll = true;
  editor.Fill(nullptr);
  for (auto _ : state) {
    editor.Fill(nullptr);
    benchmark::ClobberMemory();
  }
}

// The same drawing with QPainter, call for call: the Fill command's start markers (all of them
// once for the command and once more for every polygon filled), then for each polygon its fill
// and its outline of lines and vertex discs.
void FillAllQt(benchmark::State &state) {
  PrepareFullDrawing();
  std::vector<QPolygon> polygons;
  for (int i = 0; i < Drawing->PolygonCount; ++i) {
    const PolygonEntry &e = Drawing->PolygonTable[i];
    QPolygon polygon;
    for (int v = e.start; v < e.start + e.count; ++v) {
      polygon << QPoint(Drawing->Vertices[v].x, Drawing->Vertices[v].y);
    }
    polygons.push_back(polygon);
  }
  QImage image(AreaWidth, AreaHeight, QImage::Format_RGB32);
  image.fill(ToQColor(clInfoBk));
  QPainter painter;
  const QColor fill = ToQColor(kFillColor);
  // QPainter's shapes cover their rectangle's right column and bottom row; ours leave them out.
  auto markers = [&] {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::red);
    for (const QPolygon &polygon : polygons) {
      const QPoint first = polygon.first();
      painter.drawEllipse(QRect(first.x() - 5, first.y() - 5, 9, 9));
    }
  };
  for (auto _ : state) {
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    markers();
    for (const QPolygon &polygon : polygons) {
      markers();
      painter.setPen(Qt::NoPen);
      painter.setBrush(fill);
      painter.drawPolygon(polygon, Qt::OddEvenFill);
      painter.setPen(Qt::black);
      painter.setBrush(Qt::black);
      QPoint at = polygon.first();
      for (const QPoint &v : polygon) {
        painter.drawLine(at, v);
        painter.drawEllipse(QRect(v.x() - 2, v.y() - 2, 3, 3));
        at = v;
      }
      painter.drawLine(at, polygon.first());
    }
    painter.end();
    benchmark::ClobberMemory();
  }
}

} // namespace

int main(int argc, char **argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application->Initialize();
  // The window's texts as they are in English, whatever language the user chose.
  UseLanguage(QStringLiteral("en"));

  for (const auto &[name, points] :
       {std::pair{"star", Star()}, {"comb", Comb()}, {"quadrilateral", kQuadrilateral}}) {
    if (!FloorPaintsTheFill<WriteFillN>(points) || !FloorPaintsTheFill<WriteUnrolled>(points)) {
      std::fprintf(stderr, "fill_bench: the floor's spans differ from the fill of the %s\n", name);
      return 1;
    }
  }

  const Points star = Star();
  const Points comb = Comb();
  const Points &quad = kQuadrilateral;
  struct TCase {
    const char *name;
    const char *description;
    std::function<void(benchmark::State &)> run;
    bool timedByHand = false; // excludes the repaints between the fills
  };
  const TCase cases[] = {
      {"fill-star/ours", "FillPolygon, 50-vertex star",
       [&](benchmark::State &s) { FillOurs(s, star); }},
      {"fill-star/qt", "QPainter: the star and its start marker, begin to end",
       [&](benchmark::State &s) { FillQt(s, star); }},
      {"fill-star/fill_n", "std::fill_n of the star's spans",
       [&](benchmark::State &s) { FillFloor<WriteFillN>(s, star); }},
      {"fill-star/unrolled", "aligned unrolled writes of the star's spans",
       [&](benchmark::State &s) { FillFloor<WriteUnrolled>(s, star); }},
      {"fill-star-shown/ours", "FillPolygon, the star, on a shown window's canvas",
       [&](benchmark::State &s) { FillShownOurs(s, star); }, true},
      {"fill-star-shown/qt", "QPainter: the star on a shown widget's picture, and its update",
       [&](benchmark::State &s) { FillShownQt(s, star); }, true},
      {"fill-comb/ours", "FillPolygon, 50-vertex comb, rows meeting 48 edges",
       [&](benchmark::State &s) { FillOurs(s, comb); }},
      {"fill-comb/qt", "QPainter: the comb and its start marker, begin to end",
       [&](benchmark::State &s) { FillQt(s, comb); }},
      {"fill-comb/fill_n", "std::fill_n of the comb's spans",
       [&](benchmark::State &s) { FillFloor<WriteFillN>(s, comb); }},
      {"fill-comb/unrolled", "aligned unrolled writes of the comb's spans",
       [&](benchmark::State &s) { FillFloor<WriteUnrolled>(s, comb); }},
      {"fill-quad/ours", "FillPolygon, quadrilateral",
       [&](benchmark::State &s) { FillOurs(s, quad); }},
      {"fill-quad/qt", "QPainter: the quadrilateral and its marker, begin to end",
       [&](benchmark::State &s) { FillQt(s, quad); }},
      {"fill-quad/fill_n", "std::fill_n of the quadrilateral's spans",
       [&](benchmark::State &s) { FillFloor<WriteFillN>(s, quad); }},
      {"fill-quad/unrolled", "aligned unrolled writes of the quadrilateral's spans",
       [&](benchmark::State &s) { FillFloor<WriteUnrolled>(s, quad); }},
      {"trace-star/on", "FillPolygon of the star, recording a trace",
       [&](benchmark::State &s) { FillTraced(s, star); }},
      {"fill-all/ours", "Fill, Apply for all, 100 polygons: mostly start markers", FillAllOurs},
      {"fill-all/qt", "QPainter, the same calls: mostly the 10,100 start markers", FillAllQt},
      {"fill-all-50/editor", "the editor's Fill on all of 50 of the polygons",
       [](benchmark::State &s) { FillAllEditor(s, 50); }},
      {"fill-all-100/editor", "the editor's Fill on all 100 polygons",
       [](benchmark::State &s) { FillAllEditor(s, 100); }},
  };
  for (const TCase &c : cases) {
    benchmark::internal::Benchmark *b =
        benchmark::RegisterBenchmark(c.name, c.run)->Unit(benchmark::kMicrosecond);
    if (c.timedByHand) {
      b->UseManualTime();
    }
  }

  TCollector collector;
  if (!RunBenchmarks(argc, argv, collector)) {
    return 2;
  }

  // The floor of a shape: the faster way of writing its spans.
  for (const char *shape : {"fill-star", "fill-comb", "fill-quad"}) {
    const std::string fillN = std::string(shape) + "/fill_n";
    const std::string unrolled = std::string(shape) + "/unrolled";
    if (collector.Ran(fillN) && collector.Ran(unrolled)) {
      collector.times[std::string(shape) + "/floor"] =
          collector.MedianOf(fillN) < collector.MedianOf(unrolled) ? collector.times[fillN]
                                                                   : collector.times[unrolled];
    }
  }

  // Only what ran: a filter may have left cases out.
  for (const TCase &c : cases) {
    if (collector.Ran(c.name)) {
      PrintFigure(c.name, collector.MedianOf(c.name), "us", c.description);
    }
    if (std::string(c.name).find("/unrolled") != std::string::npos) {
      const std::string floor = std::string(c.name, std::strchr(c.name, '/')) + "/floor";
      if (collector.Ran(floor)) {
        PrintFigure(floor.c_str(), collector.MedianOf(floor), "us", "the faster of the two above");
      }
    }
  }
  collector.PrintRatioOf("fill-star/qt", "fill-star/ours", "fill-star/qt", "<= 0.8");
  collector.PrintRatioOf("fill-star-shown/qt", "fill-star-shown/ours", "fill-star-shown/qt",
                         "<= 0.8");
  collector.PrintRatioOf("fill-star/floor", "fill-star/ours", "fill-star/floor", "<= 1.5");
  collector.PrintRatioOf("fill-comb/qt", "fill-comb/ours", "fill-comb/qt", nullptr);
  collector.PrintRatioOf("fill-comb/floor", "fill-comb/ours", "fill-comb/floor", "<= 3");
  collector.PrintRatioOf("fill-quad/qt", "fill-quad/ours", "fill-quad/qt", "<= 1.0");
  collector.PrintRatioOf("fill-quad/floor", "fill-quad/ours", "fill-quad/floor", nullptr);
  collector.PrintRatioOf("fill-all/qt", "fill-all/ours", "fill-all/qt", "<= 0.15");
  collector.PrintRatioOf("fill-all/half", "fill-all-100/editor", "fill-all-50/editor",
                         "about 2: linear");
  collector.PrintRatioOf("trace-on/off", "trace-star/on", "fill-star/ours", "<= 1.3");
  return 0;
}
