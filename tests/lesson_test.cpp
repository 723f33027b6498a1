// The lessons in examples/: each one's note against what the fill really does when the lesson is
// opened, row by row from the fill's own record; the questions each asks first and the rule it
// compares with against the fill the scan view shows; and each file as the program writes it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "edit/DrawingReplay.h"
#include "fill/FillTrace.h"
#include "svg/SvgReader.h"
#include "svg/SvgWriter.h"
#include "teach/Exercise.h"
#include "teach/RuleCompare.h"
#include "teach/TextbookQuestions.h"

namespace {

using Runs = std::vector<std::pair<int, int>>;

// One row of one polygon as the fill scanned it.
struct RowFact {
  // Matched against the index a traced polygon carries, not its place in the trace, so a polygon
  // that was never filled is reported as such instead of shifting the others.
  int polygon;
  int row;
  std::vector<int> found;  // in the order of the edge list
  std::vector<int> sorted; // as painted
  // Both ends are painted columns, so crossings 30 and 135 are expected as {30, 134}, while
  // crossings taken backwards, 130 then 70, are expected as {71, 130}.
  Runs runs;               // [first, last] painted
};

// What a lesson's own check may look at once the replay is done: the drawing as read, the store as
// the last fill left it and the trace of the fills. It is handed over const, so a check cannot
// disturb the question and comparison steps that follow.
struct Opened {
  DrawingRecord drawing;
  TCanvas canvas{AreaWidth, AreaHeight};
  // Built from the canvas's address. Members are initialised in the order they are declared, so
  // the canvas has to stay above the store.
  Fillora store{&canvas};
  FillTrace trace;
};

// One row of the table, filled by position, so a new field belongs at the end, with a default if
// the existing rows are to compile unchanged. Here the default of compared lets a lesson without a
// rule leave it out, and it then expects no comparison at all.
struct LessonCase {
  // The file's name within the examples folder; the part before the first dot also becomes the
  // name of the test instance.
  const char *file;
  // The whole note, compared for equality, so rewording a lesson's note means changing it here as
  // well.
  const char *note;
  // May be empty when the note speaks of limits and not of a row, as for the star and the hundred
  // polygons; the checks then rest on the function below.
  std::vector<RowFact> rows;
  std::function<void(const Opened &)> more; // what else the note says
  // What the lesson asks first: "row 120", "vertex (30, 120)".
  std::vector<std::string> questions;
  // With a rule to compare with, the count the scan view gives for each polygon it shows.
  std::vector<std::string> compared = {};
};

// Turns a question into the text used in the table and in failure messages. An edge table question
// is recognised first and shows only its row, so {tables, y = 240} reads "edge tables on row 240"
// whatever its x is.
std::string QuestionText(const QuestionRecord &q) {
  if (q.tables) {
    return "edge tables on row " + std::to_string(q.y);
  }
  return q.vertex ? "vertex (" + std::to_string(q.x) + ", " + std::to_string(q.y) + ")"
                  : "row " + std::to_string(q.y);
}

// GoogleTest finds this by argument-dependent lookup, which is why it sits in the namespace of
// LessonCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const LessonCase &c, std::ostream *out) { *out << c.file; }

// Searches by the polygon's index in the drawing and gives null if that polygon left no trace. The
// pointer leads into the trace, so it holds only while the trace's polygon list is left unchanged.
const TracePolygon *Traced(const FillTrace &trace, int polygon) {
  for (const TracePolygon &p : trace.polygons) {
    if (p.index == polygon) {
      return &p;
    }
  }
  return nullptr;
}

// Finds an edge by its end points in the direction it is walked: asking for (160, 240) to (360,
// 240) does not find an edge running from (360, 240) to (160, 240). The edge stores positions in
// the rotated vertex list, not in the list of clicks, so the points must be looked up there. The
// first match wins, and null means there is no such edge.
const TraceEdge *EdgeFrom(const TracePolygon &p, int x1, int y1, int x2, int y2) {
  for (const TraceEdge &e : p.edges) {
    const Vertex &a = p.rotated[static_cast<std::size_t>(e.vertex)];
    const Vertex &b = p.rotated[static_cast<std::size_t>(e.next)];
    if (a.x == x1 && a.y == y1 && b.x == x2 && b.y == y2) {
      return &e;
    }
  }
  return nullptr;
}

// Takes the painted columns from First and Last, not the crossings from and to. For the
// flat-bottomed triangle's row 100 the run goes from 130 to 70, but its painted columns are 71 to
// 130, the form the table uses.
Runs RunsOf(const TraceRow &row) {
  Runs runs;
  for (const TraceRun &run : row.runs) {
    runs.push_back({run.First(), run.Last()});
  }
  return runs;
}

class Lessons : public testing::TestWithParam<LessonCase> {};

// Reads one lesson, replays it with the trace attached and holds the result against its table row.
// Later steps lean on earlier ones: the questions need the traced polygons, and the rule
// comparison needs the polygons gathered for the questions. Checks that guard a pointer or an
// optional use ASSERT, so the test stops before it is followed; the others use EXPECT, so one run
// reports as much as it can.
TEST_P(Lessons, NoteSaysWhatTheFillDoes) {
  const LessonCase &c = GetParam();
  const QString path = QStringLiteral(FILLORA_EXAMPLES "/") + c.file;
  const SvgReading reading = ReadSvgFile(path);
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  EXPECT_TRUE(reading.Lossless());
  EXPECT_FALSE(reading.drawing.title.empty());
  EXPECT_EQ(reading.drawing.note, c.note);
  EXPECT_FALSE(reading.drawing.fills.empty()) << "a lesson opens filled, for Scan to show";

  Opened opened;
  opened.drawing = reading.drawing;
  // The store writes its record through this pointer, so it must be set before the replay; the
  // fills are over by the time it is cleared.
  opened.store.Trace = &opened.trace;
  ReplayDrawing(reading.drawing, opened.store);
  // Detached again so that nothing done with the store afterwards can add to the trace, into which
  // the checks below keep pointers.
  opened.store.Trace = nullptr;

  for (const RowFact &fact : c.rows) {
    const TracePolygon *p = Traced(opened.trace, fact.polygon);
    ASSERT_TRUE(p) << "polygon " << fact.polygon << " was not filled";
    const TraceRow *row = FindRow(*p, fact.row);
    ASSERT_TRUE(row) << "row " << fact.row << " was not scanned";
    // Copied into plain vectors so that both sides have one type and a mismatch prints both lists
    // in full.
    EXPECT_EQ(std::vector<int>(row->found), fact.found) << "row " << fact.row;
    EXPECT_EQ(std::vector<int>(row->sorted), fact.sorted) << "row " << fact.row;
    EXPECT_EQ(RunsOf(*row), fact.runs) << "row " << fact.row;
  }
  // An entry of nullptr or {} makes an empty std::function, which tests false here; calling it
  // would throw.
  if (c.more) {
    c.more(opened);
  }

  // The questions, each on a polygon the scan view shows once the lesson is open: a row it
  // scans, a vertex at the point named.
  std::vector<const TracePolygon *> shown;
  for (int index : LastFillPolygons(reading.drawing)) {
    shown.push_back(Traced(opened.trace, index));
    // Checked before the next index is taken, because the searches below follow these pointers
    // without testing them.
    ASSERT_TRUE(shown.back()) << "polygon " << index << " was not filled";
  }
  std::vector<std::string> questions;
  for (const QuestionRecord &q : reading.drawing.questions) {
    questions.push_back(QuestionText(q));
    if (q.tables) {
      // A table question fits if at least one shown polygon can pose the active edge quiz on that
      // row; an empty optional means that polygon has nothing to ask there.
      EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                              [&](const TracePolygon *p) {
                                return AetQuiz(*p).Ask(AetQuestionKind::Active, q.y).has_value();
                              }))
          << QuestionText(q) << " fits no polygon the scan view shows";
      // Table questions stop here, since LessonQuestion is built below only for a vertex or a row.
      continue;
    }
    // A row question carries only y; x counts for a vertex alone.
    const LessonQuestion asked =
        q.vertex ? LessonQuestion::Vertex(q.x, q.y) : LessonQuestion::Row(q.y);
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(),
                    [&](const TracePolygon *p) { return Exercise(1).Start(*p, {asked}).empty(); }))
        << QuestionText(q) << " fits no polygon the scan view shows";
  }
  // Compared as a list, so the order in the file matters as well as the questions themselves.
  EXPECT_EQ(questions, c.questions);
  EXPECT_FALSE(questions.empty()) << "every lesson asks about its point";

  // The rule named differs from Fillora's on the rows asked about, where the note's point lies.
  std::vector<std::string> compared;
  // An empty rule name means the lesson compares with nothing. The list of counts then stays empty
  // and must match the table's default.
  if (!reading.drawing.compare.rule.empty()) {
    const std::optional<Rule> rule = RuleNamed(reading.drawing.compare.rule);
    // An unknown rule name ends the test here, before the optional is read on the next line.
    ASSERT_TRUE(rule);
    // A rounding name that is not recognised falls back to rounding toward the edge's first point,
    // unlike an unknown rule, which fails the lesson.
    const FillChoice choice{*rule, RoundingNamed(reading.drawing.compare.rounding)
                                       .value_or(CrossingRounding::TowardFirstPoint)};
    std::vector<RuleComparison> comparisons;
    for (const TracePolygon *p : shown) {
      // Works the same traced polygon twice, first with the default choice, which stands for
      // Fillora's own fill, then with the lesson's. One comparison is kept for each shown polygon,
      // in the order shown, which is also the order of the expected counts.
      comparisons.push_back(CompareFills(WorkFill(*p, FillChoice{}), WorkFill(*p, choice)));
      compared.push_back(comparisons.back().CountText());
    }
    // A lesson that compares asks about rows that differ, unless it shows that none does.
    const bool anyDiffers =
        std::any_of(comparisons.begin(), comparisons.end(),
                    [](const RuleComparison &r) { return !r.differences.empty(); });
    for (const QuestionRecord &q : reading.drawing.questions) {
      // Only row questions are held to this. It is enough that the row differs in one shown
      // polygon: in the rectangles lesson the first has 0 of 139 rows differing and the second 139
      // of 139, so row 130 passes through the second. Where no row differs in any polygon, as in
      // lesson 12, the check is skipped.
      if (!q.vertex && !q.tables && anyDiffers) {
        EXPECT_TRUE(std::any_of(comparisons.begin(), comparisons.end(),
                                [&](const RuleComparison &r) { return r.At(q.y); }))
            << "row " << q.y << " is the same under " << reading.drawing.compare.rule;
      }
    }
  }
  EXPECT_EQ(compared, c.compared);

  // The file is as the program writes it: opened and saved, it stays the same.
  QFile file(path);
  // Opened without QIODevice::Text, so line endings are not translated and the comparison below is
  // byte for byte.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(WriteSvg(reading.drawing), file.readAll());
}

