// Copy and paste of polygons, the editor's part: what is copied, and the pasted polygons added.
#include <algorithm>

#include "canvas/DrawingArea.h"
#include "edit/DrawingEditor.h"

namespace {

constexpr int PasteOffset = 10;

// Points are compared in their stored order, so the same shape listed from another vertex counts
// as different.
bool SameOutline(const PolygonRecord &a, const PolygonRecord &b) {
  return a.points.size() == b.points.size() &&
         std::equal(a.points.begin(), a.points.end(), b.points.begin());
}

// Only the right and bottom edges are tested, as the offsets tried are positive and move points no
// other way.
bool OnArea(const std::vector<PolygonRecord> &polygons, int d) {
  for (const PolygonRecord &p : polygons) {
    for (const DrawingPoint &q : p.points) {
      if (q.x + d >= AreaWidth || q.y + d >= AreaHeight) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

// The last polygon is left out while it is still being entered; if that one is selected and
// applyToAll is off, nothing is copied.
std::vector<PolygonRecord> DrawingEditor::CopiedPolygons() const {
  const DrawingRecord drawing = Record();
  const int closed = static_cast<int>(drawing.polygons.size()) - (drawing.entering ? 1 : 0);
  if (state_.applyToAll) {
    return {drawing.polygons.begin(), drawing.polygons.begin() + closed};
  }
  if (state_.selected < closed) {
    return {drawing.polygons[static_cast<std::size_t>(state_.selected)]};
  }
  return {};
}

// A refusal returns before anything is replayed, so the drawing, the state and *placed stay as
// they were. An empty text means the paste was made.
TText DrawingEditor::PastePolygons(std::vector<PolygonRecord> polygons, int *placed) {
  DrawingRecord drawing = Record();
  // A polygon still being entered becomes closed here, since the pasted ones follow it.
  drawing.entering = false;
  int records = 0;
  for (const PolygonRecord &p : drawing.polygons) {
    // One record more than the points, for the separator: a triangle takes 4.
    records += static_cast<int>(p.points.size()) + 1;
  }
  int added = 0;
  for (const PolygonRecord &p : polygons) {
    added += static_cast<int>(p.points.size()) + 1;
  }
  if (drawing.polygons.size() + polygons.size() > static_cast<std::size_t>(Fillora::MaxPolygons)) {
    return FILLORA_TEXT("DrawingEditor", "No room to paste: %1 polygons and the %2 drawn are more "
                                         "than %3.")
        .Arg(static_cast<long long>(polygons.size()))
        .Arg(static_cast<long long>(drawing.polygons.size()))
        .Arg(Fillora::MaxPolygons);
  }
  if (records + added > Fillora::MaxVertices) {
    return FILLORA_TEXT("DrawingEditor",
                        "No room to paste: %1 records and the %2 in use are more than %3.")
        .Arg(added)
        .Arg(records)
        .Arg(Fillora::MaxVertices);
  }
  // Where the same polygon already stands, the paste moves on.
  int d = 0;
  auto taken = [&drawing](const std::vector<PolygonRecord> &pasted, int offset) {
    for (PolygonRecord p : pasted) {
      for (DrawingPoint &q : p.points) {
        q.x += offset;
        q.y += offset;
      }
      for (const PolygonRecord &there : drawing.polygons) {
        if (SameOutline(p, there)) {
          return true;
        }
      }
    }
    return false;
  };
  // With copies already at offsets 0 and 10, d stops at 20. It also stops when the next step would
  // leave the area, and the paste then lands on the polygon already there.
  while (taken(polygons, d) && OnArea(polygons, d + PasteOffset)) {
    d += PasteOffset;
  }
  for (PolygonRecord &p : polygons) {
    for (DrawingPoint &q : p.points) {
      q.x += d;
      q.y += d;
    }
  }
  // Taken before the insert, so it is the index of the first pasted polygon: 3 when three were
  // drawn.
  const int first = static_cast<int>(drawing.polygons.size());
  drawing.polygons.insert(drawing.polygons.end(), polygons.begin(), polygons.end());
  ReplayEdit(drawing, -1);
  state_.startNewPolygon = true;
  if (state_.selectMode && !polygons.empty()) {
    state_.selected = first;
  }
  MarkSelection();
  if (placed) {
    *placed = d;
  }
  return TText();
}
