// The cases of the vertex rule as the trace records them, each with its words, and each shown
// by a real polygon: the fill's own record of that polygon must bear out what the words say
// (how the edge is entered, and how often the vertex's row meets the outline where).
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TracedPolygon.h"
#include "fill/FillTrace.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// How the edge from the vertex entered the list.
enum class Entry { Whole, Below, Above, LeftOut };

struct RuleCase {
  const char *name;
  EdgeCase rule;
  const char *words;
  Points polygon; // as clicked
  int vertex;     // position in the rotated list, from the lowest vertex
  Entry entry;
  // The vertex's row: false for the top and bottom rows, which are not scanned. When scanned,
  // how many of its crossings lie at each column named.
  bool scanned;
  std::vector<std::pair<int, int>> meets;
};

void PrintTo(const RuleCase &c, std::ostream *out) { *out << c.name << " at V" << c.vertex; }

// The polygons, as clicked.
const Points kQuadrilateral = {{50, 20}, {150, 60}, {120, 180}, {30, 120}};
const Points kPentagon = {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}};
const Points kFlatBottomedTriangle = {{100, 50}, {40, 150}, {160, 150}};
const Points kRectangle = {{10, 10}, {10, 80}, {100, 80}, {100, 10}};
// The lowest vertex clicked twice in a row.
const Points kRepeatedStart = {{100, 50}, {40, 150}, {40, 150}, {160, 100}};
// The quadrilateral with its vertex (150, 60) clicked twice.
const Points kRepeatedInner = {{50, 20}, {150, 60}, {150, 60}, {120, 180}, {30, 120}};
// Closed by clicking the first vertex again.
const Points kClosedOnItsStart = {{10, 100}, {10, 10}, {90, 10}, {90, 100}, {10, 100}};
// Level steps on the way down (at row 50) and on the way up (at row 60).
const Points kStepDown = {{10, 100}, {10, 10}, {50, 10}, {50, 50}, {90, 50}, {90, 100}};
const Points kStepUp = {{10, 100}, {60, 100}, {60, 60}, {90, 60}, {90, 10}, {10, 10}};
// Notches cut from the top edge down to row 60: pointed, and with a level bottom.
const Points kPointedNotch = {{10, 100}, {10, 10}, {40, 10}, {50, 60},
                              {60, 10},  {90, 10}, {90, 100}};
const Points kLevelNotch = {{10, 100}, {10, 10}, {40, 10}, {45, 60},
                            {55, 60},  {60, 10}, {90, 10}, {90, 100}};
// Notches cut from the bottom up to row 50, one pointed, one with a level top, between two feet
// on the bottom row; the second foot of the first ends in a level bottom edge.
const Points kTwoFeet = {{10, 100}, {30, 50}, {60, 100}, {90, 100}, {100, 20}, {10, 20}};
const Points kLevelTopNotch = {{10, 100}, {30, 50}, {40, 50}, {60, 100}, {100, 20}, {10, 20}};

