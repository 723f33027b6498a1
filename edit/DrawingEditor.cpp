#include "edit/DrawingEditor.h"

#include <algorithm>
#include <cstdint>

#include "edit/DrawingReplay.h"
#include "edit/FillNotice.h"
#include "fill/FillTrace.h"
#include "fill/WorkedFill.h"

namespace {

TText RecordsFullForPoint() {
  return FILLORA_TEXT("DrawingEditor", "No room for another point: all %1 records are in use. "
                                       "Right click to close the polygon, or press New to start "
                                       "again.")
      .Arg(Fillora::MaxVertices);
}

TText RecordsFullForPolygon() {
  return FILLORA_TEXT("DrawingEditor", "No room for a new polygon: it needs %1 of the %2 records. "
                                       "Press New to start again.")
      .Arg(DrawingEditor::NewPolygonRecords)
      .Arg(Fillora::MaxVertices);
}

TText PolygonsFull() {
  return FILLORA_TEXT(
             "DrawingEditor",
             "No room for a new polygon: %1 polygons is the most. Press New to start again.")
      .Arg(Fillora::MaxPolygons);
}

TText VerticesFull() {
  return FILLORA_TEXT(
             "DrawingEditor",
             "This polygon has %1 vertices, the most it can have. Right click to close it.")
      .Arg(Fillora::MaxPolygonVertices);
}

TText NothingToDelete() {
  return FILLORA_TEXT("DrawingEditor", "Nothing to delete: there is no polygon yet.");
}

} // namespace

const TText DrawingEditor::NothingToNudge = FILLORA_TEXT(
    "DrawingEditor",
    "The arrow keys move the vertex dragged last: drag a vertex in Select mode first.");

DrawingEditor::DrawingEditor(Fillora &store, EditorState &state) : store_(store), state_(state) {}

// ---- entering polygons ----

// A new polygon needs its separator and first vertex; the fill takes at most MaxPolygonVertices
// vertices a polygon.
TText DrawingEditor::VertexRefusal() const {
  if (state_.startNewPolygon) {
    if (store_.VertexCount + NewPolygonRecords > Fillora::MaxVertices) {
      return RecordsFullForPolygon();
    }
    if (store_.StoredPolygons() >= Fillora::MaxPolygons) {
      return PolygonsFull();
    }
    return TText();
  }
  if (store_.VertexCount + 1 > Fillora::MaxVertices) {
    return RecordsFullForPoint();
  }
  if (store_.LastPolygonVertices() >= Fillora::MaxPolygonVertices) {
    return VerticesFull();
  }
  return TText();
}

TText DrawingEditor::AddVertex(int x, int y) {
  TText refusal = VertexRefusal();
  if (!refusal.Empty()) {
    return refusal;
  }
  TCanvas &canvas = *store_.Canvas;
  canvas.Pen->Color = clBlack;
  canvas.Brush->Color = clBlack;
  if (state_.startNewPolygon) {
    store_.AppendSeparator();
    canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
    canvas.MoveTo(x, y);
    state_.startNewPolygon = false;
  } else {
    // The line joins the polygon's previous vertex, wherever the pen was left.
    const Vertex &previous = store_.Vertices[store_.VertexCount - 1];
    canvas.MoveTo(previous.x, previous.y);
  }
  store_.AppendVertex(x, y);
  canvas.Ellipse(x - 2, y - 2, x + 2, y + 2);
  canvas.LineTo(x, y);
  return refusal;
}

void DrawingEditor::ClosePolygon(bool markers) {
  const bool entering = !state_.startNewPolygon;
  state_.startNewPolygon = true;
  markers ? store_.IndexPolygons() : store_.FindPolygons();
  if (!entering || store_.PolygonCount == 0) {
    return;
  }
  // The closing edge, from the polygon's last vertex back to its first.
  TCanvas &canvas = *store_.Canvas;
  const Vertex &last = store_.Vertices[store_.VertexCount - 1];
  const Vertex &first = store_.Vertices[store_.PolygonTable[store_.PolygonCount - 1].start];
  canvas.Pen->Color = clBlack;
  canvas.MoveTo(last.x, last.y);
  canvas.LineTo(first.x, first.y);
}

