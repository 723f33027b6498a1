// A shortened edge is the edge itself without its first vertex's row: every crossing lies on an
// edge's own line. Set beside the form that entered a shortened edge as a new pair of points, its
// start rounded to a column one row past the vertex: the rows whose crossings that moved, the
// crossing on the edge's own line, and, over generated polygons, the old form under its rule to
// compare with painting exactly what a plain model of the old fill paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FillModel.h"
#include "GeneratedPolygons.h"
#include "TestChoices.h"
#include "TestPolygons.h"
#include "fill/WorkedFill.h"

namespace {

bool At(const Vertex &v, const Point &p) { return v.x == p.first && v.y == p.second; }

// The pair of the edge from `a` to `b` among a record's edges, numbered from 1 as the rows name
// their pairs; 0 where the edge is not entered.
template <class Edge>
int PairOf(const std::vector<Edge> &edges, const std::vector<Vertex> &rotated, Point a, Point b) {
  int pair = 0;
  for (const Edge &e : edges) {
    pair += e.entered ? 1 : 0;
    if (e.entered && At(rotated[static_cast<std::size_t>(e.vertex)], a) &&
        At(rotated[static_cast<std::size_t>(e.next)], b)) {
      return pair;
    }
  }
  return 0;
}

// The crossing that pair `pair` gives on `row`, or -1 where the row does not meet it.
int CrossingOf(const TraceRow &row, int pair) {
  for (std::size_t i = 0; i < row.found.size(); ++i) {
    if (row.pairs[i] == pair) {
      return row.found[i];
    }
  }
  return -1;
}

// The rows whose crossings differ between two records of the same polygon.
std::vector<int> RowsThatDiffer(const TracePolygon &a, const TracePolygon &b) {
  std::vector<int> rows;
  for (std::size_t i = 0; i < a.rows.size(); ++i) {
    if (a.rows[i].found != std::vector<int>(b.rows[i].found)) {
      rows.push_back(a.rows[i].y);
    }
  }
  return rows;
}

// On `row` the edge from `a` to `b` crosses at `own` on its own line; the pair from the new point
// crossed at `was`.
struct EdgeCrossing {
  int row;
  Point a, b;
  int own, was;
};

struct ShortenedCase {
  const char *name;
  Points polygon;
  std::vector<int> changed; // every row whose crossings the new point moved
  std::vector<EdgeCrossing> crossings;
};

void PrintTo(const ShortenedCase &c, std::ostream *out) { *out << c.name; }

class ShortenedEdgeTest : public testing::TestWithParam<ShortenedCase> {};

TEST_P(ShortenedEdgeTest, CrossesOnTheEdgesOwnLine) {
  const ShortenedCase &c = GetParam();
  const TracePolygon fill = TraceOf(c.polygon, kFill);
  const WorkedFill old = WorkFill(fill, kNewPoint);
  ASSERT_EQ(old.polygon.rows.size(), fill.rows.size());
  EXPECT_EQ(RowsThatDiffer(fill, old.polygon), c.changed);

  for (const EdgeCrossing &e : c.crossings) {
    SCOPED_TRACE("row " + std::to_string(e.row));
    const Vertex a{0, e.a.first, e.a.second};
    const Vertex b{0, e.b.first, e.b.second};
    EXPECT_EQ(Fillora::CrossingX(a, b, e.row), e.own) << "the formula on the edge's vertices";
    const int pair = PairOf(fill.edges, fill.rotated, e.a, e.b);
    ASSERT_NE(pair, 0);
    EXPECT_EQ(CrossingOf(fill.rows.at(static_cast<std::size_t>(e.row - fill.ymin - 1)), pair),
              e.own);
    const int oldPair = PairOf(old.polygon.edges, old.polygon.rotated, e.a, e.b);
    ASSERT_NE(oldPair, 0);
    EXPECT_EQ(CrossingOf(old.Row(e.row), oldPair), e.was);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fill, ShortenedEdgeTest,
    testing::Values(
        // The edges from (30, 120) and (150, 60) are shortened. Their new points (30, 119) and
        // (149, 61) lie a fifth and three quarters of a column left of the edges, whose own lines
        // give 30 + (-90)(20) / (-100) = 48 on row 30, 150 + (1)(-30) / 120 = 150 on row 61 and
        // 150 + (79)(-30) / 120 = 131 on row 139.
        ShortenedCase{"quadrilateral",
                      kQuadrilateral,
                      {25, 30, 35,  40,  45,  50,  55,  60,  61,  62,  63,  65,  66,  67,  70,
                       71, 74, 75,  78,  79,  80,  82,  83,  85,  86,  87,  90,  91,  94,  95,
                       98, 99, 100, 103, 105, 107, 110, 111, 115, 119, 123, 127, 131, 135, 139},
                      {{30, {30, 120}, {50, 20}, 48, 47},
                       {60, {30, 120}, {50, 20}, 42, 41},
                       {61, {150, 60}, {120, 180}, 150, 149},
                       {119, {30, 120}, {50, 20}, 30, 30},
                       {119, {150, 60}, {120, 180}, 136, 135},
                       {139, {150, 60}, {120, 180}, 131, 130},
                       {140, {150, 60}, {120, 180}, 130, 130}}},
        // The edge from (60, 40) to (40, 55) starts at (59, 41) as a new point, a third of a
        // column right of 60 - 20/15: row 43 is 60 + (3)(-20) / 15 = 56 on the edge itself.
        ShortenedCase{"pentagon",
                      kPentagon,
                      {43, 46, 49, 52},
                      {{41, {60, 40}, {40, 55}, 59, 59},
                       {43, {60, 40}, {40, 55}, 56, 57},
                       {52, {60, 40}, {40, 55}, 44, 45},
                       {56, {40, 55}, {10, 60}, 34, 34}}},
        // No vertex the outline passes through: no edge is shortened, and nothing moves.
        ShortenedCase{
            "concave_notch",
            {{40, 400}, {40, 40}, {200, 240}, {360, 40}, {360, 400}},
            {},
            {{100, {40, 40}, {200, 240}, 88, 88}, {100, {200, 240}, {360, 40}, 312, 312}}},
        // The notch's sides bend at (61, 80) and (181, 80). The rising edge from (181, 80) to
        // (200, 40) started at (181, 79), 19/40 of a column left of it.
        ShortenedCase{"concave_notch_with_bent_sides",
                      {{40, 200}, {40, 40}, {61, 80}, {120, 140}, {181, 80}, {200, 40}, {200, 200}},
                      {61, 63, 65, 67, 69, 71, 73, 75, 77},
                      {{61, {181, 80}, {200, 40}, 190, 189},
                       {62, {181, 80}, {200, 40}, 189, 189},
                       {77, {181, 80}, {200, 40}, 182, 181},
                       {111, {61, 80}, {120, 140}, 91, 91}}},
        // The closing edge comes down from (300, 150) to the start vertex (200, 300). Its new
        // point was worked from the start vertex, 200 + 99.33 truncated toward 200; on its own
        // line, from the last vertex, row 151 is 300 - 0.67 truncated toward 300.
        ShortenedCase{"shortened_closing_edge",
                      {{200, 300}, {100, 100}, {150, 50}, {300, 150}},
                      {151},
                      {{151, {300, 150}, {200, 300}, 300, 299},
                       {152, {300, 150}, {200, 300}, 299, 299},
                       {299, {300, 150}, {200, 300}, 201, 201}}}),
    [](const testing::TestParamInfo<ShortenedCase> &row) { return std::string(row.param.name); });

// ---- over the property test's polygons ----

// The fill as it was when a shortened edge was entered as a new pair of points: the model's edges,
// each shortened one from its crossing one row past the vertex, worked from its first vertex, or
// for the closing edge from the start vertex, to its end vertex.
std::vector<model::Edge> OldEdgeList(const Points &polygon) {
  std::vector<model::Edge> edges = model::Edges(polygon);
  for (std::size_t k = 0; k < edges.size(); ++k) {
    model::Edge &e = edges[k];
    if (e.through == 0) {
      continue;
    }
    const int row = e.from.second + e.through;
    const bool closing = k + 1 == edges.size();
    e.from = {closing ? model::Crossing(e.to, e.from, row) : model::Crossing(e.from, e.to, row),
              row};
    e.through = 0;
  }
  return edges;
}

// Every crossing of every row is CrossingX of its pair's edge: two vertices one after the other
// in the rotated outline, the closing edge from the last to the first.
TEST(ShortenedEdgeProperty, EveryCrossingIsOnAnEdgesOwnLine) {
  for (const Points &polygon : generated::PropertyPolygons()) {
    const TracePolygon p = TraceOf(polygon, kFill);
    if (!p.filled) {
      continue;
    }
    std::vector<const TraceEdge *> pairs;
    for (const TraceEdge &e : p.edges) {
      if (e.entered) {
        pairs.push_back(&e);
      }
    }
    const std::size_t n = p.rotated.size();
    for (const TraceRow &row : p.rows) {
      for (std::size_t i = 0; i < row.found.size(); ++i) {
        const TraceEdge &e = *pairs.at(static_cast<std::size_t>(row.pairs[i] - 1));
        const Vertex &a = p.rotated[static_cast<std::size_t>(e.vertex)];
        const Vertex &b = p.rotated[static_cast<std::size_t>(e.next)];
        ASSERT_EQ(static_cast<std::size_t>(e.next), (static_cast<std::size_t>(e.vertex) + 1) % n);
        ASSERT_EQ(row.found[i], Fillora::CrossingX(a, b, row.y))
            << PointsText(polygon) << "row " << row.y << ", pair " << int{row.pairs[i]};
      }
    }
  }
}

// Under its rule to compare with, the old form finds the old fill's crossings on every row and
// paints its pixels.
TEST(ShortenedEdgeProperty, TheNewPointsRuleIsTheOldFill) {
  TCanvas worked(AreaWidth, AreaHeight);
  TCanvas plain(AreaWidth, AreaHeight);
  const std::uint32_t fill = TBitmap::ToWord(kFill);
  for (const Points &polygon : generated::PropertyPolygons()) {
    SCOPED_TRACE(PointsText(polygon));
    const TracePolygon traced = TraceOf(polygon, kFill);
    const WorkedFill old = WorkFill(traced, kNewPoint);
    ASSERT_EQ(old.polygon.filled, traced.filled);
    if (!old.polygon.filled) {
      continue;
    }
    const std::vector<model::Edge> edges = OldEdgeList(polygon);
    for (TCanvas *canvas : {&worked, &plain}) {
      std::fill_n(canvas->Bitmap().Bits(), AreaWidth * AreaHeight, TBitmap::ToWord(clWhite));
    }
    PaintRuns(&worked, old.polygon, kFill);
    for (const TraceRow &row : old.polygon.rows) {
      const std::vector<int> found = model::Crossings(edges, row.y);
      ASSERT_EQ(std::vector<int>(row.found), found) << "row " << row.y;
      std::uint32_t *bits = plain.Bitmap().Bits() + row.y * AreaWidth;
      model::PaintedColumns(model::Paired(found), [bits, fill](int x) { bits[x] = fill; });
    }
    const std::uint32_t *a = worked.Bitmap().Bits();
    ASSERT_TRUE(std::equal(a, a + AreaWidth * AreaHeight, plain.Bitmap().Bits()));
  }
}

} // namespace
