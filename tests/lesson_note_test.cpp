// A lesson's note in several languages: each note read with its xml:lang, kept through saving and
// opening again in the file's order, and the one for a user's language chosen by its tag.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgWriter.h"

namespace {

using namespace svgtest;

std::string NotesText(const DrawingRecord &d) {
  std::string text = "[" + d.note + "]";
  for (const NoteTranslation &n : d.notes) {
    text += " " + n.language + ":[" + n.text + "]";
  }
  return text;
}

std::string Drawing(const std::string &notes) {
  return Document("<metadata><fillora:drawing>" + notes +
                  "</fillora:drawing></metadata>\n<polygon points=\"10,10 50,10 30,40\"/>");
}

struct ReadCase {
  const char *name;
  const char *notes;
  const char *read;
};

// The notes as read: every language kept with its tag as written, the first note of each.
const ReadCase ReadCases[] = {
    {"one untagged note", "<fillora:note>Row 11</fillora:note>", "[Row 11]"},
    {"translations beside the untagged note, in the file's order",
     "<fillora:note xml:lang=\"es\">Fila 11</fillora:note><fillora:note>Row 11</fillora:note>"
     "<fillora:note xml:lang=\"de\">Zeile 11</fillora:note>",
     "[Row 11] es:[Fila 11] de:[Zeile 11]"},
    {"a second untagged note is not the first's translation",
     "<fillora:note>Row 11</fillora:note><fillora:note>Row 12</fillora:note>"
     "<fillora:note xml:lang=\"de\">Zeile 11</fillora:note>",
     "[Row 11] de:[Zeile 11]"},
    {"a second note of one tag leaves the first",
     "<fillora:note xml:lang=\"de\">Zeile 11</fillora:note>"
     "<fillora:note xml:lang=\"de\">Zeile 12</fillora:note>",
     "[] de:[Zeile 11]"},
    {"tags of one language with regions are kept apart, as written",
     "<fillora:note xml:lang=\"de-AT\">Zeile 11</fillora:note>"
     "<fillora:note xml:lang=\"de\">Zeile 11.</fillora:note>",
     "[] de-AT:[Zeile 11] de:[Zeile 11.]"},
    {"a note in lines is read on one line, like the untagged one",
     "<fillora:note xml:lang=\"es\">Fila\n   11</fillora:note>", "[] es:[Fila 11]"},
    {"a lang attribute of no namespace is no tag",
     "<fillora:note lang=\"de\">Row 11</fillora:note>", "[Row 11]"},
};

TEST(LessonNotes, AreReadWithTheirLanguages) {
  for (const ReadCase &c : ReadCases) {
    const SvgReading reading = Read(Drawing(c.notes));
    ASSERT_FALSE(reading.refused) << c.name << ": " << reading.problem;
    EXPECT_EQ(NotesText(reading.drawing), c.read) << c.name;
  }
}

// Saved and opened again, a drawing keeps every note with its language, and writes the same
// bytes again: a lesson saved under another name loses none of its translations.
TEST(LessonNotes, RoundTripThroughSaveAndOpen) {
  DrawingRecord d;
  d.polygons = {{{{10, 10}, {50, 10}, {30, 40}}, 0}};
  d.note = "Row 11 is painted from 10 to 49";
  d.notes = {{"de", "Zeile 11 wird von 10 bis 49 gemalt"},
             {"es-MX", "La fila 11 se pinta de 10 a 49 <sin> & \"comillas\""},
             {"de-AT", "Zeile 11: 10 bis 49"}};
  const QByteArray bytes = WriteSvg(d);
  EXPECT_NE(bytes.indexOf("<fillora:note xml:lang=\"de\">Zeile 11 wird von 10 bis 49 gemalt"
                          "</fillora:note>"),
            -1)
      << bytes.toStdString();
  const SvgReading reading = ReadSvg(bytes);
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(NotesText(reading.drawing), NotesText(d));
  EXPECT_EQ(WriteSvg(reading.drawing), bytes);

  // Translations without an untagged note are kept too.
  d.note.clear();
  const SvgReading without = ReadSvg(WriteSvg(d));
  EXPECT_EQ(NotesText(without.drawing), NotesText(d));
}

struct ChoiceCase {
  const char *language;
  const char *shown;
};

// The note for each user's language: its own language whatever the region, in the tag's case or
// not; another language, or a code that is only the start of one, gets the untagged note.
const ChoiceCase ChoiceCases[] = {
    {"de", "Zeile"}, {"es", "Fila"}, {"DE", "Zeile"}, {"en", "Row"},
    {"fr", "Row"},   {"d", "Row"},   {"", "Row"},     {"pt", "Linha"},
};

TEST(LessonNotes, TheUsersLanguageChoosesTheNote) {
  DrawingRecord d;
  d.note = "Row";
  d.notes = {{"es-ES", "Fila"}, {"de", "Zeile"}, {"de-AT", "Zeile (AT)"}, {"PT_br", "Linha"}};
  for (const ChoiceCase &c : ChoiceCases) {
    EXPECT_EQ(NoteIn(d, c.language), c.shown) << "language " << c.language;
  }
}

} // namespace
