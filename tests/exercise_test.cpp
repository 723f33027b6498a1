// Exercises on a traced fill: marks checked against the row's crossings, the explanation of a row,
// the rule's case at a vertex with the rows around it, the random row, the score and the results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "TestPolygons.h"
#include "teach/Exercise.h"

namespace {

// The words of a case as the explanations end a sentence with them.
std::string Words(EdgeCase edgeCase) {
  const std::string words = EdgeCaseText(edgeCase);
  return words.back() == '.' ? words : words + ".";
}

// `text` with every {Case} replaced by that case's words: the words belong to the edge table and
// may change, the explanation around them may not.
std::string Expand(std::string text) {
  static const std::map<std::string, EdgeCase> cases = {
      {"First", EdgeCase::First},
      {"Level", EdgeCase::Level},
      {"LevelTop", EdgeCase::LevelTop},
      {"LevelBefore", EdgeCase::LevelBefore},
      {"GoesDown", EdgeCase::GoesDown},
      {"GoesDownAfterLevel", EdgeCase::GoesDownAfterLevel},
      {"GoesUp", EdgeCase::GoesUp},
      {"Lowest", EdgeCase::Lowest},
      {"LowestAfterLevel", EdgeCase::LowestAfterLevel},
      {"LevelTopEnd", EdgeCase::LevelTopEnd},
      {"ClosingLevel", EdgeCase::ClosingLevel}};
  for (std::size_t open; (open = text.find('{')) != std::string::npos;) {
    const std::size_t close = text.find('}', open);
    text.replace(open, close - open + 1, Words(cases.at(text.substr(open + 1, close - open - 1))));
  }
  return text;
}

// The crossing question, checked.

struct RowCase {
  const char *name;
  const Points *polygon;
  int row;
  std::vector<int> marks;                    // as clicked
  std::vector<std::pair<int, bool>> checked; // each mark by column, right or wrong
  std::vector<int> missed;
  bool right;
  const char *verdict;
};

void PrintTo(const RowCase &c, std::ostream *out) { *out << c.name; }

class CheckRowTest : public testing::TestWithParam<RowCase> {};

TEST_P(CheckRowTest, PairsMarksWithCrossings) {
  const RowCase &c = GetParam();
  const TracePolygon polygon = TraceOf(*c.polygon);
  const RowCheck check = CheckRow(polygon, c.row, c.marks);
  std::vector<std::pair<int, bool>> checked;
  for (const MarkCheck &m : check.marks) {
    checked.push_back({m.column, m.right});
  }
  EXPECT_EQ(checked, c.checked);
  EXPECT_EQ(check.missed, c.missed);
  EXPECT_EQ(check.right, c.right);
  EXPECT_EQ(VerdictText(check), c.verdict);
  // The runs shown after checking are the ones painted.
  const TraceRow *row = FindRow(polygon, c.row);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(check.runs.size(), row->runs.size());
  // What the row is explained with does not depend on the marks (RowExplanationTest).
  EXPECT_EQ(RowExplanation(polygon, check, {}),
            RowExplanation(polygon, CheckRow(polygon, c.row, {}), {}));
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, CheckRowTest,
    testing::Values(RowCase{"quadrilateral_right",
                            &kQuadrilateral,
                            40,
                            {100, 46},
                            {{46, true}, {100, true}},
                            {},
                            true,
                            "Right: both crossings marked."},
                    RowCase{"quadrilateral_one_column_off",
                            &kQuadrilateral,
                            40,
                            {45, 100},
                            {{45, false}, {100, true}},
                            {46},
                            false,
                            "Wrong: 1 of 2 marks right, 1 crossing missed."},
                    RowCase{"quadrilateral_no_marks",
                            &kQuadrilateral,
                            100,
                            {},
                            {},
                            {34, 140},
                            false,
                            "Wrong: no marks, 2 crossings missed."},
                    RowCase{"quadrilateral_vertex_met_once_marked_once",
                            &kQuadrilateral,
                            120,
                            {30, 135},
                            {{30, true}, {135, true}},
                            {},
                            true,
                            "Right: both crossings marked."},
                    RowCase{"quadrilateral_vertex_met_once_marked_twice",
                            &kQuadrilateral,
                            120,
                            {30, 135, 30},
                            {{30, true}, {30, false}, {135, true}},
                            {},
                            false,
                            "Wrong: 2 of 3 marks right."},
                    RowCase{"quadrilateral_closing_vertex",
                            &kQuadrilateral,
                            60,
                            {42, 150},
                            {{42, true}, {150, true}},
                            {},
                            true,
                            "Right: both crossings marked."},
                    RowCase{"pentagon_goes_down",
                            &kPentagon,
                            40,
                            {10, 60},
                            {{10, true}, {60, true}},
                            {},
                            true,
                            "Right: both crossings marked."},
                    RowCase{"pentagon_closing_vertex_one_column_off",
                            &kPentagon,
                            55,
                            {10, 41},
                            {{10, true}, {41, false}},
                            {40},
                            false,
                            "Wrong: 1 of 2 marks right, 1 crossing missed."},
                    RowCase{"pentagon_below_the_level_top",
                            &kPentagon,
                            11,
                            {10, 40},
                            {{10, true}, {40, true}},
                            {},
                            true,
                            "Right: both crossings marked."},
                    RowCase{"notch_four_crossings_one_wrong",
                            &kNotch,
                            30,
                            {90, 10, 26, 75},
                            {{10, true}, {26, true}, {75, false}, {90, true}},
                            {74},
                            false,
                            "Wrong: 3 of 4 marks right, 1 crossing missed."},
                    RowCase{"notch_point_met_twice_marked_once",
                            &kNotch,
                            60,
                            {10, 50, 90},
                            {{10, true}, {50, true}, {90, true}},
                            {50},
                            false,
                            "Wrong: 3 of 3 marks right, 1 crossing missed."},
                    RowCase{"notch_point_marked_twice",
                            &kNotch,
                            60,
                            {10, 50, 50, 90},
                            {{10, true}, {50, true}, {50, true}, {90, true}},
                            {},
                            true,
                            "Right: all 4 crossings marked."},
                    RowCase{"comb_level_valley",
                            &kComb,
                            60,
                            {10, 30, 50, 70},
                            {{10, true}, {30, true}, {50, true}, {70, true}},
                            {},
                            true,
                            "Right: all 4 crossings marked."},
                    RowCase{"comb_valley_end_marked_twice",
                            &kComb,
                            60,
                            {10, 30, 30, 50, 70},
                            {{10, true}, {30, true}, {30, false}, {50, true}, {70, true}},
                            {},
                            false,
                            "Wrong: 4 of 5 marks right."},
                    RowCase{"comb_level_step_marked_at_both_ends",
                            &kComb,
                            80,
                            {10, 70, 90},
                            {{10, true}, {70, true}, {90, false}},
                            {},
                            false,
                            "Wrong: 2 of 3 marks right."}),
    [](const testing::TestParamInfo<RowCase> &row) { return std::string(row.param.name); });

// The explanation of a row, shown after checking: the pairs it meets, what it paints, where it
// meets the outline at a vertex and the case of each such vertex, but for the cases a question
// still to come asks, which are not told.

struct ExplanationCase {
  const char *name;
  const Points *polygon;
  int row;
  std::vector<int> askedNext; // vertices whose cases are questions still to come
  const char *explanation;    // {Case}: that case's words
};

void PrintTo(const ExplanationCase &c, std::ostream *out) { *out << c.name; }

class RowExplanationTest : public testing::TestWithParam<ExplanationCase> {};

TEST_P(RowExplanationTest, SaysWhatTheRowMeets) {
  const ExplanationCase &c = GetParam();
  const TracePolygon polygon = TraceOf(*c.polygon);
  EXPECT_EQ(RowExplanation(polygon, CheckRow(polygon, c.row, {}), c.askedNext),
            Expand(c.explanation));
}

INSTANTIATE_TEST_SUITE_P(
    Exercise, RowExplanationTest,
    testing::Values(
        ExplanationCase{"quadrilateral_row_40",
                        &kQuadrilateral,
                        40,
                        {},
                        "Row 40 meets 2 pairs (2, 3): 2 crossings, 1 run."},
        ExplanationCase{"quadrilateral_row_100",
                        &kQuadrilateral,
                        100,
                        {},
                        "Row 100 meets 2 pairs (2, 4): 2 crossings, 1 run."},
        ExplanationCase{"quadrilateral_vertex_met_once",
                        &kQuadrilateral,
                        120,
                        {},
                        "Row 120 meets 2 pairs (1, 4): 2 crossings, 1 run. The row meets the "
                        "outline once at V1 (30, 120). V1 (30, 120): {GoesUp}"},
        ExplanationCase{
            "quadrilateral_closing_vertex",
            &kQuadrilateral,
            60,
            {},
            "Row 60 meets 2 pairs (2, 3): 2 crossings, 1 run. The row meets the outline "
            "once at V3 (150, 60). Closing edge from V3 (150, 60): {GoesDown}"},
        ExplanationCase{
            "pentagon_goes_down",
            &kPentagon,
            40,
            {},
            "Row 40 meets 2 pairs (1, 2): 2 crossings, 1 run. The row meets the outline "
            "once at V3 (60, 40). V3 (60, 40): {GoesDown}"},
        ExplanationCase{
            "pentagon_closing_vertex",
            &kPentagon,
            55,
            {},
            "Row 55 meets 2 pairs (1, 3): 2 crossings, 1 run. The row meets the outline "
            "once at V4 (40, 55). Closing edge from V4 (40, 55): {GoesDown}"},
        ExplanationCase{"pentagon_below_the_level_top",
                        &kPentagon,
                        11,
                        {},
                        "Row 11 meets 2 pairs (1, 2): 2 crossings, 1 run."},
        ExplanationCase{"notch_four_crossings",
                        &kNotch,
                        30,
                        {},
                        "Row 30 meets 4 pairs (1, 2, 3, 4): 4 crossings, 2 runs."},
        ExplanationCase{"notch_point_met_twice",
                        &kNotch,
                        60,
                        {},
                        "Row 60 meets 4 pairs (1, 2, 3, 4): 4 crossings, 2 runs. The row meets the "
                        "outline twice at V2 (50, 60). V2 (50, 60): {Lowest}"},
        ExplanationCase{"comb_level_valley",
                        &kComb,
                        60,
                        {},
                        "Row 60 meets 4 pairs (1, 2, 3, 4): 4 crossings, 2 runs. The row meets the "
                        "outline twice along the level stretch V3 (30, 60) to V4 (50, 60). "
                        "V3 (30, 60): {Level} V4 (50, 60): {LowestAfterLevel}"},
        ExplanationCase{
            "comb_level_step",
            &kComb,
            80,
            {},
            "Row 80 meets 2 pairs (1, 4): 2 crossings, 1 run. The row meets the outline "
            "once along the level stretch V7 (70, 80) to V8 (90, 80). V7 (70, 80): "
            "{Level} V8 (90, 80): {GoesDownAfterLevel}"},
        ExplanationCase{"quadrilateral_vertex_case_asked_next",
                        &kQuadrilateral,
                        120,
                        {1},
                        "Row 120 meets 2 pairs (1, 4): 2 crossings, 1 run. The row meets the "
                        "outline once at V1 (30, 120). The vertex rule's case at V1 (30, 120) is "
                        "asked next."},
        ExplanationCase{
            "comb_level_valley_one_case_asked_next",
            &kComb,
            60,
            {4},
            "Row 60 meets 4 pairs (1, 2, 3, 4): 4 crossings, 2 runs. The row meets the "
            "outline twice along the level stretch V3 (30, 60) to V4 (50, 60). "
            "V3 (30, 60): {Level} The vertex rule's case at V4 (50, 60) is asked next."},
        ExplanationCase{"comb_level_valley_both_cases_asked_next",
                        &kComb,
                        60,
                        {3, 4},
                        "Row 60 meets 4 pairs (1, 2, 3, 4): 4 crossings, 2 runs. The row meets the "
                        "outline twice along the level stretch V3 (30, 60) to V4 (50, 60). The "
                        "vertex rule's cases at V3 (30, 60) and V4 (50, 60) are asked next."}),
    [](const testing::TestParamInfo<ExplanationCase> &row) { return std::string(row.param.name); });

// The rule question, checked.

// Every answer offered at every vertex is checked against the case the fill recorded for the
// edge leaving it (vertex_rule_test checks the cases themselves).
TEST(Exercise, RuleCheckGivesTheRecordedCase) {
  for (const Points *points : {&kQuadrilateral, &kPentagon, &kComb, &kFlatBottomedTriangle}) {
    const TracePolygon polygon = TraceOf(*points);
    const int last = static_cast<int>(polygon.rotated.size()) - 1;
    for (int vertex = 0; vertex <= last; ++vertex) {
      SCOPED_TRACE(VertexName(polygon, vertex));
      const TraceEdge *leaving = EdgeLeaving(polygon, vertex);
      ASSERT_NE(leaving, nullptr);
      const EdgeCase recorded = leaving->edgeCase;
      const std::vector<EdgeCase> choices = RuleChoices(polygon, vertex);
      EXPECT_NE(std::find(choices.begin(), choices.end(), recorded), choices.end());
      for (const EdgeCase answer : choices) {
        const RuleCheck check = CheckRule(polygon, vertex, answer);
        EXPECT_EQ(check.edgeCase, recorded);
        EXPECT_EQ(check.closing, vertex == last);
        EXPECT_EQ(check.right, answer == recorded);
        EXPECT_EQ(RuleVerdictText(check),
                  answer == recorded ? "Right: that is the case." : "Wrong: that is not the case.");
      }
    }
  }
}

TEST(Exercise, RuleCheckShowsTheRowsAroundTheVertex) {
  struct Case {
    const char *name;
    const Points *polygon;
    int vertex;
    std::vector<std::vector<int>> atVertex; // rows y - 1, y, y + 1
    const char *explanation;
    std::vector<const char *> rows;
  };
  const std::vector<Case> cases = {
      {"shortened upward",
       &kQuadrilateral,
       1,
       {{30}, {30}, {32}},
       "V1 (30, 120): {GoesUp} The row meets the outline once at V1 (30, 120).",
       {"Row 119: crossings 30 136, runs 30..135; the edges at V1 meet it once, at 30.",
        "Row 120: crossings 30 135, runs 30..134; the edges at V1 meet it once, at 30.",
        "Row 121: crossings 32 135, runs 32..134; the edges at V1 meet it once, at 32."}},
      {"bottom of the notch",
       &kNotch,
       2,
       {{49, 50}, {50, 50}, {}},
       "V2 (50, 60): {Lowest} The row meets the outline twice at V2 (50, 60).",
       {"Row 59: crossings 10 49 50 90, runs 10..48 50..89; the edges at V2 meet it twice, at 49 "
        "and 50.",
        "Row 60: crossings 10 50 50 90, runs 10..49 50..89; the edges at V2 meet it twice, at 50 "
        "and 50.",
        "Row 61: crossings 10 90, runs 10..89; the edges at V2 do not meet it."}},
      {"on the top row",
       &kPentagon,
       2,
       {{}, {}, {40}},
       "V2 (40, 10): {LevelTopEnd} Row 10 is the top row, which the fill does not scan.",
       {"Row 9: above the polygon.", "Row 10: the top row, not scanned.",
        "Row 11: crossings 10 40, runs 10..39; the edges at V2 meet it once, at 40."}},
      {"closing edge on the bottom row",
       &kComb,
       9,
       {{90}, {}, {}},
       "Closing edge from V9 (90, 100): {ClosingLevel} Row 100 is the bottom row, which the fill "
       "does not scan.",
       {"Row 99: crossings 10 90, runs 10..89; the edges at V9 meet it once, at 90.",
        "Row 100: the bottom row, not scanned.", "Row 101: below the polygon."}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const TracePolygon polygon = TraceOf(*c.polygon);
    const RuleCheck check = CheckRule(polygon, c.vertex, EdgeCase::First);
    ASSERT_EQ(check.rows.size(), 3u);
    const int y = polygon.rotated[static_cast<std::size_t>(c.vertex)].y;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(check.rows[i].y, y - 1 + static_cast<int>(i));
      EXPECT_EQ(check.rows[i].atVertex, c.atVertex[i]) << "row " << check.rows[i].y;
      EXPECT_EQ(RowAroundText(polygon, check, check.rows[i]), c.rows[i]);
    }
    EXPECT_EQ(RuleExplanation(polygon, check), Expand(c.explanation));
  }
}

// Over generated polygons: the row's own crossings check right, every pair the explanation counts
// gives a crossing, and a vertex the row meets k times is k crossings at its column.
TEST(Exercise, CheckingAgreesWithTheFillOnGeneratedPolygons) {
  std::mt19937 random(7);
  for (int n = 0; n < 300; ++n) {
    Points points(3 + random() % 8);
    for (auto &[x, y] : points) {
      // A coarse grid, so that vertices share rows and level edges are common.
      x = static_cast<int>(random() % 60) * 10;
      y = static_cast<int>(random() % 25) * 20;
    }
    const TracePolygon polygon = TraceOf(points);
    for (const TraceRow &row : polygon.rows) {
      const RowCheck check = CheckRow(polygon, row.y, row.found);
      ASSERT_TRUE(check.right) << "row " << row.y;
      ASSERT_EQ(check.pairs.size(), row.found.size()) << "row " << row.y;
      for (const RowVertices &at : check.vertices) {
        if (at.first == at.last) {
          const int x = polygon.rotated[static_cast<std::size_t>(at.first)].x;
          EXPECT_GE(std::count(row.found.begin(), row.found.end(), x), at.met) << "row " << row.y;
        }
      }
    }
  }
}

// Over the named and generated polygons, every vertex's question offers the case the fill
// recorded, among a few with words of their own. A set is offered for more than one right answer
// (its words alone do not tell which), and every case is offered somewhere.
TEST(Exercise, RuleChoicesOfferTheRecordedCaseAmongOthers) {
  std::vector<Points> polygons = {kQuadrilateral,
                                  kPentagon,
                                  kNotch,
                                  kComb,
                                  kFlatBottomedTriangle,
                                  kRectangleClockwise,
                                  kRectangleAnticlockwise,
                                  kRepeatedStart,
                                  kClosedRectangle};
  std::mt19937 random(11);
  for (int n = 0; n < 300; ++n) {
    Points points(3 + random() % 8);
    for (auto &[x, y] : points) {
      x = static_cast<int>(random() % 60) * 10;
      y = static_cast<int>(random() % 25) * 20;
    }
    polygons.push_back(points);
  }
  std::map<std::vector<EdgeCase>, std::set<EdgeCase>> rightFor;
  std::set<EdgeCase> offered;
  for (const Points &points : polygons) {
    const TracePolygon polygon = TraceOf(points);
    for (const TraceEdge &e : polygon.edges) {
      const std::vector<EdgeCase> choices = RuleChoices(polygon, e.vertex);
      ASSERT_NE(std::find(choices.begin(), choices.end(), e.edgeCase), choices.end())
          << "not offered: " << EdgeCaseText(e.edgeCase);
      ASSERT_GE(choices.size(), 3u);
      ASSERT_LE(choices.size(), 6u) << "a digit for each, and few to read";
      std::set<std::string> words;
      for (const EdgeCase edgeCase : choices) {
        words.insert(EdgeCaseText(edgeCase));
      }
      ASSERT_EQ(words.size(), choices.size()) << "two choices read alike";
      rightFor[choices].insert(e.edgeCase);
      offered.insert(choices.begin(), choices.end());
    }
  }
  for (const auto &[choices, right] : rightFor) {
    std::string names;
    for (const EdgeCase edgeCase : choices) {
      names += std::to_string(static_cast<int>(edgeCase)) + " ";
    }
    EXPECT_GE(right.size(), 2u) << "the set " << names << "is offered for one answer only";
  }
  EXPECT_EQ(offered.size(), static_cast<std::size_t>(FillorasCaseCount));
}

// The session: random rows, lesson questions, marks, the score and the results.

// Every question a polygon can be asked: a crossing question for each row the fill scans, a
// rule question for each vertex.
std::set<std::tuple<QuestionKind, int, int>> EveryQuestion(const TracePolygon &polygon) {
  std::set<std::tuple<QuestionKind, int, int>> all;
  for (const TraceRow &row : polygon.rows) {
    all.insert({QuestionKind::Crossings, row.y, 0});
  }
  for (std::size_t i = 0; i < polygon.rotated.size(); ++i) {
    all.insert({QuestionKind::Rule, polygon.rotated[i].y, static_cast<int>(i)});
  }
  return all;
}

// Rounds of questions at random: each asks every question of the polygon once before any comes
// again. A row picked is asked about, then the rule's case at each of its vertices; the top and
// bottom rows only the latter. Rows with a vertex are picked at least half the time while there
// are any left, so all of them come within the round's first 2k rows picked for k such rows.
TEST(Exercise, EveryQuestionIsAskedOnceARoundAndRowsWithVerticesComeFirst) {
  const Points kOneRow = {{10, 10}, {30, 12}, {0, 12}};
  for (const Points *points :
       {&kQuadrilateral, &kPentagon, &kNotch, &kComb, &kFlatBottomedTriangle, &kOneRow}) {
    const TracePolygon polygon = TraceOf(*points);
    const auto all = EveryQuestion(polygon);
    std::set<int> vertexRows;
    for (const Vertex &v : polygon.rotated) {
      vertexRows.insert(v.y);
    }
    Exercise exercise(2024);
    exercise.Start(polygon);
    std::tuple<QuestionKind, int, int> last{};
    for (int round = 0; round < 3; ++round) {
      std::set<std::tuple<QuestionKind, int, int>> asked;
      std::vector<int> picked; // the rows picked, in order
      for (std::size_t n = 0; n < all.size(); ++n) {
        ASSERT_TRUE(exercise.Next());
        const Question &q = *exercise.Current();
        const std::tuple<QuestionKind, int, int> question{q.kind, q.row, q.vertex};
        ASSERT_TRUE(all.count(question)) << "row " << q.row << " of round " << round;
        ASSERT_TRUE(asked.insert(question).second)
            << "asked twice in round " << round << ": row " << q.row << ", vertex " << q.vertex;
        if (n == 0 && round > 0) {
          EXPECT_NE(question, last) << "a round begins with the question just asked";
        }
        if (q.kind == QuestionKind::Crossings) {
          picked.push_back(q.row);
        } else if (FindRow(polygon, q.row)) {
          // The rule's case at a vertex of the row just asked.
          ASSERT_FALSE(picked.empty());
          EXPECT_EQ(q.row, picked.back());
        } else if (picked.empty() || picked.back() != q.row) {
          picked.push_back(q.row); // the top or bottom row
        }
        last = question;
      }
      const std::size_t k = vertexRows.size();
      std::set<int> early(picked.begin(),
                          picked.begin() + static_cast<long>(std::min(2 * k, picked.size())));
      for (const int y : vertexRows) {
        EXPECT_TRUE(early.count(y))
            << "row " << y << " is not among the first " << 2 * k << " rows of round " << round;
      }
    }
  }
}

// The same seed asks the same questions; another seed, others in another order.
TEST(Exercise, TheSeedDecidesTheOrder) {
  const TracePolygon polygon = TraceOf(kQuadrilateral);
  const auto questions = [&polygon](std::uint32_t seed) {
    Exercise exercise(seed);
    exercise.Start(polygon);
    std::vector<std::pair<int, int>> asked;
    for (int i = 0; i < 100; ++i) {
      exercise.Next();
      asked.push_back({exercise.Current()->row, exercise.Current()->vertex});
    }
    return asked;
  };
  EXPECT_EQ(questions(2024), questions(2024));
  EXPECT_NE(questions(2024), questions(2025));
}

TEST(Exercise, RowPickWithFewRowsOrNoVertexRow) {
  Exercise exercise(1);
  // Two vertices fill nothing: there is no row to ask about.
  exercise.Start(TraceOf({{10, 10}, {100, 100}}));
  EXPECT_FALSE(exercise.Next());
  EXPECT_EQ(exercise.Current(), nullptr);
  // No vertex on a scanned row: every scanned row is asked about its crossings only, and the
  // vertices on the top and bottom rows about their cases.
  const TracePolygon flat = TraceOf(kFlatBottomedTriangle);
  exercise.Start(flat);
  for (std::size_t i = 0; i < 2 * EveryQuestion(flat).size(); ++i) {
    ASSERT_TRUE(exercise.Next());
    const Question &q = *exercise.Current();
    EXPECT_EQ(q.kind == QuestionKind::Rule, q.row == 50 || q.row == 150) << "row " << q.row;
  }
}

// What was asked of a polygon stays asked when the exercise starts on it again; a polygon drawn
// anew begins a round of its own.
TEST(Exercise, ARoundGoesOnAcrossStartsOfTheSamePolygon) {
  const TracePolygon polygon = TraceOf(kPentagon);
  const std::size_t all = EveryQuestion(polygon).size();
  Exercise exercise(7);
  exercise.Start(polygon);
  std::set<std::pair<int, int>> asked;
  for (std::size_t n = 0; n < all; ++n) {
    if (n % 10 == 5) {
      exercise.Start(polygon); // the same polygon filled again
    }
    ASSERT_TRUE(exercise.Next());
    EXPECT_TRUE(asked.insert({exercise.Current()->row, exercise.Current()->vertex}).second)
        << "row " << exercise.Current()->row << " asked again";
  }
  // Moved by a pixel: a new polygon, a new round from the start.
  exercise.Start(TraceOf({{11, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}}));
  std::set<std::pair<int, int>> again;
  for (int n = 0; n < 20; ++n) {
    ASSERT_TRUE(exercise.Next());
    EXPECT_TRUE(again.insert({exercise.Current()->row, exercise.Current()->vertex}).second);
  }
}

TEST(Exercise, LessonQuestionsComeFirstInTheirOrder) {
  Exercise exercise(5);
  const std::vector<LessonQuestion> unused = exercise.Start(
      TraceOf(kQuadrilateral), {LessonQuestion::Row(40), LessonQuestion::Vertex(30, 120),
                                LessonQuestion::Row(180), LessonQuestion::Vertex(31, 120),
                                LessonQuestion::Vertex(120, 180), LessonQuestion::Row(120)});
  ASSERT_EQ(unused.size(), 2u);
  EXPECT_EQ(unused[0].y, 180); // the bottom row is not scanned
  EXPECT_EQ(unused[1].x, 31);  // no vertex there

  const std::vector<std::tuple<QuestionKind, int, int>> expected = {
      {QuestionKind::Crossings, 40, 0},
      {QuestionKind::Rule, 120, 1},
      {QuestionKind::Rule, 180, 0},
      {QuestionKind::Crossings, 120, 0}};
  for (const auto &[kind, row, vertex] : expected) {
    ASSERT_TRUE(exercise.Next());
    const Question &q = *exercise.Current();
    EXPECT_EQ(q.kind, kind);
    EXPECT_EQ(q.row, row);
    if (kind == QuestionKind::Rule) {
      EXPECT_EQ(q.vertex, vertex);
    }
  }
  // Then rows at random, another than the last.
  ASSERT_TRUE(exercise.Next());
  EXPECT_EQ(exercise.Current()->kind, QuestionKind::Crossings);
  EXPECT_NE(exercise.Current()->row, 120);
}

TEST(Exercise, ClicksToggleMarksAndShiftClicksDoubleThem) {
  Exercise exercise(3);
  exercise.Start(TraceOf(kNotch));
  EXPECT_FALSE(exercise.ToggleMark(50)) << "no question yet";
  ASSERT_TRUE(exercise.AskRow(60));
  EXPECT_EQ(exercise.QuestionText(),
            "Where does row 60 meet the outline? Mark each crossing, then Check.");

  // Each step: the action, and the marks at column 50 after it.
  const std::vector<std::pair<bool, int>> steps = {{false, 1}, {false, 0}, {true, 2},  {true, 1},
                                                   {true, 2},  {false, 0}, {false, 1}, {true, 2}};
  for (const auto &[shift, after] : steps) {
    EXPECT_TRUE(shift ? exercise.ToggleDoubleMark(50) : exercise.ToggleMark(50));
    EXPECT_EQ(exercise.MarksAt(50), after);
  }
  EXPECT_FALSE(exercise.ToggleMark(-1));
  EXPECT_FALSE(exercise.ToggleMark(AreaWidth));
  EXPECT_TRUE(exercise.ToggleMark(90));
  EXPECT_TRUE(exercise.ToggleMark(10));
  EXPECT_EQ(exercise.Marks(), (std::vector<int>{10, 50, 50, 90}));
  EXPECT_FALSE(exercise.Choose(0)) << "a crossing question has no cases to choose";

  EXPECT_EQ(exercise.VerdictText(), "");
  ASSERT_TRUE(exercise.Check());
  ASSERT_NE(exercise.RowResult(), nullptr);
  EXPECT_TRUE(exercise.RowResult()->right);
  EXPECT_EQ(exercise.VerdictText(), "Right: all 4 crossings marked.");
  EXPECT_EQ(exercise.ExplanationText(), RowExplanation(exercise.Polygon(), *exercise.RowResult()));
  // A checked answer stays as it was checked.
  EXPECT_FALSE(exercise.ToggleMark(50));
  EXPECT_FALSE(exercise.Check());
  EXPECT_EQ(exercise.CrossingsAsked(), 1);
}

TEST(Exercise, ScoreCountsCheckedQuestionsAndResultsListEveryAnswer) {
  Exercise exercise(9);
  exercise.Start(TraceOf(kQuadrilateral));
  EXPECT_EQ(exercise.ScoreText(), "Crossings: 0 of 0 rows right; rule: 0 of 0");
  const auto choice = [&exercise](EdgeCase edgeCase) {
    const std::vector<EdgeCase> c = exercise.RuleChoices();
    return static_cast<std::size_t>(std::find(c.begin(), c.end(), edgeCase) - c.begin());
  };

  exercise.AskRow(120);
  exercise.ToggleMark(135);
  exercise.ToggleMark(30);
  exercise.Check();
  exercise.AskRow(40);
  exercise.ToggleMark(45);
  exercise.Check();

  exercise.AskVertex(1);
  EXPECT_EQ(exercise.QuestionText(),
            "Which case does the vertex rule give the edge leaving V1 (30, 120)?");
  EXPECT_TRUE(exercise.HidesRuleCases());
  EXPECT_FALSE(exercise.Check()) << "no case chosen";
  EXPECT_FALSE(exercise.Choose(exercise.RuleChoices().size()));
  EXPECT_FALSE(exercise.ToggleMark(30)) << "a rule question has no marks";
  EXPECT_TRUE(exercise.Choose(choice(EdgeCase::GoesUp)));
  EXPECT_TRUE(exercise.Check());
  EXPECT_FALSE(exercise.HidesRuleCases());
  EXPECT_EQ(exercise.VerdictText(), "Right: that is the case.");
  EXPECT_EQ(exercise.ExplanationText(),
            RuleExplanation(exercise.Polygon(), *exercise.RuleResult()));

  // Left without checking: skipped, out of the score, and its answer not told.
  exercise.AskRow(61);
  exercise.ToggleMark(42);
  exercise.AskVertex(3);
  EXPECT_EQ(exercise.QuestionText(),
            "Which case does the vertex rule give the closing edge, leaving V3 (150, 60)?");
  exercise.Choose(choice(EdgeCase::Lowest));
  exercise.AskVertex(2);
  EXPECT_TRUE(exercise.Choose(choice(EdgeCase::Highest)));
  EXPECT_TRUE(exercise.Check());
  exercise.AskRow(100); // open: not yet an answer

  EXPECT_EQ(exercise.ScoreText(), "Crossings: 1 of 2 rows right; rule: 1 of 2");
  const std::string up = EdgeCaseText(EdgeCase::GoesUp);
  const std::string lowest = EdgeCaseText(EdgeCase::Lowest);
  const std::string highest = EdgeCaseText(EdgeCase::Highest);
  const std::string highestTop = EdgeCaseText(EdgeCase::HighestTop);
  EXPECT_EQ(exercise.ResultsText(),
            "question\tpolygon\tkind\trow\tvertex\tanswer\tright_answer\tresult\n"
            "1\t1\tcrossings\t120\t\t30 135\t30 135\tright\n"
            "2\t1\tcrossings\t40\t\t45\t46 100\twrong\n"
            "3\t1\trule\t120\tV1 (30, 120)\t" +
                up + "\t" + up +
                "\tright\n"
                "4\t1\tcrossings\t61\t\t42\t\tskipped\n"
                "5\t1\trule\t60\tV3 (150, 60)\t" +
                lowest +
                "\t\tskipped\n"
                "6\t1\trule\t20\tV2 (50, 20)\t" +
                highest + "\t" + highestTop + "\twrong\n");
}

// After a vertex row is checked, the rule questions about its vertices follow: the row's
// explanation does not tell their cases, nor does the edge table until the last is checked.
TEST(Exercise, AFollowUpCaseIsNotToldBeforeItIsAsked) {
  const TracePolygon polygon = TraceOf(kQuadrilateral);
  const std::string up = EdgeCaseText(EdgeCase::GoesUp);
  const std::string down = EdgeCaseText(EdgeCase::GoesDown);
  // As a lesson asks it, and as a row picked at random is followed.
  Exercise lesson(3);
  lesson.Start(polygon, {LessonQuestion::Row(120), LessonQuestion::Vertex(30, 120)});
  ASSERT_TRUE(lesson.Next());
  Exercise random(3);
  random.Start(polygon);
  do {
    ASSERT_TRUE(random.Next());
  } while (random.Current()->kind != QuestionKind::Crossings ||
           (random.Current()->row != 60 && random.Current()->row != 120));
  for (Exercise *exercise : {&lesson, &random}) {
    const int row = exercise->Current()->row;
    const int vertex = row == 120 ? 1 : 3;
    const std::string words = row == 120 ? up : down;
    EXPECT_TRUE(exercise->HidesRuleCases()) << "row " << row << " asked";
    ASSERT_TRUE(exercise->Check());
    EXPECT_TRUE(exercise->HidesRuleCases()) << "row " << row << " checked, its vertex to come";
    const std::string explanation = exercise->ExplanationText();
    EXPECT_EQ(explanation.find(words), std::string::npos) << explanation;
    EXPECT_NE(explanation.find("The vertex rule's case at " + VertexName(polygon, vertex) +
                               " is asked next."),
              std::string::npos)
        << explanation;

    ASSERT_TRUE(exercise->Next());
    EXPECT_EQ(exercise->Current()->kind, QuestionKind::Rule);
    EXPECT_EQ(exercise->Current()->vertex, vertex);
    EXPECT_TRUE(exercise->HidesRuleCases());
    ASSERT_TRUE(exercise->Choose(0));
    ASSERT_TRUE(exercise->Check());
    EXPECT_FALSE(exercise->HidesRuleCases());
    EXPECT_NE(exercise->ExplanationText().find(words), std::string::npos);
  }
}

} // namespace

