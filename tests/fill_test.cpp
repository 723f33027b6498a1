// The scan-line fill: rotation, the edge list and its vertex rule, the row scan, and a property
// test against the exact even-odd interior of generated polygons.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedPolygons.h"
#include "PixelRuns.h"
#include "store/Fillora.h"

namespace {

using Point = std::pair<int, int>;
using Points = std::vector<Point>;

constexpr TColor kFill = 0x00C000;

using generated::GeneratePolygon;
using generated::PolygonKindNames;
using generated::PolygonKinds;
using generated::PropertySeed;
using generated::PropertyTrials;

struct Drawing {
  TCanvas canvas{610, 500};
  Fillora store{&canvas};

  explicit Drawing(const std::vector<Points> &polygons) {
    for (const Points &polygon : polygons) {
      store.AppendSeparator();
      for (const auto &[x, y] : polygon) {
        store.AppendVertex(x, y);
      }
    }
    store.IndexPolygons();
  }

  void Fill(int index, TColor color = kFill) {
    store.ComputeBounds(index);
    store.FillPolygon(index, color);
  }

  Points EdgeList() const {
    Points points;
    for (int k = 0; k <= store.EdgeLast; ++k) {
      points.push_back({store.Edges[k].x, store.Edges[k].y});
    }
    return points;
  }

  Points PolygonPoints(int index) const {
    Points points;
    const PolygonEntry &e = store.PolygonTable[index];
    for (int i = e.start; i < e.start + e.count; ++i) {
      points.push_back({store.Vertices[i].x, store.Vertices[i].y});
    }
    return points;
  }

  // The crossings of row y as the scan finds them, before sorting.
  std::vector<int> CrossingsFound(int y) const {
    std::vector<int> found;
    for (int k = 0; k + 1 <= store.EdgeLast; k += 2) {
      const Vertex &p = store.Edges[k];
      const Vertex &q = store.Edges[k + 1];
      if (std::min(p.y, q.y) <= y && y <= std::max(p.y, q.y)) {
        found.push_back(Fillora::CrossingX(p, q, y));
      }
    }
    return found;
  }

