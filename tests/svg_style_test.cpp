// Colours, paints and styles: what a fill can be written as, which of the style and the attribute
// wins, what a shape inherits from its groups, and what hides a shape.
#include <gtest/gtest.h>

#include <QXmlStreamAttributes>
#include <optional>
#include <string>

#include "SvgDocuments.h"
#include "svg/SvgColor.h"
#include "svg/SvgStyle.h"

namespace {

using namespace svgtest;

// Writes a colour as six hex digits in TColor's order, blue, green, red, with leading zeros kept:
// #ff8000 comes out as "0080ff". An empty optional gives "none".
std::string ColorText(std::optional<TColor> color) {
  return color ? QString::asprintf("%06x", *color).toStdString() : "none";
}

// The short form doubles its digits, so #F80 is #ff8800. In rgb() numbers are rounded and held to
// 0..255: 300, -5 and 12.6 become ff, 00 and 0d. Half of 255 is 127.5 and rounds up to 80 in hex.
// Transparent gives an empty result just as unreadable text does, so ParseColor alone does not
// tell the two apart.
TEST(SvgColor, ReadsHexRgbAndKeywords) {
  // TColor is 0x00BBGGRR.
  const std::pair<const char *, const char *> rows[] = {
      {"#ff8000", "0080ff"},
      {"#F80", "0088ff"},
      {" #123456 ", "563412"},
      {"rgb(255, 128, 0)", "0080ff"},
      {"RGB(0,50%,100%)", "ff8000"},
      {"rgb(300, -5, 12.6)", "0d00ff"},
      {"red", "0000ff"},
      {"LightGoldenrodYellow", "d2fafa"},
      {"transparent", "none"},
      {"#12", "none"},
      {"#1234567", "none"},
      {"#ggg", "none"},
      {"rgb(1,2)", "none"},
      {"rgb(1,2,nan)", "none"},
      {"no-such-colour", "none"},
      {"currentColor", "none"},
      {"", "none"},
  };
  for (const auto &[text, color] : rows) {
    EXPECT_EQ(ColorText(svg::ParseColor(QString::fromLatin1(text))), color) << text;
  }
}

// Keeps two outcomes apart that a colour alone would merge: "unknown" is text that is no paint at
// all, while "none" is a valid paint that fills nothing.
std::string PaintText(std::optional<svg::Paint> paint) {
  if (!paint) {
    return "unknown";
  }
  switch (paint->kind) {
  case svg::Paint::Unset:
    return "unset";
  case svg::Paint::None:
    return "none";
  case svg::Paint::Color:
    return ColorText(paint->color);
  }
  // Reached only by a kind that has no case above; the function must still return a string.
  return "?";
}

TEST(SvgPaint, GivesNoneAColourTheInheritedOrTheFallback) {
  // This value differs from the colours written in the rows, so "123456" in a result can only have
  // come from the inherited paint.
  const svg::Paint inherited{svg::Paint::Color, 0x123456};
  // A gradient reference is not painted itself: the paint after it is used, and without one the
  // result is none. A reference whose bracket is not closed is unknown, which lets a caller fall
  // back to another source.
  const std::pair<const char *, const char *> rows[] = {
      {"none", "none"},
      {" none ", "none"},
      {"inherit", "123456"},
      {"#00f", "ff0000"},
      {"url(#gradient)", "none"},
      {"url(#gradient) none", "none"},
      {"url(#gradient) #0f0", "00ff00"},
      {"url(#gradient", "unknown"},
      {"wrong", "unknown"},
  };
  for (const auto &[text, paint] : rows) {
    EXPECT_EQ(PaintText(svg::ParsePaint(QString::fromLatin1(text), inherited)), paint) << text;
  }
}

TEST(SvgStyle, TheLastDeclarationOfAPropertyCounts) {
  // A property matches by its whole name, so fill-opacity is not taken for fill, and a bare "fill"
  // without a colon declares nothing. Spaces and !important are cut from the value.
  const std::pair<const char *, const char *> rows[] = {
      {"fill: red", "red"},
      {"stroke: blue;fill:red ; opacity: 1", "red"},
      {"fill: red; fill: blue", "blue"},
      {"fill: red !important", "red"},
      {" fill : blue ; ", "blue"},
      {"stroke: red", "(none)"},
      {"fill-opacity: 1", "(none)"},
      {"fill", "(none)"},
  };
  for (const auto &[style, value] : rows) {
    EXPECT_EQ(svg::StyleValue(QString::fromLatin1(style), u"fill").value_or("(none)"),
              QString::fromLatin1(value))
        << style;
  }
}

// Builds an attribute list from name and value pairs, as if read from a shape's tag. The names are
// added without a namespace, as SVG's own attributes are.
svg::Attributes AttributesOf(std::initializer_list<std::pair<const char *, const char *>> list) {
  QXmlStreamAttributes attributes;
  for (const auto &[name, value] : list) {
    attributes.append(QString::fromLatin1(name), QString::fromLatin1(value));
  }
  return svg::Attributes(attributes);
}

TEST(SvgStyle, TheStyleWinsOverTheAttributeUnlessItIsUnknown) {
  // The three sources have three colours, so a result shows where it came from: the parent is red
  // (0000ff), the attribute green (00ff00) and the style blue (ff0000).
  const svg::Paint parent{svg::Paint::Color, 0x0000FF};
  EXPECT_EQ(PaintText(svg::FillOf(AttributesOf({}), parent)), "0000ff");
  EXPECT_EQ(PaintText(svg::FillOf(AttributesOf({{"fill", "#0f0"}}), parent)), "00ff00");
  EXPECT_EQ(
      PaintText(svg::FillOf(AttributesOf({{"fill", "#0f0"}, {"style", "fill: #00f"}}), parent)),
      "ff0000");
  // An unreadable value in the style gives way to the attribute; it neither clears the fill nor
  // jumps to the parent.
  EXPECT_EQ(
      PaintText(svg::FillOf(AttributesOf({{"fill", "#0f0"}, {"style", "fill: wrong"}}), parent)),
      "00ff00");
  // With nothing readable on the shape itself, the parent's paint stands.
  EXPECT_EQ(PaintText(svg::FillOf(AttributesOf({{"fill", "wrong"}}), parent)), "0000ff");
  EXPECT_EQ(PaintText(svg::FillOf(AttributesOf({{"style", "stroke: red"}}), parent)), "0000ff");
}

// The style wins over the attribute in both directions: it can hide a shape the attribute shows,
// and show one the attribute hides.
TEST(SvgStyle, DisplayNoneHides) {
  EXPECT_TRUE(svg::Hidden(AttributesOf({{"display", "none"}})));
  EXPECT_TRUE(svg::Hidden(AttributesOf({{"style", "display : none"}})));
  EXPECT_TRUE(svg::Hidden(AttributesOf({{"display", "inline"}, {"style", "display: none"}})));
  EXPECT_FALSE(svg::Hidden(AttributesOf({{"display", "none"}, {"style", "display: inline"}})));
  // Hidden judges display alone. Visibility is inherited and can be turned back on by a child, so
  // it cannot be settled from one element's attributes.
  EXPECT_FALSE(svg::Hidden(AttributesOf({{"visibility", "hidden"}})));
  EXPECT_FALSE(svg::Hidden(AttributesOf({})));
}

TEST(Svg, ShapeColoursAreFillsInDocumentOrder) {
  const SvgReading reading = Read(Document(R"svg(
    <polygon points="10,10 20,10 10,20" fill="#ff0000"/>
    <polygon points="10,10 20,10 10,20"/>
    <g fill="blue" style="stroke: black">
      <polygon points="10,10 20,10 10,20" style="fill: #0f0"/>
      <polygon points="10,10 20,10 10,20"/>
      <g fill="none"><polygon points="10,10 20,10 10,20"/></g>
      <polygon points="10,10 20,10 10,20" fill="rgb(0, 50%, 255)"/>
      <polygon points="10,10 20,10 10,20" fill="url(#gradient) lightgoldenrodyellow"/>
      <polygon points="10,10 20,10 10,20" fill="url(#gradient)"/>
      <polygon points="10,10 20,10 10,20" fill="no-such-colour"/>
      <polygon points="10,10 20,10 10,20" style="fill: wrong" fill="#123456"/>
      <polygon points="10,10 20,10 10,20" fill="inherit"/>
    </g>)svg"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  // The file carries no record of the program's own, so the editor state cannot be restored from
  // it.
  EXPECT_FALSE(reading.restorable);
  // A shape without a fill is black, as a browser paints it.
  const std::vector<FillRecord> expected = {{0, 0x0000FF}, {1, 0x000000}, {2, 0x00FF00},
                                            {3, 0xFF0000}, {5, 0xFF8000}, {6, 0xD2FAFA},
                                            {8, 0xFF0000}, {9, 0x563412}, {10, 0xFF0000}};
  // Polygons 4 and 7, with fill none and a gradient without a fallback, get no fill but still take
  // a number, so the expected numbers skip them. Polygon 8's unknown colour falls back to the
  // group's blue, and polygon 9's unreadable style to its attribute #123456, stored as 0x563412.
  ASSERT_EQ(reading.drawing.fills.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reading.drawing.fills[i].polygon, expected[i].polygon) << "fill " << i;
    EXPECT_EQ(reading.drawing.fills[i].color, expected[i].color) << "fill " << i;
  }
}

TEST(Svg, TheRootsFillIsInheritedAndAPolygonBeingEnteredHasNone) {
  // The second argument of Document goes into the root element, so the green here is inherited by
  // both shapes.
  const SvgReading reading = Read(Document(
      "<polygon points=\"1,1 5,1 1,5\"/><polyline points=\"9,9 20,9\" fillora:entering=\"true\"/>",
      "fill=\"#00ff00\""));
  ASSERT_FALSE(reading.refused) << reading.problem;
  ASSERT_EQ(reading.drawing.fills.size(), 1u) << "the polygon being entered is not filled";
  EXPECT_EQ(reading.drawing.fills[0].polygon, 0);
  EXPECT_EQ(reading.drawing.fills[0].color, 0x00FF00u);
}

} // namespace

