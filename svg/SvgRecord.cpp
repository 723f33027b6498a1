/*
 * Turns the fillora:drawing element and the fillora attributes of shapes into plain records, and
 * later puts the drawing's record onto a DrawingRecord. ReadOwnRecord takes the editor state from
 * the start tag, then gives each child to ReadChild, which must read it to its own end by Skip or
 * Text so that the loop stops at the right end tag. Values pass through small parsers that return
 * one in range or throw through Refuse. RestoreOwnRecord comes last, as a fill's polygon can be
 * checked only once the closed polygons are counted.
 */
#include "svg/SvgRecord.h"

#include <QStringList>
#include <iterator>
#include <optional>
#include <string>

#include "canvas/DrawingArea.h"
#include "fill/FillChoice.h"
#include "svg/SvgColor.h"
#include "svg/SvgRefusal.h"

namespace svg {

namespace {

// The match is exact: "True", "1" or " true" is refused. Refuse does not return, so no value is
// needed after it.
bool Flag(QStringView text, const char *what, qint64 line) {
  if (text == u"true") {
    return true;
  }
  if (text == u"false") {
    return false;
  }
  Refuse(
      line,
      FILLORA_TEXT("SvgReader", "%1: true or false expected, not %2").Arg(what).Arg(Quoted(text)));
}

// A whole number from `least` to `most`, or none.
std::optional<int> WholeIn(QStringView text, int least, int most) {
  // `ok` must be tested as well as the range: toInt gives 0 for text that is no number, and 0 is a
  // valid row. So " 7 " within 1 to 10 gives 7, while "7.5", "" and "11" give none.
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  return ok && value >= least && value <= most ? std::optional<int>(value) : std::nullopt;
}

// A whole number from 1 to `most`.
int Ordinal(QStringView text, int most, const char *what, qint64 line) {
  const std::optional<int> value = WholeIn(text, 1, most);
  if (!value) {
    Refuse(line, FILLORA_TEXT("SvgReader", "%1: a number from 1 to %2 expected, not %3")
                     .Arg(what)
                     .Arg(most)
                     .Arg(Quoted(text)));
  }
  // There is a value here, as Refuse throws when there is none.
  return *value;
}

TColor StateColor(QStringView text, const char *what, qint64 line) {
  // The length and the # are tested before ParseColor, so "red" and "#f00" are refused whatever
  // ParseColor would make of them. Nothing is trimmed: a space before the # is refused too.
  const std::optional<TColor> color =
      text.size() == 7 && text.startsWith(u'#') ? ParseColor(text) : std::nullopt;
  if (!color) {
    Refuse(line, FILLORA_TEXT("SvgReader", "%1: a colour #rrggbb expected, not %2")
                     .Arg(what)
                     .Arg(Quoted(text)));
  }
  return *color;
}

// A lesson's question: row="Y", or vertex="X,Y", on the drawing area; or aet-row="Y", the edge
// tables' questions on that row.
QuestionRecord ReadQuestion(const Attributes &question, qint64 line) {
  // This form is settled first and returns, so the tests below deal only with a row and a vertex.
  if (question.Has("aet-row")) {
    if (question.Has("row") || question.Has("vertex")) {
      Refuse(line, FILLORA_TEXT("SvgReader", "question: aet-row alone, without a row or a vertex"));
    }
    const std::optional<int> y = WholeIn(question.Value("aet-row"), 0, AreaHeight - 1);
    if (!y) {
      Refuse(line,
             FILLORA_TEXT("SvgReader", "question aet-row: a row from 0 to %1 expected, not %2")
                 .Arg(AreaHeight - 1)
                 .Arg(Quoted(question.Value("aet-row"))));
    }
    QuestionRecord read;
    read.tables = true;
    read.y = *y;
    return read;
  }
  const bool row = question.Has("row");
  const bool vertex = question.Has("vertex");
  // Equal means both are given or neither is; `row` then tells which, and picks the message.
  if (row == vertex) {
    Refuse(line, row ? FILLORA_TEXT("SvgReader", "question: a row or a vertex, not both")
                     : FILLORA_TEXT("SvgReader", "question: a row or a vertex expected, as "
                                                 "row=\"120\" or vertex=\"30,120\""));
  }
  QuestionRecord read;
  read.vertex = vertex;
  if (row) {
    const std::optional<int> y = WholeIn(question.Value("row"), 0, AreaHeight - 1);
    if (!y) {
      Refuse(line, FILLORA_TEXT("SvgReader", "question row: a row from 0 to %1 expected, not %2")
                       .Arg(AreaHeight - 1)
                       .Arg(Quoted(question.Value("row"))));
    }
    read.y = *y;
    return read;
  }
  const QString text = question.Value("vertex");
  // "30,120" gives two parts, x 30 and y 120. "30" or "30,120,5" gives another count, which leaves
  // both numbers empty and is refused below. WholeIn trims each part, so "30, 120" is read as
  // well.
  const QStringList parts = text.split(u',');
  const std::optional<int> x =
      parts.size() == 2 ? WholeIn(parts[0], 0, AreaWidth - 1) : std::nullopt;
  const std::optional<int> y =
      parts.size() == 2 ? WholeIn(parts[1], 0, AreaHeight - 1) : std::nullopt;
  if (!x || !y) {
    Refuse(line, FILLORA_TEXT("SvgReader", "question vertex: a point x,y with x from 0 to %1 and y "
                                           "from 0 to %2 expected, not %3")
                     .Arg(AreaWidth - 1)
                     .Arg(AreaHeight - 1)
                     .Arg(Quoted(text)));
  }
  read.x = *x;
  read.y = *y;
  return read;
}

// "A", "B" or "C": the names of `all` as `name` gives them.
template <typename All, typename Name> std::string Names(const All &all, Name name) {
  std::string list;
  for (std::size_t i = 0; i < std::size(all); ++i) {
    // The first name is tested for before the last, so a list of one gets no joining word. Of
    // three names, the second gets the comma and the third, where i + 1 is the size, the " or ".
    list += (i == 0 ? "\"" : i + 1 == std::size(all) ? " or \"" : ", \"") + name(all[i]) + "\"";
  }
  return list;
}

// The rule a lesson compares with, and its rounding (optional), named as the scan view names
// them.
CompareRecord ReadCompare(const Attributes &compare, qint64 line) {
  CompareRecord read;
  if (!compare.Has("rule")) {
    Refuse(line, FILLORA_TEXT("SvgReader", "compare: a rule expected: %1")
                     .Arg(Names(ComparedRules, RuleName)));
  }
  read.rule = compare.Value("rule").toStdString();
  // The name is stored before it is tested, but a refusal throws, so no record with an unknown
  // rule is returned.
  if (!RuleNamed(read.rule)) {
    Refuse(line, FILLORA_TEXT("SvgReader", "compare rule: %1 expected, not %2")
                     .Arg(Names(ComparedRules, RuleName))
                     .Arg(Quoted(compare.Value("rule"))));
  }
  // Without the attribute, `rounding` stays as CompareRecord sets it up.
  if (compare.Has("rounding")) {
    read.rounding = compare.Value("rounding").toStdString();
    if (!RoundingNamed(read.rounding)) {
      Refuse(line, FILLORA_TEXT("SvgReader", "compare rounding: %1 expected, not %2")
                       .Arg(Names(ComparedRoundings, RoundingName))
                       .Arg(Quoted(compare.Value("rounding"))));
    }
  }
  return read;
}

// The polygon stays counted from 1 and is held only to MaxPolygons here. The line is kept with it
// because RestoreOwnRecord may still refuse the fill, long after its tag was read.
OwnRecord::Fill ReadFill(const Attributes &fill, qint64 line) {
  OwnRecord::Fill read;
  read.line = line;
  read.polygon = Ordinal(fill.Value("polygon"), Fillora::MaxPolygons, "fill polygon", line);
  read.color = StateColor(fill.Value("color"), "fill color", line);
  return read;
}

// The editor state, on fillora:drawing itself.
void ReadState(const Attributes &drawing, qint64 line, OwnRecord &record) {
  // An attribute that is not given leaves the default of OwnRecord in place.
  if (drawing.Has("fill-color")) {
    record.fillColor = StateColor(drawing.Value("fill-color"), "fill-color", line);
  }
  if (drawing.Has("apply-for-all")) {
    record.applyToAll = Flag(drawing.Value("apply-for-all"), "apply-for-all", line);
  }
  if (drawing.Has("selected")) {
    // Written from 1, kept from 0: selected="3" becomes index 2.
    record.selected =
        Ordinal(drawing.Value("selected"), Fillora::MaxPolygons, "selected", line) - 1;
  }
}

// A note, just started: the untagged one, or one in the language its xml:lang names. The first of
// each is kept.
void ReadNote(Tags &tags, OwnRecord &record) {
  const std::string language = tags.TagAttributes().XmlLang().trimmed().toStdString();
  if (language.empty()) {
    // The flag is tested and not the text, so that an empty first note still counts as the one to
    // keep.
    if (record.noteRead) {
      tags.Skip();
      return;
    }
    record.noteRead = true;
    record.note = tags.Text();
    return;
  }
  // insert tells in `second` whether the tag is new. Tags are compared as written, so "de" and
  // "DE" are two languages.
  if (!record.noteLanguages.insert(language).second) {
    tags.Skip();
    return;
  }
  record.notes.push_back({language, tags.Text().toStdString()});
}

// One child of fillora:drawing, just started.
void ReadChild(Tags &tags, OwnRecord &record) {
  // An element of another namespace gets an empty name and so falls through to the last branch,
  // even if it is called fill or note.
  const QStringView name = tags.IsOurs() ? tags.Name() : QStringView();
  const qint64 line = tags.Line();
  if (name == u"fill") {
    record.fills.push_back(ReadFill(tags.TagAttributes(), line));
    // The attributes were a temporary of the statement before, so they are gone by the time Skip
    // reads on and the reader can use their list again.
    tags.Skip();
  } else if (name == u"question") {
    record.questions.push_back(ReadQuestion(tags.TagAttributes(), line));
    tags.Skip();
  } else if (name == u"compare") {
    // Tested before the attributes are read, so a second element is refused even if it repeats the
    // first.
    if (record.compareRead) {
      Refuse(line, FILLORA_TEXT("SvgReader",
                                "a second fillora:compare: a lesson compares with one rule"));
    }
    record.compareRead = true;
    record.compare = ReadCompare(tags.TagAttributes(), line);
    tags.Skip();
  } else if (name == u"note") {
    ReadNote(tags, record);
  } else {
    tags.Skip(); // from a later version, or another program's
  }
}

} // namespace

// The `read` flag is set before anything is taken from the tag, so a second element is refused
// even when the first one was empty.
void ReadOwnRecord(Tags &tags, OwnRecord &record) {
  if (record.read) {
    Refuse(tags.Line(),
           FILLORA_TEXT("SvgReader", "a second fillora:drawing: a file holds one drawing"));
  }
  record.read = true;
  ReadState(tags.TagAttributes(), tags.Line(), record);
  // Next passes over text and comments. As ReadChild takes each child's end tag, the first end tag
  // seen here is that of fillora:drawing itself.
  while (tags.Next() == QXmlStreamReader::StartElement) {
    ReadChild(tags, record);
  }
}

OwnShape ReadOwnShape(const Attributes &shape, qint64 line) {
  OwnShape own;
  if (shape.HasOurs("first-click")) {
    // first-click="1" is the first vertex and becomes 0, the same as when nothing is given.
    own.firstClick =
        Ordinal(shape.OurValue("first-click"), Fillora::MaxPolygonVertices, "first-click", line) -
        1;
  }
  // Flag is called only when the attribute is there, as it would refuse an empty text.
  own.entering = shape.HasOurs("entering") && Flag(shape.OurValue("entering"), "entering", line);
  return own;
}

// The fills are appended in the order they were read, and the other fields are overwritten. A
// refusal can come after some fills are already in `drawing`, so the caller must drop it then.
void RestoreOwnRecord(const OwnRecord &record, int closed, DrawingRecord &drawing) {
  for (const OwnRecord::Fill &fill : record.fills) {
    // With 3 closed polygons, polygon 3 is the last one allowed and is stored as index 2.
    if (fill.polygon > closed) {
      Refuse(fill.line,
             FILLORA_TEXT("SvgReader", "fill polygon: the drawing has %1 closed polygons, not %2")
                 .Arg(closed)
                 .Arg(fill.polygon));
    }
    drawing.fills.push_back({fill.polygon - 1, fill.color});
  }
  drawing.fillColor = record.fillColor;
  drawing.applyToAll = record.applyToAll;
  drawing.selected = record.selected;
  drawing.note = record.note.toStdString();
  drawing.notes = record.notes;
  drawing.questions = record.questions;
  drawing.compare = record.compare;
}

} // namespace svg
