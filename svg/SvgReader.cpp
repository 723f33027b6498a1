#include "svg/SvgReader.h"

#include "svg/SvgElements.h"
#include "svg/SvgFit.h"
#include "svg/SvgRefusal.h"

namespace {

// The fills without the program's record: each closed polygon shape with a colour, in order.
void ShapeFills(const std::vector<svg::ReadPolygon> &polygons, int closed, DrawingRecord &drawing) {
  for (int i = 0; i < closed; ++i) {
    if (polygons[i].fill.kind == svg::Paint::Color) {
      drawing.fills.push_back({i, polygons[i].fill.color});
    }
  }
}

SvgReading Finish(const svg::Elements &read) {
  SvgReading reading;
  DrawingRecord &drawing = reading.drawing;
  const std::vector<svg::ReadPolygon> &polygons = read.polygons.All();
  const int count = static_cast<int>(polygons.size());
  for (int i = 0; i + 1 < count; ++i) {
    if (polygons[i].own.entering) {
      svg::Refuse(polygons[i].line, "entering: only the last polygon can still be being entered");
    }
  }
  drawing.entering = count > 0 && polygons.back().own.entering;
  const int closed = count - (drawing.entering ? 1 : 0);

  svg::Fitted fitted = svg::FitToArea(polygons);
  drawing.polygons = std::move(fitted.polygons);
  reading.scaled = fitted.scaled;
  reading.scale = fitted.scale;

  if (read.record.read) {
    svg::RestoreOwnRecord(read.record, closed, drawing);
  } else {
    ShapeFills(polygons, closed, drawing);
  }
  drawing.title = read.title.toStdString();
  reading.restorable = read.record.read;
  const svg::Skipped &skipped = read.skipped;
  reading.curvesSkipped = skipped.curves;
  reading.othersSkipped = skipped.others;
  reading.nestedSkipped = skipped.nested;
  reading.nestedIn = skipped.nestedIn;
  reading.hiddenShapes = skipped.hidden;
  reading.definedShapes = skipped.defined;
  reading.emptyShapes = skipped.empty;
  return reading;
}

} // namespace

SvgReading ReadSvg(const QByteArray &bytes) {
  SvgReading reading;
  // gzip's mark, which a compressed drawing (.svgz) begins with.
  if (bytes.startsWith("\x1f\x8b")) {
    reading.refused = true;
    reading.problem = "it is a compressed SVG file (.svgz), which Fillora cannot read yet";
    return reading;
  }
  try {
    reading = Finish(svg::ReadElements(bytes));
  } catch (const svg::Refusal &refusal) {
    reading.refused = true;
    reading.line = refusal.line;
    reading.problem = refusal.problem;
  }
  return reading;
}