namespace {

using namespace svgtest;

// Style rules apply by specificity, then in document order; the style attribute comes last and a
// presentation attribute below every rule.
TEST(Svg, StyleRulesApplyInCssOrder) {
  // The shape of class gone is hidden and takes no number, so the one of class clear is polygon 7
  // and the path is 8. The plain polygon tests the print rule: it comes later with equal
  // specificity and would turn polygon 3 black if it were applied.
  const SvgReading reading = Read(Document(R"svg(
    <defs><style type="text/css"><![CDATA[
      /* as an editor writes them */
      .st1{fill:#ff0000} #p{fill:#00ff00} polygon{fill:#0000ff} .st1.st2{fill:#ffff00}
      .later{fill:#111111} .later{fill:#222222}
      .hidden, .gone { display: none } .odd { fill-rule: evenodd } .clear { fill-opacity: 0 }
      g > polygon { fill: #abcdef } @media print { polygon { fill: #000000 } }
    ]]></style></defs>
    <polygon class="st1" points="10,10 20,10 10,20"/>
    <polygon id="p" class="st1" points="10,10 20,10 10,20"/>
    <polygon class="st1 st2" points="10,10 20,10 10,20"/>
    <polygon points="10,10 20,10 10,20"/>
    <polygon class="st1" style="fill:#000080" points="10,10 20,10 10,20"/>
    <polygon class="st1" fill="#00ffff" points="10,10 20,10 10,20"/>
    <polygon class="later" points="10,10 20,10 10,20"/>
    <polygon class="gone" points="10,10 20,10 10,20"/>
    <polygon class="clear" points="10,10 20,10 10,20"/>
    <path class="odd st1" d="M0 0 H50V50H0Z M10 10 H20V20H10Z"/>
  )svg"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(reading.hiddenShapes, 1);
  // Both outlines run the same way round, so under the nonzero rule the inner square would be
  // filled and no hole would be counted.
  EXPECT_EQ(reading.bridgedHoles, 1) << "even-odd from a rule: the same winding is a hole";
  // TColor is 0xBBGGRR.
  const std::vector<FillRecord> expected = {{0, 0x0000FF}, {1, 0x00FF00}, {2, 0x00FFFF},
                                            {3, 0xFF0000}, {4, 0x800000}, {5, 0x0000FF},
                                            {6, 0x222222}, {8, 0x0000FF}};
  // Polygon 7 is missing from the list because its fill-opacity of 0 leaves it without a fill,
  // though the polygon itself is kept.
  ASSERT_EQ(reading.drawing.fills.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(reading.drawing.fills[i].polygon, expected[i].polygon) << "fill " << i;
    EXPECT_EQ(reading.drawing.fills[i].color, expected[i].color) << "fill " << i;
  }
}

TEST(Svg, VisibilityHidesShapesAndIsInherited) {
  // The first polygon is hidden by its group, the second turns itself visible inside that same
  // group, and the third uses collapse, which hides a shape as hidden does.
  const SvgReading reading =
      Read(Document("<g visibility=\"hidden\"><polygon points=\"1,1 5,1 1,5\"/>"
                    "<polygon visibility=\"visible\" points=\"2,2 6,2 2,6\"/></g>"
                    "<polygon style=\"visibility: collapse\" points=\"3,3 7,3 3,7\"/>"));
  ASSERT_FALSE(reading.refused) << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), "2,2 6,2 2,6");
  EXPECT_EQ(reading.hiddenShapes, 2);
}

} // namespace
