// The fill's record of its working: edge lists with the rule's case for every edge, the
// crossings of every row, and runs that agree with what was painted.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "fill/FillTrace.h"

namespace {

using Points = std::vector<std::pair<int, int>>;
constexpr TColor kFill = 0x00C000;

struct Traced {
  TCanvas canvas{610, 500};
  Fillora store{&canvas};
  FillTrace trace;

  explicit Traced(const Points &polygon, bool attach = true) {
    store.AppendSeparator();
    for (const auto &[x, y] : polygon) {
      store.AppendVertex(x, y);
    }
    store.IndexPolygons();
    store.ComputeBounds(0);
    if (attach) {
      store.Trace = &trace;
    }
    store.FillPolygon(0, kFill);
  }
};

struct EdgeRow {
  int vertex;
  EdgeRule rule;
  bool entered;
  std::pair<int, int> from;
};

struct TraceCase {
  const char *name;
  Points polygon;
  std::vector<EdgeRow> edges;
  std::vector<std::pair<int, std::vector<int>>> found; // row, crossings as found
};

void PrintTo(const TraceCase &c, std::ostream *out) { *out << c.name; }

class TraceTest : public testing::TestWithParam<TraceCase> {};

TEST_P(TraceTest, RecordsEdgesWithTheirCasesAndTheRowsCrossings) {
  const TraceCase &c = GetParam();
  Traced t(c.polygon);
  ASSERT_EQ(t.trace.polygons.size(), 1u);
  const TracePolygon &p = t.trace.polygons[0];
  EXPECT_TRUE(p.filled);
  ASSERT_EQ(p.edges.size(), c.edges.size());
  for (std::size_t i = 0; i < c.edges.size(); ++i) {
    EXPECT_EQ(p.edges[i].vertex, c.edges[i].vertex) << "edge " << i;
    EXPECT_EQ(p.edges[i].rule, c.edges[i].rule) << "edge " << i;
    EXPECT_EQ(p.edges[i].entered, c.edges[i].entered) << "edge " << i;
    EXPECT_EQ(std::make_pair(p.edges[i].from.x, p.edges[i].from.y), c.edges[i].from)
        << "edge " << i;
  }
  EXPECT_TRUE(p.edges.back().closing);
  EXPECT_EQ(static_cast<int>(p.rows.size()), p.ymax - p.ymin - 1);
  for (const auto &[y, found] : c.found) {
    EXPECT_EQ(p.rows[y - p.ymin - 1].y, y);
    EXPECT_EQ(p.rows[y - p.ymin - 1].found, found) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Trace, TraceTest,
    testing::Values(TraceCase{"quadrilateral",
                              {{50, 20}, {150, 60}, {120, 180}, {30, 120}},
                              {{0, EdgeRule::First, true, {120, 180}},
                               {1, EdgeRule::GoesUp, true, {30, 119}},
                               {2, EdgeRule::HighestTop, true, {50, 20}},
                               {3, EdgeRule::GoesDown, true, {149, 61}}},
                              {{40, {45, 100}}, {120, {30, 135}}}},
                    TraceCase{"pentagon",
                              {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}},
                              {{0, EdgeRule::First, true, {10, 60}},
                               {1, EdgeRule::LevelTop, false, {10, 10}},
                               {2, EdgeRule::LevelTopEnd, true, {40, 10}},
                               {3, EdgeRule::GoesDown, true, {59, 41}},
                               {4, EdgeRule::GoesDown, true, {34, 56}}},
                              {{11, {10, 40}}, {40, {10, 60}}}},
                    TraceCase{"flat_bottomed_triangle",
                              {{100, 50}, {40, 150}, {160, 150}},
                              {{0, EdgeRule::FirstLevel, true, {40, 150}},
                               {1, EdgeRule::LevelBefore, true, {160, 150}},
                               {2, EdgeRule::HighestTop, true, {100, 50}}},
                              {{100, {130, 70}}}},
                    TraceCase{"rectangle_clockwise",
                              {{10, 10}, {100, 10}, {100, 80}, {10, 80}},
                              {{0, EdgeRule::First, true, {10, 80}},
                               {1, EdgeRule::LevelTop, false, {10, 10}},
                               {2, EdgeRule::LevelTopEnd, true, {100, 10}},
                               {3, EdgeRule::ClosingLevel, true, {100, 80}}},
                              {{11, {10, 100}}}},
                    TraceCase{"rectangle_anticlockwise",
                              {{10, 10}, {10, 80}, {100, 80}, {100, 10}},
                              {{0, EdgeRule::FirstLevel, true, {10, 80}},
                               {1, EdgeRule::LevelBefore, true, {100, 80}},
                               {2, EdgeRule::LevelTop, false, {100, 10}},
                               {3, EdgeRule::LevelTopEnd, true, {10, 10}}},
                              {{11, {100, 10}}}}),
    [](const testing::TestParamInfo<TraceCase> &row) { return std::string(row.param.name); });

TEST(Trace, RunsAgreeWithThePaintedPixels) {
  for (const Points &polygon : {Points{{50, 20}, {150, 60}, {120, 180}, {30, 120}},
                                Points{{10, 10}, {50, 60}, {90, 10}, {90, 100}, {10, 100}},
                                Points{{300, 20}, {600, 480}, {20, 300}, {590, 60}, {100, 490}}}) {
    Traced t(polygon);
    const TracePolygon &p = t.trace.polygons[0];
    for (const TraceRow &row : p.rows) {
      std::vector<bool> inRun(610, false);
      for (const TraceRun &run : row.runs) {
        for (int x = run.First(); x <= run.Last(); ++x) {
          inRun[x] = true;
        }
      }
      for (int x = 0; x < 610; ++x) {
        ASSERT_EQ(t.canvas.Pixel(x, row.y) == kFill, inRun[x]) << "row " << row.y << " x " << x;
      }
      EXPECT_TRUE(std::is_sorted(row.sorted.begin(), row.sorted.end()) || row.found.size() <= 2);
      EXPECT_EQ(row.runs.size(), row.found.size() / 2);
    }
  }
}

TEST(Trace, SortedOnlyWhenMoreThanTwo) {
  Traced t({{10, 10}, {50, 60}, {90, 10}, {90, 100}, {10, 100}});
  const TraceRow &row = t.trace.polygons[0].rows[30 - 10 - 1];
  EXPECT_EQ(row.found, (std::vector<int>{10, 26, 74, 90}));
  Traced two({{100, 50}, {40, 150}, {160, 150}});
  const TraceRow &r = two.trace.polygons[0].rows[100 - 50 - 1];
  EXPECT_EQ(r.sorted, (std::vector<int>{130, 70}));
}

// Each crossing names the pair behind it, numbered from 1 among the entered edges: the crossing
// is that pair's column on the row, by the crossing formula.
TEST(Trace, EachCrossingNamesItsPair) {
  for (const Points &polygon : {Points{{50, 20}, {150, 60}, {120, 180}, {30, 120}},
                                Points{{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}},
                                Points{{300, 20}, {600, 480}, {20, 300}, {590, 60}, {100, 490}}}) {
    Traced t(polygon);
    const TracePolygon &p = t.trace.polygons[0];
    std::vector<const TraceEdge *> pairs;
    for (const TraceEdge &e : p.edges) {
      if (e.entered) {
        pairs.push_back(&e);
      }
    }
    for (const TraceRow &row : p.rows) {
      ASSERT_EQ(row.pairs.size(), row.found.size()) << "row " << row.y;
      for (std::size_t i = 0; i < row.found.size(); ++i) {
        ASSERT_GE(row.pairs[i], 1);
        ASSERT_LE(row.pairs[i], static_cast<int>(pairs.size()));
        const TraceEdge &e = *pairs[static_cast<std::size_t>(row.pairs[i] - 1)];
        EXPECT_LE(std::min(e.from.y, e.to.y), row.y);
        EXPECT_GE(std::max(e.from.y, e.to.y), row.y);
        EXPECT_EQ(Fillora::CrossingX(e.from, e.to, row.y), row.found[i]) << "row " << row.y;
      }
    }
  }
  // The quadrilateral's row 120 meets the first edge and the closing edge, pairs 1 and 4.
  Traced quadrilateral({{50, 20}, {150, 60}, {120, 180}, {30, 120}});
  const TraceRow &row120 = quadrilateral.trace.polygons[0].rows[120 - 21];
  EXPECT_EQ(std::vector<int>(row120.pairs.begin(), row120.pairs.end()), (std::vector<int>{1, 4}));
}

TEST(Trace, WithoutATraceTheFillPaintsTheSame) {
  const Points star = {{300, 20}, {600, 480}, {20, 300}, {590, 60}, {100, 490}};
  Traced with(star);
  Traced without(star, false);
  EXPECT_TRUE(without.trace.polygons.empty());
  const TBitmap &a = with.canvas.Bitmap();
  const TBitmap &b = without.canvas.Bitmap();
  EXPECT_TRUE(std::equal(a.Bits(), a.Bits() + 610 * 500, b.Bits()));
}

TEST(Trace, PolygonTooSmallToFillIsRecordedAsNotFilled) {
  Traced t({{10, 10}, {100, 100}});
  ASSERT_EQ(t.trace.polygons.size(), 1u);
  EXPECT_FALSE(t.trace.polygons[0].filled);
  EXPECT_TRUE(t.trace.polygons[0].rows.empty());
}

} // namespace
