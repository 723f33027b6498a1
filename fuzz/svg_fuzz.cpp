// A libFuzzer target for the SVG reader: arbitrary bytes are read as a drawing's file. Seeds: the
// lessons (fuzz/seeds/svg_fuzz); words: fuzz/svg_fuzz.dict.
//
// Whatever the input, the reader either refuses it with a reason, having kept nothing, or gives a
// drawing the store can hold: at most 100 polygons of 1 to 50 points on the drawing area, 500
// records with the separators, fills of closed polygons only, questions on the drawing area, and
// only the rules and roundings the scan view offers. Such a drawing replays onto the store as the
// vertex table it describes, and it makes the round trip: written and read again it is the same
// drawing, and written again the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "edit/DrawingReplay.h"
#include "fill/FillChoice.h"
#include "fuzz/FuzzCheck.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

const char *const FuzzTarget = "svg_fuzz";

namespace {

void ExpectFits(const DrawingRecord &d) {
  const int count = static_cast<int>(d.polygons.size());
  EXPECT(count <= Fillora::MaxPolygons, "%d polygons", count);
  int records = 0;
  for (int i = 0; i < count; ++i) {
    const PolygonRecord &p = d.polygons[static_cast<std::size_t>(i)];
    const int n = static_cast<int>(p.points.size());
    EXPECT(n >= 1 && n <= Fillora::MaxPolygonVertices, "polygon %d has %d points", i, n);
    EXPECT(p.firstClick >= 0 && p.firstClick < n, "polygon %d: first click %d of %d", i,
           p.firstClick, n);
    for (const DrawingPoint &q : p.points) {
      EXPECT(q.x >= 0 && q.x < AreaWidth && q.y >= 0 && q.y < AreaHeight,
             "polygon %d: the point (%d, %d) is off the drawing area", i, q.x, q.y);
    }
    records += n + 1;
  }
  EXPECT(records <= Fillora::MaxVertices, "%d records", records);
  EXPECT(!d.entering || count > 0, "a polygon being entered, but none");
  const int closed = count - (d.entering ? 1 : 0);
  for (const FillRecord &f : d.fills) {
    EXPECT(f.polygon >= 0 && f.polygon < closed, "a fill of polygon %d of %d closed", f.polygon,
           closed);
    EXPECT(f.color <= 0xFFFFFF, "a fill in %08x, no plain colour", f.color);
  }
  EXPECT(d.fillColor <= 0xFFFFFF, "fill colour %08x", d.fillColor);
  EXPECT(d.selected >= 0 && d.selected < Fillora::MaxPolygons, "selected %d", d.selected);
  for (const QuestionRecord &q : d.questions) {
    EXPECT(q.x >= 0 && q.x < AreaWidth && q.y >= 0 && q.y < AreaHeight && (q.vertex || q.x == 0),
           "a question about (%d, %d), off the drawing area", q.x, q.y);
  }
  EXPECT(d.compare.rule.empty() ? d.compare.rounding.empty() : !!RuleNamed(d.compare.rule),
         "compared with the rule \"%s\"", d.compare.rule.c_str());
  EXPECT(d.compare.rounding.empty() || RoundingNamed(d.compare.rounding),
         "compared with the rounding \"%s\"", d.compare.rounding.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
  const SvgReading reading = ReadSvg(bytes);
  if (reading.refused) {
    EXPECT(!reading.problem.empty(), "refused without a reason");
    EXPECT(reading.drawing.polygons.empty() && reading.drawing.fills.empty(),
           "a refused file kept part of its drawing");
    return 0;
  }
  const DrawingRecord &drawing = reading.drawing;
  ExpectFits(drawing);

  static TCanvas canvas(AreaWidth, AreaHeight);
  static Fillora store(&canvas);
  ReplayDrawing(drawing, store);
  EXPECT(PolygonsOf(store) == drawing.polygons, "the replay left another vertex table");

  // Written, it is the program's own file, read again without a change.
  const QByteArray written = WriteSvg(drawing);
  const SvgReading again = ReadSvg(written);
  EXPECT(!again.refused, "its own file refused, line %d: %s", again.line, again.problem.c_str());
  EXPECT(again.Lossless(), "its own file read with changes");
  EXPECT(again.drawing == drawing, "the drawing changed on the round trip");
  EXPECT(WriteSvg(again.drawing) == written, "written again, other bytes");
  return 0;
}