// A polygon of the table as an outline in `color`; the one being entered without the closing
// edge it does not have yet.
void DrawingEditor::DrawPolygon(const PolygonEntry &entry, TColor color) {
  if (!state_.startNewPolygon && entry.start == store_.LastPolygonStart()) {
    store_.DrawOpenOutline(entry.start, store_.LastPolygonVertices(), color);
  } else {
    store_.DrawOutline(entry.start, entry.count, color);
  }
}

void DrawingEditor::MarkSelection() {
  if (state_.selectMode && state_.selected < store_.PolygonCount) {
    DrawPolygon(store_.PolygonTable[state_.selected], clRed);
  }
}

// ---- the commands ----

// Each polygon is filled as FillPolygon fills it: every start marker is drawn again, then the
// rows. A marker that a later fill draws again, where it stands, before anything reads its
// pixels, is left for that fill to draw: an ellipse paints every pixel inside it, whatever was
// there, so from that draw on the pixels are the same, and Fill on all polygons draws each
// marker a few times rather than once for every polygon. A fill moves only its own polygon's
// marker (turning it to start at its lowest vertex), which lies in the polygon's box; and what
// reads pixels between fills is the test of whether a fill shows inside its polygon's box. So
// every fill draws the markers in its polygon's box, and the last fill all of them. Where
// someone watches every drawing call, every marker is drawn.
TText DrawingEditor::Fill(FillTrace *trace) {
  if (!state_.startNewPolygon) {
    ClosePolygon();
  }
  std::vector<int> polygons;
  store_.FindPolygons();
  if (state_.applyToAll) {
    for (int i = 0; i < store_.PolygonCount; ++i) {
      polygons.push_back(i);
    }
  } else if (state_.selected < store_.PolygonCount) {
    polygons.push_back(state_.selected);
  }
  // The Fill command's own markers, which the first fill draws again.
  const bool watched = static_cast<bool>(store_.Canvas->OnChange);
  if (polygons.empty() || watched) {
    store_.DrawStartMarkers();
  }
  store_.Trace = trace;
  state_.lastFillPolygons.clear();
  state_.lastFillColor = state_.fillColor;
  std::vector<Unfilled> unfilled;
  int vertices = 0; // of the last polygon filled
  bool markers[Fillora::MaxPolygons];
  for (std::size_t k = 0; k < polygons.size(); ++k) {
    const int i = polygons[k];
    store_.ComputeBounds(i);
    const PolygonEntry &e = store_.PolygonTable[i];
    Unfilled why = WhyUnfillable(store_, e);
    if (k + 1 == polygons.size() || watched) {
      store_.DrawStartMarkers();
    } else {
      for (int j = 0; j < store_.PolygonCount; ++j) {
        const Vertex &v = store_.Vertices[store_.PolygonTable[j].start];
        const std::int64_t x = v.x;
        const std::int64_t y = v.y;
        markers[j] = x - 5 <= e.xmax && x + 4 >= e.xmin && y - 5 <= e.ymax && y + 4 >= e.ymin;
      }
      store_.DrawStartMarkers(markers);
    }
    const bool painted = store_.FillPolygonRows(i, state_.fillColor);
    // A run painted lies in the box: the fill shows there.
    if (why == Unfilled::No && !painted &&
        !ShowsInside(store_.Canvas->Bitmap(), e, state_.fillColor)) {
      why = Unfilled::TooNarrow;
    }
    store_.DrawOutline(e.start, e.count, clBlack);
    state_.lastFillPolygons.push_back(i);
    unfilled.push_back(why);
    vertices = e.count;
    fills_.push_back({i, state_.fillColor});
  }
  store_.Trace = nullptr;
  MarkSelection();
  return FillNotice(unfilled, vertices);
}

