// The numbers and lengths of attributes: how numbers are separated, what is no finite number,
// the units of a length; and the same seen through whole files, with the lines they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgNumbers.h"

namespace {

using namespace svgtest;

std::vector<double> Numbers(const char *text) {
  svg::NumberScan scan(QString::fromUtf8(text), 7, "x");
  std::vector<double> numbers;
  while (!scan.AtEnd()) {
    numbers.push_back(scan.Number());
    // A separator need not be there: in "1-2" the minus sign already starts the next number.
    // Skipping after the number also takes trailing space, so "+3 " reaches the end without a
    // further number being asked for.
    scan.SkipSeparator();
  }
  return numbers;
}

// A second point ends a number, so ".5.5" is two halves, while a sign straight after the e belongs
// to the exponent: "1e+2-.5" gives 100 and -0.5. Underflow is accepted as zero, unlike overflow,
// which the next test has refused.
TEST(SvgNumbers, AreSeparatedBySpaceACommaOrTheNextSignOrPoint) {
  const std::pair<const char *, std::vector<double>> rows[] = {
      {"1-2", {1, -2}},
      {".5.5", {0.5, 0.5}},
      {" 1e1,2E-1 \n\t+3 ", {10, 0.2, 3}},
      {"1e+2-.5", {100, -0.5}},
      {"1 , 2,3", {1, 2, 3}},
      {"5.", {5}},
      {"1e-400", {0}}, // too small to tell from zero
      {"", {}},
  };
  for (const auto &[text, numbers] : rows) {
    // The vectors are compared exactly, without a tolerance, so the scan must give the same double
    // as the compiler gives for the literal.
    EXPECT_EQ(Numbers(text), numbers) << text;
  }
}

// Letters straight after a number are taken for a unit, which is why an e without digits, as in
// "1e", is reported as the unit e and not as a broken exponent. Two commas with nothing between
// them count as a missing number, not as one separator.
TEST(SvgNumbers, WhatIsNoFiniteNumberIsRefusedByName) {
  const std::pair<const char *, std::string> rows[] = {
      {"1 1e999", "line 7: x: 1e999 is not a finite number"},
      {"-inf", "line 7: x: -inf is not a finite number"},
      {"NaN,1", "line 7: x: NaN is not a finite number"},
      {"10px 5", "line 7: x: \"10px\" has the unit px; plain numbers are expected"},
      {"1 2%", "line 7: x: \"2%\" has the unit %; plain numbers are expected"},
      {"abc", "line 7: x: \"abc\" is not a number"},
      {"1,,2", "line 7: x: a number is missing"},
      {"-", "line 7: x: \"-\" is not a number"},
      {"1e", "line 7: x: \"1e\" has the unit e; plain numbers are expected"},
  };
  for (const auto &[text, problem] : rows) {
    // A lambda cannot capture a structured binding in C++17, so the text goes through an ordinary
    // variable first.
    const char *const numbers = text;
    EXPECT_EQ(RefusalOf([&] { Numbers(numbers); }), problem) << text;
  }
}

// The second argument, 200, is the whole that a percentage is taken of, so "50%" gives 100. The
// other units rest on 96 pixels to the inch: 72pt, 2.54cm and 25.4mm are each one inch, and 1pc is
// a sixth of it.
TEST(SvgLength, TakesTheUnitsOfCssAndPercentOfTheWhole) {
  const std::pair<const char *, double> rows[] = {
      {"12", 12},     {"12px", 12},   {"72pt", 96}, {"1pc", 16},   {"1in", 96},
      {"2.54cm", 96}, {"25.4mm", 96}, {"50%", 100}, {" 3 px ", 3}, {"-1in", -96},
  };
  for (const auto &[text, pixels] : rows) {
    // Converting a unit can round in the last bits, so this comparison allows a few units in the
    // last place where the plain numbers above are compared exactly.
    EXPECT_DOUBLE_EQ(svg::Length(QString::fromUtf8(text), 200, 7, "width"), pixels) << text;
  }
  EXPECT_EQ(RefusalOf([] { svg::Length(u"10em", 200, 7, "width"); }),
            "line 7: width: the unit \"em\" is not read");
  // A length is a single number. What follows the space is taken for its unit, so a second number
  // is refused instead of being dropped.
  EXPECT_EQ(RefusalOf([] { svg::Length(u"1 0", 200, 7, "width"); }),
            "line 7: width: the unit \"0\" is not read");
}

class NumbersInFiles : public testing::TestWithParam<ShapeCase> {};

TEST_P(NumbersInFiles, GiveThePolygons) { ExpectPolygons(GetParam()); }

// The root gives no size here, and the percentages are taken of 610 by 500: 10% is 61 and 20% is
// 100. With 0.5in as 48 and 12pt as 16, the far corner is 48 + 61 = 109 and 16 + 100 = 116.
INSTANTIATE_TEST_SUITE_P(
    Svg, NumbersInFiles,
    testing::Values(ShapeCase{"points_with_every_separator_and_exponents",
                              Document("<polygon points=\" 1e1,2e1\n30.0 , 40 5E1+0.6e1 \"/>"),
                              {{{10, 20}, {30, 40}, {50, 6}}}},
                    ShapeCase{
                        "rect_in_units_and_percent",
                        Document("<rect x=\"0.5in\" y=\"12pt\" width=\"10%\" height=\"20%\"/>"),
                        {{{48, 16}, {109, 16}, {109, 116}, {48, 116}}}}),
    CaseName<ShapeCase>);

class NumberRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(NumberRefusals, NameTheLineAndWhatIsWrong) { ExpectRefusal(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Svg, NumberRefusals,
    testing::Values(
        RefusalCase{"coordinate_overflows", Document("<polygon points=\"10,10 1e999,5 1,1\"/>"), 3,
                    "points: 1e999 is not a finite number"},
        RefusalCase{"coordinate_nan", Document("\n<polygon points=\"NaN,10 5,5 1,1\"/>"), 4,
                    "points: NaN is not a finite number"},
        RefusalCase{"coordinate_infinity", Document("<path d=\"M 1 1 L -Infinity 4 z\"/>"), 3,
                    "path data: -Infinity is not a finite number"},
        RefusalCase{"coordinate_not_a_number", Document("<polygon points=\"10,10 abc,5\"/>"), 3,
                    "points: \"abc\" is not a number"},
        RefusalCase{"points_with_a_unit", Document("<polygon points=\"10px,10 5,5 1,1\"/>"), 3,
                    "points: \"10px\" has the unit px; plain numbers are expected"},
        RefusalCase{"length_in_an_unknown_unit", Document("<rect width=\"10em\" height=\"5\"/>"), 3,
                    "width: the unit \"em\" is not read"},
        RefusalCase{"length_with_a_decimal_comma",
                    Document("<circle cx=\"10\" cy=\"10\" r=\" 2,5 \"/>"), 3,
                    "r: \"2,5\" has a decimal comma; SVG writes a decimal point (2.5)"}),
    CaseName<RefusalCase>);

} // namespace
