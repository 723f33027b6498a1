/*
 * Works out what the window must hold by replaying each action on plain vectors, and keeps a
 * history of the states before and after each step. `polygons` is the source: the flat record
 * table and the tags derive from it, while `indexed` is a snapshot that lags behind new clicks
 * until Index runs again. Vertex clicks pass Refuses before they are stored, and edits end in
 * Reenter, which renumbers the tags and indexes anew. A drag needs a successful Grab first. Undo,
 * Redo and TakeBack go through Set, which copies back just the parts a step changed.
 */
#include "Model.h"

#include <algorithm>

#include "canvas/DrawingArea.h"

namespace stress {

namespace {

// The four-iterator form of std::equal compares lengths too, so a polygon or vertex more on either
// side gives false instead of a read past the end.
bool SamePolygons(const std::vector<std::vector<Record>> &a,
                  const std::vector<std::vector<Record>> &b) {
  auto same = [](const Record &p, const Record &q) {
    return p.tag == q.tag && p.x == q.x && p.y == q.y;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](const auto &p, const auto &q) {
    return std::equal(p.begin(), p.end(), q.begin(), q.end(), same);
  });
}

} // namespace

// Each polygon costs its vertices and one separator: polygons of 3 and 4 vertices take 4 + 5 = 9
// records.
int Model::Records() const {
  int n = 0;
  for (const auto &p : polygons) {
    n += 1 + static_cast<int>(p.size());
  }
  return n;
}

std::vector<Record> Model::Table() const {
  std::vector<Record> table;
  table.reserve(kRecords);
  for (const auto &p : polygons) {
    table.push_back({0, 0, 0});
    table.insert(table.end(), p.begin(), p.end());
  }
  // Pads with default records, tag -1 at (0, 0), which stand for the free ones.
  table.resize(kRecords);
  return table;
}

// With 499 records in use a new polygon is refused (499 + 2 > 500), but a further vertex of an
// open one still fits (499 + 1 = 500). The record limit is tested first, so it is the one reported
// when both limits are reached.
Model::Refusal Model::Refuses() const {
  if (!entering) {
    if (Records() + 2 > kRecords) {
      return Refusal::RecordsForPolygon;
    }
    return static_cast<int>(polygons.size()) >= kPolygons ? Refusal::Polygons : Refusal::None;
  }
  if (Records() + 1 > kRecords) {
    return Refusal::RecordsForVertex;
  }
  // back() needs a polygon: LeftClick appends one before it sets `entering`, and Delete clears the
  // flag when it removes that polygon.
  return static_cast<int>(polygons.back().size()) >= kPolygonVertices ? Refusal::Vertices
                                                                      : Refusal::None;
}

void Model::LeftClick(int x, int y) {
  notice = Notice::None;
  if (selectMode) {
    hit = -1;
    // The first indexed polygon whose bounding box holds the point strictly inside.
    const std::vector<Record> table = Table();
    for (std::size_t i = 0; i < indexed.size(); ++i) {
      const auto [start, count] = indexed[i];
      int xmin = table[start].x;
      int xmax = xmin;
      int ymin = table[start].y;
      int ymax = ymin;
      for (int k = start; k < start + count; ++k) {
        xmin = std::min(xmin, table[k].x);
        xmax = std::max(xmax, table[k].x);
        ymin = std::min(ymin, table[k].y);
        ymax = std::max(ymax, table[k].y);
      }
      // A box from x = 10 to 20 is hit at 11 to 19, so a box without width or height is never hit.
      // A miss leaves `selected` alone and `hit` at -1.
      if (xmin < x && x < xmax && ymin < y && y < ymax) {
        selected = static_cast<int>(i);
        hit = selected;
        break;
      }
    }
    return;
  }
  if (Refuses() != Refusal::None) {
    notice = Notice::Refusal;
    refused = Refuses();
    return;
  }
  if (!entering) {
    polygons.emplace_back();
    entering = true;
  }
  // Records() already counts the new separator but not this vertex, so it is the index the vertex
  // will take: 1 in an empty drawing, 5 after one polygon of 3 vertices.
  const int tag = Records();
  polygons.back().push_back({tag, x, y});
}

