// A fill worked under another choice set beside Fillora's, row by row: the rows where their
// crossings differ, and for each what went wrong, in words.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "canvas/Text.h"
#include "fill/WorkedFill.h"

// The ways a row can differ, each with its sentence (A, B, S, V points, X, Y columns, N a count).
enum class RowFault {
  EdgeLeftOut,    // "the edge from A to B is left out, so this row does not meet it"
  VertexMetTwice, // "the vertex V is met twice, so the runs on this row swap inside and outside"
  LevelMetTwice,  // "the level edge from A to B is met at both ends, so the runs on this row
                  //  swap inside and outside"
  CrossingMoved,  // "the edge from A to B crosses this row at X instead of Y"
  StartOffEdge,   // "the pair starts at S, a fifth of a column left of the edge on that row, and
                  //  its line from there to B meets row 30 at 47.98, not at the edge's 48": a
                  //  shortened start entered as a new point
  NoPartner,      // "N crossings: the last has no partner, so its run is not painted", and for
                  //  one: "1 crossing: it has no partner, so nothing is painted on this row"
  NoCrossing,     // "no crossings, so nothing is painted on this row"
  Other,          // "the edge from A to B meets this row under one choice only": none of the
                  //  above, which no rule here gives
  // Set beside the textbook's edge tables (fill/TextbookFill.h):
  HalfOpenOnce,  // "the textbook leaves out the edge's lower end, row Y, so this row meets the
                 //  outline at V once, as Fillora's shortening does"
  HalfOpenLevel, // "the textbook leaves out the level edge from A to B and the lower end at A, so
                 //  this row meets the outline at B once, where Fillora's shortening meets it at
                 //  A"
  HalfOpenNone,  // "the textbook leaves out the lower ends of both edges at V, so this row does
                 //  not meet the outline there, where Fillora meets it twice", and for a level
                 //  edge from A to B: "... both edges at the level edge from A to B ..."
  SpanFrom,      // "the pixel-centre rule paints from X, the first column whose centre is
                 //  inside"; under another rounding "the run paints from X instead of Y"
  SpanTo,        // "the pixel-centre rule paints to X, the last column whose centre is inside";
                 //  "the run paints to X instead of Y"
  SpansDiffer,   // "the textbook paints 48..99, Fillora 47..99 130..134"
};

struct RowNote {
  RowFault fault = RowFault::Other;
  Vertex a; // the edge's or the level edge's ends, in edge-list order; V is `b`
  Vertex b;
  int was = 0;          // CrossingMoved: the column under the base
  int is = 0;           // CrossingMoved: the column now; NoPartner: the number of crossings
  Vertex start;         // StartOffEdge: the new point the pair starts at
  int y = 0;            // StartOffEdge: the row
  bool centres = false; // SpanFrom, SpanTo: under the pixel-centre rule
  std::string runs[2];  // SpansDiffer: the textbook's columns painted, then Fillora's (empty: none)

  // The sentence, to translate; Text: in English.
  TText Words() const;
  std::string Text() const;
};

struct RowDifference {
  int y = 0;
  bool samePaint = false;     // the runs paint the same columns all the same
  std::vector<RowNote> notes; // what differs, edge by edge in list order, then the count

  // The notes' texts joined, separated by "; "; Words: in English.
  TText NoteWords() const;
  std::string Words() const;
};

struct RuleComparison {
  FillChoice choice;
  int rows = 0;                           // rows scanned
  std::vector<RowDifference> differences; // the rows whose crossings differ, top to bottom

  // The difference on row y, or null where the row is the same under both.
  const RowDifference *At(int y) const;
  // "Previous vertex only: 98 of 159 rows differ"
  TText CountWords() const;
  std::string CountText() const;
};

// The columns a row's runs paint, as ascending runs [first, last] that neither overlap nor touch.
std::vector<std::pair<int, int>> PaintedColumns(const TraceRow &row);

// Sets `other` beside `base`, two fills of the same polygon (WorkFill), row by row. A row differs
// where its crossings as found differ; the notes say how, taking `base` as the fill that is
// right. The textbook's fill is set beside Fillora's by CompareTextbook.
RuleComparison CompareFills(const WorkedFill &base, const WorkedFill &other);
// Sets the textbook's fill `textbook` beside Fillora's `base`. A row differs where the columns
// its runs paint differ, or its crossings (under the pixel-centre rule: their number); the notes
// say what the textbook's method does at each vertex on the row where it differs from Fillora's
// rule, and at each end of a run it paints otherwise.
RuleComparison CompareTextbook(const WorkedFill &base, const WorkedFill &textbook);
