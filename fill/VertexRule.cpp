/*
 * Decides how the edge leaving a polygon vertex enters the edge list, and gives the reason in
 * words. DecideEdge first finds the case under Fillora's rule, then lets the rule asked for
 * replace it, and last looks up the entry in kCases, so that case and entry agree. A new case
 * therefore needs both a row in that table and a text in Words. The vertices must already be
 * rotated to start at the leftmost of the lowest, as the tests rely on v[0] lying on row ymax.
 */
#include "fill/VertexRule.h"

namespace {

struct CaseRow {
  EdgeCase edgeCase; // the row's own case, so that the table can be checked against the enum
  Entry entry;
};

// Indexed by the enum's value, so a row's position matters as much as its content. LeftOut, Whole
// and Shortened are chosen nowhere else here.
constexpr CaseRow kCases[] = {
    {EdgeCase::First, Entry::Whole},          {EdgeCase::FirstLevel, Entry::Whole},
    {EdgeCase::FirstRepeated, Entry::Whole},  {EdgeCase::Repeated, Entry::LeftOut},
    {EdgeCase::Level, Entry::LeftOut},        {EdgeCase::LevelTop, Entry::LeftOut},
    {EdgeCase::LevelBottom, Entry::LeftOut},  {EdgeCase::LevelBefore, Entry::Whole},
    {EdgeCase::GoesDown, Entry::Shortened},   {EdgeCase::GoesDownAfterLevel, Entry::Shortened},
    {EdgeCase::GoesUp, Entry::Shortened},     {EdgeCase::GoesUpAfterLevel, Entry::Shortened},
    {EdgeCase::Lowest, Entry::Whole},         {EdgeCase::LowestAfterLevel, Entry::Whole},
    {EdgeCase::LowestBottom, Entry::Whole},   {EdgeCase::LevelBottomEnd, Entry::Whole},
    {EdgeCase::Highest, Entry::Whole},        {EdgeCase::HighestAfterLevel, Entry::Whole},
    {EdgeCase::HighestTop, Entry::Whole},     {EdgeCase::LevelTopEnd, Entry::Whole},
    {EdgeCase::ClosingLevel, Entry::Whole},   {EdgeCase::ClosingRepeated, Entry::Whole},
    {EdgeCase::PassesDown, Entry::Whole},     {EdgeCase::PassesUp, Entry::Whole},
    {EdgeCase::LevelThenDown, Entry::Whole},  {EdgeCase::RisesFromLevel, Entry::LeftOut},
    {EdgeCase::ClosingNoRow, Entry::LeftOut},
};

// Compares each row's own case with its position: two swapped rows stop the build, where otherwise
// the two cases would silently trade entries.
constexpr bool InOrder() {
  for (int i = 0; i < EdgeCaseCount; ++i) {
    if (static_cast<int>(kCases[i].edgeCase) != i) {
      return false;
    }
  }
  return true;
}
// The count is tested first: with a row missing, && stops before InOrder would read past the end
// of kCases.
static_assert(sizeof kCases / sizeof kCases[0] == EdgeCaseCount && InOrder(),
              "one row a case, in the order of EdgeCase");

// There is no range check, so the argument must be one of the enumerators.
const CaseRow &RowOf(EdgeCase edgeCase) { return kCases[static_cast<int>(edgeCase)]; }

// The case as a student reads it, for each case (the compiler checks that none is missing).
TText Words(EdgeCase edgeCase) {
  switch (edgeCase) {
  case EdgeCase::First:
    return FILLORA_TEXT(
        "EdgeCase",
        "the lowest vertex (the leftmost of them): the first edge rises from it and is kept whole; "
        "its row is the bottom row, which is not scanned");
  case EdgeCase::FirstLevel:
    return FILLORA_TEXT(
        "EdgeCase",
        "the lowest vertex (the leftmost of them): the first edge runs level along the bottom row "
        "and is kept whole; the bottom row is not scanned");
  case EdgeCase::FirstRepeated:
    return FILLORA_TEXT(
        "EdgeCase",
        "the lowest vertex, repeated by the next one: the first edge has no length and is kept "
        "whole; the bottom row is not scanned");
  case EdgeCase::Repeated:
    return FILLORA_TEXT(
        "EdgeCase",
        "repeated by the next vertex: the edge between them has no length and is left out; the "
        "repeat decides what this row meets");
  case EdgeCase::Level:
    return FILLORA_TEXT(
        "EdgeCase",
        "starts a level edge: left out; the vertex at the other end of the level stretch decides "
        "what this row meets");
  case EdgeCase::LevelTop:
    return FILLORA_TEXT(
        "EdgeCase", "starts a level edge along the top row: left out; the top row is not scanned");
  case EdgeCase::LevelBottom:
    return FILLORA_TEXT(
        "EdgeCase",
        "starts a level edge along the bottom row: left out; the bottom row is not scanned");
  case EdgeCase::LevelBefore:
    return FILLORA_TEXT(
        "EdgeCase",
        "level with every vertex back to the lowest one, on the bottom row: the edge rises from it "
        "and is kept whole; the bottom row is not scanned");
  case EdgeCase::GoesDown:
    return FILLORA_TEXT(
        "EdgeCase",
        "the outline goes down through this vertex: the edge starts one row below it, so this row "
        "meets the outline once here, on the edge coming in");
  case EdgeCase::GoesDownAfterLevel:
    return FILLORA_TEXT(
        "EdgeCase",
        "ends a level step on the way down: the edge starts one row below it, so this row meets "
        "the outline once, where the level step begins");
  case EdgeCase::GoesUp:
    return FILLORA_TEXT(
        "EdgeCase",
        "the outline goes up through this vertex: the edge starts one row above it, so this row "
        "meets the outline once here, on the edge coming in");
  case EdgeCase::GoesUpAfterLevel:
    return FILLORA_TEXT(
        "EdgeCase",
        "ends a level step on the way up: the edge starts one row above it, so this row meets the "
        "outline once, where the level step begins");
  case EdgeCase::Lowest:
    return FILLORA_TEXT(
        "EdgeCase",
        "lower than both neighbours: the edge is kept whole, so this row meets the outline twice "
        "here, once on each edge");
  case EdgeCase::LowestAfterLevel:
    return FILLORA_TEXT(
        "EdgeCase",
        "ends a level edge lower than the outline on both sides: the edge is kept whole, so this "
        "row meets the outline at both ends of the level edge");
  case EdgeCase::LowestBottom:
    return FILLORA_TEXT(
        "EdgeCase",
        "lower than both neighbours, on the bottom row: the edge is kept whole; the bottom row is "
        "not scanned");
  case EdgeCase::LevelBottomEnd:
    return FILLORA_TEXT(
        "EdgeCase",
        "ends a level edge along the bottom row: the edge rises from it and is kept whole; the "
        "bottom row is not scanned");
  case EdgeCase::Highest:
    return FILLORA_TEXT(
        "EdgeCase",
        "higher than both neighbours: the edge is kept whole, so this row meets the outline twice "
        "here, once on each edge");
  case EdgeCase::HighestAfterLevel:
    return FILLORA_TEXT(
        "EdgeCase",
        "ends a level edge higher than the outline on both sides: the edge is kept whole, so this "
        "row meets the outline at both ends of the level edge");
  case EdgeCase::HighestTop:
    return FILLORA_TEXT(
        "EdgeCase",
        "higher than both neighbours, on the top row: the edge is kept whole; the top row is not "
        "scanned");
  case EdgeCase::LevelTopEnd:
    return FILLORA_TEXT(
        "EdgeCase",
        "ends a level edge along the top row: the edge goes down from it and is kept whole; the "
        "top row is not scanned");
  case EdgeCase::ClosingLevel:
    return FILLORA_TEXT(
        "EdgeCase",
        "level with the lowest vertex: the closing edge runs along the bottom row back to it and "
        "is kept whole; the bottom row is not scanned");
  case EdgeCase::ClosingRepeated:
    return FILLORA_TEXT(
        "EdgeCase",
        "repeats the lowest vertex: the closing edge has no length and is kept whole; the bottom "
        "row is not scanned");
  case EdgeCase::PassesDown:
    return FILLORA_TEXT(
        "EdgeCase",
        "the outline goes down through this vertex: kept whole, the row meets the outline twice "
        "here");
  case EdgeCase::PassesUp:
    return FILLORA_TEXT(
        "EdgeCase",
        "the outline goes up through this vertex: kept whole, the row meets the outline twice "
        "here");
  case EdgeCase::LevelThenDown:
    return FILLORA_TEXT("EdgeCase",
                        "level with the vertex before, the edge leaves downward: kept whole");
  case EdgeCase::RisesFromLevel:
    return FILLORA_TEXT("EdgeCase", "level with the vertex before, the edge rises: left out");
  case EdgeCase::ClosingNoRow:
    return FILLORA_TEXT(
        "EdgeCase",
        "the closing edge lies on the bottom row after an edge that comes down: shortened by that "
        "row it meets no row at all, so it is left out");
  }
  return {};
}

// Fillora's rule: the table in the header, told apart by what the vertex is and where its row
// lies.
EdgeCase FillorasCase(const Vertex *v, int c, int i, int ymin, int ymax) {
  const int next = i + 1 < c ? i + 1 : 0;
  const int b = v[i].y;
  const int d = v[next].y;
  // Tested before the level test below, so that a level first edge is kept whole and not left out.
  // As v[0] lies on the bottom row, a different d means that the edge rises.
  if (i == 0) {
    return d != b                ? EdgeCase::First
           : v[next].x != v[0].x ? EdgeCase::FirstLevel
                                 : EdgeCase::FirstRepeated;
  }
  if (d == b) {
    const bool repeated = v[next].x == v[i].x;
    // The closing edge is whole even when level, so it is picked out before the cases that are
    // left out. Its row is v[0]'s, hence the bottom one.
    if (next == 0) {
      return repeated ? EdgeCase::ClosingRepeated : EdgeCase::ClosingLevel;
    }
    // The bottom row is tested before the top one, so on an outline lying wholly on one row, where
    // ymin equals ymax, a level edge gets LevelBottom. All four cases are LeftOut: the order
    // affects the wording alone.
    return repeated    ? EdgeCase::Repeated
           : b == ymax ? EdgeCase::LevelBottom
           : b == ymin ? EdgeCase::LevelTop
                       : EdgeCase::Level;
  }
  // The stretch of vertices on row b that ends at v[i], back to v[0] at most; the vertex before
  // it gives a. The edge into the stretch's first vertex meets row b there: where that is v[i]'s
  // own column, the stretch is only repeats of the vertex.
  int first = i;
  // Stops at v[0] and does not wrap round to the last vertex. With successive rows 3, 5, 5, 9 and
  // v[i] the second 5, first moves back one vertex and a becomes 3.
  while (first > 0 && v[first - 1].y == b) {
    --first;
  }
  // Every vertex from v[0] to v[i] is on the bottom row here, and d differs from b, so the edge
  // rises. Returning now also keeps v[first - 1] inside the array.
  if (first == 0) {
    return EdgeCase::LevelBefore;
  }
  const int a = v[first - 1].y;
  // Chooses between two wordings and leaves the entry the same, as both cases of each pair below
  // share one in kCases.
  const bool afterLevel = v[first].x != v[i].x;
  // With rows 3, 5, 9 the edge coming in meets row 5 and this one starts at row 6, so row 5 counts
  // once. As d is at least b + 1, the shortened edge still has a row.
  if (a < b && b < d) {
    return afterLevel ? EdgeCase::GoesDownAfterLevel : EdgeCase::GoesDown;
  }
  if (a > b && b > d) {
    return afterLevel ? EdgeCase::GoesUpAfterLevel : EdgeCase::GoesUp;
  }
  // The loop left a different from b, and the level test d different from b, so a < b now implies
  // d < b: with rows 3, 5, 2 both edges meet row 5.
  if (a < b) {
    if (b == ymax) {
      return afterLevel ? EdgeCase::LevelBottomEnd : EdgeCase::LowestBottom;
    }
    return afterLevel ? EdgeCase::LowestAfterLevel : EdgeCase::Lowest;
  }
  if (b == ymin) {
    return afterLevel ? EdgeCase::LevelTopEnd : EdgeCase::HighestTop;
  }
  return afterLevel ? EdgeCase::HighestAfterLevel : EdgeCase::Highest;
}

// Only the vertex just before counts. Where it is not level with this one, or the edge is level,
// the rule decides as Fillora's does.
EdgeCase PreviousVertexCase(const Vertex *v, int c, int i, EdgeCase fillora) {
  // The first edge has no vertex before it in the array, so v[i - 1] must not be read.
  if (i == 0) {
    return fillora;
  }
  const int next = i + 1 < c ? i + 1 : 0;
  const int a = v[i - 1].y;
  const int b = v[i].y;
  const int d = v[next].y;
  // With the last two vertices on rows 4 and 10 and v[0] on row 10, shortening would start the
  // edge at row 11, past its end. Fillora's rule keeps this edge whole, so it has to be caught
  // before `fillora` is returned.
  if (next == 0 && b > a && b == d) {
    // Shortened where the outline comes down into the last vertex, whatever follows: along the
    // bottom row that leaves the closing edge no row.
    return EdgeCase::ClosingNoRow;
  }
  // Here the two rules part. For rows 3, 5, 5, 9 Fillora's looks back to 3 and shortens, while
  // this one sees 5 beside 5 and keeps the edge whole; for rows 9, 5, 5, 3 it leaves out an edge
  // that Fillora's shortens.
  if (a == b && d != b) {
    return b < d ? EdgeCase::LevelThenDown : EdgeCase::RisesFromLevel;
  }
  return fillora;
}

} // namespace

