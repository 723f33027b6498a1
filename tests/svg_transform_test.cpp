// Where a file's units fall on the drawing area: the transform attribute, its nesting through
// groups, and the root's width, height, viewBox and preserveAspectRatio.
#include <gtest/gtest.h>

#include <QPointF>
#include <QXmlStreamAttributes>
#include <cmath>
#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgTransform.h"
#include "svg/SvgViewBox.h"

namespace {

using namespace svgtest;

// Writes a point as "x,y" so that a mapped point can be compared as text.
std::string PointText(QPointF p) {
  // Rounded to a thousandth, so that rotations compare without their last bits.
  auto number = [](double v) {
    const double r = std::round(v * 1000) / 1000;
    // A small negative value such as -0.0001 rounds to minus zero, which would print as "-0".
    // Minus zero equals 0, so the test swaps in a plain zero.
    return QString::number(r == 0 ? 0 : r).toStdString();
  };
  return number(p.x()) + "," + number(p.y());
}

// The point (10,20) has unequal coordinates, so a swapped axis shows. For matrix(1 2 3 4 5 6), x
// is 1*10 + 3*20 + 5 = 75 and y is 2*10 + 4*20 + 6 = 106. For rotate(90 10 10) the point lies
// (0,10) from the centre, turns to (-10,0) and lands on 0,10. A single number leaves translate's y
// at 0, but scale uses it for both axes.
TEST(SvgTransform, MapsAPointAsTheListSays) {
  const std::pair<const char *, std::string> rows[] = {
      {"", "10,20"},
      {"translate(5)", "15,20"},
      {"translate(5,-5)", "15,15"},
      {"scale(2)", "20,40"},
      {"scale(2 3)", "20,60"},
      {"rotate(90)", "-20,10"},
      {"rotate(90 10 10)", "0,10"},
      {"skewX(45)", "30,20"},
      {"skewY(45)", "10,30"},
      {"matrix(1 2 3 4 5 6)", "75,106"},
      // From the right: the scale acts first, then the translation.
      {"translate(100 0) scale(2)", "120,40"},
      {"scale(2) translate(100 0)", "220,40"},
      {"translate(1,1),scale(2)", "21,41"},
      {"  translate ( 1 ) ", "11,20"},
  };
  for (const auto &[text, mapped] : rows) {
    // The 7 is the line a refusal would name; it has no part in the mapping.
    EXPECT_EQ(PointText(svg::ParseTransform(QString::fromLatin1(text), 7).map(QPointF(10, 20))),
              mapped)
        << text;
  }
}

// The messages are compared whole, with the line passed in as their prefix. An unclosed bracket, a
// wrong count and an empty place between commas each have their own wording, so a change of
// wording shows up here.
TEST(SvgTransform, RefusesWhatIsNoTransform) {
  const std::pair<const char *, std::string> rows[] = {
      {"spin(3)", "line 7: transform: spin is not a transform"},
      {"(3)", "line 7: transform: \"(3)\" is not a transform"},
      {"translate 5", "line 7: transform: translate is not a transform"},
      {"translate(10", "line 7: transform: translate( is not closed"},
      {"matrix(1 2 3)", "line 7: transform: matrix with 3 numbers"},
      {"rotate(1 2)", "line 7: transform: rotate with 2 numbers"},
      {"scale()", "line 7: transform: scale with 0 numbers"},
      {"translate(1,,2)", "line 7: transform: a number is missing"},
  };
  for (const auto &[text, problem] : rows) {
    // The text is converted outside the lambda, since a lambda could not capture a structured
    // binding before C++20.
    const QString transform = QString::fromLatin1(text);
    EXPECT_EQ(RefusalOf([&] { svg::ParseTransform(transform, 7); }), problem) << text;
  }
}

using Root = std::vector<std::pair<const char *, const char *>>;

// Builds the root's attributes from the pairs and gives the viewport computed from them, with 7 as
// the line for refusals. A refusal passes through to the caller, which the refusal test below
// relies on.
svg::Viewport ViewportOf(const Root &root) {
  QXmlStreamAttributes attributes;
  for (const auto &[name, value] : root) {
    attributes.append(QString::fromLatin1(name), QString::fromLatin1(value));
  }
  return svg::RootViewport(svg::Attributes(attributes), 7);
}

TEST(SvgViewBox, PlacesTheBoxInTheWidthAndHeight) {
  // The name is free text, printed on a failure to tell which row of the loop it was.
  struct Row {
    const char *name;
    Root root;
    std::string mapped;   // where (0,0) and (100,100) of the root's units fall
    double width, height; // what percentages are of
  };
  // With a box 100 by 100 in 300 by 100, meeting takes the smaller scale, 1, and leaves 200
  // across: centring moves the box by 100 and xMax by 200. Slicing takes the larger scale, 3, so
  // the box is 300 high and centring puts its top at -100. With one side given, the other follows
  // the box's proportion: 300 wide for a box 100 by 50 is a scale of 3 both ways. An inch is 96
  // pixels.
  const Row rows[] = {
      {"no box: pixels, the area's size", {}, "0,0 100,100", 610, 500},
      {"no box: the root's size", {{"width", "200"}, {"height", "1in"}}, "0,0 100,100", 200, 96},
      {"the box's own size", {{"viewBox", "10 20 100 50"}}, "-10,-20 90,80", 100, 50},
      {"commas in the box", {{"viewBox", "0,0,100,50"}}, "0,0 100,100", 100, 50},
      {"a width, the height in proportion",
       {{"viewBox", "0 0 100 50"}, {"width", "300"}},
       "0,0 300,300",
       100,
       50},
      {"a height, the width in proportion",
       {{"viewBox", "0 0 100 50"}, {"height", "300"}},
       "0,0 600,600",
       100,
       50},
      {"meets and centres",
       {{"viewBox", "0 0 100 100"}, {"width", "300"}, {"height", "100"}},
       "100,0 200,100",
       100,
       100},
      {"xMaxYMax",
       {{"viewBox", "0 0 100 100"},
        {"width", "300"},
        {"height", "100"},
        {"preserveAspectRatio", "xMaxYMax"}},
       "200,0 300,100",
       100,
       100},
      {"xMinYMin slice",
       {{"viewBox", "0 0 100 100"},
        {"width", "300"},
        {"height", "100"},
        {"preserveAspectRatio", "xMinYMin slice"}},
       "0,0 300,300",
       100,
       100},
      {"slice centred",
       {{"viewBox", "0 0 100 100"},
        {"width", "300"},
        {"height", "100"},
        {"preserveAspectRatio", "xMidYMid slice"}},
       "0,-100 300,200",
       100,
       100},
      {"none stretches",
       {{"viewBox", "0 0 100 100"},
        {"width", "300"},
        {"height", "100"},
        {"preserveAspectRatio", "none"}},
       "0,0 300,100",
       100,
       100},
      {"defer is passed over",
       {{"viewBox", "0 0 100 100"},
        {"width", "300"},
        {"height", "100"},
        {"preserveAspectRatio", " defer  none "}},
       "0,0 300,100",
       100,
       100},
      {"a width in percent is as if not given",
       {{"viewBox", "0 0 100 50"}, {"width", "50%"}, {"height", "100"}},
       "0,0 200,200",
       100,
       50},
  };
  for (const Row &row : rows) {
    const svg::Viewport viewport = ViewportOf(row.root);
    // The box is moved and scaled but never turned, so two points that differ on both axes fix the
    // whole mapping.
    EXPECT_EQ(PointText(viewport.toArea.map(QPointF(0, 0))) + " " +
                  PointText(viewport.toArea.map(QPointF(100, 100))),
              row.mapped)
        << row.name;
    // Percentages are of the box's own size when there is a box, not of the width and height it is
    // drawn at: a box 100 by 50 drawn 300 wide still gives 100 and 50. Without a box the root's
    // size is used, or the area's 610 by 500.
    EXPECT_DOUBLE_EQ(viewport.size.width(), row.width) << row.name;
    EXPECT_DOUBLE_EQ(viewport.size.height(), row.height) << row.name;
  }
}

TEST(SvgViewBox, RefusesABoxOrASizeThatIsNone) {
  // The messages are held without their line, which is put in front at the comparison. A box of no
  // width or of negative height is refused, since no scale could be formed from it.
  const std::pair<Root, std::string> rows[] = {
      {{{"viewBox", "0 0 0 10"}}, "viewBox: its width and height must be greater than 0"},
      {{{"viewBox", "0 0 10 -1"}}, "viewBox: its width and height must be greater than 0"},
      {{{"viewBox", "0 0 10 10 5"}}, "viewBox: four numbers expected, not more"},
      {{{"viewBox", "0 0 10 10 x"}}, "viewBox: \"x\" is not a number"},
      {{{"viewBox", "0 0 10"}}, "viewBox: a number is missing"},
      {{{"width", "-3"}}, "width: must not be negative"},
      {{{"height", "3em"}}, "height: the unit \"em\" is not read"},
  };
  // The pair is taken whole, not as a structured binding, because the lambda uses its first
  // member.
  for (const auto &row : rows) {
    EXPECT_EQ(RefusalOf([&] { ViewportOf(row.first); }), "line 7: " + row.second) << row.second;
  }
}

class PlacedInFiles : public testing::TestWithParam<ShapeCase> {};

// The same placement rules are checked again through whole files, where a shape's own transform,
// those of its groups and the root's box act together.
TEST_P(PlacedInFiles, GiveThePolygons) { ExpectPolygons(GetParam()); }

// An inner transform acts before an outer one: (10,10) doubles to (20,20), then moves by (100,50)
// to (120,70). In the skewX case it goes to (20,10) and the group's matrix moves it to (25,16). A
// transform ends with its group, so the last polygon of that case stays at (1,1). For the box 100
// by 100 in 610 by 500 the scale is 5, which leaves 110 across, half of it on each side: 10*5 + 55
// = 105.
INSTANTIATE_TEST_SUITE_P(
    Svg, PlacedInFiles,
    testing::Values(
        ShapeCase{"nested_group_transforms",
                  Document("<g transform=\"translate(100,50)\"><g transform=\"scale(2)\">"
                           "<polygon points=\"10,10 20,10 10,20\"/></g></g>"),
                  {{{120, 70}, {140, 70}, {120, 90}}}},
        ShapeCase{"transform_list_applies_from_the_right",
                  Document("<polygon transform=\"translate(100 0) scale(2)\" "
                           "points=\"10,10 20,10 10,20\"/>"),
                  {{{120, 20}, {140, 20}, {120, 40}}}},
        ShapeCase{"rotate_about_a_point",
                  Document("<polygon transform=\"rotate(90 100 100)\" "
                           "points=\"150,100 200,100 150,150\"/>"),
                  {{{100, 150}, {100, 200}, {50, 150}}}},
        ShapeCase{"matrix_skewX_skewY",
                  Document("<g transform=\"matrix(1 0 0 1 5 6)\"><polygon transform=\"skewX(45)\" "
                           "points=\"10,10 20,10 10,20\"/><polygon transform=\"skewY(45)\" "
                           "points=\"10,10 20,10 10,20\"/></g>"),
                  {{{25, 16}, {35, 16}, {35, 26}}, {{15, 26}, {25, 36}, {15, 36}}}},
        ShapeCase{"group_transform_ends_with_the_group",
                  Document("<g transform=\"translate(100,0)\"><g><polygon points=\"1,1 5,1 1,5\"/>"
                           "</g></g><polygon points=\"1,1 5,1 1,5\"/>"),
                  {{{101, 1}, {105, 1}, {101, 5}}, {{1, 1}, {5, 1}, {1, 5}}}},
        ShapeCase{"viewbox_scales_to_width_and_height",
                  Document("<polygon points=\"1,1 6,1 6,5\"/>",
                           "width=\"610\" height=\"500\" viewBox=\"0 0 61 50\""),
                  {{{10, 10}, {60, 10}, {60, 50}}}},
        ShapeCase{"viewbox_meets_and_centres",
                  Document("<polygon points=\"10,10 20,10 10,20\"/>",
                           "width=\"610\" height=\"500\" viewBox=\"0 0 100 100\""),
                  {{{105, 50}, {155, 50}, {105, 100}}}}),
    CaseName<ShapeCase>);

class PlacementRefusals : public testing::TestWithParam<RefusalCase> {};

// The messages in these cases have no line prefix, because the line is a separate member of the
// case.
TEST_P(PlacementRefusals, NameTheLineAndWhatIsWrong) { ExpectRefusal(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Svg, PlacementRefusals,
    testing::Values(
        RefusalCase{"unknown_transform", Document("<g transform=\"spin(3)\"/>"), 3,
                    "transform: spin is not a transform"},
        RefusalCase{"transform_not_closed", Document("<g transform=\"translate(10\"/>"), 3,
                    "transform: translate( is not closed"},
        RefusalCase{"transform_with_wrong_count", Document("<g transform=\"matrix(1 2 3)\"/>"), 3,
                    "transform: matrix with 3 numbers"},
        RefusalCase{"transform_overflows",
                    Document("<polygon transform=\"scale(1e300)\" points=\"1e300,1 5,5 1,1\"/>"), 3,
                    "the point (1"},
        RefusalCase{"viewbox_with_a_unit_last",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50px\"/>", 1,
                    "viewBox: \"50px\" has the unit px; plain numbers are expected"},
        RefusalCase{"viewbox_with_a_unit_inside",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100mm 50\"/>", 1,
                    "viewBox: \"100mm\" has the unit mm; plain numbers are expected"},
        RefusalCase{"viewbox_of_five_numbers",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10 5\"/>", 1,
                    "viewBox: four numbers expected, not more"},
        RefusalCase{"viewbox_of_no_width",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 10\"/>", 1,
                    "viewBox: its width and height must be greater than 0"}),
    CaseName<RefusalCase>);

} // namespace
