// What a user does to a drawing: the clicks that enter a polygon, the commands (Fill, Erase, New,
// Select, Polygon), the selection click, and the edits of Select mode (a vertex grabbed and
// dragged, moved by the arrow keys, the selected polygon deleted). Each call changes the store's
// tables, draws on the store's canvas and sets the editor state as the command does; the window
// turns events into these calls and records each as a step of its history. Plain C++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "canvas/Text.h"
#include "edit/DrawingRecord.h"
#include "edit/EditorState.h"
#include "store/Fillora.h"

class FillTrace;
struct TracePolygon;

// A stored vertex found by the hit test, the one a press grabs.
struct VertexHit {
  int polygon = 0; // in drawing order
  int vertex = 0;  // its place in the polygon, in the order the vertices were clicked
  int start = 0;   // the polygon's first record and its number of vertices
  int count = 0;
  DrawingPoint at;
};

// A vertex moved, in drawing order and click order as in VertexHit.
struct VertexMove {
  int polygon = 0;
  int vertex = 0;
  DrawingPoint from;
  DrawingPoint to;
};

class DrawingEditor {
public:
  // A press this near a stored vertex (in pixels, the distance between pixel centres) grabs it.
  static constexpr int GrabRadius = 4;
  // A new polygon's records: its separator and its first vertex.
  static constexpr int NewPolygonRecords = 2;

  // Edits `store`, drawing on its canvas, with `state`; both must outlive the editor.
  DrawingEditor(Fillora &store, EditorState &state);

  // ---- entering polygons ----

  // A left click in polygon mode: the vertex stored, its disc drawn and the line from the
  // polygon's previous vertex; a polygon's first click stores its separator first. A click the
  // tables have no room for (records, polygons, a polygon's vertices) changes nothing and returns
  // why, as the strip says it; otherwise the result is empty.
  TText AddVertex(int x, int y);
  // A right click: the polygon being entered is closed by the edge back to its first vertex, and
  // the index marks every polygon's first vertex (`markers`: drawn; the replay leaves them to
  // the fills it makes). With no polygon being entered only the index is made.
  void ClosePolygon(bool markers = true);
  // In Select mode the selected polygon stays marked in red, whatever redraws its outline;
  // outside Select mode the drawing is left as the commands draw it.
  void MarkSelection();

  // ---- the commands ----

  // Fill: the selected polygon, or every one with Apply for all, in the fill colour, each outline
  // drawn again in black. A polygon being entered is closed first, so that the fill's reordering
  // of its vertices cannot change where the next click joins. `trace`, when given, records the
  // fill's working. Returns the notice of what could not be filled (FillNotice).
  TText Fill(FillTrace *trace);
  // Erase: the outlines on a bare area, the one being entered left open; no fills.
  void Erase();
  // New: an empty area and store, and the editor state as at start but for the fill colour.
  void Clear();
  // Select and Polygon: what left clicks do.
  void StartSelecting();
  void StopSelecting();
  // Paint with this rule: `polygons`, the last Fill's worked under another rule (`rule` names
  // it), painted as Fill paints them. Returns the notice of the experiment.
  TText PaintWithRule(const std::vector<TracePolygon> &polygons, const std::string &rule);

  // ---- Select mode ----

  // The selection click: the first polygon whose bounding box holds (x, y) strictly inside is
  // selected and marked, the one selected before unmarked.
  void SelectAt(int x, int y);
  // The hit test: the stored vertex nearest to (x, y) within GrabRadius, if there is one; of
  // equally near ones the one drawn last (of the polygons, the later; of one polygon's vertices,
  // the one clicked later).
  std::optional<VertexHit> VertexAt(int x, int y) const;
  // The press that grabs `hit`'s vertex at (pressX, pressY): its polygon selected and marked as
  // the selection click marks it, the vertex the arrow keys move, and the drag begun.
  void Grab(const VertexHit &hit, int pressX, int pressY);
  bool Dragging() const { return drag_.has_value(); }
  // The grabbed vertex follows the pointer, as far from it as at the press, clipped to the area;
  // the area shows the drawing replayed with the vertex there. `moved`: this call moved it;
  // `first`: the first call of the drag that did.
  struct DragStep {
    DrawingPoint at;
    bool moved = false;
    bool first = false;
  };
  DragStep DragTo(int x, int y);
  // Releasing drops the vertex where it is.
  void Drop() { drag_.reset(); }
  // Where the arrow keys move the vertex grabbed last, by (dx, dy) clipped to the area; none when
  // there is no such vertex (NothingToNudge says so). Move shows the drawing with it there.
  std::optional<VertexMove> NudgeOf(int dx, int dy) const;
  void Move(const VertexMove &move);
  // Delete: the selected polygon removed, the polygons after it and their fills moving down, its
  // own fills gone. Returns the notice: what was deleted, or that nothing was.
  TText DeleteSelected();

