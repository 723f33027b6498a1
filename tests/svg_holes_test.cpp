// Holes: the subpaths of one filled path become one polygon, each inner contour joined to the one
// around it by a bridge of two coincident edges, so that the fill's even-odd rule leaves the hole
// empty; a nonzero path whose inner contour winds as the outer does is filled whole. The
// property: for random straight-edged files of nested subpaths, the fill paints the interior the
// file's even-odd rule gives, row by row, against a model in whole numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "TestPolygons.h"
#include "svg/SvgContours.h"

namespace {

using namespace svgtest;

struct HoleCase {
  const char *name;
  std::string svg;
  std::string polygons;
  int bridges;
};

void PrintTo(const HoleCase &c, std::ostream *out) { *out << c.name; }

class Holes : public testing::TestWithParam<HoleCase> {};

TEST_P(Holes, AreJoinedByABridge) {
  const HoleCase &c = GetParam();
  const SvgReading reading = Read(c.svg);
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), c.polygons);
  EXPECT_EQ(reading.bridgedHoles, c.bridges);
  EXPECT_EQ(reading.Lossless(), false);
}

// The square frame of an icon set: the hole's nearest vertex (25,47) to the frame's (16,56).
const char *const Frame = "M16 16 H56V56H16V16Z M25 26 V47H46V26H25Z";
const char *const Bridged = "16,16 56,16 56,56 16,56 25,47 46,47 46,26 25,26 25,47 16,56";

INSTANTIATE_TEST_SUITE_P(
    Svg, Holes,
    testing::Values(
        HoleCase{"even_odd_frame",
                 Document(std::string("<path fill-rule=\"evenodd\" d=\"") + Frame + "\"/>"),
                 Bridged, 1},
        // Nonzero: the inner square winds against the outer here, so it is a hole too.
        HoleCase{"nonzero_opposite_winding", Document(std::string("<path d=\"") + Frame + "\"/>"),
                 Bridged, 1},
        // Nonzero, the inner one winding the same way: filled whole, as a browser fills it.
        HoleCase{"nonzero_same_winding",
                 Document("<path d=\"M16 16 H56V56H16Z M25 26 H46V47H25Z\"/>"),
                 "16,16 56,16 56,56 16,56", 0},
        HoleCase{"even_odd_same_winding_is_a_hole",
                 Document("<g style=\"fill-rule: evenodd\"><path d=\"M16 16 H56V56H16Z M25 26 "
                          "H46V47H25Z\"/></g>"),
                 "16,16 56,16 56,56 16,56 25,47 25,26 46,26 46,47 25,47 16,56", 1},
        // An island inside the hole is a polygon of its own; apart, subpaths stay apart.
        HoleCase{"island_in_a_hole",
                 Document("<path fill-rule=\"evenodd\" d=\"M0 0 H90V90H0Z M10 10 V80H80V10Z "
                          "M30 30 H60V60H30Z M200 0 H210V10H200Z\"/>"),
                 "0,0 10,10 10,80 80,80 80,10 10,10 0,0 90,0 90,90 0,90 | "
                 "30,30 60,30 60,60 30,60 | 200,0 210,0 210,10 200,10",
                 1},
        HoleCase{"two_holes_in_one",
                 Document("<path fill-rule=\"evenodd\" d=\"M0 0 H100V50H0Z M10 10 H20V20H10Z "
                          "M80 10 H90V20H80Z\"/>"),
                 "0,0 10,10 20,10 20,20 10,20 10,10 0,0 100,0 90,10 90,20 80,20 80,10 90,10 "
                 "100,0 100,50 0,50",
                 2},
        // Unfilled, a path's subpaths are outlines, and no bridge is drawn.
        HoleCase{"an_outline_is_not_bridged",
                 Document(std::string("<path fill=\"none\" d=\"") + Frame + "\"/>"),
                 "16,16 56,16 56,56 16,56 | 25,26 25,47 46,47 46,26", 0}),
    CaseName<HoleCase>);

