/*
 * Rebuilds the polygons from the store's flat run of records, where a stretch of vertices between
 * separators is one polygon, and makes typed edits on single vertices. An edit finds the record's
 * polygon and place, changes a drawing taken with Record(), hands it to ReplayEdit and then marks
 * the selection. The view and the edits both number polygons by counting stretches in record
 * order. An edit returns a message when refused, and an empty text when it was made or there was
 * nothing to do.
 */
#include "edit/VertexTable.h"

#include <algorithm>

#include "canvas/DrawingArea.h"
#include "edit/DrawingEditor.h"
#include "edit/DrawingRecord.h"
#include "edit/DrawingReplay.h"

const TText KeepThreeVertices = FILLORA_TEXT(
    "VertexTable", "A polygon keeps at least three vertices: this one has no vertex to spare.");

TText OffTheArea(int x, int y) {
  return FILLORA_TEXT("VertexTable",
                      "(%1, %2) is off the drawing area: x goes from 0 to %3, y from 0 to %4.")
      .Arg(x)
      .Arg(y)
      .Arg(AreaWidth - 1)
      .Arg(AreaHeight - 1);
}

namespace {

// Needs a vertex record at start, whose point seeds the box.
TablePolygon Bounded(const Fillora &store, int start, int count) {
  TablePolygon p;
  p.start = start;
  p.count = count;
  const Vertex &first = store.Vertices[start];
  p.xmin = p.xmax = first.x;
  p.ymin = p.ymax = first.y;
  for (int i = start; i < start + count; ++i) {
    const Vertex &v = store.Vertices[i];
    p.xmin = std::min(p.xmin, v.x);
    p.xmax = std::max(p.xmax, v.x);
    p.ymin = std::min(p.ymin, v.y);
    p.ymax = std::max(p.ymax, v.y);
  }
  return p;
}

} // namespace

VertexTableView ReadVertexTable(const Fillora &store, const EditorState &state) {
  VertexTableView view;
  const Vertex *v = store.Vertices;
  const int n = store.VertexCount;
  int polygon = -1;
  for (int i = 0; i < n; ++i) {
    TableRecord r;
    r.index = i;
    r.tag = v[i].tag;
    r.x = v[i].x;
    r.y = v[i].y;
    if (!IsVertex(v[i])) {
      r.kind = TableRecord::Separator;
      // A separator goes with the polygon after it, numbered one above the current; at the end or
      // before another separator it gets -1.
      r.polygon = i + 1 < n && IsVertex(v[i + 1]) ? polygon + 1 : -1;
      view.records.push_back(r);
      continue;
    }
    if (i == 0 || !IsVertex(v[i - 1])) {
      ++polygon;
      int count = 0;
      while (i + count < n && IsVertex(v[i + count])) {
        ++count;
      }
      TablePolygon p = Bounded(store, i, count);
      for (int k = 0; k < store.PolygonCount; ++k) {
        // Start and count must both match, so an entry with the same start but another length does
        // not count.
        p.inTable =
            p.inTable || (store.PolygonTable[k].start == i && store.PolygonTable[k].count == count);
      }
      view.polygons.push_back(p);
      r.start = true;
    }
    r.polygon = polygon;
    view.records.push_back(r);
  }
  // Only the last polygon can be marked as still being entered, and only if no separator follows
  // its final vertex.
  if (!state.startNewPolygon && !view.polygons.empty() &&
      view.polygons.back().start + view.polygons.back().count == n) {
    view.polygons.back().entering = true;
  }
  // The fill's rotation keeps each record's tag, the record's place when it was entered.
  for (TableRecord &r : view.records) {
    const bool filled = std::find(state.lastFillPolygons.begin(), state.lastFillPolygons.end(),
                                  r.polygon) != state.lastFillPolygons.end();
    // In a filled polygon, a record at index 7 with tag 5 was moved; outside the last fill a
    // differing tag is not taken as rotation.
    r.rotated = r.kind == TableRecord::Point && filled && r.tag != r.index;
  }
  view.freeRecords = Fillora::MaxVertices - n;
  for (int k = 0; k < store.PolygonCount; ++k) {
    const PolygonEntry &e = store.PolygonTable[k];
    TablePolygon p = Bounded(store, e.start, e.count);
    p.inTable = true;
    view.polygonTable.push_back(p);
  }
  return view;
}

// Counts the polygon starts up to the record. For a separator or an index out of range the polygon
// stays -1, which the edits treat as nothing to do.
RecordPlace PlaceOfRecord(const Fillora &store, int record) {
  RecordPlace place;
  if (record < 0 || record >= store.VertexCount || !IsVertex(store.Vertices[record])) {
    return place;
  }
  const Vertex *v = store.Vertices;
  int polygon = -1;
  for (int i = 0; i <= record; ++i) {
    if (IsVertex(v[i]) && (i == 0 || !IsVertex(v[i - 1]))) {
      ++polygon;
      place.start = i;
    }
  }
  place.polygon = polygon;
  place.place = record - place.start;
  while (place.start + place.count < store.VertexCount && IsVertex(v[place.start + place.count])) {
    ++place.count;
  }
  return place;
}