// With the textbook's tables asked about, each crossing question is followed by one on the tables
// at its row, the three kinds in turn; the round still asks every crossing row once.
TEST(Exercise, TablesQuestionsFollowEachCrossingQuestionInTurn) {
  for (const Points *points : {&kQuadrilateral, &kPentagon, &kComb}) {
    const TracePolygon polygon = TraceOf(*points);
    Exercise exercise(7);
    exercise.Start(polygon);
    exercise.SetTables(true);
    std::set<int> crossingRows;
    std::vector<AetQuestionKind> kinds;
    std::optional<int> open; // the crossing row whose tables question is still to come
    for (std::size_t n = 0; n < 3 * polygon.rows.size(); ++n) {
      ASSERT_TRUE(exercise.Next());
      const Question &q = *exercise.Current();
      if (q.kind == QuestionKind::Crossings) {
        ASSERT_FALSE(open) << "no tables question after row " << *open;
        open = q.row;
        if (crossingRows.size() < polygon.rows.size()) {
          EXPECT_TRUE(crossingRows.insert(q.row).second) << "row " << q.row << " asked twice";
        }
      } else if (q.kind == QuestionKind::Tables) {
        ASSERT_TRUE(open);
        EXPECT_EQ(q.row, *open);
        kinds.push_back(q.tables);
        open.reset();
      }
    }
    ASSERT_GE(kinds.size(), 3u);
    // In turn; the x on the next row gives way to the active edges where none stays active.
    const AetQuestionKind turn[] = {AetQuestionKind::Active, AetQuestionKind::NextX,
                                    AetQuestionKind::Leaving};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      EXPECT_TRUE(kinds[i] == turn[i % 3] || kinds[i] == AetQuestionKind::Active) << i;
    }
  }
}

