/*
 * Sets and marks quiz questions on the textbook's active edge table. The constructor walks a
 * polygon's edge table once, and the answers are read from the rows that walk left behind. Ask
 * makes a question for a row, Words puts it to the student, CheckEdges or CheckX marks the reply,
 * and Answer states the result without marking. A question is passed back in as a value and its
 * right answer worked out afresh, so marking needs no earlier call to Ask. Typed numbers become
 * fractions, so they are compared without floating point.
 */
#include "teach/TextbookQuestions.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace {

// Edges are numbered from 0 in the table and from 1 in the text: {0, 4} gives "edge 1, edge 5".
TText EdgesText(const std::vector<int> &edges) {
  if (edges.empty()) {
    return FILLORA_TEXT("AetQuiz", "none");
  }
  TText text = FILLORA_TEXT("AetQuiz", "edge %1").Arg(edges.front() + 1);
  for (std::size_t i = 1; i < edges.size(); ++i) {
    text = FILLORA_TEXT("AetQuiz", "%1, edge %2").Arg(text).Arg(edges[i] + 1);
  }
  return text;
}

// Both forms of the sentence come from the same words, so the English verdict cannot drift from
// the translatable one.
AetCheck Checked(bool right, const TText &words) {
  AetCheck check;
  check.right = right;
  check.words = words;
  check.verdict = words.English();
  return check;
}

// Puts a list of edges in the one form the checks compare: {3, 1, 3} becomes {1, 3}, so neither
// the order of the picks nor a repeated pick matters.
std::vector<int> Sorted(std::vector<int> edges) {
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
  return edges;
}

// A run of digits at `at` as a number; false where there is none or it is too long to be one.
bool Digits(const std::string &text, std::size_t &at, std::int64_t &value, int *count = nullptr) {
  const std::size_t from = at;
  value = 0;
  // Twelve digits at most keep the value below 10^12. The cast is needed because isdigit is
  // undefined for a negative char.
  while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - from < 12) {
    value = value * 10 + (text[at] - '0');
    ++at;
  }
  if (count) {
    *count = static_cast<int>(at - from);
  }
  // A digit still waiting here means the run was longer than twelve: it is refused, not cut short.
  return at > from && (at == text.size() || !std::isdigit(static_cast<unsigned char>(text[at])));
}

} // namespace

// Reads a whole number, a decimal with a point or a comma, n/d, or a whole number and n/d, each
// with an optional minus in front. The fraction is not reduced: "134.75" gives 13475/100.
std::optional<Fraction> ParseNumber(const std::string &raw) {
  std::string text;
  for (char c : raw) {
    if (c != '\t') {
      text += c;
    }
  }
  // Spaces at the ends go; one between a whole number and a fraction stays.
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    return std::nullopt;
  }
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  std::size_t at = 0;
  const bool negative = text[0] == '-';
  at += negative;
  std::int64_t whole = 0;
  // A digit must come first, so "-" alone and ".5" are refused.
  if (!Digits(text, at, whole)) {
    return std::nullopt;
  }
  Fraction f{whole, 1};
  if (at < text.size() && (text[at] == '.' || text[at] == ',')) {
    ++at;
    std::int64_t decimals = 0;
    int places = 0;
    // The count of places keeps zeros that the value loses: "1.05" reads decimals 5 with 2 places,
    // giving 105/100. With at most 6 places, the numerator below stays under 10^18 and fits 64
    // bits.
    if (!Digits(text, at, decimals, &places) || places > 6) {
      return std::nullopt;
    }
    std::int64_t scale = 1;
    for (int i = 0; i < places; ++i) {
      scale *= 10;
    }
    f = {whole * scale + decimals, scale};
  } else if (at < text.size() && text[at] == '/') {
    ++at;
    std::int64_t d = 0;
    if (!Digits(text, at, d) || d == 0) {
      return std::nullopt;
    }
    f = {whole, d};
  } else if (at < text.size() && text[at] == ' ') {
    // A mixed fraction: the whole number, a space, n/d.
    ++at;
    std::int64_t n = 0;
    std::int64_t d = 0;
    if (!Digits(text, at, n) || at >= text.size() || text[at] != '/') {
      return std::nullopt;
    }
    ++at;
    if (!Digits(text, at, d) || d == 0) {
      return std::nullopt;
    }
    // "134 3/4" gives 134 * 4 + 3 = 539, over 4.
    f = {whole * d + n, d};
  }
  // Whatever follows a complete number spoils it, as in "12a" or "1.5/2".
  if (at != text.size()) {
    return std::nullopt;
  }
  // The sign goes on last so that it covers the fraction part too: "-1 3/4" is -7/4, not -1 + 3/4.
  if (negative) {
    f.n = -f.n;
  }
  return f;
}

