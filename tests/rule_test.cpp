// The fill worked under other vertex rules and roundings, and set beside Fillora's: the same
// record as the fill's own under the default choice, the rows that differ under the others, and
// the words each such row gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedPolygons.h"
#include "TestChoices.h"
#include "TestPolygons.h"
#include "teach/RuleCompare.h"

namespace {

// Works one polygon of the drawing in the colour kFill. The drawing is taken as const, so a test
// can work the same one under several choices in turn and compare the records. The default index
// suits a store of a single polygon.
WorkedFill Work(const TestStore &drawn, FillChoice choice, int index = 0) {
  return WorkFill(drawn.store, index, kFill, choice);
}

// Gives the choice's words as a std::string, so that the messages below can join them to other
// text with + as well as stream them.
std::string Name(FillChoice choice) { return ChoiceName(choice); }

// ---- the crossing and its roundings ----

struct CrossingCase {
  // Says what the case shows, and is printed on a failure to tell which row of the table it came
  // from.
  const char *name;
  // In each initializer x and y are the last two numbers: {0, 160, 150} is the point (160, 150).
  // The order of p and q matters, since one of the roundings works from p.
  Vertex p, q;
  int y;
  // The columns expected under CrossingRounding::TowardFirstPoint and CrossingRounding::Nearest,
  // in that order.
  int toward, nearest;
};

// Truncation works on the offset from the first point, not on the column itself. From (10, 0) to
// (0, 3), row 2 lies 6.67 columns left of 10; the offset is cut to 6, which gives 4, while the
// exact 3.33 is nearest to 3. So an edge's direction counts: the one between (2, 0) and (5, 2)
// meets row 1 at 3.5, taken to 3 from the first end and to 4 from the other. The nearest rounding
// gives 4 from both.
TEST(Rule, RoundsTheCrossing) {
  const CrossingCase cases[] = {
      {"below a half: both down", {0, 0, 0}, {0, 10, 3}, 1, 3, 3},
      {"above a half, rising: truncation stays low", {0, 0, 0}, {0, 10, 3}, 2, 6, 7},
      {"above a half, falling: truncation stays high", {0, 10, 0}, {0, 0, 3}, 1, 7, 7},
      {"below a half, falling: truncation stays high", {0, 10, 0}, {0, 0, 3}, 2, 4, 3},
      {"half, rising: to the larger column", {0, 2, 0}, {0, 5, 2}, 1, 3, 4},
      {"half, falling: to the larger column", {0, 5, 0}, {0, 2, 2}, 1, 4, 4},
      {"the same edge from its other end", {0, 5, 2}, {0, 2, 0}, 1, 4, 4},
      {"a half left of column 0", {0, 0, 0}, {0, -1, 2}, 1, 0, 0},
      {"exact", {0, 160, 150}, {0, 100, 50}, 100, 130, 130},
  };
  // The checks do not stop the loop, so one run reports each case that fails.
  for (const CrossingCase &c : cases) {
    EXPECT_EQ(RoundedCrossingX(c.p, c.q, c.y, CrossingRounding::TowardFirstPoint), c.toward)
        << c.name;
    // An exact half goes to the larger column, also left of column 0: -0.5 becomes 0, not -1.
    EXPECT_EQ(RoundedCrossingX(c.p, c.q, c.y, CrossingRounding::Nearest), c.nearest) << c.name;
  }
}

// These words head the count texts and, in part, fill the trace table's last columns, so a change
// of wording here has to be carried through the expected strings below. The rounding is spelled
// out only when it is the nearest one; the names of the other choices do not mention it.
TEST(Rule, ChoiceNames) {
  EXPECT_EQ(Name(kDefault), "Fillora's rule");
  EXPECT_EQ(Name(kPrevious), "Previous vertex only");
  EXPECT_EQ(Name(kWhole), "No shortening");
  EXPECT_EQ(Name(kWholeNearest), "No shortening, to the nearest column");
  EXPECT_EQ(Name(kNewPoint), "Shortened start as a new point");
  // Each rule has to be found again from its own name, which also means that no two rules may
  // share one.
  for (Rule rule : Rules) {
    EXPECT_EQ(RuleNamed(RuleName(rule)), rule) << RuleName(rule);
  }
  // The trace table writes the rounding in a column of its own, so there even the default rounding
  // needs words.
  EXPECT_EQ(RoundingName(CrossingRounding::TowardFirstPoint), "Toward the edge's first point");
}

// ---- the rows that differ, and their words ----

struct RowWords {
  // The row of the drawing, as RuleComparison::At takes it, not a position in the list of
  // differences.
  int y;
  const char *words; // "" where the row does not differ
  // Whether the row gets the same pixels under both choices although its crossings differ. It is
  // checked only on rows that have words.
  bool samePaint = false;
};

// One polygon under one choice, set beside the same polygon under Fillora's rule. The rows are a
// sample picked for their words, while the count covers the whole polygon, so a difference on a
// row that is not listed still shows up as a wrong count.
struct CompareCase {
  // Becomes the last part of the test's name, so it has to be unique in the list and made of
  // letters, digits and underscores only.
  const char *name;
  Points polygon;
  FillChoice choice;
  // The whole of CountText(), with the choice's name in front. A count of one takes "row differs"
  // in place of "rows differ".
  const char *count;
  std::vector<RowWords> rows;
};

// GoogleTest calls this to print a parameter, finding it by the parameter's type, so it has to
// stay in the namespace of CompareCase. Without it the test listing would show the struct's raw
// bytes.
void PrintTo(const CompareCase &c, std::ostream *out) { *out << c.name; }

// Needs no state of its own: each test builds its drawing from the parameter.
class RuleCompareTest : public testing::TestWithParam<CompareCase> {};

// Works the polygon twice from one drawing, compares the two records, then checks the count and
// the sampled rows. A row is expected either to be absent from the comparison or to have exactly
// the given words.
TEST_P(RuleCompareTest, NamesTheRowsThatDifferAndWhy) {
  const CompareCase &c = GetParam();
  const TestStore drawn(c.polygon);
  // The order of the arguments matters: Fillora's fill comes first, as the base, and the other
  // choice second. The words follow it, "at 101 instead of 102" naming the second fill's column
  // before the base's.
  const RuleComparison comparison = CompareFills(Work(drawn, kDefault), Work(drawn, c.choice));
  EXPECT_EQ(comparison.CountText(), c.count);
  for (const RowWords &row : c.rows) {
    const RowDifference *difference = comparison.At(row.y);
    // An empty string stands for a row on which the two fills agree, and for such a row At() has
    // to give null.
    if (*row.words == '\0') {
      // The message calls Words() on the pointer that should be null. That is sound because
      // GoogleTest evaluates the streamed part only when the check fails, and then the pointer is
      // not null.
      EXPECT_EQ(difference, nullptr) << "row " << row.y << ": " << difference->Words();
      continue;
    }
    // Fatal, unlike the checks around it, because the next two lines go through the pointer.
    ASSERT_NE(difference, nullptr) << "row " << row.y;
    EXPECT_EQ(difference->Words(), row.words) << "row " << row.y;
    EXPECT_EQ(difference->samePaint, row.samePaint) << "row " << row.y;
  }
}

// With the right edge gone, a row of the triangle meets only the left edge. The notes are joined
// by "; ", the one about the missing partner last. The text fits a row only if the left crossing
// is not moved as well: at row 52 it is 98.8, which both roundings take to 99, but at row 53 it is
// 98.2, taken to 99 or 98, so there the nearest rounding adds a note.
constexpr const char *kTriangleUnfilled =
    "the edge from (160, 150) to (100, 50) is left out, so this row does not meet it; "
    "1 crossing: it has no partner, so nothing is painted on this row";
// The same outcome for the rectangle drawn the other way round: its edge on column 100 is the one
// left out, so one crossing remains on each row. Clockwise, the rectangle loses only an edge that
// no row meets.
constexpr const char *kAnticlockwiseUnfilled =
    "the edge from (100, 80) to (100, 10) is left out, so this row does not meet it; "
    "1 crossing: it has no partner, so nothing is painted on this row";
// The two ends of the level edge, columns 40 and 90, are both among the crossings, which makes
// three where pairs are needed.
constexpr const char *kLShapeRow60 =
    "the level edge from (40, 60) to (90, 60) is met at both ends, so the runs on this row swap "
    "inside and outside; 3 crossings: the last has no partner, so its run is not painted";
// Holds for rows 41 to 99, between the edge's top at (200, 40) and the repeated point at (100,
// 100). Below that point the edge is not met in any case.
constexpr const char *kClosedUpperHalf =
    "the edge from (100, 100) to (200, 40) is left out, so this row does not meet it; "
    "1 crossing: it has no partner, so nothing is painted on this row";
// Both edges that end in (100, 100) meet the row there, and the edge from (200, 40) to (180, 160)
// meets it at 200 - 10 = 190. Sorted, that is 100, 100, 190: the first two pair up into an empty
// run and 190 is left alone.
constexpr const char *kClosedRow100 =
    "the vertex (100, 100) is met twice, so the runs on this row swap inside and outside; "
    "3 crossings: the last has no partner, so its run is not painted";

// The rows counted are those strictly between a polygon's top and bottom: the triangle reaches
// from row 50 to row 150, so it has rows 51 to 149, 99 in all. Under the nearest rounding 19 of
// them, rows 55 to 145 in steps of 5, meet both edges at whole columns and stay as they are, which
// leaves the 80 that differ. The function at the end names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Rule, RuleCompareTest,
    testing::Values(
        // Row 52 meets the right edge at 160 - 58.8, row 53 the left at 100 - 1.8; rows
        // 50 + 5k meet both at whole columns.
        CompareCase{"triangle_nearest",
                    kFlatBottomedTriangle,
                    kNearest,
                    "Fillora's rule, to the nearest column: 80 of 99 rows differ",
                    {{52, "the edge from (160, 150) to (100, 50) crosses this row at 101 instead "
                          "of 102"},
                     {53, "the edge from (100, 50) to (40, 150) crosses this row at 98 instead "
                          "of 99"},
                     {55, ""},
                     {100, ""}}},
        CompareCase{"triangle_previous_vertex",
                    kFlatBottomedTriangle,
                    kPrevious,
                    "Previous vertex only: 99 of 99 rows differ",
                    {{51, kTriangleUnfilled}, {100, kTriangleUnfilled}, {149, kTriangleUnfilled}}},
        CompareCase{"triangle_previous_vertex_nearest",
                    kFlatBottomedTriangle,
                    kPreviousNearest,
                    "Previous vertex only, to the nearest column: 99 of 99 rows differ",
                    {{52, kTriangleUnfilled},
                     {53, "the edge from (160, 150) to (100, 50) is left out, so this row does "
                          "not meet it; the edge from (100, 50) to (40, 150) crosses this row at "
                          "98 instead of 99; 1 crossing: it has no partner, so nothing is "
                          "painted on this row"}}},
        CompareCase{"triangle_no_shortening",
                    kFlatBottomedTriangle,
                    kWhole,
                    "No shortening: 0 of 99 rows differ",
                    {{51, ""}, {100, ""}, {149, ""}}},
        CompareCase{"triangle_no_shortening_nearest",
                    kFlatBottomedTriangle,
                    kWholeNearest,
                    "No shortening, to the nearest column: 80 of 99 rows differ",
                    {{52, "the edge from (160, 150) to (100, 50) crosses this row at 101 instead "
                          "of 102"},
                     {55, ""}}},
        // Clockwise, only the closing edge on the bottom row is left out, which no row meets.
        CompareCase{"rectangle_clockwise_nearest",
                    kRectangleClockwise,
                    kNearest,
                    "Fillora's rule, to the nearest column: 0 of 69 rows differ",
                    {{11, ""}, {79, ""}}},
        CompareCase{"rectangle_clockwise_previous_vertex",
                    kRectangleClockwise,
                    kPrevious,
                    "Previous vertex only: 0 of 69 rows differ",
                    {{11, ""}, {79, ""}}},
        CompareCase{"rectangle_clockwise_previous_vertex_nearest",
                    kRectangleClockwise,
                    kPreviousNearest,
                    "Previous vertex only, to the nearest column: 0 of 69 rows differ",
                    {{11, ""}}},
        CompareCase{"rectangle_clockwise_no_shortening",
                    kRectangleClockwise,
                    kWhole,
                    "No shortening: 0 of 69 rows differ",
                    {{11, ""}}},
        CompareCase{"rectangle_clockwise_no_shortening_nearest",
                    kRectangleClockwise,
                    kWholeNearest,
                    "No shortening, to the nearest column: 0 of 69 rows differ",
                    {{11, ""}}},
        CompareCase{"rectangle_anticlockwise_nearest",
                    kRectangleAnticlockwise,
                    kNearest,
                    "Fillora's rule, to the nearest column: 0 of 69 rows differ",
                    {{11, ""}}},
        CompareCase{"rectangle_anticlockwise_previous_vertex",
                    kRectangleAnticlockwise,
                    kPrevious,
                    "Previous vertex only: 69 of 69 rows differ",
                    {{11, kAnticlockwiseUnfilled}, {79, kAnticlockwiseUnfilled}}},
        CompareCase{"rectangle_anticlockwise_previous_vertex_nearest",
                    kRectangleAnticlockwise,
                    kPreviousNearest,
                    "Previous vertex only, to the nearest column: 69 of 69 rows differ",
                    {{11, kAnticlockwiseUnfilled}, {79, kAnticlockwiseUnfilled}}},
        CompareCase{"rectangle_anticlockwise_no_shortening",
                    kRectangleAnticlockwise,
                    kWhole,
                    "No shortening: 0 of 69 rows differ",
                    {{11, ""}}},
        CompareCase{"rectangle_anticlockwise_no_shortening_nearest",
                    kRectangleAnticlockwise,
                    kWholeNearest,
                    "No shortening, to the nearest column: 0 of 69 rows differ",
                    {{11, ""}}},
        CompareCase{"l_shape_nearest",
                    kLShape,
                    kNearest,
                    "Fillora's rule, to the nearest column: 0 of 79 rows differ",
                    {{60, ""}}},
        // Row 60 meets the level edge at both ends, the third crossing last: the same columns
        // are painted.
        CompareCase{"l_shape_previous_vertex",
                    kLShape,
                    kPrevious,
                    "Previous vertex only: 1 of 79 rows differs",
                    {{59, ""}, {60, kLShapeRow60, true}, {61, ""}}},
        CompareCase{"l_shape_previous_vertex_nearest",
                    kLShape,
                    kPreviousNearest,
                    "Previous vertex only, to the nearest column: 1 of 79 rows differs",
                    {{60, kLShapeRow60, true}}},
        CompareCase{"l_shape_no_shortening",
                    kLShape,
                    kWhole,
                    "No shortening: 1 of 79 rows differs",
                    {{60, kLShapeRow60, true}, {61, ""}}},
        CompareCase{"l_shape_no_shortening_nearest",
                    kLShape,
                    kWholeNearest,
                    "No shortening, to the nearest column: 1 of 79 rows differs",
                    {{60, kLShapeRow60, true}}},
        // Row 42 meets the rising edge at 100 + (-58)(100) / (-60) = 196.67; row 71 at 148.33,
        // which both roundings take to 148.
        CompareCase{"closed_on_first_point_nearest",
                    kClosedOnFirst,
                    kNearest,
                    "Fillora's rule, to the nearest column: 60 of 119 rows differ",
                    {{42, "the edge from (100, 100) to (200, 40) crosses this row at 197 instead "
                          "of 196"},
                     {71, ""},
                     {101, "the edge from (180, 160) to (100, 100) crosses this row at 101 "
                           "instead of 102"},
                     {100, ""}}},
        // The upper half, above the repeated point, is left unfilled.
        CompareCase{"closed_on_first_point_previous_vertex",
                    kClosedOnFirst,
                    kPrevious,
                    "Previous vertex only: 59 of 119 rows differ",
                    {{41, kClosedUpperHalf}, {99, kClosedUpperHalf}, {100, ""}, {159, ""}}},
        CompareCase{"closed_on_first_point_previous_vertex_nearest",
                    kClosedOnFirst,
                    kPreviousNearest,
                    "Previous vertex only, to the nearest column: 89 of 119 rows differ",
                    {{41, kClosedUpperHalf},
                     {44, "the edge from (100, 100) to (200, 40) is left out, so this row does "
                          "not meet it; the edge from (200, 40) to (180, 160) crosses this row "
                          "at 199 instead of 200; 1 crossing: it has no partner, so nothing is "
                          "painted on this row"}}},
        // Whole or shortened, the rising edge meets the rows above (100, 100) on its own line:
        // only the vertex's row differs.
        CompareCase{"closed_on_first_point_no_shortening",
                    kClosedOnFirst,
                    kWhole,
                    "No shortening: 1 of 119 rows differs",
                    {{71, ""}, {99, ""}, {100, kClosedRow100}}},
        CompareCase{"closed_on_first_point_no_shortening_nearest",
                    kClosedOnFirst,
                    kWholeNearest,
                    "No shortening, to the nearest column: 61 of 119 rows differ",
                    {{100, kClosedRow100}}},
        // From (101, 99), 100 + 100/60 truncated, the rising edge's line crosses row 43 at
        // 101 + (-56)(99) / (-59) = 194.97, where the edge's own line gives exactly 195.
        CompareCase{"closed_on_first_point_new_point",
                    kClosedOnFirst,
                    kNewPoint,
                    "Shortened start as a new point: 29 of 119 rows differ",
                    {{43, "the pair starts at (101, 99), two thirds of a column left of the edge "
                          "on that row, and its line from there to (200, 40) meets row 43 at "
                          "194.97, not at the edge's 195"},
                     {44, ""},
                     {99, ""}}},
        // Rounded, the new point (102, 99) lies right of the edge, and row 71 is taken on its
        // line to 149; on the edge's own line row 42 rounds to 197 all the same.
        CompareCase{"closed_on_first_point_new_point_nearest",
                    kClosedOnFirst,
                    kNewPointNearest,
                    "Shortened start as a new point, to the nearest column: 65 of 119 rows "
                    "differ",
                    {{42, "the edge from (100, 100) to (200, 40) crosses this row at 197 instead "
                          "of 196"},
                     {71, "the pair starts at (102, 99), a third of a column right of the edge on "
                          "that row, and its line from there to (200, 40) meets row 71 at 148.51, "
                          "not at the edge's 148.33"}}},
        // The quadrilateral of the edge list's example passes through two vertices.
        CompareCase{"quadrilateral_previous_vertex",
                    kQuadrilateral,
                    kPrevious,
                    "Previous vertex only: 0 of 159 rows differ",
                    {{60, ""}, {120, ""}}},
        // Only the two vertices the outline passes through differ; at (150, 60) the third
        // crossing is the one left without a partner.
        CompareCase{"quadrilateral_no_shortening",
                    kQuadrilateral,
                    kWhole,
                    "No shortening: 2 of 159 rows differ",
                    {{30, ""},
                     {60,
                      "the vertex (150, 60) is met twice, so the runs on this row swap inside "
                      "and outside; 3 crossings: the last has no partner, so its run is not "
                      "painted",
                      true},
                     {120, "the vertex (30, 120) is met twice, so the runs on this row swap "
                           "inside and outside; 3 crossings: the last has no partner, so its run "
                           "is not painted"},
                     {139, ""}}},
        // The pairs start at (30, 119), 30 + 0.2 truncated, and at (149, 61), 120 + 29.75
        // truncated from the first vertex; their lines miss the edges' own crossings on 45 rows,
        // row 61 at the new point itself.
        CompareCase{"quadrilateral_new_point",
                    kQuadrilateral,
                    kNewPoint,
                    "Shortened start as a new point: 45 of 159 rows differ",
                    {{30, "the pair starts at (30, 119), a fifth of a column left of the edge on "
                          "that row, and its line from there to (50, 20) meets row 30 at 47.98, "
                          "not at the edge's 48"},
                     {61, "the pair starts at (149, 61), three quarters of a column left of the "
                          "edge on that row, and its line from there to (120, 180) meets row 61 "
                          "at 149, not at the edge's 149.75"},
                     {120, ""},
                     {139, "the pair starts at (149, 61), three quarters of a column left of the "
                           "edge on that row, and its line from there to (120, 180) meets row 139 "
                           "at 129.99, not at the edge's 130.25"},
                     {140, ""}}},
        // Shortened down to the very next row, the edge from (150, 60) meets row 61 at
        // 150 + (1)(10) / 1 = 160, as Fillora's rule has it.
        CompareCase{"step_to_the_next_row_previous_vertex",
                    kNextRow,
                    kPrevious,
                    "Previous vertex only: 0 of 139 rows differ",
                    {{60, ""}, {61, ""}, {62, ""}}},
        // The pair from the new point (159, 62) starts 49/89 of a column left of the edge.
        CompareCase{"step_to_the_next_row_new_point",
                    kNextRow,
                    kNewPoint,
                    "Shortened start as a new point: 25 of 139 rows differ",
                    {{61, ""},
                     {62, "the pair starts at (159, 62), 0.55 of a column left of the edge on "
                          "that row, and its line from there to (120, 150) meets row 62 at 159, "
                          "not at the edge's 159.55"},
                     {63, "the pair starts at (159, 62), 0.55 of a column left of the edge on "
                          "that row, and its line from there to (120, 150) meets row 63 at "
                          "158.56, not at the edge's 159.10"}}},
        // Two vertices met twice on one row: four crossings, two empty runs.
        CompareCase{"diamond_no_shortening",
                    kDiamond,
                    kWhole,
                    "No shortening: 1 of 99 rows differs",
                    {{100, "the vertex (50, 100) is met twice, so the runs on this row swap "
                           "inside and outside; the vertex (150, 100) is met twice, so the runs "
                           "on this row swap inside and outside"}}},
        CompareCase{"step_triangle_previous_vertex",
                    kStepTriangle,
                    kPrevious,
                    "Previous vertex only: 99 of 99 rows differ",
                    {{100, kTriangleUnfilled}, {101, kTriangleUnfilled}}}),
    [](const testing::TestParamInfo<CompareCase> &row) { return std::string(row.param.name); });

