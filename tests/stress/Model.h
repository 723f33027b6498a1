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
// Backspace takes back the last vertex click of the polygon being entered and Esc all of them,
// back to the last time anything else drew (a selection click, Erase, Select, Fill, New) or the
// polygon was closed; taking back its first click removes the polygon.
//
// The strip under the drawing area shows what the last action refused or left unfilled until the
// next action (anything but moving the pointer, a middle click, a press off the area and a key
// that does nothing); else the entry hint while Backspace can take a point back.
#pragma once

#include <cstdint>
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
  int undoable = 0;                     // vertex clicks that Backspace can take back
  // (start, count) of each polygon as last indexed.
  std::vector<std::pair<int, int>> indexed;
  int hit = -1; // the polygon the last selection click marked, or -1

  enum class Refusal { None, RecordsForPolygon, Polygons, RecordsForVertex, Vertices };
  // What stands in the strip: a refusal, or the word on the last Fill.
  enum class Notice { None, Refusal, Fill };
  Notice notice = Notice::None;
  Refusal refused = Refusal::None; // the refusal standing
  bool Hint() const { return notice == Notice::None && entering && undoable > 0; }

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
  void TakeBack(bool all);
  void Scan();

  // The polygon's records as Fill leaves them.
  static std::vector<Record> Rotated(const std::vector<Record> &vertices);

private:
  void Index();
};

} // namespace stress
