#include "fill/EdgeList.h"

#include <algorithm>
#include <cassert>

#include "fill/VertexRule.h"

int Fillora::CrossingX(const Vertex &p, const Vertex &q, int y) {
  // A level pair meets its row at its first point; there is no slope to divide by.
  if (p.y == q.y) {
    return p.x;
  }
  return p.x + ((y - p.y) * (q.x - p.x)) / (q.y - p.y);
}

int StartVertex(const Vertex *v, int c, int ymax) {
  int chosen = 0;
  int bestX = -1; // no candidate yet
  for (int i = 0; i < c; ++i) {
    if (v[i].y == ymax && (bestX == -1 || v[i].x < bestX)) {
      bestX = v[i].x;
      chosen = i;
    }
  }
  return chosen;
}

void Fillora::RotateToStart(int index) {
  const int s = PolygonTable[index].start;
  const int c = PolygonTable[index].count;
  const int chosen = s + StartVertex(Vertices + s, c, PolygonTable[index].ymax);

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

int BuildEdges(const Vertex *v, int c, int ymin, int ymax, FillChoice choice, Vertex *edges,
               std::vector<TraceEdge> *record) {
  int k = 0;
  for (int i = 0; i < c; ++i) {
    const int next = i + 1 < c ? i + 1 : 0;
    const EdgeDecision decision = DecideEdge(choice.rule, v, c, i, ymin, ymax);
    Vertex first = v[i];
    bool newPoint = false;
    if (decision.entry == Entry::Shortened && choice.rule == Rule::ShortenedStartPoint) {
      // One row past the vertex, toward the next, at the column of the edge on that row; the
      // closing edge's column is taken from the first vertex, as the list once took it.
      const int row = v[next].y > v[i].y ? v[i].y + 1 : v[i].y - 1;
      const int x = next == 0 ? RoundedCrossingX(v[next], v[i], row, choice.rounding)
                              : RoundedCrossingX(v[i], v[next], row, choice.rounding);
      first = {0, x, row};
      newPoint = true;
    } else if (decision.entry == Entry::Shortened) {
      first.tag = Fillora::ShortenedPair;
    }
    if (decision.entry != Entry::LeftOut) {
      edges[k] = first;
      edges[k + 1] = v[next];
      k += 2;
    }
    if (record) {
      record->push_back({i, next, decision.edgeCase, decision.entry != Entry::LeftOut, next == 0,
                         newPoint ? first : v[i], v[next],
                         decision.entry == Entry::Shortened && !newPoint, newPoint});
    }
  }
  return k - 1;
}

void Fillora::BuildEdgeList(int index, std::vector<TraceEdge> *record) {
  const PolygonEntry &entry = PolygonTable[index];
  EdgeLast = BuildEdges(Vertices + entry.start, entry.count, entry.ymin, entry.ymax, FillChoice{},
                        Edges, record);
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
