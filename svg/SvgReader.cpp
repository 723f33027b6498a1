/*
 * Runs the whole reading, from a file's bytes to an SvgReading. ReadSvg unpacks the bytes if they
 * are compressed and has the elements read; Finish then places the shapes, settles the fills and
 * copies the counts for the message. A refusal raised at any of these steps ends the reading and
 * becomes a refused result.
 */
#include "svg/SvgReader.h"

#include "svg/SvgElements.h"
#include "svg/SvgFit.h"
#include "svg/SvgFormat.h"
#include "svg/SvgGzip.h"
#include "svg/SvgRefusal.h"

namespace {

// The fills without the program's record: each closed polygon of a filled shape, in order; a
// shape without a fill is black.
void ShapeFills(const std::vector<svg::ReadPolygon> &polygons, int closed, DrawingRecord &drawing) {
  // The polygon still being entered is the last one and lies past closed, so it gets no fill.
  for (int i = 0; i < closed; ++i) {
    const svg::Paint &fill = polygons[i].fill;
    if (fill.kind != svg::Paint::None) {
      drawing.fills.push_back({i, fill.kind == svg::Paint::Color ? fill.color : clBlack});
    }
  }
}

SvgReading Finish(const svg::Elements &read) {
  SvgReading reading;
  DrawingRecord &drawing = reading.drawing;
  svg::Drawn drawn = svg::PlaceShapes(read.shapes.All(), read.page);
  const std::vector<svg::ReadPolygon> &polygons = drawn.polygons;
  const int count = static_cast<int>(polygons.size());
  // Written as i + 1 < count so that the last polygon is left out and an empty drawing runs no
  // turn.
  for (int i = 0; i + 1 < count; ++i) {
    if (polygons[i].own.entering) {
      svg::Refuse(
          polygons[i].line,
          FILLORA_TEXT("SvgReader", "entering: only the last polygon can still be being entered"));
    }
  }
  drawing.entering = count > 0 && polygons.back().own.entering;
  const int closed = count - (drawing.entering ? 1 : 0);

  // Moves only the fitted polygons; the list that polygons refers to stays whole for ShapeFills
  // below.
  drawing.polygons = std::move(drawn.fitted.polygons);
  reading.scaled = drawn.fitted.scaled;
  reading.scale = drawn.fitted.scale;

  // The program's record, where there is one, decides the fills alone; blackByDefault then stays
  // 0, as the shapes' colours were not used.
  if (read.record.read) {
    svg::RestoreOwnRecord(read.record, closed, drawing);
  } else {
    ShapeFills(polygons, closed, drawing);
    reading.blackByDefault = drawn.blackByDefault;
  }
  drawing.title = read.title.toStdString();
  reading.restorable = read.record.read;
  const svg::Skipped &skipped = read.skipped;
  reading.othersSkipped = skipped.others;
  reading.nestedSkipped = skipped.nested;
  reading.hiddenShapes = skipped.hidden;
  reading.definedShapes = skipped.defined;
  reading.emptyShapes = skipped.empty;
  reading.definitions = skipped.definitions;
  reading.strokes = skipped.strokes;
  reading.gradients = skipped.gradients;
  reading.curvedShapes = drawn.curvedShapes;
  reading.simplifiedShapes = drawn.simplifiedShapes;
  reading.tolerance = drawn.tolerance;
  reading.clippedShapes = drawn.clippedShapes;
  reading.offPageShapes = drawn.offPageShapes;
  reading.tinyShapes = drawn.tinyShapes;
  reading.detailedShapes = drawn.detailedShapes;
  reading.bridgedHoles = drawn.bridgedHoles;
  reading.polygonsLeftOut = drawn.polygonsLeftOut;
  reading.polygonsInAll = drawn.polygonsInAll;
  reading.recordsFull = drawn.recordsFull;
  return reading;
}

} // namespace

SvgReading ReadSvg(const QByteArray &bytes) {
  SvgReading reading;
  try {
    // A compressed drawing (.svgz) begins with gzip's mark.
    const bool compressed = svg::IsGzip(bytes);
    reading = Finish(svg::ReadElements(compressed ? svg::Gunzip(bytes, MaxSvgBytes) : bytes));
    // Set after the assignment, which replaces the whole reading.
    reading.compressed = compressed;
  } catch (const svg::Refusal &refusal) {
    // Nothing was assigned if Finish or the steps before it threw, so a refused reading has an
    // empty drawing and zero counts. Other exceptions pass through to the caller.
    reading.refused = true;
    reading.line = refusal.line;
    reading.problem = refusal.problem;
    reading.problemText = refusal.problemText;
  }
  return reading;
}