AetQuiz::AetQuiz(const TracePolygon &polygon) {
  // Without a fill there are no rows, so RowAt gives null for every y and Ask has no question to
  // give.
  if (!polygon.filled) {
    return;
  }
  const TextbookTable table =
      BuildEdgeTable(polygon.rotated.data(), static_cast<int>(polygon.rotated.size()));
  ymin_ = table.ymin;
  rows_ = TextbookWalk(table, CrossingRounding::PixelCentres);
}

// Entry 0 of rows_ is row ymin_. A row outside the table and a row that is not painted both give
// null, which callers treat as having no edges.
const TextbookRow *AetQuiz::RowAt(int y) const {
  const int i = y - ymin_;
  return i >= 0 && i < static_cast<int>(rows_.size()) && rows_[static_cast<std::size_t>(i)].painted
             ? &rows_[static_cast<std::size_t>(i)]
             : nullptr;
}

std::vector<int> AetQuiz::ActiveEdges(int y) const {
  std::vector<int> edges;
  if (const TextbookRow *row = RowAt(y)) {
    for (const TextbookEntry &e : row->active) {
      edges.push_back(e.edge);
    }
  }
  return Sorted(edges);
}

std::vector<int> AetQuiz::LeavingEdges(int y) const {
  std::vector<int> edges;
  if (const TextbookRow *row = RowAt(y)) {
    for (const TextbookEntry &e : row->active) {
      // An edge does not cover its lower row, so one with lower end 30 is active on row 29 for the
      // last time.
      if (e.lower == y + 1) {
        edges.push_back(e.edge);
      }
    }
  }
  return Sorted(edges);
}

// Steps x down from the row above, so an edge has a value here only if it was already active on
// row y - 1 and still covers row y. The row an edge starts on gives none.
std::optional<Fraction> AetQuiz::XOn(int edge, int y) const {
  if (const TextbookRow *row = RowAt(y - 1)) {
    for (const TextbookEntry &e : row->active) {
      if (e.edge == edge && e.lower > y) {
        // dx is counted in parts of the same denominator, so one step adds to the numerator alone:
        // 537/4 with dx 2 becomes 539/4.
        return Fraction{e.x.n + e.dx, e.x.d}.Reduced();
      }
    }
  }
  return std::nullopt;
}

std::optional<AetQuestion> AetQuiz::Ask(AetQuestionKind kind, int y) const {
  const TextbookRow *row = RowAt(y);
  if (!row) {
    return std::nullopt;
  }
  AetQuestion q{kind, y, 0};
  if (kind != AetQuestionKind::NextX) {
    return q;
  }
  std::optional<int> chosen;
  for (const TextbookEntry &e : row->active) {
    const std::optional<Fraction> next = XOn(e.edge, y + 1);
    if (!next) {
      continue;
    }
    // The first edge with a next x is kept as a fallback, and the first whose x is not whole
    // replaces it and ends the search. Testing d against 1 relies on XOn reducing its result.
    if (!chosen || next->d != 1) {
      chosen = e.edge;
      if (next->d != 1) {
        break;
      }
    }
  }
  if (!chosen) {
    return std::nullopt;
  }
  q.edge = *chosen;
  return q;
}

TText AetQuiz::Words(const AetQuestion &q) {
  switch (q.kind) {
  case AetQuestionKind::Active:
    return FILLORA_TEXT("AetQuiz", "Which edges are active on row %1?").Arg(q.row);
  case AetQuestionKind::NextX:
    // The question belongs to row q.row but asks for x one row further down, the row Answer and
    // CheckX look up.
    return FILLORA_TEXT("AetQuiz", "What is edge %1's x on row %2?").Arg(q.edge + 1).Arg(q.row + 1);
  case AetQuestionKind::Leaving:
    return FILLORA_TEXT("AetQuiz", "Which entries leave the AET after row %1?").Arg(q.row);
  }
  return {};
}

std::string AetQuiz::Text(const AetQuestion &q) { return Words(q).English(); }

