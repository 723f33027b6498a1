// Opening and saving a drawing: the lesson of 100 polygons in all 500 records, filled with Apply
// for all. Opening (reading the file and replaying the drawing) against reading the same bytes
// with Qt's XML reader alone and against the fill of the same drawing alone; saving (what the
// store holds, written and renamed into place) against writing the same bytes alone.
//
//   svg_bench [--rounds N]
//
// Each round takes one sample of each, in alternating order; the figures are the medians.
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "bench/Report.h"
#include "edit/DrawingReplay.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

using namespace bench;

namespace {

double Milliseconds(const std::function<void()> &act) {
  const auto start = std::chrono::steady_clock::now();
  act();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "svg_bench: %s\n", what);
  std::exit(1);
}

} // namespace

int main(int argc, char **argv) {
  int rounds = 200;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      rounds = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: svg_bench [--rounds N]\n");
      return 2;
    }
  }
  QFile lesson(QStringLiteral(FILLORA_EXAMPLES "/11-hundred-polygons.svg"));
  if (!lesson.open(QIODevice::ReadOnly)) {
    Fail("the lesson of 100 polygons cannot be read");
  }
  const QByteArray bytes = lesson.readAll();
  const DrawingRecord drawing = ReadSvg(bytes).drawing;
  if (drawing.polygons.size() != 100 || drawing.fills.size() != 100) {
    Fail("the lesson is not 100 polygons, each filled");
  }
  QTemporaryDir dir;
  const QString target = dir.filePath("drawing.svg");

  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  // The drawing entered, for the fill alone.
  TCanvas entered(AreaWidth, AreaHeight);
  Fillora filled(&entered);
  ReplayDrawing(drawing, filled);

  std::vector<double> open, xml, fill, save, write;
  for (int round = 0; round < rounds; ++round) {
    const std::function<void()> samples[] = {
        [&] {
          open.push_back(Milliseconds([&] {
            const SvgReading reading = ReadSvg(bytes);
            ReplayDrawing(reading.drawing, store);
          }));
        },
        [&] {
          xml.push_back(Milliseconds([&] {
            QXmlStreamReader reader(bytes);
            while (!reader.atEnd()) {
              reader.readNext();
            }
          }));
        },
        [&] {
          fill.push_back(Milliseconds([&] {
            filled.IndexPolygons();
            for (int i = 0; i < filled.PolygonCount; ++i) {
              filled.ComputeBounds(i);
              filled.FillPolygon(i, clGray);
              filled.DrawOutline(filled.PolygonTable[i].start, filled.PolygonTable[i].count,
                                 clBlack);
            }
          }));
        },
        [&] {
          save.push_back(Milliseconds([&] {
            DrawingRecord now = drawing;
            now.polygons = PolygonsOf(store);
            if (!SaveSvgFile(target, WriteSvg(now)).isEmpty()) {
              Fail("the drawing could not be saved");
            }
          }));
        },
        [&] {
          write.push_back(Milliseconds([&] {
            if (!SaveSvgFile(target, bytes).isEmpty()) {
              Fail("the bytes could not be saved");
            }
          }));
        },
    };
    const int n = static_cast<int>(std::size(samples));
    for (int k = 0; k < n; ++k) {
      samples[(round % 2 == 0 ? k : n - 1 - k)]();
    }
  }
  if (PolygonsOf(store) != drawing.polygons) {
    Fail("the replay left another drawing");
  }

  PrintFigure("open-100/ours", Median(open), "ms", "read and replay, 100 polygons filled");
  PrintFigure("open-100/xml", Median(xml), "ms", "QXmlStreamReader over the same bytes");
  PrintFigure("open-100/fill", Median(fill), "ms", "Fill, Apply for all, the same drawing");
  PrintFigure("save-100/ours", Median(save), "ms", "the drawing written, saved and renamed");
  PrintFigure("save-100/write", Median(write), "ms", "the same bytes saved and renamed");
  PrintRatio("open-100/xml", Median(open) / Median(xml));
  PrintRatio("open-100/fill", Median(open) / Median(fill));
  PrintRatio("save-100/write", Median(save) / Median(write));
  return 0;
}
