// The SVG reader as a whole, without a window: the XML under it and the lines it names, what no
// drawing may hold, entities, reading files, and the round trip through the writer. Each part of
// the reader has its own tests beside this one (svg_numbers_test, svg_transform_test,
// svg_style_test, svg_elements_test, svg_record_test, svg_fit_test, svg_message_test).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QUrl>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "DiskLimit.h"
#include "Gzip.h"
#include "SvgDocuments.h"
#include "fill/WorkedFill.h"
#include "svg/SvgFormat.h"
#include "svg/SvgTags.h"
#include "svg/SvgWriter.h"

namespace {

using namespace svgtest;

// ---- the XML ----

// The line each start tag begins on, as the reader's tags give it.
std::vector<qint64> TagLines(const QByteArray &bytes) {
  svg::Tags tags(bytes);
  std::vector<qint64> lines;
  // The loop has no other end than the end of the document, so the inputs given to it are
  // well-formed.
  for (QXmlStreamReader::TokenType token = tags.Next(); token != QXmlStreamReader::EndDocument;
       token = tags.Next()) {
    if (token == QXmlStreamReader::StartElement) {
      // The line has to be taken while this tag is the current token, before the next call moves
      // on.
      lines.push_back(tags.Line());
    }
  }
  return lines;
}

TEST(SvgTags, NameTheLineATagBeginsOnWhateverEndsTheLines) {
  const std::string body = "<svg\n  width=\"1\">\n\n  <g><rect\n/></g>\n<g/></svg>";
  const std::string prolog = "<?xml version=\"1.0\"?>\n<!-- a\ncomment -->";
  // Rewrites the line feeds of one text into the ending under test, so the same line numbers are
  // expected for all three. A carriage return with a line feed must count as one line end, not
  // two.
  auto with = [](std::string text, const char *newline) {
    std::string out;
    for (char c : text) {
      out += c == '\n' ? std::string(newline) : std::string(1, c);
    }
    return out;
  };
  const std::pair<const char *, const char *> newlines[] = {
      {"\n", "line feeds"},
      {"\r\n", "carriage returns and line feeds"},
      {"\r", "carriage returns"}};
  for (const auto &[newline, name] : newlines) {
    EXPECT_EQ(TagLines(QByteArray::fromStdString(with(prolog + "\n\n" + body, newline))),
              (std::vector<qint64>{5, 8, 8, 10}))
        << name;
  }
  // In UTF-16, whose characters take two bytes or four.
  QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
  const QByteArray wide = utf16(QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                                  "\n<!-- \xf0\x9f\x98\x80 -->\n" +
                                                  QByteArray::fromStdString(body)));
  EXPECT_EQ(TagLines(wide), (std::vector<qint64>{3, 6, 6, 8}));
  // The root first of all, with no prolog.
  EXPECT_EQ(TagLines(QByteArray::fromStdString(body)), (std::vector<qint64>{1, 4, 4, 6}));
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameTheLineAndWhatIsWrong) { ExpectRefusal(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Svg, Refusals,
    testing::Values(
        RefusalCase{"not_well_formed", Document("<g>\n<polygon points=\"1,1 5,5 1,5\">\n</g>"), 5,
                    "not well-formed XML: Opening and ending tag mismatch"},
        RefusalCase{"text_that_is_not_xml", "hello", 1, "not well-formed XML: Start tag expected"},
        RefusalCase{"incorrectly_encoded", Document("<title>\xff\xfe</title>"), 1,
                    "not well-formed XML: Encountered incorrectly encoded content"},
        RefusalCase{"ends_too_early", "<svg xmlns=\"http://www.w3.org/2000/svg\">\n<g>", 2,
                    "the file ends before the drawing does"},
        RefusalCase{"empty", "", 1, "the file ends before the drawing does"},
        RefusalCase{"not_svg", "<?xml version=\"1.0\"?>\n<html><body/></html>", 2,
                    "not an SVG drawing: the file is \"html\", not svg"},
        RefusalCase{"svg_of_another_namespace", "<svg xmlns=\"urn:other\"/>", 1,
                    "not an SVG drawing"},
        RefusalCase{"text_after_the_drawing", Document("") + "<svg/>", 5,
                    "not well-formed XML: Extra content at end of document"},
        RefusalCase{
            "entity_expansion_past_the_limit",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n"
            "<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">\n"
            "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
            "]>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><title>&c;</title></svg>",
            7, "not well-formed XML: Entity expands to more characters than the entity"},
        // A refusal names the line a tag begins on, however many lines it runs over.
        RefusalCase{
            "root_tag_over_many_lines",
            "<?xml version=\"1.0\"?>\n\n<!-- made by hand\n-->\n<svg\n  "
            "xmlns=\"http://www.w3.org/2000/svg\"\n  width=\"610\"\n  viewBox=\"0 0 0 10\"\n>"
            "\n</svg>",
            5, "viewBox: its width and height must be greater than 0"},
        RefusalCase{
            "tag_over_many_lines",
            Document("<!-- one -->\n<g>\n  <polygon\n    id=\"p\"\n    points=\"10,10 abc,5\"\n"
                     "  />\n</g>"),
            5, "points: \"abc\" is not a number"},
        // What no drawing holds: the store's limits.
        RefusalCase{"polygon_of_51_points", Document(Polygons(1, 51)), 3,
                    "a polygon of 51 points: a polygon has at most 50"}),
    CaseName<RefusalCase>);

TEST(Svg, LimitsThemselvesAreAccepted) {
  // 100 polygons; a polygon of 50 points; 500 records exactly.
  EXPECT_FALSE(Read(Document(Polygons(100, 3))).refused);
  EXPECT_FALSE(Read(Document(Polygons(1, 50))).refused);
  // A polygon costs its points plus one record. Nine polygons of 50 points cost 9 * 51 = 459, and
  // one of 40 costs 41, which makes exactly 500.
  const SvgReading full = Read(Document(Polygons(9, 50) + Polygons(1, 40)));
  ASSERT_FALSE(full.refused) << full.problem;
  int records = 0;
  for (const PolygonRecord &p : full.drawing.polygons) {
    // The extra one is the polygon's own record, which counts against the same limit as its
    // points.
    records += static_cast<int>(p.points.size()) + 1;
  }
  EXPECT_EQ(records, 500);
}

// Past the limits the first polygons that fit are drawn, in document order, and the strip says
// how many of how many; such a drawing is not written over unasked.
TEST(Svg, PastTheLimitsTheFirstPolygonsAreDrawn) {
  // One path with 101 closed subpaths, one more than a drawing holds. Each subpath becomes a
  // polygon of its own, so the limit has to cut within a single element.
  std::string subpaths;
  for (int i = 0; i < 101; ++i) {
    subpaths += "M1 1 L5 5 L1 5 Z ";
  }
  // In the row of records, nine polygons cost 9 * 51 = 459 and a tenth would make 510. The
  // eleventh, with 3 points, would still fit at 463, yet 9 are drawn: filling stops at the first
  // polygon that does not fit, so the drawing is a true beginning of the document and not a
  // selection from it.
  const struct {
    const char *name;
    std::string svg;
    std::size_t drawn;
    const char *says;
  } rows[] = {
      {"polygons", Document(Polygons(312, 3)), 100,
       "only the first 100 of 312 polygons drawn (a drawing holds at most 100 polygons)"},
      {"records", Document(Polygons(10, 50) + Polygons(1, 3)), 9,
       "only the first 9 of 11 polygons drawn (a drawing holds at most 500 points and "
       "polygons)"},
      {"subpaths of one path", Document("<path fill=\"none\" d=\"" + subpaths + "\"/>"), 100,
       "only the first 100 of 101 polygons drawn"},
  };
  for (const auto &row : rows) {
    const SvgReading reading = Read(row.svg);
    ASSERT_FALSE(reading.refused) << row.name << ": " << reading.problem;
    EXPECT_EQ(reading.drawing.polygons.size(), row.drawn) << row.name;
    // A shortened drawing must not count as lossless, since saving it over its file would lose the
    // polygons that were left out.
    EXPECT_FALSE(reading.Lossless()) << row.name;
    const QString message = SvgReadingMessage(reading, "many.svg");
    EXPECT_TRUE(message.contains(QString::fromUtf8(row.says))) << message.toStdString();
  }
}

// The first file gives the drawing area's own size as its page, so the points come back without
// being scaled or moved.
TEST(Svg, ARootWithoutNamespaceAndInternalEntitiesAreRead) {
  ExpectPolygons({"root_without_namespace",
                  "<svg width=\"610\" height=\"500\"><polygon points=\"10,10 20,10 10,20\"/>"
                  "</svg>",
                  {{{10, 10}, {20, 10}, {10, 20}}}});
  ExpectPolygons({"internal_entities_within_the_limit",
                  "<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY p \"10,10 20,10 10,20\">]>"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\"><polygon points=\"&p;\"/></svg>",
                  {{{10, 10}, {20, 10}, {10, 20}}}});
}

TEST(Svg, ExternalEntitiesAreNeverRead) {
  QTemporaryDir dir;
  const QString secret = dir.filePath("secret.txt");
  QFile file(secret);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The file holds valid points, so if the entity were ever resolved the polygon would appear, or
  // the note would contain them, and the checks below would fail.
  file.write("10,10 20,10 10,20");
  file.close();
  const std::string url = QUrl::fromLocalFile(secret).toString().toStdString();
  // The entity is tried in both places where it could reach the drawing: in an attribute and in
  // the text of the note.
  for (const std::string &use : {std::string("<polygon points=\"&x;\"/>"),
                                 std::string("<metadata><fillora:drawing><fillora:note>&x;"
                                             "</fillora:note></fillora:drawing></metadata>")}) {
    // The document type has to stand between the XML declaration and the root, so the declaration
    // that Document writes is cut off and put in front again by hand.
    const SvgReading reading =
        Read("<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY x SYSTEM \"" + url + "\">]>" +
             Document(use).substr(std::string("<?xml version=\"1.0\"?>\n").size()));
    // The test does not ask whether the file was refused. A refusal and an empty drawing both
    // pass, as long as nothing of the other file gets through.
    EXPECT_TRUE(reading.drawing.polygons.empty()) << use;
    EXPECT_EQ(reading.drawing.note.find("10,10"), std::string::npos) << use;
  }
}

// ---- reading files ----

TEST(SvgFile, RefusesWhatIsNotAReadablePlainFileOfAtMost16MiB) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString big = dir.filePath("big.svg");
  {
    QFile file(big);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Resizing sets the length without writing 16 MiB. The block closes the file before it is
    // read.
    ASSERT_TRUE(file.resize(MaxSvgBytes + 1));
  }
  const QString fifo = dir.filePath("pipe.svg");
  // An ordinary open of a pipe for reading waits until someone writes to it, and nobody does here,
  // so a reader that opened it that way would hang this test instead of failing it.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const std::pair<QString, std::string> rows[] = {
      {dir.filePath("missing.svg"), "it cannot be read: No such file or directory"},
      {dir.path(), "it is a folder, not a file"},
      {fifo, "it is not a plain file"},
      {big, "it is larger than 16 MiB, the most a drawing's file can be"},
  };
  for (const auto &[path, problem] : rows) {
    const SvgReading reading = ReadSvgFile(path);
    EXPECT_TRUE(reading.refused) << path.toStdString();
    EXPECT_EQ(reading.line, 0);
    EXPECT_EQ(reading.problem, problem) << path.toStdString();
    EXPECT_EQ(SvgReadingMessage(reading, "x.svg").toStdString(),
              "Not opened: x.svg: " + problem + ".");
  }
  // Exactly at the limit is read, and refused only for what it holds.
  {
    QFile file(big);
    // One byte shorter, the file is exactly at the limit. It holds zero bytes, which are no XML,
    // so a refusal from the parser proves that the check of the size let it through.
    ASSERT_TRUE(file.resize(MaxSvgBytes));
  }
  EXPECT_EQ(ReadSvgFile(big).problem.rfind("not well-formed XML", 0), 0u)
      << ReadSvgFile(big).problem;
}

