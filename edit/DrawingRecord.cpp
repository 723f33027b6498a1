#include "edit/DrawingRecord.h"

#include <algorithm>
#include <cassert>

bool operator==(const DrawingPoint &a, const DrawingPoint &b) { return a.x == b.x && a.y == b.y; }

bool operator==(const PolygonRecord &a, const PolygonRecord &b) {
  return a.firstClick == b.firstClick && a.points == b.points;
}

bool operator==(const FillRecord &a, const FillRecord &b) {
  return a.polygon == b.polygon && a.color == b.color;
}

bool operator==(const QuestionRecord &a, const QuestionRecord &b) {
  return a.vertex == b.vertex && a.x == b.x && a.y == b.y;
}

bool operator==(const CompareRecord &a, const CompareRecord &b) {
  return a.rule == b.rule && a.rounding == b.rounding;
}

bool operator==(const DrawingRecord &a, const DrawingRecord &b) {
  return a.entering == b.entering && a.fillColor == b.fillColor && a.applyToAll == b.applyToAll &&
         a.selected == b.selected && a.title == b.title && a.note == b.note &&
         a.polygons == b.polygons && a.fills == b.fills && a.questions == b.questions &&
         a.compare == b.compare;
}

std::vector<int> LastFillPolygons(const DrawingRecord &drawing) {
  if (drawing.fills.empty()) {
    return {};
  }
  const int closed = static_cast<int>(drawing.polygons.size()) - (drawing.entering ? 1 : 0);
  const std::size_t n = static_cast<std::size_t>(closed);
  if (drawing.applyToAll && drawing.fills.size() >= n) {
    const auto first = drawing.fills.end() - static_cast<std::ptrdiff_t>(n);
    std::vector<int> all;
    for (auto f = first; f != drawing.fills.end(); ++f) {
      if (f->polygon != static_cast<int>(all.size()) || f->color != first->color) {
        all.clear();
        break;
      }
      all.push_back(f->polygon);
    }
    if (!all.empty()) {
      return all;
    }
  }
  return {drawing.fills.back().polygon};
}

std::vector<PolygonRecord> PolygonsOf(const Fillora &store) {
  std::vector<PolygonRecord> polygons;
  const Vertex *v = store.Vertices;
  for (int a = 0; a < store.VertexCount;) {
    if (v[a].tag != 0) {
      ++a;
      continue;
    }
    int end = a + 1;
    while (end < store.VertexCount && IsVertex(v[end])) {
      ++end;
    }
    if (end > a + 1) {
      // A vertex's tag is the index its record had when it was clicked: the smallest tag of the
      // polygon is its first click, wherever the fill's rotation has moved it.
      PolygonRecord polygon;
      for (int i = a + 1; i < end; ++i) {
        if (v[i].tag < v[a + 1 + polygon.firstClick].tag) {
          polygon.firstClick = i - (a + 1);
        }
        polygon.points.push_back({v[i].x, v[i].y});
      }
      polygons.push_back(std::move(polygon));
    }
    a = end;
  }
  return polygons;
}

namespace {

// The main window's handlers, step for step, as they draw on the canvas.

// A left click in polygon mode: the vertex's disc, and the line from the polygon's previous
// vertex; the first click of a polygon also stores its separator.
void ClickVertex(Fillora &store, bool opensPolygon, int x, int y) {
  TCanvas &canvas = *store.Canvas;
  canvas.Pen->Color = clBlack;
  canvas.Brush->Color = clBlack;
  if (opensPolygon) {
    store.AppendSeparator();
    canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    canvas.MoveTo(x, y);
  } else {
    const Vertex &previous = store.Vertices[store.VertexCount - 1];
    canvas.MoveTo(previous.x, previous.y);
  }
  store.AppendVertex(x, y);
  canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
  canvas.LineTo(x, y);
}

// A right click after the polygon's vertices: the index with its start markers, and the closing
// edge.
void ClosePolygon(Fillora &store) {
  store.IndexPolygons();
  TCanvas &canvas = *store.Canvas;
  const Vertex &last = store.Vertices[store.VertexCount - 1];
  const Vertex &first = store.Vertices[store.PolygonTable[store.PolygonCount - 1].start];
  canvas.Pen->Color = clBlack;
  canvas.MoveTo(last.x, last.y);
  canvas.LineTo(first.x, first.y);
}

// The Fill command for one polygon. The command indexes before it, and FillPolygon indexes
// again before anything else is drawn: the same markers over themselves, which change no pixel,
// so the replay indexes only once. (The table was indexed by the right click that closed the
// last polygon, and fills move records only within their polygons.)
void FillOne(Fillora &store, int index, TColor color) {
  store.ComputeBounds(index);
  store.FillPolygon(index, color);
  const PolygonEntry &entry = store.PolygonTable[index];
  store.DrawOutline(entry.start, entry.count, clBlack);
}

// Enters a polygon click by click, from the vertex that was clicked first.
void EnterPolygon(Fillora &store, const PolygonRecord &polygon) {
  const int n = static_cast<int>(polygon.points.size());
  for (int k = 0; k < n; ++k) {
    const DrawingPoint &p = polygon.points[(polygon.firstClick + k) % n];
    ClickVertex(store, k == 0, p.x, p.y);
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

// A right click's closing edge, without its start markers.
void CloseEdge(Fillora &store, int first) {
  TCanvas &canvas = *store.Canvas;
  const Vertex &last = store.Vertices[store.VertexCount - 1];
  canvas.Pen->Color = clBlack;
  canvas.MoveTo(last.x, last.y);
  canvas.LineTo(store.Vertices[first].x, store.Vertices[first].y);
}

// The closed polygons entered and the fills made, every drawing call as the handlers make it.
void EnterAndFillStepByStep(const DrawingRecord &drawing, Fillora &store, int closed) {
  for (int i = 0; i < closed; ++i) {
    EnterPolygon(store, drawing.polygons[i]);
    ClosePolygon(store);
  }
  for (const FillRecord &fill : drawing.fills) {
    assert(fill.polygon >= 0 && fill.polygon < closed);
    FillOne(store, fill.polygon, fill.color);
  }
}

// The same pixels and tables, with only the drawing calls whose pixels nothing drawn later covers
// again. A drawing call always paints the same pixels given the same shape, whatever its colour,
// so of calls that draw one shape only the last can show: of a polygon, its outline, the one its
// last fill draws (the outline its entry draws too, since a fill's rotation keeps the order of
// its edges), and its rows, the ones its last fill paints; of its start marker, drawn by every
// fill for every polygon, the one at its first vertex as its first fill finds it (which that fill
// then turns to start at its lowest) and the one the very last fill draws. What is left costs
// about as much as one Fill on all, however many fills were made.
void EnterAndFill(const DrawingRecord &drawing, Fillora &store, int closed) {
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
      const int start = store.VertexCount + 1;
      EnterPolygon(store, polygon);
      CloseEdge(store, start);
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
            void (*enterAndFill)(const DrawingRecord &, Fillora &, int)) {
  // New.
  TCanvas &canvas = *store.Canvas;
  canvas.Brush->Color = clInfoBk;
  canvas.Rectangle(-10, -10, 650, 510);
  store.Reset();

  // A fill closes a polygon still being entered, so every fill was made before the last polygon
  // was begun: it is entered after them.
  const int closed = static_cast<int>(drawing.polygons.size()) - (drawing.entering ? 1 : 0);
  enterAndFill(drawing, store, closed);
  if (drawing.entering) {
    EnterPolygon(store, drawing.polygons.back());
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
