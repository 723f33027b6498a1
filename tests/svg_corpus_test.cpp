// Drawings in the styles other programs write, made here: an editor's layers and transforms, an
// icon set's one-path icons with holes, a flag with rects far off its page, a tiny viewBox, a
// style sheet of classes inside a switch, and a compressed file. Each opens as its author drew
// it: the colour at chosen points after every fill, and what the strip says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Gzip.h"
#include "SvgDocuments.h"
#include "TestPolygons.h"

namespace {

using namespace svgtest;

struct Probe {
  int x, y;
  TColor color; // 0xBBGGRR; Empty where nothing is painted
};

constexpr TColor Empty = 0x010203;

struct CorpusCase {
  const char *name;
  QByteArray bytes;
  std::size_t polygons;
  std::vector<Probe> probes;
  const char *message;
};

void PrintTo(const CorpusCase &c, std::ostream *out) { *out << c.name; }

// The colour at (x, y) once every fill of the drawing is made in its order.
TColor ColourAt(const SvgReading &reading, int x, int y) {
  const std::vector<Points> polygons = PointsOf(reading.drawing.polygons);
  TestStore drawn(polygons);
  const TColor before = drawn.canvas.Pixel(x, y);
  for (const FillRecord &fill : reading.drawing.fills) {
    drawn.Fill(fill.polygon, fill.color);
  }
  const TColor after = drawn.canvas.Pixel(x, y);
  return after == before ? Empty : after;
}

std::string Svg(const std::string &root, const std::string &body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" " +
         root + ">\n" + body + "\n</svg>\n";
}

// An editor's file: layers as groups, one of them hidden, transforms on groups and shapes, its
// own namespaces, a title in a layer, a gradient in definitions and a stroke.
const std::string Editor =
    Svg("xmlns:inkscape=\"http://www.inkscape.org/namespaces/inkscape\" "
        "xmlns:sodipodi=\"http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd\" "
        "width=\"210mm\" height=\"148mm\" viewBox=\"0 0 210 148\"",
        "<sodipodi:namedview pagecolor=\"#ffffff\" inkscape:zoom=\"0.7\"/>\n"
        "<defs><linearGradient id=\"sky\"><stop offset=\"0\" stop-color=\"#00f\"/></linearGradient>"
        "</defs>\n"
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Ground\" transform=\"translate(0,74)\">\n"
        "  <rect x=\"0\" y=\"0\" width=\"210\" height=\"74\" style=\"fill:#008000;stroke:none\"/>\n"
        "</g>\n"
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"House\">\n"
        "  <path d=\"m 60,74 v -30 l 30,-20 30,20 v 30 z\" style=\"fill:#ff0000;stroke:#000000;"
        "stroke-width:0.5\"/>\n"
        "  <circle cx=\"170\" cy=\"30\" r=\"15\" fill=\"#ffff00\" transform=\"scale(1)\"/>\n"
        "</g>\n"
        "<g inkscape:groupmode=\"layer\" inkscape:label=\"Sketch\" style=\"display:none\">\n"
        "  <rect width=\"50\" height=\"50\"/>\n"
        "</g>");

// An icon set's one-path icons: a frame with a hole, even-odd, and a ring drawn by two arcs.
const std::string Icon =
    Svg("viewBox=\"0 0 72 72\"",
        "<g id=\"color\"><path fill=\"#3F3F3F\" fill-rule=\"evenodd\" "
        "d=\"M16 16 H56V56H16V16Z M25 26 V47H46V26H25Z\"/></g>\n"
        "<g id=\"line\"><path fill=\"none\" stroke=\"#000\" stroke-width=\"2\" "
        "d=\"M16 16 H56V56H16Z\"/></g>");

const std::string Ring =
    Svg("width=\"24\" height=\"24\" viewBox=\"0 0 24 24\"",
        "<path d=\"M12 2a10 10 0 1 0 0 20a10 10 0 1 0 0-20zm0 4a6 6 0 1 1 0 12a6 6 0 1 1 0-12z\" "
        "fill-rule=\"evenodd\"/>");

// A flag of rects, two of them strays far off its page.
const std::string Flag =
    Svg("width=\"900\" height=\"600\" viewBox=\"0 0 900 600\"",
        "<rect width=\"900\" height=\"600\" fill=\"#ED2939\"/>"
        "<rect width=\"600\" height=\"600\" fill=\"#eee\"/>"
        "<rect width=\"300\" height=\"600\" fill=\"#002395\"/>"
        "<rect x=\"-3736381\" y=\"-50\" width=\"7472763\" height=\"100\" fill=\"#000\"/>"
        "<rect x=\"7000000\" y=\"9000000\" width=\"10\" height=\"10\" fill=\"#000\"/>");

// A tiny flag, three by two.
const std::string Tiny =
    Svg("viewBox=\"0 0 3 2\"", "<rect width=\"3\" height=\"2\" fill=\"#eee\"/>"
                               "<rect width=\"3\" height=\"1\" fill=\"#dc143c\"/>");

// An illustrator's export: classes in a style sheet, the drawing inside a switch after the
// editor's own data, and a shape with no fill, which a browser paints black.
const std::string Classes =
    Svg("version=\"1.1\" x=\"0px\" y=\"0px\" viewBox=\"0 0 100 100\" "
        "xmlns:i=\"http://ns.adobe.com/AdobeIllustrator/10.0/\"",
        "<style type=\"text/css\">\n\t.st0{fill:#05475C;}\n\t.st1{fill:#EEEEEE;}\n</style>\n"
        "<switch>\n"
        "  <foreignObject requiredExtensions=\"http://ns.adobe.com/AdobeIllustrator/10.0/\" "
        "x=\"0\" y=\"0\" width=\"1\" height=\"1\"><i:pgfRef xlink:href=\"#adobe_illustrator_pgf\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\"/></foreignObject>\n"
        "  <g i:extraneous=\"self\">\n"
        "    <rect class=\"st0\" width=\"100\" height=\"100\"/>\n"
        "    <polygon class=\"st1\" points=\"50,10 90,90 10,90\"/>\n"
        "    <rect x=\"45\" y=\"60\" width=\"10\" height=\"20\"/>\n"
        "  </g>\n"
        "</switch>");

class Corpus : public testing::TestWithParam<CorpusCase> {};

TEST_P(Corpus, OpensAsItsAuthorDrewIt) {
  const CorpusCase &c = GetParam();
  const SvgReading reading = ReadSvg(c.bytes);
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.drawing.polygons.size(), c.polygons) << Text(reading.drawing.polygons);
  for (const Probe &probe : c.probes) {
    EXPECT_EQ(ColourAt(reading, probe.x, probe.y), probe.color)
        << "at " << probe.x << "," << probe.y << ": " << Text(reading.drawing.polygons);
  }
  EXPECT_FALSE(reading.Lossless());
  EXPECT_EQ(SvgReadingMessage(reading, "f.svg").toStdString(), c.message);
}

