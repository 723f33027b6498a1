// The vertex rule of the scan-line fill: how the edge that leaves a vertex enters the edge list,
// decided from the rows of the outline around the vertex, so that every row meets the outline an
// even number of times. Rows grow downward: "lower" means a larger row.
//
// clang-format off
//   a: row of the nearest earlier vertex not level with this one
//      (none: level all the way back to the lowest vertex)
//   b: row of this vertex
//   d: row of the next vertex
//
//   rows              Fillora's rule          the edge from this vertex to the next
//   first edge        First...                whole: it rises from the lowest vertex, or is level
//   d = b             Level...                left out (a level edge, or a repeated point); the
//                                             closing edge whole
//   no a              LevelBefore             whole
//   a < b < d         GoesDown...             shortened: starts one row below the vertex (b + 1)
//   a > b > d         GoesUp...               shortened: starts one row above the vertex (b - 1)
//   a < b, d < b      Lowest...               whole: the vertex's row meets the outline twice
//   a > b, d > b      Highest...              whole: likewise
//
// Where the outline passes straight through a vertex, shortening the edge after it leaves the
// vertex's row met only once, by the edge before it. Each case is told apart further by what the
// vertex is (a repeat of the next one, the end of a level stretch) and where its row lies (the top
// and bottom rows are not scanned): EdgeCase.
//
// The other rules to compare with (fill/FillChoice.h) decide some edges otherwise:
//   Previous vertex only   a is the vertex just before: level with it, an edge that leaves
//                          downward is whole (LevelThenDown) and one that rises is left out
//                          (RisesFromLevel); a closing edge along the bottom row after an edge that
//                          comes down is left out (ClosingNoRow)
//   No shortening          GoesDown... and GoesUp... are whole (PassesDown, PassesUp)
// clang-format on
#pragma once

#include <string>

#include "canvas/Text.h"
#include "fill/FillChoice.h"
#include "store/Fillora.h"

// How an edge enters the edge list: not at all, whole, or without its first vertex's row.
enum class Entry { LeftOut, Whole, Shortened };

// Why an edge entered the list as it did: the vertex rule's decision for the vertex the edge
// starts at, told apart by what the vertex is and by where its row lies. A level stretch is a run
// of vertices on one row; the row of a vertex that ends one meets the outline where the stretch
// begins.
enum class EdgeCase {
  // The first edge, from the lowest vertex: always whole.
  First,         // rises from the lowest vertex
  FirstLevel,    // runs level along the bottom row
  FirstRepeated, // to a repeat of the lowest vertex: no length
  // The edge from an inner vertex to the next; the closing edge from the last vertex shares the
  // cases it can meet.
  Repeated,           // the next vertex repeats this one: no length, left out
  Level,              // a level edge on a scanned row: left out
  LevelTop,           // a level edge along the top row: left out
  LevelBottom,        // a level edge along the bottom row: left out
  LevelBefore,        // level with every vertex back to the lowest one: whole, rises
  GoesDown,           // the outline goes down through the vertex: starts one row below it
  GoesDownAfterLevel, // likewise, after a level stretch
  GoesUp,             // the outline goes up through the vertex: starts one row above it
  GoesUpAfterLevel,   // likewise, after a level stretch
  Lowest,             // lower than both neighbours, on a scanned row: whole
  LowestAfterLevel,   // ends a level stretch lower than both sides, on a scanned row: whole
  LowestBottom,       // lower than both neighbours, on the bottom row: whole
  LevelBottomEnd,     // ends a level stretch along the bottom row and rises: whole
  Highest,            // higher than both neighbours, on a scanned row: whole
  HighestAfterLevel,  // ends a level stretch higher than both sides, on a scanned row: whole
  HighestTop,         // higher than both neighbours, on the top row: whole
  LevelTopEnd,        // ends a level stretch along the top row and goes down: whole
  // Cases of the closing edge alone, which is entered whole even where it is level.
  ClosingLevel,    // the last vertex is level with the lowest one
  ClosingRepeated, // the last vertex repeats the lowest one: no length
  // Cases only the other rules give.
  PassesDown,     // the outline goes down through the vertex: whole (no shortening)
  PassesUp,       // the outline goes up through the vertex: whole (no shortening)
  LevelThenDown,  // level with the vertex before, leaves downward: whole (previous vertex)
  RisesFromLevel, // level with the vertex before, rises: left out (previous vertex)
  ClosingNoRow,   // the closing edge, along the bottom row, shortened by its only row: left out
};
// The cases Fillora's rule gives, First to ClosingRepeated; and every case.
constexpr int FillorasCaseCount = static_cast<int>(EdgeCase::ClosingRepeated) + 1;
constexpr int EdgeCaseCount = static_cast<int>(EdgeCase::ClosingNoRow) + 1;

// How an edge of that case enters the list.
Entry EntryOf(EdgeCase edgeCase);
// The case as a student would read it: what the vertex is, how its edge is entered, and what the
// vertex's row meets there. EdgeCaseText: the same in English.
TText EdgeCaseWords(EdgeCase edgeCase);
std::string EdgeCaseText(EdgeCase edgeCase);

struct EdgeDecision {
  EdgeCase edgeCase;
  Entry entry;
};

// The edge from v[i] to the next vertex (v[0] after the last) of a polygon of c vertices, c >= 2,
// whose first vertex is the leftmost of its lowest, with top and bottom rows ymin and ymax, under
// `rule`.
EdgeDecision DecideEdge(Rule rule, const Vertex *v, int c, int i, int ymin, int ymax);