// ---- the round trip ----

DrawingRecord RandomDrawing(std::mt19937 &random) {
  // Both ends are included, and lo must not be greater than hi, or the distribution is undefined.
  // The callers below guard the ranges that could be empty.
  auto between = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  DrawingRecord d;
  int records = 0;
  const int polygons = between(0, 12);
  for (int i = 0; i < polygons; ++i) {
    PolygonRecord p;
    // About one polygon in four may have up to 50 points and the others up to 6, so long polygons
    // occur without using up the records of most drawings.
    const int n = between(1, between(0, 3) == 0 ? 50 : 6);
    // The drawing must stay within the limit on points and polygons together. Beyond it the reader
    // leaves polygons out, and the round trip could not give the drawing back.
    if (records + n + 1 > Fillora::MaxVertices) {
      break;
    }
    records += n + 1;
    for (int k = 0; k < n; ++k) {
      // Coordinates stay within the area, so that reading has no cause to scale or cut them. The
      // braces also fix the order of the two draws, x before y, which a function's arguments would
      // not.
      p.points.push_back({between(0, AreaWidth - 1), between(0, AreaHeight - 1)});
    }
    // An index into the points, which is valid because n is at least 1.
    p.firstClick = between(0, n - 1);
    d.polygons.push_back(p);
  }
  // The polygon being entered is the last one, so there must be at least one for the flag to be
  // set.
  d.entering = !d.polygons.empty() && between(0, 3) == 0;
  const int closed = static_cast<int>(d.polygons.size()) - (d.entering ? 1 : 0);
  // Fills refer to closed polygons by index. Without a closed one no fill is drawn, because the
  // range from 0 to closed - 1 would be empty. The same polygon may be filled several times, and
  // the list keeps that order.
  for (int f = closed > 0 ? between(0, 8) : 0; f > 0; --f) {
    d.fills.push_back({between(0, closed - 1), static_cast<TColor>(between(0, 0xFFFFFF))});
  }
  d.fillColor = static_cast<TColor>(between(0, 0xFFFFFF));
  d.applyToAll = between(0, 1) == 1;
  d.selected = between(0, 99);
  if (between(0, 2) == 0) {
    // The ampersand, the angle brackets and the quotes below have to be escaped by the writer and
    // come back unchanged.
    d.title = "A drawing & its <title>";
    d.note = "Row 120 meets the outline \"once\".";
  }
  for (int q = between(0, 2) == 0 ? between(1, 4) : 0; q > 0; --q) {
    const bool vertex = between(0, 1) == 1;
    // A question that is not about a vertex keeps x at 0, so the random x is drawn for vertices
    // alone.
    d.questions.push_back(
        {vertex, vertex ? between(0, AreaWidth - 1) : 0, between(0, AreaHeight - 1)});
  }
  if (between(0, 2) == 0) {
    d.compare.rule = RuleName(Rules[between(0, 2)]);
    // A rounding is chosen only along with a rule, so no drawing here has a rounding without one.
    if (between(0, 1) == 1) {
      d.compare.rounding = RoundingName(CrossingRoundings[between(0, 1)]);
    }
  }
  return d;
}

