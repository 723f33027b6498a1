#include "fill/RuleFill.h"

#include <algorithm>
#include <cstdint>

#include "fill/VertexRule.h"

std::string RuleName(FillRule rule) {
  switch (rule) {
  case FillRule::Fillora:
    return "Fillora's rule";
  case FillRule::PreviousVertex:
    return "Previous vertex only";
  case FillRule::NoShortening:
    return "No shortening";
  }
  return "";
}

std::string RoundingName(CrossingRounding rounding) {
  switch (rounding) {
  case CrossingRounding::TowardFirstPoint:
    return "Toward the edge's first point";
  case CrossingRounding::Nearest:
    return "To the nearest column";
  }
  return "";
}

std::string ChoiceName(FillChoice choice) {
  std::string name = RuleName(choice.rule);
  if (choice.rounding != FillChoice{}.rounding) {
    name += ", " + RoundingName(choice.rounding);
  }
  return name;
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

bool EdgeRuleOf(RuleCase rule, EdgeRule &edgeRule) {
  switch (rule) {
  case RuleCase::First:
    edgeRule = EdgeRule::First;
    return true;
  case RuleCase::Level:
    edgeRule = EdgeRule::Level;
    return true;
  case RuleCase::LevelBefore:
    edgeRule = EdgeRule::LevelBefore;
    return true;
  case RuleCase::GoesDown:
    edgeRule = EdgeRule::GoesDown;
    return true;
  case RuleCase::GoesUp:
    edgeRule = EdgeRule::GoesUp;
    return true;
  case RuleCase::Lowest:
    edgeRule = EdgeRule::Lowest;
    return true;
  case RuleCase::Highest:
    edgeRule = EdgeRule::Highest;
    return true;
  case RuleCase::ClosingLevel:
    edgeRule = EdgeRule::ClosingLevel;
    return true;
  case RuleCase::PassesDown:
  case RuleCase::PassesUp:
  case RuleCase::LevelThenDown:
  case RuleCase::RisesFromLevel:
  case RuleCase::ClosingNoColumn:
    break;
  }
  return false;
}

std::string RuleCaseText(RuleCase rule) {
  EdgeRule edgeRule;
  if (EdgeRuleOf(rule, edgeRule)) {
    return EdgeRuleText(edgeRule);
  }
  switch (rule) {
  case RuleCase::PassesDown:
    return "the outline goes down through this vertex: kept whole, the row meets the outline "
           "twice here";
  case RuleCase::PassesUp:
    return "the outline goes up through this vertex: kept whole, the row meets the outline "
           "twice here";
  case RuleCase::LevelThenDown:
    return "level with the vertex before, the edge leaves downward: kept whole";
  case RuleCase::RisesFromLevel:
    return "level with the vertex before, the edge rises: left out";
  case RuleCase::ClosingNoColumn:
    return "the closing edge lies on the bottom row after an edge that comes down: its "
           "shortened start would divide by zero, so it is left out";
  default:
    break;
  }
  return "";
}

namespace {

// Row of the nearest vertex before `i`, back to `s`, that is not on row `b`.
bool RowBefore(const Vertex *v, int s, int i, int b, int &a) {
  for (int j = i - 1; j >= s; --j) {
    if (v[j].y != b) {
      a = v[j].y;
      return true;
    }
  }
  return false;
}

RuleCase CaseOf(VertexCase c) {
  switch (c) {
  case VertexCase::Level:
    return RuleCase::Level;
  case VertexCase::LevelBefore:
    return RuleCase::LevelBefore;
  case VertexCase::GoesDown:
    return RuleCase::GoesDown;
  case VertexCase::GoesUp:
    return RuleCase::GoesUp;
  case VertexCase::Lowest:
    return RuleCase::Lowest;
  case VertexCase::Highest:
    break;
  }
  return RuleCase::Highest;
}

// How one edge enters the list: left out, whole, or from a shortened start one row past its
// first vertex.
enum class Entry { LeftOut, Whole, Shortened };

struct Decision {
  RuleCase rule;
  Entry entry;
};

// The edge from inner vertex i to i + 1, s being the polygon's first record.
Decision DecideInner(FillRule rule, const Vertex *v, int s, int i) {
  const int b = v[i].y;
  const int d = v[i + 1].y;
  if (rule == FillRule::PreviousVertex) {
    // The first-written rule, its cases tried in this order: a is the row of the vertex just
    // before, level with this one or not.
    const int a = v[i - 1].y;
    if (a < b && b < d) {
      return {RuleCase::GoesDown, Entry::Shortened};
    }
    if (a > b && b > d) {
      return {RuleCase::GoesUp, Entry::Shortened};
    }
    if (b > a && b > d) {
      return {RuleCase::Lowest, Entry::Whole};
    }
    if (b <= a && b < d) {
      return {b < a ? RuleCase::Highest : RuleCase::LevelThenDown, Entry::Whole};
    }
    return {b == d ? RuleCase::Level : RuleCase::RisesFromLevel, Entry::LeftOut};
  }
  int a = 0;
  const bool hasBefore = RowBefore(v, s, i, b, a);
  const VertexCase c = DecideVertex(hasBefore, a, b, d);
  if (c == VertexCase::Level) {
    return {RuleCase::Level, Entry::LeftOut};
  }
  if (rule == FillRule::NoShortening) {
    if (c == VertexCase::GoesDown) {
      return {RuleCase::PassesDown, Entry::Whole};
    }
    if (c == VertexCase::GoesUp) {
      return {RuleCase::PassesUp, Entry::Whole};
    }
    return {CaseOf(c), Entry::Whole};
  }
  const bool shortened = c == VertexCase::GoesDown || c == VertexCase::GoesUp;
  return {CaseOf(c), shortened ? Entry::Shortened : Entry::Whole};
}

// The closing edge, from the last vertex down to the first, lowest, one.
Decision DecideClosing(FillRule rule, const Vertex *v, int s, int c) {
  const Vertex &first = v[s];
  const Vertex &last = v[s + c - 1];
  if (rule == FillRule::PreviousVertex) {
    // Shortened where the outline comes down into the last vertex, whatever follows: on the
    // bottom row the shortened start has no column.
    const Vertex &before = v[s + c - 2];
    if (last.y > before.y) {
      return last.y == first.y ? Decision{RuleCase::ClosingNoColumn, Entry::LeftOut}
                               : Decision{RuleCase::GoesDown, Entry::Shortened};
    }
    if (last.y == first.y) {
      return {RuleCase::ClosingLevel, Entry::Whole};
    }
    return {last.y < before.y ? RuleCase::Highest : RuleCase::LevelThenDown, Entry::Whole};
  }
  int a = 0;
  const bool hasBefore = RowBefore(v, s, s + c - 1, last.y, a);
  const VertexCase decision = DecideVertex(hasBefore, a, last.y, first.y);
  if (decision == VertexCase::Level) {
    return {RuleCase::ClosingLevel, Entry::Whole};
  }
  if (decision == VertexCase::GoesDown) {
    return rule == FillRule::NoShortening ? Decision{RuleCase::PassesDown, Entry::Whole}
                                          : Decision{RuleCase::GoesDown, Entry::Shortened};
  }
  return {CaseOf(decision), Entry::Whole};
}

// Writes the copy's edge list under the choice, and every edge with its case into `fill`.
void BuildEdges(Fillora &copy, int index, FillChoice choice, RuleFill &fill) {
  const int s = copy.PolygonTable[index].start;
  const int c = copy.PolygonTable[index].count;
  const Vertex *v = copy.Vertices;
  int k = 0;

  // The edge from position `vertex` to `next`; a shortened edge starts one row past its first
  // vertex, toward the second, at the column of its line on that row. The closing edge's line
  // is taken from the first vertex, as the store takes it.
  auto add = [&](int vertex, int next, Decision decision, bool closing) {
    const Vertex &p = v[s + vertex];
    const Vertex &q = v[s + next];
    RuleEdge edge{vertex, next, decision.rule, decision.entry != Entry::LeftOut, closing, p, q};
    if (decision.entry == Entry::Shortened) {
      const int row = q.y > p.y ? p.y + 1 : p.y - 1;
      const int x = closing ? RoundedCrossingX(q, p, row, choice.rounding)
                            : RoundedCrossingX(p, q, row, choice.rounding);
      edge.from = {0, x, row};
    }
    if (edge.entered) {
      copy.Edges[k] = edge.from;
      copy.Edges[k + 1] = edge.to;
      k += 2;
      fill.pairEdge.push_back(static_cast<int>(fill.edges.size()));
    }
    fill.edges.push_back(edge);
  };

  // The first edge leaves the lowest vertex upward or level: whole under every rule.
  add(0, 1, {RuleCase::First, Entry::Whole}, false);
  for (int i = s + 1; i <= s + c - 2; ++i) {
    add(i - s, i + 1 - s, DecideInner(choice.rule, v, s, i), false);
  }
  add(c - 1, 0, DecideClosing(choice.rule, v, s, c), true);
  copy.EdgeLast = k - 1;
}

// Scans the rows as the row scan does, recording each into `fill`.
void ScanRows(Fillora &copy, FillChoice choice, RuleFill &fill) {
  TracePolygon &polygon = fill.polygon;
  polygon.rows.reserve(static_cast<std::size_t>(std::max(polygon.ymax - polygon.ymin - 1, 0)));
  fill.rowPairs.reserve(polygon.rows.capacity());
  for (int y = polygon.ymin + 1; y <= polygon.ymax - 1; ++y) {
    TraceRow &row = polygon.rows.emplace_back();
    RuleRow &pairs = fill.rowPairs.emplace_back();
    row.y = y;

    // Collect the crossings of this row, in the order of the edge list.
    int n = 0;
    for (int k = 0; k + 1 <= copy.EdgeLast; k += 2) {
      const Vertex &p = copy.Edges[k];
      const Vertex &q = copy.Edges[k + 1];
      if (y < std::min(p.y, q.y) || y > std::max(p.y, q.y)) {
        continue;
      }
      if (p.y == q.y) {
        // A pair along its row has no slope. The store takes its first point; the
        // first-written rule has no answer and leaves it out.
        if (choice.rule == FillRule::PreviousVertex) {
          pairs.leftOut.push_back(k / 2);
          continue;
        }
        copy.Crossings[n] = p.x;
      } else {
        copy.Crossings[n] = RoundedCrossingX(p, q, y, choice.rounding);
      }
      pairs.pairs.push_back(k / 2);
      ++n;
    }
    row.found.assign(copy.Crossings, copy.Crossings + n);

    // Two crossings are painted in the order found; more are sorted first.
    if (n > 2) {
      copy.SortCrossings(n);
    }
    row.sorted.assign(copy.Crossings, copy.Crossings + n);
    for (int m = 0; m < n - 1; m += 2) {
      row.runs.push_back({copy.Crossings[m], copy.Crossings[m + 1]});
    }
  }
}

} // namespace

RuleFill WorkFill(const Fillora &store, int index, TColor color, FillChoice choice) {
  // A canvas of no size: the copy's start markers go nowhere.
  TCanvas unseen;
  Fillora copy(store, &unseen);
  copy.IndexPolygons();
  copy.ComputeBounds(index);
  const PolygonEntry &entry = copy.PolygonTable[index];

  RuleFill fill;
  fill.choice = choice;
  TracePolygon &polygon = fill.polygon;
  polygon.index = index;
  polygon.color = color;
  polygon.ymin = entry.ymin;
  polygon.ymax = entry.ymax;
  // Fewer than three vertices enclose nothing; more than the edge list can hold are not filled.
  if (entry.count < 3 || entry.count > Fillora::MaxPolygonVertices) {
    return fill;
  }
  copy.RotateToStart(index);
  polygon.filled = true;
  polygon.rotated.assign(copy.Vertices + entry.start, copy.Vertices + entry.start + entry.count);
  BuildEdges(copy, index, choice, fill);
  ScanRows(copy, choice, fill);
  return fill;
}

void PaintRuns(TCanvas *canvas, const TracePolygon &polygon, TColor color) {
  canvas->Pen->Color = color;
  for (const TraceRow &row : polygon.rows) {
    for (const TraceRun &run : row.runs) {
      canvas->MoveTo(run.from, row.y);
      canvas->LineTo(run.to, row.y);
    }
  }
}
