#include <algorithm>
#include <cassert>

#include "fill/FillTrace.h"
#include "fill/VertexRule.h"
#include "store/Fillora.h"

EdgeRule FirstEdgeRule(const Vertex &lowest, const Vertex &next) {
  return next.y != lowest.y   ? EdgeRule::First
         : next.x != lowest.x ? EdgeRule::FirstLevel
                              : EdgeRule::FirstRepeated;
}

EdgeRule ClassifyEdge(const Vertex *v, int s, int i, int next, VertexCase decision, int ymin,
                      int ymax, bool closing) {
  const int b = v[i].y;
  const bool repeated = v[next].x == v[i].x && v[next].y == b;
  // The stretch of vertices on row b that ends at v[i]. The edge into its first vertex meets
  // row b there; where that is v[i]'s own column, the stretch is only repeats of the vertex.
  int first = i;
  while (first > s && v[first - 1].y == b) {
    --first;
  }
  const bool afterLevel = v[first].x != v[i].x;
  switch (decision) {
  case VertexCase::Level:
    if (closing) {
      return repeated ? EdgeRule::ClosingRepeated : EdgeRule::ClosingLevel;
    }
    return repeated    ? EdgeRule::Repeated
           : b == ymax ? EdgeRule::LevelBottom
           : b == ymin ? EdgeRule::LevelTop
                       : EdgeRule::Level;
  case VertexCase::LevelBefore:
    return EdgeRule::LevelBefore;
  case VertexCase::GoesDown:
    return afterLevel ? EdgeRule::GoesDownAfterLevel : EdgeRule::GoesDown;
  case VertexCase::GoesUp:
    return afterLevel ? EdgeRule::GoesUpAfterLevel : EdgeRule::GoesUp;
  case VertexCase::Lowest:
    if (b == ymax) {
      return afterLevel ? EdgeRule::LevelBottomEnd : EdgeRule::LowestBottom;
    }
    return afterLevel ? EdgeRule::LowestAfterLevel : EdgeRule::Lowest;
  case VertexCase::Highest:
    break;
  }
  if (b == ymin) {
    return afterLevel ? EdgeRule::LevelTopEnd : EdgeRule::HighestTop;
  }
  return afterLevel ? EdgeRule::HighestAfterLevel : EdgeRule::Highest;
}

int Fillora::CrossingX(const Vertex &p, const Vertex &q, int y) {
  // A level pair meets its row at its first point; there is no slope to divide by.
  if (p.y == q.y) {
    return p.x;
  }
  return p.x + ((y - p.y) * (q.x - p.x)) / (q.y - p.y);
}

void Fillora::RotateToStart(int index) {
  const int s = PolygonTable[index].start;
  const int c = PolygonTable[index].count;
  const int ymax = PolygonTable[index].ymax;

  // The leftmost of the lowest vertices, the first of them in table order on a tie.
  int chosen = s;
  int bestX = -1;
  for (int i = s; i < s + c; ++i) {
    if (Vertices[i].y == ymax && (bestX == -1 || Vertices[i].x < bestX)) {
      bestX = Vertices[i].x;
      chosen = i;
    }
  }

  // Rotate cyclically so that the chosen record comes first.
  Vertex rotated[MaxEdgePoints];
  int k = 0;
  for (int i = chosen; i < s + c; ++i) {
    rotated[k++] = Vertices[i];
  }
  for (int i = s; i < chosen; ++i) {
    rotated[k++] = Vertices[i];
  }
  for (int i = 0; i < c; ++i) {
    Vertices[s + i] = rotated[i];
  }
}

void Fillora::PairRows(const Vertex &p, const Vertex &q, int &top, int &bottom) {
  top = std::min(p.y, q.y);
  bottom = std::max(p.y, q.y);
  if (p.tag == ShortenedPair) {
    if (q.y > p.y) {
      top = p.y + 1;
    } else {
      bottom = p.y - 1;
    }
  }
}

