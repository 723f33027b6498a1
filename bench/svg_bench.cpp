// Opening and saving a drawing: the lesson of 100 polygons in all 500 records, filled with Apply
// for all. Opening (reading the file and replaying the drawing) against reading the same bytes
// with Qt's XML reader alone and against the fill of the same drawing alone; saving (what the
// store holds, written and renamed into place) against writing the same bytes alone. And opening
// another program's drawing of 2,000 cubic curves (500 closed paths of four), flattened and
// simplified, against Qt's XML reader reading the same bytes plus QPainterPath building and
// flattening the same curves.
//
//   svg_bench [--rounds N]
//
// Each round takes one sample of each, in alternating order; the figures are the medians.
#include <QFile>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/Report.h"
#include "edit/DrawingReplay.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

using namespace bench;

namespace {

// Runs act once and returns its wall time in fractional milliseconds. The clock is steady, so
// setting the system time during a run cannot distort a sample. What act destroys before it
// returns is timed too.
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

// A closed path of four cubics about a centre: a blob.
struct Blob {
  // The first cubic begins here; each later one begins at the end of the one before it.
  QPointF start;
  // Cubic k has its controls at 3k and 3k + 1 and its end at 3k + 2; the last end, points[11],
  // equals start.
  QPointF points[12]; // each cubic's two controls and its end
};

// The seed is fixed, so that runs of one build measure the same curves. Centres keep at least 40
// from the edges of the 610 x 500 drawing and radii stay below 35, so no blob reaches outside it.
std::vector<Blob> Blobs(int n) {
  std::mt19937 random(2000);
  std::uniform_real_distribution<double> x(40, 570), y(40, 460), r(8, 35);
  std::vector<Blob> blobs;
  for (int i = 0; i < n; ++i) {
    const QPointF c(x(random), y(random));
    QPointF corner[4];
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 2;
      // The corners lie a quarter turn apart about c, each at a radius of its own, which makes the
      // blobs uneven.
      corner[k] = c + r(random) * QPointF(std::cos(a), std::sin(a));
    }
    Blob blob;
    blob.start = corner[0];
    for (int k = 0; k < 4; ++k) {
      const QPointF from = corner[k];
      const QPointF to = corner[(k + 1) % 4];
      // Each control leaves its corner parallel to the other corner's radius. With c at (0, 0),
      // from (20, 0) and to (0, 10), the controls are (20, 5.5) and (11, 10), close to a quarter
      // of an ellipse.
      blob.points[3 * k] = from + (to - c) * 0.55;
      blob.points[3 * k + 1] = to + (from - c) * 0.55;
      blob.points[3 * k + 2] = to;
    }
    blobs.push_back(blob);
  }
  return blobs;
}

// Writes one path element a blob, in absolute coordinates. They are rounded to two decimals here,
// while the QPainterPath sample takes the blobs unrounded, so the two differ by at most about
// 0.005 a coordinate.
QByteArray CurvesFile(const std::vector<Blob> &blobs) {
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"610\" height=\"500\">\n";
  auto number = [](double v) { return QString::number(v, 'f', 2).toStdString(); };
  for (const Blob &blob : blobs) {
    text += "<path fill=\"#336699\" d=\"M" + number(blob.start.x()) + " " + number(blob.start.y());
    for (int k = 0; k < 4; ++k) {
      text += " C";
      for (int j = 0; j < 3; ++j) {
        const QPointF &p = blob.points[3 * k + j];
        text += " " + number(p.x()) + " " + number(p.y());
      }
    }
    text += " Z\"/>\n";
  }
  return QByteArray::fromStdString(text + "</svg>\n");
}

} // namespace

