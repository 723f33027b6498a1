#include "fill/RuleFill.h"

#include <algorithm>
#include <cctype>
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
  case FillRule::ShortenedStartPoint:
    return "Shortened start as a new point";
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
    // Inside the sentence the rounding's name goes on in lower case.
    std::string rounding = RoundingName(choice.rounding);
    rounding[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(rounding[0])));
    name += ", " + rounding;
  }
  return name;
}

std::optional<FillRule> RuleNamed(const std::string &name) {
  for (FillRule rule : FillRules) {
    if (RuleName(rule) == name) {
      return rule;
    }
  }
  return std::nullopt;
}

std::optional<CrossingRounding> RoundingNamed(const std::string &name) {
  for (CrossingRounding rounding : CrossingRoundings) {
    if (RoundingName(rounding) == name) {
      return rounding;
    }
  }
  return std::nullopt;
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

std::string RuleCaseText(RuleCase rule) {
  switch (rule) {
  case RuleCase::Shared:
    break;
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
  case RuleCase::ClosingNoRow:
    return "the closing edge lies on the bottom row after an edge that comes down: shortened by "
           "that row it meets no row at all, so it is left out";
  }
  return "";
}

std::string RuleEdge::Text() const {
  return own == RuleCase::Shared ? EdgeRuleText(rule) : RuleCaseText(own);
}

namespace {

// How one edge enters the list: left out, whole, or shortened, its first vertex's row left out.
enum class Entry { LeftOut, Whole, Shortened };

struct Decision {
  RuleCase own;
  Entry entry;
};

// How Fillora's rule enters an edge it decided as `c`.
Entry EntryOf(VertexCase c) {
  switch (c) {
  case VertexCase::Level:
    return Entry::LeftOut;
  case VertexCase::GoesDown:
  case VertexCase::GoesUp:
    return Entry::Shortened;
  case VertexCase::LevelBefore:
  case VertexCase::Lowest:
  case VertexCase::Highest:
    break;
  }
  return Entry::Whole;
}

// The edge from inner vertex i to i + 1 under `rule`, where Fillora's rule decides `fillora`.
Decision DecideInner(FillRule rule, const Vertex *v, int i, VertexCase fillora) {
  const int b = v[i].y;
  const int d = v[i + 1].y;
  if (rule == FillRule::PreviousVertex) {
    // The first-written rule, its cases tried in this order: a is the row of the vertex just
    // before, level with this one or not. Where that vertex is not level with this one, or the
    // edge is level, it decides as Fillora's rule does.
    const int a = v[i - 1].y;
    if (a == b && d != b) {
      return b < d ? Decision{RuleCase::LevelThenDown, Entry::Whole}
                   : Decision{RuleCase::RisesFromLevel, Entry::LeftOut};
    }
  } else if (rule == FillRule::NoShortening) {
    if (fillora == VertexCase::GoesDown) {
      return {RuleCase::PassesDown, Entry::Whole};
    }
    if (fillora == VertexCase::GoesUp) {
      return {RuleCase::PassesUp, Entry::Whole};
    }
  }
  return {RuleCase::Shared, EntryOf(fillora)};
}

// The closing edge, from the last vertex down to the first, lowest, one, under `rule`, where
// Fillora's rule decides `fillora`. Fillora's rule enters it whole unless it shortens it.
Decision DecideClosing(FillRule rule, const Vertex *v, int s, int c, VertexCase fillora) {
  const Vertex &first = v[s];
  const Vertex &last = v[s + c - 1];
  const Entry entry = fillora == VertexCase::GoesDown ? Entry::Shortened : Entry::Whole;
  if (rule == FillRule::PreviousVertex) {
    // Shortened where the outline comes down into the last vertex, whatever follows: along the
    // bottom row that leaves the edge no row. Kept whole after a level edge.
    const Vertex &before = v[s + c - 2];
    if (last.y > before.y && last.y == first.y) {
      return {RuleCase::ClosingNoRow, Entry::LeftOut};
    }
    if (last.y == before.y && last.y != first.y) {
      return {RuleCase::LevelThenDown, Entry::Whole};
    }
  } else if (rule == FillRule::NoShortening && fillora == VertexCase::GoesDown) {
    return {RuleCase::PassesDown, Entry::Whole};
  }
  return {RuleCase::Shared, entry};
}

// Writes the copy's edge list under the choice, and every edge with its case into `fill`.
void BuildEdges(Fillora &copy, int index, FillChoice choice, RuleFill &fill) {
  const int s = copy.PolygonTable[index].start;
  const int c = copy.PolygonTable[index].count;
  const int ymin = copy.PolygonTable[index].ymin;
  const int ymax = copy.PolygonTable[index].ymax;
  const Vertex *v = copy.Vertices;
  int k = 0;

  // The edge from position `vertex` to `next`, as the store enters it: a shortened edge leaves
  // its first vertex's row out. Shortened as a new point, the pair starts one row past the
  // vertex, toward the next, at the column of the edge on that row; the closing edge's column
  // is taken from the first vertex, as the store once took it.
  auto add = [&](int vertex, int next, EdgeRule rule, Decision decision, bool closing) {
    const Vertex &p = v[s + vertex];
    const Vertex &q = v[s + next];
    RuleEdge edge{vertex,  next, rule, decision.own, decision.entry != Entry::LeftOut,
                  closing, p,    q};
    Vertex first = p;
    if (decision.entry == Entry::Shortened && choice.rule == FillRule::ShortenedStartPoint) {
      const int row = q.y > p.y ? p.y + 1 : p.y - 1;
      const int x = closing ? RoundedCrossingX(q, p, row, choice.rounding)
                            : RoundedCrossingX(p, q, row, choice.rounding);
      edge.from = {0, x, row};
      edge.newPoint = true;
      first = edge.from;
    } else if (decision.entry == Entry::Shortened) {
      edge.shortened = true;
      first.tag = Fillora::ShortenedPair;
    }
    if (edge.entered) {
      copy.Edges[k] = first;
      copy.Edges[k + 1] = edge.to;
      k += 2;
      fill.pairEdge.push_back(static_cast<int>(fill.edges.size()));
    }
    fill.edges.push_back(edge);
  };

  // The first edge leaves the lowest vertex upward or level: whole under every rule.
  add(0, 1, FirstEdgeRule(v[s], v[s + 1]), {RuleCase::Shared, Entry::Whole}, false);
  for (int i = s + 1; i <= s + c - 2; ++i) {
    int a = 0;
    const bool hasBefore = RowBefore(v, s, i, v[i].y, a);
    const VertexCase fillora = DecideVertex(hasBefore, a, v[i].y, v[i + 1].y);
    add(i - s, i + 1 - s, ClassifyEdge(v, s, i, i + 1, fillora, ymin, ymax, false),
        DecideInner(choice.rule, v, i, fillora), false);
  }
  const int last = s + c - 1;
  int a = 0;
  const bool hasBefore = RowBefore(v, s, last, v[last].y, a);
  const VertexCase fillora = DecideVertex(hasBefore, a, v[last].y, v[s].y);
  add(c - 1, 0, ClassifyEdge(v, s, last, s, fillora, ymin, ymax, true),
      DecideClosing(choice.rule, v, s, c, fillora), true);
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
      int top = 0;
      int bottom = 0;
      Fillora::PairRows(p, q, top, bottom);
      if (y < top || y > bottom) {
        continue;
      }
      // A pair along its row, which a new point on its end's row makes, has no slope: the store
      // takes its first point.
      copy.Crossings[n] = p.y == q.y ? p.x : RoundedCrossingX(p, q, y, choice.rounding);
      pairs.pairs.push_back(k / 2);
      row.pairs.push_back(static_cast<unsigned char>(k / 2 + 1));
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

RuleFill WorkFill(const TracePolygon &traced, FillChoice choice) {
  TCanvas unseen;
  Fillora store(&unseen);
  store.AppendSeparator();
  for (const Vertex &v : traced.rotated) {
    store.AppendVertex(v.x, v.y);
  }
  store.IndexPolygons();
  RuleFill fill;
  if (!traced.filled || store.PolygonCount != 1) {
    fill.choice = choice;
    fill.polygon.index = traced.index;
    fill.polygon.color = traced.color;
    fill.polygon.ymin = traced.ymin;
    fill.polygon.ymax = traced.ymax;
    return fill;
  }
  fill = WorkFill(store, 0, traced.color, choice);
  fill.polygon.index = traced.index;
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
