/*
 * Appends, clears and counts vertex-table records; the counts are read off the tags, so a
 * polygon's separator must go in before its vertices.
 */
#include "store/Fillora.h"

#include <algorithm>
#include <iterator>

Fillora::Fillora(TCanvas *canvas) : Canvas(canvas) {}

// Trace is not copied and stays null, so a fill worked on the copy leaves the other's trace alone.
Fillora::Fillora(const Fillora &other, TCanvas *canvas)
    : VertexCount(other.VertexCount), PolygonCount(other.PolygonCount), EdgeLast(other.EdgeLast),
      Canvas(canvas) {
  std::copy(std::begin(other.Vertices), std::end(other.Vertices), Vertices);
  std::copy(std::begin(other.Edges), std::end(other.Edges), Edges);
  std::copy(std::begin(other.PolygonTable), std::end(other.PolygonTable), PolygonTable);
}

void Fillora::AppendSeparator() {
  Vertices[VertexCount].tag = 0;
  ++VertexCount;
}

void Fillora::AppendVertex(int x, int y) {
  // The tag is the record's own index, nonzero because a separator already holds record 0.
  Vertices[VertexCount] = {VertexCount, x, y};
  ++VertexCount;
}

void Fillora::Reset() {
  for (int i = 0; i < VertexCount; ++i) {
    Vertices[i] = Vertex{};
  }
  VertexCount = 0;
  PolygonCount = 0;
}

int Fillora::StoredPolygons() const {
  int n = 0;
  for (int i = 0; i < VertexCount; ++i) {
    // A separator without vertices is not counted: tags 0, 1, 2, 0 give 1.
    if (Vertices[i].tag == 0 && i + 1 < VertexCount && IsVertex(Vertices[i + 1])) {
      ++n;
    }
  }
  return n;
}

int Fillora::LastPolygonVertices() const {
  int n = 0;
  for (int i = VertexCount - 1; i >= 0 && IsVertex(Vertices[i]); --i) {
    ++n;
  }
  return n;
}
