/*
 * Puts a reading into words: why a file was refused, what was changed or left out on the way to
 * the drawing area, and what the drawing does not keep of the file. Helpers gather short phrases
 * as TText in a list, which is then joined into one text. SvgReadingText chooses between a
 * refusal, the reasons for an empty result, a list of changes and the drawing's own note, in that
 * order. The texts stay translatable until SvgReadingMessage and SvgLosses pass them to
 * Translated.
 */
#include "svg/SvgMessage.h"

#include <QLocale>
#include <cmath>
#include <vector>

#include "platform/Texts.h"

#include "platform/UserLanguage.h"

namespace {

// `one` for one, else `many`, with the count as %1.
TText Count(int n, const TText &one, const TText &many) {
  // The count takes %1 here, so a caller whose text also has a %2 gives it with one more Arg on
  // the result. Callers ask only for counts above zero.
  return TText(n == 1 ? one : many).Arg(n);
}

// The texts joined by `separator` ("%1; %2"), in order.
TText Joined(const std::vector<TText> &texts, const TText &separator) {
  // Each step puts what is joined so far into %1 of a fresh copy of the separator: a, b and c
  // become "a; b" and then "a; b; c". While nothing is joined, the next text is taken alone, so no
  // separator leads the list.
  TText joined;
  for (const TText &t : texts) {
    joined = joined.Empty() ? t : TText(separator).Arg(joined).Arg(t);
  }
  return joined;
}

TText Semicolons(const std::vector<TText> &texts) {
  return Joined(texts, FILLORA_TEXT("SvgMessage", "%1; %2"));
}

TText RefusedMessage(const SvgReading &reading, const QString &fileName) {
  TText where = TText::Plain(fileName.toStdString());
  if (reading.line > 0) {
    where = FILLORA_TEXT("SvgMessage", "%1, line %2").Arg(where).Arg(reading.line);
  }
  // A refusal that brings no translatable text is shown with its plain wording.
  const TText problem =
      reading.problemText.Empty() ? TText::Plain(reading.problem) : reading.problemText;
  // The full stop is looked for in the untranslated `problem`, so the choice is the same in each
  // language. "it is a folder, not a file" has none and gets one from the second text.
  return (reading.problem.size() > 0 && reading.problem.back() == '.'
              ? FILLORA_TEXT("SvgMessage", "Not opened: %1: %2")
              : FILLORA_TEXT("SvgMessage", "Not opened: %1: %2."))
      .Arg(where)
      .Arg(problem);
}

// `figures` as a quantity, written in a translation with as many decimals as here.
TText &Figures(TText &text, const QString &figures) {
  // The decimals are counted from the text: "0.25" gives 2 and "12" gives 0. QString::number
  // writes a point whatever the locale, so looking for '.' is enough. The result refers to the
  // caller's `text`, which must outlive its use.
  const qsizetype point = figures.indexOf('.');
  return text.Quantity(figures.toStdString(), figures.toDouble(),
                       point < 0 ? 0 : static_cast<int>(figures.size() - point - 1));
}

// A distance in pixels to two figures: "0.25", "0.8", "12".
TText Pixels(double distance) {
  TText text = distance == 1 ? FILLORA_TEXT("SvgMessage", "%1 pixel")
                             : FILLORA_TEXT("SvgMessage", "%1 pixels");
  // Two significant figures, not two decimals: 0.5625 becomes "0.56" and 12.8 becomes "13".
  return Figures(text, QString::number(distance, 'g', 2));
}

// What was changed on the way to the drawing area.
std::vector<TText> Changed(const SvgReading &reading) {
  std::vector<TText> changes;
  // The reading has one tolerance for the whole drawing, so curved and simplified shapes are
  // reported with the same distance. PlaceShapes works it out as the largest used for any shape,
  // which makes it a bound for the others.
  const TText within = Pixels(reading.tolerance);
  if (reading.curvedShapes > 0) {
    changes.push_back(
        Count(reading.curvedShapes,
              FILLORA_TEXT("SvgMessage", "%1 curved shape drawn with straight edges, within %2"),
              FILLORA_TEXT("SvgMessage", "%1 curved shapes drawn with straight edges, within %2"))
            .Arg(within));
  }
  if (reading.simplifiedShapes > 0) {
    changes.push_back(
        Count(reading.simplifiedShapes,
              FILLORA_TEXT("SvgMessage", "%1 shape simplified to at most 50 points, within %2"),
              FILLORA_TEXT("SvgMessage", "%1 shapes simplified to at most 50 points, within %2"))
            .Arg(within));
  }
  if (reading.clippedShapes > 0) {
    changes.push_back(Count(reading.clippedShapes,
                            FILLORA_TEXT("SvgMessage", "%1 shape cut at the edge of the page"),
                            FILLORA_TEXT("SvgMessage", "%1 shapes cut at the edge of the page")));
  }
  if (reading.blackByDefault > 0) {
    changes.push_back(
        Count(reading.blackByDefault,
              FILLORA_TEXT("SvgMessage",
                           "%1 shape without a fill painted black, as a browser paints them"),
              FILLORA_TEXT("SvgMessage",
                           "%1 shapes without a fill painted black, as a browser paints them")));
  }
  return changes;
}

// What was left out of what the file shows.
std::vector<TText> LeftOut(const SvgReading &reading) {
  std::vector<TText> changes;
  if (reading.polygonsLeftOut > 0) {
    // PlaceShapes leaves out every polygon after the first that passes a limit, so those drawn are
    // the first ones in order: of 130 with 30 left out, "the first 100 of 130". `recordsFull`
    // tells which limit was met; in the one on points and polygons, each polygon counts as its
    // points plus one.
    const int first = reading.polygonsInAll - reading.polygonsLeftOut;
    changes.push_back(
        FILLORA_TEXT("SvgMessage", "only the first %1 of %2 polygons drawn (%3)")
            .Arg(first)
            .Arg(reading.polygonsInAll)
            .Arg(reading.recordsFull
                     ? FILLORA_TEXT("SvgMessage", "a drawing holds at most 500 points and polygons")
                     : FILLORA_TEXT("SvgMessage", "a drawing holds at most 100 polygons")));
  }
  if (reading.offPageShapes > 0) {
    changes.push_back(Count(reading.offPageShapes,
                            FILLORA_TEXT("SvgMessage", "%1 shape wholly off the page left out"),
                            FILLORA_TEXT("SvgMessage", "%1 shapes wholly off the page left out")));
  }
  if (reading.tinyShapes > 0) {
    changes.push_back(Count(reading.tinyShapes,
                            FILLORA_TEXT("SvgMessage", "%1 shape smaller than a pixel left out"),
                            FILLORA_TEXT("SvgMessage", "%1 shapes smaller than a pixel left out")));
  }
  if (reading.detailedShapes > 0) {
    changes.push_back(Count(
        reading.detailedShapes,
        FILLORA_TEXT("SvgMessage", "%1 shape left out: more than 50 points even when simplified"),
        FILLORA_TEXT("SvgMessage",
                     "%1 shapes left out: more than 50 points even when simplified")));
  }
  if (reading.nestedSkipped > 0) {
    changes.push_back(Count(
        reading.nestedSkipped,
        FILLORA_TEXT("SvgMessage", "%1 shape inside <svg> skipped (a nested <svg> is not read)"),
        FILLORA_TEXT("SvgMessage", "%1 shapes inside <svg> skipped (a nested <svg> is not read)")));
  }
  if (reading.othersSkipped > 0) {
    changes.push_back(
        Count(reading.othersSkipped,
              FILLORA_TEXT("SvgMessage", "%1 element that is not a polygon skipped"),
              FILLORA_TEXT("SvgMessage", "%1 elements that are not polygons skipped")));
  }
  return changes;
}

// Why a drawing without polygons shows nothing.
TText NothingMessage(const SvgReading &reading, const QString &fileName,
                     std::vector<TText> changes) {
  // Hidden, defined and empty shapes are reported only here, where they explain why nothing is
  // seen; a drawing that shows polygons opens without mention of them. `changes` comes in holding
  // what LeftOut found, and is a copy that can be added to.
  if (reading.hiddenShapes > 0) {
    changes.push_back(Count(reading.hiddenShapes,
                            FILLORA_TEXT("SvgMessage", "%1 shape is hidden (display: none)"),
                            FILLORA_TEXT("SvgMessage", "%1 shapes are hidden (display: none)")));
  }
  if (reading.definedShapes > 0) {
    changes.push_back(Count(reading.definedShapes,
                            FILLORA_TEXT("SvgMessage", "%1 shape is only in definitions (defs), "
                                                       "which draw nothing themselves"),
                            FILLORA_TEXT("SvgMessage", "%1 shapes are only in definitions (defs), "
                                                       "which draw nothing themselves")));
  }
  if (reading.emptyShapes > 0) {
    changes.push_back(Count(reading.emptyShapes,
                            FILLORA_TEXT("SvgMessage", "%1 shape has no points or no size"),
                            FILLORA_TEXT("SvgMessage", "%1 shapes have no points or no size")));
  }
  const std::string name = fileName.toStdString();
  // With no reason found, a restorable file is taken as a drawing that is simply empty, and
  // another as one without shapes.
  if (changes.empty()) {
    return reading.restorable
               ? FILLORA_TEXT("SvgMessage", "Opened %1: the drawing is empty.").Arg(name)
               : FILLORA_TEXT("SvgMessage", "Opened %1: nothing to draw: it holds no shapes.")
                     .Arg(name);
  }
  return FILLORA_TEXT("SvgMessage", "Opened %1: nothing to draw: %2.")
      .Arg(name)
      .Arg(Semicolons(changes));
}

// A scale as a reader takes it in at a glance: a whole percentage, two figures of one below
// 10 %, and below 1 % the fraction of the size, to three figures.
TText ScaleWords(double scale) {
  // Fixed to English so that the text groups digits with commas on any system; Quantity is given
  // the number itself as well.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const double percent = scale * 100;
  // From 9.95 on, two figures would round up to 10, so whole percentages start there: 9.94 gives
  // "9.9 %", 9.96 gives "10 %" and a scale of 12.34 gives "1,234 %".
  if (percent >= 9.95) {
    const qlonglong whole = std::llround(percent);
    return FILLORA_TEXT("SvgMessage", "%1 %")
        .Quantity(english.toString(whole).toStdString(), static_cast<double>(whole), 0);
  }
  // Starts a little below 1 because two figures round such values up: 0.997 still reads "1 %",
  // while 0.99 goes on to become "1/101".
  if (percent >= 0.995) {
    TText text = FILLORA_TEXT("SvgMessage", "%1 %");
    return Figures(text, QString::number(percent, 'g', 2));
  }
  const double part = 1 / scale;
  // Written as a negation so that a NaN is caught too, along with the infinity a scale of 0 gives.
  // What passes is small enough for llround.
  if (!(part < 1e9)) {
    return FILLORA_TEXT("SvgMessage", "less than 1/1,000,000,000");
  }
  // The step is the place value of the third figure. A scale of 0.0000123 gives a part of about
  // 81,300.8, whose logarithm rounds down to 4, so the step is 100 and the text "1/81,300".
  const double step = std::pow(10.0, std::floor(std::log10(part)) - 2);
  const qlonglong fraction = std::llround(std::round(part / step) * step);
  return FILLORA_TEXT("SvgMessage", "1/%1")
      .Quantity(english.toString(fraction).toStdString(), static_cast<double>(fraction), 0);
}

} // namespace