int main(int argc, char **argv) {
  const int rounds = RoundsFrom(argc, argv, "svg_bench", 200);
  if (rounds == 0) {
    return 2;
  }
  QFile lesson(QStringLiteral(FILLORA_EXAMPLES "/11-hundred-polygons.svg"));
  if (!lesson.open(QIODevice::ReadOnly)) {
    Fail("the lesson of 100 polygons cannot be read");
  }
  const QByteArray bytes = lesson.readAll();
  const DrawingRecord drawing = ReadSvg(bytes).drawing;
  // The figures are labelled as 100 filled polygons, so any other lesson ends the program before
  // anything is timed.
  if (drawing.polygons.size() != 100 || drawing.fills.size() != 100) {
    Fail("the lesson is not 100 polygons, each filled");
  }
  QTemporaryDir dir;
  // Both saving samples write to this one path, so each save after the first replaces an existing
  // file.
  const QString target = dir.filePath("drawing.svg");

  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  // The drawing entered, for the fill alone.
  TCanvas entered(AreaWidth, AreaHeight);
  // A store apart from the one the opening sample replays into, so that neither sample works on
  // what the other left.
  Fillora filled(&entered);
  ReplayDrawing(drawing, filled);

  const std::vector<Blob> blobs = Blobs(500);
  const QByteArray curves = CurvesFile(blobs);
  {
    const SvgReading reading = ReadSvg(curves);
    // Checked once before the timing: some polygons must be left out, since the figure is
    // described as keeping only the first ones.
    if (reading.refused || reading.curvedShapes == 0 || reading.polygonsLeftOut == 0) {
      Fail("the drawing of curves does not open as curved shapes, the first of them drawn");
    }
  }

  std::vector<double> open, xml, fill, save, write, curved, qt;
  for (int round = 0; round < rounds; ++round) {
    const std::function<void()> samples[] = {
        [&] {
          open.push_back(Milliseconds([&] {
            // The bytes are already in memory, so the disk has no part in this figure.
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
            // The polygons were entered before the rounds, so only filling and outlining them is
            // timed.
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
            // The polygons come from the store, so collecting them is part of the cost of saving;
            // the fills come from the record read at the start.
            now.polygons = PolygonsOf(store);
            // An empty result means the file was saved.
            if (!SaveSvgFile(target, WriteSvg(now)).isEmpty()) {
              Fail("the drawing could not be saved");
            }
          }));
        },
        [&] {
          curved.push_back(Milliseconds([&] {
            if (ReadSvg(curves).refused) {
              Fail("the drawing of curves is refused");
            }
          }));
        },
        [&] {
          qt.push_back(Milliseconds([&] {
            QXmlStreamReader reader(curves);
            while (!reader.atEnd()) {
              reader.readNext();
            }
            // Counting the points puts the flattened polygons to use and shows that there were
            // some.
            qsizetype points = 0;
            for (const Blob &blob : blobs) {
              QPainterPath path(blob.start);
              for (int k = 0; k < 4; ++k) {
                path.cubicTo(blob.points[3 * k], blob.points[3 * k + 1], blob.points[3 * k + 2]);
              }
              path.closeSubpath();
              for (const QPolygonF &polygon : path.toSubpathPolygons()) {
                points += polygon.size();
              }
            }
            if (points == 0) {
              Fail("Qt flattened nothing");
            }
          }));
        },
        [&] {
          write.push_back(Milliseconds([&] {
            // The same save call without collecting or writing out a drawing, so the ratio shows
            // what those add.
            if (!SaveSvgFile(target, bytes).isEmpty()) {
              Fail("the bytes could not be saved");
            }
          }));
        },
    };
    const int n = static_cast<int>(std::size(samples));
    for (int k = 0; k < n; ++k) {
      // Even rounds go from 0 to 6 and odd ones from 6 to 0, so slow drift weighs on all samples
      // alike. Round 0 must go forwards: the save, at 3, reads the store that the opening, at 0,
      // has filled.
      samples[(round % 2 == 0 ? k : n - 1 - k)]();
    }
  }
  // However many rounds have replayed into the store, it must hold the lesson's polygons exactly
  // once.
  if (PolygonsOf(store) != drawing.polygons) {
    Fail("the replay left another drawing");
  }

  PrintFigure("open-100/ours", Median(open), "ms", "read and replay, 100 polygons filled");
  PrintFigure("open-100/xml", Median(xml), "ms", "QXmlStreamReader over the same bytes");
  PrintFigure("open-100/fill", Median(fill), "ms", "Fill, Apply for all, the same drawing");
  PrintFigure("save-100/ours", Median(save), "ms", "the drawing written, saved and renamed");
  PrintFigure("save-100/write", Median(write), "ms", "the same bytes saved and renamed");
  PrintFigure("open-curves/ours", Median(curved), "ms",
              "2,000 curves read, flattened and simplified, the first polygons kept");
  PrintFigure("open-curves/qt", Median(qt), "ms",
              "QXmlStreamReader over the same bytes and QPainterPath flattening the curves");
  // Ratios of medians, ours over the yardstick: 6 ms against 4 ms gives 1.5, and below 1 ours is
  // the faster.
  PrintRatio("open-100/xml", Median(open) / Median(xml));
  PrintRatio("open-curves/qt", Median(curved) / Median(qt));
  PrintRatio("open-100/fill", Median(open) / Median(fill));
  PrintRatio("save-100/write", Median(save) / Median(write));
  return 0;
}