// A fill compared with itself. The count still tells how many rows were looked at: the
// quadrilateral lies between rows 20 and 180, so 159 rows, of which none differs.
TEST(Rule, CountTextForEachRule) {
  // The quadrilateral's rows under each rule beside Fillora's own.
  const TestStore drawn(kQuadrilateral);
  const WorkedFill base = Work(drawn, kDefault);
  EXPECT_EQ(CompareFills(base, base).CountText(), "Fillora's rule: 0 of 159 rows differ");
  // Rows that agree are not stored, so the list is empty and does not hold 159 entries without
  // notes.
  EXPECT_TRUE(CompareFills(base, base).differences.empty());
}

// ---- painting a rule's runs ----

TEST(Rule, PaintsExactlyTheRecordedRuns) {
  // The three pairs cover different outcomes: runs on nearly the whole polygon, runs on its lower
  // half only, and no run at all because each row has a single crossing.
  for (const auto &[polygon, choice] :
       {std::make_pair(kQuadrilateral, kWhole), std::make_pair(kClosedOnFirst, kPrevious),
        std::make_pair(kFlatBottomedTriangle, kPrevious)}) {
    // The drawing is a temporary that is gone after this statement, so the record has to hold its
    // own data and must not point back into the store.
    const WorkedFill fill = Work(TestStore(polygon), choice);
    // A blank canvas and not the drawing's own, whose outline and markers are no part of the runs
    // being checked.
    TCanvas canvas(AreaWidth, AreaHeight);
    PaintRuns(&canvas, fill.polygon, kFill);
    // The pen is left in the fill's colour after the runs are painted, also for the triangle,
    // where there is nothing to paint.
    EXPECT_EQ(canvas.Pen->Color, kFill);
    // The expected picture, built from the record alone and indexed by row first, then by column.
    std::vector<std::vector<bool>> inRun(AreaHeight, std::vector<bool>(AreaWidth, false));
    for (const TraceRow &row : fill.polygon.rows) {
      for (const TraceRun &run : row.runs) {
        // Both ends of a run belong to it. A run whose First() lies past its Last() marks nothing.
        for (int x = run.First(); x <= run.Last(); ++x) {
          inRun[row.y][x] = true;
        }
      }
    }
    int painted = 0;
    for (int y = 0; y < AreaHeight; ++y) {
      for (int x = 0; x < AreaWidth; ++x) {
        // Compared in both directions: a pixel painted outside the runs fails just as one missing
        // inside them does. Being fatal, it reports the first wrong pixel instead of one message
        // for each pixel of the area.
        ASSERT_EQ(canvas.Pixel(x, y) == kFill, inRun[y][x])
            << PointsText(polygon) << Name(choice) << " row " << y << " column " << x;
        // Adds 1 for a column inside a run and 0 otherwise. The check above has just shown that
        // the pixel agrees, so this is also the count of painted pixels.
        painted += inRun[y][x];
      }
    }
    // Guards against a test that passes on an empty picture: two of the polygons have to show some
    // paint, and the triangle, without its right edge, has to show none.
    if (polygon == kFlatBottomedTriangle) {
      EXPECT_EQ(painted, 0) << "one crossing a row: nothing painted";
    } else {
      EXPECT_GT(painted, 0) << PointsText(polygon);
    }
  }
}