// Each pair of the list is an edge's own two vertices, in outline order (for the closing edge the
// last vertex, then the first), so that on every row it meets, its crossing is CrossingX of the
// edge itself. Where the vertex rule shortens an edge, the tag of the pair's first point is
// ShortenedPair: the pair leaves that vertex's row out and meets the rows from one past it to its
// end vertex, on the edge's own line.
void Fillora::BuildEdgeList(int index) {
  const int s = PolygonTable[index].start;
  const int c = PolygonTable[index].count;
  const Vertex *v = Vertices;

  // The first edge leaves the lowest vertex upward or level: whole.
  Edges[0] = v[s];
  Edges[1] = v[s + 1];
  int k = 2;
  const int ymin = PolygonTable[index].ymin;
  const int ymax = PolygonTable[index].ymax;
  if (tracing_) {
    tracing_->edges.push_back(
        {0, 1, FirstEdgeRule(v[s], v[s + 1]), true, false, v[s], v[s + 1], false});
  }

  for (int i = s + 1; i <= s + c - 2; ++i) {
    const int b = v[i].y;
    const int d = v[i + 1].y;
    int a = 0;
    const bool hasBefore = RowBefore(v, s, i, b, a);
    const VertexCase decision = DecideVertex(hasBefore, a, b, d);
    const bool shortened = decision == VertexCase::GoesDown || decision == VertexCase::GoesUp;
    if (tracing_) {
      tracing_->edges.push_back({i - s, i + 1 - s,
                                 ClassifyEdge(v, s, i, i + 1, decision, ymin, ymax, false),
                                 decision != VertexCase::Level, false, v[i], v[i + 1], shortened});
    }
    if (decision == VertexCase::Level) {
      continue;
    }
    Edges[k] = v[i];
    Edges[k + 1] = v[i + 1];
    if (shortened) {
      Edges[k].tag = ShortenedPair;
    }
    k += 2;
  }

  // The closing edge, from the last vertex down to the lowest one: shortened only where the
  // outline goes down through the last vertex; level or after a level stretch, whole.
  const Vertex &last = v[s + c - 1];
  int a = 0;
  const bool hasBefore = RowBefore(v, s, s + c - 1, last.y, a);
  const VertexCase decision = DecideVertex(hasBefore, a, last.y, v[s].y);
  const bool shortened = decision == VertexCase::GoesDown;
  Edges[k] = last;
  if (shortened) {
    Edges[k].tag = ShortenedPair;
  }
  Edges[k + 1] = v[s];
  EdgeLast = k + 1;
  if (tracing_) {
    const EdgeRule rule = ClassifyEdge(v, s, s + c - 1, s, decision, ymin, ymax, true);
    tracing_->edges.push_back({c - 1, 0, rule, true, true, last, v[s], shortened});
  }
  ValidateEdgeList(index);
}

// The list holds, in outline order, the first edge whole, one pair for every inner edge that is
// not level, and the closing edge, each pair its edge's own two vertices. Only a pair's first
// point carries the mark of a shortened pair: never the first edge's, and the closing edge's only
// where it goes down from the last vertex.
void Fillora::ValidateEdgeList(int index) const {
#ifdef NDEBUG
  (void)index;
#else
  const int s = PolygonTable[index].start;
  const int c = PolygonTable[index].count;
  const Vertex *v = Vertices;
  auto same = [](const Vertex &a, const Vertex &b) { return a.x == b.x && a.y == b.y; };
  auto marked = [](const Vertex &a) { return a.tag == ShortenedPair; };

  int level = 0;
  for (int i = s + 1; i <= s + c - 2; ++i) {
    level += v[i].y == v[i + 1].y ? 1 : 0;
  }
  assert(EdgeLast % 2 == 1 && EdgeLast < MaxEdgePoints && "the edge list holds whole pairs");
  assert((EdgeLast + 1) / 2 == c - level && "one pair for each edge but the inner level ones");
  for (int k = 0; k <= EdgeLast; ++k) {
    assert(0 <= Edges[k].x && Edges[k].x < AreaWidth && 0 <= Edges[k].y &&
           Edges[k].y < AreaHeight && "every point of the edge list lies on the drawing area");
    assert((k % 2 == 0 || !marked(Edges[k])) && "a shortened pair is marked on its first point");
  }
  assert(same(Edges[0], v[s]) && same(Edges[1], v[s + 1]) && !marked(Edges[0]) &&
         "the first edge is entered whole");
  int i = s + 1;
  for (int k = 2; k < EdgeLast - 1; k += 2, ++i) {
    while (v[i].y == v[i + 1].y) {
      ++i;
    }
    assert(same(Edges[k], v[i]) && "an inner pair starts at its edge's first vertex");
    assert(same(Edges[k + 1], v[i + 1]) && "an inner pair ends at its edge's end vertex");
  }
  const Vertex &last = v[s + c - 1];
  const Vertex &closing = Edges[EdgeLast - 1];
  assert(same(closing, last) && "the closing edge starts at the last vertex");
  assert(same(Edges[EdgeLast], v[s]) && "the closing edge ends at the first vertex");
  assert((!marked(closing) || v[s].y > last.y) &&
         "a shortened closing edge goes down from the last vertex");
#endif
}