void DrawingEditor::Erase() {
  // A polygon being entered stays as it is drawn, open, so that the next click joins it.
  store_.RedrawOutlines(!state_.startNewPolygon);
  fills_.clear();
  MarkSelection();
}

void DrawingEditor::Clear() {
  TCanvas &canvas = *store_.Canvas;
  canvas.Brush->Color = clInfoBk;
  canvas.Rectangle(NewClearRect.left, NewClearRect.top, NewClearRect.right, NewClearRect.bottom);
  store_.Reset();
  ClearState();
}

void DrawingEditor::ClearState() {
  state_.applyToAll = false;
  state_.selectMode = false;
  state_.selected = 0;
  state_.startNewPolygon = true;
  state_.lastFillPolygons.clear();
  fills_.clear();
  grabbedPolygon_ = -1;
  grabbedVertex_ = -1;
}

void DrawingEditor::StartSelecting() {
  store_.IndexPolygons();
  state_.selectMode = true;
}

void DrawingEditor::StopSelecting() { state_.selectMode = false; }

TText DrawingEditor::PaintWithRule(const std::vector<TracePolygon> &polygons,
                                   const std::string &rule) {
  bool painted = false;
  store_.IndexPolygons();
  for (const TracePolygon &p : polygons) {
    if (p.index >= store_.PolygonCount) {
      continue;
    }
    PaintRuns(store_.Canvas, p, state_.fillColor);
    const PolygonEntry &e = store_.PolygonTable[p.index];
    store_.DrawOutline(e.start, e.count, clBlack);
    for (const TraceRow &row : p.rows) {
      for (const TraceRun &run : row.runs) {
        painted = painted || run.First() <= run.Last();
      }
    }
  }
  MarkSelection();
  return (painted ? FILLORA_TEXT("DrawingEditor",
                                 "Painted with %1, as an experiment; Erase takes it away.")
                  : FILLORA_TEXT("DrawingEditor",
                                 "Painted with %1, as an experiment: no row has a run to paint."))
      .Arg(rule);
}

// ---- Select mode ----

void DrawingEditor::SelectAt(int x, int y) {
  for (int i = 0; i < store_.PolygonCount; ++i) {
    store_.ComputeBounds(i);
  }
  if (state_.selected < store_.PolygonCount) {
    DrawPolygon(store_.PolygonTable[state_.selected], clBlack);
  }
  for (int i = 0; i < store_.PolygonCount; ++i) {
    const PolygonEntry &e = store_.PolygonTable[i];
    if (e.xmin < x && x < e.xmax && e.ymin < y && y < e.ymax) {
      DrawPolygon(e, clRed);
      state_.selected = i;
      return;
    }
  }
}

std::optional<VertexHit> DrawingEditor::VertexAt(int x, int y) const {
  const Vertex *v = store_.Vertices;
  int best = -1;
  int bestPolygon = -1;
  int bestDistance = GrabRadius * GrabRadius + 1;
  int polygon = -1;
  int start = 0; // the first record of the polygon of record i
  int bestStart = 0;
  for (int i = 0; i < store_.VertexCount; ++i) {
    if (!IsVertex(v[i])) {
      continue;
    }
    if (i == 0 || !IsVertex(v[i - 1])) {
      ++polygon;
      start = i;
    }
    const int dx = v[i].x - x;
    const int dy = v[i].y - y;
    const int distance = dx * dx + dy * dy;
    if (distance < bestDistance ||
        (distance == bestDistance &&
         (polygon > bestPolygon || (polygon == bestPolygon && v[i].tag > v[best].tag)))) {
      best = i;
      bestPolygon = polygon;
      bestDistance = distance;
      bestStart = start;
    }
  }
  if (best < 0) {
    return std::nullopt;
  }
  // The vertex's place in click order: from the polygon's first click, its smallest tag.
  int count = 0;
  int first = bestStart;
  while (bestStart + count < store_.VertexCount && IsVertex(v[bestStart + count])) {
    if (v[bestStart + count].tag < v[first].tag) {
      first = bestStart + count;
    }
    ++count;
  }
  return VertexHit{
      bestPolygon, (best - first + count) % count, bestStart, count, {v[best].x, v[best].y}};
}

