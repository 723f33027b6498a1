// A drawing as a file keeps it: the polygons in drawing order, the fills made since the last
// Erase, the editor state that goes with them and what a lesson asks of the scan view
// (edit/DrawingReplay.h rebuilds the store and the drawing area from it).
#pragma once

#include <string>
#include <vector>

#include "store/Fillora.h"

struct DrawingPoint {
  int x = 0;
  int y = 0;
};

struct PolygonRecord {
  std::vector<DrawingPoint> points; // in the order of the vertex table
  // The position in `points` of the vertex that was clicked first. The fill moves a polygon's
  // lowest vertex to the front, so this is not always 0.
  int firstClick = 0;
};

struct FillRecord {
  int polygon = 0; // index in drawing order
  TColor color = clGray;
};

// A question a lesson asks first in the scan view's exercises: where row y meets the outline, or
// for a vertex, which case of the vertex rule enters the edge that leaves the vertex at (x, y);
// or with `tables`, the questions of the Edge tables tab on row y. Rows and points are the
// drawing area's.
struct QuestionRecord {
  bool vertex = false;
  int x = 0; // vertices only
  int y = 0;
  bool tables = false;
};

// The rule a lesson compares the fill with, and its rounding, by the names the scan view gives
// them (fill/FillChoice.h: RuleName, RoundingName).
struct CompareRecord {
  std::string rule;     // empty: the lesson names none
  std::string rounding; // empty: the fill's own
};

// A lesson's note in another language, as the file tags it (xml:lang: "de", "es-MX").
struct NoteTranslation {
  std::string language;
  std::string text;
};

struct DrawingRecord {
  std::vector<PolygonRecord> polygons;
  bool entering = false;         // the last polygon is still being entered: no right click yet
  std::vector<FillRecord> fills; // since the last Erase, in the order they were made
  TColor fillColor = clGray;
  bool applyToAll = false;
  int selected = 0;                      // polygon-table index
  std::string title;                     // one line each; empty when the file has none
  std::string note;                      // the untagged one, in English
  std::vector<NoteTranslation> notes;    // its translations, in the file's order
  std::vector<QuestionRecord> questions; // in the order they are asked
  CompareRecord compare;
};

bool operator==(const DrawingPoint &a, const DrawingPoint &b);
bool operator==(const PolygonRecord &a, const PolygonRecord &b);
// Inline: the history compares the fills of every step, all of them kept since the last Erase.
inline bool operator==(const FillRecord &a, const FillRecord &b) {
  return a.polygon == b.polygon && a.color == b.color;
}
bool operator==(const QuestionRecord &a, const QuestionRecord &b);
bool operator==(const NoteTranslation &a, const NoteTranslation &b);
bool operator==(const CompareRecord &a, const CompareRecord &b);
bool operator==(const DrawingRecord &a, const DrawingRecord &b);
inline bool operator!=(const DrawingRecord &a, const DrawingRecord &b) { return !(a == b); }

// The note to show a user whose language is `language` (a code: "de"): the first translation
// whose tag names that language, whatever its region ("de-AT" too), else the untagged note.
const std::string &NoteIn(const DrawingRecord &drawing, const std::string &language);
const std::string &NoteIn(const std::string &note, const std::vector<NoteTranslation> &notes,
                          const std::string &language);

// The polygons of the store's vertex table: each separator with the vertex records after it.
std::vector<PolygonRecord> PolygonsOf(const Fillora &store);

// The polygons of the drawing's last Fill, as far as the fills tell: with Apply for all, fills that
// end with one of every closed polygon in drawing order, all in one colour, are what one Fill
// makes then, and are all of them; otherwise the last fill's polygon. None without fills.
std::vector<int> LastFillPolygons(const DrawingRecord &drawing);
