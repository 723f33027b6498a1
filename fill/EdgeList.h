// The edge list of one polygon, under any choice of rule and rounding: the store's own
// (Fillora::BuildEdgeList, under Fillora's) and a fill worked under another (fill/WorkedFill.h)
// are built here alike.
//
// Each pair of the list is an edge's own two vertices, in outline order (for the closing edge the
// last vertex, then the first), so that on every row it meets, its crossing is CrossingX of the
// edge itself. Where the vertex rule shortens an edge, the tag of the pair's first point is
// Fillora::ShortenedPair: the pair leaves that vertex's row out and meets the rows from one past
// it to its end vertex, on the edge's own line. Under the rule that enters a shortened start as a
// new point, the pair's first point is that point instead, unmarked.
#pragma once

#include <vector>

#include "fill/FillChoice.h"
#include "fill/FillTrace.h"
#include "store/Fillora.h"

// The position among v[0] to v[c - 1] of the vertex a polygon starts at: the leftmost of those on
// row `ymax`, its lowest, the first of them on a tie.
int StartVertex(const Vertex *v, int c, int ymax);

// Enters the edges of the polygon whose c vertices, 3 <= c <= Fillora::MaxPolygonVertices, are
// v[0] to v[c - 1] from its start vertex on, with top and bottom rows ymin and ymax, into `edges`
// under `choice`, and returns the position of the last point written (EdgeLast). With `record`,
// every edge of the outline is appended to it in order, entered or left out, with its case.
int BuildEdges(const Vertex *v, int c, int ymin, int ymax, FillChoice choice, Vertex *edges,
               std::vector<TraceEdge> *record = nullptr);
