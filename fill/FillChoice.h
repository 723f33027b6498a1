// The choices a fill is worked under: a vertex rule and a rounding of the crossings. Fillora fills
// under the default choice; the others are worked beside it to show why Fillora's rule and
// rounding are what they are (fill/WorkedFill.h, teach/RuleCompare.h).
//
// Rules (fill/VertexRule.h decides each edge under each):
//   Fillora's rule        through a level stretch the vertex before it is the nearest one not
//                         level with it.
//   Previous vertex only  only the vertex just before counts, level or not. An edge that rises
//                         from the end of a level edge is left out, and so is a closing edge
//                         along the bottom row after an edge that comes down, which shortening
//                         would leave no row.
//   No shortening         every edge that is not level is entered whole, so a vertex where the
//                         outline passes straight through is met twice.
//   Shortened start as a new point
//                         Fillora's rule, but a shortened edge is entered as a pair of points of
//                         its own: its crossing one row past the vertex, rounded to a column,
//                         then its end vertex. Every crossing after is taken on the line from
//                         that rounded start, which can lie up to a column off the edge.
//   Textbook edge tables  not a vertex rule but the textbook's method (fill/TextbookFill.h): its
//                         edges cover their rows half-open, and its spans by default paint the
//                         columns whose centres lie inside (Pixel centres), a rounding no other
//                         rule takes.
// Under the other rules a shortened edge is the edge itself with its vertex's row left out, and
// every crossing lies on an edge's own line p, q (for the closing edge: the last vertex, then
// the first).
// Roundings of a crossing p.x + (y - p.y)(q.x - p.x) / (q.y - p.y):
//   Toward the edge's first point  the quotient truncated toward zero, that is toward p.x.
//   To the nearest column          the nearer whole column; a crossing halfway between two
//                                  columns goes to the larger one, so that an edge crosses a row
//                                  at the same column whichever of its ends comes first.
// The rounding is used wherever the fill computes a column: for every crossing, and for the
// new point of a shortened start.
#pragma once

#include <optional>
#include <string>

#include "canvas/Text.h"
#include "store/Fillora.h"

enum class Rule { Fillora, PreviousVertex, NoShortening, ShortenedStartPoint, Textbook };
enum class CrossingRounding { TowardFirstPoint, Nearest, PixelCentres };

struct FillChoice {
  Rule rule = Rule::Fillora;
  CrossingRounding rounding = CrossingRounding::TowardFirstPoint;
};

inline bool operator==(FillChoice a, FillChoice b) {
  return a.rule == b.rule && a.rounding == b.rounding;
}
inline bool operator!=(FillChoice a, FillChoice b) { return !(a == b); }

// The vertex rules and roundings the edge list and the row walk take, the default first.
constexpr Rule Rules[] = {Rule::Fillora, Rule::PreviousVertex, Rule::NoShortening,
                          Rule::ShortenedStartPoint};
constexpr CrossingRounding CrossingRoundings[] = {CrossingRounding::TowardFirstPoint,
                                                  CrossingRounding::Nearest};
// Everything offered to compare with, in the order offered: those, and the textbook's.
constexpr Rule ComparedRules[] = {Rule::Fillora, Rule::PreviousVertex, Rule::NoShortening,
                                  Rule::ShortenedStartPoint, Rule::Textbook};
constexpr CrossingRounding ComparedRoundings[] = {
    CrossingRounding::TowardFirstPoint, CrossingRounding::Nearest, CrossingRounding::PixelCentres};

// What `chosen` becomes, chosen in place of `before`: the pixel-centre rule is the textbook's
// alone, and choosing the textbook with Fillora's default rounding takes the textbook's own.
FillChoice Offered(FillChoice chosen, FillChoice before);

// "Fillora's rule", "Previous vertex only", "No shortening", "Shortened start as a new point",
// "Textbook edge tables".
std::string RuleName(Rule rule);
// "Toward the edge's first point", "To the nearest column", "Pixel centres".
std::string RoundingName(CrossingRounding rounding);
// The rule's name, and after a comma the rounding's, in lower case, where it is not the rule's
// usual one (the textbook's is Pixel centres): "No shortening, to the nearest column".
std::string ChoiceName(FillChoice choice);
// The same as texts to translate; their English is the names above.
TText RuleText(Rule rule);
TText RoundingText(CrossingRounding rounding);
TText ChoiceText(FillChoice choice);
// The rule or the rounding of that name, exactly as RuleName and RoundingName give it, of those
// offered to compare with.
std::optional<Rule> RuleNamed(const std::string &name);
std::optional<CrossingRounding> RoundingNamed(const std::string &name);

// The column where row y meets the line through p and q, which must not be level, under one of
// CrossingRoundings.
int RoundedCrossingX(const Vertex &p, const Vertex &q, int y, CrossingRounding rounding);
