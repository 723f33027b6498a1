// The program's own record in a file: the editor state, the fills, a lesson's note, questions
// and rule, the shapes' own attributes; read alone from the record's element, and through whole
// files with every refusal.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgRecord.h"

namespace {

using namespace svgtest;

// Writes the questions in list order, joined by "; ", so that a test can compare a whole list with
// one string. A question with tables set is written as aet-row and its y, one with vertex set as
// its x,y, and the rest as a row with y alone. A vertex 30,120 followed by a row 121 gives "vertex
// 30,120; row 121"; an empty list gives an empty string.
std::string QuestionsText(const std::vector<QuestionRecord> &questions) {
  std::string text;
  for (const QuestionRecord &q : questions) {
    // The text is still empty at the first question, so no separator leads the list.
    text += text.empty() ? "" : "; ";
    // tables is tested before vertex, so a question with both set would show as an aet-row.
    text += q.tables   ? "aet-row " + std::to_string(q.y)
            : q.vertex ? "vertex " + std::to_string(q.x) + "," + std::to_string(q.y)
                       : "row " + std::to_string(q.y);
  }
  return text;
}

// The record read from its element alone, with no drawing around it.
TEST(SvgRecord, IsReadFromItsElementAlone) {
  const QByteArray element = R"(<fillora:drawing xmlns:fillora="https://fillora.github.io/drawing"
      fill-color="#0000ff" selected="3"><fillora:fill polygon="2" color="#00ff00"/>
      <fillora:note>Two
        lines</fillora:note><fillora:note>a second note</fillora:note>
      <fillora:question vertex="5,6"/><other/></fillora:drawing><after/>)";
  svg::Tags tags(element);
  // ReadOwnRecord is called with the reader already on the record's start tag, so the test stops
  // here if that tag was not reached.
  ASSERT_EQ(tags.Next(), QXmlStreamReader::StartElement);
  svg::OwnRecord record;
  svg::ReadOwnRecord(tags, record);
  EXPECT_TRUE(record.read);
  // Colours are held as 0x00BBGGRR: #0000ff in the file, pure blue, becomes 0xFF0000.
  EXPECT_EQ(record.fillColor, 0xFF0000u);
  // The element has no apply-for-all attribute, and its absence reads as false.
  EXPECT_FALSE(record.applyToAll);
  // selected counts from 1 in the file and from 0 in the record, so 3 becomes 2.
  EXPECT_EQ(record.selected, 2);
  ASSERT_EQ(record.fills.size(), 1u);
  // Unlike selected, a fill's polygon keeps the file's count from 1 at this stage;
  // RestoreOwnRecord takes the 1 off once it knows how many closed polygons there are.
  EXPECT_EQ(record.fills[0].polygon, 2);
  EXPECT_EQ(record.fills[0].color, 0x00FF00u);
  // The fill keeps the line it was read from, so that a refusal found after the record has been
  // read can still point at it.
  EXPECT_EQ(record.fills[0].line, 2);
  EXPECT_EQ(record.note, "Two lines") << "the first note, on one line";
  EXPECT_EQ(QuestionsText(record.questions), "vertex 5,6");
  EXPECT_EQ(tags.Name(), u"drawing") << "read to its end";
  svg::Tags again(element);
  again.Next();
  EXPECT_EQ(RefusalOf([&] { svg::ReadOwnRecord(again, record); }),
            "line 1: a second fillora:drawing: a file holds one drawing");
}

// RestoreOwnRecord gets a record filled by hand, so the check on fill numbers is tested without
// any XML. The same record is refused for two closed polygons and taken for three.
TEST(SvgRecord, FillsOfPolygonsThatAreNotClosedAreRefused) {
  svg::OwnRecord record;
  record.read = true;
  record.fills = {{1, 0x808080, 4}, {3, 0x000000, 5}};
  DrawingRecord drawing;
  EXPECT_EQ(RefusalOf([&] { svg::RestoreOwnRecord(record, 2, drawing); }),
            "line 5: fill polygon: the drawing has 2 closed polygons, not 3");
  // A fresh drawing is used, so nothing the refused attempt may have left behind can count towards
  // the two fills expected here.
  DrawingRecord restored;
  // RefusalOf gives "(taken)" when the call refuses nothing; otherwise it gives the message with
  // its line in front.
  EXPECT_EQ(RefusalOf([&] { svg::RestoreOwnRecord(record, 3, restored); }), "(taken)");
  ASSERT_EQ(restored.fills.size(), 2u);
  EXPECT_EQ(restored.fills[1].polygon, 2) << "from 1 in the file, from 0 in the drawing";
}