TText SvgReadingText(const SvgReading &reading, const QString &fileName) {
  if (reading.refused) {
    return RefusedMessage(reading, fileName);
  }
  // Gathered before the test for an empty drawing, since both outcomes report it.
  std::vector<TText> changes = LeftOut(reading);
  if (reading.drawing.polygons.empty()) {
    return NothingMessage(reading, fileName, changes);
  }
  // What was changed comes first, then what was left out, and the scale last.
  std::vector<TText> all = Changed(reading);
  all.insert(all.end(), changes.begin(), changes.end());
  if (reading.scaled) {
    all.push_back(
        FILLORA_TEXT("SvgMessage", "shown at %1 of its size and centred to fit the drawing area")
            .Arg(ScaleWords(reading.scale)));
  }
  if (!all.empty()) {
    return FILLORA_TEXT("SvgMessage", "Opened %1: %2.")
        .Arg(fileName.toStdString())
        .Arg(Semicolons(all));
  }
  // The drawing's note appears only when there is nothing to report about the reading; without a
  // note the text is empty.
  const std::string note = NoteIn(reading.drawing, UserLanguage().toStdString());
  return note.empty() ? TText() : TText::Plain(note);
}

QString SvgReadingMessage(const SvgReading &reading, const QString &fileName) {
  return Translated(SvgReadingText(reading, fileName));
}

