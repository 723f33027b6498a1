// Questions on the textbook's edge tables (fill/TextbookFill.h) of a traced polygon, checked
// against its active edge table: which edges are active on a row, what an edge's x is on the next
// row, and which entries leave the table after a row. Edges are numbered from 0 along the outline
// from V0 here, and from 1 in the words, as the Edge tables tab numbers them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas/Text.h"
#include "fill/FillTrace.h"
#include "fill/TextbookFill.h"

enum class AetQuestionKind { Active, NextX, Leaving };

struct AetQuestion {
  AetQuestionKind kind = AetQuestionKind::Active;
  int row = 0;  // a row the fill scans
  int edge = 0; // NextX: the edge asked about, active on the row
};

struct AetCheck {
  bool right = false;
  TText words;         // "Right: ..." or "Wrong: ...", with the right answer
  std::string verdict; // the same in English
};

// The textbook's walk of the polygon, from its rotated vertices: every row from the top one.
class AetQuiz {
public:
  explicit AetQuiz(const TracePolygon &polygon);

  // The question of `kind` about scanned row y; for NextX about the active edge whose x on the
  // next row is least whole (the first such, else the first active). None where the row is not
  // scanned or, for NextX, no edge stays active on the next row.
  std::optional<AetQuestion> Ask(AetQuestionKind kind, int y) const;
  // "Which edges are active on row 120?", "What is edge 4's x on row 121?", "Which entries leave
  // the AET after row 120?"
  static std::string Text(const AetQuestion &question);
  static TText Words(const AetQuestion &question);

  // The edges a student picks, any order; for NextX what they typed: a whole number, a fraction
  // ("539/4"), a mixed fraction ("134 3/4") or a decimal right to the nearest 0.01 ("134.75", or
  // with a decimal comma "134,75").
  AetCheck CheckEdges(const AetQuestion &question, const std::vector<int> &edges) const;
  AetCheck CheckX(const AetQuestion &question, const std::string &typed) const;
  // The right answer in the words of a right verdict, without its "Right: ": "edge 1, edge 3 are
  // active on row 120: ...". Empty where CheckX would find the edge not active on the next row.
  TText Answer(const AetQuestion &question) const;

  // The right answers.
  std::vector<int> ActiveEdges(int y) const;
  std::vector<int> LeavingEdges(int y) const;
  std::optional<Fraction> XOn(int edge, int y) const;

private:
  const TextbookRow *RowAt(int y) const;

  int ymin_ = 0;
  std::vector<TextbookRow> rows_;
};

// What a student typed as a number, exactly; none where it is no number. A decimal is the
// fraction it writes: "134.75" is 539/4, and so is "134,75" as many languages write it.
std::optional<Fraction> ParseNumber(const std::string &text);