// Any kind but Leaving is marked as a question about active edges. The sentence names the right
// edges in either case, and a wrong reply has the student's picks added.
AetCheck AetQuiz::CheckEdges(const AetQuestion &q, const std::vector<int> &picked) const {
  const std::vector<int> right =
      q.kind == AetQuestionKind::Leaving ? LeavingEdges(q.row) : ActiveEdges(q.row);
  const bool isRight = Sorted(picked) == right;
  TText words =
      q.kind == AetQuestionKind::Leaving
          ? (isRight ? FILLORA_TEXT("AetQuiz", "Right: %1 leave after row %2: their lower row is "
                                               "%3, which they do not cover.")
                     : FILLORA_TEXT("AetQuiz", "Wrong: %1 leave after row %2: their lower row is "
                                               "%3, which they do not cover."))
                .Arg(EdgesText(right))
                .Arg(q.row)
                .Arg(q.row + 1)
          : (isRight ? FILLORA_TEXT("AetQuiz", "Right: %1 are active on row %2: the row lies from "
                                               "their upper end down to, not including, their "
                                               "lower end.")
                     : FILLORA_TEXT("AetQuiz", "Wrong: %1 are active on row %2: the row lies from "
                                               "their upper end down to, not including, their "
                                               "lower end."))
                .Arg(EdgesText(right))
                .Arg(q.row);
  if (!isRight) {
    words = FILLORA_TEXT("AetQuiz", "%1 You picked %2.").Arg(words).Arg(EdgesText(Sorted(picked)));
  }
  return Checked(isRight, words);
}

TText AetQuiz::Answer(const AetQuestion &q) const {
  switch (q.kind) {
  case AetQuestionKind::Leaving:
    return FILLORA_TEXT("AetQuiz", "%1 leave after row %2: their lower row is %3, which they do "
                                   "not cover.")
        .Arg(EdgesText(LeavingEdges(q.row)))
        .Arg(q.row)
        .Arg(q.row + 1);
  case AetQuestionKind::Active:
    return FILLORA_TEXT("AetQuiz", "%1 are active on row %2: the row lies from their upper end "
                                   "down to, not including, their lower end.")
        .Arg(EdgesText(ActiveEdges(q.row)))
        .Arg(q.row);
  case AetQuestionKind::NextX:
    if (const std::optional<Fraction> x = XOn(q.edge, q.row + 1)) {
      return FILLORA_TEXT("AetQuiz", "edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.")
          .Arg(q.edge + 1)
          .Arg(MixedText(*x) + (x->d != 1 ? " (" + FractionText(*x) + ")" : ""))
          .Arg(q.row + 1)
          .Arg(q.row);
    }
    // With no x on the next row there is nothing to state, and the answer is empty.
    break;
  }
  return {};
}

AetCheck AetQuiz::CheckX(const AetQuestion &q, const std::string &typed) const {
  const std::optional<Fraction> x = XOn(q.edge, q.row + 1);
  if (!x) {
    return Checked(
        false, FILLORA_TEXT("AetQuiz", "Wrong: the edge is not active on row %1.").Arg(q.row + 1));
  }
  AetCheck check;
  const std::optional<Fraction> answer = ParseNumber(typed);
  if (answer) {
    // The way the number is typed decides how strictly it is marked: a point or comma allows
    // rounding, while a whole number or fraction must be exact, though not in lowest terms.
    const bool decimal = typed.find_first_of(".,") != std::string::npos;
    // A decimal is right within half a hundredth: 200 |a - x| <= 1.
    const std::int64_t n = answer->n * x->d - x->n * answer->d;
    // n / d is the reply minus x. For x = 1/3, "0.33" gives n = 33 * 3 - 100 = -1 and d = 300, and
    // 200 <= 300 is right; "0.3" gives -1 and 30, and 200 > 30 is wrong.
    const std::int64_t d = answer->d * x->d;
    check.right = decimal ? 200 * std::abs(n) <= d : n == 0;
  }
  TText words = (check.right ? FILLORA_TEXT("AetQuiz", "Right: edge %1 lies at x = %2 on row %3: "
                                                       "its x on row %4 plus 1/m.")
                             : FILLORA_TEXT("AetQuiz", "Wrong: edge %1 lies at x = %2 on row %3: "
                                                       "its x on row %4 plus 1/m."))
                    .Arg(q.edge + 1)
                    .Arg(MixedText(*x) + (x->d != 1 ? " (" + FractionText(*x) + ")" : ""))
                    .Arg(q.row + 1)
                    .Arg(q.row);
  // A reply that cannot be read is marked wrong, with the accepted forms shown after the answer.
  if (!answer) {
    words = FILLORA_TEXT("AetQuiz", "%1 \"%2\" is no number: type 134 3/4, 539/4 or 134.75.")
                .Arg(words)
                .Arg(typed);
  }
  return Checked(check.right, words);
}
