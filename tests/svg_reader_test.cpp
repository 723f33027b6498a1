// Drawings as SVG files, without a window: what the reader takes from each kind of element, the
// transforms and the viewBox, fitting to the area, the fills, the program's own record, every
// refusal with its message, and the round trip through the writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <ostream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "DiskLimit.h"
#include "fill/WorkedFill.h"
#include "svg/SvgFormat.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

std::string Document(const std::string &body, const std::string &root = "") {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:fillora=\"https://fillora.github.io/drawing\"" +
         (root.empty() ? std::string() : " " + root) + ">\n" + body + "\n</svg>\n";
}

Points PointsOf(const PolygonRecord &polygon) {
  Points points;
  for (const DrawingPoint &p : polygon.points) {
    points.push_back({p.x, p.y});
  }
  return points;
}

std::string Text(const std::vector<Points> &polygons) {
  std::string text;
  for (const Points &polygon : polygons) {
    text += text.empty() ? "" : " | ";
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      text += (i ? " " : "") + std::to_string(polygon[i].first) + "," +
              std::to_string(polygon[i].second);
    }
  }
  return text;
}

std::string Text(const std::vector<PolygonRecord> &polygons) {
  std::vector<Points> points;
  for (const PolygonRecord &polygon : polygons) {
    points.push_back(PointsOf(polygon));
  }
  return Text(points);
}

SvgReading Read(const std::string &text) { return ReadSvg(QByteArray::fromStdString(text)); }

// ---- what is read ----

struct ShapeCase {
  const char *name;
  std::string svg;
  std::vector<Points> polygons;
};

void PrintTo(const ShapeCase &c, std::ostream *out) { *out << c.name; }

class ReadShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(ReadShapes, GivesThePolygons) {
  const ShapeCase &c = GetParam();
  const SvgReading reading = Read(c.svg);
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), Text(c.polygons));
  EXPECT_FALSE(reading.scaled);
}

INSTANTIATE_TEST_SUITE_P(
    Svg, ReadShapes,
    testing::Values(
        ShapeCase{"polygon",
                  Document("<polygon points=\"50,20 150,60 120,180 30,120\"/>"),
                  {{{50, 20}, {150, 60}, {120, 180}, {30, 120}}}},
        ShapeCase{"polyline_is_closed_like_a_polygon",
                  Document("<polyline points=\"10,10 100,10 50,80\"/>"),
                  {{{10, 10}, {100, 10}, {50, 80}}}},
        ShapeCase{"points_with_every_separator_and_exponents",
                  Document("<polygon points=\" 1e1,2e1\n30.0 , 40 5E1+0.6e1 \"/>"),
                  {{{10, 20}, {30, 40}, {50, 6}}}},
        ShapeCase{"points_repeating_the_first_are_kept",
                  Document("<polygon points=\"100,100 200,100 150,200 100,100\"/>"),
                  {{{100, 100}, {200, 100}, {150, 200}, {100, 100}}}},
        ShapeCase{"rect_in_the_order_svg_draws_it",
                  Document("<rect x=\"10\" y=\"20\" width=\"30\" height=\"40\"/>"),
                  {{{10, 20}, {40, 20}, {40, 60}, {10, 60}}}},
        ShapeCase{"rect_in_units_and_percent",
                  Document("<rect x=\"0.5in\" y=\"12pt\" width=\"10%\" height=\"20%\"/>"),
                  {{{48, 16}, {109, 16}, {109, 116}, {48, 116}}}},
        ShapeCase{"rect_of_no_size_draws_nothing",
                  Document("<rect width=\"0\" height=\"40\"/><rect width=\"30\" height=\"-1\"/>"),
                  {}},
        ShapeCase{"path_absolute",
                  Document("<path d=\"M10 10 L100 10 V80 H10 Z\"/>"),
                  {{{10, 10}, {100, 10}, {100, 80}, {10, 80}}}},
        ShapeCase{"path_relative",
                  Document("<path d=\"m10,10 l90,0 v70 h-90 z\"/>"),
                  {{{10, 10}, {100, 10}, {100, 80}, {10, 80}}}},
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
        ShapeCase{"viewbox_scales_to_width_and_height",
                  Document("<polygon points=\"1,1 6,1 6,5\"/>",
                           "width=\"610\" height=\"500\" viewBox=\"0 0 61 50\""),
                  {{{10, 10}, {60, 10}, {60, 50}}}},
        ShapeCase{"viewbox_meets_and_centres",
                  Document("<polygon points=\"10,10 20,10 10,20\"/>",
                           "width=\"610\" height=\"500\" viewBox=\"0 0 100 100\""),
                  {{{105, 50}, {155, 50}, {105, 100}}}},
        ShapeCase{"viewbox_offset_without_size",
                  Document("<polygon points=\"110,210 120,210 110,220\"/>",
                           "viewBox=\"100 200 300 300\""),
                  {{{10, 10}, {20, 10}, {10, 20}}}},
        ShapeCase{"viewbox_none_stretches",
                  Document("<polygon points=\"10,10 20,10 10,20\"/>",
                           "width=\"200\" height=\"100\" viewBox=\"0 0 100 100\" "
                           "preserveAspectRatio=\"none\""),
                  {{{20, 10}, {40, 10}, {20, 20}}}},
        ShapeCase{"rounded_to_the_nearest_pixel",
                  Document("<polygon points=\"10.5,10.49 -0.4,20.5 30.51,499.4\"/>"),
                  {{{11, 10}, {0, 21}, {31, 499}}}},
        ShapeCase{"not_drawn_content_is_not_read",
                  Document("<defs><polygon points=\"1,1 9,1 1,9\"/></defs>"
                           "<g display=\"none\"><polygon points=\"2,2 9,2 2,9\"/></g>"
                           "<polygon style=\"display:none\" points=\"3,3 9,3 3,9\"/>"
                           "<metadata><polygon points=\"4,4 9,4 4,9\"/></metadata>"
                           "<x:layer xmlns:x=\"urn:other\"><polygon points=\"5,5 9,5 5,9\"/>"
                           "</x:layer><symbol><rect width=\"5\" height=\"5\"/></symbol>"
                           "<polygon points=\"6,6 9,6 6,9\"><title>kept</title></polygon>"),
                  {{{6, 6}, {9, 6}, {6, 9}}}},
        ShapeCase{"root_without_namespace",
                  "<svg width=\"610\" height=\"500\"><polygon points=\"10,10 20,10 10,20\"/>"
                  "</svg>",
                  {{{10, 10}, {20, 10}, {10, 20}}}},
        ShapeCase{"internal_entities_within_the_limit",
                  "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY p \"10,10 20,10 10,20\">]>"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\"><polygon points=\"&p;\"/></svg>",
                  {{{10, 10}, {20, 10}, {10, 20}}}}),
    [](const testing::TestParamInfo<ShapeCase> &row) { return std::string(row.param.name); });