void DrawingEditor::Grab(const VertexHit &hit, int pressX, int pressY) {
  if (state_.selected < store_.PolygonCount) {
    DrawPolygon(store_.PolygonTable[state_.selected], clBlack);
  }
  PolygonEntry grabbed;
  grabbed.start = hit.start;
  grabbed.count = hit.count;
  DrawPolygon(grabbed, clRed);
  state_.selected = hit.polygon;
  grabbedPolygon_ = hit.polygon;
  grabbedVertex_ = hit.vertex;
  drag_ = Drag{hit.polygon, hit.vertex, hit.at, {pressX, pressY}, Record(), false};
}

DrawingPoint &DrawingEditor::PointOf(DrawingRecord &drawing, int polygon, int vertex) const {
  PolygonRecord &p = drawing.polygons[static_cast<std::size_t>(polygon)];
  return p.points[static_cast<std::size_t>(p.firstClick + vertex) % p.points.size()];
}

DrawingEditor::DragStep DrawingEditor::DragTo(int x, int y) {
  Drag &d = *drag_;
  DragStep step;
  step.at = {std::clamp(d.from.x + x - d.press.x, 0, AreaWidth - 1),
             std::clamp(d.from.y + y - d.press.y, 0, AreaHeight - 1)};
  DrawingPoint &point = PointOf(d.drawing, d.polygon, d.vertex);
  if (point == step.at) {
    return step;
  }
  point = step.at;
  step.moved = true;
  step.first = !d.moved;
  d.moved = true;
  ReplayEdit(d.drawing, d.polygon);
  MarkSelection();
  return step;
}

std::optional<VertexMove> DrawingEditor::NudgeOf(int dx, int dy) const {
  const int p = grabbedPolygon_;
  const std::vector<PolygonRecord> polygons = PolygonsOf(store_);
  if (p < 0 || p >= static_cast<int>(polygons.size()) ||
      grabbedVertex_ >= static_cast<int>(polygons[p].points.size())) {
    return std::nullopt;
  }
  const PolygonRecord &polygon = polygons[static_cast<std::size_t>(p)];
  const DrawingPoint &point =
      polygon.points[static_cast<std::size_t>(polygon.firstClick + grabbedVertex_) %
                     polygon.points.size()];
  return VertexMove{
      p,
      grabbedVertex_,
      point,
      {std::clamp(point.x + dx, 0, AreaWidth - 1), std::clamp(point.y + dy, 0, AreaHeight - 1)}};
}

void DrawingEditor::Move(const VertexMove &move) {
  DrawingRecord drawing = Record();
  PointOf(drawing, move.polygon, move.vertex) = move.to;
  ReplayEdit(drawing, move.polygon);
  MarkSelection();
}

// The vertex table is the drawing's entered anew, as the index expects it.
TText DrawingEditor::DeleteSelected() {
  DrawingRecord drawing = Record();
  const int n = static_cast<int>(drawing.polygons.size());
  if (state_.selected >= n) {
    return NothingToDelete();
  }
  const int s = state_.selected;
  drawing.polygons.erase(drawing.polygons.begin() + s);
  if (drawing.entering && s == n - 1) {
    drawing.entering = false;
  }
  auto renumber = [s](int &polygon) {
    if (polygon > s) {
      --polygon;
    }
  };
  std::vector<FillRecord> fills;
  for (FillRecord fill : drawing.fills) {
    if (fill.polygon != s) {
      renumber(fill.polygon);
      fills.push_back(fill);
    }
  }
  drawing.fills = fills;
  std::vector<int> lastFilled;
  for (int polygon : state_.lastFillPolygons) {
    if (polygon != s) {
      renumber(polygon);
      lastFilled.push_back(polygon);
    }
  }
  ReplayEdit(drawing, -1);
  fills_ = fills;
  state_.lastFillPolygons = lastFilled;
  state_.startNewPolygon = !drawing.entering;
  // The polygon that took its place, else the one before it.
  state_.selected = std::max(std::min(s, n - 2), 0);
  if (grabbedPolygon_ == s) {
    grabbedPolygon_ = -1;
  } else {
    renumber(grabbedPolygon_);
  }
  MarkSelection();
  return FILLORA_TEXT("DrawingEditor", "Polygon %1 deleted; Ctrl+Z brings it back").Arg(s + 1);
}

