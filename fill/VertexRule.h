// The vertex rule of the scan-line fill: how the edge that leaves a vertex enters the edge list,
// decided from the rows of the outline around the vertex, so that every row meets the outline an
// even number of times. Rows grow downward: "lower" means a larger row.
//
// clang-format off
//   a: row of the nearest earlier vertex not level with this one
//      (none: level all the way back to the start)
//   b: row of this vertex
//   d: row of the next vertex
//
//   case          rows              edge from this vertex to the next
//   Level         d = b             left out (a level edge, or a repeated point)
//   LevelBefore   no a              whole
//   GoesDown      a < b < d         starts one row below the vertex (b + 1)
//   GoesUp        a > b > d         starts one row above the vertex (b - 1)
//   Lowest        a < b, d < b      whole: the vertex's row meets the outline twice there
//   Highest       a > b, d > b      whole: likewise
//
// Where the outline passes straight through a vertex, shortening the edge after it leaves the
// vertex's row met only once, by the edge before it.
// clang-format on
#pragma once

#include "store/Fillora.h"

enum class VertexCase { Level, LevelBefore, GoesDown, GoesUp, Lowest, Highest };

inline VertexCase DecideVertex(bool hasBefore, int a, int b, int d) {
  if (d == b) {
    return VertexCase::Level;
  }
  if (!hasBefore) {
    return VertexCase::LevelBefore;
  }
  if (a < b && b < d) {
    return VertexCase::GoesDown;
  }
  if (a > b && b > d) {
    return VertexCase::GoesUp;
  }
  return a < b ? VertexCase::Lowest : VertexCase::Highest;
}

// The row of the nearest vertex before v[i], back to v[s], that is not on row b: the rule's a.
inline bool RowBefore(const Vertex *v, int s, int i, int b, int &a) {
  for (int j = i - 1; j >= s; --j) {
    if (v[j].y != b) {
      a = v[j].y;
      return true;
    }
  }
  return false;
}