TEST(Svg, CurvesAndOtherElementsAreSkippedAndCounted) {
  const SvgReading reading = Read(Document(
      "<circle cx=\"50\" cy=\"50\" r=\"10\"/><ellipse cx=\"5\" cy=\"5\" rx=\"2\" ry=\"3\"/>"
      "<path d=\"M10 10 C 20 20 30 20 40 10 L 40 40 Z\"/><path d=\"M1 1 a 5 5 0 0 1 5 5\"/>"
      "<rect width=\"10\" height=\"10\" rx=\"2\"/><line x1=\"0\" y1=\"0\" x2=\"5\" y2=\"5\"/>"
      "<text x=\"5\" y=\"5\">hello</text><polygon points=\"10,10 20,10 10,20\"/>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.curvesSkipped, 5);
  EXPECT_EQ(reading.othersSkipped, 2);
  EXPECT_EQ(Text(reading.drawing.polygons), "10,10 20,10 10,20");
  EXPECT_FALSE(reading.Lossless());
  const QString message = SvgReadingMessage(reading, "shapes.svg");
  EXPECT_TRUE(message.contains("shapes.svg")) << message.toStdString();
  EXPECT_TRUE(message.contains("5 curved shapes skipped")) << message.toStdString();
  EXPECT_TRUE(message.contains("2 elements that are not polygons skipped"))
      << message.toStdString();
}

TEST(Svg, WhatASwitchOrANestedSvgHoldsIsCountedAsSkipped) {
  std::string polygons;
  for (int i = 0; i < 29; ++i) {
    polygons += "<polygon points=\"10,10 20,10 10,20\"/>";
  }
  // As a vector editor writes it: its own content for itself, and the drawing for the others.
  const SvgReading reading = Read(
      Document("<polygon points=\"1,1 5,1 1,5\"/><switch><foreignObject requiredExtensions=\"x\">"
               "<p xmlns=\"urn:other\">own</p></foreignObject><g><defs><rect width=\"5\" "
               "height=\"5\"/></defs>" +
               polygons + "<text>hello</text><circle r=\"3\" display=\"none\"/></g></switch>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.nestedSkipped, 29);
  EXPECT_EQ(reading.othersSkipped, 2) << "the foreignObject and the text";
  EXPECT_FALSE(reading.Lossless());
  EXPECT_EQ(SvgReadingMessage(reading, "icon.svg").toStdString(),
            "Opened icon.svg: 29 shapes inside <switch> skipped (it is not read); 2 "
            "elements that are not polygons skipped.");
  const SvgReading nested = Read(Document(
      "<polygon points=\"1,1 5,1 1,5\"/><svg><g><rect width=\"5\" height=\"5\"/></g></svg>"));
  EXPECT_EQ(SvgReadingMessage(nested, "n.svg").toStdString(),
            "Opened n.svg: 1 shape inside <svg> skipped (a nested <svg> is not read).");
}

// A file that opens with no polygon says so, and why.
TEST(Svg, ADrawingOfNothingSaysWhy) {
  const std::pair<std::string, std::string> rows[] = {
      {Document(""), "nothing to draw: it holds no shapes."},
      {Document("<circle r=\"5\"/><path d=\"M1 1 C 2 2 3 3 4 1\"/>"),
       "nothing to draw: 2 curved shapes skipped (curves are not read)."},
      {Document("<g style=\"display: none\"><polygon points=\"1,1 5,1 1,5\"/><rect width=\"5\" "
                "height=\"5\"/></g><polygon display=\"none\" points=\"1,1 5,1 1,5\"/>"),
       "nothing to draw: 3 shapes are hidden (display: none)."},
      {Document("<defs><polygon id=\"p\" points=\"1,1 5,1 1,5\"/></defs><use href=\"#p\"/>"),
       "nothing to draw: 1 element that is not a polygon skipped; 1 shape is only in "
       "definitions (defs), which draw nothing themselves."},
      {Document("<rect width=\"0\" height=\"5\"/><polygon points=\"\"/><path d=\"M 5 5\"/>"),
       "nothing to draw: 3 shapes have no points or no size."},
      {Document("<metadata><fillora:drawing/></metadata>"), "the drawing is empty."},
  };
  for (const auto &[svg, why] : rows) {
    const SvgReading reading = Read(svg);
    ASSERT_FALSE(reading.refused) << reading.problem;
    ASSERT_TRUE(reading.drawing.polygons.empty());
    EXPECT_EQ(SvgReadingMessage(reading, "e.svg").toStdString(), "Opened e.svg: " + why) << svg;
  }
}

TEST(Svg, DrawingThatDoesNotFitIsScaledAndCentredWithAMargin) {
  const SvgReading reading = Read(Document("<polygon points=\"0,0 1000,0 1000,500\"/>"
                                           "<polygon points=\"500,250 600,250 500,300\"/>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_TRUE(reading.scaled);
  EXPECT_DOUBLE_EQ(reading.scale, 0.589);
  // 1000 wide into columns 10..599; rows centred on 249.5.
  EXPECT_EQ(Text(reading.drawing.polygons), "10,102 599,102 599,397 | 305,250 363,250 305,279");
  EXPECT_EQ(SvgReadingMessage(reading, "big.svg").toStdString(),
            "Opened big.svg: shown at 59 % of its size and centred to fit the drawing area.");
}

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

TEST(Svg, DrawingPartlyOffTheAreaIsFittedWhole) {
  // One point left of the area: the whole drawing moves and scales, so its shape is kept.
  const SvgReading reading = Read(Document("<polygon points=\"-10,0 100,0 100,100\"/>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_TRUE(reading.scaled);
  EXPECT_EQ(Text(reading.drawing.polygons), "41,10 568,10 568,489");
}

TEST(Svg, FarOffAndHugeDrawingsAreFittedToo) {
  // Coordinates that no pixel can hold, and spans beyond the largest double.
  const SvgReading tall = Read(Document("<polygon points=\"250,400 100,100 400,100\"/>",
                                        "width=\"610\" height=\"1e42\" viewBox=\"0 0 610 500\""));
  ASSERT_FALSE(tall.refused) << tall.problem;
  EXPECT_TRUE(tall.scaled);
  const SvgReading wide = Read(Document("<polygon points=\"-1.7e308,0 1.7e308,0 0,1.7e308\"/>"));
  ASSERT_FALSE(wide.refused) << wide.problem;
  EXPECT_EQ(Text(wide.drawing.polygons), "10,102 599,102 305,397");
}

TEST(Svg, ShapeColoursAreFillsInDocumentOrder) {
  const SvgReading reading = Read(Document(R"svg(
    <polygon points="10,10 20,10 10,20" fill="#ff0000"/>
    <polygon points="10,10 20,10 10,20"/>
    <g fill="blue" style="stroke: black">
      <polygon points="10,10 20,10 10,20" style="fill: #0f0"/>
      <polygon points="10,10 20,10 10,20"/>
      <g fill="none"><polygon points="10,10 20,10 10,20"/></g>
      <polygon points="10,10 20,10 10,20" fill="rgb(0, 50%, 255)"/>
      <polygon points="10,10 20,10 10,20" fill="url(#gradient) lightgoldenrodyellow"/>
      <polygon points="10,10 20,10 10,20" fill="url(#gradient)"/>
      <polygon points="10,10 20,10 10,20" fill="no-such-colour"/>
      <polygon points="10,10 20,10 10,20" style="fill: wrong" fill="#123456"/>
      <polygon points="10,10 20,10 10,20" fill="inherit"/>
    </g>)svg"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_FALSE(reading.restorable);
  const std::vector<FillRecord> expected = {{0, 0x0000FF}, {2, 0x00FF00}, {3, 0xFF0000},
                                            {5, 0xFF8000}, {6, 0xD2FAFA}, {8, 0xFF0000},
                                            {9, 0x563412}, {10, 0xFF0000}};
  ASSERT_EQ(reading.drawing.fills.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reading.drawing.fills[i].polygon, expected[i].polygon) << "fill " << i;
    EXPECT_EQ(reading.drawing.fills[i].color, expected[i].color) << "fill " << i;
  }
}

TEST(Svg, TheProgramsOwnRecordRestoresTheEditorState) {
  const SvgReading reading = Read(Document(R"svg(
    <title> The   quadrilateral </title>
    <metadata>
      <fillora:drawing fill-color="#3366cc" apply-for-all="true" selected="2" fillora:later="x">
        <fillora:hint row="120"><fillora:vertex n="2"/></fillora:hint>
        <fillora:note>Row 120 meets
          the outline once.</fillora:note>
        <fillora:fill polygon="2" color="#00ff00"/>
        <fillora:fill polygon="1" color="#808080"/>
        <fillora:fill polygon="2" color="#ff0000"/>
      </fillora:drawing>
    </metadata>
    <fillora:rule kind="later"/>
    <rect width="610" height="500" fill="#ffffe1" fillora:background="true"/>
    <polygon points="120,180 30,120 50,20 150,60" fill="#ff0000" fillora:first-click="3"/>
    <polygon points="300,300 400,300 350,400" fill="#000000" fillora:unknown="1"/>
    <polyline points="500,100 550,150" fill="none" fillora:entering="true"/>)svg"));
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  EXPECT_TRUE(reading.restorable);
  EXPECT_TRUE(reading.Lossless());
  const DrawingRecord &d = reading.drawing;
  EXPECT_EQ(Text(d.polygons), "120,180 30,120 50,20 150,60 | 300,300 400,300 350,400 | "
                              "500,100 550,150");
  EXPECT_EQ(d.polygons[0].firstClick, 2);
  EXPECT_EQ(d.polygons[1].firstClick, 0);
  EXPECT_TRUE(d.entering);
  EXPECT_EQ(d.fillColor, 0xCC6633u);
  EXPECT_TRUE(d.applyToAll);
  EXPECT_EQ(d.selected, 1);
  EXPECT_EQ(d.title, "The quadrilateral");
  EXPECT_EQ(d.note, "Row 120 meets the outline once.");
  // The record's fills, not the shapes' colours.
  ASSERT_EQ(d.fills.size(), 3u);
  EXPECT_EQ(d.fills[0].polygon, 1);
  EXPECT_EQ(d.fills[0].color, 0x00FF00u);
  EXPECT_EQ(d.fills[1].polygon, 0);
  EXPECT_EQ(d.fills[2].color, 0x0000FFu);
  EXPECT_EQ(SvgReadingMessage(reading, "quad.svg"), "Row 120 meets the outline once.");
}

// ---- what a lesson asks of the scan view ----

std::string Polygons(int n, int points);

std::string QuestionsText(const std::vector<QuestionRecord> &questions) {
  std::string text;
  for (const QuestionRecord &q : questions) {
    text += text.empty() ? "" : "; ";
    text += q.vertex ? "vertex " + std::to_string(q.x) + "," + std::to_string(q.y)
                     : "row " + std::to_string(q.y);
  }
  return text;
}

struct LessonCase {
  const char *name;
  std::string record; // the children of fillora:drawing
  std::string questions;
  CompareRecord compare;
};

void PrintTo(const LessonCase &c, std::ostream *out) { *out << c.name; }

class ReadLessons : public testing::TestWithParam<LessonCase> {};

TEST_P(ReadLessons, GiveTheQuestionsAndTheRule) {
  const LessonCase &c = GetParam();
  const SvgReading reading = Read(Document("<metadata><fillora:drawing>" + c.record +
                                           "</fillora:drawing></metadata>" + Polygons(1, 3)));
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  EXPECT_TRUE(reading.Lossless());
  EXPECT_EQ(QuestionsText(reading.drawing.questions), c.questions);
  EXPECT_EQ(reading.drawing.compare.rule, c.compare.rule);
  EXPECT_EQ(reading.drawing.compare.rounding, c.compare.rounding);
}

INSTANTIATE_TEST_SUITE_P(
    Svg, ReadLessons,
    testing::Values(
        LessonCase{"none", "<fillora:note>A note</fillora:note>", "", {}},
        LessonCase{"rows_and_vertices_in_file_order",
                   R"(<fillora:question row="120"/><fillora:question vertex="30,120"/>
                      <fillora:fill polygon="1" color="#808080"/>
                      <fillora:question row="121"/><fillora:question vertex="150,60"/>)",
                   "row 120; vertex 30,120; row 121; vertex 150,60",
                   {}},
        LessonCase{"the_area_s_edges",
                   R"(<fillora:question row="0"/><fillora:question row="499"/>
                      <fillora:question vertex="0,0"/><fillora:question vertex="609,499"/>)",
                   "row 0; row 499; vertex 0,0; vertex 609,499",
                   {}},
        LessonCase{"spaces_around_the_numbers",
                   R"(<fillora:question vertex=" 30 , 120 "/>)",
                   "vertex 30,120",
                   {}},
        LessonCase{"the_same_question_twice",
                   R"(<fillora:question row="120"/><fillora:question row="120"/>)",
                   "row 120; row 120",
                   {}},
        LessonCase{"later_versions_attributes_and_children_ignored",
                   R"(<fillora:question row="120" fillora:later="1"><fillora:hint/>
                      </fillora:question><fillora:compare rule="No shortening" speed="2"/>)",
                   "row 120",
                   {"No shortening", ""}},
        LessonCase{"a_rule_alone",
                   R"(<fillora:compare rule="Previous vertex only"/>)",
                   "",
                   {"Previous vertex only", ""}},
        LessonCase{"a_rule_and_its_rounding",
                   R"(<fillora:compare rule="Fillora's rule" rounding="To the nearest column"/>)",
                   "",
                   {"Fillora's rule", "To the nearest column"}},
        LessonCase{"the_default_rounding_named",
                   R"(<fillora:compare rule="No shortening"
                                       rounding="Toward the edge's first point"/>)",
                   "",
                   {"No shortening", "Toward the edge's first point"}}),
    [](const testing::TestParamInfo<LessonCase> &row) { return std::string(row.param.name); });

TEST(Svg, ExternalEntitiesAreNeverRead) {
  QTemporaryDir dir;
  const QString secret = dir.filePath("secret.txt");
  QFile file(secret);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("10,10 20,10 10,20");
  file.close();
  const std::string url = QUrl::fromLocalFile(secret).toString().toStdString();
  for (const std::string &use : {std::string("<polygon points=\"&x;\"/>"),
                                 std::string("<metadata><fillora:drawing><fillora:note>&x;"
                                             "</fillora:note></fillora:drawing></metadata>")}) {
    const SvgReading reading =
        Read("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY x SYSTEM \"" + url + "\">]>" +
             Document(use).substr(std::string("<?xml version=\"1.0\"?>\n").size()));
    EXPECT_TRUE(reading.drawing.polygons.empty()) << use;
    EXPECT_EQ(reading.drawing.note.find("10,10"), std::string::npos) << use;
  }
}

// ---- what is refused ----

struct RefusalCase {
  const char *name;
  std::string svg;
  int line;
  std::string problem; // the start of what the reader says
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheLineAndWhatIsWrong) {
  const RefusalCase &c = GetParam();
  const SvgReading reading = Read(c.svg);
  ASSERT_TRUE(reading.refused);
  EXPECT_EQ(reading.line, c.line) << reading.problem;
  EXPECT_EQ(reading.problem.substr(0, c.problem.size()), c.problem);
  EXPECT_TRUE(reading.drawing.polygons.empty()) << "nothing of a refused file is kept";
  const QString message = SvgReadingMessage(reading, "bad.svg");
  EXPECT_TRUE(message.startsWith(QString("Not opened: bad.svg, line %1: ").arg(c.line)))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith('.') && !message.endsWith("..")) << message.toStdString();
}

std::string Polygons(int n, int points) {
  std::string body;
  for (int i = 0; i < n; ++i) {
    body += "<polygon points=\"";
    for (int k = 0; k < points; ++k) {
      body += std::to_string(10 + k) + "," + std::to_string(10 + (k * 7) % 50) + " ";
    }
    body += "\"/>\n";
  }
  return body;
}

INSTANTIATE_TEST_SUITE_P(
    Svg, Refusals,
    testing::Values(
        RefusalCase{"not_well_formed", Document("<g>\n<polygon points=\"1,1 5,5 1,5\">\n</g>"), 5,
                    "not well-formed XML: Opening and ending tag mismatch"},
        RefusalCase{"text_that_is_not_xml", "hello", 1, "not well-formed XML: Start tag expected"},
        RefusalCase{"incorrectly_encoded", Document("<title>\xff\xfe</title>"), 1,
                    "not well-formed XML: Encountered incorrectly encoded content"},
        RefusalCase{"ends_too_early", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>", 2,
                    "the file ends before the drawing does"},
        RefusalCase{"empty", "", 1, "the file ends before the drawing does"},
        RefusalCase{"not_svg", "<?xml version=\"1.0\"?>\n<html><body/></html>", 2,
                    "not an SVG drawing: the file is \"html\", not svg"},
        RefusalCase{"svg_of_another_namespace", "<svg xmlns=\"urn:other\"/>", 1,
                    "not an SVG drawing"},
        RefusalCase{"text_after_the_drawing", Document("") + "<svg/>", 5,
                    "not well-formed XML: Extra content at end of document"},
        RefusalCase{
            "entity_expansion_past_the_limit",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n"
            "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
            "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><title>&c;</title></svg>",
            7, "not well-formed XML: Entity expands to more characters than the entity"},
        RefusalCase{"coordinate_overflows", Document("<polygon points=\"10,10 1e999,5 1,1\"/>"), 3,
                    "points: 1e999 is not a finite number"},
        RefusalCase{"coordinate_nan", Document("\n<polygon points=\"NaN,10 5,5 1,1\"/>"), 4,
                    "points: NaN is not a finite number"},
        RefusalCase{"coordinate_infinity", Document("<path d=\"M 1 1 L -Infinity 4 z\"/>"), 3,
                    "path data: -Infinity is not a finite number"},
        RefusalCase{"transform_overflows",
                    Document("<polygon transform=\"scale(1e300)\" points=\"1e300,1 5,5 1,1\"/>"), 3,
                    "the point (1"},
        RefusalCase{"coordinate_not_a_number", Document("<polygon points=\"10,10 abc,5\"/>"), 3,
                    "points: \"abc\" is not a number"},
        RefusalCase{"odd_number_of_coordinates", Document("<polygon points=\"10,10 20\"/>"), 3,
                    "points: an x without its y"},
        RefusalCase{"more_than_100_polygons", Document(Polygons(101, 3)), 103,
                    "more than 100 polygons: a drawing holds at most 100"},
        RefusalCase{"polygon_of_51_points", Document(Polygons(1, 51)), 3,
                    "a polygon of 51 points: a polygon has at most 50"},
        RefusalCase{"more_than_500_records", Document(Polygons(10, 50)), 12,
                    "more than the 500 records a drawing holds"},
        RefusalCase{"path_of_too_many_subpaths",
                    Document("<path d=\"" +
                             [] {
                               std::string d;
                               for (int i = 0; i < 101; ++i) {
                                 d += "M1 1 L5 5 L1 5 Z ";
                               }
                               return d;
                             }() +
                             "\"/>"),
                    3, "more than 100 polygons"},
        RefusalCase{"unknown_transform", Document("<g transform=\"spin(3)\"/>"), 3,
                    "transform: spin is not a transform"},
        RefusalCase{"transform_not_closed", Document("<g transform=\"translate(10\"/>"), 3,
                    "transform: translate( is not closed"},
        RefusalCase{"transform_with_wrong_count", Document("<g transform=\"matrix(1 2 3)\"/>"), 3,
                    "transform: matrix with 3 numbers"},
        RefusalCase{"path_without_moveto", Document("<path d=\"L 10 10 20 20\"/>"), 3,
                    "path data: a path begins with a moveto"},
        RefusalCase{"path_unknown_command", Document("<path d=\"M 10 10 X 20 20\"/>"), 3,
                    "path data: X is not a path command"},
        RefusalCase{"viewbox_with_a_unit_last",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50px\"/>", 1,
                    "viewBox: \"50px\" has the unit px; plain numbers are expected"},
        RefusalCase{"viewbox_with_a_unit_inside",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100mm 50\"/>", 1,
                    "viewBox: \"100mm\" has the unit mm; plain numbers are expected"},
        RefusalCase{"viewbox_of_five_numbers",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10 5\"/>", 1,
                    "viewBox: four numbers expected, not more"},
        RefusalCase{"points_with_a_unit", Document("<polygon points=\"10px,10 5,5 1,1\"/>"), 3,
                    "points: \"10px\" has the unit px; plain numbers are expected"},
        // A refusal names the line a tag begins on, however many lines it runs over.
        RefusalCase{
            "root_tag_over_many_lines",
            "<?xml version=\"1.0\"?>\n\n<!-- made by hand\n-->\n<svg\n  "
            "xmlns=\"http://www.w3.org/2000/svg\"\n  width=\"610\"\n  viewBox=\"0 0 0 10\"\n>"
            "\n</svg>",
            5, "viewBox: its width and height must be greater than 0"},
        RefusalCase{
            "tag_over_many_lines",
            Document("<!-- one -->\n<g>\n  <polygon\n    id=\"p\"\n    points=\"10,10 abc,5\"\n"
                     "  />\n</g>"),
            5, "points: \"abc\" is not a number"},
        RefusalCase{"viewbox_of_no_width",
                    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 0 10\"/>", 1,
                    "viewBox: its width and height must be greater than 0"},
        RefusalCase{"length_in_an_unknown_unit", Document("<rect width=\"10em\" height=\"5\"/>"), 3,
                    "width: the unit \"em\" is not read"},
        RefusalCase{"fill_of_a_polygon_not_there",
                    Document("<metadata><fillora:drawing>\n<fillora:fill polygon=\"2\" "
                             "color=\"#000000\"/></fillora:drawing></metadata>" +
                             Polygons(1, 3)),
                    4, "fill polygon: the drawing has 1 closed polygons, not 2"},
        RefusalCase{"fill_of_the_polygon_being_entered",
                    Document("<metadata><fillora:drawing>\n<fillora:fill polygon=\"1\" "
                             "color=\"#000000\"/></fillora:drawing></metadata>"
                             "<polyline points=\"1,1 5,5\" fillora:entering=\"true\"/>"),
                    4, "fill polygon: the drawing has 0 closed polygons, not 1"},
        RefusalCase{"selected_from_1", Document("<fillora:drawing selected=\"0\"/>"), 3,
                    "selected: a number from 1 to 100 expected, not \"0\""},
        RefusalCase{"fill_color_as_rrggbb", Document("<fillora:drawing fill-color=\"red\"/>"), 3,
                    "fill-color: a colour #rrggbb expected"},
        RefusalCase{"apply_for_all_true_or_false",
                    Document("<fillora:drawing apply-for-all=\"yes\"/>"), 3,
                    "apply-for-all: true or false expected"},
        RefusalCase{"first_click_past_the_points",
                    Document("<polygon points=\"1,1 5,5 1,5\" fillora:first-click=\"4\"/>"), 3,
                    "first-click: the polygon has only 3 points"},
        RefusalCase{
            "entering_only_the_last",
            Document("<polyline points=\"1,1 5,5\" fillora:entering=\"true\"/>\n" + Polygons(1, 3)),
            3, "entering: only the last polygon"},
        RefusalCase{"two_records", Document("<fillora:drawing/>\n<fillora:drawing/>"), 4,
                    "a second fillora:drawing"},
        RefusalCase{
            "question_row_off_the_area",
            Document("<fillora:drawing>\n<fillora:question row=\"500\"/></fillora:drawing>"), 4,
            "question row: a row from 0 to 499 expected, not \"500\""},
        RefusalCase{
            "question_row_not_whole",
            Document("<fillora:drawing><fillora:question row=\"120.5\"/></fillora:drawing>"), 3,
            "question row: a row from 0 to 499 expected, not \"120.5\""},
        RefusalCase{
            "question_vertex_without_its_y",
            Document("<fillora:drawing><fillora:question vertex=\"30\"/></fillora:drawing>"), 3,
            "question vertex: a point x,y with x from 0 to 609 and y from 0 to 499 "
            "expected, not \"30\""},
        RefusalCase{"question_vertex_off_the_area",
                    Document("<fillora:drawing><fillora:question vertex=\"610,10\"/>"
                             "</fillora:drawing>"),
                    3, "question vertex: a point x,y with x from 0 to 609"},
        RefusalCase{"question_vertex_of_three_numbers",
                    Document("<fillora:drawing><fillora:question vertex=\"30,120,5\"/>"
                             "</fillora:drawing>"),
                    3, "question vertex: a point x,y"},
        RefusalCase{"question_of_a_row_and_a_vertex",
                    Document("<fillora:drawing><fillora:question row=\"120\" vertex=\"30,120\"/>"
                             "</fillora:drawing>"),
                    3, "question: a row or a vertex, not both"},
        RefusalCase{"question_of_nothing",
                    Document("<fillora:drawing><fillora:question rwo=\"120\"/></fillora:drawing>"),
                    3, "question: a row or a vertex expected, as row=\"120\" or vertex=\"30,120\""},
        RefusalCase{"compare_without_a_rule",
                    Document("<fillora:drawing><fillora:compare rounding=\"To the nearest "
                             "column\"/></fillora:drawing>"),
                    3,
                    "compare: a rule expected: \"Fillora's rule\", \"Previous vertex only\", "
                    "\"No shortening\" or \"Shortened start as a new point\""},
        RefusalCase{"compare_rule_not_as_the_view_names_it",
                    Document("<fillora:drawing><fillora:compare rule=\"previous vertex only\"/>"
                             "</fillora:drawing>"),
                    3,
                    "compare rule: \"Fillora's rule\", \"Previous vertex only\", \"No "
                    "shortening\" or \"Shortened start as a new point\" expected, not "
                    "\"previous vertex only\""},
        RefusalCase{"compare_rounding_unknown",
                    Document("<fillora:drawing><fillora:compare rule=\"No shortening\" "
                             "rounding=\"up\"/></fillora:drawing>"),
                    3,
                    "compare rounding: \"Toward the edge's first point\" or \"To the nearest "
                    "column\" expected, not \"up\""},
        RefusalCase{"two_rules_to_compare",
                    Document("<fillora:drawing><fillora:compare rule=\"No shortening\"/>\n"
                             "<fillora:compare rule=\"Fillora's rule\"/></fillora:drawing>"),
                    4, "a second fillora:compare: a lesson compares with one rule"}),
    [](const testing::TestParamInfo<RefusalCase> &row) { return std::string(row.param.name); });

TEST(Svg, LimitsThemselvesAreAccepted) {
  // 100 polygons; a polygon of 50 points; 500 records exactly.
  EXPECT_FALSE(Read(Document(Polygons(100, 3))).refused);
  EXPECT_FALSE(Read(Document(Polygons(1, 50))).refused);
  const SvgReading full = Read(Document(Polygons(9, 50) + Polygons(1, 40)));
  ASSERT_FALSE(full.refused) << full.problem;
  int records = 0;
  for (const PolygonRecord &p : full.drawing.polygons) {
    records += static_cast<int>(p.points.size()) + 1;
  }
  EXPECT_EQ(records, 500);
}

// ---- reading files ----

TEST(SvgFile, RefusesWhatIsNotAReadablePlainFileOfAtMost16MiB) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString big = dir.filePath("big.svg");
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(MaxSvgBytes + 1));
  }
  {
    // A drawing as gzip writes it.
    QFile file(dir.filePath("drawing.svgz"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(
        "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x15\xca\x31\x0e\x80\x20\x0c\x00\xc0\xaf\x34\xcc"
        "\x84\x82\xa6\x8b\x41\xbe\x03\x26\x48\x1b\x21\x56\x7f\x2f\xde\x7c\xb1\xdf\x19\x9e\xb3\xb6"
        "\xbe\x9b\x32\x86\x6c\x88\xaa\xea\x74\x75\x7c\x65\x5c\xbc\xf7\x38\x87\x49\x51\xb8\xbe\x99"
        "\x1b\x08\x1f\x6d\xcc\x1c\x6c\x00\xb2\x04\xc1\x92\xc1\x14\xff\x95\x3e\xdd\x16\x08\xde\x4d"
        "\x00\x00\x00",
        91));
  }
  const QString fifo = dir.filePath("pipe.svg");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const std::pair<QString, std::string> rows[] = {
      {dir.filePath("missing.svg"), "it cannot be read: No such file or directory"},
      {dir.path(), "it is a folder, not a file"},
      {fifo, "it is not a plain file"},
      {big, "it is larger than 16 MiB, the most a drawing's file can be"},
      {dir.filePath("drawing.svgz"),
       "it is a compressed SVG file (.svgz), which Fillora cannot read yet"},
  };
  for (const auto &[path, problem] : rows) {
    const SvgReading reading = ReadSvgFile(path);
    EXPECT_TRUE(reading.refused) << path.toStdString();
    EXPECT_EQ(reading.line, 0);
    EXPECT_EQ(reading.problem, problem) << path.toStdString();
    EXPECT_EQ(SvgReadingMessage(reading, "x.svg").toStdString(),
              "Not opened: x.svg: " + problem + ".");
  }
  // Exactly at the limit is read, and refused only for what it holds.
  {
    QFile file(big);
    ASSERT_TRUE(file.resize(MaxSvgBytes));
  }
  EXPECT_EQ(ReadSvgFile(big).problem.rfind("not well-formed XML", 0), 0u)
      << ReadSvgFile(big).problem;
}

// ---- the round trip ----

DrawingRecord RandomDrawing(std::mt19937 &random) {
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  DrawingRecord d;
  int records = 0;
  const int polygons = between(0, 12);
  for (int i = 0; i < polygons; ++i) {
    PolygonRecord p;
    const int n = between(1, between(0, 3) == 0 ? 50 : 6);
    if (records + n + 1 > Fillora::MaxVertices) {
      break;
    }
    records += n + 1;
    for (int k = 0; k < n; ++k) {
      p.points.push_back({between(0, AreaWidth - 1), between(0, AreaHeight - 1)});
    }
    p.firstClick = between(0, n - 1);
    d.polygons.push_back(p);
  }
  d.entering = !d.polygons.empty() && between(0, 3) == 0;
  const int closed = static_cast<int>(d.polygons.size()) - (d.entering ? 1 : 0);
  for (int f = closed > 0 ? between(0, 8) : 0; f > 0; --f) {
    d.fills.push_back({between(0, closed - 1), static_cast<TColor>(between(0, 0xFFFFFF))});
  }
  d.fillColor = static_cast<TColor>(between(0, 0xFFFFFF));
  d.applyToAll = between(0, 1) == 1;
  d.selected = between(0, 99);
  if (between(0, 2) == 0) {
    d.title = "A drawing & its <title>";
    d.note = "Row 120 meets the outline \"once\".";
  }
  for (int q = between(0, 2) == 0 ? between(1, 4) : 0; q > 0; --q) {
    const bool vertex = between(0, 1) == 1;
    d.questions.push_back(
        {vertex, vertex ? between(0, AreaWidth - 1) : 0, between(0, AreaHeight - 1)});
  }
  if (between(0, 2) == 0) {
    d.compare.rule = RuleName(Rules[between(0, 2)]);
    if (between(0, 1) == 1) {
      d.compare.rounding = RoundingName(CrossingRoundings[between(0, 1)]);
    }
  }
  return d;
}

TEST(SvgRoundTrip, RandomDrawingsComeBackWholeAndWriteTheSameBytes) {
  std::mt19937 random(14);
  for (int run = 0; run < 300; ++run) {
    const DrawingRecord drawing = RandomDrawing(random);
    const QByteArray bytes = WriteSvg(drawing);
    const SvgReading reading = ReadSvg(bytes);
    ASSERT_FALSE(reading.refused) << "run " << run << ", line " << reading.line << ": "
                                  << reading.problem << "\n"
                                  << bytes.toStdString();
    ASSERT_TRUE(reading.Lossless()) << "run " << run;
    ASSERT_TRUE(reading.drawing == drawing) << "run " << run << "\n" << bytes.toStdString();
    ASSERT_EQ(WriteSvg(reading.drawing), bytes) << "run " << run;
  }
}

TEST(SvgWrite, ShowsTheDrawingToABrowser) {
  DrawingRecord d;
  d.polygons = {{{{120, 180}, {30, 120}, {50, 20}, {150, 60}}, 2}, {{{300, 300}, {400, 310}}, 0}};
  d.fills = {{0, 0x00FF00}, {0, 0xCC6633}};
  d.entering = true;
  const std::string text = WriteSvg(d).toStdString();
  for (const char *part :
       {"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:fillora=\"https://fillora.github.io/"
        "drawing\" version=\"1.1\" width=\"610\" height=\"500\" viewBox=\"0 0 610 500\">",
        "<rect width=\"610\" height=\"500\" fill=\"#ffffe1\" fillora:background=\"true\"/>",
        "<polygon points=\"120,180 30,120 50,20 150,60\" fill=\"#3366cc\" stroke=\"#000000\" "
        "fillora:first-click=\"3\"/>",
        "<polyline points=\"300,300 400,310\" fill=\"none\" stroke=\"#000000\" "
        "fillora:entering=\"true\"/>"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

TEST(SvgWrite, AFailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("drawing.svg");
  ASSERT_EQ(SaveSvgFile(path, "old"), QString());
  auto old = [&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  };

  // The disk fills up while the file is written.
  {
    const DiskLimit full(64);
    EXPECT_NE(SaveSvgFile(path, QByteArray(4096, 'x')), QString());
  }
  EXPECT_EQ(old(), "old");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.svg"})
      << "no temporary file is left behind";

  // A folder that cannot be written.
  EXPECT_NE(SaveSvgFile(UnwritableFolder(dir) + "/drawing.svg", "new"), QString());
  EXPECT_NE(SaveSvgFile(dir.filePath("no-such-folder/drawing.svg"), "new"), QString());
  EXPECT_EQ(old(), "old");

  ASSERT_EQ(SaveSvgFile(path, "new"), QString());
  EXPECT_EQ(old(), "new");
}

} // namespace