// Shows `drawing` as a file's replay shows it, with the polygon `edited` in the order its fill
// gives it. The polygon table then holds every polygon, as the selection click expects.
void DrawingEditor::ReplayEdit(const DrawingRecord &drawing, int edited) {
  ReplayDrawing(drawing, store_, edited);
  store_.FindPolygons();
}

// ---- the drawing as a whole ----

DrawingRecord DrawingEditor::Record() const {
  DrawingRecord drawing;
  drawing.polygons = PolygonsOf(store_);
  drawing.entering = !state_.startNewPolygon && !drawing.polygons.empty();
  drawing.fills = fills_;
  drawing.fillColor = state_.fillColor;
  drawing.applyToAll = state_.applyToAll;
  drawing.selected = state_.selected;
  return drawing;
}

// The replay begins as New does, on the area and the store.
void DrawingEditor::Show(const DrawingRecord &drawing) {
  ClearState();
  ReplayDrawing(drawing, store_);
  fills_ = drawing.fills;
  // The scan view shows the last fill made.
  if (!drawing.fills.empty()) {
    state_.lastFillPolygons = LastFillPolygons(drawing);
    state_.lastFillColor = drawing.fills.back().color;
  }
  state_.startNewPolygon = !drawing.entering;
  state_.fillColor = drawing.fillColor;
  state_.applyToAll = drawing.applyToAll;
  state_.selected = drawing.selected;
}

// The rest of the state changes only within steps: it stands as `from` left it.
void DrawingEditor::Restore(const EditorState &from, const EditorState &to) {
  EditorState next = to;
  if (from.selectMode == to.selectMode) {
    next.selectMode = state_.selectMode;
  }
  if (from.applyToAll == to.applyToAll) {
    next.applyToAll = state_.applyToAll;
  }
  if (from.fillColor == to.fillColor) {
    next.fillColor = state_.fillColor;
  }
  state_ = std::move(next);
}

// The filled polygons already start at their lowest vertex, so the copy rotates nothing and
// computes exactly the rows the fill painted.
void DrawingEditor::TraceLastFill(FillTrace &trace) const {
  TCanvas unseen(store_.Canvas->OwnerWidth(), store_.Canvas->OwnerHeight());
  Fillora copy(store_, &unseen);
  copy.Trace = &trace;
  copy.FindPolygons();
  for (int i : state_.lastFillPolygons) {
    if (i >= copy.PolygonCount) {
      continue; // gone since
    }
    copy.ComputeBounds(i);
    copy.FillPolygon(i, state_.lastFillColor);
  }
}

std::vector<int> DrawingEditor::LastFillSource() const {
  const std::vector<int> &filled = state_.lastFillPolygons;
  std::vector<int> source = filled;
  source.push_back(static_cast<int>(state_.lastFillColor));
  const Vertex *v = store_.Vertices;
  int polygon = -1;
  for (int i = 0; i < store_.VertexCount; ++i) {
    polygon += v[i].tag == 0 ? 1 : 0;
    if (IsVertex(v[i]) && std::find(filled.begin(), filled.end(), polygon) != filled.end()) {
      source.insert(source.end(), {polygon, v[i].tag, v[i].x, v[i].y});
    }
  }
  return source;
}