TEST(Svg, TheProgramsOwnRecordRestoresTheEditorState) {
  // The document mixes known parts with unknown ones: the later attribute, the hint with its
  // vertex child, the rule element and the unknown attribute on the second polygon. They must
  // neither refuse the file nor make the reading lossy. Line breaks and runs of spaces in the
  // title and the note are there to be folded into single spaces.
  const SvgReading reading = Read(Document(R"svg(
    <title> The   quadrilateral </title>
    <metadata>
      <fillora:drawing fill-color="#3366cc" apply-for-all="true" selected="2" fillora:later="x">
        <fillora:hint row="120"><fillora:vertex n="2"/></fillora:hint>
        <fillora:note>Row 120 meets
          the outline once.</fillora:note>
        <fillora:fill polygon="2" color="#00ff00"/>
        <fillora:fill polygon="1" color="#808080"/>
        <fillora:fill polygon="2" color="#ff0000"/>
      </fillora:drawing>
    </metadata>
    <fillora:rule kind="later"/>
    <rect width="610" height="500" fill="#ffffe1" fillora:background="true"/>
    <polygon points="120,180 30,120 50,20 150,60" fill="#ff0000" fillora:first-click="3"/>
    <polygon points="300,300 400,300 350,400" fill="#000000" fillora:unknown="1"/>
    <polyline points="500,100 550,150" fill="none" fillora:entering="true"/>)svg"));
  // Stops the test on a refusal, because the checks below index into the polygons, which a refused
  // file need not have filled.
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  EXPECT_TRUE(reading.restorable);
  EXPECT_TRUE(reading.Lossless());
  const DrawingRecord &d = reading.drawing;
  // The polyline marked as entering comes last and is kept with its two points, though it is not
  // yet a closed polygon.
  EXPECT_EQ(Text(d.polygons), "120,180 30,120 50,20 150,60 | 300,300 400,300 350,400 | "
                              "500,100 550,150");
  // first-click counts from 1 in the file and from 0 in the drawing: 3 becomes 2. The second
  // polygon has no such attribute and starts at 0.
  EXPECT_EQ(d.polygons[0].firstClick, 2);
  EXPECT_EQ(d.polygons[1].firstClick, 0);
  EXPECT_TRUE(d.entering);
  // #3366cc has its red and blue bytes swapped on the way in, giving 0xCC6633.
  EXPECT_EQ(d.fillColor, 0xCC6633u);
  EXPECT_TRUE(d.applyToAll);
  EXPECT_EQ(d.selected, 1);
  EXPECT_EQ(d.title, "The quadrilateral");
  EXPECT_EQ(d.note, "Row 120 meets the outline once.");
  // The record's fills, not the shapes' colours.
  ASSERT_EQ(d.fills.size(), 3u);
  // Fills keep the file's order and their repeats: the file's polygons 2, 1, 2 become 1, 0, 1. The
  // second fill of a polygon is not merged with the first, and the two shapes' own fill colours
  // add nothing, so the count stays at three.
  EXPECT_EQ(d.fills[0].polygon, 1);
  EXPECT_EQ(d.fills[0].color, 0x00FF00u);
  EXPECT_EQ(d.fills[1].polygon, 0);
  EXPECT_EQ(d.fills[2].color, 0x0000FFu);
  // For a lossless reading that has a note, the message is the note itself, without the file's
  // name.
  EXPECT_EQ(SvgReadingMessage(reading, "quad.svg"), "Row 120 meets the outline once.");
}

// ---- what a lesson asks of the scan view ----

struct LessonCase {
  const char *name;
  std::string record; // the children of fillora:drawing
  // The expected list in the form QuestionsText writes; an empty string means that no question may
  // be found.
  std::string questions;
  // The expected rule, then its rounding. An empty pair means that no comparison is asked for, and
  // an empty rounding that the file named none.
  CompareRecord compare;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LessonCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LessonCase &c, std::ostream *out) { *out << c.name; }

// Adds nothing to its base; it ties the parameter type to the suite name that TEST_P and the
// instantiation below share.
class ReadLessons : public testing::TestWithParam<LessonCase> {};

TEST_P(ReadLessons, GiveTheQuestionsAndTheRule) {
  const LessonCase &c = GetParam();
  // The case's children are wrapped in a record, and one closed polygon of three points follows
  // it, because the case with a fill of polygon 1 would be refused in a drawing without polygons.
  const SvgReading reading = Read(Document("<metadata><fillora:drawing>" + c.record +
                                           "</fillora:drawing></metadata>" + Polygons(1, 3)));
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  // Children and attributes that are passed over, such as hint or speed, do not count as a loss.
  EXPECT_TRUE(reading.Lossless());
  EXPECT_EQ(QuestionsText(reading.drawing.questions), c.questions);
  EXPECT_EQ(reading.drawing.compare.rule, c.compare.rule);
  EXPECT_EQ(reading.drawing.compare.rounding, c.compare.rounding);
}

// The accepted edges are rows 0 and 499 and vertices 0,0 and 609,499. Repeated questions stay
// repeated, and questions keep their order even with a fill between them. A rounding that names
// the default is kept as written, not reduced to the empty string that a rule without a rounding
// gives.
INSTANTIATE_TEST_SUITE_P(
    Svg, ReadLessons,
    testing::Values(
        LessonCase{"none", "<fillora:note>A note</fillora:note>", "", {}},
        LessonCase{"rows_and_vertices_in_file_order",
                   R"(<fillora:question row="120"/><fillora:question vertex="30,120"/>
                      <fillora:fill polygon="1" color="#808080"/>
                      <fillora:question row="121"/><fillora:question vertex="150,60"/>)",
                   "row 120; vertex 30,120; row 121; vertex 150,60",
                   {}},
        LessonCase{"the_area_s_edges",
                   R"(<fillora:question row="0"/><fillora:question row="499"/>
                      <fillora:question vertex="0,0"/><fillora:question vertex="609,499"/>)",
                   "row 0; row 499; vertex 0,0; vertex 609,499",
                   {}},
        LessonCase{"spaces_around_the_numbers",
                   R"(<fillora:question vertex=" 30 , 120 "/>)",
                   "vertex 30,120",
                   {}},
        LessonCase{"the_edge_tables_questions_on_a_row",
                   R"(<fillora:question aet-row="120"/><fillora:question row="120"/>)",
                   "aet-row 120; row 120",
                   {}},
        LessonCase{"the_same_question_twice",
                   R"(<fillora:question row="120"/><fillora:question row="120"/>)",
                   "row 120; row 120",
                   {}},
        LessonCase{"later_versions_attributes_and_children_ignored",
                   R"(<fillora:question row="120" fillora:later="1"><fillora:hint/>
                      </fillora:question><fillora:compare rule="No shortening" speed="2"/>)",
                   "row 120",
                   {"No shortening", ""}},
        LessonCase{"a_rule_alone",
                   R"(<fillora:compare rule="Previous vertex only"/>)",
                   "",
                   {"Previous vertex only", ""}},
        LessonCase{"a_rule_and_its_rounding",
                   R"(<fillora:compare rule="Fillora's rule" rounding="To the nearest column"/>)",
                   "",
                   {"Fillora's rule", "To the nearest column"}},
        LessonCase{"the_default_rounding_named",
                   R"(<fillora:compare rule="No shortening"
                                       rounding="Toward the edge's first point"/>)",
                   "",
                   {"No shortening", "Toward the edge's first point"}}),
    CaseName<LessonCase>);