std::vector<RuleCase> Cases() {
  return {
      {"first",
       EdgeCase::First,
       "the lowest vertex (the leftmost of them): the first edge rises from it and is kept whole; "
       "its row is the bottom row, which is not scanned",
       kQuadrilateral,
       0,
       Entry::Whole,
       false,
       {}},
      {"first_level",
       EdgeCase::FirstLevel,
       "the lowest vertex (the leftmost of them): the first edge runs level along the bottom row "
       "and is kept whole; the bottom row is not scanned",
       kRectangle,
       0,
       Entry::Whole,
       false,
       {}},
      {"first_repeated",
       EdgeCase::FirstRepeated,
       "the lowest vertex, repeated by the next one: the first edge has no length and is kept "
       "whole; the bottom row is not scanned",
       kRepeatedStart,
       0,
       Entry::Whole,
       false,
       {}},
      {"repeated",
       EdgeCase::Repeated,
       "repeated by the next vertex: the edge between them has no length and is left out; the "
       "repeat decides what this row meets",
       kRepeatedInner,
       3,
       Entry::LeftOut,
       true,
       {{150, 1}}},
      {"level",
       EdgeCase::Level,
       "starts a level edge: left out; the vertex at the other end of the level stretch decides "
       "what this row meets",
       kStepDown,
       3,
       Entry::LeftOut,
       true,
       {{50, 1}, {90, 0}}},
      {"level_top",
       EdgeCase::LevelTop,
       "starts a level edge along the top row: left out; the top row is not scanned",
       kPentagon,
       1,
       Entry::LeftOut,
       false,
       {}},
      {"level_bottom",
       EdgeCase::LevelBottom,
       "starts a level edge along the bottom row: left out; the bottom row is not scanned",
       kTwoFeet,
       2,
       Entry::LeftOut,
       false,
       {}},
      {"level_all_the_way_back",
       EdgeCase::LevelBefore,
       "level with every vertex back to the lowest one, on the bottom row: the edge rises from it "
       "and is kept whole; the bottom row is not scanned",
       kFlatBottomedTriangle,
       1,
       Entry::Whole,
       false,
       {}},
      {"goes_down",
       EdgeCase::GoesDown,
       "the outline goes down through this vertex: the edge starts one row below it, so this row "
       "meets the outline once here, on the edge coming in",
       kPentagon,
       3,
       Entry::Below,
       true,
       {{60, 1}}},
      {"goes_down_after_level",
       EdgeCase::GoesDownAfterLevel,
       "ends a level step on the way down: the edge starts one row below it, so this row meets "
       "the outline once, where the level step begins",
       kStepDown,
       4,
       Entry::Below,
       true,
       {{50, 1}, {90, 0}}},
      {"goes_up",
       EdgeCase::GoesUp,
       "the outline goes up through this vertex: the edge starts one row above it, so this row "
       "meets the outline once here, on the edge coming in",
       kQuadrilateral,
       1,
       Entry::Above,
       true,
       {{30, 1}}},
      {"goes_up_after_level",
       EdgeCase::GoesUpAfterLevel,
       "ends a level step on the way up: the edge starts one row above it, so this row meets the "
       "outline once, where the level step begins",
       kStepUp,
       3,
       Entry::Above,
       true,
       {{60, 1}, {90, 0}}},
      {"lowest",
       EdgeCase::Lowest,
       "lower than both neighbours: the edge is kept whole, so this row meets the outline twice "
       "here, once on each edge",
       kPointedNotch,
       3,
       Entry::Whole,
       true,
       {{50, 2}}},
      {"lowest_after_level",
       EdgeCase::LowestAfterLevel,
       "ends a level edge lower than the outline on both sides: the edge is kept whole, so this "
       "row meets the outline at both ends of the level edge",
       kLevelNotch,
       4,
       Entry::Whole,
       true,
       {{45, 1}, {55, 1}}},
      {"lowest_on_the_bottom_row",
       EdgeCase::LowestBottom,
       "lower than both neighbours, on the bottom row: the edge is kept whole; the bottom row is "
       "not scanned",
       kLevelTopNotch,
       3,
       Entry::Whole,
       false,
       {}},
      {"level_bottom_end",
       EdgeCase::LevelBottomEnd,
       "ends a level edge along the bottom row: the edge rises from it and is kept whole; the "
       "bottom row is not scanned",
       kTwoFeet,
       3,
       Entry::Whole,
       false,
       {}},
      {"highest",
       EdgeCase::Highest,
       "higher than both neighbours: the edge is kept whole, so this row meets the outline twice "
       "here, once on each edge",
       kTwoFeet,
       1,
       Entry::Whole,
       true,
       {{30, 2}}},
      {"highest_after_level",
       EdgeCase::HighestAfterLevel,
       "ends a level edge higher than the outline on both sides: the edge is kept whole, so this "
       "row meets the outline at both ends of the level edge",
       kLevelTopNotch,
       2,
       Entry::Whole,
       true,
       {{30, 1}, {40, 1}}},
      {"highest_on_the_top_row",
       EdgeCase::HighestTop,
       "higher than both neighbours, on the top row: the edge is kept whole; the top row is not "
       "scanned",
       kQuadrilateral,
       2,
       Entry::Whole,
       false,
       {}},
      {"level_top_end",
       EdgeCase::LevelTopEnd,
       "ends a level edge along the top row: the edge goes down from it and is kept whole; the "
       "top row is not scanned",
       kPentagon,
       2,
       Entry::Whole,
       false,
       {}},
      {"closing_level",
       EdgeCase::ClosingLevel,
       "level with the lowest vertex: the closing edge runs along the bottom row back to it and "
       "is kept whole; the bottom row is not scanned",
       kStepDown,
       5,
       Entry::Whole,
       false,
       {}},
      {"closing_repeated",
       EdgeCase::ClosingRepeated,
       "repeats the lowest vertex: the closing edge has no length and is kept whole; the bottom "
       "row is not scanned",
       kClosedOnItsStart,
       4,
       Entry::Whole,
       false,
       {}},
  };
}

