/*
 * Turns a rule and a rounding into display text and back, settles which pairs of them go together,
 * and computes the rounded column of a crossing. The translatable texts are the single source: the
 * plain names are their English, and lookup by name compares against those same names. A changed
 * English text therefore also changes which names are recognised. Nothing here keeps state between
 * calls.
 */
#include "fill/FillChoice.h"

#include <cstddef>
#include <cstdint>

TText RuleText(Rule rule) {
  switch (rule) {
  case Rule::Fillora:
    return FILLORA_TEXT("FillChoice", "Fillora's rule");
  case Rule::PreviousVertex:
    return FILLORA_TEXT("FillChoice", "Previous vertex only");
  case Rule::NoShortening:
    return FILLORA_TEXT("FillChoice", "No shortening");
  case Rule::ShortenedStartPoint:
    return FILLORA_TEXT("FillChoice", "Shortened start as a new point");
  case Rule::Textbook:
    return FILLORA_TEXT("FillChoice", "Textbook edge tables");
  }
  // Reached only by a value outside the enumerators, which gets a default-constructed text.
  return {};
}

TText RoundingText(CrossingRounding rounding) {
  switch (rounding) {
  case CrossingRounding::TowardFirstPoint:
    return FILLORA_TEXT("FillChoice", "Toward the edge's first point");
  case CrossingRounding::Nearest:
    return FILLORA_TEXT("FillChoice", "To the nearest column");
  case CrossingRounding::PixelCentres:
    return FILLORA_TEXT("FillChoice", "Pixel centres");
  }
  return {};
}

namespace {

// The rounding's name inside a sentence, after the rule's.
TText RoundingInSentence(CrossingRounding rounding) {
  switch (rounding) {
  case CrossingRounding::TowardFirstPoint:
    return FILLORA_TEXT("FillChoice", "toward the edge's first point");
  case CrossingRounding::Nearest:
    return FILLORA_TEXT("FillChoice", "to the nearest column");
  case CrossingRounding::PixelCentres:
    return FILLORA_TEXT("FillChoice", "pixel centres");
  }
  return {};
}

} // namespace

TText ChoiceText(FillChoice choice) {
  // The textbook's own rounding is the pixel-centre rule.
  const CrossingRounding usual =
      choice.rule == Rule::Textbook ? CrossingRounding::PixelCentres : FillChoice{}.rounding;
  // Textbook with PixelCentres gives the rule's name alone, while Textbook with TowardFirstPoint
  // gives both parts.
  if (choice.rounding == usual) {
    return RuleText(choice.rule);
  }
  return FILLORA_TEXT("FillChoice", "%1, %2")
      .Arg(RuleText(choice.rule))
      .Arg(RoundingInSentence(choice.rounding));
}

std::string RuleName(Rule rule) { return RuleText(rule).English(); }

std::string RoundingName(CrossingRounding rounding) { return RoundingText(rounding).English(); }

std::string ChoiceName(FillChoice choice) { return ChoiceText(choice).English(); }

namespace {

// The one of `all` that `nameOf` names `name`.
template <class T, std::size_t N>
std::optional<T> Named(const T (&all)[N], std::string (*nameOf)(T), const std::string &name) {
  for (T t : all) {
    // The match is exact, case included; a name that fits nothing ends in nullopt.
    if (nameOf(t) == name) {
      return t;
    }
  }
  return std::nullopt;
}

} // namespace

std::optional<Rule> RuleNamed(const std::string &name) {
  return Named(ComparedRules, RuleName, name);
}

std::optional<CrossingRounding> RoundingNamed(const std::string &name) {
  return Named(ComparedRoundings, RoundingName, name);
}

FillChoice Offered(FillChoice chosen, FillChoice before) {
  if (chosen.rule == Rule::Textbook) {
    // Only the switch to the textbook replaces the default rounding. With the textbook already
    // chosen before, TowardFirstPoint stays as picked.
    if (before.rule != Rule::Textbook && chosen.rounding == FillChoice{}.rounding) {
      chosen.rounding = CrossingRounding::PixelCentres;
    }
  } else if (chosen.rounding == CrossingRounding::PixelCentres) {
    chosen.rounding = FillChoice{}.rounding;
  }
  return chosen;
}

int RoundedCrossingX(const Vertex &p, const Vertex &q, int y, CrossingRounding rounding) {
  if (rounding == CrossingRounding::TowardFirstPoint) {
    return Fillora::CrossingX(p, q, y);
  }
  // p.x + n / d rounded to the nearest column, halves upward: floor((2n + d) / 2d) with d > 0.
  std::int64_t n = std::int64_t{y - p.y} * (q.x - p.x);
  std::int64_t d = q.y - p.y;
  // Negating both leaves the quotient unchanged and makes the divisor positive, which the floor
  // below relies on. A level pair would leave d at zero and divide by it.
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const std::int64_t twice = 2 * n + d;
  std::int64_t quotient = twice / (2 * d);
  // From (0, 0) to (-5, 3) at row 1, n = -5 and d = 3, so twice = -7; -7 / 6 gives -1 with rest
  // -1, and the column becomes -2, nearest to -1.67.
  if (twice % (2 * d) < 0) {
    --quotient; // division truncates toward zero; the floor is one less for a negative rest
  }
  return p.x + static_cast<int>(quotient);
}
