// The textbook's fill by edge table and active edge table: its tables for the shared polygons, its
// runs against an exact model of the even-odd interior, its stepped x against the formula, and
// its rows set beside Fillora's in words.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GeneratedPolygons.h"
#include "TestPolygons.h"
#include "canvas/DrawingArea.h"
#include "fill/RowSinks.h"
#include "fill/TextbookFill.h"
#include "teach/RuleCompare.h"
#include "teach/TextbookQuestions.h"

namespace {

// The two choices share the edge tables and differ only in how a crossing between two columns is
// rounded. Comparing under the truncated choice therefore leaves the treatment of vertices as the
// one source of difference from Fillora's default fill, which the last property test relies on.
constexpr FillChoice kTextbook{Rule::Textbook, CrossingRounding::PixelCentres};
constexpr FillChoice kTextbookTruncated{Rule::Textbook, CrossingRounding::TowardFirstPoint};

// The polygon rotated as Fillora's fill rotates it.
std::vector<Vertex> Rotated(const Points &polygon) { return TraceOf(polygon).rotated; }

// The table is built from the rotated vertices, so edge i runs from rotated vertex i to vertex i +
// 1, with the last joining the first. Edge numbers in the expectations follow that order, not the
// order in which the polygon's points are listed.
TextbookTable TableOf(const Points &polygon) {
  const std::vector<Vertex> v = Rotated(polygon);
  return BuildEdgeTable(v.data(), static_cast<int>(v.size()));
}

// Runs the real fill on a store that holds just this polygon, number 0, and returns its record.
// The store is gone when the function returns, so callers work from the returned value alone.
WorkedFill Work(const Points &polygon, FillChoice choice) {
  const TestStore drawn(polygon, false);
  return WorkFill(drawn.store, 0, kFill, choice);
}

// An entry as the tables show it: edge from 1, lower row, x, 1/m.
struct EntryText {
  // Counted from 1 as a reader sees it, while TextbookEntry::edge counts from 0; Texts adds the
  // one.
  int edge;
  int lower;
  // Kept as a mixed number in text, so an expectation such as "127 ½" is compared exactly, with no
  // floating-point tolerance.
  std::string x;
  std::string inverse;
};
bool operator==(const EntryText &a, const EntryText &b) {
  return a.edge == b.edge && a.lower == b.lower && a.x == b.x && a.inverse == b.inverse;
}
// Lets gtest print a mismatching entry in readable form, for example "e4 (180, 127 ½, -¼)",
// instead of its raw bytes.
std::ostream &operator<<(std::ostream &out, const EntryText &e) {
  return out << "e" << e.edge << " (" << e.lower << ", " << e.x << ", " << e.inverse << ")";
}
std::vector<EntryText> Texts(const std::vector<TextbookEntry> &entries) {
  std::vector<EntryText> texts;
  for (const TextbookEntry &e : entries) {
    texts.push_back({e.edge + 1, e.lower, MixedText(e.x), MixedText(e.Inverse())});
  }
  return texts;
}

// One bucket: the row where its edges have their upper end, and those edges in order of x there,
// then of 1/m. Order matters, since the lists are compared element by element.
struct BucketCase {
  int row;
  std::vector<EntryText> entries;
};
// One row of the walk after edges ending there have left and edges starting there have entered.
// The painted pairs are first and last column, both included.
struct AetCase {
  int y;
  std::vector<EntryText> active; // in x order
  std::vector<std::pair<int, int>> painted;
};
// All of a polygon's buckets must be given, because their number is checked, but only chosen rows
// of the walk.
struct TableCase {
  const char *name;
  Points polygon;
  std::vector<BucketCase> buckets;
  std::vector<AetCase> rows;
};

// ---- the tables ----

TEST(Textbook, EdgeTableAndActiveEdgeTableOfTheSharedPolygons) {
  // The expected values can be worked by hand. The quadrilateral's edge 4 starts at (150, 60) with
  // 1/m = -¼, so on row 150, 90 rows down, x is 150 - 22 ½ = 127 ½. Edge 1 starts at (30, 120)
  // with 1 ½ and reaches 30 + 45 = 75. The run goes from the first whole column at or after 75 to
  // the last at or before 127 ½, which gives 75..127.
  const TableCase cases[] = {
      {"quadrilateral: the two edges from the top share its bucket, in order of 1/m",
       kQuadrilateral,
       {{20, {{2, 120, "50", "-⅕"}, {3, 60, "50", "2 ½"}}},
        {60, {{4, 180, "150", "-¼"}}},
        {120, {{1, 180, "30", "1 ½"}}}},
       {{40, {{2, 120, "46", "-⅕"}, {3, 60, "100", "2 ½"}}, {{46, 100}}},
        // The edge from the top leaves at its lower end, row 120; the first edge enters there.
        {120, {{1, 180, "30", "1 ½"}, {4, 180, "135", "-¼"}}, {{30, 135}}},
        {150, {{1, 180, "75", "1 ½"}, {4, 180, "127 ½", "-¼"}}, {{75, 127}}}}},
      {"pentagon: the level top edge is not entered",
       kPentagon,
       {{10, {{1, 60, "10", "0"}, {3, 40, "40", "⅔"}}},
        {40, {{4, 55, "60", "-1 ⅓"}}},
        {55, {{5, 60, "40", "-6"}}}},
       {{11, {{1, 60, "10", "0"}, {3, 40, "40 ⅔", "⅔"}}, {{10, 40}}},
        {40, {{1, 60, "10", "0"}, {4, 55, "60", "-1 ⅓"}}, {{10, 60}}},
        {41, {{1, 60, "10", "0"}, {4, 55, "58 ⅔", "-1 ⅓"}}, {{10, 58}}}}},
      {"flat-bottomed triangle: one bucket at the top, two edges; the level bottom not entered",
       kFlatBottomedTriangle,
       {{50, {{3, 150, "100", "-⅗"}, {2, 150, "100", "⅗"}}}},
       {{51, {{3, 150, "99 ⅖", "-⅗"}, {2, 150, "100 ⅗", "⅗"}}, {{100, 100}}},
        {149, {{3, 150, "40 ⅗", "-⅗"}, {2, 150, "159 ⅖", "⅗"}}, {{41, 159}}}}},
      {"comb: four edges from the top, the valley's two leave at row 60, the step's enters at 80",
       kComb,
       {{20, {{1, 100, "10", "0"}, {3, 60, "30", "0"}, {5, 60, "50", "0"}, {7, 80, "70", "0"}}},
        {80, {{9, 100, "90", "0"}}}},
       {{59,
         {{1, 100, "10", "0"}, {3, 60, "30", "0"}, {5, 60, "50", "0"}, {7, 80, "70", "0"}},
         {{10, 30}, {50, 70}}},
        {60, {{1, 100, "10", "0"}, {7, 80, "70", "0"}}, {{10, 70}}},
        {80, {{1, 100, "10", "0"}, {9, 100, "90", "0"}}, {{10, 90}}}}},
  };
  for (const TableCase &c : cases) {
    SCOPED_TRACE(c.name);
    const TextbookTable table = TableOf(c.polygon);
    // Fatal, because the loop below indexes both lists by the same number.
    ASSERT_EQ(table.buckets.size(), c.buckets.size());
    for (std::size_t b = 0; b < c.buckets.size(); ++b) {
      EXPECT_EQ(table.buckets[b].row, c.buckets[b].row);
      EXPECT_EQ(Texts(table.buckets[b].entries), c.buckets[b].entries) << "bucket " << b;
    }
    // The rows are worked out twice, once by the walk that exposes its tables and once by the fill
    // that records its runs. Both must match the expectation, so the tables shown cannot drift
    // from what is painted.
    const std::vector<TextbookRow> rows = TextbookWalk(table, CrossingRounding::PixelCentres);
    const WorkedFill worked = Work(c.polygon, kTextbook);
    for (const AetCase &r : c.rows) {
      // The walk holds one entry for each row from ymin on, so row y sits at y - ymin. The check
      // of row.y that follows guards this indexing before anything else is compared.
      const TextbookRow &row = rows.at(static_cast<std::size_t>(r.y - table.ymin));
      ASSERT_EQ(row.y, r.y);
      EXPECT_EQ(Texts(row.active), r.active) << "row " << r.y;
      // The walk shown step by step paints what the fill records.
      std::vector<std::pair<int, int>> painted;
      for (const TraceRun &run : row.runs) {
        painted.push_back({run.First(), run.Last()});
      }
      EXPECT_EQ(painted, r.painted) << "row " << r.y;
      EXPECT_EQ(PaintedColumns(worked.Row(r.y)), r.painted) << "row " << r.y;
    }
  }
}

TEST(Textbook, StepsOfARow) {
  const std::vector<TextbookRow> rows =
      TextbookWalk(TableOf(kQuadrilateral), CrossingRounding::PixelCentres);
  // The top row takes in its bucket and paints nothing: the outline covers it.
  EXPECT_EQ(rows.front().y, 20);
  EXPECT_EQ(rows.front().taken.size(), 2u);
  EXPECT_FALSE(rows.front().painted);
  // The lowest vertex is on row 180, and an edge is active only down to the row before its lower
  // end, so the walk stops at 179.
  EXPECT_EQ(rows.back().y, 179);
  // Row 120 is where one edge hands over to another at the vertex (30, 120). Counted from 0, edge
  // 1 is dropped and edge 0 is taken in. The newcomer's x of 30 is left of the remaining edge's
  // 135, so the list has to be reordered; on row 121 the order 31 ½, 134 ¾ already holds.
  const TextbookRow &row = rows.at(120 - 20);
  ASSERT_EQ(Texts(row.taken).size(), 1u);
  EXPECT_EQ(row.taken[0].edge, 0);
  ASSERT_EQ(row.dropped.size(), 1u);
  EXPECT_EQ(row.dropped[0].edge, 1);
  EXPECT_TRUE(row.sorted) << "the edge taken in goes before the one that stayed";
  EXPECT_FALSE(rows.at(121 - 20).sorted);
}

// Covers the forms that are easy to get wrong: unreduced input, a negative value without a whole
// part, where the sign must go on the fraction, and sevenths, which are written with a slash
// instead of a single character.
TEST(Textbook, FractionsAsTheTablesWriteThem) {
  const struct {
    Fraction f;
    const char *mixed;
    const char *plain;
  } cases[] = {
      {{238, 5}, "47 ⅗", "238/5"}, {{-1, 5}, "-⅕", "-1/5"},          {{330, 7}, "47 1/7", "330/7"},
      {{12, 4}, "3", "3"},         {{-9, 6}, "-1 ½", "-3/2"},        {{0, 9}, "0", "0"},
      {{3, 7}, "3/7", "3/7"},      {{-330, 7}, "-47 1/7", "-330/7"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(MixedText(c.f), c.mixed) << c.plain;
    EXPECT_EQ(FractionText(c.f), c.plain);
  }
  // Integer division in C++ drops toward zero, so -7 / 2 gives -3, which is the ceiling of -3 ½
  // but not its floor. The extra parentheses in these checks keep the macro from splitting its
  // arguments at the commas inside the braces.
  EXPECT_EQ((Fraction{-7, 2}.Floor()), -4);
  EXPECT_EQ((Fraction{-7, 2}.Ceil()), -3);
  EXPECT_EQ((Fraction{8, 2}.Ceil()), 4);
  EXPECT_TRUE((Fraction{1, 3} < Fraction{1, 2}));
  EXPECT_TRUE((Fraction{2, 4} == Fraction{1, 2}));
}

// Offered takes the choice asked for and the one in force before. Moving to the textbook from
// another rule replaces the rounding with pixel centres; staying on the textbook keeps the
// rounding asked for; moving away from it gives up pixel centres for truncation, so no other rule
// is paired with them.
TEST(Textbook, ChosenWithItsOwnRounding) {
  const FillChoice fillora{};
  EXPECT_EQ(Offered({Rule::Textbook, CrossingRounding::TowardFirstPoint}, fillora), kTextbook);
  // Once chosen, Fillora's truncation can be chosen for it.
  EXPECT_EQ(Offered(kTextbookTruncated, kTextbook), kTextbookTruncated);
  // The pixel-centre rule is the textbook's alone.
  EXPECT_EQ(Offered({Rule::NoShortening, CrossingRounding::PixelCentres}, kTextbook),
            (FillChoice{Rule::NoShortening, CrossingRounding::TowardFirstPoint}));
  EXPECT_EQ(ChoiceName(kTextbook), "Textbook edge tables");
  EXPECT_EQ(ChoiceName(kTextbookTruncated), "Textbook edge tables, toward the edge's first point");
  EXPECT_EQ(RuleNamed("Textbook edge tables"), Rule::Textbook);
  EXPECT_EQ(RoundingNamed("Pixel centres"), CrossingRounding::PixelCentres);
}

// ---- the sinks ----

TEST(Textbook, PaintsOnTheCanvasWhatItRecords) {
  // One row walk serves different sinks. Painting straight onto a canvas must give the same pixels
  // as replaying the recorded runs onto a second canvas of the same size, and the whole bitmap is
  // compared, so a stray pixel outside the polygon also fails.
  for (const Points &polygon : {kQuadrilateral, kComb, kStar, kNotchAndPeak}) {
    const WorkedFill worked = Work(polygon, kTextbook);
    TCanvas painted;
    painted.SetOwnerSize(AreaWidth, AreaHeight);
    const TextbookTable table = TableOf(polygon);
    CanvasSink canvas(&painted, kFill);
    TextbookRows(table, CrossingRounding::PixelCentres, canvas);
    TCanvas replayed;
    replayed.SetOwnerSize(AreaWidth, AreaHeight);
    PaintRuns(&replayed, worked.polygon, kFill);
    const TBitmap &a = painted.Bitmap();
    const TBitmap &b = replayed.Bitmap();
    EXPECT_TRUE(std::equal(a.Bits(), a.Bits() + AreaWidth * AreaHeight, b.Bits()))
        << PointsText(polygon);
    // No expectation follows: this shows only that the walk also builds and runs with a sink of
    // this type.
    NoSink none;
    TextbookRows(table, CrossingRounding::PixelCentres, none);
  }
}

TEST(Textbook, RecordsEveryScannedRowWithItsEdges) {
  const WorkedFill worked = Work(kQuadrilateral, kTextbook);
  ASSERT_TRUE(worked.polygon.filled);
  // Rows 21 to 179 make 159. The top row, 20, is scanned by the walk but left to the outline, so
  // it is not recorded.
  ASSERT_EQ(worked.polygon.rows.size(), 159u);
  EXPECT_EQ(worked.polygon.rows.front().y, 21);
  // On row 40 the edges cross at 46 and 100. The second number found is 101, one past the last
  // painted column, so reading these numbers as an inclusive run would paint a column too many.
  const TraceRow &row = worked.Row(40);
  // Found in outline order, the pair numbers the entered edges' from 1; painted in x order.
  EXPECT_EQ(row.found, (std::vector<int>{46, 101}));
  EXPECT_EQ(row.pairs, (std::vector<unsigned char>{2, 3}));
  EXPECT_EQ(worked.polygon.edges.size(), 4u);
  // Too few vertices: nothing filled, as under every rule.
  EXPECT_FALSE(Work(kTwoVertices, kTextbook).polygon.filled);
}

// ---- properties over generated polygons ----

// The columns of row y inside the polygon by the even-odd rule, from the polygon as clicked: a
// column is painted where an odd number of edges cross the row strictly left of its centre, or
// one crosses at it. An edge crosses the rows from its upper end to the row before its lower end.
// Each crossing X / dy (dy > 0) flips the count for every column c with c * dy > X, from
// floor(X / dy) + 1 on; the counts are summed along the row.
std::set<int> ModelColumns(const Points &polygon, int y) {
  // A crossing flips the count from the column after it, so one at column AreaWidth still needs
  // index AreaWidth + 1. The checked at() below turns a crossing outside this range into an
  // exception instead of a stray write.
  std::vector<int> flips(AreaWidth + 2, 0);
  std::set<int> at;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    Point p = polygon[i];
    Point q = polygon[(i + 1) % n];
    if (p.second == q.second) {
      continue;
    }
    if (q.second < p.second) {
      std::swap(p, q);
    }
    if (y < p.second || y >= q.second) {
      continue;
    }
    const std::int64_t dy = q.second - p.second;
    // The crossing times dy, kept whole so that nothing is rounded. On row 150 of the
    // quadrilateral the edge from (30, 120) to (120, 180) gives 30 * 60 + 30 * 90 = 4500, exactly
    // 75 * 60: column 75 is noted and the count flips from 76. The edge from (150, 60) gives 15300
    // / 120 = 127 ½ and flips from 128. Together that is 75..127.
    const std::int64_t x =
        std::int64_t{p.first} * dy + std::int64_t{y - p.second} * (q.first - p.first);
    std::int64_t floor = x / dy;
    // Division drops toward zero, which is one too high for a negative crossing that is not whole;
    // this step brings it down to the true floor.
    if (floor * dy > x) {
      --floor;
    }
    if (floor * dy == x) {
      at.insert(static_cast<int>(floor));
    }
    ++flips.at(static_cast<std::size_t>(floor + 1));
  }
  std::set<int> columns = at;
  int left = 0;
  for (int c = 0; c <= AreaWidth; ++c) {
    left += flips[static_cast<std::size_t>(c)];
    if (left % 2 == 1) {
      columns.insert(c);
    }
  }
  return columns;
}

// Spreads inclusive runs into a set, so runs that touch or overlap compare equal to one long run.
// The property is about which columns are covered, not how they are divided.
std::set<int> Columns(const std::vector<std::pair<int, int>> &runs) {
  std::set<int> columns;
  for (const auto &[first, last] : runs) {
    for (int c = first; c <= last; ++c) {
      columns.insert(c);
    }
  }
  return columns;
}

TEST(TextbookProperty, RunsAreTheEvenOddInteriorUnderThePixelCentreRule) {
  int rows = 0;
  const std::vector<Points> polygons = generated::PropertyPolygons();
  for (std::size_t i = 0; i < polygons.size(); i += 3) {
    const Points &polygon = polygons[i];
    const WorkedFill worked = Work(polygon, kTextbook);
    if (!worked.polygon.filled) {
      continue;
    }
    for (const TraceRow &row : worked.polygon.rows) {
      ASSERT_EQ(Columns(PaintedColumns(row)), ModelColumns(polygon, row.y))
          << PointsText(polygon) << "row " << row.y;
      ++rows;
    }
  }
  // Polygons that are not filled are skipped above, so this keeps the test from passing after
  // comparing next to nothing.
  EXPECT_GT(rows, 10000);
}

TEST(TextbookProperty, XAfterKUpdatesIsTheEdgesXOnThatRow) {
  const std::vector<Points> polygons = generated::PropertyPolygons();
  for (std::size_t i = 0; i < polygons.size(); i += 5) {
    const std::vector<Vertex> v = Rotated(polygons[i]);
    // BuildEdgeTable is called directly here rather than through the fill, so vertex counts
    // outside the usual limits are set aside first.
    if (v.size() < 3 || v.size() > static_cast<std::size_t>(Fillora::MaxPolygonVertices)) {
      continue;
    }
    const TextbookTable table = BuildEdgeTable(v.data(), static_cast<int>(v.size()));
    for (const TextbookRow &row : TextbookWalk(table, CrossingRounding::PixelCentres)) {
      for (const TextbookEntry &e : row.active) {
        Vertex p = v[static_cast<std::size_t>(e.edge)];
        Vertex q = v[(static_cast<std::size_t>(e.edge) + 1) % v.size()];
        if (q.y < p.y) {
          std::swap(p, q);
        }
        const std::int64_t dy = q.y - p.y;
        // The fraction is never reduced while the edge is active: each row adds the edge's change
        // in x to the numerator. That makes the numerator check below exact. For the
        // quadrilateral's edge 1, row 121 must hold 30 * 60 + 90 = 1890 over 60, not 63 over 2.
        ASSERT_EQ(e.x.d, dy) << "the denominator stays the edge's dy";
        ASSERT_EQ(e.x.n, std::int64_t{p.x} * dy + std::int64_t{row.y - p.y} * (q.x - p.x))
            << PointsText(polygons[i]) << "row " << row.y << ", edge " << e.edge + 1;
        ASSERT_TRUE(p.y <= row.y && row.y < q.y) << "the half-open rule";
      }
    }
  }
}

// Each differing row must come with at least one note, and none may fall into the catch-all Other.
// Under truncation one note must also name a vertex cause; under pixel centres rounding alone can
// make a row differ, so that demand is dropped.
TEST(TextbookProperty, UnderFillorasTruncationOnlyRowsThroughAVertexDifferAndAllAreExplained) {
  for (const FillChoice choice : {kTextbookTruncated, kTextbook}) {
    int differing = 0;
    for (const Points &polygon : generated::PropertyPolygons()) {
      const WorkedFill base = Work(polygon, FillChoice{});
      const WorkedFill textbook = Work(polygon, choice);
      const RuleComparison comparison = CompareTextbook(base, textbook);
      for (const RowDifference &d : comparison.differences) {
        ++differing;
        // A lambda, because gtest evaluates the streamed message only on failure; the text is not
        // built for every row that passes.
        const auto where = [&] { return PointsText(polygon) + "row " + std::to_string(d.y); };
        ASSERT_FALSE(d.notes.empty()) << where();
        bool vertex = false;
        for (const RowNote &note : d.notes) {
          ASSERT_NE(note.fault, RowFault::Other) << where();
          vertex = vertex || note.fault == RowFault::HalfOpenNone ||
                   note.fault == RowFault::HalfOpenLevel || note.fault == RowFault::HalfOpenOnce;
        }
        if (choice == kTextbookTruncated) {
          // The same crossings on every edge that meets the row: only a vertex on it differs.
          EXPECT_TRUE(vertex) << where() << ": " << d.Words();
        }
      }
    }
    // Without at least one difference the checks in the loop would never have run.
    EXPECT_GT(differing, 0) << ChoiceName(choice);
  }
}

// ---- set beside Fillora's, in words ----

struct WordsCase {
  const char *name;
  Points polygon;
  FillChoice choice;
  int y;
  const char *words; // empty: the row is the same
};

TEST(Textbook, RowsThatDifferFromFillorasInWords) {
  // The rows are picked so that each cause appears alone or with one other. On row 21 of the
  // quadrilateral the edges cross at 49 ⅘ and 52 ½, so pixel centres give 50..52 and both ends are
  // explained. On the comb's row 60 the level valley adds no crossings, so one run spans what
  // Fillora paints as two.
  const WordsCase cases[] = {
      {"a vertex the outline passes through, and the right end of the run", kQuadrilateral,
       kTextbook, 120,
       "the textbook leaves out the edge's lower end, row 120, so this row meets the outline at "
       "(30, 120) once, as Fillora's shortening does; the pixel-centre rule paints to 135, the "
       "last column whose centre is inside"},
      {"a crossing at a half: both paint to 127", kQuadrilateral, kTextbook, 150, ""},
      {"both ends inside", kQuadrilateral, kTextbook, 21,
       "the pixel-centre rule paints from 50, the first column whose centre is inside; the "
       "pixel-centre rule paints to 52, the last column whose centre is inside"},
      {"the right end rounded down past Fillora's", kPentagon, kTextbook, 11,
       "the pixel-centre rule paints to 40, the last column whose centre is inside"},
      {"the same columns painted", kPentagon, kTextbook, 41, ""},
      {"under Fillora's truncation the quadrilateral is the same on every row", kQuadrilateral,
       kTextbookTruncated, 120, ""},
      {"the comb's level valley", kComb, kTextbookTruncated, 60,
       "the textbook leaves out the lower ends of both edges at the level edge from (30, 60) to "
       "(50, 60), so this row does not meet the outline there, where Fillora meets it twice; the "
       "textbook paints 10..69, Fillora 10..29 50..69"},
      {"the comb's step down", kComb, kTextbookTruncated, 80,
       "the textbook leaves out the level edge from (70, 80) to (90, 80) and the lower end at "
       "(70, 80), so this row meets the outline at (90, 80) once, where Fillora's shortening "
       "meets it at (70, 80); the run paints to 89 instead of 69"},
      {"the flat-bottomed triangle: Fillora's run leaves out its end, 70", kFlatBottomedTriangle,
       kTextbook, 100,
       "the pixel-centre rule paints from 70, the first column whose centre is inside"},
      {"the notch and the peak: Fillora meets the peak twice", kNotchAndPeak, kTextbookTruncated,
       70, ""},
  };
  for (const WordsCase &c : cases) {
    const RuleComparison comparison =
        CompareTextbook(Work(c.polygon, FillChoice{}), Work(c.polygon, c.choice));
    // Points into comparison, which must outlive it; null means that the row is the same under
    // both rules, which is what empty words stand for.
    const RowDifference *d = comparison.At(c.y);
    if (std::string(c.words).empty()) {
      EXPECT_EQ(d, nullptr) << c.name << ": " << (d ? d->Words() : "");
    } else {
      ASSERT_NE(d, nullptr) << c.name;
      EXPECT_EQ(d->Words(), c.words) << c.name;
    }
  }
  EXPECT_EQ(
      CompareTextbook(Work(kQuadrilateral, FillChoice{}), Work(kQuadrilateral, kTextbookTruncated))
          .differences.size(),
      0u);
}

TEST(Textbook, AetTableOfTheTrace) {
  const std::string table =
      AetTable({TraceOf(kQuadrilateral)}, CrossingRounding::PixelCentres, ',');
  EXPECT_EQ(table.substr(0, table.find('\n')),
            "polygon,row,edge,x_numerator,x_denominator,column,inverse_slope,lower_row");
  // The line breaks at both ends make the search match a whole line, not part of a longer one.
  // Here fractions are written reduced: 15300/120 on row 150 appears as 255 and 2, and its column
  // as 127.
  EXPECT_NE(table.find("\n1,40,2,46,1,46,-1/5,120\n1,40,3,100,1,100,5/2,60\n"), std::string::npos);
  EXPECT_NE(table.find("\n1,150,4,255,2,127,-1/4,180\n"), std::string::npos);
  EXPECT_EQ(table.find("\n1,20,"), std::string::npos) << "the top row is the outline's";
}

// ---- questions on the tables ----

TEST(TextbookQuestions, NumbersAsStudentsTypeThem) {
  // A comma serves as a decimal sign as well as a point, and spaces around the number are ignored.
  // A sign covers the whole mixed number, so "-2 1/3" is -7/3, not -5/3. Unfinished input such as
  // "31." or "31 1" is refused rather than guessed at.
  const struct {
    const char *typed;
    std::optional<Fraction> value;
  } cases[] = {
      {"31", Fraction{31, 1}},       {"63/2", Fraction{63, 2}},   {"31 1/2", Fraction{63, 2}},
      {" 31.5 ", Fraction{315, 10}}, {"-1/4", Fraction{-1, 4}},   {"-2 1/3", Fraction{-7, 3}},
      {"31.", std::nullopt},         {"1/0", std::nullopt},       {"31 1", std::nullopt},
      {"abc", std::nullopt},         {"", std::nullopt},          {"3/4/5", std::nullopt},
      {"1.1234567", std::nullopt},   {"31,5", Fraction{315, 10}}, {"31,", std::nullopt},
  };
  for (const auto &c : cases) {
    const std::optional<Fraction> got = ParseNumber(c.typed);
    EXPECT_EQ(got.has_value(), c.value.has_value()) << c.typed;
    // Both are tested because the check above does not stop the test, and reading an empty
    // optional is undefined.
    if (got && c.value) {
      EXPECT_EQ(*got, *c.value) << c.typed;
    }
  }
}

TEST(TextbookQuestions, AskedAndCheckedAgainstTheActiveEdgeTable) {
  const AetQuiz quiz(TraceOf(kQuadrilateral));
  const AetQuestion active = *quiz.Ask(AetQuestionKind::Active, 119);
  EXPECT_EQ(AetQuiz::Text(active), "Which edges are active on row 119?");
  // Answers count edges from 0 and the wording counts from 1, so {3, 1} means edges 4 and 2. The
  // order in which they are picked does not matter.
  EXPECT_TRUE(quiz.CheckEdges(active, {3, 1}).right);
  EXPECT_FALSE(quiz.CheckEdges(active, {1}).right);
  EXPECT_EQ(quiz.CheckEdges(active, {0, 3}).verdict,
            "Wrong: edge 2, edge 4 are active on row 119: the row lies from their upper end down "
            "to, not including, their lower end. You picked edge 1, edge 4.");

  const AetQuestion leaving = *quiz.Ask(AetQuestionKind::Leaving, 119);
  EXPECT_EQ(AetQuiz::Text(leaving), "Which entries leave the AET after row 119?");
  // Edge 2 has its lower end on row 120, so row 119 is its last active row. After row 121 neither
  // active edge leaves, since both run to row 180, and the empty answer is then the right one.
  EXPECT_TRUE(quiz.CheckEdges(leaving, {1}).right);
  EXPECT_FALSE(quiz.CheckEdges(leaving, {}).right);
  EXPECT_TRUE(quiz.CheckEdges(*quiz.Ask(AetQuestionKind::Leaving, 121), {}).right);

  // On row 120 the first edge's x on the next row is not whole: it is the one asked.
  const AetQuestion next = *quiz.Ask(AetQuestionKind::NextX, 120);
  EXPECT_EQ(AetQuiz::Text(next), "What is edge 1's x on row 121?");
  // The exact value is 30 + 1 ½ = 31 ½. Any form of it is accepted, and so is a decimal off by a
  // few thousandths, while 31.49 is not. Text that is no number simply counts as wrong.
  for (const char *right : {"31 1/2", "63/2", "31.5", "31.504", "31.50"}) {
    EXPECT_TRUE(quiz.CheckX(next, right).right) << right;
  }
  for (const char *wrong : {"31", "31.49", "32", "31 1/3", "x"}) {
    EXPECT_FALSE(quiz.CheckX(next, wrong).right) << wrong;
  }
  EXPECT_EQ(quiz.CheckX(next, "31.5").verdict,
            "Right: edge 1 lies at x = 31 ½ (63/2) on row 121: its x on row 120 plus 1/m.");
  // Rows the fill does not scan are not asked about.
  EXPECT_FALSE(quiz.Ask(AetQuestionKind::Active, 20));
  EXPECT_FALSE(quiz.Ask(AetQuestionKind::Active, 180));
  EXPECT_FALSE(quiz.Ask(AetQuestionKind::NextX, 179)) << "no edge stays active on row 180";
}

} // namespace