// ---- the property ----

using Ring = std::vector<Point>;

// Whether the pixel (x, y) lies inside the rings by the even-odd rule, worked exactly in whole
// numbers: an edge meets row y where min(y0, y1) <= y < max(y0, y1), left of (x, y).
bool EvenOdd(const std::vector<Ring> &rings, int x, int y) {
  bool inside = false;
  for (const Ring &ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point &a = ring[i];
      const Point &b = ring[(i + 1) % ring.size()];
      const Point &lo = a.second < b.second ? a : b;
      const Point &hi = a.second < b.second ? b : a;
      if (y < lo.second || y >= hi.second) {
        continue;
      }
      const std::int64_t dy = hi.second - lo.second;
      // The crossing's column times dy.
      const std::int64_t cross =
          std::int64_t{lo.first} * dy + std::int64_t{y - lo.second} * (hi.first - lo.first);
      if (std::int64_t{x} * dy < cross) {
        inside = !inside;
      }
    }
  }
  return inside;
}

// Whether (x, y) is within two columns of where an edge of the rings meets its row, or near a
// vertex: there the rounding of the crossings and the vertex rule decide, the outline drawn
// after the fill covers the edge, and the fill marks a polygon's first vertex with a disc.
bool NearOutline(const std::vector<Ring> &rings, int x, int y) {
  for (const Ring &ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const Point &a = ring[i];
      const Point &b = ring[(i + 1) % ring.size()];
      if (std::abs(y - a.second) <= 6 && std::abs(x - a.first) <= 6) {
        return true;
      }
      const Point &lo = a.second < b.second ? a : b;
      const Point &hi = a.second < b.second ? b : a;
      if (y < lo.second - 1 || y > hi.second + 1) {
        continue;
      }
      if (lo.second == hi.second) {
        if (x >= std::min(a.first, b.first) - 2 && x <= std::max(a.first, b.first) + 2) {
          return true;
        }
        continue;
      }
      const std::int64_t dy = hi.second - lo.second;
      const int row = std::clamp(y, lo.second, hi.second);
      const std::int64_t cross =
          std::int64_t{lo.first} * dy + std::int64_t{row - lo.second} * (hi.first - lo.first);
      if (std::llabs(std::int64_t{x} * dy - cross) <= 2 * dy) {
        return true;
      }
    }
  }
  return false;
}

// A star-shaped ring about (cx, cy) with radii between r0 and r1, of n points.
Ring Star(std::mt19937 &random, int cx, int cy, int r0, int r1, int n, bool reverse) {
  std::uniform_int_distribution<int> radius(r0, r1);
  Ring ring;
  for (int i = 0; i < n; ++i) {
    const double a = (reverse ? -1 : 1) * 2 * M_PI * i / n;
    const int r = radius(random);
    ring.push_back({cx + static_cast<int>(std::lround(r * std::cos(a))),
                    cy + static_cast<int>(std::lround(r * std::sin(a)))});
  }
  return ring;
}

std::string PathData(const std::vector<Ring> &rings) {
  std::string d;
  for (const Ring &ring : rings) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      d += (i == 0 ? "M" : " L") + std::to_string(ring[i].first) + " " +
           std::to_string(ring[i].second);
    }
    d += " Z ";
  }
  return d;
}