  // The painted columns of row y as runs [first, last].
  std::vector<Point> Runs(int y) {
    return RunsOf([this](int x, int row) { return canvas.Pixel(x, row); }, y, kFill);
  }
};

std::string Text(const Points &points) {
  std::ostringstream out;
  for (std::size_t i = 0; i < points.size(); ++i) {
    out << (i % 2 == 0 && i > 0 ? " | "
            : i > 0             ? ", "
                                : "")
        << "(" << points[i].first << ", " << points[i].second << ")";
  }
  return out.str();
}

TEST(Fill, CrossingXTruncatesTowardZero) {
  EXPECT_EQ(Fillora::CrossingX({0, 0, 0}, {0, 10, 3}, 1), 3);
  EXPECT_EQ(Fillora::CrossingX({0, 10, 0}, {0, 0, 3}, 1), 7);
  EXPECT_EQ(Fillora::CrossingX({0, 25, 40}, {0, 80, 40}, 40), 25) << "a level pair: its first x";
}

struct EdgeCase {
  const char *name;
  Points entered;
  Points rotated;
  Points edges;
  std::vector<std::pair<int, std::vector<int>>> rowsFound; // row, crossings in the order found
};

void PrintTo(const EdgeCase &c, std::ostream *out) { *out << c.name; }

class EdgeListTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeListTest, RotatesBuildsAndCrosses) {
  const EdgeCase &c = GetParam();
  Drawing d({c.entered});
  d.store.ComputeBounds(0);
  d.store.RotateToStart(0);
  EXPECT_EQ(Text(d.PolygonPoints(0)), Text(c.rotated));
  d.store.BuildEdgeList(0);
  EXPECT_EQ(Text(d.EdgeList()), Text(c.edges));
  EXPECT_EQ(d.store.EdgeLast % 2, 1);
  for (const auto &[row, crossings] : c.rowsFound) {
    EXPECT_EQ(d.CrossingsFound(row), crossings) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fill, EdgeListTest,
    testing::Values(
        EdgeCase{"quadrilateral",
                 {{50, 20}, {150, 60}, {120, 180}, {30, 120}},
                 {{120, 180}, {30, 120}, {50, 20}, {150, 60}},
                 {{120, 180},
                  {30, 120},
                  {30, 119},
                  {50, 20},
                  {50, 20},
                  {150, 60},
                  {149, 61},
                  {120, 180}},
                 {{40, {45, 100}}, {100, {33, 140}}, {120, {30, 135}}, {150, {75, 128}}}},
        EdgeCase{"pentagon_with_level_top",
                 {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}},
                 {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}},
                 {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {59, 41}, {40, 55}, {34, 56}, {10, 60}},
                 {{11, {10, 40}}, {40, {10, 60}}}},
        EdgeCase{"flat_bottomed_triangle",
                 {{100, 50}, {40, 150}, {160, 150}},
                 {{40, 150}, {160, 150}, {100, 50}},
                 {{40, 150}, {160, 150}, {160, 150}, {100, 50}, {100, 50}, {40, 150}},
                 {{51, {101, 100}}, {100, {130, 70}}, {149, {160, 41}}}},
        EdgeCase{"rectangle_clockwise",
                 {{10, 10}, {100, 10}, {100, 80}, {10, 80}},
                 {{10, 80}, {10, 10}, {100, 10}, {100, 80}},
                 {{10, 80}, {10, 10}, {100, 10}, {100, 80}, {100, 80}, {10, 80}},
                 {{11, {10, 100}}, {79, {10, 100}}}},
        EdgeCase{"rectangle_anticlockwise",
                 {{10, 10}, {10, 80}, {100, 80}, {100, 10}},
                 {{10, 80}, {100, 80}, {100, 10}, {10, 10}},
                 {{10, 80}, {100, 80}, {100, 80}, {100, 10}, {10, 10}, {10, 80}},
                 {{11, {100, 10}}, {79, {100, 10}}}},
        EdgeCase{"closed_by_clicking_the_first_point_again",
                 {{100, 100}, {200, 100}, {150, 200}, {100, 100}},
                 {{150, 200}, {100, 100}, {100, 100}, {200, 100}},
                 {{150, 200}, {100, 100}, {200, 100}, {150, 200}},
                 {{101, {101, 200}}, {150, {125, 175}}}}),
    [](const testing::TestParamInfo<EdgeCase> &row) { return std::string(row.param.name); });

// The painted runs of chosen rows, [first, last] inclusive.
struct RowCase {
  const char *name;
  Points polygon;
  int firstRow, lastRow; // every row painted; rows just outside are not
  std::vector<std::pair<int, std::vector<Point>>> runs;
};

void PrintTo(const RowCase &c, std::ostream *out) { *out << c.name; }

class RowScanTest : public testing::TestWithParam<RowCase> {};

