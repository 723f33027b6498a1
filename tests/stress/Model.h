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
  bool refusal = false;                 // a refusal message stands under the drawing area
  int undoable = 0;                     // vertex clicks that Backspace can take back
  // (start, count) of each polygon as last indexed.
  std::vector<std::pair<int, int>> indexed;

  int Records() const;
  // All 500 records as the vertex table must hold them.
  std::vector<Record> Table() const;

  enum class Refusal { None, RecordsForPolygon, Polygons, RecordsForVertex, Vertices };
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

  // The polygon's records as Fill leaves them.
  static std::vector<Record> Rotated(const std::vector<Record> &vertices);

private:
  void Index();
};

} // namespace stress
