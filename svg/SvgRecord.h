// The program's own record in a file (svg/SvgFormat.h): fillora:drawing with the editor state,
// the fills in the order they were made, and a lesson's note, questions and rule to compare with;
// and on each shape, fillora:first-click and fillora:entering.
#pragma once

#include <QString>
#include <string>
#include <unordered_set>
#include <vector>

#include "edit/DrawingRecord.h"
#include "svg/SvgAttributes.h"
#include "svg/SvgTags.h"

namespace svg {

struct OwnRecord {
  bool read = false; // the file holds one: the fills and the editor state come from it
  TColor fillColor = clGray;
  bool applyToAll = false;
  int selected = 0; // polygon-table index
  struct Fill {
    int polygon = 0; // from 1, as written
    TColor color = 0;
    qint64 line = 0;
  };
  std::vector<Fill> fills;
  bool noteRead = false;
  QString note;                                  // the untagged one
  std::vector<NoteTranslation> notes;            // those with xml:lang, the first of each tag
  std::unordered_set<std::string> noteLanguages; // the tags of `notes`
  std::vector<QuestionRecord> questions;
  bool compareRead = false;
  CompareRecord compare;
};

// Reads the fillora:drawing element `tags` has just started, to its end. What the reader does
// not know of the namespace (a later version's) is skipped; a second record, or a value that is
// not as the program writes it, refuses the file.
void ReadOwnRecord(Tags &tags, OwnRecord &record);

struct OwnShape {
  int firstClick = 0; // from 0
  bool entering = false;
};

// A shape's own attributes, at `line`.
OwnShape ReadOwnShape(const Attributes &shape, qint64 line);

// The record's state, fills, note, questions and rule onto `drawing`, of which `closed` polygons
// are closed; a fill of another polygon refuses the file at the fill's line.
void RestoreOwnRecord(const OwnRecord &record, int closed, DrawingRecord &drawing);

} // namespace svg
