// The polygon store: the fixed tables that hold every drawn polygon and the fill's working data,
// and the operations that index, bound, outline and fill them on the drawing area's canvas.
//
// Vertex table layout: polygons one after another in drawing order, each a separator record
// (tag 0) followed by its vertex records (tag neither 0 nor -1) in the order they were clicked;
// free records have tag -1. A polygon is closed implicitly, its last vertex joins its first.
//
// Capacities are fixed and nothing is allocated after construction: 500 vertex records
// (separators included), 100 polygons, 100 edge-list points (a polygon of at most 50 vertices can
// be filled), 50 crossings a row.
#pragma once

#include <vector>

#include "canvas/DrawingArea.h"
#include "canvas/Graphics.h"

struct Vertex {
  int tag = -1; // -1 free, 0 separator, any other value a vertex
  int x = 0;    // column on the drawing area
  int y = 0;    // row, growing downward
};

inline bool IsVertex(const Vertex &v) { return v.tag != 0 && v.tag != -1; }

class FillTrace;
struct TraceEdge;

struct PolygonEntry {
  int start = 0; // index of the first vertex record (the one after the separator)
  int count = 0; // number of vertex records
  int xmin = 0;  // bounding box of the vertices, inclusive
  int ymin = 0;
  int xmax = 0;
  int ymax = 0;
};

class Fillora {
public:
  static constexpr int MaxVertices = 500;
  static constexpr int MaxPolygons = 100;
  static constexpr int MaxEdgePoints = 100;
  static constexpr int MaxCrossings = 50;
  // The most vertices a polygon can have and still be filled.
  static constexpr int MaxPolygonVertices = MaxEdgePoints / 2;

  // Draws on `canvas`, which must outlive the store.
  explicit Fillora(TCanvas *canvas);
  // A copy of `other`'s tables that draws on `canvas`, to work a fill again without showing it.
  Fillora(const Fillora &other, TCanvas *canvas);
  Fillora(const Fillora &) = delete;
  Fillora &operator=(const Fillora &) = delete;

  int VertexCount = 0;
  int PolygonCount = 0;
  Vertex Vertices[MaxVertices];
  Vertex Edges[MaxEdgePoints];
  int Crossings[MaxCrossings];
  PolygonEntry PolygonTable[MaxPolygons];
  int EdgeLast = 0;

  TCanvas *const Canvas;

  // Polygon entry and reset. Appending checks no capacity: the caller does (CanAppendVertex).
  void AppendSeparator();
  void AppendVertex(int x, int y);
  void Reset();

  // Derived from the vertex table, for the capacity checks of polygon entry: the number of
  // polygons stored, and the number of vertices of the last one.
  int StoredPolygons() const;
  int LastPolygonVertices() const;
  // The record where the vertex table's last polygon starts (VertexCount when the table ends in
  // a separator or is empty).
  int LastPolygonStart() const { return VertexCount - LastPolygonVertices(); }

  // Polygon index and bounds. FindPolygons rebuilds the polygon table as IndexPolygons does,
  // without drawing the start markers.
  void IndexPolygons();
  void FindPolygons();
  // The start markers IndexPolygons draws: every polygon's, or with `only` (a flag for each
  // polygon of the table) those it flags, in the same order.
  void DrawStartMarkers(const bool *only = nullptr);
  void ComputeBounds(int index);

  // Outlines. DrawOpenOutline draws a polygon still being entered: its discs and the lines
  // between them, without the closing edge; the pen ends black on its last vertex.
  void DrawOutline(int start, int count, TColor color);
  void DrawOpenOutline(int start, int count, TColor color);
  // Clears the drawing area inside a white frame and draws every polygon of the table in black.
  // With `lastOpen`, the vertex table's last polygon is still being entered and is drawn open.
  void RedrawOutlines(bool lastOpen = false);

  // The edge list; fill/EdgeList.h, where it is built, says what its pairs hold and how
  // ShortenedPair marks them.
  static constexpr int ShortenedPair = -2;
  static int CrossingX(const Vertex &p, const Vertex &q, int y);
  // The rows the pair from p to q meets, from `top` down to `bottom`.
  static void PairRows(const Vertex &p, const Vertex &q, int &top, int &bottom);
  void RotateToStart(int index);
  // With `record`, every edge of the outline is appended to it with its case (fill/FillTrace.h).
  void BuildEdgeList(int index, std::vector<TraceEdge> *record = nullptr);
  // Debug check of the edge list just built for polygon `index` (asserts; nothing with NDEBUG).
  void ValidateEdgeList(int index) const;

  // The row scan (fill/RowWalker.h), painting on the canvas. FillPolygonRows is FillPolygon
  // after the start markers it draws first: the rotation, the edge list and the rows; it
  // returns whether a row painted a pixel.
  void FillPolygon(int index, TColor color);
  bool FillPolygonRows(int index, TColor color);
  void SortCrossings(int n);

  // While set, FillPolygon records its working here (fill/FillTrace.h).
  FillTrace *Trace = nullptr;

private:
  void DrawEdgesAndDiscs(int start, int count, TColor color);
};
