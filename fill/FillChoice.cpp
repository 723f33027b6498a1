#include "fill/FillChoice.h"

#include <cctype>
#include <cstddef>
#include <cstdint>

std::string RuleName(Rule rule) {
  switch (rule) {
  case Rule::Fillora:
    return "Fillora's rule";
  case Rule::PreviousVertex:
    return "Previous vertex only";
  case Rule::NoShortening:
    return "No shortening";
  case Rule::ShortenedStartPoint:
    return "Shortened start as a new point";
  case Rule::Textbook:
    return "Textbook edge tables";
  }
  return "";
}

std::string RoundingName(CrossingRounding rounding) {
  switch (rounding) {
  case CrossingRounding::TowardFirstPoint:
    return "Toward the edge's first point";
  case CrossingRounding::Nearest:
    return "To the nearest column";
  case CrossingRounding::PixelCentres:
    return "Pixel centres";
  }
  return "";
}

std::string ChoiceName(FillChoice choice) {
  std::string name = RuleName(choice.rule);
  // The textbook's own rounding is the pixel-centre rule.
  const CrossingRounding usual =
      choice.rule == Rule::Textbook ? CrossingRounding::PixelCentres : FillChoice{}.rounding;
  if (choice.rounding != usual) {
    // Inside the sentence the rounding's name goes on in lower case.
    std::string rounding = RoundingName(choice.rounding);
    rounding[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rounding[0])));
    name += ", " + rounding;
  }
  return name;
}

namespace {

// The one of `all` that `nameOf` names `name`.
template <class T, std::size_t N>
std::optional<T> Named(const T (&all)[N], std::string (*nameOf)(T), const std::string &name) {
  for (T t : all) {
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
  if (d < 0) {
    n = -n;
    d = -d;
  }
  const std::int64_t twice = 2 * n + d;
  std::int64_t quotient = twice / (2 * d);
  if (twice % (2 * d) < 0) {
    --quotient; // division truncates toward zero; the floor is one less for a negative rest
  }
  return p.x + static_cast<int>(quotient);
}