TEST_P(RowScanTest, PaintsTheRuns) {
  const RowCase &c = GetParam();
  Drawing d({c.polygon});
  d.Fill(0);
  EXPECT_TRUE(d.Runs(c.firstRow - 1).empty()) << "row " << c.firstRow - 1;
  EXPECT_TRUE(d.Runs(c.lastRow + 1).empty()) << "row " << c.lastRow + 1;
  for (int y = c.firstRow; y <= c.lastRow; ++y) {
    EXPECT_FALSE(d.Runs(y).empty()) << "row " << y << " left unpainted";
  }
  for (const auto &[row, runs] : c.runs) {
    EXPECT_EQ(d.Runs(row), runs) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fill, RowScanTest,
    testing::Values(
        RowCase{"quadrilateral",
                {{50, 20}, {150, 60}, {120, 180}, {30, 120}},
                21,
                179,
                {{40, {{45, 99}}}, {100, {{33, 139}}}, {120, {{30, 134}}}, {150, {{75, 127}}}}},
        RowCase{"pentagon",
                {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}},
                11,
                59,
                {{11, {{10, 39}}}, {40, {{10, 59}}}}},
        // Two crossings are used in the order found: 130 then 70 paints 71 to 130.
        RowCase{"flat_bottomed_triangle",
                {{100, 50}, {40, 150}, {160, 150}},
                51,
                149,
                {{100, {{71, 130}}}}},
        RowCase{"rectangle_clockwise",
                {{10, 10}, {100, 10}, {100, 80}, {10, 80}},
                11,
                79,
                {{11, {{10, 99}}}, {50, {{10, 99}}}, {79, {{10, 99}}}}},
        RowCase{"rectangle_anticlockwise",
                {{10, 10}, {10, 80}, {100, 80}, {100, 10}},
                11,
                79,
                {{11, {{11, 100}}}, {50, {{11, 100}}}, {79, {{11, 100}}}}},
        RowCase{"l_shape",
                {{10, 10}, {40, 10}, {40, 60}, {90, 60}, {90, 90}, {10, 90}},
                11,
                89,
                {{30, {{10, 39}}}, {75, {{10, 89}}}}},
        RowCase{"mirrored_l_shape",
                {{60, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 60}, {60, 60}},
                11,
                89,
                {{30, {{60, 89}}}, {75, {{10, 89}}}}},
        // Four crossings, sorted: the notch between the second and third stays unpainted.
        RowCase{"concave_notch",
                {{10, 10}, {50, 60}, {90, 10}, {90, 100}, {10, 100}},
                11,
                99,
                {{30, {{10, 25}, {74, 89}}}}}),
    [](const testing::TestParamInfo<RowCase> &row) { return std::string(row.param.name); });

TEST(Fill, ExtremeVertexGivesTwoEqualCrossings) {
  // (50, 60) is lower than both its neighbours, (50, 70) higher than both.
  Drawing d({{{10, 10}, {50, 60}, {90, 10}, {90, 100}, {50, 70}, {10, 100}}});
  d.store.ComputeBounds(0);
  d.store.RotateToStart(0);
  d.store.BuildEdgeList(0);
  for (int row : {60, 70}) {
    std::vector<int> found = d.CrossingsFound(row);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<int>{10, 50, 50, 90})) << "row " << row;
  }
}

TEST(Fill, SortCrossingsOrdersAscendingWithTies) {
  TCanvas canvas(10, 10);
  Fillora store(&canvas);
  const int values[] = {40, 7, 7, -3, 500, 0, 7, 12};
  std::copy(std::begin(values), std::end(values), store.Crossings);
  store.Crossings[8] = 99; // past n, untouched
  store.SortCrossings(8);
  const int sorted[] = {-3, 0, 7, 7, 7, 12, 40, 500};
  EXPECT_TRUE(std::equal(std::begin(sorted), std::end(sorted), store.Crossings));
  EXPECT_EQ(store.Crossings[8], 99);
}

TEST(Fill, SecondFillKeepsTheRotatedOrder) {
  Drawing d({{{50, 20}, {150, 60}, {120, 180}, {30, 120}}});
  d.Fill(0);
  const Points once = d.PolygonPoints(0);
  const std::vector<int> tags = {d.store.Vertices[1].tag, d.store.Vertices[2].tag};
  d.Fill(0);
  EXPECT_EQ(d.PolygonPoints(0), once);
  EXPECT_EQ(once.front(), Point(120, 180));
  EXPECT_EQ(d.store.Vertices[1].tag, tags[0]) << "whole records move, tags included";
  EXPECT_EQ(d.store.Vertices[1].tag, 3);
  EXPECT_EQ(d.store.Vertices[2].tag, tags[1]);
}

TEST(Fill, TooFewOrTooManyVerticesAreNotFilled) {
  Points line = {{10, 10}, {100, 100}};
  Points big;
  for (int i = 0; i < 51; ++i) {
    const double a = 2 * M_PI * i / 51;
    big.push_back(
        {300 + static_cast<int>(200 * std::cos(a)), 250 + static_cast<int>(200 * std::sin(a))});
  }
  Drawing d({line, big, {{5, 5}}});
  d.store.Edges[0] = {0, -77, -77};
  for (int i = 0; i < 3; ++i) {
    d.Fill(i);
    EXPECT_EQ(d.store.Edges[0].x, -77) << "polygon " << i << " got an edge list";
  }
  EXPECT_EQ(d.PolygonPoints(1).front(), big.front()) << "not rotated";
  for (int y = 0; y < 500; ++y) {
    ASSERT_TRUE(d.Runs(y).empty()) << "row " << y;
  }
}