Entry EntryOf(EdgeCase edgeCase) { return RowOf(edgeCase).entry; }

TText EdgeCaseWords(EdgeCase edgeCase) { return Words(edgeCase); }

std::string EdgeCaseText(EdgeCase edgeCase) { return Words(edgeCase).English(); }

EdgeDecision DecideEdge(Rule rule, const Vertex *v, int c, int i, int ymin, int ymax) {
  // Worked out whatever the rule: PreviousVertexCase falls back on it, and a rule not named below
  // keeps it.
  EdgeCase edgeCase = FillorasCase(v, c, i, ymin, ymax);
  if (rule == Rule::PreviousVertex) {
    edgeCase = PreviousVertexCase(v, c, i, edgeCase);
  } else if (rule == Rule::NoShortening) {
    // Replaces the four shortened cases and no others. With rows 3, 5, 9 the edge then starts on
    // row 5 itself, so that row is met twice where the outline passes straight through.
    if (edgeCase == EdgeCase::GoesDown || edgeCase == EdgeCase::GoesDownAfterLevel) {
      edgeCase = EdgeCase::PassesDown;
    } else if (edgeCase == EdgeCase::GoesUp || edgeCase == EdgeCase::GoesUpAfterLevel) {
      edgeCase = EdgeCase::PassesUp;
    }
  }
  return {edgeCase, EntryOf(edgeCase)};
}
