// The page: a drawing with a viewBox, a width or a height is fitted to the area by its page, up
// as well as down, and its shapes are cut at the page's edges; a shape wholly off the page is
// left out and counted. A drawing without a page is placed as it stands, or fitted by its extent.
#include <gtest/gtest.h>

#include <string>

#include "SvgDocuments.h"

namespace {

using namespace svgtest;

struct PageCase {
  const char *name;
  std::string svg;
  std::string polygons;
  double scale; // 1: not scaled
};

void PrintTo(const PageCase &c, std::ostream *out) { *out << c.name; }

class Pages : public testing::TestWithParam<PageCase> {};

TEST_P(Pages, FitThePageAndCutAtItsEdges) {
  const PageCase &c = GetParam();
  const SvgReading reading = Read(c.svg);
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), c.polygons);
  EXPECT_EQ(reading.scaled, c.scale != 1);
  EXPECT_NEAR(reading.scale, c.scale, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Svg, Pages,
    testing::Values(
        // 3 by 2 into the room of 589 by 479 between the margins: 589 / 3 across, centred.
        PageCase{"a_tiny_flag_is_enlarged",
                 Document("<rect width=\"3\" height=\"2\" fill=\"red\"/>", "viewBox=\"0 0 3 2\""),
                 "10,53 599,53 599,446 10,446", 589.0 / 3},
        PageCase{
            "a_big_page_is_reduced",
            Document("<rect width=\"1220\" height=\"1000\"/>", "width=\"1220\" height=\"1000\""),
            "12,10 597,10 597,489 12,489", 0.479},
        // The viewBox's own size is the page where no width or height is given.
        PageCase{"viewbox_offset_without_size",
                 Document("<polygon points=\"100,200 400,200 400,500\"/>",
                          "viewBox=\"100 200 300 300\""),
                 "65,10 544,10 544,489", 479.0 / 300},
        PageCase{"viewbox_none_stretches_then_fits",
                 Document("<polygon points=\"0,0 100,0 100,100\"/>",
                          "width=\"200\" height=\"100\" viewBox=\"0 0 100 100\" "
                          "preserveAspectRatio=\"none\""),
                 "10,102 599,102 599,397", 589.0 / 200},
        // A page of the area's size is the area, and one that fits it is placed as it is.
        PageCase{
            "the_areas_own_page",
            Document("<polygon points=\"0,0 609,0 609,499\"/>", "width=\"610\" height=\"500\""),
            "0,0 609,0 609,499", 1},
        PageCase{
            "a_page_that_fits_the_area",
            Document("<polygon points=\"0,0 600,0 600,480\"/>", "width=\"600\" height=\"480\""),
            "0,0 600,0 600,480", 1},
        // Cut at the page: what lies on it is kept.
        PageCase{"a_shape_partly_off_the_page_keeps_its_part_on_it",
                 Document("<rect x=\"-100\" y=\"100\" width=\"200\" height=\"100\"/>"
                          "<polygon points=\"500,400 700,400 500,600\"/>",
                          "width=\"610\" height=\"500\""),
                 "0,100 100,100 100,200 0,200 | 500,400 609,400 609,490 600,499 500,499", 1},
        PageCase{"a_shape_wholly_off_the_page_is_left_out",
                 Document("<rect x=\"700\" width=\"10\" height=\"10\"/>"
                          "<rect x=\"10\" y=\"10\" width=\"10\" height=\"10\"/>",
                          "width=\"610\" height=\"500\""),
                 "10,10 20,10 20,20 10,20", 1},
        // Without a page, a drawing off the area is fitted by its extent, as before.
        PageCase{"no_page_fits_by_the_extent",
                 Document("<polygon points=\"0,0 1000,0 1000,500\"/>"), "10,102 599,102 599,397",
                 0.589}),
    CaseName<PageCase>);

// A flag of rects with two stray ones far off its page: the flag fills the area, the strays are
// cut or left out, and the strip says so.
TEST(Svg, AFlagWithStrayRectsFarOffItsPageFillsTheArea) {
  const SvgReading reading =
      Read(Document("<rect width=\"900\" height=\"600\" fill=\"#c60b1e\"/>"
                    "<rect y=\"150\" width=\"900\" height=\"300\" fill=\"#ffc400\"/>"
                    "<rect x=\"-3000000\" y=\"-2800456.25\" width=\"7472763\" height=\"2800500\" "
                    "fill=\"#ffffff\"/>"
                    "<rect x=\"5000000\" y=\"5000000\" width=\"10\" height=\"10\"/>",
                    "viewBox=\"0 0 900 600\""));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons),
            "10,53 599,53 599,446 10,446 | 10,151 599,151 599,348 10,348 | "
            "599,53 599,82 10,82 10,53");
  EXPECT_EQ(reading.clippedShapes, 1);
  EXPECT_EQ(reading.offPageShapes, 1);
  EXPECT_FALSE(reading.Lossless());
  EXPECT_EQ(
      SvgReadingMessage(reading, "flag.svg").toStdString(),
      "Opened flag.svg: 1 shape cut at the edge of the page; 1 shape wholly off the page left "
      "out; shown at 65 % of its size and centred to fit the drawing area.");
}

} // namespace