// ---- the work is done on a copy ----

TEST(Rule, WorkFillLeavesTheStoreAsItIs) {
  // Two polygons, so that the one worked below is not at the start of the vertex table and a
  // mistake in its offset would show.
  TestStore drawn({kFlatBottomedTriangle, kQuadrilateral});
  // A copy taken by value; a reference would change along with the canvas and the comparison at
  // the end would prove nothing.
  const TBitmap before = drawn.canvas.Bitmap();
  std::vector<int> tags;
  for (int i = 0; i < drawn.store.VertexCount; ++i) {
    tags.push_back(drawn.store.Vertices[i].tag);
  }
  // A marker value. If the work built its edge list in the store itself and not in a copy, -7
  // would be overwritten and the check below would see it.
  drawn.store.EdgeLast = -7;
  const WorkedFill fill = Work(drawn, kPrevious, 1);
  EXPECT_EQ(fill.polygon.index, 1);
  // The record starts at a vertex on row 180, the quadrilateral's bottom row. The next check reads
  // the store's own table, which must keep the order in which the polygon was drawn.
  EXPECT_EQ(fill.polygon.rotated.front().y, 180) << "the copy was rotated";
  EXPECT_EQ(drawn.store.Vertices[5].x, 50) << "the store was not";
  for (int i = 0; i < drawn.store.VertexCount; ++i) {
    EXPECT_EQ(drawn.store.Vertices[i].tag, tags[i]);
  }
  EXPECT_EQ(drawn.store.EdgeLast, -7);
  const TBitmap &after = drawn.canvas.Bitmap();
  // Compares the whole bitmap, since working out a fill must not paint.
  EXPECT_TRUE(std::equal(before.Bits(), before.Bits() + AreaWidth * AreaHeight, after.Bits()));
}

