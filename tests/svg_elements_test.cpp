// The walk over a file's elements and the outlines of its shapes: what each kind of element
// gives, what is skipped and how it is counted, and what a path's data may hold.
#include <gtest/gtest.h>

#include <QLocale>
#include <QXmlStreamAttributes>
#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgPath.h"
#include "svg/SvgShapes.h"

namespace {

using namespace svgtest;

// Each contour's points, or "curved" for one with curves.
std::string OutlineText(const svg::Outline &outline) {
  // A shape of no size gets a text of its own, since an outline that is drawn but has no contours
  // also has to be told apart: that one gives the empty string, as the lone "M5 5" does.
  if (!outline.drawn) {
    return "no size";
  }
  std::string text;
  for (const svg::Contour &contour : outline.contours) {
    // The separator waits until there is text before it, so two contours read "1,1 3,1 3,3 | 11,11
    // 13,11 13,13" with no bar at either end.
    text += text.empty() ? "" : " | ";
    // The points of a curved contour are left out, so a row with curves checks only that the
    // contour is marked as curved and where it stands among the others, not how the curve is split
    // into edges.
    if (contour.curved) {
      text += "curved";
      continue;
    }
    Points points;
    for (const QPointF &p : contour.points) {
      // The cast drops any fraction (10.9 would read as 10), so rows compared through this text
      // need outlines with whole coordinates.
      points.push_back({static_cast<int>(p.x()), static_cast<int>(p.y())});
    }
    // Each contour is wrapped as a list of one polygon, which lets straight and curved contours be
    // joined in the order the outline holds them.
    text += Text(std::vector<Points>{points});
  }
  return text;
}

// In the second row, z returns to 1,1, so the relative m10 10 lands on 11,11, and the pairs after
// it are relative lines to 13,11 and 13,13. In the third, Q follows Z with no moveto and so opens
// a new contour, leaving the closed one straight. In the fourth there is no Z before the arc, so
// the arc belongs to the same contour and makes the whole of it curved.
TEST(SvgPath, EachSubpathIsAContourAndOneWithCurvesIsCurved) {
  const std::pair<const char *, const char *> rows[] = {
      {"M10 10 h5 v5 h-5 z", "10,10 15,10 15,15 10,15"},
      {"m1 1 2 0 0 2 z m10 10 2 0 0 2", "1,1 3,1 3,3 | 11,11 13,11 13,13"},
      {"M1 1 L5 1 L1 5 Z Q 1 1 2 2", "1,1 5,1 1,5 | curved"},
      {"M1 1 L5 1 L1 5 a 1 1 0 0 1 2 2", "curved"},
      // An arc of no radius is a line, and one to where it starts is none.
      {"M1 1 A 0 3 0 0 1 5 1 a 3 3 0 1 1 0 0 L 1 5", "1,1 5,1 1,5"},
      {"M5 5", ""},
      {"", ""},
  };
  for (const auto &[d, polygons] : rows) {
    EXPECT_EQ(OutlineText(svg::PathOutline(QString::fromLatin1(d), 7)), polygons) << d;
  }
}

// A leading L and a leading number are refused with different messages. After z a number is
// refused too, because closepath takes no numbers and so cannot be repeated by bare coordinates as
// L can. The last row ends halfway through a pair: L has its x but no y.
TEST(SvgPath, RefusesWhatIsNoPathData) {
  const std::pair<const char *, const char *> rows[] = {
      {"L 10 10 20 20", "line 7: path data: a path begins with a moveto (M or m)"},
      {"M 10 10 X 20 20", "line 7: path data: X is not a path command"},
      {"M 1 1 L 2 2 z 5 5", "line 7: path data: a number where a command is expected"},
      {"5 5", "line 7: path data: a number where a command is expected"},
      {"M 1 1 L 2", "line 7: path data: a number is missing"},
  };
  for (const auto &[d, problem] : rows) {
    const QString text = QString::fromLatin1(d);
    EXPECT_EQ(RefusalOf([&] { svg::PathOutline(text, 7); }), problem) << d;
  }
}

TEST(SvgRect, OfNoSizeDrawsNothingAndRoundedIsCurved) {
  // Builds the attributes directly, without parsing a file. The size of 200 by 100 is what
  // percentages are taken of; its sides differ so that a width measured against the height would
  // show.
  auto outline = [](std::initializer_list<std::pair<const char *, const char *>> list) {
    QXmlStreamAttributes attributes;
    for (const auto &[name, value] : list) {
      attributes.append(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return OutlineText(svg::RectOutline(svg::Attributes(attributes), QSizeF(200, 100), 7));
  };
  // 10% of 200 is 20 and 10% of 100 is 10, so the corners run from 1,2 to 21,12, starting at the
  // top left and going along the top edge first.
  EXPECT_EQ(outline({{"x", "1"}, {"y", "2"}, {"width", "10%"}, {"height", "10%"}}),
            "1,2 21,2 21,12 1,12");
  // A height left out counts as no size; it is not refused as an error.
  EXPECT_EQ(outline({{"width", "10"}}), "no size");
  // One radius is enough to round the corners, though rx is not given.
  EXPECT_EQ(outline({{"width", "10"}, {"height", "5"}, {"ry", "1"}}), "curved");
  // A radius of 0 leaves the corners square, so the contour stays straight and its points can be
  // compared.
  EXPECT_EQ(outline({{"width", "10"}, {"height", "5"}, {"rx", "0"}}), "0,0 10,0 10,5 0,5");
  // A rounded rectangle of no size draws nothing, and is no curve.
  EXPECT_EQ(outline({{"width", "0"}, {"height", "5"}, {"rx", "1"}}), "no size");
}

class ReadShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(ReadShapes, GivesThePolygons) { ExpectPolygons(GetParam()); }

// The absolute and relative paths name the same corners: 10+90 is 100 and 10+70 is 80. In the
// implicit lines, z returns to 10,10, so "m 100 0" starts at 110,10 and the next pairs give 150,10
// and 130,40. A polygon keeps a last point equal to its first, while a closed path drops it. In
// the case of content not drawn, each skipped polygon has its own digit, 1 to 5, so a failure
// shows which one was read.
INSTANTIATE_TEST_SUITE_P(
    Svg, ReadShapes,
    testing::Values(
        ShapeCase{"polygon",
                  Document("<polygon points=\"50,20 150,60 120,180 30,120\"/>"),
                  {kQuadrilateral}},
        ShapeCase{"polyline_is_closed_like_a_polygon",
                  Document("<polyline points=\"10,10 100,10 50,80\"/>"),
                  {{{10, 10}, {100, 10}, {50, 80}}}},
        ShapeCase{"points_repeating_the_first_are_kept",
                  Document("<polygon points=\"100,100 200,100 150,200 100,100\"/>"),
                  {kClosedTriangle}},
        ShapeCase{"rect_in_the_order_svg_draws_it",
                  Document("<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"),
                  {{{10, 20}, {40, 20}, {40, 60}, {10, 60}}}},
        ShapeCase{"rect_of_no_size_draws_nothing",
                  Document("<rect width=\"0\" height=\"40\"/><rect width=\"30\" height=\"-1\"/>"),
                  {}},
        ShapeCase{"path_absolute",
                  Document("<path d=\"M10 10 L100 10 V80 H10 Z\"/>"),
                  {kRectangleClockwise}},
        ShapeCase{"path_relative",
                  Document("<path d=\"m10,10 l90,0 v70 h-90 z\"/>"),
                  {kRectangleClockwise}},
        ShapeCase{"path_implicit_lines_after_moveto",
                  Document("<path d=\"M10 10 50 10 30 40z m 100 0 40 0 -20 30\"/>"),
                  {{{10, 10}, {50, 10}, {30, 40}}, {{110, 10}, {150, 10}, {130, 40}}}},
        ShapeCase{"path_subpaths_closed_or_moved_to",
                  Document("<path d=\"M10 10 L50 10 L30 40 Z M100 100 L150 100 L120 140 "
                           "M200 200 L250 200 L220 240\"/>"),
                  {{{10, 10}, {50, 10}, {30, 40}},
                   {{100, 100}, {150, 100}, {120, 140}},
                   {{200, 200}, {250, 200}, {220, 240}}}},
        ShapeCase{"path_after_closepath_starts_where_the_closed_one_began",
                  Document("<path d=\"M10 10 L50 10 L30 40 Z L60 60 L70 10 z\"/>"),
                  {{{10, 10}, {50, 10}, {30, 40}}, {{10, 10}, {60, 60}, {70, 10}}}},
        ShapeCase{"path_closed_on_its_start_gives_no_extra_point",
                  Document("<path d=\"M10 10 L50 10 L30 40 L10 10 Z\"/>"),
                  {{{10, 10}, {50, 10}, {30, 40}}}},
        ShapeCase{"path_lone_moveto_draws_nothing",
                  Document("<path d=\"M5 5 M10 10 L50 10 L30 40\"/>"),
                  {{{10, 10}, {50, 10}, {30, 40}}}},
        ShapeCase{"not_drawn_content_is_not_read",
                  Document("<defs><polygon points=\"1,1 9,1 1,9\"/></defs>"
                           "<g display=\"none\"><polygon points=\"2,2 9,2 2,9\"/></g>"
                           "<polygon style=\"display:none\" points=\"3,3 9,3 3,9\"/>"
                           "<metadata><polygon points=\"4,4 9,4 4,9\"/></metadata>"
                           "<x:layer xmlns:x=\"urn:other\"><polygon points=\"5,5 9,5 5,9\"/>"
                           "</x:layer><symbol><rect width=\"5\" height=\"5\"/></symbol>"
                           "<polygon points=\"6,6 9,6 6,9\"><title>kept</title></polygon>"),
                  {{{6, 6}, {9, 6}, {6, 9}}}},
        ShapeCase{"the_background_is_no_polygon",
                  Document("<rect width=\"610\" height=\"500\" fill=\"#ffffe1\" "
                           "fillora:background=\"true\"/><polygon points=\"6,6 9,6 6,9\"/>"),
                  {{{6, 6}, {9, 6}, {6, 9}}}}),
    CaseName<ShapeCase>);

// The five curved shapes are the circle, the ellipse, the two paths and the rounded rectangle; the
// line and the text are the two skipped. With the plain polygon that makes six polygons, so a
// curved shape counts both as curved and as drawn.
TEST(Svg, CurvesAreDrawnWithStraightEdgesAndOtherElementsAreSkipped) {
  const SvgReading reading = Read(Document(
      "<circle cx=\"50\" cy=\"50\" r=\"10\"/><ellipse cx=\"5\" cy=\"5\" rx=\"2\" ry=\"3\"/>"
      "<path d=\"M10 10 C 20 20 30 20 40 10 L 40 40 Z\"/><path d=\"M1 1 a 5 5 0 0 1 5 5\"/>"
      "<rect width=\"10\" height=\"10\" rx=\"2\"/><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"5\"/>"
      "<text x=\"5\" y=\"5\">hello</text><polygon points=\"10,10 20,10 10,20\"/>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.curvedShapes, 5);
  EXPECT_EQ(reading.othersSkipped, 2);
  EXPECT_EQ(reading.drawing.polygons.size(), 6u);
  // The polygon is written last in the file, so finding it last shows that the order of the shapes
  // is kept.
  EXPECT_EQ(Text({reading.drawing.polygons.back()}), "10,10 20,10 10,20");
  EXPECT_FALSE(reading.Lossless());
  const QString message = SvgReadingMessage(reading, "shapes.svg");
  // The parts are looked for one by one, as the message joins several notes and this test is about
  // two of them.
  EXPECT_TRUE(message.contains("shapes.svg")) << message.toStdString();
  EXPECT_TRUE(message.contains("5 curved shapes drawn with straight edges, within 0.25 pixels"))
      << message.toStdString();
  EXPECT_TRUE(message.contains("2 elements that are not polygons skipped"))
      << message.toStdString();
}

// The foreignObject asks for an extension and is passed over, the first g is taken, and the empty
// g after it is an alternative no longer looked at. Inside the chosen g, the rectangle in defs and
// the hidden circle add nothing to the count of skipped elements.
TEST(Svg, ASwitchDrawsItsFirstChildThatAppliesAndANestedSvgIsSkipped) {
  std::string polygons;
  // These 29 and the polygon ahead of the switch make the 30 expected below.
  for (int i = 0; i < 29; ++i) {
    polygons += "<polygon points=\"10,10 20,10 10,20\"/>";
  }
  // As a vector editor writes it: its own content for itself, and the drawing for the others.
  const SvgReading reading = Read(Document(
      "<polygon fill=\"none\" points=\"1,1 5,1 1,5\"/><switch><foreignObject "
      "requiredExtensions=\"x\"><p xmlns=\"urn:other\">own</p></foreignObject><g fill=\"red\">"
      "<defs><rect width=\"5\" height=\"5\"/></defs>" +
      polygons + "<text>hello</text><circle r=\"3\" display=\"none\"/></g><g/></switch>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.drawing.polygons.size(), 30u);
  EXPECT_EQ(reading.othersSkipped, 1) << "the text";
  EXPECT_FALSE(reading.Lossless()) << "the alternatives are not saved";
  // The message is compared whole, which works because the shapes state a fill, "none" or "red";
  // otherwise a note on shapes without a fill would join it.
  EXPECT_EQ(SvgReadingMessage(reading, "icon.svg").toStdString(),
            "Opened icon.svg: 1 element that is not a polygon skipped.");

  // The language the user reads, where a child names languages.
  const QLocale before;
  // The default locale is shared by the whole process, hence the copy taken above. Canadian French
  // has to match "fr-FR", so the language decides and not the country. The third polygon names no
  // language and would apply as well, but it comes after the match.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
  const SvgReading languages =
      Read(Document("<switch><polygon systemLanguage=\"de\" points=\"1,1 5,1 1,5\"/>"
                    "<polygon systemLanguage=\"en, fr-FR\" points=\"2,2 6,2 2,6\"/>"
                    "<polygon points=\"3,3 7,3 3,7\"/></switch>"));
  // Put back right after the reading and before the check, so that later tests do not run in
  // French.
  QLocale::setDefault(before);
  EXPECT_EQ(Text(languages.drawing.polygons), "2,2 6,2 2,6");

  const SvgReading nested =
      Read(Document("<polygon fill=\"none\" points=\"1,1 5,1 1,5\"/><svg><g><rect "
                    "width=\"5\" height=\"5\"/></g></svg>"));
  // The count is of shapes at any depth: the rectangle inside the g is the one, and the g itself
  // adds nothing. It has its own note, apart from that on elements that are not polygons.
  EXPECT_EQ(SvgReadingMessage(nested, "n.svg").toStdString(),
            "Opened n.svg: 1 shape inside <svg> skipped (a nested <svg> is not read).");
}

// A file that opens with no polygon says so, and why.
TEST(Svg, ADrawingOfNothingSaysWhy) {
  // On the page of 10 by 10, the rectangle spans columns 20 to 25 and the circle -14 to -4, so
  // both lie wholly outside. The three hidden shapes are two under the hidden g and one hidden by
  // its own attribute. The last row holds a fillora:drawing element, and its message says the
  // drawing is empty instead of giving a reason why nothing is drawn.
  const std::pair<std::string, std::string> rows[] = {
      {Document(""), "nothing to draw: it holds no shapes."},
      {Document("<rect x=\"20\" width=\"5\" height=\"5\"/><circle cx=\"-9\" r=\"5\"/>",
                "viewBox=\"0 0 10 10\""),
       "nothing to draw: 2 shapes wholly off the page left out."},
      {Document("<g style=\"display: none\"><polygon points=\"1,1 5,1 1,5\"/><rect width=\"5\" "
                "height=\"5\"/></g><polygon display=\"none\" points=\"1,1 5,1 1,5\"/>"),
       "nothing to draw: 3 shapes are hidden (display: none)."},
      {Document("<defs><polygon id=\"p\" points=\"1,1 5,1 1,5\"/></defs><use href=\"#q\"/>"),
       "nothing to draw: 1 element that is not a polygon skipped; 1 shape is only in "
       "definitions (defs), which draw nothing themselves."},
      {Document("<rect width=\"0\" height=\"5\"/><polygon points=\"\"/><path d=\"M 5 5\"/>"),
       "nothing to draw: 3 shapes have no points or no size."},
      {Document("<metadata><fillora:drawing/></metadata>"), "the drawing is empty."},
  };
  for (const auto &[svg, why] : rows) {
    const SvgReading reading = Read(svg);
    // A failed ASSERT ends the whole test, so the rows after it are not run; a wrong message alone
    // lets the loop go on.
    ASSERT_FALSE(reading.refused) << reading.problem;
    ASSERT_TRUE(reading.drawing.polygons.empty());
    EXPECT_EQ(SvgReadingMessage(reading, "e.svg").toStdString(), "Opened e.svg: " + why) << svg;
  }
}

// The group's title comes first in the file but is not a child of the root, and "another" is the
// root's second. Spaces at the ends are removed and the double space within becomes one.
TEST(Svg, TheTitleIsTheRootsFirst) {
  const SvgReading reading =
      Read(Document("<g><title>a group</title></g><title> The  drawing </title><title>another"
                    "</title><polygon points=\"1,1 5,1 1,5\"><title>a shape</title></polygon>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.drawing.title, "The drawing");
}

class ShapeRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(ShapeRefusals, NameTheLineAndWhatIsWrong) { ExpectRefusal(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Svg, ShapeRefusals,
    testing::Values(RefusalCase{"odd_number_of_coordinates",
                                Document("<polygon points=\"10,10 20\"/>"), 3,
                                "points: an x without its y"},
                    RefusalCase{"path_without_moveto", Document("<path d=\"L 10 10 20 20\"/>"), 3,
                                "path data: a path begins with a moveto"},
                    RefusalCase{"path_unknown_command", Document("<path d=\"M 10 10 X 20 20\"/>"),
                                3, "path data: X is not a path command"}),
    CaseName<RefusalCase>);

} // namespace