// ---- the editor's typed edits ----

TText DrawingEditor::SetVertex(int record, int x, int y) {
  if (x < 0 || x >= AreaWidth || y < 0 || y >= AreaHeight) {
    return OffTheArea(x, y);
  }
  const RecordPlace place = PlaceOfRecord(store_, record);
  if (place.polygon < 0) {
    return TText();
  }
  DrawingRecord drawing = Record();
  PolygonRecord &polygon = drawing.polygons[static_cast<std::size_t>(place.polygon)];
  DrawingPoint &point = polygon.points[static_cast<std::size_t>(place.place)];
  // The vertex the arrow keys move next, as after a drag.
  grabbedPolygon_ = place.polygon;
  const int n = static_cast<int>(polygon.points.size());
  // The grabbed vertex is counted from firstClick: place 1 with firstClick 3 of 5 points gives 3.
  // Adding n keeps the remainder from going negative.
  grabbedVertex_ = (place.place - polygon.firstClick + n) % n;
  // Typing the values already there still moves the grab, but replays nothing.
  if (point.x == x && point.y == y) {
    return TText();
  }
  point = {x, y};
  // In Select mode its polygon is selected, as a drag selects it.
  if (state_.selectMode) {
    state_.selected = place.polygon;
  }
  ReplayEdit(drawing, place.polygon);
  MarkSelection();
  return TText();
}

TText DrawingEditor::InsertVertexAfter(int record) {
  const RecordPlace place = PlaceOfRecord(store_, record);
  if (place.polygon < 0) {
    return TText();
  }
  if (store_.VertexCount + 1 > Fillora::MaxVertices) {
    return FILLORA_TEXT("VertexTable", "No room for another point: all %1 records are in use.")
        .Arg(Fillora::MaxVertices);
  }
  if (place.count >= Fillora::MaxPolygonVertices) {
    return FILLORA_TEXT("VertexTable", "This polygon has %1 vertices, the most it can have.")
        .Arg(Fillora::MaxPolygonVertices);
  }
  DrawingRecord drawing = Record();
  PolygonRecord &polygon = drawing.polygons[static_cast<std::size_t>(place.polygon)];
  const std::vector<DrawingPoint> &points = polygon.points;
  const int n = static_cast<int>(points.size());
  // Halfway to the next vertex, the first one after the last.
  const DrawingPoint &a = points[static_cast<std::size_t>(place.place)];
  const DrawingPoint &b = points[static_cast<std::size_t>((place.place + 1) % n)];
  // Coordinates on the area are not negative, so halves round down: 3 and 6 give 4. Computed
  // before the insert, which may invalidate a and b.
  const DrawingPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
  polygon.points.insert(polygon.points.begin() + place.place + 1, middle);
  // The insert shifts later points by one, so firstClick follows its point.
  if (polygon.firstClick > place.place) {
    ++polygon.firstClick;
  }
  if (state_.selectMode) {
    state_.selected = place.polygon;
  }
  grabbedPolygon_ = place.polygon;
  // The new point is at place + 1 among n + 1 points. With n 4, place 1 and firstClick raised from
  // 3 to 4, it is (2 - 4 + 5) % 5 = 3.
  grabbedVertex_ = (place.place + 1 - polygon.firstClick + n + 1) % (n + 1);
  ReplayEdit(drawing, place.polygon);
  MarkSelection();
  return TText();
}

TText DrawingEditor::RemoveVertex(int record) {
  const RecordPlace place = PlaceOfRecord(store_, record);
  if (place.polygon < 0) {
    return TText();
  }
  if (place.count <= 3) {
    return KeepThreeVertices;
  }
  DrawingRecord drawing = Record();
  PolygonRecord &polygon = drawing.polygons[static_cast<std::size_t>(place.polygon)];
  polygon.points.erase(polygon.points.begin() + place.place);
  if (polygon.firstClick > place.place) {
    --polygon.firstClick;
  }
  // If the point at firstClick itself went, the next takes its role; removing index 3 of 4 leaves
  // 3 % 3 = 0.
  polygon.firstClick %= static_cast<int>(polygon.points.size());
  if (state_.selectMode) {
    state_.selected = place.polygon;
  }
  // The grabbed index may no longer name the same vertex, so the grab is dropped; one in another
  // polygon is kept.
  if (grabbedPolygon_ == place.polygon) {
    grabbedPolygon_ = -1;
    grabbedVertex_ = -1;
  }
  ReplayEdit(drawing, place.polygon);
  MarkSelection();
  return TText();
}