// A polygon that is not filled gives an empty record, with no rows and no edges, whichever rule
// and rounding is chosen and whether it is worked from the store or from a trace.
TEST(Rule, PolygonsTheFillLeavesAloneAreNotFilledUnderAnyRule) {
  Points big;
  // A zigzag of 51 vertices: (10, 300), (20, 100), (30, 300) and so on to (510, 300). With the
  // two-point polygon beside it, it gives one case with too few vertices and one with many.
  for (int i = 0; i < 51; ++i) {
    big.push_back({10 + i * 10, i % 2 ? 100 : 300});
  }
  const TestStore drawn({{{10, 10}, {100, 100}}, big});
  for (int index : {0, 1}) {
    for (Rule rule : Rules) {
      for (CrossingRounding rounding : CrossingRoundings) {
        const WorkedFill fill = Work(drawn, {rule, rounding}, index);
        EXPECT_FALSE(fill.polygon.filled) << index;
        EXPECT_TRUE(fill.polygon.rows.empty());
        EXPECT_TRUE(fill.polygon.edges.empty());
        // Comparing two fills that did not happen is allowed and counts 0 rows.
        EXPECT_EQ(CompareFills(Work(drawn, kDefault, index), fill).rows, 0);
      }
      // Traced as not filled, it is not filled from the trace either.
      FillTrace trace;
      // A fresh drawing, filled for real, so that the trace records what the fill itself made of
      // the polygon. The trace outlives that drawing.
      TestStore({{{10, 10}, {100, 100}}, big}).Fill(index, kFill, &trace);
      const WorkedFill fromTrace =
          WorkFill(trace.polygons.at(0), {rule, CrossingRounding::Nearest});
      EXPECT_FALSE(fromTrace.polygon.filled);
      // The trace holds only the polygon that was filled, at position 0, yet the record has to
      // keep the polygon's index in the drawing, which is 1 for the zigzag.
      EXPECT_EQ(fromTrace.polygon.index, index);
      EXPECT_TRUE(fromTrace.polygon.rows.empty());
    }
  }
}

