#include "edit/DrawingReplay.h"

#include <algorithm>
#include <cassert>

#include "edit/DrawingEditor.h"

namespace {

// Enters a polygon click by click, from the vertex that was clicked first.
void EnterPolygon(DrawingEditor &editor, const PolygonRecord &polygon) {
  const int n = static_cast<int>(polygon.points.size());
  for (int k = 0; k < n; ++k) {
    const DrawingPoint &p = polygon.points[(polygon.firstClick + k) % n];
    editor.AddVertex(p.x, p.y);
  }
}

// The records a polygon's entry stores, without drawing it.
void StorePolygon(Fillora &store, const PolygonRecord &polygon) {
  const int n = static_cast<int>(polygon.points.size());
  store.AppendSeparator();
  for (int k = 0; k < n; ++k) {
    const DrawingPoint &p = polygon.points[(polygon.firstClick + k) % n];
    store.AppendVertex(p.x, p.y);
  }
}

// The closed polygons entered and the fills made, every drawing call as the commands make it.
// A trace the caller set on the store records the fills.
void EnterAndFillStepByStep(const DrawingRecord &drawing, Fillora &store, DrawingEditor &editor,
                            EditorState &state, int closed) {
  for (int i = 0; i < closed; ++i) {
    EnterPolygon(editor, drawing.polygons[i]);
    editor.ClosePolygon();
  }
  FillTrace *trace = store.Trace;
  for (const FillRecord &fill : drawing.fills) {
    assert(fill.polygon >= 0 && fill.polygon < closed);
    // As a selection and the colour dialog leave them.
    state.selected = fill.polygon;
    state.fillColor = fill.color;
    editor.Fill(trace);
  }
  store.Trace = trace;
}

// The same pixels and tables, with only the drawing calls whose pixels nothing drawn later covers
// again. A drawing call always paints the same pixels given the same shape, whatever its colour,
// so of calls that draw one shape only the last can show: of a polygon, its outline, the one its
// last fill draws (the outline its entry draws too, since a fill's rotation keeps the order of
// its edges), and its rows, the ones its last fill paints; of its start marker, drawn by every
// fill for every polygon, the one at its first vertex as its first fill finds it (which that fill
// then turns to start at its lowest) and the one the very last fill draws. What is left costs
// about as much as one Fill on all, however many fills were made.
void EnterAndFill(const DrawingRecord &drawing, Fillora &store, DrawingEditor &editor,
                  EditorState &, int closed) {
  const std::vector<FillRecord> &fills = drawing.fills;
  const int n = static_cast<int>(fills.size());
  const auto polygonOf = [&fills](int k) {
    return static_cast<std::size_t>(fills[static_cast<std::size_t>(k)].polygon);
  };
  // Each polygon's last fill, and its first: each walk ends once it has met every polygon it
  // will meet, after a few Fills on all.
  std::vector<int> first(static_cast<std::size_t>(closed), -1);
  std::vector<int> last(static_cast<std::size_t>(closed), -1);
  int unmet = closed;
  for (int k = n - 1; k >= 0 && unmet > 0; --k) {
    assert(polygonOf(k) < last.size());
    if (last[polygonOf(k)] < 0) {
      last[polygonOf(k)] = k;
      --unmet;
    }
  }
  for (int k = 0, filled = closed - unmet; filled > 0; ++k) {
    if (first[polygonOf(k)] < 0) {
      first[polygonOf(k)] = k;
      --filled;
    }
  }

  // Of a polygon that is filled, the outline its entry draws is drawn again by its last fill, and
  // the start markers of every right click by the fills.
  for (int i = 0; i < closed; ++i) {
    const PolygonRecord &polygon = drawing.polygons[static_cast<std::size_t>(i)];
    if (last[static_cast<std::size_t>(i)] >= 0) {
      StorePolygon(store, polygon);
    } else {
      EnterPolygon(editor, polygon);
      editor.ClosePolygon(false);
    }
  }
  store.FindPolygons();

  // The fills that draw anything still to be seen: each polygon's first and last, and the very
  // last, in the order they were made.
  std::vector<int> kept = {n - 1};
  for (int i = 0; i < closed; ++i) {
    if (last[static_cast<std::size_t>(i)] >= 0) {
      kept.push_back(first[static_cast<std::size_t>(i)]);
      kept.push_back(last[static_cast<std::size_t>(i)]);
    }
  }
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());

  TCanvas &canvas = *store.Canvas;
  for (int k : kept) {
    const FillRecord &fill = fills[static_cast<std::size_t>(k)];
    const int i = fill.polygon;
    const PolygonEntry &entry = store.PolygonTable[i];
    // Only a polygon FillPolygon fills is turned to start at its lowest vertex.
    const bool turns = entry.count >= 3 && entry.count <= Fillora::MaxPolygonVertices;
    const bool firstFill = k == first[static_cast<std::size_t>(i)];
    if (k == n - 1) {
      store.IndexPolygons();
    } else if (firstFill && turns) {
      // The polygon's start marker where it starts before its first fill turns it.
      canvas.Brush->Color = clRed;
      const Vertex &v = store.Vertices[entry.start];
      canvas.Ellipse(v.x - 5, v.y - 5, v.x + 5, v.y + 5);
    }
    if (k == last[static_cast<std::size_t>(i)]) {
      store.ComputeBounds(i);
      store.FillPolygonRows(i, fill.color);
      store.DrawOutline(entry.start, entry.count, clBlack);
    } else if (firstFill && turns) {
      store.ComputeBounds(i);
      store.RotateToStart(i);
    }
  }
}

// New, the closed polygons and their fills (by `enterAndFill`), and the polygon still being
// entered.
void Replay(const DrawingRecord &drawing, Fillora &store, int edited,
            void (*enterAndFill)(const DrawingRecord &, Fillora &, DrawingEditor &, EditorState &,
                                 int)) {
  EditorState state;
  DrawingEditor editor(store, state);
  editor.Clear();

  // A fill closes a polygon still being entered, so every fill was made before the last polygon
  // was begun: it is entered after them.
  const int closed = static_cast<int>(drawing.polygons.size()) - (drawing.entering ? 1 : 0);
  enterAndFill(drawing, store, editor, state, closed);
  if (drawing.entering) {
    EnterPolygon(editor, drawing.polygons.back());
  }

  // Each polygon's records in the recorded order: a polygon filled before the last Erase was
  // turned to start at its lowest vertex then, which no fill of the replay repeats. Tags say
  // where each record was clicked: the one now first was clicked at `front`.
  int start = 1;
  for (int i = 0; i < static_cast<int>(drawing.polygons.size()); ++i) {
    const PolygonRecord &polygon = drawing.polygons[i];
    const int n = static_cast<int>(polygon.points.size());
    if (i == edited && std::any_of(drawing.fills.begin(), drawing.fills.end(),
                                   [i](const FillRecord &fill) { return fill.polygon == i; })) {
      start += n + 1;
      continue; // in the order its fill gave it
    }
    const int front = (n - polygon.firstClick) % n;
    Vertex *first = store.Vertices + start;
    Vertex *at =
        std::find_if(first, first + n, [&](const Vertex &v) { return v.tag == start + front; });
    std::rotate(first, at, first + n);
    start += n + 1;
  }
}

} // namespace

void ReplayDrawing(const DrawingRecord &drawing, Fillora &store, int edited) {
  Replay(drawing, store, edited, drawing.fills.empty() ? EnterAndFillStepByStep : EnterAndFill);
}

void ReplayDrawingStepByStep(const DrawingRecord &drawing, Fillora &store, int edited) {
  Replay(drawing, store, edited, EnterAndFillStepByStep);
}
