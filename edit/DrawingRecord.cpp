/*
 * Compares drawings field by field, picks a note by its language tag, works out which polygons the
 * last Fill covered, and reads the store's vertex table back into polygon records. The functions
 * share no state and work only from their arguments. Both forms of NoteIn return a reference into
 * what they were given, so the drawing or notes must outlive the result.
 */
#include "edit/DrawingRecord.h"

#include <cctype>
#include <cstddef>
#include <utility>

bool operator==(const DrawingPoint &a, const DrawingPoint &b) { return a.x == b.x && a.y == b.y; }

// The same outline listed from another starting vertex compares unequal, since points are matched
// in table order.
bool operator==(const PolygonRecord &a, const PolygonRecord &b) {
  return a.firstClick == b.firstClick && a.points == b.points;
}

bool operator==(const QuestionRecord &a, const QuestionRecord &b) {
  return a.vertex == b.vertex && a.x == b.x && a.y == b.y && a.tables == b.tables;
}

bool operator==(const NoteTranslation &a, const NoteTranslation &b) {
  return a.language == b.language && a.text == b.text;
}

bool operator==(const CompareRecord &a, const CompareRecord &b) {
  return a.rule == b.rule && a.rounding == b.rounding;
}

bool operator==(const DrawingRecord &a, const DrawingRecord &b) {
  return a.entering == b.entering && a.fillColor == b.fillColor && a.applyToAll == b.applyToAll &&
         a.selected == b.selected && a.title == b.title && a.note == b.note && a.notes == b.notes &&
         a.polygons == b.polygons && a.fills == b.fills && a.questions == b.questions &&
         a.compare == b.compare;
}

namespace {

// Whether the tag `tag` ("de", "de-AT", "DE_at") is of the language `language` ("de").
bool TagOf(const std::string &tag, const std::string &language) {
  // The length check also keeps `tag[i]` in range in the loop below.
  if (language.empty() || tag.size() < language.size()) {
    return false;
  }
  for (std::size_t i = 0; i < language.size(); ++i) {
    // The casts matter: std::tolower is undefined for a negative char other than EOF.
    if (std::tolower(static_cast<unsigned char>(tag[i])) !=
        std::tolower(static_cast<unsigned char>(language[i]))) {
      return false;
    }
  }
  // After the matching prefix the tag must end or go on with a separator, so "de" takes "de-AT"
  // but not "den".
  return tag.size() == language.size() || tag[language.size()] == '-' ||
         tag[language.size()] == '_';
}

} // namespace

const std::string &NoteIn(const std::string &note, const std::vector<NoteTranslation> &notes,
                          const std::string &language) {
  for (const NoteTranslation &n : notes) {
    if (TagOf(n.language, language)) {
      return n.text;
    }
  }
  return note;
}

const std::string &NoteIn(const DrawingRecord &drawing, const std::string &language) {
  return NoteIn(drawing.note, drawing.notes, language);
}

std::vector<int> LastFillPolygons(const DrawingRecord &drawing) {
  if (drawing.fills.empty()) {
    return {};
  }
  const int closed = static_cast<int>(drawing.polygons.size()) - (drawing.entering ? 1 : 0);
  const std::size_t n = static_cast<std::size_t>(closed);
  // With 3 closed polygons and 5 fills, the last three fills must be of polygons 0, 1 and 2, in
  // one colour. One mismatch empties `all`, and the last fill's polygon is returned alone.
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
    // A separator with no vertices after it yields no polygon.
    if (end > a + 1) {
      // A vertex's tag is the index its record had when it was clicked: the smallest tag of the
      // polygon is its first click, wherever the fill's rotation has moved it.
      PolygonRecord polygon;
      for (int i = a + 1; i < end; ++i) {
        // Tags 3, 1, 2 give firstClick 1.
        if (v[i].tag < v[a + 1 + polygon.firstClick].tag) {
          polygon.firstClick = i - (a + 1);
        }
        polygon.points.push_back({v[i].x, v[i].y});
      }
      polygons.push_back(std::move(polygon));
    }
    // `end` is at least a + 1, so the scan always advances, and the record that stopped the run is
    // examined next.
    a = end;
  }
  return polygons;
}