// ---- the trace table ----

std::vector<std::string> Lines(const std::string &text) {
  // Splits at newlines and drops them. A newline at the end of the text does not add an empty last
  // line, so the sizes compared below are the header plus one line for each row.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// First the table without any worked fills has to be the plain trace table with two columns added;
// then the rows of worked fills have to follow those of the trace.
TEST(RuleTrace, TableGainsTheRuleAndTheRounding) {
  TestStore drawn({kQuadrilateral, kFlatBottomedTriangle});
  FillTrace trace;
  // The store writes to the trace only while this pointer is set. It is cleared again after the
  // two fills, so that nothing later is added and the store is not left pointing at a local that
  // is destroyed before it.
  drawn.store.Trace = &trace;
  for (int i : {0, 1}) {
    // The bounds come first, for the polygon that is filled on the next line.
    drawn.store.ComputeBounds(i);
    drawn.store.FillPolygon(i, kFill);
  }
  drawn.store.Trace = nullptr;

  for (char separator : {',', '\t'}) {
    // The std::string has to come first: joining a literal and a char with + would move the
    // literal's pointer instead of adding the separator.
    const std::string tail =
        std::string(1, separator) + "Fillora's rule" + separator + "Toward the edge's first point";
    const std::vector<std::string> plain = Lines(TraceTable(trace, separator));
    const std::vector<std::string> table = Lines(RuleTraceTable(trace, {}, separator));
    // Fatal, because the loop below reads both tables by the same index.
    ASSERT_EQ(table.size(), plain.size());
    EXPECT_EQ(table[0], plain[0] + separator + "rule" + separator + "rounding");
    for (std::size_t i = 1; i < table.size(); ++i) {
      ASSERT_EQ(table[i], plain[i] + tail) << "line " << i;
    }
  }

  // The second polygon is given first on purpose: the table has to keep the order of this list and
  // not sort by polygon.
  const std::vector<WorkedFill> worked = {Work(drawn, kPrevious, 1), Work(drawn, kWholeNearest, 0)};
  const std::vector<std::string> table = Lines(RuleTraceTable(trace, worked, ','));
  // The header, then 159 + 99 rows from the trace and 99 + 159 from the worked fills, 517 lines in
  // all.
  ASSERT_EQ(table.size(), 1 + 2 * (159 + 99));
  // The triangle's row 100 where only the vertex just before counts: one crossing, of its second
  // pair (the rising edge is left out), no run.
  EXPECT_EQ(table[1 + 159 + 99 + 49],
            "2,100,70,2,70,,Previous vertex only,Toward the edge's first point");
  // The quadrilateral's row 120 met three times, by the pairs of its own edge list.
  EXPECT_EQ(table[1 + 159 + 99 + 99 + 99],
            "1,120,30 30 135,1 2 4,30 30 135,,No shortening,To the nearest column");
}

// ---- over the property test's polygons ----

using generated::PropertyPolygons;

// Compares the position only. The vertex's tag is left out, so a difference in it does not fail
// the comparison.
bool Same(const Vertex &a, const Vertex &b) { return a.x == b.x && a.y == b.y; }

// Compares one entry of the two edge lists field by field, so that a failure tells which part went
// wrong and on which edge.
void ExpectSameEdge(const TraceEdge &traced, const TraceEdge &worked, std::size_t i) {
  EXPECT_EQ(traced.edgeCase, worked.edgeCase) << "edge " << i;
  EXPECT_EQ(traced.vertex, worked.vertex) << "edge " << i;
  EXPECT_EQ(traced.next, worked.next) << "edge " << i;
  EXPECT_EQ(traced.entered, worked.entered) << "edge " << i;
  EXPECT_EQ(traced.closing, worked.closing) << "edge " << i;
  EXPECT_TRUE(Same(traced.from, worked.from)) << "edge " << i << " from " << PointText(worked.from);
  EXPECT_TRUE(Same(traced.to, worked.to)) << "edge " << i << " to " << PointText(worked.to);
  EXPECT_EQ(traced.shortened, worked.shortened) << "edge " << i;
  // Only the worked side is asked: under the default choice a shortened edge keeps its own line,
  // so no start may be marked as a new point.
  EXPECT_FALSE(worked.newPoint) << "edge " << i;
}

// The fill's own record of `index` beside one worked under the default choice.
void ExpectSameRecord(const TracePolygon &traced, const WorkedFill &worked) {
  const TracePolygon &p = worked.polygon;
  EXPECT_EQ(p.index, traced.index);
  EXPECT_EQ(p.color, traced.color);
  // A fatal failure in this helper leaves only the helper. The caller has to ask HasFatalFailure()
  // to stop as well.
  ASSERT_EQ(p.filled, traced.filled);
  EXPECT_EQ(p.ymin, traced.ymin);
  EXPECT_EQ(p.ymax, traced.ymax);
  // The sizes are compared before each loop, and fatally, because the loops index both records by
  // the length of one.
  ASSERT_EQ(p.rotated.size(), traced.rotated.size());
  for (std::size_t i = 0; i < p.rotated.size(); ++i) {
    EXPECT_TRUE(Same(p.rotated[i], traced.rotated[i])) << "vertex " << i;
  }
  // The lists have to agree in order too: entry i of one is compared with entry i of the other,
  // not searched for.
  ASSERT_EQ(p.edges.size(), traced.edges.size());
  for (std::size_t i = 0; i < p.edges.size(); ++i) {
    ExpectSameEdge(traced.edges[i], p.edges[i], i);
  }
  ASSERT_EQ(p.rows.size(), traced.rows.size());
  for (std::size_t i = 0; i < p.rows.size(); ++i) {
    const TraceRow &a = traced.rows[i];
    const TraceRow &b = p.rows[i];
    ASSERT_EQ(b.y, a.y);
    ASSERT_EQ(b.found, std::vector<int>(a.found)) << "row " << a.y;
    ASSERT_EQ(b.sorted, std::vector<int>(a.sorted)) << "row " << a.y;
    ASSERT_EQ(b.runs.size(), a.runs.size()) << "row " << a.y;
    for (std::size_t r = 0; r < a.runs.size(); ++r) {
      // The ends of the runs are compared as recorded, so even a run that paints nothing has to be
      // the same on both sides.
      ASSERT_EQ(b.runs[r].from, a.runs[r].from) << "row " << a.y;
      ASSERT_EQ(b.runs[r].to, a.runs[r].to) << "row " << a.y;
    }
  }
}

// Worked under Fillora's choice, from the store or from the trace alone, the record is exactly the
// fill's own trace, wherever the polygon starts in the vertex table and whether it was filled
// before; its runs painted are the fill's pixels; and another choice works the same from the
// store as from the trace. Over the table's polygons and the first of the generated ones.
TEST(RuleProperty, FillorasRuleIsTheFillItself) {
  std::vector<Points> polygons = {
      kQuadrilateral, kPentagon, kFlatBottomedTriangle, kLShape,        kNotch,   kComb, kStepDown,
      kLevelNotch,    kTwoFeet,  kRepeatedStart,        kClosedOnFirst, kNextRow, kStar};
  // Kept in a variable because the two iterators below have to come from one vector, and each call
  // returns its own.
  const std::vector<Points> generated = PropertyPolygons();
  // Takes the first 150, so the generator has to supply at least that many.
  polygons.insert(polygons.end(), generated.begin(), generated.begin() + 150);
  // Each polygon second in its drawing, after a small triangle, so that it starts past record 1.
  const Points first = {{5, 5}, {25, 5}, {15, 20}};
  for (const Points &polygon : polygons) {
    // Adds the polygon's points to any failure below, also to those raised inside the helpers.
    SCOPED_TRACE(PointsText(polygon));
    TestStore filled({first, polygon});
    // Worked before the fill, while the vertex table still has the order in which the polygon was
    // drawn; the later calls find it as the fill left it.
    const WorkedFill before = WorkFill(filled.store, 1, kFill, kDefault);
    FillTrace trace;
    filled.Fill(1, kFill, &trace);
    // One entry, although the drawing has two polygons: only the one that was filled is traced, so
    // it is at position 0 while its index is 1.
    ASSERT_EQ(trace.polygons.size(), 1u);
    ExpectSameRecord(trace.polygons[0], before);
    // Worked again after the fill, as on a drawing already filled, which rotates nothing; and
    // from the trace alone.
    ExpectSameRecord(trace.polygons[0], WorkFill(filled.store, 1, kFill, kDefault));
    // Here no store is involved, so the trace alone has to hold enough to work the fill again.
    ExpectSameRecord(trace.polygons[0], WorkFill(trace.polygons[0], kDefault));
    // One choice changes which edges count, the other also the rounding, so together they exercise
    // both parts of a choice.
    for (const FillChoice choice : {kPrevious, kWholeNearest}) {
      const WorkedFill fromStore = WorkFill(filled.store, 1, kFill, choice);
      const WorkedFill fromTrace = WorkFill(trace.polygons[0], choice);
      ASSERT_EQ(fromTrace.polygon.rows.size(), fromStore.polygon.rows.size());
      for (std::size_t i = 0; i < fromStore.polygon.rows.size(); ++i) {
        // Compares the crossings as they were met, before sorting, which also catches a difference
        // in the order of the edges.
        ASSERT_EQ(fromTrace.polygon.rows[i].found,
                  std::vector<int>(fromStore.polygon.rows[i].found))
            << Name(choice) << " row " << fromStore.polygon.rows[i].y;
      }
    }

    // The same pixels: the start markers as the fill draws them, then the runs.
    TestStore painted({first, polygon});
    // Painted on a second drawing of the same polygons that has not been filled, so the outlines
    // are on both canvases and the rest has to come from the runs of the record.
    PaintRuns(&painted.canvas, before.polygon, kFill);
    const std::uint32_t *a = filled.canvas.Bitmap().Bits();
    ASSERT_TRUE(std::equal(a, a + AreaWidth * AreaHeight, painted.canvas.Bitmap().Bits()));
    // Stops at the first polygon with a fatal failure, including one inside ExpectSameRecord, so
    // that one fault is not reported again for each polygon that follows.
    if (HasFatalFailure()) {
      return;
    }
  }
}

// A count of the rows met an odd number of times, and the smallest polygon that shows one.
struct OddRows {
  // Rows with an odd number of crossings, summed over the polygons.
  int rows = 0;
  // Polygons with at least one such row, each counted once however many it has.
  int polygons = 0;
  // The number of vertices of the polygon in `smallest`. It has no meaning while that text is
  // empty.
  std::size_t vertices = 0;
  // The points, the row and its number of crossings, ready to print. Empty as long as no odd row
  // has turned up.
  std::string smallest;
};

// Crossings are paired into runs, so a row met an odd number of times leaves one without a
// partner. For each rule and rounding this counts such rows over the generated polygons and prints
// the totals, then checks that the number is zero or not zero as the rule demands.
TEST(RuleProperty, OnlyFillorasVertexRuleMeetsEveryRowAnEvenNumberOfTimes) {
  const std::vector<Points> polygons = PropertyPolygons();
  for (Rule rule : Rules) {
    for (CrossingRounding rounding : CrossingRoundings) {
      const FillChoice choice{rule, rounding};
      OddRows odd;
      int scanned = 0;
      for (const Points &polygon : polygons) {
        const WorkedFill fill = Work(TestStore(polygon, false), choice);
        int here = 0;
        for (const TraceRow &row : fill.polygon.rows) {
          if (row.found.size() % 2 == 1) {
            // Strictly fewer vertices are needed to replace the example, so among polygons of
            // equal size the first one stays, with its first odd row.
            if (odd.smallest.empty() || polygon.size() < odd.vertices) {
              odd.vertices = polygon.size();
              odd.smallest = PointsText(polygon) + "row " + std::to_string(row.y) + ": " +
                             std::to_string(row.found.size()) + " crossing" +
                             (row.found.size() == 1 ? "" : "s");
            }
            ++here;
          }
        }
        scanned += static_cast<int>(fill.polygon.rows.size());
        odd.rows += here;
        // Adds 1 if the polygon had an odd row, else 0.
        odd.polygons += here > 0;
      }
      std::cout << Name(choice) << ": " << odd.rows << " of " << scanned
                << " rows met an odd number of times, in " << odd.polygons << " of "
                << polygons.size() << " polygons"
                << (odd.smallest.empty() ? "" : "; the smallest: " + odd.smallest) << "\n";
      // A new point moves crossings but leaves every edge the rows Fillora's rule gives it.
      if (rule == Rule::Fillora || rule == Rule::ShortenedStartPoint) {
        EXPECT_EQ(odd.rows, 0) << Name(choice) << ": " << odd.smallest;
      } else {
        // This side needs a counterexample: among the generated polygons there has to be at least
        // one that the rule gets wrong, so a change of the generator can make this check fail too.
        EXPECT_GT(odd.rows, 0) << Name(choice) << " meets every row an even number of times";
      }
    }
  }
}

// Checks the explanations from both sides. A row that differs may carry only faults its rule can
// cause, and each fault a rule can cause has to appear on some row. So in the end the faults seen
// equal the faults allowed for each choice.
TEST(RuleProperty, EveryRowThatDiffersIsExplained) {
  using F = RowFault;
  // What each rule can do to a row; any rule with the nearest rounding may also move crossings.
  // Every rule but the new point's takes each crossing on an edge's own line, as Fillora's does.
  const std::set<RowFault> previous = {F::EdgeLeftOut, F::VertexMetTwice, F::LevelMetTwice,
                                       F::NoPartner};
  // Without shortening each edge is kept whole, so none is left out; what remains is vertices and
  // level edges met twice and the odd crossing that follows from them.
  const std::set<RowFault> whole = {F::VertexMetTwice, F::LevelMetTwice, F::NoPartner};
  // The tally of one choice, kept across the polygons: `allowed` is fixed before the scan,
  // `faults` and `rows` grow during it.
  struct Seen {
    FillChoice choice;
    std::set<RowFault> allowed;
    std::set<RowFault> faults;
    int rows = 0;
  };
  std::vector<Seen> choices;
  for (Rule rule : Rules) {
    for (CrossingRounding rounding : CrossingRoundings) {
      Seen seen{{rule, rounding}, {}, {}, 0};
      // Fillora's own rule gets an empty set: with its own rounding no row may differ, and with
      // the nearest one the only fault is the one added below.
      seen.allowed = rule == Rule::PreviousVertex        ? previous
                     : rule == Rule::NoShortening        ? whole
                     : rule == Rule::ShortenedStartPoint ? std::set<RowFault>{F::StartOffEdge}
                                                         : std::set<RowFault>{};
      if (rounding == CrossingRounding::Nearest) {
        seen.allowed.insert(F::CrossingMoved);
      }
      choices.push_back(seen);
    }
  }

  for (const Points &polygon : PropertyPolygons()) {
    const TestStore drawn(polygon, false);
    // Worked once for each polygon and shared by the comparisons with all the choices.
    const WorkedFill base = Work(drawn, kDefault);
    // Taken by reference, since the tallies have to outlast the loop; a copy would lose them.
    for (Seen &seen : choices) {
      const WorkedFill other = Work(drawn, seen.choice);
      const RuleComparison comparison = CompareFills(base, other);
      seen.rows += static_cast<int>(comparison.differences.size());
      for (const RowDifference &difference : comparison.differences) {
        // Builds the text that says where a check failed. It is a lambda because the checks stream
        // it only on a failure, so the string is not built for each row that passes.
        auto where = [&] {
          return Name(seen.choice) + ": " + PointsText(polygon) + "row " +
                 std::to_string(difference.y);
        };
        const std::size_t n = other.Row(difference.y).found.size();
        // A row listed as different without a note would be unexplained. Being fatal, this also
        // keeps back() below from being called on an empty list.
        ASSERT_FALSE(difference.notes.empty()) << where();
        for (const RowNote &note : difference.notes) {
          // A failure here ends the whole test, so the totals at the end are then not printed.
          ASSERT_EQ(seen.allowed.count(note.fault), 1u) << where() << ": " << note.Text();
          seen.faults.insert(note.fault);
        }
        // The last note speaks of the number of crossings whenever that number is the trouble:
        // with 3 it has to be NoPartner, with 2 neither of the two below. NoCrossing is in no
        // allowed set, so a row without crossings already fails the check above.
        const RowFault last = difference.notes.back().fault;
        ASSERT_EQ(last == F::NoPartner, n % 2 == 1) << where();
        ASSERT_EQ(last == F::NoCrossing, n == 0) << where();
      }
    }
  }

  for (const Seen &seen : choices) {
    std::cout << Name(seen.choice) << ": " << seen.rows << " rows differ\n";
    // Fillora's rule with its own rounding, compared with itself. Its allowed set is empty, so the
    // loop below has nothing to look for and this is the check that covers it.
    if (seen.choice == kDefault) {
      EXPECT_EQ(seen.rows, 0);
    }
    // Every way the rule can go wrong shows on some generated polygon.
    for (RowFault fault : seen.allowed) {
      // A failure here means either that the set promises a fault the rule cannot cause or that
      // the generated polygons do not happen to show it.
      EXPECT_EQ(seen.faults.count(fault), 1u)
          << Name(seen.choice) << ": no row shows fault " << static_cast<int>(fault);
    }
  }
}

} // namespace
