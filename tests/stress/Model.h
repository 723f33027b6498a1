// What the main window must hold after each action, worked out from the actions alone and
// written without the program's code: the polygons clicked and accepted, the editor state, and
// the vertex and polygon tables these give.
//
// Vertex clicks are accepted while they fit: a new polygon needs two of the 500 records (its
// separator and first vertex) and may not be the 101st; a further vertex needs one record and
// may not be its polygon's 51st. A refused click changes nothing but the message under the
// drawing area. Fill starts each polygon it fills (3 to 50 vertices) at the leftmost of its
// lowest vertices, the first of those in table order, keeping the cyclic order.
//
// In Select mode a press within 4 pixels of a vertex (the distance between pixel centres; the
// nearest, on a tie the later polygon, then the later click) grabs it and selects its polygon;
// the vertex follows the pointer at the distance it had from the press, clipped to the drawing
// area. The arrow keys move the vertex grabbed last, by 1 (Shift: 10), and Delete removes the
// selected polygon, the later ones and their fills moving down, and says which it removed. After
// each of these, and after each move of a drag that moves the vertex, the vertex table is the
// drawing entered anew: each record's tag is its index when its polygon is entered click by
// click; a polygon moved by the edit and filled since the last Erase starts at its lowest vertex,
// as the fill turns it from the order of its clicks, and every other polygon keeps its order.
// Every polygon is then in the polygon table.
//
// Undo takes back a step and Redo does it again; a step is each action that changed the store or
// the editor state (and may be one that changed only pixels). Mode switches and Apply for all
// are no steps: Undo sets them back only where the step it takes back changed them. Backspace
// takes back the last vertex click of the polygon being entered and Esc all of them, as Undo
// would, as long as nothing came after them but their taking back and colour choices; taking
// back its first click removes the polygon. Each press is a step of its own.
//
// The strip under the drawing area shows what the last action refused or left unfilled, or what
// was undone or redone, until the next action (anything but moving the pointer, a middle click,
// a press off the area and a key that does nothing); else the entry hint while Backspace can take
// a point back.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace stress {

struct Record {
  int tag = -1; // -1 free, 0 separator, else the vertex's record index when it was entered
  int x = 0;
  int y = 0;
};

class Model {
public:
  static constexpr int kRecords = 500;
  static constexpr int kPolygons = 100;
  static constexpr int kPolygonVertices = 50;

  // Each polygon's vertex records, in table order.
  std::vector<std::vector<Record>> polygons;
  bool entering = false; // the last polygon is still being entered
  bool selectMode = false;
  bool applyToAll = false;
  int selected = 0;
  std::uint32_t fillColor = 0x808080;
  std::uint32_t dialogColor = 0x808080; // what the colour dialog opens on
  // The polygons filled since the last Erase, in order.
  std::vector<int> fills;
  // (start, count) of each polygon as last indexed.
  std::vector<std::pair<int, int>> indexed;
  int hit = -1; // the polygon the last selection click marked, or -1
  // The vertex grabbed last: its polygon and its place in the order of the polygon's clicks.
  int grabbedPolygon = -1;
  int grabbedVertex = -1;

  enum class Refusal { None, RecordsForPolygon, Polygons, RecordsForVertex, Vertices };
  // What stands in the strip: a refusal, the word on the last Fill, a message of its own (Undo,
  // Redo, Delete and the arrow keys with nothing to act on).
  enum class Notice { None, Refusal, Fill, Text };
  Notice notice = Notice::None;
  Refusal refused = Refusal::None; // the refusal standing
  std::string text;                // Notice::Text
  bool Hint(bool canTakeBack) const { return notice == Notice::None && entering && canTakeBack; }

  // Why a polygon Fill was given cannot paint, as far as its vertices tell: fewer than three, all
  // on one line, or its top and bottom rows next to each other or the same. (A polygon whose
  // rows all cross it twice in one column paints nothing either; only the fill can tell.)
  enum class Unfillable { No, FewVertices, OneLine, TooFlat };
  static Unfillable WhyUnfillable(const std::vector<Record> &vertices);

  int Records() const;
  // All 500 records as the vertex table must hold them.
  std::vector<Record> Table() const;

  // Whether, and why, a left click in polygon mode now would be refused.
  Refusal Refuses() const;

  void LeftClick(int x, int y); // in either mode
  void RightClick();
  // The polygons Fill fills, in order: the selected one, or all with the box ticked.
  std::vector<int> Fill();
  void Select();
  void PolygonMode();
  void New();
  void Check();
  void Colour(std::uint32_t rgb, bool confirm);
  void Erase();
  void Scan();

  // A left press in Select mode: grabs a vertex and selects its polygon, or returns false.
  bool Grab(int x, int y);
  // The grabbed vertex moved with the pointer from the press at (x, y) to (x2, y2); returns
  // whether the vertex moved.
  bool DragTo(int x, int y, int x2, int y2);
  // The arrow keys; false when there is no vertex grabbed.
  bool Nudge(int dx, int dy);
  // Delete; false when there is no polygon to delete.
  bool Delete();

  // Whether `other` holds the same drawing and editor state (the strip aside).
  bool SameState(const Model &other) const;

  // The polygon's records as Fill leaves them.
  static std::vector<Record> Rotated(const std::vector<Record> &vertices);

private:
  void Index();
  // The vertex table entered anew after an edit; `edited` is the polygon the edit moved, or -1.
  void Reenter(int edited);
  // The record of `polygon` at `place` in the order of its clicks.
  Record &InClickOrder(int polygon, int place);

  // The grabbed vertex where it was at the press.
  int fromX_ = 0;
  int fromY_ = 0;
};

// The history as the window keeps it: the last 1000 steps, each the state before and after it.
class History {
public:
  static constexpr std::size_t kSteps = 1000;

  struct Step {
    std::string name;
    bool point = false;     // a vertex click
    int removes = 0;        // clicks it took back (Backspace, Esc)
    bool colorOnly = false; // it changed nothing but the fill colour
    Model before;
    Model after;
    std::uint64_t pixelsBefore = 0; // a hash of the drawing area before and after the step
    std::uint64_t pixelsAfter = 0;
  };

  // A step done: the steps undone before it are dropped.
  void Push(Step step);
  const Step *Top() const { return done_ > 0 ? &steps_[done_ - 1] : nullptr; }
  const Step *Next() const { return done_ < steps_.size() ? &steps_[done_] : nullptr; }
  // The vertex clicks Backspace and Esc can take back, the last first.
  std::vector<std::size_t> Reach() const;
  bool CanTakeBack() const { return !Reach().empty(); }
  // Takes back the last click in reach, or all, in `model`; the last of the steps taken back.
  const Step *TakeBack(Model &model, bool all);
  // Set `model` back to the state before the top step (after the next one), each part the step
  // changed; false when there is none.
  bool Undo(Model &model);
  bool Redo(Model &model);
  std::size_t Done() const { return done_; }

private:
  static void Set(Model &model, const Model &from, const Model &to);
  std::deque<Step> steps_;
  std::size_t done_ = 0;
};

} // namespace stress
