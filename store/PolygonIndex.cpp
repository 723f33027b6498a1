#include "store/Fillora.h"

void Fillora::IndexPolygons() {
  FindPolygons();
  DrawStartMarkers();
}

void Fillora::DrawStartMarkers(const bool *only) {
  // The rim keeps whatever pen is current.
  Canvas->Brush->Color = clRed;
  for (int i = 0; i < PolygonCount; ++i) {
    if (only == nullptr || only[i]) {
      const Vertex &first = Vertices[PolygonTable[i].start];
      Canvas->Ellipse(first.x - 5, first.y - 5, first.x + 5, first.y + 5);
    }
  }
}

void Fillora::FindPolygons() {
  int n = 0;
  int a = 0;
  while (a < VertexCount) {
    if (Vertices[a].tag != 0) {
      ++a;
      continue;
    }
    // Record a is a separator: its polygon is the run of vertex records after it.
    int length = 0;
    while (a + 1 + length < VertexCount && IsVertex(Vertices[a + 1 + length])) {
      ++length;
    }
    // The table has room for MaxPolygons entries; polygon entry never stores more.
    if (length > 0 && n < MaxPolygons) {
      PolygonTable[n].start = a + 1;
      PolygonTable[n].count = length;
      ++n;
    }
    // The record that ended the run may be the next separator.
    a += length + 1;
  }
  PolygonCount = n;
}

void Fillora::ComputeBounds(int index) {
  PolygonEntry &entry = PolygonTable[index];
  const int s = entry.start;
  entry.xmin = entry.xmax = Vertices[s].x;
  entry.ymin = entry.ymax = Vertices[s].y;
  for (int i = s; i < s + entry.count; ++i) {
    const Vertex &v = Vertices[i];
    if (v.x > entry.xmax) {
      entry.xmax = v.x;
    }
    if (v.x < entry.xmin) {
      entry.xmin = v.x;
    }
    if (v.y > entry.ymax) {
      entry.ymax = v.y;
    }
    if (v.y < entry.ymin) {
      entry.ymin = v.y;
    }
  }
}