  static const TText NothingToNudge;

  // ---- typed edits, by record of the vertex table (edit/VertexTable.cpp) ----

  // Each shows the drawing replayed with the edit as a drag or a click shows it, fills worked
  // again, and in Select mode selects the polygon edited. A refusal changes nothing and returns
  // why, as the strip says it; otherwise the result is empty. SetVertex: the vertex at `record`
  // moved to (x, y), which must lie on the area; it is the vertex the arrow keys move next.
  TText SetVertex(int record, int x, int y);
  // A vertex inserted after `record`, halfway to the polygon's next vertex.
  TText InsertVertexAfter(int record);
  // The vertex at `record` removed, from a polygon of more than three.
  TText RemoveVertex(int record);

  // ---- copy and paste (edit/PastePolygons.cpp) ----

  // What Copy takes: the selected polygon, or with Apply for all every one; none without.
  std::vector<PolygonRecord> CopiedPolygons() const;
  // Paste: `polygons` added after the drawing's, closed, where they stand, or 10 pixels right and
  // down (again, as often as it takes) while that place already holds one of them. A polygon being
  // entered is closed first. Refused, changing nothing, when the tables have no room. In Select
  // mode the first pasted polygon is selected. Returns the refusal, else empty; `placed` is set
  // to the offset used.
  TText PastePolygons(std::vector<PolygonRecord> polygons, int *placed = nullptr);

  // ---- the drawing as a whole ----

  // What a file keeps of the drawing as it stands, but for what only the document knows (the
  // title, the note, the lesson).
  DrawingRecord Record() const;
  // The area, the store and the state as `drawing` gives them, as New and then entering its
  // polygons and making its fills would leave them.
  void Show(const DrawingRecord &drawing);
  // The state as a step taken back or done again leaves it: `to`, but for the choices the user
  // also makes outside the steps, which keep what the user last chose unless the step changed
  // them (from `from` to `to`): the mode and Apply for all, which are no steps, and the fill
  // colour, whose steps Backspace reaches across.
  void Restore(const EditorState &from, const EditorState &to);
  // The fills made since the last Erase, in order, as a file keeps them.
  std::vector<FillRecord> &Fills() { return fills_; }
  const std::vector<FillRecord> &Fills() const { return fills_; }
  // Works the last Fill again on a copy of the drawing that nobody sees, recorded in `trace`.
  void TraceLastFill(FillTrace &trace) const;
  // What that record is worked from: the polygons, their colour and their vertex records as
  // they stand. When it has not changed, neither has the record.
  std::vector<int> LastFillSource() const;

private:
  TText VertexRefusal() const;
  void ClearState();
  void DrawPolygon(const PolygonEntry &entry, TColor color);
  DrawingPoint &PointOf(DrawingRecord &drawing, int polygon, int vertex) const;
  void ReplayEdit(const DrawingRecord &drawing, int edited);

  Fillora &store_;
  EditorState &state_;
  std::vector<FillRecord> fills_;
  // The vertex grabbed last, which the arrow keys move: polygon and place as in VertexHit, or -1.
  int grabbedPolygon_ = -1;
  int grabbedVertex_ = -1;
  // A vertex being dragged: which one, where it and the pointer were at the press, and the
  // drawing to replay with the vertex moved.
  struct Drag {
    int polygon = 0;
    int vertex = 0;
    DrawingPoint from;
    DrawingPoint press;
    DrawingRecord drawing;
    bool moved = false;
  };
  std::optional<Drag> drag_;
};