// Lists, as phrases without a verb, what of the file the drawing does not hold. The text is empty
// for a refused or lossless reading and for no other, as the fallback at the end fills a list that
// found nothing.
TText SvgLossesText(const SvgReading &reading) {
  if (reading.refused || reading.Lossless()) {
    return TText();
  }
  std::vector<TText> lost;
  auto add = [&](int n, const TText &one, const TText &many) {
    if (n > 0) {
      lost.push_back(Count(n, one, many));
    }
  };
  add(reading.othersSkipped, FILLORA_TEXT("SvgMessage", "%1 element that is not a polygon"),
      FILLORA_TEXT("SvgMessage", "%1 elements that are not polygons"));
  add(reading.nestedSkipped, FILLORA_TEXT("SvgMessage", "%1 shape inside <svg>"),
      FILLORA_TEXT("SvgMessage", "%1 shapes inside <svg>"));
  add(reading.hiddenShapes, FILLORA_TEXT("SvgMessage", "%1 hidden shape"),
      FILLORA_TEXT("SvgMessage", "%1 hidden shapes"));
  // One phrase covers both counts, however many definitions there are.
  if (reading.definitions > 0 || reading.definedShapes > 0) {
    lost.push_back(FILLORA_TEXT("SvgMessage", "its definitions"));
  }
  add(reading.strokes, FILLORA_TEXT("SvgMessage", "%1 stroke's colour and width"),
      FILLORA_TEXT("SvgMessage", "%1 strokes' colours and widths"));
  add(reading.gradients, FILLORA_TEXT("SvgMessage", "%1 gradient"),
      FILLORA_TEXT("SvgMessage", "%1 gradients"));
  add(reading.curvedShapes, FILLORA_TEXT("SvgMessage", "the curves of %1 shape"),
      FILLORA_TEXT("SvgMessage", "the curves of %1 shapes"));
  add(reading.simplifiedShapes, FILLORA_TEXT("SvgMessage", "the points of %1 simplified shape"),
      FILLORA_TEXT("SvgMessage", "the points of %1 simplified shapes"));
  // PlaceShapes joins a hole to the polygon around it by a bridge, so the hole's outline is no
  // longer a contour of its own.
  if (reading.bridgedHoles > 0) {
    lost.push_back(FILLORA_TEXT("SvgMessage", "the holes' own outlines"));
  }
  if (reading.clippedShapes > 0 || reading.offPageShapes > 0) {
    lost.push_back(FILLORA_TEXT("SvgMessage", "what lies off the page"));
  }
  // Shapes too small and shapes with too many points share one count here: 2 and 1 give "3 shapes
  // left out".
  add(reading.tinyShapes + reading.detailedShapes, FILLORA_TEXT("SvgMessage", "%1 shape left out"),
      FILLORA_TEXT("SvgMessage", "%1 shapes left out"));
  add(reading.polygonsLeftOut, FILLORA_TEXT("SvgMessage", "%1 polygon past the limits"),
      FILLORA_TEXT("SvgMessage", "%1 polygons past the limits"));
  if (reading.scaled) {
    lost.push_back(FILLORA_TEXT("SvgMessage", "its size"));
  }
  if (reading.compressed) {
    lost.push_back(FILLORA_TEXT("SvgMessage", "its compression"));
  }
  // The reading is not lossless, yet none of the counts says why, so a general phrase stands in.
  if (lost.empty()) {
    lost.push_back(
        FILLORA_TEXT("SvgMessage", "what Fillora does not read of another program's file"));
  }
  return Joined(lost, FILLORA_TEXT("SvgMessage", "%1, %2"));
}

QString SvgLosses(const SvgReading &reading) { return Translated(SvgLossesText(reading)); }