TEST(SvgHolesProperty, TheFillPaintsTheFilesEvenOddInterior) {
  std::mt19937 random(28);
  std::uniform_int_distribution<int> points(6, 10);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int trial = 0; trial < 80; ++trial) {
    // An outer ring, a hole in it, perhaps an island in the hole, and perhaps a second shape
    // with a hole of its own beside the first.
    // Of six points or more, each ring holds the next one's largest radius within its smallest
    // (r cos 30 degrees), so that they nest without crossing.
    std::vector<Ring> rings;
    rings.push_back(Star(random, 160, 250, 110, 145, points(random), coin(random)));
    rings.push_back(Star(random, 160, 250, 55, 90, points(random), coin(random)));
    if (coin(random)) {
      rings.push_back(Star(random, 160, 250, 15, 40, points(random), coin(random)));
    }
    if (coin(random)) {
      rings.push_back(Star(random, 450, 250, 100, 140, points(random), coin(random)));
      rings.push_back(Star(random, 450, 250, 20, 80, points(random), coin(random)));
    }
    const std::string d = PathData(rings);
    const SvgReading reading = Read(
        Document("<path fill-rule=\"evenodd\" d=\"" + d + "\"/>", "width=\"610\" height=\"500\""));
    ASSERT_FALSE(reading.refused) << reading.problem << "\n" << d;
    const std::vector<Points> polygons = PointsOf(reading.drawing.polygons);
    // Not red: the fill marks each polygon's first vertex in red.
    const TColor colour = 0x345678;
    TestStore drawn(polygons);
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      drawn.Fill(static_cast<int>(i), colour);
    }
    // The bridges are outline too.
    std::vector<Ring> outline = rings;
    outline.insert(outline.end(), polygons.begin(), polygons.end());
    int wrong = 0;
    std::string first;
    // The rings lie within rows 105 to 395.
    for (int y = 100; y <= 400; ++y) {
      for (int x = 0; x < AreaWidth; ++x) {
        if (NearOutline(outline, x, y)) {
          continue;
        }
        const bool painted = drawn.canvas.Pixel(x, y) == colour;
        if (painted != EvenOdd(rings, x, y)) {
          if (wrong++ < 10) {
            first += " " + std::to_string(x) + "," + std::to_string(y);
          }
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "trial " << trial << ", first at " << first << "\n"
                        << d << "\n"
                        << Text(reading.drawing.polygons);
  }
}

TEST(SvgContours, ClippingKeepsThePartOnThePage) {
  const svg::Ring cut = svg::ClipToRect({{-10, 5}, {20, 5}, {20, 15}, {-10, 15}}, {0, 0, 10, 10});
  ASSERT_EQ(cut.size(), 4u);
  EXPECT_EQ(cut[0], QPointF(0, 5));
  EXPECT_EQ(cut[1], QPointF(10, 5));
  EXPECT_EQ(cut[2], QPointF(10, 10));
  EXPECT_EQ(cut[3], QPointF(0, 10));
  EXPECT_TRUE(svg::ClipToRect({{20, 20}, {30, 20}, {30, 30}}, {0, 0, 10, 10}).empty());
}

TEST(SvgContours, SimplifyingKeepsEveryPointWithinTheTolerance) {
  svg::Ring ring;
  for (int i = 0; i < 400; ++i) {
    const double a = 2 * M_PI * i / 400;
    ring.push_back({100 * std::cos(a), 100 * std::sin(a)});
  }
  const svg::Ring simple = svg::Simplify(ring, 0.25);
  EXPECT_LT(simple.size(), 70u);
  EXPECT_GT(simple.size(), 30u) << "a quarter pixel off a circle of 100 needs some 44 sides";
  for (const QPointF &p : ring) {
    double nearest = 1e9;
    for (std::size_t i = 0; i < simple.size(); ++i) {
      const QPointF a = simple[i];
      const QPointF d = simple[(i + 1) % simple.size()] - a;
      const double t =
          std::clamp(QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
      const QPointF e = p - (a + t * d);
      nearest = std::min(nearest, std::hypot(e.x(), e.y()));
    }
    EXPECT_LE(nearest, 0.25) << p.x() << "," << p.y();
  }
  // A thin sliver keeps three points.
  EXPECT_EQ(svg::Simplify({{0, 0}, {50, 0.1}, {100, 0}, {50, -0.1}}, 1).size(), 3u);
}

} // namespace
