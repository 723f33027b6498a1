/*
 * Serialises a drawing record as SVG in memory and, separately, saves bytes to a file. The drawing
 * is stored twice over: plain shapes that a browser can paint, and a metadata element in the
 * program's own namespace for what the shapes cannot hold, such as questions, notes and the full
 * order of fills. WriteSvg streams the document from top to bottom, so each element's attributes
 * must be written before the next element starts.
 */
#include "svg/SvgWriter.h"

#include <QXmlStreamWriter>

#include "platform/SafeWrite.h"
#include "svg/SvgFormat.h"

// The lowest byte of the colour is red and goes first in the text: 0xFF8040 becomes "#4080ff".
QString SvgColorText(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QStringLiteral("#%1%2%3")
      .arg(rgb & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((rgb >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((rgb >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

namespace {

QString Number(int value) { return QString::number(value); }

QString PointsText(const PolygonRecord &polygon) {
  QStringList points;
  for (const DrawingPoint &p : polygon.points) {
    points << Number(p.x) + ',' + Number(p.y);
  }
  return points.join(' ');
}

} // namespace

QByteArray WriteSvg(const DrawingRecord &drawing) {
  // The colour a browser shows for each polygon: that of its last fill.
  std::vector<const FillRecord *> lastFill(drawing.polygons.size(), nullptr);
  for (const FillRecord &fill : drawing.fills) {
    // Later fills overwrite earlier ones, which leaves the last. fill.polygon must be an index
    // into the polygons, and a polygon without a fill keeps null.
    lastFill[static_cast<std::size_t>(fill.polygon)] = &fill;
  }

  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  // Both namespaces are declared ahead of the root's start, so the declarations land on the svg
  // element and the prefix holds for everything inside it.
  xml.writeDefaultNamespace(SvgNamespace);
  xml.writeNamespace(FilloraNamespace, "fillora");
  xml.writeStartElement(SvgNamespace, "svg");
  xml.writeAttribute("version", "1.1");
  xml.writeAttribute("width", Number(AreaWidth));
  xml.writeAttribute("height", Number(AreaHeight));
  xml.writeAttribute("viewBox", QStringLiteral("0 0 %1 %2").arg(AreaWidth).arg(AreaHeight));
  if (!drawing.title.empty()) {
    xml.writeTextElement(SvgNamespace, "title", QString::fromStdString(drawing.title));
  }

  xml.writeStartElement(SvgNamespace, "metadata");
  xml.writeStartElement(FilloraNamespace, "drawing");
  xml.writeAttribute("fill-color", SvgColorText(drawing.fillColor));
  xml.writeAttribute("apply-for-all", drawing.applyToAll ? "true" : "false");
  // Numbers in the file count from 1, so index 0 is written as 1; the fills' polygon and
  // first-click below do the same.
  xml.writeAttribute("selected", Number(drawing.selected + 1));
  if (!drawing.note.empty()) {
    xml.writeTextElement(FilloraNamespace, "note", QString::fromStdString(drawing.note));
  }
  for (const NoteTranslation &note : drawing.notes) {
    xml.writeStartElement(FilloraNamespace, "note");
    xml.writeAttribute(QStringLiteral("xml:lang"), QString::fromStdString(note.language));
    xml.writeCharacters(QString::fromStdString(note.text));
    xml.writeEndElement();
  }
  for (const QuestionRecord &question : drawing.questions) {
    xml.writeEmptyElement(FilloraNamespace, "question");
    // The attribute's name tells the kinds of question apart, so exactly one of the three is
    // written.
    if (question.tables) {
      xml.writeAttribute("aet-row", Number(question.y));
    } else if (question.vertex) {
      xml.writeAttribute("vertex", Number(question.x) + ',' + Number(question.y));
    } else {
      xml.writeAttribute("row", Number(question.y));
    }
  }
  if (!drawing.compare.rule.empty()) {
    xml.writeEmptyElement(FilloraNamespace, "compare");
    xml.writeAttribute("rule", QString::fromStdString(drawing.compare.rule));
    if (!drawing.compare.rounding.empty()) {
      xml.writeAttribute("rounding", QString::fromStdString(drawing.compare.rounding));
    }
  }
  // All fills are listed in order, since a shape's own fill attribute can show only the last of
  // them.
  for (const FillRecord &fill : drawing.fills) {
    xml.writeEmptyElement(FilloraNamespace, "fill");
    xml.writeAttribute("polygon", Number(fill.polygon + 1));
    xml.writeAttribute("color", SvgColorText(fill.color));
  }
  xml.writeEndElement();
  xml.writeEndElement();

  // Comes before the polygons because SVG paints in document order, and a later background would
  // cover them. Its own attribute tells it from a drawn shape.
  xml.writeEmptyElement(SvgNamespace, "rect");
  xml.writeAttribute("width", Number(AreaWidth));
  xml.writeAttribute("height", Number(AreaHeight));
  xml.writeAttribute("fill", SvgColorText(SvgBackground));
  xml.writeAttribute(FilloraNamespace, "background", "true");

  for (std::size_t i = 0; i < drawing.polygons.size(); ++i) {
    const PolygonRecord &polygon = drawing.polygons[i];
    // Only the last polygon can still be open.
    const bool entering = drawing.entering && i + 1 == drawing.polygons.size();
    // A polygon still being entered has no closing edge yet.
    xml.writeEmptyElement(SvgNamespace, entering ? "polyline" : "polygon");
    xml.writeAttribute("points", PointsText(polygon));
    xml.writeAttribute("fill", lastFill[i] ? SvgColorText(lastFill[i]->color) : "none");
    xml.writeAttribute("stroke", SvgColorText(clBlack));
    // Left out for 0, so a missing attribute stands for the first vertex.
    if (polygon.firstClick != 0) {
      xml.writeAttribute(FilloraNamespace, "first-click", Number(polygon.firstClick + 1));
    }
    if (entering) {
      xml.writeAttribute(FilloraNamespace, "entering", "true");
    }
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  return bytes;
}

QString SaveSvgFile(const QString &path, const QByteArray &bytes) {
  return WriteFileSafely(path, bytes).error;
}