void Model::Index() {
  indexed.clear();
  int start = 0;
  for (const auto &p : polygons) {
    // Skips the separator: polygons of 3 and 4 vertices give (1, 3) and (5, 4).
    indexed.push_back({start + 1, static_cast<int>(p.size())});
    start += 1 + static_cast<int>(p.size());
  }
}

void Model::RightClick() {
  notice = Notice::None;
  entering = false;
  Index();
}

// Rows grow downwards, so the lowest vertex has the largest y. For (0, 10), (8, 30), (2, 30) the
// third is chosen and the order becomes third, first, second. Tags travel with their records,
// which keeps the order of the clicks recoverable.
std::vector<Record> Model::Rotated(const std::vector<Record> &vertices) {
  std::size_t first = 0;
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    const Record &v = vertices[i];
    const Record &best = vertices[first];
    if (v.y > best.y || (v.y == best.y && v.x < best.x)) {
      first = i;
    }
  }
  std::vector<Record> rotated(vertices.begin() + static_cast<long>(first), vertices.end());
  rotated.insert(rotated.end(), vertices.begin(), vertices.begin() + static_cast<long>(first));
  return rotated;
}

Model::Unfillable Model::WhyUnfillable(const std::vector<Record> &v) {
  if (v.size() < 3) {
    return Unfillable::FewVertices;
  }
  // Every point on the line through the first point and the first other one.
  std::size_t k = 1;
  // When all points coincide, k reaches the end, the loop below does not run and the answer is
  // OneLine.
  while (k < v.size() && v[k].x == v[0].x && v[k].y == v[0].y) {
    ++k;
  }
  bool line = true;
  // Cross products need no division, so upright lines work too, and the wide type keeps them from
  // overflowing. For (0, 0), (2, 2), (4, 5) they are 10 and 8: not one line.
  for (std::size_t i = k + 1; i < v.size() && line; ++i) {
    line = static_cast<long long>(v[k].x - v[0].x) * (v[i].y - v[0].y) ==
           static_cast<long long>(v[k].y - v[0].y) * (v[i].x - v[0].x);
  }
  if (line) {
    return Unfillable::OneLine;
  }
  const auto [top, bottom] = std::minmax_element(
      v.begin(), v.end(), [](const Record &a, const Record &b) { return a.y < b.y; });
  return bottom->y - top->y < 2 ? Unfillable::TooFlat : Unfillable::No;
}

std::vector<int> Model::Fill() {
  notice = Notice::Fill;
  // A polygon being entered is closed first.
  entering = false;
  Index();
  std::vector<int> filled;
  if (applyToAll) {
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      filled.push_back(static_cast<int>(i));
    }
  } else if (selected < static_cast<int>(polygons.size())) {
    filled.push_back(selected);
  }
  for (int i : filled) {
    auto &p = polygons[i];
    // The turn keeps the polygon's start and count, so the index taken above stays valid. A
    // polygon outside these limits keeps its order but is still listed in `fills`.
    if (p.size() >= 3 && static_cast<int>(p.size()) <= kPolygonVertices) {
      p = Rotated(p);
    }
    fills.push_back(i);
  }
  return filled;
}

void Model::Select() {
  notice = Notice::None;
  Index();
  selectMode = true;
}

void Model::PolygonMode() {
  notice = Notice::None;
  selectMode = false;
}

void Model::New() {
  polygons.clear();
  indexed.clear();
  entering = false;
  selectMode = false;
  applyToAll = false;
  selected = 0;
  notice = Notice::None;
  fills.clear();
  grabbedPolygon = -1;
  grabbedVertex = -1;
}

void Model::Erase() {
  notice = Notice::None;
  fills.clear();
}

void Model::Scan() { notice = Notice::None; }

void Model::Check() {
  notice = Notice::None;
  applyToAll = !applyToAll;
}

void Model::Colour(std::uint32_t rgb, bool confirm) {
  notice = Notice::None;
  if (confirm) {
    fillColor = rgb;
    dialogColor = rgb;
  }
}

// Sorts positions by tag, since Fill may have turned the records. `place` must be below the
// polygon's size, and the reference dies when the polygon's vector is replaced, as Reenter may do.
Record &Model::InClickOrder(int polygon, int place) {
  std::vector<Record> &p = polygons[static_cast<std::size_t>(polygon)];
  std::vector<std::size_t> order(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    order[i] = i;
  }
  std::sort(order.begin(), order.end(),
            [&p](std::size_t a, std::size_t b) { return p[a].tag < p[b].tag; });
  return p[order[static_cast<std::size_t>(place)]];
}