TEST(SvgRoundTrip, RandomDrawingsComeBackWholeAndWriteTheSameBytes) {
  // The fixed seed repeats the same drawings from run to run with the same standard library, so
  // the run number in a failure is enough to find its drawing again.
  std::mt19937 random(14);
  for (int run = 0; run < 300; ++run) {
    const DrawingRecord drawing = RandomDrawing(random);
    const QByteArray bytes = WriteSvg(drawing);
    const SvgReading reading = ReadSvg(bytes);
    ASSERT_FALSE(reading.refused) << "run " << run << ", line " << reading.line << ": "
                                  << reading.problem << "\n"
                                  << bytes.toStdString();
    // Three separate promises are checked: the reader reports no loss, the record read equals the
    // one written, and writing it again gives the same bytes. The last one catches a writer whose
    // output depends on something that the comparison of records does not see.
    ASSERT_TRUE(reading.Lossless()) << "run " << run;
    ASSERT_TRUE(reading.drawing == drawing) << "run " << run << "\n" << bytes.toStdString();
    ASSERT_EQ(WriteSvg(reading.drawing), bytes) << "run " << run;
  }
}

TEST(SvgWrite, ShowsTheDrawingToABrowser) {
  DrawingRecord d;
  // The first click is index 2 in the record but is written as 3, counted from one. The second
  // polygon is last and is still being entered, so it is written as an open polyline without a
  // fill.
  d.polygons = {{{{120, 180}, {30, 120}, {50, 20}, {150, 60}}, 2}, {{{300, 300}, {400, 310}}, 0}};
  // Both fills go to polygon 0 and the later one shows. A TColor keeps red in its lowest byte, so
  // 0xCC6633 is written as #3366cc.
  d.fills = {{0, 0x00FF00}, {0, 0xCC6633}};
  d.entering = true;
  const std::string text = WriteSvg(d).toStdString();
  for (const char *part :
       {"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:fillora=\"https://fillora.github.io/"
        "drawing\" version=\"1.1\" width=\"610\" height=\"500\" viewBox=\"0 0 610 500\">",
        "<rect width=\"610\" height=\"500\" fill=\"#ffffe1\" fillora:background=\"true\"/>",
        "<polygon points=\"120,180 30,120 50,20 150,60\" fill=\"#3366cc\" stroke=\"#000000\" "
        "fillora:first-click=\"3\"/>",
        "<polyline points=\"300,300 400,310\" fill=\"none\" stroke=\"#000000\" "
        "fillora:entering=\"true\"/>"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

TEST(SvgWrite, AFailedSaveLeavesTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("drawing.svg");
  // Saving returns an empty text on success and the problem otherwise, which is how the calls
  // below tell the two apart.
  ASSERT_EQ(SaveSvgFile(path, "old"), QString());
  auto old = [&] {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
  };

  // The disk fills up while the file is written.
  {
    // The 4096 bytes are far beyond the limit of 64, so the write fails partway and not at the
    // opening of the file. The limit is confined to this block, as the later saves need the room.
    const DiskLimit full(64);
    EXPECT_NE(SaveSvgFile(path, QByteArray(4096, 'x')), QString());
  }
  EXPECT_EQ(old(), "old");
  // The listing would also show a half-written file under another name, which reading the old file
  // alone would not reveal.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"drawing.svg"})
      << "no temporary file is left behind";

  // A folder that cannot be written.
  EXPECT_NE(SaveSvgFile(UnwritableFolder(dir) + "/drawing.svg", "new"), QString());
  // A missing folder is an error and is not created on the way.
  EXPECT_NE(SaveSvgFile(dir.filePath("no-such-folder/drawing.svg"), "new"), QString());
  EXPECT_EQ(old(), "old");

  // The same path can still be saved to, so the failures before it left nothing that stands in the
  // way.
  ASSERT_EQ(SaveSvgFile(path, "new"), QString());
  EXPECT_EQ(old(), "new");
}

} // namespace

namespace {

using namespace svgtest;

// A compressed drawing reads as its plain bytes do; one that expands past the largest drawing,
// or is cut short, is refused and says so.
TEST(Svg, ACompressedDrawingIsReadThroughGzipWithinTheLimit) {
  const std::string plain = Document("<polygon points=\"10,10 20,10 10,20\" fill=\"red\"/>");
  const SvgReading reading = ReadSvg(Gzip(QByteArray::fromStdString(plain)));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), "10,10 20,10 10,20");
  // The whole record is compared with that of the plain text, not just the points, so the fill has
  // to survive too.
  EXPECT_TRUE(reading.drawing == Read(plain).drawing);
  EXPECT_TRUE(reading.compressed);
  EXPECT_FALSE(reading.Lossless()) << "a save writes it plain";

  // A bomb: a small file that expands to more than 16 MiB.
  const QByteArray bomb =
      Gzip(QByteArray::fromStdString(plain.substr(0, 60)) + QByteArray(MaxSvgBytes, ' '));
  // The compressed bytes are far below the limit for a file, so a check of the size as stored
  // would let this through. The limit has to hold for the expanded bytes, which exceed it by the
  // 60 characters in front of the spaces.
  EXPECT_LT(bomb.size(), 100000);
  const QByteArray good = Gzip(QByteArray::fromStdString(plain));
  // The explicit length of 14 is needed because the bytes contain zeros, at which a plain C string
  // would end.
  const std::pair<QByteArray, std::string> refused[] = {
      {bomb, "it is a compressed SVG file (.svgz) that expands to more than 16 MiB, the most a "
             "drawing's file can be"},
      {good.left(good.size() / 2),
       "it is a compressed SVG file (.svgz) that ends before its drawing does"},
      {QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xff\xff\xff\xff", 14),
       "it is a compressed SVG file (.svgz) whose compression is damaged"},
  };
  for (const auto &[bytes, problem] : refused) {
    const SvgReading bad = ReadSvg(bytes);
    ASSERT_TRUE(bad.refused);
    EXPECT_EQ(bad.line, 0);
    // The problem is compared up to the length of the expected text, so further detail may follow
    // it.
    EXPECT_EQ(bad.problem.substr(0, problem.size()), problem);
  }
}

// Shapes in defs draw nothing themselves, so the circle, which no use names, does not appear. The
// others are drawn in the order in which the uses stand, not that of the shapes: the rect is drawn
// first at 5,5, through a use that comes before it, and again at its own place at the end.
TEST(Svg, AUseOfAShapeDrawsItWhereTheUseStands) {
  const SvgReading reading = Read(
      Document("<defs><polygon id=\"t\" points=\"0,0 10,0 0,10\"/><circle id=\"c\" r=\"5\"/></defs>"
               "<polygon points=\"1,1 5,1 1,5\" fill=\"blue\"/>"
               "<use href=\"#t\" x=\"100\" y=\"50\" fill=\"red\"/>"
               "<use xlink:href=\"#later\" transform=\"translate(5,5)\" "
               "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/>"
               "<g fill=\"lime\"><use href=\"#t\" x=\"200\"/></g><use href=\"#nothing\"/>"
               "<rect id=\"later\" width=\"10\" height=\"10\" fill=\"#808080\"/>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), "1,1 5,1 1,5 | 100,50 110,50 100,60 | "
                                            "5,5 15,5 15,15 5,15 | 200,0 210,0 200,10 | "
                                            "0,0 10,0 10,10 0,10");
  // Fills are looked up by index below, so a wrong number has to stop the test here.
  ASSERT_EQ(reading.drawing.fills.size(), 5u);
  // The shape has no fill of its own, so it takes that of the use. Red is the lowest byte of the
  // colour, hence 0x0000FF.
  EXPECT_EQ(reading.drawing.fills[1].color, 0x0000FFu) << "the use's fill";
  EXPECT_EQ(reading.drawing.fills[2].color, 0x808080u) << "the shape's own fill";
  EXPECT_EQ(reading.drawing.fills[3].color, 0x00FF00u) << "the use's group's fill";
  // A reference that leads nowhere is counted as a skipped element and does not refuse the file.
  EXPECT_EQ(reading.othersSkipped, 1) << "a use of nothing";
}

} // namespace