INSTANTIATE_TEST_SUITE_P(
    Svg, Lessons,
    testing::Values(
        LessonCase{"01-quadrilateral.svg",
                   "Row 120 meets the outline once at the vertex (30, 120): open Scan and step to "
                   "it",
                   {{0, 120, {30, 135}, {30, 135}, {{30, 134}}}},
                   [](const Opened &o) {
                     // The edge above the vertex leaves its row out: it starts a row higher,
                     // where it crosses row 119 at 30.
                     const TracePolygon &p = o.trace.polygons.at(0);
                     const TraceEdge *up = EdgeFrom(p, 30, 120, 50, 20);
                     // Guards the uses below: the search gives null if the outline is walked the
                     // other way or a point has moved.
                     ASSERT_TRUE(up);
                     EXPECT_EQ(up->edgeCase, EdgeCase::GoesUp);
                     EXPECT_TRUE(up->shortened);
                     // This is why row 120 lists 30 once: only the edge below the vertex meets it
                     // there, and 135 comes from the other side.
                     EXPECT_FALSE(up->Meets(120));
                     // The edge moves 20 columns over 100 rows, 0.2 a row, so on row 119 it is at
                     // 30.2, which is cut to 30.
                     EXPECT_EQ(up->Start().x, 30);
                     EXPECT_EQ(up->Start().y, 119);
                   },
                   {"row 120", "vertex (30, 120)"}},
        LessonCase{"02-pentagon.svg",
                   "The level top edge from (10, 10) to (40, 10) is left out, yet row 11 is "
                   "painted from 10 to 39",
                   {{0, 11, {10, 40}, {10, 40}, {{10, 39}}}},
                   [](const Opened &o) {
                     const TraceEdge *top = EdgeFrom(o.trace.polygons.at(0), 10, 10, 40, 10);
                     ASSERT_TRUE(top);
                     // An edge that is not entered stays in the trace, marked as such, so it can
                     // still be found and checked. Row 11 gets its crossings 10 and 40 from the
                     // edges on either side.
                     EXPECT_FALSE(top->entered);
                   },
                   {"row 11", "vertex (10, 10)"}},
        LessonCase{"03-flat-bottomed-triangle.svg",
                   "Row 100 finds 130 before 70: two crossings are not sorted, and the run goes "
                   "from 130 back to 71",
                   {{0, 100, {130, 70}, {130, 70}, {{71, 130}}}},
                   [](const Opened &o) {
                     // Rows are held in order from the first one scanned, here row 51, so row 100
                     // is at position 49. If the triangle's top moves, the 51 has to move with it.
                     const TraceRun run = o.trace.polygons.at(0).rows.at(100 - 51).runs[0];
                     EXPECT_EQ(run.from, 130);
                     EXPECT_EQ(run.to, 70);
                   },
                   {"row 100", "vertex (160, 150)"},
                   {"Previous vertex only: 99 of 99 rows differ"}},
        LessonCase{"04-rectangles.svg",
                   "Entered clockwise (left) a row paints columns 60 to 259; anticlockwise "
                   "(right), 341 to 540",
                   {{0, 61, {60, 260}, {60, 260}, {{60, 259}}},
                    {0, 130, {60, 260}, {60, 260}, {{60, 259}}},
                    {1, 61, {540, 340}, {540, 340}, {{341, 540}}},
                    {1, 199, {540, 340}, {540, 340}, {{341, 540}}}},
                   [](const Opened &o) {
                     EXPECT_TRUE(o.drawing.applyToAll);
                     // The same rectangle, x 60..260 and 340..540 alike, entered the two ways.
                     for (const TracePolygon &p : o.trace.polygons) {
                       for (const TraceRow &row : p.rows) {
                         // Both rectangles are 200 columns wide and both runs paint 200 columns,
                         // but the column left out is the one where the run ends: 260 when it goes
                         // from 60 to 260, and 340 when it goes from 540 to 340.
                         const Runs expected = p.index == 0 ? Runs{{60, 259}} : Runs{{341, 540}};
                         EXPECT_EQ(RunsOf(row), expected)
                             << "polygon " << p.index << " row " << row.y;
                       }
                     }
                   },
                   {"row 130", "vertex (60, 200)", "vertex (540, 200)"},
                   {"Previous vertex only: 0 of 139 rows differ",
                    "Previous vertex only: 139 of 139 rows differ"}},
        LessonCase{"05-l-shape.svg",
                   "Row 240 lies on the level step, which is left out: the row is painted only "
                   "from 40 to 159",
                   {{0, 240, {40, 160}, {40, 160}, {{40, 159}}},
                    {0, 241, {40, 360}, {40, 360}, {{40, 359}}}},
                   [](const Opened &o) {
                     // Named from left to right, as the outline is walked. The step ends at 360,
                     // yet row 240 finds only 40 and 160; the crossing at 360 first appears on row
                     // 241.
                     const TraceEdge *step = EdgeFrom(o.trace.polygons.at(0), 160, 240, 360, 240);
                     ASSERT_TRUE(step);
                     EXPECT_FALSE(step->entered);
                   },
                   {"row 240", "vertex (160, 240)", "vertex (360, 240)"}},
        LessonCase{"06-concave-notch.svg",
                   "Row 100 meets the outline four times, at 40, 88, 312 and 360: the notch "
                   "between the pairs stays empty",
                   {{0, 100, {40, 88, 312, 360}, {40, 88, 312, 360}, {{40, 87}, {312, 359}}}},
                   nullptr,
                   {"row 100", "vertex (200, 240)"}},
        LessonCase{"07-bow-tie.svg",
                   "Row 200 runs through the crossing: 100, 250, 250, 400 give the runs 100 to "
                   "249 and 250 to 399",
                   {{0, 200, {100, 250, 400, 250}, {100, 250, 250, 400}, {{100, 249}, {250, 399}}}},
                   [](const Opened &o) {
                     // The edges cross at (250, 200).
                     const TracePolygon &p = o.trace.polygons.at(0);
                     // Row 200 is halfway between 100 and 300, so both edges are halfway between
                     // columns 100 and 400, at 250. The edge list gives 100, 250, 400, 250, and
                     // unsorted the second pair would run backwards from 400 to 250 and paint 251
                     // to 400 instead of 250 to 399.
                     ASSERT_TRUE(EdgeFrom(p, 100, 100, 400, 300));
                     ASSERT_TRUE(EdgeFrom(p, 400, 100, 100, 300));
                   },
                   {"row 200"}},
        LessonCase{"08-closed-on-first-point.svg",
                   "The last click repeats the first point (100, 100): the edge between them has "
                   "no length and is left out",
                   {{0, 101, {101, 400}, {101, 400}, {{101, 399}}}},
                   [](const Opened &o) {
                     const TracePolygon &p = o.trace.polygons.at(0);
                     // Both ends are the same point, so this can match only an edge whose two
                     // vertices coincide.
                     const TraceEdge *none = EdgeFrom(p, 100, 100, 100, 100);
                     ASSERT_TRUE(none);
                     EXPECT_FALSE(none->entered);
                     EXPECT_EQ(none->edgeCase, EdgeCase::Repeated);
                     // The first and the last click are that point.
                     const PolygonRecord &polygon = o.drawing.polygons.at(0);
                     const std::size_t n = polygon.points.size();
                     const std::size_t first = static_cast<std::size_t>(polygon.firstClick);
                     EXPECT_EQ(polygon.points[first], (DrawingPoint{100, 100}));
                     // The points are held in a ring that starts at firstClick, so the last click
                     // is the one before it. Adding n before subtracting keeps the unsigned sum
                     // from wrapping: with 5 points and first 0, (0 + 5 - 1) % 5 is 4.
                     EXPECT_EQ(polygon.points[(first + n - 1) % n], (DrawingPoint{100, 100}));
                   },
                   {"row 101", "vertex (100, 100)"}},
        LessonCase{"09-comb.svg",
                   "Row 300, the level bottoms of the gaps, still meets the outline 8 times; row "
                   "301 meets it twice",
                   {{0,
                     300,
                     {40, 100, 160, 220, 280, 340, 400, 460},
                     {40, 100, 160, 220, 280, 340, 400, 460},
                     {{40, 99}, {160, 219}, {280, 339}, {400, 459}}},
                    {0, 301, {40, 460}, {40, 460}, {{40, 459}}}},
                   [](const Opened &o) {
                     int level = 0;
                     for (const TraceEdge &e : o.trace.polygons.at(0).edges) {
                       // Adds one for each edge left out. The gaps' bottoms, from 100 to 160, 220
                       // to 280 and 340 to 400, are three of the seven.
                       level += !e.entered;
                     }
                     EXPECT_EQ(level, 7) << "every level edge but the bottom, which closes it";
                   },
                   {"row 300", "row 301", "vertex (160, 300)"}},
        LessonCase{"10-star.svg",
                   "50 vertices, the most a polygon can have: all 50 edges are entered, filling "
                   "the edge list's 100 points",
                   {},
                   [](const Opened &o) {
                     const TracePolygon &p = o.trace.polygons.at(0);
                     EXPECT_EQ(p.rotated.size(), std::size_t(Fillora::MaxPolygonVertices));
                     EXPECT_EQ(p.edges.size(), std::size_t(50));
                     EXPECT_TRUE(std::all_of(p.edges.begin(), p.edges.end(),
                                             [](const TraceEdge &e) { return e.entered; }));
                     // Each entered edge takes two points, so 50 edges use 100, at positions 0 to
                     // 99, and EdgeLast is the position of the last one used. It can be read after
                     // the replay because this polygon's edge list is still in the store.
                     EXPECT_EQ(o.store.EdgeLast, Fillora::MaxEdgePoints - 1);
                   },
                   {"row 250", "vertex (185, 250)"}},
        LessonCase{"11-hundred-polygons.svg",
                   "100 polygons in all 500 records, the most a drawing holds: a click for "
                   "another polygon is refused",
                   {},
                   [](const Opened &o) {
                     // Counts the store's records after the replay, while the sizes below are
                     // taken from the drawing as read.
                     EXPECT_EQ(o.store.VertexCount, Fillora::MaxVertices);
                     EXPECT_EQ(o.store.StoredPolygons(), Fillora::MaxPolygons);
                     EXPECT_TRUE(o.drawing.applyToAll);
                     EXPECT_EQ(o.trace.polygons.size(), std::size_t(Fillora::MaxPolygons));
                     // A polygon of each size the store takes: 50 vertices, and the fewest
                     // that enclose anything.
                     std::size_t most = 0;
                     // Starts at the largest size a polygon can have, so the first smaller polygon
                     // replaces it.
                     std::size_t fewest = 50;
                     for (const PolygonRecord &p : o.drawing.polygons) {
                       most = std::max(most, p.points.size());
                       fewest = std::min(fewest, p.points.size());
                     }
                     EXPECT_EQ(most, std::size_t(50));
                     EXPECT_EQ(fewest, std::size_t(3));
                   },
                   {"row 25", "vertex (9, 25)"}},
        LessonCase{
            "12-textbook-same-rows.svg",
            "Row 240 passes through (140, 240) and (460, 240): the textbook's half-open "
            "edges meet each once, as Fillora's shortening does, and under Fillora's "
            "truncation every row is the same",
            {{0, 240, {140, 460}, {140, 460}, {{140, 459}}}},
            [](const Opened &o) {
              // Reworks the traced polygon under the textbook rule with the same rounding the
              // lesson names, since the trace holds only Fillora's own crossings.
              const WorkedFill textbook = WorkFill(
                  o.trace.polygons.at(0), {Rule::Textbook, CrossingRounding::TowardFirstPoint});
              EXPECT_EQ(std::vector<int>(textbook.Row(240).found), (std::vector<int>{140, 460}));
              EXPECT_EQ(RunsOf(textbook.Row(240)), (Runs{{140, 459}}));
            },
            {"row 240", "vertex (140, 240)", "edge tables on row 240"},
            {"Textbook edge tables, toward the edge's first point: 0 of 359 rows differ"}},
        LessonCase{
            "13-textbook-notch-point.svg",
            "Row 300 touches the notch's point (300, 300): Fillora meets it twice, the "
            "textbook's edge tables not at all, and both paint 100 to 499",
            {{0, 300, {100, 300, 300, 500}, {100, 300, 300, 500}, {{100, 299}, {300, 499}}}},
            [](const Opened &o) {
              const WorkedFill textbook = WorkFill(
                  o.trace.polygons.at(0), {Rule::Textbook, CrossingRounding::TowardFirstPoint});
              // Fillora's crossings 100, 300, 300, 500 give the runs 100 to 299 and 300 to 499,
              // which together cover the same columns as the textbook's single run. The row still
              // counts as the one that differs, so a difference is not only a matter of which
              // columns are painted.
              EXPECT_EQ(std::vector<int>(textbook.Row(300).found), (std::vector<int>{100, 500}));
              EXPECT_EQ(RunsOf(textbook.Row(300)), (Runs{{100, 499}}));
            },
            {"row 300", "vertex (300, 300)", "edge tables on row 299"},
            {"Textbook edge tables, toward the edge's first point: 1 of 299 rows "
             "differs"}},
        LessonCase{"14-frame-with-a-hole.svg",
                   "The hole is joined to the frame by a bridge from (150, 400) to (230, 330) and "
                   "back, two edges on one line: row 350 meets it twice, at 207 and 208, and row "
                   "250 leaves the hole from 230 to 369 empty",
                   {{0, 350, {207, 208, 150, 450}, {150, 207, 208, 450}, {{150, 206}, {208, 449}}},
                    {0, 250, {370, 230, 150, 450}, {150, 230, 370, 450}, {{150, 229}, {370, 449}}}},
                   {},
                   {"row 350", "row 250"}}),
    [](const testing::TestParamInfo<LessonCase> &row) {
      // GoogleTest allows only letters, digits and underscores in these names and needs each to be
      // unique, so "01-quadrilateral.svg" loses its ending and becomes "01_quadrilateral". Two
      // files that differ only after the first dot would clash.
      std::string name = row.param.file;
      name = name.substr(0, name.find('.'));
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// The folder is what teachers are sent to: each file in it opens as a lesson, a drawing the
// program wrote with its title and note, filled for Scan to show.
TEST(Lessons, EveryFileInTheFolderIsALesson) {
  const QDir folder(QStringLiteral(FILLORA_EXAMPLES));
  // Subfolders are not listed, and sorting by name keeps the order of the reported files the same
  // from run to run.
  const QStringList files = folder.entryList(QDir::Files, QDir::Name);
  EXPECT_FALSE(files.isEmpty());
  std::vector<std::string> others; // each "NAME: why it is no lesson"
  for (const QString &file : files) {
    const SvgReading reading = ReadSvgFile(folder.filePath(file));
    const DrawingRecord &d = reading.drawing;
    // The first reason that applies is the one reported, so the order goes from the file as a
    // whole to its contents: a refused file is not also blamed for lacking a title.
    const char *why = !file.endsWith(QStringLiteral(".svg")) ? "not an .svg file"
                      : reading.refused                      ? "refused"
                      : !reading.Lossless()                  ? "not as the program writes it"
                      : d.polygons.empty()                   ? "no polygon"
                      : d.title.empty()                      ? "no title"
                      : d.note.empty()                       ? "no note"
                      : d.fills.empty()                      ? "not filled"
                                                             : nullptr;
    if (why) {
      others.push_back(file.toStdString() + ": " + why);
    }
  }
  // The files are gathered and compared with an empty list, so a failure names every file that is
  // no lesson, with its reason, and not just the first.
  EXPECT_EQ(others, std::vector<std::string>{});
}

TEST(Lessons, EveryLessonIsInTheTable) {
  const QStringList files =
      QDir(QStringLiteral(FILLORA_EXAMPLES)).entryList({"*.svg"}, QDir::Files, QDir::Name);
  EXPECT_GE(files.size(), 10);
  // This number has to go up together with the table when a lesson is added; it is what makes a
  // new file in the folder fail until someone writes its row.
  EXPECT_EQ(files.size(), 14) << "a new lesson needs a row above, checking its note";
}

} // namespace
