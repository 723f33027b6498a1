// Fitting a drawing to the drawing area: each point to its nearest pixel, and a drawing that does
// not fit scaled uniformly and centred, with a margin, whatever its size or place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgFit.h"

namespace {

using namespace svgtest;

svg::Fitted Fit(const std::vector<std::vector<QPointF>> &polygons) {
  std::vector<svg::ReadPolygon> read;
  for (const std::vector<QPointF> &points : polygons) {
    svg::ReadPolygon polygon;
    polygon.points = points;
    read.push_back(polygon);
  }
  return svg::FitToArea(read);
}

TEST(SvgFit, APointOnTheAreaGoesToItsNearestPixelAndHalvesUp) {
  // The largest doubles below a half: adding 0.5 in a double would round them up.
  const double belowHalf = 0.49999999999999994;
  const double belowOneAndAHalf = 1.4999999999999998;
  const std::pair<QPointF, std::string> rows[] = {
      {{0.5, 1.5}, "1,2"},           {{belowHalf, belowOneAndAHalf}, "0,1"},
      {{-belowHalf, 2.5}, "0,3"},    {{1e-300, -1e-300}, "0,0"},
      {{609.49, 499.49}, "609,499"}, {{100.4999, 100.5}, "100,101"},
  };
  for (const auto &[point, pixel] : rows) {
    const svg::Fitted fitted = Fit({{point}});
    EXPECT_FALSE(fitted.scaled);
    EXPECT_EQ(Text(fitted.polygons), pixel) << point.x() << "," << point.y();
  }
}

TEST(SvgFit, ADrawingOffTheAreaIsScaledIntoItsRoomAndCentred) {
  struct Row {
    const char *name;
    std::vector<std::vector<QPointF>> polygons;
    std::string pixels;
    double scale;
  };
  const Row rows[] = {
      // One point past the half on the right is off the area.
      {"a point just off the area",
       {{{609.5, 10}, {0, 10}, {0, 20}}},
       "599,245 10,245 10,254",
       589 / 609.5},
      {"a point alone is centred", {{{700, 10}}}, "305,250", 1},
      {"a level line fills the width", {{{-100, 7}, {900, 7}}}, "10,250 599,250", 0.589},
      {"an upright line fills the height", {{{3, -1000}, {3, 1000}}}, "305,10 305,489", 0.2395},
      {"the tighter side sets the scale",
       {{{0, 0}, {2000, 0}}, {{0, 0}, {0, 100}}},
       "10,235 599,235 | 10,235 10,264",
       0.2945},
  };
  for (const Row &row : rows) {
    const svg::Fitted fitted = Fit(row.polygons);
    EXPECT_TRUE(fitted.scaled) << row.name;
    EXPECT_DOUBLE_EQ(fitted.scale, row.scale) << row.name;
    EXPECT_EQ(Text(fitted.polygons), row.pixels) << row.name;
  }
}

TEST(SvgFit, KeepsEachPolygonsFirstClick) {
  std::vector<svg::ReadPolygon> read(2);
  read[0].points = {{1, 1}, {5, 1}, {1, 5}};
  read[0].own.firstClick = 2;
  read[1].points = {{1, 1}, {5, 1}};
  const svg::Fitted fitted = svg::FitToArea(read);
  ASSERT_EQ(fitted.polygons.size(), 2u);
  EXPECT_EQ(fitted.polygons[0].firstClick, 2);
  EXPECT_EQ(fitted.polygons[1].firstClick, 0);
}

TEST(Svg, RoundedToTheNearestPixel) {
  ExpectPolygons({"rounded_to_the_nearest_pixel",
                  Document("<polygon points=\"10.5,10.49 -0.4,20.5 30.51,499.4\"/>"),
                  {{{11, 10}, {0, 21}, {31, 499}}}});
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
            "Opened big.svg: 2 shapes without a fill painted black, as a browser paints them; "
            "shown at 59 % of its size and centred to fit the drawing area.");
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

} // namespace
