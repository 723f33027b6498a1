// The vertex rule: each case it gives an edge shown by a real polygon, whose record must bear out
// what the case means (how the edge is entered, and how often the vertex's row meets the outline
// where) and what its words say; and the case of every edge of whole outlines, under Fillora's rule
// as the fill records it and under the other rules as a fill worked under them does.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TestChoices.h"
#include "TestPolygons.h"
#include "fill/FillTrace.h"
#include "fill/WorkedFill.h"

// Failures name the case in words; the tests compare the values.
void PrintTo(EdgeCase edgeCase, std::ostream *out) { *out << EdgeCaseText(edgeCase); }

namespace {

// The record of the polygon under the choice: the fill's own trace under the default choice, a
// fill worked under it otherwise.
TracePolygon RecordOf(const Points &polygon, FillChoice choice) {
  if (choice == kDefault) {
    return TraceOf(polygon);
  }
  return WorkFill(TestStore(polygon, false).store, 0, kFill, choice).polygon;
}

// ---- each case, shown by a polygon ----

// How the edge from the vertex entered the list.
enum class Enters { Whole, Below, Above, LeftOut };

struct CaseRow {
  const char *name;
  EdgeCase edgeCase;
  const Points *polygon; // as clicked
  FillChoice choice;
  int vertex; // position in the rotated list, from the lowest vertex
  Enters entry;
  // The vertex's row: false for the top and bottom rows, which are not scanned. When scanned,
  // how many of its crossings lie at each column named.
  bool scanned;
  std::vector<std::pair<int, int>> meets;
};

void PrintTo(const CaseRow &c, std::ostream *out) { *out << c.name << " at V" << c.vertex; }

using E = EdgeCase;
using N = Enters;
constexpr bool kScanned = true;
constexpr bool kNotScanned = false;

// clang-format off
const CaseRow kCases[] = {
    {"first",                 E::First,              &kQuadrilateral,          kDefault, 0, N::Whole,   kNotScanned, {}},
    {"first_level",           E::FirstLevel,         &kRectangleAnticlockwise, kDefault, 0, N::Whole,   kNotScanned, {}},
    {"first_repeated",        E::FirstRepeated,      &kRepeatedStart,          kDefault, 0, N::Whole,   kNotScanned, {}},
    {"repeated",              E::Repeated,           &kRepeatedInner,          kDefault, 3, N::LeftOut, kScanned,    {{150, 1}}},
    {"level",                 E::Level,              &kStepDown,               kDefault, 3, N::LeftOut, kScanned,    {{50, 1}, {90, 0}}},
    {"level_top",             E::LevelTop,           &kPentagon,               kDefault, 1, N::LeftOut, kNotScanned, {}},
    {"level_bottom",          E::LevelBottom,        &kTwoFeet,                kDefault, 2, N::LeftOut, kNotScanned, {}},
    {"level_all_the_way_back", E::LevelBefore,       &kFlatBottomedTriangle,   kDefault, 1, N::Whole,   kNotScanned, {}},
    {"goes_down",             E::GoesDown,           &kPentagon,               kDefault, 3, N::Below,   kScanned,    {{60, 1}}},
    {"goes_down_after_level", E::GoesDownAfterLevel, &kStepDown,               kDefault, 4, N::Below,   kScanned,    {{50, 1}, {90, 0}}},
    {"goes_up",               E::GoesUp,             &kQuadrilateral,          kDefault, 1, N::Above,   kScanned,    {{30, 1}}},
    {"goes_up_after_level",   E::GoesUpAfterLevel,   &kStepUp,                 kDefault, 3, N::Above,   kScanned,    {{60, 1}, {90, 0}}},
    {"lowest",                E::Lowest,             &kPointedNotch,           kDefault, 3, N::Whole,   kScanned,    {{50, 2}}},
    {"lowest_after_level",    E::LowestAfterLevel,   &kLevelNotch,             kDefault, 4, N::Whole,   kScanned,    {{45, 1}, {55, 1}}},
    {"lowest_on_the_bottom_row", E::LowestBottom,    &kLevelTopNotch,          kDefault, 3, N::Whole,   kNotScanned, {}},
    {"level_bottom_end",      E::LevelBottomEnd,     &kTwoFeet,                kDefault, 3, N::Whole,   kNotScanned, {}},
    {"highest",               E::Highest,            &kTwoFeet,                kDefault, 1, N::Whole,   kScanned,    {{30, 2}}},
    {"highest_after_level",   E::HighestAfterLevel,  &kLevelTopNotch,          kDefault, 2, N::Whole,   kScanned,    {{30, 1}, {40, 1}}},
    {"highest_on_the_top_row", E::HighestTop,        &kQuadrilateral,          kDefault, 2, N::Whole,   kNotScanned, {}},
    {"level_top_end",         E::LevelTopEnd,        &kPentagon,               kDefault, 2, N::Whole,   kNotScanned, {}},
    {"closing_level",         E::ClosingLevel,       &kStepDown,               kDefault, 5, N::Whole,   kNotScanned, {}},
    {"closing_repeated",      E::ClosingRepeated,    &kClosedRectangle,        kDefault, 4, N::Whole,   kNotScanned, {}},
    // The closing edge meets the inner vertices' cases too; these rows show the ones it can meet.
    {"closing_goes_down",     E::GoesDown,           &kPentagon,               kDefault, 4, N::Below,   kScanned,    {{40, 1}}},
    {"closing_goes_down_after_a_repeat", E::GoesDown, &kRepeatedInner,         kDefault, 4, N::Below,   kScanned,    {{150, 1}}},
    {"closing_highest_on_the_top_row", E::HighestTop, &kFlatBottomedTriangle,  kDefault, 2, N::Whole,   kNotScanned, {}},
    {"closing_level_top_end", E::LevelTopEnd,        &kStepUp,                 kDefault, 5, N::Whole,   kNotScanned, {}},
    {"closing_level_top_end_rectangle", E::LevelTopEnd, &kRectangleAnticlockwise, kDefault, 3, N::Whole, kNotScanned, {}},
    // The cases only the other rules give.
    {"passes_down",           E::PassesDown,         &kQuadrilateral,          kWhole,    3, N::Whole,   kScanned,    {{150, 2}}},
    {"passes_up",             E::PassesUp,           &kQuadrilateral,          kWhole,    1, N::Whole,   kScanned,    {{30, 2}}},
    {"level_then_down",       E::LevelThenDown,      &kLShape,                 kPrevious, 4, N::Whole,   kScanned,    {{40, 1}, {90, 1}}},
    {"rises_from_level",      E::RisesFromLevel,     &kFlatBottomedTriangle,   kPrevious, 1, N::LeftOut, kNotScanned, {}},
    {"closing_no_row",        E::ClosingNoRow,       &kRectangleClockwise,     kPrevious, 3, N::LeftOut, kNotScanned, {}},
};
// clang-format on

class CaseTest : public testing::TestWithParam<CaseRow> {};

TEST_P(CaseTest, MeansWhatItSaysOnARealPolygon) {
  const CaseRow &c = GetParam();
  const TracePolygon p = RecordOf(*c.polygon, c.choice);
  ASSERT_TRUE(p.filled);
  const auto edge = std::find_if(p.edges.begin(), p.edges.end(),
                                 [&](const TraceEdge &e) { return e.vertex == c.vertex; });
  ASSERT_NE(edge, p.edges.end());
  EXPECT_EQ(edge->edgeCase, c.edgeCase);
  EXPECT_EQ(edge->closing, c.vertex == static_cast<int>(p.rotated.size()) - 1);

  const Vertex &v = p.rotated.at(c.vertex);
  EXPECT_EQ(edge->entered, c.entry != Enters::LeftOut);
  if (c.entry != Enters::LeftOut) {
    // The pair is the edge's own; shortened, it leaves the vertex's row out and starts on the
    // next.
    const int row = c.entry == Enters::Below ? v.y + 1 : c.entry == Enters::Above ? v.y - 1 : v.y;
    EXPECT_EQ(edge->from.x, v.x);
    EXPECT_EQ(edge->from.y, v.y);
    EXPECT_EQ(edge->shortened, c.entry != Enters::Whole);
    EXPECT_EQ(edge->Start().y, row);
    EXPECT_EQ(edge->Meets(v.y), c.entry == Enters::Whole);
  }

  const auto row =
      std::find_if(p.rows.begin(), p.rows.end(), [&](const TraceRow &r) { return r.y == v.y; });
  EXPECT_EQ(row != p.rows.end(), c.scanned) << "row " << v.y;
  EXPECT_EQ(v.y == p.ymin || v.y == p.ymax, !c.scanned);
  if (row != p.rows.end()) {
    for (const auto &[x, times] : c.meets) {
      EXPECT_EQ(std::count(row->found.begin(), row->found.end(), x), times)
          << "row " << v.y << ", column " << x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(VertexRule, CaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CaseRow> &row) {
                           return std::string(row.param.name);
                         });

// ---- the words of each case ----

bool Says(const std::string &words, const char *part) {
  return words.find(part) != std::string::npos;
}

// Every case has a polygon in the table above and words of its own, and the words agree with
// what the case does there: how the edge is entered, whether the vertex's row is scanned, and how
// often it meets the outline at the vertex.
TEST(VertexRuleWords, EachCaseSaysWhatItDoes) {
  std::set<EdgeCase> shown;
  for (const CaseRow &c : kCases) {
    shown.insert(c.edgeCase);
    const std::string words = EdgeCaseText(c.edgeCase);
    SCOPED_TRACE(std::string(c.name) + ": " + words);
    EXPECT_EQ(Says(words, "left out"), c.entry == Enters::LeftOut);
    EXPECT_EQ(Says(words, "kept whole"), c.entry == Enters::Whole);
    EXPECT_EQ(Says(words, "starts one row below"), c.entry == Enters::Below);
    EXPECT_EQ(Says(words, "starts one row above"), c.entry == Enters::Above);
    // The other rules' words say what their rule does differently, not where the row lies.
    if (Says(words, "not scanned") || static_cast<int>(c.edgeCase) < FillorasCaseCount) {
      EXPECT_EQ(Says(words, "not scanned"), !c.scanned);
    }
    if (Says(words, "closing edge")) {
      EXPECT_EQ(c.vertex, static_cast<int>(c.polygon->size()) - 1);
    }
    const auto times = [&](int n) {
      return std::count_if(c.meets.begin(), c.meets.end(),
                           [n](const std::pair<int, int> &m) { return m.second == n; });
    };
    if (Says(words, "twice")) {
      EXPECT_EQ(times(2), 1);
    } else if (Says(words, "once")) {
      EXPECT_EQ(times(2), 0);
      EXPECT_EQ(times(1), 1);
    }
    if (Says(words, "at both ends")) {
      EXPECT_EQ(times(1), 2);
    }
  }
  std::set<std::string> words;
  for (int i = 0; i < EdgeCaseCount; ++i) {
    const auto edgeCase = static_cast<EdgeCase>(i);
    EXPECT_TRUE(shown.count(edgeCase)) << "case " << i << " has no polygon in the table";
    const std::string text = EdgeCaseText(edgeCase);
    EXPECT_FALSE(text.empty()) << "case " << i;
    EXPECT_TRUE(words.insert(text).second) << "case " << i << " shares its words: " << text;
  }
}

// ---- every edge of whole outlines ----

// How an entered edge starts: at its first vertex, leaving that vertex's row out, or at a new
// point one row past it.
enum class From { Vertex, RowLeftOut, NewPoint };

struct EdgeRow {
  EdgeCase edgeCase;
  bool entered;
  Point from;
  From start = From::Vertex;
};

struct OutlineRow {
  const char *name;
  const Points *polygon;
  FillChoice choice;
  std::vector<EdgeRow> edges; // from the lowest vertex on, the closing edge last
};

void PrintTo(const OutlineRow &c, std::ostream *out) { *out << c.name; }

class OutlineTest : public testing::TestWithParam<OutlineRow> {};

TEST_P(OutlineTest, EntersEachEdgeAsTheRuleSays) {
  const OutlineRow &c = GetParam();
  const TracePolygon p = RecordOf(*c.polygon, c.choice);
  ASSERT_EQ(p.edges.size(), c.edges.size());
  for (std::size_t i = 0; i < c.edges.size(); ++i) {
    const TraceEdge &edge = p.edges[i];
    EXPECT_EQ(edge.edgeCase, c.edges[i].edgeCase) << "edge " << i;
    EXPECT_EQ(edge.entered, c.edges[i].entered) << "edge " << i;
    EXPECT_EQ(Point(edge.from.x, edge.from.y), c.edges[i].from) << "edge " << i;
    EXPECT_EQ(edge.shortened, c.edges[i].start == From::RowLeftOut) << "edge " << i;
    EXPECT_EQ(edge.newPoint, c.edges[i].start == From::NewPoint) << "edge " << i;
    EXPECT_EQ(edge.vertex, static_cast<int>(i));
    EXPECT_EQ(edge.closing, i + 1 == c.edges.size());
  }
}

constexpr From kRowLeftOut = From::RowLeftOut;
constexpr From kNew = From::NewPoint;

INSTANTIATE_TEST_SUITE_P(
    VertexRule, OutlineTest,
    testing::Values(
        // Under Fillora's rule.
        OutlineRow{"quadrilateral",
                   &kQuadrilateral,
                   kDefault,
                   {{E::First, true, {120, 180}},
                    {E::GoesUp, true, {30, 120}, kRowLeftOut},
                    {E::HighestTop, true, {50, 20}},
                    {E::GoesDown, true, {150, 60}, kRowLeftOut}}},
        OutlineRow{"pentagon",
                   &kPentagon,
                   kDefault,
                   {{E::First, true, {10, 60}},
                    {E::LevelTop, false, {10, 10}},
                    {E::LevelTopEnd, true, {40, 10}},
                    {E::GoesDown, true, {60, 40}, kRowLeftOut},
                    {E::GoesDown, true, {40, 55}, kRowLeftOut}}},
        OutlineRow{"flat_bottomed_triangle",
                   &kFlatBottomedTriangle,
                   kDefault,
                   {{E::FirstLevel, true, {40, 150}},
                    {E::LevelBefore, true, {160, 150}},
                    {E::HighestTop, true, {100, 50}}}},
        OutlineRow{"rectangle_clockwise",
                   &kRectangleClockwise,
                   kDefault,
                   {{E::First, true, {10, 80}},
                    {E::LevelTop, false, {10, 10}},
                    {E::LevelTopEnd, true, {100, 10}},
                    {E::ClosingLevel, true, {100, 80}}}},
        OutlineRow{"rectangle_anticlockwise",
                   &kRectangleAnticlockwise,
                   kDefault,
                   {{E::FirstLevel, true, {10, 80}},
                    {E::LevelBefore, true, {100, 80}},
                    {E::LevelTop, false, {100, 10}},
                    {E::LevelTopEnd, true, {10, 10}}}},
        OutlineRow{"l_shape",
                   &kLShape,
                   kDefault,
                   {{E::First, true, {10, 90}},
                    {E::LevelTop, false, {10, 10}},
                    {E::LevelTopEnd, true, {40, 10}},
                    {E::Level, false, {40, 60}},
                    {E::GoesDownAfterLevel, true, {90, 60}, kRowLeftOut},
                    {E::ClosingLevel, true, {90, 90}}}},
        OutlineRow{"closed_triangle",
                   &kClosedTriangle,
                   kDefault,
                   {{E::First, true, {150, 200}},
                    {E::Repeated, false, {100, 100}},
                    {E::LevelTop, false, {100, 100}},
                    {E::LevelTopEnd, true, {200, 100}}}},
        OutlineRow{"closed_on_first_point",
                   &kClosedOnFirst,
                   kDefault,
                   {{E::First, true, {180, 160}},
                    {E::Repeated, false, {100, 100}},
                    {E::GoesUp, true, {100, 100}, kRowLeftOut},
                    {E::HighestTop, true, {200, 40}}}},
        OutlineRow{"step_to_the_next_row",
                   &kNextRow,
                   kDefault,
                   {{E::First, true, {120, 150}},
                    {E::HighestTop, true, {100, 10}},
                    {E::GoesDown, true, {150, 60}, kRowLeftOut},
                    {E::GoesDown, true, {160, 61}, kRowLeftOut}}},
        OutlineRow{"comb",
                   &kComb,
                   kDefault,
                   {{E::First, true, {10, 100}},
                    {E::LevelTop, false, {10, 20}},
                    {E::LevelTopEnd, true, {30, 20}},
                    {E::Level, false, {30, 60}},
                    {E::LowestAfterLevel, true, {50, 60}},
                    {E::LevelTop, false, {50, 20}},
                    {E::LevelTopEnd, true, {70, 20}},
                    {E::Level, false, {70, 80}},
                    {E::GoesDownAfterLevel, true, {90, 80}, kRowLeftOut},
                    {E::ClosingLevel, true, {90, 100}}}},
        // Only the vertex just before counts: the rising edge after the level bottom is left
        // out, and nothing is filled.
        OutlineRow{"triangle_previous_vertex",
                   &kFlatBottomedTriangle,
                   kPrevious,
                   {{E::FirstLevel, true, {40, 150}},
                    {E::RisesFromLevel, false, {160, 150}},
                    {E::HighestTop, true, {100, 50}}}},
        // The closing edge comes down into the bottom row: its shortened start has no row.
        OutlineRow{"rectangle_clockwise_previous_vertex",
                   &kRectangleClockwise,
                   kPrevious,
                   {{E::First, true, {10, 80}},
                    {E::LevelTop, false, {10, 10}},
                    {E::LevelThenDown, true, {100, 10}},
                    {E::ClosingNoRow, false, {100, 80}}}},
        OutlineRow{"rectangle_anticlockwise_previous_vertex",
                   &kRectangleAnticlockwise,
                   kPrevious,
                   {{E::FirstLevel, true, {10, 80}},
                    {E::RisesFromLevel, false, {100, 80}},
                    {E::LevelTop, false, {100, 10}},
                    {E::LevelThenDown, true, {10, 10}}}},
        // After the inner level edge the outline goes down: whole, not shortened.
        OutlineRow{"l_shape_previous_vertex",
                   &kLShape,
                   kPrevious,
                   {{E::First, true, {10, 90}},
                    {E::LevelTop, false, {10, 10}},
                    {E::LevelThenDown, true, {40, 10}},
                    {E::Level, false, {40, 60}},
                    {E::LevelThenDown, true, {90, 60}},
                    {E::ClosingNoRow, false, {90, 90}}}},
        // Where no level edge comes before a vertex, the vertex just before decides as Fillora's
        // rule does.
        OutlineRow{"quadrilateral_previous_vertex",
                   &kQuadrilateral,
                   kPrevious,
                   {{E::First, true, {120, 180}},
                    {E::GoesUp, true, {30, 120}, kRowLeftOut},
                    {E::HighestTop, true, {50, 20}},
                    {E::GoesDown, true, {150, 60}, kRowLeftOut}}},
        // A new point one row past the vertex: 30 + (-1)(20) / (-100) truncated, and for the
        // closing edge, from the first vertex, 120 + (-119)(30) / (-120) = 120 + 29.75.
        OutlineRow{"quadrilateral_new_point",
                   &kQuadrilateral,
                   kNewPoint,
                   {{E::First, true, {120, 180}},
                    {E::GoesUp, true, {30, 119}, kNew},
                    {E::HighestTop, true, {50, 20}},
                    {E::GoesDown, true, {149, 61}, kNew}}},
        OutlineRow{"quadrilateral_no_shortening",
                   &kQuadrilateral,
                   kWhole,
                   {{E::First, true, {120, 180}},
                    {E::PassesUp, true, {30, 120}},
                    {E::HighestTop, true, {50, 20}},
                    {E::PassesDown, true, {150, 60}}}},
        // Rounded, a shortened edge still starts at its vertex: only its crossings round.
        OutlineRow{"closed_on_first_point_nearest",
                   &kClosedOnFirst,
                   kNearest,
                   {{E::First, true, {180, 160}},
                    {E::Repeated, false, {100, 100}},
                    {E::GoesUp, true, {100, 100}, kRowLeftOut},
                    {E::HighestTop, true, {200, 40}}}},
        // The new point rounded to the nearest column: 100 + 100/60 = 101.67.
        OutlineRow{"closed_on_first_point_new_point_nearest",
                   &kClosedOnFirst,
                   kNewPointNearest,
                   {{E::First, true, {180, 160}},
                    {E::Repeated, false, {100, 100}},
                    {E::GoesUp, true, {102, 99}, kNew},
                    {E::HighestTop, true, {200, 40}}}},
        OutlineRow{"closed_on_first_point_previous_vertex",
                   &kClosedOnFirst,
                   kPrevious,
                   {{E::First, true, {180, 160}},
                    {E::Repeated, false, {100, 100}},
                    {E::RisesFromLevel, false, {100, 100}},
                    {E::HighestTop, true, {200, 40}}}},
        // Shortened down to the next row, the edge meets that row alone.
        OutlineRow{"step_to_the_next_row_previous_vertex",
                   &kNextRow,
                   kPrevious,
                   {{E::First, true, {120, 150}},
                    {E::HighestTop, true, {100, 10}},
                    {E::GoesDown, true, {150, 60}, kRowLeftOut},
                    {E::GoesDown, true, {160, 61}, kRowLeftOut}}},
        // As a new point the pair lies along the next row: the point (160, 61).
        OutlineRow{"step_to_the_next_row_new_point",
                   &kNextRow,
                   kNewPoint,
                   {{E::First, true, {120, 150}},
                    {E::HighestTop, true, {100, 10}},
                    {E::GoesDown, true, {160, 61}, kNew},
                    {E::GoesDown, true, {159, 62}, kNew}}}),
    [](const testing::TestParamInfo<OutlineRow> &row) { return std::string(row.param.name); });

} // namespace
