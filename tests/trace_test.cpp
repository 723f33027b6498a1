// The fill's record of its working: runs that agree with what was painted, crossings sorted only
// where the fill sorts them, and a fill that paints the same with or without a record. The edge
// lists with the rule's case of every edge are checked with the edge list (fill_test).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "TestPolygons.h"
#include "fill/FillTrace.h"

namespace {

// The polygon filled in a store of its own, with a trace attached or without.
struct Traced {
  TestStore drawn;
  FillTrace trace;

  explicit Traced(const Points &polygon, bool attach = true) : drawn(polygon) {
    drawn.Fill(0, kFill, attach ? &trace : nullptr);
  }
};

TEST(Trace, RunsAgreeWithThePaintedPixels) {
  for (const Points &polygon : {kQuadrilateral, kNotch, kStar}) {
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
        ASSERT_EQ(t.drawn.canvas.Pixel(x, row.y) == kFill, inRun[x])
            << "row " << row.y << " x " << x;
      }
      EXPECT_TRUE(std::is_sorted(row.sorted.begin(), row.sorted.end()) || row.found.size() <= 2);
      EXPECT_EQ(row.runs.size(), row.found.size() / 2);
    }
  }
}

TEST(Trace, SortedOnlyWhenMoreThanTwo) {
  Traced t(kNotch);
  const TraceRow &row = t.trace.polygons[0].rows[30 - 10 - 1];
  EXPECT_EQ(row.found, (std::vector<int>{10, 26, 74, 90}));
  Traced two(kFlatBottomedTriangle);
  const TraceRow &r = two.trace.polygons[0].rows[100 - 50 - 1];
  EXPECT_EQ(r.sorted, (std::vector<int>{130, 70}));
}

// Each crossing names the pair behind it, numbered from 1 among the entered edges: the crossing
// is that pair's column on the row, by the crossing formula.
TEST(Trace, EachCrossingNamesItsPair) {
  for (const Points &polygon : {kQuadrilateral, kPentagon, kStar}) {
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
  Traced quadrilateral(kQuadrilateral);
  const TraceRow &row120 = quadrilateral.trace.polygons[0].rows[120 - 21];
  EXPECT_EQ(std::vector<int>(row120.pairs.begin(), row120.pairs.end()), (std::vector<int>{1, 4}));
}

TEST(Trace, WithoutATraceTheFillPaintsTheSame) {
  Traced with(kStar);
  Traced without(kStar, false);
  EXPECT_TRUE(without.trace.polygons.empty());
  const TBitmap &a = with.drawn.canvas.Bitmap();
  const TBitmap &b = without.drawn.canvas.Bitmap();
  EXPECT_TRUE(std::equal(a.Bits(), a.Bits() + 610 * 500, b.Bits()));
}

TEST(Trace, PolygonTooSmallToFillIsRecordedAsNotFilled) {
  Traced t({{10, 10}, {100, 100}});
  ASSERT_EQ(t.trace.polygons.size(), 1u);
  EXPECT_FALSE(t.trace.polygons[0].filled);
  EXPECT_TRUE(t.trace.polygons[0].rows.empty());
}

} // namespace
