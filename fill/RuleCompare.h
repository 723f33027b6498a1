// A fill worked under another choice set beside Fillora's, row by row: the rows where their
// crossings differ, and for each what went wrong, in words.
#pragma once

#include <string>
#include <vector>

#include "fill/RuleFill.h"

// The ways a row can differ, each with its sentence.
enum class RowFault {
  EdgeLeftOut,    // "the edge from A to B is left out, so this row does not meet it"
  PairAlongRow,   // the edge's shortened pair lies along this row and is left out
  VertexMetTwice, // "the vertex V is met twice, so the runs on this row swap inside and outside"
  LevelMetTwice,  // a level edge the outline passes along is met at both its ends
  CrossingMoved,  // "the edge from A to B crosses this row at X instead of Y"
  NoPartner,      // an odd number of crossings: the last has no partner and is not painted
  NoCrossing,     // "no crossings, so nothing is painted on this row"
  Other,          // an edge meets the row under one choice only, for none of the reasons above
};

struct RowNote {
  RowFault fault = RowFault::Other;
  std::string text;
};

struct RowDifference {
  int y = 0;
  bool samePaint = false;     // the runs paint the same columns all the same
  std::vector<RowNote> notes; // what differs, edge by edge in list order, then the count

  // The notes joined into one text, separated by "; ".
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
// where its crossings as found differ; the words say how, taking `base` as the fill that is
// right.
RuleComparison CompareFills(const RuleFill &base, const RuleFill &other);