bool Model::Grab(int x, int y) {
  notice = Notice::None;
  int best = -1;
  int bestPolygon = -1;
  int bestTag = 0;
  int bestDistance = 17; // 4 * 4 + 1
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    for (const Record &r : polygons[i]) {
      const int d = (r.x - x) * (r.x - x) + (r.y - y) * (r.y - y);
      const int p = static_cast<int>(i);
      if (d < bestDistance ||
          (d == bestDistance && (p > bestPolygon || (p == bestPolygon && r.tag > bestTag)))) {
        bestDistance = d;
        bestPolygon = p;
        // The tag, not the position in the vector, tells which click came later.
        bestTag = r.tag;
        best = 0;
      }
    }
  }
  if (best < 0) {
    return false;
  }
  int place = 0;
  for (const Record &r : polygons[static_cast<std::size_t>(bestPolygon)]) {
    place += r.tag < bestTag ? 1 : 0;
  }
  selected = bestPolygon;
  hit = bestPolygon;
  grabbedPolygon = bestPolygon;
  grabbedVertex = place;
  const Record &r = InClickOrder(bestPolygon, place);
  fromX_ = r.x;
  fromY_ = r.y;
  return true;
}

// Works from where the vertex stood at the press, not from its last position, so clipping does not
// add up: a vertex at 100 pressed at 102 goes to 108 when the pointer is at 110, even after a
// detour off the area.
bool Model::DragTo(int x, int y, int x2, int y2) {
  Record &r = InClickOrder(grabbedPolygon, grabbedVertex);
  const int nx = std::min(std::max(fromX_ + x2 - x, 0), AreaWidth - 1);
  const int ny = std::min(std::max(fromY_ + y2 - y, 0), AreaHeight - 1);
  if (nx == r.x && ny == r.y) {
    return false;
  }
  r.x = nx;
  r.y = ny;
  // Each step of the drag is an edit, the vertex table entered anew as after an arrow key.
  Reenter(grabbedPolygon);
  return true;
}

bool Model::Nudge(int dx, int dy) {
  notice = Notice::None;
  if (grabbedPolygon < 0 || grabbedPolygon >= static_cast<int>(polygons.size()) ||
      grabbedVertex >= static_cast<int>(polygons[grabbedPolygon].size())) {
    notice = Notice::Text;
    text = "The arrow keys move the vertex dragged last";
    return false;
  }
  Record &r = InClickOrder(grabbedPolygon, grabbedVertex);
  const int nx = std::min(std::max(r.x + dx, 0), AreaWidth - 1);
  const int ny = std::min(std::max(r.y + dy, 0), AreaHeight - 1);
  if (nx == r.x && ny == r.y) {
    return false;
  }
  r.x = nx;
  r.y = ny;
  Reenter(grabbedPolygon);
  return true;
}

bool Model::Delete() {
  notice = Notice::None;
  const int n = static_cast<int>(polygons.size());
  if (selected >= n) {
    notice = Notice::Text;
    text = "Nothing to delete: there is no polygon yet.";
    return false;
  }
  const int s = selected;
  polygons.erase(polygons.begin() + s);
  if (entering && s == n - 1) {
    entering = false;
  }
  // Deleting polygon 2 turns fills 0, 2, 3 into 0, 2.
  std::vector<int> kept;
  for (int f : fills) {
    if (f != s) {
      kept.push_back(f > s ? f - 1 : f);
    }
  }
  fills = kept;
  // The next polygon takes the deleted one's index; after the last one the index steps back, and
  // it stays 0 when none is left.
  selected = std::max(std::min(s, n - 2), 0);
  notice = Notice::Text;
  text = "Polygon " + std::to_string(s + 1) + " deleted; Ctrl+Z brings it back";
  if (grabbedPolygon == s) {
    grabbedPolygon = -1;
  } else if (grabbedPolygon > s) {
    --grabbedPolygon;
  }
  Reenter(-1);
  return true;
}

