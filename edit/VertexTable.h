// The store's vertex table as the vertex table panel shows it: every record in use, in order,
// grouped by polygon, and the polygon table. Plain C++; the typed edits the panel makes are the
// editor's (DrawingEditor::SetVertex, InsertVertexAfter, RemoveVertex).
#pragma once

#include <string>
#include <vector>

#include "canvas/Text.h"
#include "edit/EditorState.h"
#include "store/Fillora.h"

struct TableRecord {
  enum Kind { Separator, Point };
  Kind kind = Point;
  int index = 0; // in Vertices
  int tag = 0;
  int x = 0;
  int y = 0;
  int polygon = -1; // in drawing order; -1 for a separator no vertex follows
  // The polygon's first record: where the fill starts it.
  bool start = false;
  // The last Fill filled this record's polygon and its rotation moved the record from where it
  // was entered.
  bool rotated = false;
};

struct TablePolygon {
  int start = 0; // the first vertex record
  int count = 0; // vertex records
  int xmin = 0;  // the bounding box of those records, inclusive
  int ymin = 0;
  int xmax = 0;
  int ymax = 0;
  bool inTable = false; // the polygon table holds it (a polygon still being entered may not)
  bool entering = false;
};

struct VertexTableView {
  std::vector<TableRecord> records;   // Vertices[0 .. VertexCount - 1]
  std::vector<TablePolygon> polygons; // in drawing order
  int freeRecords = 0;                // the records after them, free
  // The polygon table's entries, PolygonTable[0 .. PolygonCount - 1], bounded as above.
  std::vector<TablePolygon> polygonTable;
};

VertexTableView ReadVertexTable(const Fillora &store, const EditorState &state);

// Where a vertex record lies: its polygon in drawing order and its place in that polygon's
// records; none for a record that is no vertex.
struct RecordPlace {
  int polygon = -1;
  int place = 0;
  int start = 0;
  int count = 0;
};
RecordPlace PlaceOfRecord(const Fillora &store, int record);

// What the strip says when a typed value lies off the drawing area.
TText OffTheArea(int x, int y);
// And when a polygon would lose its third vertex.
extern const TText KeepThreeVertices;