TEST(Fill, FiftyVerticesAreFilled) {
  Points star;
  for (int i = 0; i < 50; ++i) {
    const double a = 2 * M_PI * i / 50;
    const double r = i % 2 == 0 ? 240 : 120;
    star.push_back(
        {305 + static_cast<int>(r * std::cos(a)), 250 + static_cast<int>(r * std::sin(a))});
  }
  Drawing d({star});
  d.Fill(0);
  EXPECT_EQ(d.canvas.Pixel(305, 250), kFill);
  EXPECT_EQ(d.store.EdgeLast, 99) << "every edge entered";
}

// ---- property test ----

// The exact even-odd interior of row y: the sorted columns where the row crosses the outline,
// each edge taken half-open (min <= y < max) so that a vertex on the row counts once.
std::vector<double> ExactCrossings(const Points &polygon, int y) {
  std::vector<double> xs;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point &p = polygon[i];
    const Point &q = polygon[(i + 1) % polygon.size()];
    if (std::min(p.second, q.second) <= y && y < std::max(p.second, q.second)) {
      xs.push_back(p.first +
                   static_cast<double>(y - p.second) * (q.first - p.first) / (q.second - p.second));
    }
  }
  std::sort(xs.begin(), xs.end());
  return xs;
}

// The columns of row y within `margin` pixels of the outline: the outline's own pixels, where a
// run may end a little early or late. Each edge covers the columns it reaches within `margin`
// rows of y, widened by `margin`.
std::vector<bool> NearOutline(const Points &polygon, int y, int margin) {
  std::vector<bool> near(610, false);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point &p = polygon[i];
    const Point &q = polygon[(i + 1) % polygon.size()];
    const double top = std::max<double>(std::min(p.second, q.second), y - margin);
    const double bottom = std::min<double>(std::max(p.second, q.second), y + margin);
    if (top > bottom) {
      continue;
    }
    double left = std::min(p.first, q.first);
    double right = std::max(p.first, q.first);
    if (p.second != q.second) {
      auto at = [&](double row) {
        return p.first + (row - p.second) * (q.first - p.first) / (q.second - p.second);
      };
      left = std::min(at(top), at(bottom));
      right = std::max(at(top), at(bottom));
    }
    const int from = std::max(0, static_cast<int>(std::floor(left)) - margin);
    const int to = std::min(609, static_cast<int>(std::ceil(right)) + margin);
    for (int x = from; x <= to; ++x) {
      near[x] = true;
    }
  }
  return near;
}

TEST(FillProperty, RowsHaveEvenCrossingsAndRunsMatchTheExactInterior) {
  std::mt19937 random(PropertySeed);
  for (int trial = 0; trial < PropertyTrials; ++trial) {
    const int kind = trial % PolygonKinds;
    const Points polygon = GeneratePolygon(random, kind);
    Drawing d({polygon});
    d.Fill(0);
    const PolygonEntry &e = d.store.PolygonTable[0];
    for (int y = e.ymin + 1; y <= e.ymax - 1; ++y) {
      ASSERT_EQ(d.CrossingsFound(y).size() % 2, 0u)
          << PolygonKindNames[kind] << " " << Text(polygon) << " row " << y;
      const std::vector<double> exact = ExactCrossings(polygon, y);
      const std::vector<bool> near = NearOutline(polygon, y, 2);
      std::size_t passed = 0; // exact crossings left of the pixel
      for (int x = 0; x < 610; ++x) {
        while (passed < exact.size() && exact[passed] < x) {
          ++passed;
        }
        if (near[x]) {
          continue;
        }
        const bool inside = passed % 2 == 1;
        const bool painted = d.canvas.Pixel(x, y) == kFill;
        ASSERT_EQ(painted, inside)
            << PolygonKindNames[kind] << " " << Text(polygon) << " row " << y << " column " << x;
      }
    }
  }
}

} // namespace