void Model::Reenter(int edited) {
  int start = 0; // the polygon's separator
  for (std::size_t i = 0; i < polygons.size(); ++i) {
    std::vector<Record> &p = polygons[i];
    // Each record's place in the order of the clicks gives its tag when entered anew.
    std::vector<Record> clicks = p;
    std::stable_sort(clicks.begin(), clicks.end(),
                     [](const Record &a, const Record &b) { return a.tag < b.tag; });
    for (Record &r : p) {
      const auto place = std::find_if(clicks.begin(), clicks.end(),
                                      [&r](const Record &c) { return c.tag == r.tag; }) -
                         clicks.begin();
      r.tag = start + 1 + static_cast<int>(place);
    }
    // Must follow the loop above, which looks the records up in `clicks` by their old tags.
    for (std::size_t k = 0; k < clicks.size(); ++k) {
      clicks[k].tag = start + 1 + static_cast<int>(k);
    }
    const bool filled = std::find(fills.begin(), fills.end(), static_cast<int>(i)) != fills.end();
    // Turns `clicks` rather than `p`, so that of two equal lowest vertices the one clicked first
    // leads.
    if (static_cast<int>(i) == edited && filled && p.size() >= 3 &&
        static_cast<int>(p.size()) <= kPolygonVertices) {
      p = Rotated(clicks);
    }
    start += 1 + static_cast<int>(p.size());
  }
  Index();
}

bool Model::SameState(const Model &o) const {
  return SamePolygons(polygons, o.polygons) && entering == o.entering &&
         selectMode == o.selectMode && applyToAll == o.applyToAll && selected == o.selected &&
         fillColor == o.fillColor && fills == o.fills && indexed == o.indexed;
}

// ---- the history ----

void History::Push(Step step) {
  steps_.resize(done_);
  steps_.push_back(std::move(step));
  if (steps_.size() > kSteps) {
    steps_.pop_front();
  }
  done_ = steps_.size();
}

// A part on which `from` and `to` agree keeps its present value: a box ticked after a Fill stays
// ticked when that Fill is undone.
void History::Set(Model &model, const Model &from, const Model &to) {
  if (!SamePolygons(from.polygons, to.polygons)) {
    model.polygons = to.polygons;
  }
  if (from.entering != to.entering) {
    model.entering = to.entering;
  }
  if (from.selectMode != to.selectMode) {
    model.selectMode = to.selectMode;
  }
  if (from.applyToAll != to.applyToAll) {
    model.applyToAll = to.applyToAll;
  }
  if (from.selected != to.selected) {
    model.selected = to.selected;
  }
  if (from.fillColor != to.fillColor) {
    model.fillColor = to.fillColor;
    model.dialogColor = to.fillColor;
  }
  if (from.fills != to.fills) {
    model.fills = to.fills;
  }
  if (from.indexed != to.indexed) {
    model.indexed = to.indexed;
  }
}

// Walks back from the last step done. After Point, Point, Remove point, the removal sets takenBack
// to 1, which skips the second click, so the first is the one in reach.
std::vector<std::size_t> History::Reach() const {
  std::vector<std::size_t> reach;
  int takenBack = 0;
  for (std::size_t i = done_; i-- > 0;) {
    const Step &s = steps_[i];
    if (s.removes > 0) {
      takenBack += s.removes;
    } else if (s.point) {
      if (takenBack > 0) {
        --takenBack;
        continue;
      }
      reach.push_back(i);
      if (!s.before.entering) {
        break; // the polygon's first click
      }
    } else if (!s.colorOnly) {
      break;
    }
  }
  return reach;
}

// Leaves `done_` alone, because taking back is itself a step that the caller pushes. The clicks
// are undone newest first; the result points into `steps_`, or is null when nothing is in reach.
const History::Step *History::TakeBack(Model &model, bool all) {
  const Step *last = nullptr;
  for (std::size_t i : Reach()) {
    Set(model, steps_[i].after, steps_[i].before);
    last = &steps_[i];
    if (!all) {
      break;
    }
  }
  return last;
}

bool History::Undo(Model &model) {
  if (done_ == 0) {
    return false;
  }
  --done_;
  Set(model, steps_[done_].after, steps_[done_].before);
  return true;
}

bool History::Redo(Model &model) {
  if (done_ == steps_.size()) {
    return false;
  }
  Set(model, steps_[done_].before, steps_[done_].after);
  ++done_;
  return true;
}

} // namespace stress
