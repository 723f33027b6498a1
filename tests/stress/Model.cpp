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
  if (selectMode) {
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
        break;
      }
    }
    undoable = 0;
    return;
  }
  if (Refuses() != Refusal::None) {
    refusal = true;
    return;
  }
  refusal = false;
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

std::vector<int> Model::Fill() {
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
  undoable = 0;
  Index();
  selectMode = true;
}

void Model::PolygonMode() { selectMode = false; }

void Model::New() {
  polygons.clear();
  indexed.clear();
  entering = false;
  selectMode = false;
  applyToAll = false;
  selected = 0;
  refusal = false;
  undoable = 0;
}

void Model::Erase() { undoable = 0; }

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
  refusal = false;
}

void Model::Check() { applyToAll = !applyToAll; }

void Model::Colour(std::uint32_t rgb, bool confirm) {
  if (confirm) {
    fillColor = rgb;
    dialogColor = rgb;
  }
}

} // namespace stress
