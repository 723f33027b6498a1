// What one edit changed in the store's tables, kept to take it back and to do it again: the
// counts, and of the vertex table and the polygon table the stretch from the first record that
// differs to the last, before and after. The fill's working data (edge list, crossings) is
// worked out afresh by every fill and is not kept.
#pragma once

#include <cstddef>
#include <vector>

#include "store/Fillora.h"

// The tables at one moment, whole: what an edit is compared against.
struct TableState {
  int vertexCount = 0;
  int polygonCount = 0;
  Vertex vertices[Fillora::MaxVertices];
  PolygonEntry polygons[Fillora::MaxPolygons];
};

void SaveTables(const Fillora &store, TableState &state);

class TableChange {
public:
  static TableChange Between(const TableState &before, const Fillora &after);

  bool Empty() const;
  void Undo(Fillora &store) const;
  void Redo(Fillora &store) const;
  // The memory the change holds, itself included.
  std::size_t Bytes() const;

private:
  struct Counts {
    int vertices = 0;
    int polygons = 0;
  };
  void Write(Fillora &store, const Counts &counts, const std::vector<Vertex> &vertices,
             const std::vector<PolygonEntry> &entries) const;

  Counts before_;
  Counts after_;
  int firstVertex_ = 0; // where the stretches of records kept start
  std::vector<Vertex> verticesBefore_;
  std::vector<Vertex> verticesAfter_;
  int firstEntry_ = 0;
  std::vector<PolygonEntry> entriesBefore_;
  std::vector<PolygonEntry> entriesAfter_;
};