// The closing edge meets the inner vertices' cases too; these rows show the ones it can meet.
std::vector<RuleCase> ClosingCases() {
  const std::vector<RuleCase> all = Cases();
  auto words = [&](EdgeCase rule) {
    return std::find_if(all.begin(), all.end(), [&](const RuleCase &c) { return c.rule == rule; })
        ->words;
  };
  return {
      {"closing_goes_down",
       EdgeCase::GoesDown,
       words(EdgeCase::GoesDown),
       kPentagon,
       4,
       Entry::Below,
       true,
       {{40, 1}}},
      {"closing_goes_down_after_a_repeat",
       EdgeCase::GoesDown,
       words(EdgeCase::GoesDown),
       kRepeatedInner,
       4,
       Entry::Below,
       true,
       {{150, 1}}},
      {"closing_highest_on_the_top_row",
       EdgeCase::HighestTop,
       words(EdgeCase::HighestTop),
       kFlatBottomedTriangle,
       2,
       Entry::Whole,
       false,
       {}},
      {"closing_level_top_end",
       EdgeCase::LevelTopEnd,
       words(EdgeCase::LevelTopEnd),
       kStepUp,
       5,
       Entry::Whole,
       false,
       {}},
      {"closing_level_top_end_rectangle",
       EdgeCase::LevelTopEnd,
       words(EdgeCase::LevelTopEnd),
       kRectangle,
       3,
       Entry::Whole,
       false,
       {}},
  };
}

class EdgeRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(EdgeRuleTest, TheWordsHoldForARealPolygon) {
  const RuleCase &c = GetParam();
  EXPECT_EQ(EdgeCaseText(c.rule), c.words);

  const TracePolygon p = TraceOf(c.polygon, clRed);
  ASSERT_TRUE(p.filled);
  const auto edge = std::find_if(p.edges.begin(), p.edges.end(),
                                 [&](const TraceEdge &e) { return e.vertex == c.vertex; });
  ASSERT_NE(edge, p.edges.end());
  EXPECT_EQ(edge->edgeCase, c.rule);
  EXPECT_EQ(edge->closing, c.vertex == static_cast<int>(p.rotated.size()) - 1);

  const Vertex &v = p.rotated.at(c.vertex);
  EXPECT_EQ(edge->entered, c.entry != Entry::LeftOut);
  if (c.entry != Entry::LeftOut) {
    // The pair is the edge's own; shortened, it leaves the vertex's row out and starts on the
    // next.
    const int row = c.entry == Entry::Below ? v.y + 1 : c.entry == Entry::Above ? v.y - 1 : v.y;
    EXPECT_EQ(edge->from.x, v.x);
    EXPECT_EQ(edge->from.y, v.y);
    EXPECT_EQ(edge->shortened, c.entry != Entry::Whole);
    EXPECT_EQ(edge->Start().y, row);
    EXPECT_EQ(edge->Meets(v.y), c.entry == Entry::Whole);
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

std::string Name(const testing::TestParamInfo<RuleCase> &row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, EdgeRuleTest, testing::ValuesIn(Cases()), Name);
INSTANTIATE_TEST_SUITE_P(Closing, EdgeRuleTest, testing::ValuesIn(ClosingCases()), Name);

TEST(EdgeRuleWords, EveryCaseHasItsOwnWords) {
  std::set<EdgeCase> shown;
  for (const RuleCase &c : Cases()) {
    shown.insert(c.rule);
  }
  std::set<std::string> words;
  for (int i = 0; i < FillorasCaseCount; ++i) {
    const auto rule = static_cast<EdgeCase>(i);
    EXPECT_TRUE(shown.count(rule)) << "case " << i << " has no polygon in the table";
    const std::string text = EdgeCaseText(rule);
    EXPECT_FALSE(text.empty()) << "case " << i;
    EXPECT_TRUE(words.insert(text).second) << "case " << i << " shares its words: " << text;
  }
}

} // namespace
