// The fill worked again under another vertex rule or another rounding of the crossings, to show
// why Fillora's rule and rounding are what they are. The work is done on a copy of the store that
// draws nowhere, and gives the same record the trace gives (fill/FillTrace.h), row by row, so
// that it can be set beside the fill Fillora made.
//
// Rules:
//   Fillora's rule        the vertex rule of fill/VertexRule.h: through a level stretch the
//                         vertex before it is the nearest one not level with it.
//   Previous vertex only  the first-written rule: only the vertex just before counts, level or
//                         not. An edge that rises from the end of a level edge is left out, and
//                         so is a closing edge along the bottom row after an edge that comes
//                         down, which shortening would leave no row.
//   No shortening         every edge that is not level is entered whole, so a vertex where the
//                         outline passes straight through is met twice.
//   Shortened start as a new point
//                         Fillora's rule, but a shortened edge is entered as a pair of points of
//                         its own: its crossing one row past the vertex, rounded to a column,
//                         then its end vertex. Every crossing after is taken on the line from
//                         that rounded start, which can lie up to a column off the edge.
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
#include <vector>

#include "fill/FillTrace.h"
#include "store/Fillora.h"

enum class FillRule { Fillora, PreviousVertex, NoShortening, ShortenedStartPoint };
enum class CrossingRounding { TowardFirstPoint, Nearest };

struct FillChoice {
  FillRule rule = FillRule::Fillora;
  CrossingRounding rounding = CrossingRounding::TowardFirstPoint;
};

inline bool operator==(FillChoice a, FillChoice b) {
  return a.rule == b.rule && a.rounding == b.rounding;
}
inline bool operator!=(FillChoice a, FillChoice b) { return !(a == b); }

// The choices in the order they are offered, the default first.
constexpr FillRule FillRules[] = {FillRule::Fillora, FillRule::PreviousVertex,
                                  FillRule::NoShortening, FillRule::ShortenedStartPoint};
constexpr CrossingRounding CrossingRoundings[] = {CrossingRounding::TowardFirstPoint,
                                                  CrossingRounding::Nearest};

// "Fillora's rule", "Previous vertex only", "No shortening", "Shortened start as a new point".
std::string RuleName(FillRule rule);
// "Toward the edge's first point", "To the nearest column".
std::string RoundingName(CrossingRounding rounding);
// The rule's name, and after a comma the rounding's, in lower case, where it is not the default:
// "No shortening, to the nearest column".
std::string ChoiceName(FillChoice choice);
// The rule or the rounding of that name, exactly as RuleName and RoundingName give it.
std::optional<FillRule> RuleNamed(const std::string &name);
std::optional<CrossingRounding> RoundingNamed(const std::string &name);

// The column where row y meets the line through p and q, which must not be level.
int RoundedCrossingX(const Vertex &p, const Vertex &q, int y, CrossingRounding rounding);

// The cases that only the other rules give. Every other edge they decide as Fillora's rule does,
// and it takes the case the fill records for it (EdgeRule, with its words).
enum class RuleCase {
  Shared,         // decided as under Fillora's rule
  PassesDown,     // the outline goes down through the vertex: whole (no shortening)
  PassesUp,       // the outline goes up through the vertex: whole (no shortening)
  LevelThenDown,  // level with the vertex before, leaves downward: whole (previous vertex)
  RisesFromLevel, // level with the vertex before, rises: left out (previous vertex)
  ClosingNoRow,   // the closing edge, along the bottom row, shortened by its only row: left out
};

// The words of a case only the other rules give; empty for Shared.
std::string RuleCaseText(RuleCase rule);

struct RuleEdge {
  int vertex = 0; // position in the rotated vertex list of the vertex the edge starts at
  int next = 0;   // position of the vertex it runs to
  // The case under Fillora's rule, as the fill records it; the edge's own case where `own` is
  // Shared.
  EdgeRule rule = EdgeRule::First;
  RuleCase own = RuleCase::Shared;
  bool entered = true; // false: the edge was left out, `from` and `to` are its vertices
  bool closing = false;
  Vertex from; // the pair as entered: the edge's own vertices, or a new point and the end vertex
  Vertex to;
  bool shortened = false; // the pair leaves the row of `from` out
  bool newPoint = false;  // `from` is a new point one row past the vertex, which is not left out

  // The edge's case under its rule, as a student would read it.
  std::string Text() const;
};

// Beside each scanned row: where its crossings came from.
struct RuleRow {
  TraceList<int, Fillora::MaxCrossings> pairs; // the pair of each crossing found, from 0
};

// A fill worked under a choice. `polygon` holds what the fill's trace records for the polygon
// (rotated vertices, bounds, and every scanned row's crossings, their pairs and runs) except its
// edges, which are in `edges` with this rule's cases.
struct RuleFill {
  FillChoice choice;
  TracePolygon polygon;
  std::vector<RuleEdge> edges;   // every edge of the outline in order, entered or left out
  std::vector<int> pairEdge;     // for each pair of the edge list, its edge in `edges`
  std::vector<RuleRow> rowPairs; // beside polygon.rows, one for one

  // The scanned row y, which must lie strictly between ymin and ymax.
  const TraceRow &Row(int y) const { return polygon.rows[RowIndex(y)]; }
  const RuleRow &Pairs(int y) const { return rowPairs[RowIndex(y)]; }

private:
  std::size_t RowIndex(int y) const { return static_cast<std::size_t>(y - polygon.ymin - 1); }
};

// Works the fill of polygon `index` (below store.PolygonCount) in `color` under `choice`, on a
// copy of the store; the store and its canvas are left as they are. Under Fillora's rule and
// the truncating rounding the record is the one FillPolygon makes. A polygon FillPolygon does not
// fill (fewer than three vertices, or more than the edge list can hold) is recorded as not
// filled, with no rows.
RuleFill WorkFill(const Fillora &store, int index, TColor color, FillChoice choice);
// The same for a polygon the fill traced, from its rotated vertices: as the fill worked it then,
// whatever the store holds now. A polygon traced as not filled is not filled under any choice.
RuleFill WorkFill(const TracePolygon &traced, FillChoice choice);

// Paints the recorded runs of every row on `canvas` in `color`, as the row scan paints them:
// from each run's first crossing toward its second, leaving out the second's own pixel. The pen
// keeps `color` afterwards.
void PaintRuns(TCanvas *canvas, const TracePolygon &polygon, TColor color);

// The trace table (TraceTable) with two more columns, `rule` and `rounding`, holding the
// choice's names (RuleName, RoundingName): first the rows of every polygon of `trace`, which
// Fillora filled under the default choice, then the rows of each fill in `worked` under its own
// choice.
std::string RuleTraceTable(const FillTrace &trace, const std::vector<RuleFill> &worked,
                           char separator);
