// The scan-line fill: rotation, the edge list and its vertex rule, the row scan, the debug check
// of the edge list, and a property test of generated polygons against a plain model of the fill
// and against their exact even-odd interior.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FillModel.h"
#include "GeneratedPolygons.h"
#include "PixelRuns.h"
#include "TestPolygons.h"
#include "fill/FillTrace.h"
#include "store/Fillora.h"

namespace {

using generated::GeneratePolygon;
using generated::PolygonKindNames;
using generated::PolygonKinds;
using generated::PropertySeed;
using generated::PropertyTrials;

// The store's edge list, point by point.
Points EdgeList(const Fillora &store) {
  Points points;
  for (int k = 0; k <= store.EdgeLast; ++k) {
    points.push_back({store.Edges[k].x, store.Edges[k].y});
  }
  return points;
}

// The pairs of the edge list marked shortened, numbered from 0.
std::vector<int> ShortenedPairs(const Fillora &store) {
  std::vector<int> pairs;
  for (int k = 0; k <= store.EdgeLast; k += 2) {
    if (store.Edges[k].tag == Fillora::ShortenedPair) {
      pairs.push_back(k / 2);
    }
  }
  return pairs;
}

Points PolygonPoints(const Fillora &store, int index) {
  Points points;
  const PolygonEntry &e = store.PolygonTable[index];
  for (int i = e.start; i < e.start + e.count; ++i) {
    points.push_back({store.Vertices[i].x, store.Vertices[i].y});
  }
  return points;
}

// The painted columns of row y as runs [first, last].
std::vector<Point> Runs(TCanvas &canvas, int y) {
  return RunsOf([&canvas](int x, int row) { return canvas.Pixel(x, row); }, y, kFill);
}

// The points two by two, as the edge list pairs them: "(120, 180), (30, 120) | (30, 120), ...".
std::string PairText(const Points &points) {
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

struct EdgeListCase {
  const char *name;
  Points entered;
  Points rotated;
  Points edges;               // each pair its edge's own vertices
  std::vector<int> shortened; // the pairs that leave their first vertex's row out, from 0
  std::vector<std::pair<int, std::vector<int>>> rowsFound; // row, crossings in the order found
};

void PrintTo(const EdgeListCase &c, std::ostream *out) { *out << c.name; }

class EdgeListTest : public testing::TestWithParam<EdgeListCase> {};

// Filled with a trace attached: the rotation and the edge list stay in the store, the crossings of
// each row are in the trace. (The vertex rule's case of every edge: vertex_rule_test.)
TEST_P(EdgeListTest, RotatesBuildsAndCrosses) {
  const EdgeListCase &c = GetParam();
  TestStore d(c.entered);
  FillTrace trace;
  d.Fill(0, kFill, &trace);
  EXPECT_EQ(PairText(PolygonPoints(d.store, 0)), PairText(c.rotated));
  EXPECT_EQ(PairText(EdgeList(d.store)), PairText(c.edges));
  EXPECT_EQ(ShortenedPairs(d.store), c.shortened);
  ASSERT_EQ(trace.polygons.size(), 1u);
  const TracePolygon &p = trace.polygons[0];

  Points entered;
  std::vector<int> shortened;
  for (const TraceEdge &edge : p.edges) {
    if (edge.entered) {
      if (edge.shortened) {
        shortened.push_back(static_cast<int>(entered.size() / 2));
      }
      entered.push_back({edge.from.x, edge.from.y});
      entered.push_back({edge.to.x, edge.to.y});
    }
  }
  EXPECT_EQ(PairText(entered), PairText(c.edges)) << "the trace's entered edges are the edge list";
  EXPECT_EQ(shortened, c.shortened) << "the trace's shortened edges are the list's";
  ASSERT_FALSE(p.edges.empty());
  EXPECT_TRUE(p.edges.back().closing);

  EXPECT_EQ(static_cast<int>(p.rows.size()), p.ymax - p.ymin - 1);
  for (const auto &[row, crossings] : c.rowsFound) {
    ASSERT_EQ(p.rows[row - p.ymin - 1].y, row);
    EXPECT_EQ(std::vector<int>(p.rows[row - p.ymin - 1].found), crossings) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fill, EdgeListTest,
    testing::Values(
        // Row 40 meets the edge from (30, 120) to (50, 20) at 30 + (-80)(20) / (-100) = 46 and
        // row 100 the closing edge from (150, 60) at 150 + (40)(-30) / 120 = 140.
        EdgeListCase{"quadrilateral",
                     kQuadrilateral,
                     {{120, 180}, {30, 120}, {50, 20}, {150, 60}},
                     {{120, 180},
                      {30, 120},
                      {30, 120},
                      {50, 20},
                      {50, 20},
                      {150, 60},
                      {150, 60},
                      {120, 180}},
                     {1, 3},
                     {{40, {46, 100}}, {100, {34, 140}}, {120, {30, 135}}, {150, {75, 128}}}},
        // Row 43 meets the edge from (60, 40) to (40, 55) at 60 + (3)(-20) / 15 = 56.
        EdgeListCase{
            "pentagon_with_level_top",
            kPentagon,
            {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}},
            {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {60, 40}, {40, 55}, {40, 55}, {10, 60}},
            {2, 3},
            {{11, {10, 40}}, {40, {10, 60}}, {41, {10, 59}}, {43, {10, 56}}}},
        EdgeListCase{"flat_bottomed_triangle",
                     kFlatBottomedTriangle,
                     {{40, 150}, {160, 150}, {100, 50}},
                     {{40, 150}, {160, 150}, {160, 150}, {100, 50}, {100, 50}, {40, 150}},
                     {},
                     {{51, {101, 100}}, {100, {130, 70}}, {149, {160, 41}}}},
        EdgeListCase{"rectangle_clockwise",
                     kRectangleClockwise,
                     {{10, 80}, {10, 10}, {100, 10}, {100, 80}},
                     {{10, 80}, {10, 10}, {100, 10}, {100, 80}, {100, 80}, {10, 80}},
                     {},
                     {{11, {10, 100}}, {79, {10, 100}}}},
        EdgeListCase{"rectangle_anticlockwise",
                     kRectangleAnticlockwise,
                     {{10, 80}, {100, 80}, {100, 10}, {10, 10}},
                     {{10, 80}, {100, 80}, {100, 80}, {100, 10}, {10, 10}, {10, 80}},
                     {},
                     {{11, {100, 10}}, {79, {100, 10}}}},
        EdgeListCase{"closed_by_clicking_the_first_point_again",
                     kClosedTriangle,
                     {{150, 200}, {100, 100}, {100, 100}, {200, 100}},
                     {{150, 200}, {100, 100}, {200, 100}, {150, 200}},
                     {},
                     {{101, {101, 200}}, {150, {125, 175}}}}),
    [](const testing::TestParamInfo<EdgeListCase> &row) { return std::string(row.param.name); });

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
  TestStore d(c.polygon);
  d.Fill(0);
  EXPECT_TRUE(Runs(d.canvas, c.firstRow - 1).empty()) << "row " << c.firstRow - 1;
  EXPECT_TRUE(Runs(d.canvas, c.lastRow + 1).empty()) << "row " << c.lastRow + 1;
  for (int y = c.firstRow; y <= c.lastRow; ++y) {
    EXPECT_FALSE(Runs(d.canvas, y).empty()) << "row " << y << " left unpainted";
  }
  for (const auto &[row, runs] : c.runs) {
    EXPECT_EQ(Runs(d.canvas, row), runs) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fill, RowScanTest,
    testing::Values(
        // Row 30 from 48, where the edge from (30, 120) to (50, 20) passes exactly, to 74; row
        // 139 up to the closing edge's 150 + (79)(-30) / 120 = 150 - 19 = 131.
        RowCase{"quadrilateral",
                kQuadrilateral,
                21,
                179,
                {{30, {{48, 74}}},
                 {40, {{46, 99}}},
                 {100, {{34, 139}}},
                 {120, {{30, 134}}},
                 {139, {{59, 130}}},
                 {150, {{75, 127}}}}},
        RowCase{"pentagon", kPentagon, 11, 59, {{11, {{10, 39}}}, {40, {{10, 59}}}}},
        // Two crossings are used in the order found: 130 then 70 paints 71 to 130.
        RowCase{"flat_bottomed_triangle", kFlatBottomedTriangle, 51, 149, {{100, {{71, 130}}}}},
        RowCase{"rectangle_clockwise",
                kRectangleClockwise,
                11,
                79,
                {{11, {{10, 99}}}, {50, {{10, 99}}}, {79, {{10, 99}}}}},
        RowCase{"rectangle_anticlockwise",
                kRectangleAnticlockwise,
                11,
                79,
                {{11, {{11, 100}}}, {50, {{11, 100}}}, {79, {{11, 100}}}}},
        RowCase{"l_shape", kLShape, 11, 89, {{30, {{10, 39}}}, {75, {{10, 89}}}}},
        RowCase{"mirrored_l_shape", kMirroredLShape, 11, 89, {{30, {{60, 89}}}, {75, {{10, 89}}}}},
        // Four crossings, sorted: the notch between the second and third stays unpainted.
        RowCase{"concave_notch", kNotch, 11, 99, {{30, {{10, 25}, {74, 89}}}}}),
    [](const testing::TestParamInfo<RowCase> &row) { return std::string(row.param.name); });

TEST(Fill, ExtremeVertexGivesTwoEqualCrossings) {
  // (50, 60) is lower than both its neighbours, (50, 70) higher than both.
  TestStore d(kNotchAndPeak);
  FillTrace trace;
  d.Fill(0, kFill, &trace);
  for (int row : {60, 70}) {
    EXPECT_EQ(std::vector<int>(trace.polygons.at(0).rows.at(row - 11).sorted),
              (std::vector<int>{10, 50, 50, 90}))
        << "row " << row;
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
  TestStore d(kQuadrilateral);
  d.Fill(0);
  const Points once = PolygonPoints(d.store, 0);
  const std::vector<int> tags = {d.store.Vertices[1].tag, d.store.Vertices[2].tag};
  d.Fill(0);
  EXPECT_EQ(PolygonPoints(d.store, 0), once);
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
  TestStore d({line, big, {{5, 5}}});
  d.store.Edges[0] = {0, -77, -77};
  for (int i = 0; i < 3; ++i) {
    d.Fill(i);
    EXPECT_EQ(d.store.Edges[0].x, -77) << "polygon " << i << " got an edge list";
  }
  EXPECT_EQ(PolygonPoints(d.store, 1).front(), big.front()) << "not rotated";
  for (int y = 0; y < 500; ++y) {
    ASSERT_TRUE(Runs(d.canvas, y).empty()) << "row " << y;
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
  TestStore d(star);
  d.Fill(0);
  EXPECT_EQ(d.canvas.Pixel(305, 250), kFill);
  EXPECT_EQ(d.store.EdgeLast, 99) << "every edge entered";
}

// ---- the debug check of the edge list ----

// Only where the debug checks are compiled in (no NDEBUG: the sanitizer build).
#ifndef NDEBUG

// A list that breaks one of its invariants, and the check that must catch it. With no change
// given, the polygon itself gives a list the check refuses.
struct BrokenList {
  const char *name;
  Points polygon;
  std::function<void(Fillora &)> change;
  const char *message;
};

void PrintTo(const BrokenList &c, std::ostream *out) { *out << c.name; }

class EdgeListCheckDeathTest : public testing::TestWithParam<BrokenList> {};

TEST_P(EdgeListCheckDeathTest, RefusesTheBrokenList) {
  const BrokenList &c = GetParam();
  EXPECT_DEATH(
      {
        TestStore d(c.polygon);
        d.Fill(0);
        if (c.change) {
          c.change(d.store);
          d.store.ValidateEdgeList(0);
        }
      },
      c.message);
}

// The quadrilateral's list: (120, 180), (30, 120) | (30, 120), (50, 20) | (50, 20), (150, 60) |
// (150, 60), (120, 180), its second and last pairs shortened.
constexpr int kShortened = Fillora::ShortenedPair;
INSTANTIATE_TEST_SUITE_P(
    Fill, EdgeListCheckDeathTest,
    testing::Values(
        BrokenList{"first_edge_shortened", kQuadrilateral,
                   [](Fillora &f) { f.Edges[0].tag = kShortened; }, "first edge is entered whole"},
        BrokenList{"first_edge_from_elsewhere", kQuadrilateral,
                   [](Fillora &f) { f.Edges[0].y = 179; }, "first edge is entered whole"},
        // The shortened start as a pair's own point, as the list once had it.
        BrokenList{"inner_pair_from_a_new_point", kQuadrilateral,
                   [](Fillora &f) {
                     f.Edges[2] = {kShortened, 30, 119};
                   },
                   "starts at its edge's first vertex"},
        BrokenList{"closing_edge_from_a_new_point", kQuadrilateral,
                   [](Fillora &f) {
                     f.Edges[6] = {kShortened, 149, 61};
                   },
                   "closing edge starts at the last vertex"},
        BrokenList{"inner_pair_ending_beside_its_vertex", kQuadrilateral,
                   [](Fillora &f) { f.Edges[3].x = 51; }, "ends at its edge's end vertex"},
        BrokenList{"mark_on_the_end_vertex", kQuadrilateral,
                   [](Fillora &f) { f.Edges[3].tag = kShortened; }, "marked on its first point"},
        BrokenList{"level_closing_edge_shortened", kRectangleClockwise,
                   [](Fillora &f) { f.Edges[f.EdgeLast - 1].tag = kShortened; },
                   "goes down from the last vertex"},
        BrokenList{"closing_edge_ending_elsewhere", kQuadrilateral,
                   [](Fillora &f) { f.Edges[7].x = 121; }, "ends at the first vertex"},
        BrokenList{"a_level_edge_entered", kPentagon,
                   [](Fillora &f) {
                     for (int k = 7; k >= 2; --k) {
                       f.Edges[k + 2] = f.Edges[k];
                     }
                     f.Edges[2] = {0, 10, 10};
                     f.Edges[3] = {0, 40, 10};
                     f.EdgeLast = 9;
                   },
                   "one pair for each edge but the inner level ones"},
        BrokenList{"half_a_pair", kQuadrilateral, [](Fillora &f) { f.EdgeLast = 6; },
                   "whole pairs"},
        // What a press outside the drawing area could once store.
        BrokenList{"a_vertex_off_the_area",
                   {{50, 20}, {700, 60}, {120, 180}, {30, 120}},
                   nullptr,
                   "lies on the drawing area"}),
    [](const testing::TestParamInfo<BrokenList> &row) { return std::string(row.param.name); });

#endif // NDEBUG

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
std::vector<char> NearOutline(const Points &polygon, int y, int margin) {
  std::vector<char> near(610, 0);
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
      near[x] = 1;
    }
  }
  return near;
}

// Fills `polygon` with a trace and without. On every row the crossings found and sorted are the
// model's, every pixel of the row is painted exactly as the model's runs say, and without a trace
// the fill paints the same. With `exact`, also an even number of crossings on each row, and away
// from the outline the runs agree with the exact interior. `shape` names the polygon on failure.
void ExpectRowsOfTheModel(const Points &polygon, const std::string &shape, bool exact) {
  const std::uint32_t fill = TBitmap::ToWord(kFill);
  TestStore d(polygon);
  FillTrace trace;
  d.Fill(0, kFill, &trace);
  TestStore plain(polygon);
  plain.Fill(0);
  const std::vector<model::Edge> edges = model::Edges(polygon);
  const PolygonEntry &e = d.store.PolygonTable[0];
  const std::vector<TraceRow> &rows = trace.polygons.at(0).rows;
  ASSERT_EQ(static_cast<int>(rows.size()), std::max(e.ymax - e.ymin - 1, 0)) << PointsText(polygon);
  for (const TraceRow &row : rows) {
    const int y = row.y;
    const std::string where = shape + " row " + std::to_string(y);
    const std::vector<int> found = model::Crossings(edges, y);
    if (exact) {
      ASSERT_EQ(found.size() % 2, 0u) << where;
    }
    ASSERT_EQ(std::vector<int>(row.found), found) << where;
    const std::vector<int> paired = model::Paired(found);
    ASSERT_EQ(std::vector<int>(row.sorted), paired) << where;
    std::vector<char> run(610, 0);
    model::PaintedColumns(paired, [&run](int x) { run[x] = 1; });
    const std::uint32_t *shown = d.canvas.Bitmap().Bits() + y * 610;
    const std::uint32_t *untraced = plain.canvas.Bitmap().Bits() + y * 610;
    ASSERT_TRUE(std::equal(shown, shown + 610, untraced))
        << where << ": painted otherwise untraced";
    const std::vector<double> crossings =
        exact ? ExactCrossings(polygon, y) : std::vector<double>();
    const std::vector<char> near = exact ? NearOutline(polygon, y, 2) : std::vector<char>();
    std::size_t passed = 0; // exact crossings left of the pixel
    // Checked with a plain test on every pixel: a failure message is made only on a failure.
    for (int x = 0; x < 610; ++x) {
      const bool painted = shown[x] == fill;
      if (painted != (run[x] == 1)) {
        FAIL() << where << " column " << x << (painted ? " painted" : " not painted");
      }
      if (!exact) {
        continue;
      }
      while (passed < crossings.size() && crossings[passed] < x) {
        ++passed;
      }
      if (near[x] == 0 && painted != (passed % 2 == 1)) {
        FAIL() << where << " column " << x << (painted ? " painted" : " not painted")
               << ", away from the outline";
      }
    }
  }
}

// On every row: the crossings found and sorted are the model's, every pixel of the row is painted
// exactly as the model's runs say, and away from the outline the runs agree with the exact
// interior. Without a trace the fill paints the same.
TEST(FillProperty, RowsMatchTheModelAndTheExactInterior) {
  std::mt19937 random(PropertySeed);
  for (int trial = 0; trial < PropertyTrials; ++trial) {
    const int kind = trial % PolygonKinds;
    const Points polygon = GeneratePolygon(random, kind);
    const std::string shape = std::string(PolygonKindNames[kind]) + " " + PointsText(polygon);
    ASSERT_NO_FATAL_FAILURE(ExpectRowsOfTheModel(polygon, shape, true));
  }
}

// Polygons whose rows meet many edges, up to the 50 a polygon can make a row meet, in an order
// that changes from row to row: a zigzag between a band at the top and one at the bottom, its
// edges crossing one another, and combs of jagged teeth.
Points ManyEdgePolygon(std::mt19937 &random, int kind) {
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Points p;
  if (kind == 0) {
    const int n = any(6, Fillora::MaxPolygonVertices);
    for (int i = 0; i < n; ++i) {
      p.push_back({any(0, 609), i % 2 == 0 ? any(0, 120) : any(380, 499)});
    }
    return p;
  }
  const int teeth = any(3, 24);
  const int spine = any(20, 80);
  p = {{5, 5}, {605, 5}, {605, spine}};
  for (int k = 1; k < teeth; ++k) {
    const int x = 605 - 600 * k / teeth;
    p.push_back({x + any(-30, 30), any(spine + 1, 499)});
    p.push_back({x + any(-10, 10), spine + any(0, 3)});
  }
  p.push_back({5, any(spine + 1, 499)});
  return p;
}

// On every row of a polygon whose rows meet many edges, the crossings found and sorted are the
// model's and the row is painted as the model's runs say, traced or not.
TEST(FillProperty, ManyEdgeRowsMatchTheModel) {
  std::mt19937 random(PropertySeed + 1);
  for (int trial = 0; trial < 300; ++trial) {
    const Points polygon = ManyEdgePolygon(random, trial % 2);
    ASSERT_NO_FATAL_FAILURE(ExpectRowsOfTheModel(polygon, PointsText(polygon), false));
  }
}

} // namespace