TEST(Exercise, TablesQuestionsAreCheckedScoredAndListed) {
  Exercise exercise(9);
  exercise.Start(TraceOf(kQuadrilateral));
  exercise.SetTables(true);
  EXPECT_EQ(exercise.ScoreText(),
            "Crossings: 0 of 0 rows right; rule: 0 of 0; edge tables: 0 of 0");

  // Which are active: picked right.
  ASSERT_TRUE(exercise.AskRow(120));
  ASSERT_TRUE(exercise.Next());
  ASSERT_EQ(exercise.Current()->kind, QuestionKind::Tables);
  EXPECT_EQ(exercise.QuestionText(),
            "Which edges are active on row 120? Pick each such edge, then Check.");
  EXPECT_EQ(exercise.PickableEdges(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(exercise.ToggleMark(30)) << "a tables question has no marks";
  EXPECT_FALSE(exercise.Type("31")) << "nothing is typed for edges";
  EXPECT_FALSE(exercise.Pick(4, true)) << "no such edge";
  EXPECT_TRUE(exercise.Pick(3, true));
  EXPECT_TRUE(exercise.Pick(1, true));
  EXPECT_TRUE(exercise.Pick(1, false));
  EXPECT_TRUE(exercise.Pick(0, true));
  EXPECT_EQ(exercise.Picks(), (std::vector<int>{0, 3}));
  EXPECT_EQ(exercise.VerdictText(), "");
  ASSERT_TRUE(exercise.Check());
  ASSERT_NE(exercise.TablesResult(), nullptr);
  EXPECT_EQ(exercise.VerdictText().substr(0, 36), "Right: edge 1, edge 4 are active on ");
  EXPECT_FALSE(exercise.Pick(2, true)) << "checked";

  // The x on the next row: nothing typed is no answer; a word is a wrong one.
  ASSERT_TRUE(exercise.AskRow(120));
  ASSERT_TRUE(exercise.Next());
  ASSERT_EQ(exercise.Current()->tables, AetQuestionKind::NextX);
  EXPECT_EQ(exercise.QuestionText(),
            "What is edge 1's x on row 121? Type it as a fraction or a decimal, then Check.");
  EXPECT_TRUE(exercise.PickableEdges().empty());
  EXPECT_FALSE(exercise.Check()) << "nothing typed";
  EXPECT_TRUE(exercise.Type("31 1/3"));
  ASSERT_TRUE(exercise.Check());
  EXPECT_EQ(exercise.VerdictText(),
            "Wrong: edge 1 lies at x = 31 ½ (63/2) on row 121: its x on row 120 plus 1/m.");

  // Which leave: none picked, none leave.
  ASSERT_TRUE(exercise.AskRow(121));
  ASSERT_TRUE(exercise.Next());
  ASSERT_EQ(exercise.Current()->tables, AetQuestionKind::Leaving);
  ASSERT_TRUE(exercise.Check());
  EXPECT_TRUE(exercise.TablesResult()->right);

  // Left open: skipped, its answer not told.
  ASSERT_TRUE(exercise.AskRow(119));
  ASSERT_TRUE(exercise.Next());
  exercise.Pick(1, true);
  exercise.AskRow(40);

  EXPECT_EQ(exercise.ScoreText(),
            "Crossings: 0 of 0 rows right; rule: 0 of 0; edge tables: 2 of 3");
  EXPECT_EQ(exercise.TablesAsked(), 3);
  EXPECT_EQ(exercise.TablesRight(), 2);
  EXPECT_EQ(exercise.ResultsText(),
            "question\tpolygon\tkind\trow\tvertex\tanswer\tright_answer\tresult\n"
            "1\t1\tcrossings\t120\t\t\t\tskipped\n"
            "2\t1\taet-active\t120\t\t1 4\t1 4\tright\n"
            "3\t1\tcrossings\t120\t\t\t\tskipped\n"
            "4\t1\taet-next-x\t120\tedge 1\t31 1/3\t63/2\twrong\n"
            "5\t1\tcrossings\t121\t\t\t\tskipped\n"
            "6\t1\taet-leaving\t121\t\tnone\tnone\tright\n"
            "7\t1\tcrossings\t119\t\t\t\tskipped\n"
            "8\t1\taet-active\t119\t\t2\t\tskipped\n");

  // Off: the score keeps what was asked, and crossing questions come alone.
  exercise.SetTables(false);
  ASSERT_TRUE(exercise.AskRow(60));
  ASSERT_TRUE(exercise.Next());
  EXPECT_NE(exercise.Current()->kind, QuestionKind::Tables);
  EXPECT_EQ(exercise.ScoreText(),
            "Crossings: 0 of 0 rows right; rule: 0 of 0; edge tables: 2 of 3");
}

// A lesson's row of the tables: its three questions in turn, in the lesson's order, whether the
// tables are asked about or not.
TEST(Exercise, LessonTablesRowsAskTheirThreeQuestions) {
  Exercise exercise(5);
  const std::vector<LessonQuestion> unused = exercise.Start(
      TraceOf(kQuadrilateral),
      {LessonQuestion::Tables(120), LessonQuestion::Tables(20), LessonQuestion::Row(40)});
  ASSERT_EQ(unused.size(), 1u);
  EXPECT_EQ(unused[0].kind, QuestionKind::Tables);
  EXPECT_EQ(unused[0].y, 20); // the top row is not scanned
  const std::vector<std::pair<QuestionKind, AetQuestionKind>> expected = {
      {QuestionKind::Tables, AetQuestionKind::Active},
      {QuestionKind::Tables, AetQuestionKind::NextX},
      {QuestionKind::Tables, AetQuestionKind::Leaving},
      {QuestionKind::Crossings, AetQuestionKind::Active}};
  for (const auto &[kind, tables] : expected) {
    ASSERT_TRUE(exercise.Next());
    EXPECT_EQ(exercise.Current()->kind, kind);
    if (kind == QuestionKind::Tables) {
      EXPECT_EQ(exercise.Current()->row, 120);
      EXPECT_EQ(exercise.Current()->tables, tables);
    } else {
      EXPECT_EQ(exercise.Current()->row, 40);
    }
  }
  // The tables were not asked about: the crossing question comes alone.
  ASSERT_TRUE(exercise.Next());
  EXPECT_EQ(exercise.Current()->kind == QuestionKind::Tables, false);
  EXPECT_EQ(exercise.ScoreText(), "Crossings: 0 of 0 rows right; rule: 0 of 0");
}
