// A fill worked under another choice set beside Fillora's, row by row: the rows where their
// crossings differ, and for each what went wrong, in words.
#pragma once

#include <string>
#include <vector>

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
};

struct RowNote {
  RowFault fault = RowFault::Other;
  Vertex a; // the edge's or the level edge's ends, in edge-list order; V is `b`
  Vertex b;
  int was = 0;  // CrossingMoved: the column under the base
  int is = 0;   // CrossingMoved: the column now; NoPartner: the number of crossings
  Vertex start; // StartOffEdge: the new point the pair starts at
  int y = 0;    // StartOffEdge: the row

  std::string Text() const;
};

struct RowDifference {
  int y = 0;
  bool samePaint = false;     // the runs paint the same columns all the same
  std::vector<RowNote> notes; // what differs, edge by edge in list order, then the count

  // The notes' texts joined, separated by "; ".
  std::string Words() const;
};

struct RuleComparison {
  FillChoice choice;
  int rows = 0;                           // rows scanned
  std::vector<RowDifference> differences; // the rows whose crossings differ, top to bottom

  // The difference on row y, or null where the row is the same under both.
  const RowDifference *At(int y) const;
  // "Previous vertex only: 98 of 159 rows differ"
  std::string CountText() const;
};

// Sets `other` beside `base`, two fills of the same polygon (WorkFill), row by row. A row differs
// where its crossings as found differ; the notes say how, taking `base` as the fill that is
// right.
RuleComparison CompareFills(const WorkedFill &base, const WorkedFill &other);