INSTANTIATE_TEST_SUITE_P(
    Svg, Corpus,
    testing::Values(
        // 210 by 148 mm: 793.7 by 559.4 pixels, shown at 74 %.
        CorpusCase{
            "editor_layers_and_transforms",
            QByteArray::fromStdString(Editor),
            3,
            {{100, 450, 0x008000}, {262, 200, 0x0000FF}, {487, 126, 0x00FFFF}, {100, 100, Empty}},
            "Opened f.svg: 1 curved shape drawn with straight edges, within 0.25 pixels; "
            "shown at 74 % of its size and centred to fit the drawing area."},
        CorpusCase{"icon_with_a_hole",
                   QByteArray::fromStdString(Icon),
                   2,
                   {{200, 200, 0x3F3F3F}, {305, 250, Empty}},
                   "Opened f.svg: shown at 665 % of its size and centred to fit the drawing area."},
        CorpusCase{"ring_of_arcs",
                   QByteArray::fromStdString(Ring),
                   1,
                   {{305, 90, 0x000000}, {305, 250, Empty}},
                   "Opened f.svg: 1 curved shape drawn with straight edges, within 2.8 pixels; 1 "
                   "shape without a fill painted black, as a browser paints them; shown at "
                   "1,996 % of its size and centred to fit the drawing area."},
        CorpusCase{
            "flag_with_strays",
            QByteArray::fromStdString(Flag),
            4,
            {{60, 250, 0x952300}, {300, 250, 0xEEEEEE}, {550, 250, 0x3929ED}, {300, 60, 0x000000}},
            "Opened f.svg: 1 shape cut at the edge of the page; 1 shape wholly off the "
            "page left out; shown at 65 % of its size and centred to fit the drawing area."},
        CorpusCase{"tiny_viewbox",
                   QByteArray::fromStdString(Tiny),
                   2,
                   {{300, 150, 0x3C14DC}, {300, 350, 0xEEEEEE}, {5, 250, Empty}},
                   "Opened f.svg: shown at 19,633 % of its size and centred to fit the drawing "
                   "area."},
        CorpusCase{"classes_in_a_switch",
                   QByteArray::fromStdString(Classes),
                   3,
                   {{100, 60, 0x5C4705}, {200, 380, 0xEEEEEE}, {305, 350, 0x000000}},
                   "Opened f.svg: 1 shape without a fill painted black, as a browser paints "
                   "them; shown at 479 % of its size and centred to fit the drawing area."},
        CorpusCase{"compressed",
                   Gzip(QByteArray::fromStdString(Tiny)),
                   2,
                   {{300, 150, 0x3C14DC}},
                   "Opened f.svg: shown at 19,633 % of its size and centred to fit the drawing "
                   "area."}),
    CaseName<CorpusCase>);

} // namespace