class RecordRefusals : public testing::TestWithParam<RefusalCase> {};

// The work is in ExpectRefusal, which gets the document, the line and the message of the case.
TEST_P(RecordRefusals, NameTheLineAndWhatIsWrong) { ExpectRefusal(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Svg, RecordRefusals,
    testing::Values(
        RefusalCase{"fill_of_a_polygon_not_there",
                    Document("<metadata><fillora:drawing>\n<fillora:fill polygon=\"2\" "
                             "color=\"#000000\"/></fillora:drawing></metadata>" +
                             Polygons(1, 3)),
                    4, "fill polygon: the drawing has 1 closed polygons, not 2"},
        RefusalCase{"fill_of_the_polygon_being_entered",
                    Document("<metadata><fillora:drawing>\n<fillora:fill polygon=\"1\" "
                             "color=\"#000000\"/></fillora:drawing></metadata>"
                             "<polyline points=\"1,1 5,5\" fillora:entering=\"true\"/>"),
                    4, "fill polygon: the drawing has 0 closed polygons, not 1"},
        RefusalCase{"selected_from_1", Document("<fillora:drawing selected=\"0\"/>"), 3,
                    "selected: a number from 1 to 100 expected, not \"0\""},
        RefusalCase{"fill_color_as_rrggbb", Document("<fillora:drawing fill-color=\"red\"/>"), 3,
                    "fill-color: a colour #rrggbb expected"},
        RefusalCase{"apply_for_all_true_or_false",
                    Document("<fillora:drawing apply-for-all=\"yes\"/>"), 3,
                    "apply-for-all: true or false expected"},
        RefusalCase{"first_click_past_the_points",
                    Document("<polygon points=\"1,1 5,5 1,5\" fillora:first-click=\"4\"/>"), 3,
                    "first-click: the polygon has only 3 points"},
        RefusalCase{
            "entering_only_the_last",
            Document("<polyline points=\"1,1 5,5\" fillora:entering=\"true\"/>\n" + Polygons(1, 3)),
            3, "entering: only the last polygon"},
        RefusalCase{"two_records", Document("<fillora:drawing/>\n<fillora:drawing/>"), 4,
                    "a second fillora:drawing"},
        RefusalCase{
            "question_row_off_the_area",
            Document("<fillora:drawing>\n<fillora:question row=\"500\"/></fillora:drawing>"), 4,
            "question row: a row from 0 to 499 expected, not \"500\""},
        RefusalCase{
            "question_row_not_whole",
            Document("<fillora:drawing><fillora:question row=\"120.5\"/></fillora:drawing>"), 3,
            "question row: a row from 0 to 499 expected, not \"120.5\""},
        RefusalCase{
            "question_vertex_without_its_y",
            Document("<fillora:drawing><fillora:question vertex=\"30\"/></fillora:drawing>"), 3,
            "question vertex: a point x,y with x from 0 to 609 and y from 0 to 499 "
            "expected, not \"30\""},
        RefusalCase{"question_vertex_off_the_area",
                    Document("<fillora:drawing><fillora:question vertex=\"610,10\"/>"
                             "</fillora:drawing>"),
                    3, "question vertex: a point x,y with x from 0 to 609"},
        RefusalCase{"question_vertex_of_three_numbers",
                    Document("<fillora:drawing><fillora:question vertex=\"30,120,5\"/>"
                             "</fillora:drawing>"),
                    3, "question vertex: a point x,y"},
        RefusalCase{"question_aet_row_off_the_area",
                    Document("<fillora:drawing><fillora:question aet-row=\"500\"/>"
                             "</fillora:drawing>"),
                    3, "question aet-row: a row from 0 to 499 expected, not \"500\""},
        RefusalCase{"question_aet_row_with_a_row",
                    Document("<fillora:drawing><fillora:question aet-row=\"120\" row=\"120\"/>"
                             "</fillora:drawing>"),
                    3, "question: aet-row alone, without a row or a vertex"},
        RefusalCase{"question_of_a_row_and_a_vertex",
                    Document("<fillora:drawing><fillora:question row=\"120\" vertex=\"30,120\"/>"
                             "</fillora:drawing>"),
                    3, "question: a row or a vertex, not both"},
        RefusalCase{"question_of_nothing",
                    Document("<fillora:drawing><fillora:question rwo=\"120\"/></fillora:drawing>"),
                    3, "question: a row or a vertex expected, as row=\"120\" or vertex=\"30,120\""},
        RefusalCase{"compare_without_a_rule",
                    Document("<fillora:drawing><fillora:compare rounding=\"To the nearest "
                             "column\"/></fillora:drawing>"),
                    3,
                    "compare: a rule expected: \"Fillora's rule\", \"Previous vertex only\", "
                    "\"No shortening\", \"Shortened start as a new point\" or \"Textbook edge "
                    "tables\""},
        RefusalCase{"compare_rule_not_as_the_view_names_it",
                    Document("<fillora:drawing><fillora:compare rule=\"previous vertex only\"/>"
                             "</fillora:drawing>"),
                    3,
                    "compare rule: \"Fillora's rule\", \"Previous vertex only\", \"No "
                    "shortening\", \"Shortened start as a new point\" or \"Textbook edge "
                    "tables\" expected, not "
                    "\"previous vertex only\""},
        RefusalCase{"compare_rounding_unknown",
                    Document("<fillora:drawing><fillora:compare rule=\"No shortening\" "
                             "rounding=\"up\"/></fillora:drawing>"),
                    3,
                    "compare rounding: \"Toward the edge's first point\", \"To the nearest "
                    "column\" or \"Pixel centres\" expected, not \"up\""},
        RefusalCase{"two_rules_to_compare",
                    Document("<fillora:drawing><fillora:compare rule=\"No shortening\"/>\n"
                             "<fillora:compare rule=\"Fillora's rule\"/></fillora:drawing>"),
                    4, "a second fillora:compare: a lesson compares with one rule"}),
    CaseName<RefusalCase>);

} // namespace
