// The textbook's fill by edge table and active edge table against Fillora's own, both painting the
// same rows on a canvas: on the 50-vertex star and on the full drawing of 100 polygons, and the
// textbook's fill recording its rows, as the scan view works it, against the same fill untraced.
// Google Benchmark runs each case in repetitions, interleaved at random; the figures are the
// medians. Reported, with a target only for the trace.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/Collector.h"
#include "bench/Report.h"
#include "bench/Shapes.h"
#include "fill/RowSinks.h"
#include "fill/TextbookFill.h"

using namespace bench;

namespace {

constexpr TColor kFillColor = clGray;

// The polygons entered in a store of their own, each filled once, so that every one starts at
// its lowest vertex, as the Fill command leaves them.
struct TDrawing : TestStore {
  explicit TDrawing(const std::vector<Points> &polygons) : TestStore(polygons) {
    for (int i = 0; i < store.PolygonCount; ++i) {
      store.ComputeBounds(i);
      store.FillPolygonRows(i, kFillColor);
    }
  }
  const Vertex *VerticesOf(int i) const { return store.Vertices + store.PolygonTable[i].start; }
  int CountOf(int i) const { return store.PolygonTable[i].count; }
};

// Fillora's fill of every polygon: the rotation, the edge list and the row walk, on the canvas.
void FillorasFill(benchmark::State &state, const std::vector<Points> &polygons) {
  TDrawing drawing(polygons);
  for (auto _ : state) {
    for (int i = 0; i < drawing.store.PolygonCount; ++i) {
      drawing.store.FillPolygonRows(i, kFillColor);
    }
    benchmark::ClobberMemory();
  }
}

// The textbook's: the ET built and the AET walked, on the same canvas.
void TextbookFill(benchmark::State &state, const std::vector<Points> &polygons) {
  TDrawing drawing(polygons);
  CanvasSink canvas(&drawing.canvas, kFillColor);
  for (auto _ : state) {
    for (int i = 0; i < drawing.store.PolygonCount; ++i) {
      const TextbookTable table = BuildEdgeTable(drawing.VerticesOf(i), drawing.CountOf(i));
      TextbookRows(table, CrossingRounding::PixelCentres, canvas);
    }
    benchmark::ClobberMemory();
  }
}

// The same, recording each row as the fill's trace does, from an empty record each time.
void TextbookFillTraced(benchmark::State &state, const std::vector<Points> &polygons) {
  TDrawing drawing(polygons);
  CanvasSink canvas(&drawing.canvas, kFillColor);
  TracePolygon record;
  for (auto _ : state) {
    for (int i = 0; i < drawing.store.PolygonCount; ++i) {
      record.rows.clear();
      const TextbookTable table = BuildEdgeTable(drawing.VerticesOf(i), drawing.CountOf(i));
      RecordSink trace(record);
      BothSinks<RecordSink, CanvasSink> both(trace, canvas);
      TextbookRows(table, CrossingRounding::PixelCentres, both);
    }
    benchmark::ClobberMemory();
  }
}

} // namespace

int main(int argc, char **argv) {
  const std::vector<Points> star = {Star()};
  const std::vector<Points> all = FullDrawing();
  struct TCase {
    const char *name;
    const char *description;
    void (*run)(benchmark::State &, const std::vector<Points> &);
    const std::vector<Points> *polygons;
  };
  const TCase cases[] = {
      {"textbook-star/fillora", "Fillora's fill of the star, without its start marker",
       FillorasFill, &star},
      {"textbook-star/textbook", "the textbook's ET and AET fill of the star", TextbookFill, &star},
      {"textbook-star/traced", "the same, recording its rows", TextbookFillTraced, &star},
      {"textbook-all/fillora", "Fillora's fill of the 100 polygons", FillorasFill, &all},
      {"textbook-all/textbook", "the textbook's fill of the 100 polygons", TextbookFill, &all},
  };
  for (const TCase &c : cases) {
    benchmark::RegisterBenchmark(c.name, [c](benchmark::State &s) {
      c.run(s, *c.polygons);
    })->Unit(benchmark::kMicrosecond);
  }
  TCollector collector;
  if (!RunBenchmarks(argc, argv, collector)) {
    return 2;
  }

  for (const TCase &c : cases) {
    if (collector.Ran(c.name)) {
      PrintFigure(c.name, collector.MedianOf(c.name), "us", c.description);
    }
  }
  collector.PrintRatioOf("textbook-star/fillora", "textbook-star/textbook", "textbook-star/fillora",
                         nullptr);
  collector.PrintRatioOf("textbook-all/fillora", "textbook-all/textbook", "textbook-all/fillora",
                         nullptr);
  collector.PrintRatioOf("textbook-trace/off", "textbook-star/traced", "textbook-star/textbook",
                         "<= 1.5");
  return 0;
}
