// The line in the strip after a drawing's file is opened: why it was refused, what opening it
// left out or changed, why it shows nothing, or the lesson's note.
#include <gtest/gtest.h>

#include <string>

#include "svg/SvgReader.h"

namespace {

// The reading is accepted as it stands, since no refusal is set, and holds the given number of
// empty polygons. The messages look at that number: with 0 polygons they take the "nothing to
// draw" form that the last drawing tests below rely on.
SvgReading Drawn(int polygons) {
  SvgReading reading;
  reading.drawing.polygons.resize(static_cast<std::size_t>(polygons));
  return reading;
}

// The line number is left out of the message while it is unset, as for a problem with the file
// itself. A problem without a closing point gets one, and a problem that already ends in a point
// does not get a second.
TEST(SvgMessage, ARefusalNamesTheFileTheLineAndTheProblemOnce) {
  SvgReading reading;
  reading.refused = true;
  reading.problem = "it is a folder, not a file";
  EXPECT_EQ(SvgReadingMessage(reading, "a.svg").toStdString(),
            "Not opened: a.svg: it is a folder, not a file.");
  reading.line = 12;
  reading.problem = "the problem says so itself.";
  EXPECT_EQ(SvgReadingMessage(reading, "a.svg").toStdString(),
            "Not opened: a.svg, line 12: the problem says so itself.");
}

TEST(SvgMessage, SaysWhatWasLeftOutInOrder) {
  SvgReading reading = Drawn(1);
  reading.drawing.note = "The lesson's note.";
  EXPECT_EQ(SvgReadingMessage(reading, "a.svg"), "The lesson's note.") << "nothing changed";
  // These three counts alone must not displace the note while the drawing has a polygon. The test
  // with an empty drawing below shows the same counts being reported.
  reading.hiddenShapes = 2;
  reading.definedShapes = 1;
  reading.emptyShapes = 3;
  EXPECT_EQ(SvgReadingMessage(reading, "a.svg"), "The lesson's note.")
      << "what draws nothing is said only of a drawing that shows nothing";
  // From here on something was changed or skipped, so the report takes the place of the note,
  // which is still set but missing from the expected text. The clauses follow a fixed order,
  // whatever the order of these assignments, and each count picks its own singular or plural.
  reading.curvedShapes = 1;
  reading.tolerance = 0.25;
  reading.nestedSkipped = 2;
  reading.othersSkipped = 1;
  reading.scaled = true;
  reading.scale = 0.5;
  EXPECT_EQ(SvgReadingMessage(reading, "a.svg").toStdString(),
            "Opened a.svg: 1 curved shape drawn with straight edges, within 0.25 pixels; 2 shapes "
            "inside <svg> "
            "skipped (a nested <svg> is not read); 1 element that is not a polygon skipped; "
            "shown at 50 % of its size and centred to fit the drawing area.");
  // Qt compares a null and an empty QString as equal, so this asks for an empty text and not for a
  // null one.
  EXPECT_EQ(SvgReadingMessage(Drawn(1), "a.svg"), QString()) << "no note, nothing to say";
}

TEST(SvgMessage, SaysWhatWasChangedThenWhatWasLeftOut) {
  // The 100 polygons here have to agree with the two totals below: 312 in all less 212 left out
  // gives the 100 that the message names.
  SvgReading reading = Drawn(100);
  reading.curvedShapes = 3;
  reading.tolerance = 0.8;
  reading.simplifiedShapes = 1;
  reading.clippedShapes = 2;
  reading.blackByDefault = 4;
  reading.polygonsInAll = 312;
  reading.polygonsLeftOut = 212;
  reading.offPageShapes = 1;
  reading.tinyShapes = 2;
  reading.detailedShapes = 1;
  EXPECT_EQ(SvgReadingMessage(reading, "a.svg").toStdString(),
            "Opened a.svg: 3 curved shapes drawn with straight edges, within 0.8 pixels; 1 shape "
            "simplified to at most 50 points, within 0.8 pixels; 2 shapes cut at the edge of the "
            "page; 4 shapes without a fill painted black, as a browser paints them; only the "
            "first 100 of 312 polygons drawn (a drawing holds at most 100 polygons); 1 shape "
            "wholly off the page left out; 2 shapes smaller than a pixel left out; 1 shape left "
            "out: more than 50 points even when simplified.");
  // The same reading now names the other limit. The flag decides whether the reason is the number
  // of polygons or the number of points and polygons together.
  reading.recordsFull = true;
  EXPECT_TRUE(SvgReadingMessage(reading, "a.svg")
                  .contains("(a drawing holds at most 500 points and polygons)"));
}

TEST(SvgMessage, TheLossesOfASaveAreNamed) {
  SvgReading reading = Drawn(1);
  // A restorable reading lists its losses one by one, so with no count set the text is empty. The
  // last reading in this test lacks the flag and gets a general sentence instead, although it has
  // no counts either.
  reading.restorable = true;
  EXPECT_EQ(SvgLosses(reading), QString()) << "nothing lost";
  reading.hiddenShapes = 2;
  reading.othersSkipped = 1;
  reading.definitions = 3;
  reading.strokes = 1;
  reading.gradients = 2;
  reading.curvedShapes = 1;
  reading.compressed = true;
  EXPECT_EQ(SvgLosses(reading).toStdString(),
            "1 element that is not a polygon, 2 hidden shapes, its definitions, 1 stroke's colour "
            "and width, 2 gradients, the curves of 1 shape, its compression");
  // The flag is left at its default, which is enough to make a save count as a loss.
  SvgReading other = Drawn(1);
  EXPECT_EQ(SvgLosses(other).toStdString(), "what Fillora does not read of another program's file");
}

// With no polygon, the hidden, defined and empty shapes are reported too, after the skipped
// elements, because they may be the whole reason why nothing shows. The verb follows the count: "1
// shape is", "2 shapes are".
TEST(SvgMessage, ADrawingOfNothingSaysEveryReason) {
  SvgReading reading = Drawn(0);
  reading.othersSkipped = 2;
  reading.hiddenShapes = 1;
  reading.definedShapes = 2;
  reading.emptyShapes = 1;
  EXPECT_EQ(SvgReadingMessage(reading, "e.svg").toStdString(),
            "Opened e.svg: nothing to draw: 2 elements that are not polygons skipped; 1 shape is "
            "hidden (display: none); 2 shapes are only in definitions (defs), which draw nothing "
            "themselves; 1 shape has no points or no size.");
}

// From 1 % up the scale is a percentage, with a decimal for 2.5 % but none for 59 %. Below that it
// is one over a number rounded to three significant digits: 1 / 0.00589 is 169.8, said as 1/170,
// and 1 / 7.88e-05 is about 12,690, said as 1/12,700. The last row shows the floor that keeps a
// vanishing scale from printing dozens of digits.
TEST(Svg, TheScaleIsSaidAsAPercentageOrAsAFractionOfTheSize) {
  const std::pair<double, std::string> rows[] = {
      {4.79, "479 %"},
      {0.589, "59 %"},
      {0.0996, "10 %"},
      {0.025, "2.5 %"},
      {0.01, "1 %"},
      {0.00589, "1/170"},
      {7.88e-05, "1/12,700"},
      {1.0 / 123456789, "1/123,000,000"},
      {1e-42, "less than 1/1,000,000,000"},
  };
  for (const auto &[scale, words] : rows) {
    SvgReading reading;
    reading.drawing.polygons.resize(1);
    reading.scaled = true;
    reading.scale = scale;
    EXPECT_EQ(SvgReadingMessage(reading, "a.svg").toStdString(),
              "Opened a.svg: shown at " + words +
                  " of its size and centred to fit the drawing area.")
        << scale;
  }
}

} // namespace
