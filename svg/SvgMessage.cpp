#include "svg/SvgMessage.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "platform/UserLanguage.h"

namespace {

QString Count(int n, const char *one, const char *many) {
  return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

QString RefusedMessage(const SvgReading &reading, const QString &fileName) {
  QString where = fileName;
  if (reading.line > 0) {
    where += QStringLiteral(", line %1").arg(reading.line);
  }
  const QString problem = QString::fromStdString(reading.problem);
  return QStringLiteral("Not opened: %1: %2%3")
      .arg(where, problem, problem.endsWith('.') ? QString() : QStringLiteral("."));
}

// A distance in pixels to two figures: "0.25", "0.8", "12".
QString Pixels(double distance) {
  return QString::number(distance, 'g', 2) + (distance == 1 ? " pixel" : " pixels");
}

// What was changed on the way to the drawing area.
QStringList Changed(const SvgReading &reading) {
  QStringList changes;
  const QString within = ", within " + Pixels(reading.tolerance);
  if (reading.curvedShapes > 0) {
    changes << Count(reading.curvedShapes, "curved shape", "curved shapes") +
                   " drawn with straight edges" + within;
  }
  if (reading.simplifiedShapes > 0) {
    changes << Count(reading.simplifiedShapes, "shape", "shapes") +
                   " simplified to at most 50 points" + within;
  }
  if (reading.clippedShapes > 0) {
    changes << Count(reading.clippedShapes, "shape", "shapes") + " cut at the edge of the page";
  }
  if (reading.blackByDefault > 0) {
    changes << Count(reading.blackByDefault, "shape", "shapes") +
                   " without a fill painted black, as a browser paints them";
  }
  return changes;
}

// What was left out of what the file shows.
QStringList LeftOut(const SvgReading &reading) {
  QStringList changes;
  if (reading.polygonsLeftOut > 0) {
    const int first = reading.polygonsInAll - reading.polygonsLeftOut;
    changes << QStringLiteral("only the first %1 of %2 polygons drawn (%3)")
                   .arg(first)
                   .arg(reading.polygonsInAll)
                   .arg(reading.recordsFull
                            ? QStringLiteral("a drawing holds at most 500 points and polygons")
                            : QStringLiteral("a drawing holds at most 100 polygons"));
  }
  if (reading.offPageShapes > 0) {
    changes << Count(reading.offPageShapes, "shape", "shapes") + " wholly off the page left out";
  }
  if (reading.tinyShapes > 0) {
    changes << Count(reading.tinyShapes, "shape", "shapes") + " smaller than a pixel left out";
  }
  if (reading.detailedShapes > 0) {
    changes << Count(reading.detailedShapes, "shape", "shapes") +
                   " left out: more than 50 points even when simplified";
  }
  if (reading.nestedSkipped > 0) {
    changes << Count(reading.nestedSkipped, "shape", "shapes") +
                   " inside <svg> skipped (a nested <svg> is not read)";
  }
  if (reading.othersSkipped > 0) {
    changes << Count(reading.othersSkipped, "element that is not a polygon",
                     "elements that are not polygons") +
                   " skipped";
  }
  return changes;
}

// Why a drawing without polygons shows nothing.
QString NothingMessage(const SvgReading &reading, const QString &fileName, QStringList changes) {
  if (reading.hiddenShapes > 0) {
    changes << Count(reading.hiddenShapes, "shape is", "shapes are") + " hidden (display: none)";
  }
  if (reading.definedShapes > 0) {
    changes << Count(reading.definedShapes, "shape is", "shapes are") +
                   " only in definitions (defs), which draw nothing themselves";
  }
  if (reading.emptyShapes > 0) {
    changes << Count(reading.emptyShapes, "shape has", "shapes have") + " no points or no size";
  }
  if (changes.isEmpty()) {
    return reading.restorable
               ? QStringLiteral("Opened %1: the drawing is empty.").arg(fileName)
               : QStringLiteral("Opened %1: nothing to draw: it holds no shapes.").arg(fileName);
  }
  return QStringLiteral("Opened %1: nothing to draw: %2.")
      .arg(fileName, changes.join(QStringLiteral("; ")));
}

// A scale as a reader takes it in at a glance: a whole percentage, two figures of one below
// 10 %, and below 1 % the fraction of the size, to three figures.
QString ScaleWords(double scale) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const double percent = scale * 100;
  if (percent >= 9.95) {
    return english.toString(static_cast<qlonglong>(std::llround(percent))) + " %";
  }
  if (percent >= 0.995) {
    return QString::number(percent, 'g', 2) + " %";
  }
  const double part = 1 / scale;
  if (!(part < 1e9)) {
    return QStringLiteral("less than 1/1,000,000,000");
  }
  const double step = std::pow(10.0, std::floor(std::log10(part)) - 2);
  return "1/" +
         english.toString(static_cast<qlonglong>(std::llround(std::round(part / step) * step)));
}

} // namespace

QString SvgReadingMessage(const SvgReading &reading, const QString &fileName) {
  if (reading.refused) {
    return RefusedMessage(reading, fileName);
  }
  QStringList changes = LeftOut(reading);
  if (reading.drawing.polygons.empty()) {
    return NothingMessage(reading, fileName, changes);
  }
  changes = Changed(reading) + changes;
  if (reading.scaled) {
    changes << "shown at " + ScaleWords(reading.scale) +
                   " of its size and centred to fit the drawing area";
  }
  if (!changes.isEmpty()) {
    return QStringLiteral("Opened %1: %2.").arg(fileName, changes.join(QStringLiteral("; ")));
  }
  return QString::fromStdString(NoteIn(reading.drawing, UserLanguage().toStdString()));
}

QString SvgLosses(const SvgReading &reading) {
  if (reading.refused || reading.Lossless()) {
    return QString();
  }
  QStringList lost;
  auto add = [&](int n, const char *one, const char *many) {
    if (n > 0) {
      lost << Count(n, one, many);
    }
  };
  add(reading.othersSkipped, "element that is not a polygon", "elements that are not polygons");
  add(reading.nestedSkipped, "shape inside <svg>", "shapes inside <svg>");
  add(reading.hiddenShapes, "hidden shape", "hidden shapes");
  if (reading.definitions > 0 || reading.definedShapes > 0) {
    lost << QStringLiteral("its definitions");
  }
  add(reading.strokes, "stroke's colour and width", "strokes' colours and widths");
  add(reading.gradients, "gradient", "gradients");
  if (reading.curvedShapes > 0) {
    lost << "the curves of " + Count(reading.curvedShapes, "shape", "shapes");
  }
  if (reading.simplifiedShapes > 0) {
    lost << "the points of " +
                Count(reading.simplifiedShapes, "simplified shape", "simplified shapes");
  }
  if (reading.bridgedHoles > 0) {
    lost << QStringLiteral("the holes' own outlines");
  }
  if (reading.clippedShapes > 0 || reading.offPageShapes > 0) {
    lost << QStringLiteral("what lies off the page");
  }
  add(reading.tinyShapes + reading.detailedShapes, "shape left out", "shapes left out");
  add(reading.polygonsLeftOut, "polygon past the limits", "polygons past the limits");
  if (reading.scaled) {
    lost << QStringLiteral("its size");
  }
  if (reading.compressed) {
    lost << QStringLiteral("its compression");
  }
  if (lost.isEmpty()) {
    lost << QStringLiteral("what Fillora does not read of another program's file");
  }
  return lost.join(QStringLiteral(", "));
}
