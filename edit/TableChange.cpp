/*
 * Captures an edit as the differing stretch of each table, so that undo and redo only copy records
 * back. SaveTables takes the tables before the edit, Between compares them with the store
 * afterwards, and Undo and Redo share one routine that writes either side. Both sides have the
 * same place and length, so a change must be applied to tables in the state its other side
 * describes.
 */
#include "edit/TableChange.h"

#include <algorithm>
#include <iterator>

namespace {

bool Same(const Vertex &a, const Vertex &b) { return a.tag == b.tag && a.x == b.x && a.y == b.y; }

bool Same(const PolygonEntry &a, const PolygonEntry &b) {
  return a.start == b.start && a.count == b.count && a.xmin == b.xmin && a.ymin == b.ymin &&
         a.xmax == b.xmax && a.ymax == b.ymax;
}

// The stretch [first, last) of `n` records where `a` and `b` differ; empty (first == last) when
// they are the same.
template <class T> void Differing(const T *a, const T *b, int n, int &first, int &last) {
  first = 0;
  while (first < n && Same(a[first], b[first])) {
    ++first;
  }
  // If records 4 and 6 changed, first is 4 and last becomes 7, so the unchanged 5 is kept too.
  // Without a difference first is already n and the loop does not run.
  last = n;
  while (last > first && Same(a[last - 1], b[last - 1])) {
    --last;
  }
}

} // namespace

// The whole arrays are copied, not just the records in use, because Between compares them to their
// full length.
void SaveTables(const Fillora &store, TableState &state) {
  state.vertexCount = store.VertexCount;
  state.polygonCount = store.PolygonCount;
  std::copy(std::begin(store.Vertices), std::end(store.Vertices), state.vertices);
  std::copy(std::begin(store.PolygonTable), std::end(store.PolygonTable), state.polygons);
}

TableChange TableChange::Between(const TableState &before, const Fillora &after) {
  TableChange change;
  change.before_ = {before.vertexCount, before.polygonCount};
  change.after_ = {after.VertexCount, after.PolygonCount};
  int first = 0;
  int last = 0;
  Differing(before.vertices, after.Vertices, Fillora::MaxVertices, first, last);
  change.firstVertex_ = first;
  change.verticesBefore_.assign(before.vertices + first, before.vertices + last);
  change.verticesAfter_.assign(after.Vertices + first, after.Vertices + last);
  Differing(before.polygons, after.PolygonTable, Fillora::MaxPolygons, first, last);
  change.firstEntry_ = first;
  change.entriesBefore_.assign(before.polygons + first, before.polygons + last);
  change.entriesAfter_.assign(after.PolygonTable + first, after.PolygonTable + last);
  return change;
}

// The before and after stretches have equal length, so checking one of each pair is enough. The
// counts are compared too, as they can change while no record does.
bool TableChange::Empty() const {
  return before_.vertices == after_.vertices && before_.polygons == after_.polygons &&
         verticesBefore_.empty() && entriesBefore_.empty();
}

void TableChange::Undo(Fillora &store) const {
  Write(store, before_, verticesBefore_, entriesBefore_);
}

void TableChange::Redo(Fillora &store) const {
  Write(store, after_, verticesAfter_, entriesAfter_);
}

// Records outside the stretch are left alone; they were equal on both sides when the change was
// made.
void TableChange::Write(Fillora &store, const Counts &counts, const std::vector<Vertex> &vertices,
                        const std::vector<PolygonEntry> &entries) const {
  store.VertexCount = counts.vertices;
  store.PolygonCount = counts.polygons;
  std::copy(vertices.begin(), vertices.end(), store.Vertices + firstVertex_);
  std::copy(entries.begin(), entries.end(), store.PolygonTable + firstEntry_);
}

// Capacity rather than size, as that is what the vectors have allocated.
std::size_t TableChange::Bytes() const {
  return sizeof(*this) + (verticesBefore_.capacity() + verticesAfter_.capacity()) * sizeof(Vertex) +
         (entriesBefore_.capacity() + entriesAfter_.capacity()) * sizeof(PolygonEntry);
}
