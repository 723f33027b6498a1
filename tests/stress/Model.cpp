#include "Model.h"

#include <algorithm>

namespace stress {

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
  table.resize(kRecords);
  return table;
}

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
      if (xmin < x && x < xmax && ymin < y && y < ymax) {
        selected = static_cast<int>(i);
        hit = selected;
        break;
      }
    }
    undoable = 0;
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
  const int tag = Records();
  polygons.back().push_back({tag, x, y});
  ++undoable;
}

void Model::Index() {
  indexed.clear();
  int start = 0;
  for (const auto &p : polygons) {
    indexed.push_back({start + 1, static_cast<int>(p.size())});
    start += 1 + static_cast<int>(p.size());
  }
}

void Model::RightClick() {
  notice = Notice::None;
  entering = false;
  undoable = 0;
  Index();
}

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
  while (k < v.size() && v[k].x == v[0].x && v[k].y == v[0].y) {
    ++k;
  }
  bool line = true;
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
  undoable = 0;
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
    if (p.size() >= 3 && static_cast<int>(p.size()) <= kPolygonVertices) {
      p = Rotated(p);
    }
  }
  return filled;
}

void Model::Select() {
  notice = Notice::None;
  undoable = 0;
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
  undoable = 0;
}

void Model::Erase() {
  notice = Notice::None;
  undoable = 0;
}

void Model::Scan() { notice = Notice::None; }

void Model::TakeBack(bool all) {
  if (!entering || undoable == 0) {
    return;
  }
  do {
    polygons.back().pop_back();
    --undoable;
    if (polygons.back().empty()) {
      polygons.pop_back();
      entering = false;
    }
  } while (all && undoable > 0);
  notice = Notice::None;
}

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

} // namespace stress
