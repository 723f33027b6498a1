#include "svg/SvgElements.h"

#include <optional>
#include <utility>
#include <vector>

#include "svg/SvgColor.h"
#include "svg/SvgRefusal.h"
#include "svg/SvgShapes.h"
#include "svg/SvgStyle.h"
#include "svg/SvgTags.h"
#include "svg/SvgTransform.h"
#include "svg/SvgViewBox.h"

namespace svg {

namespace {

// Elements that draw but are no shapes, which the reader skips.
bool IsOther(QStringView name) {
  return name == u"line" || name == u"text" || name == u"image" || name == u"use" ||
         name == u"foreignObject";
}

// Elements that hold others and draw them where they stand.
bool IsContainer(QStringView name) {
  return name == u"g" || name == u"a" || name == u"svg" || name == u"switch";
}

// What an element skipped holds that would draw where it stands: shapes, and other elements
// that draw. Hidden ones and definitions are not counted.
struct Held {
  int shapes = 0;
  int others = 0;
  int elements = 0;
};

class Walker {
public:
  explicit Walker(const QByteArray &bytes) : tags_(bytes) {}

  Elements Read() {
    ReadRoot();
    Children();
    tags_.ReadToEnd();
    return std::move(read_);
  }

private:
  // What the elements inside one that set them inherit.
  struct Level {
    int depth; // of the element that set it
    QTransform ctm;
    Paint fill;
    bool evenOdd;
  };

  static bool EvenOdd(const Attributes &element, bool inherited) {
    const std::optional<QString> rule = Property(element, "fill-rule");
    return !rule ? inherited : *rule == u"evenodd" ? true : *rule == u"nonzero" ? false : inherited;
  }

  bool IsSvg() const { return tags_.NamespaceUri() == svgNamespace_; }

  QTransform OwnTransform(const Attributes &element) const {
    return element.Has("transform") ? ParseTransform(element.Value("transform"), tags_.Line())
                                    : QTransform();
  }

  void ReadRoot() {
    for (;;) {
      const QXmlStreamReader::TokenType token = tags_.Next();
      if (token == QXmlStreamReader::EndDocument) {
        Refuse(tags_.ReaderLine(), "the file holds no drawing: it is not SVG");
      }
      if (token == QXmlStreamReader::StartElement) {
        break;
      }
    }
    const QString ns = tags_.NamespaceUri().toString();
    if (tags_.Name() != u"svg" || (ns != SvgNamespace && !ns.isEmpty())) {
      Refuse(tags_.Line(),
             "not an SVG drawing: the file is " + Quoted(tags_.QualifiedName()) + ", not svg");
    }
    svgNamespace_ = ns;
    const Attributes root = tags_.TagAttributes();
    const Viewport viewport = RootViewport(root, tags_.Line());
    viewport_ = viewport.size;
    read_.page = {viewport.paged, viewport.page};
    levels_.push_back({0, viewport.toArea, FillOf(root, Paint{}), EvenOdd(root, false)});
    depth_ = 0;
  }

  // The children of the root, up to its end.
  void Children() {
    for (;;) {
      const QXmlStreamReader::TokenType token = tags_.Next();
      if (token == QXmlStreamReader::EndDocument) {
        return;
      }
      if (token == QXmlStreamReader::EndElement) {
        if (depth_ == 0) {
          return;
        }
        if (levels_.back().depth == depth_) {
          levels_.pop_back();
        }
        --depth_;
        continue;
      }
      Element();
    }
  }

  // The attributes are asked for where they are used and let go before the reader reads on
  // (svg/SvgTags.h).
  void Element() {
    if (tags_.IsOurs()) {
      if (tags_.Name() == u"drawing") {
        ReadOwnRecord(tags_, read_.record);
      } else {
        tags_.Skip();
      }
      return;
    }
    if (!IsSvg()) {
      tags_.Skip(); // another program's own content
      return;
    }
    const QStringView name = tags_.Name();
    if (name == u"metadata") {
      Metadata();
    } else if (name == u"title" && depth_ == 0 && !titleRead_) {
      titleRead_ = true;
      read_.title = tags_.Text();
    } else if (Hidden(tags_.TagAttributes())) {
      if (IsShape(name)) {
        ++read_.skipped.hidden;
        tags_.Skip();
      } else {
        read_.skipped.hidden += SkipCounting().shapes;
      }
    } else if (name == u"g" || name == u"a") {
      Group();
    } else if (IsShape(name)) {
      Shape(name);
      tags_.Skip();
    } else {
      Unread(name);
    }
  }

  void Group() {
    const Attributes group = tags_.TagAttributes();
    ++depth_;
    const Level &parent = levels_.back();
    if (group.Has("transform") || group.Has("fill") || group.Has("style") ||
        group.Has("fill-rule")) {
      levels_.push_back({depth_, OwnTransform(group) * parent.ctm, FillOf(group, parent.fill),
                         EvenOdd(group, parent.evenOdd)});
    }
  }

  // An element the reader does not take, shown: counted by why it is left out, and skipped.
  void Unread(QStringView name) {
    Skipped &skipped = read_.skipped;
    if (IsOther(name)) {
      ++skipped.others;
      tags_.Skip();
    } else if (name == u"svg" || name == u"switch") {
      // Not read: what they hold is skipped, and counted.
      const unsigned in = name == u"svg" ? NestedSvg : NestedSwitch;
      const Held held = SkipCounting();
      skipped.others += held.others;
      if (held.shapes > 0) {
        skipped.nested += held.shapes;
        skipped.nestedIn |= in;
      }
    } else {
      // Everything else draws nothing by itself: definitions, styles, descriptions. What a
      // definition holds is lost on saving; an empty defs, a description or a title is not.
      const Held held = SkipCounting();
      skipped.defined += held.shapes;
      const bool kept = name == u"defs" || name == u"desc" || name == u"title";
      skipped.definitions += held.elements + (kept ? 0 : 1);
    }
  }

  // Reads the element just started to its end, counting what it holds.
  Held SkipCounting() {
    Held held;
    for (int depth = 1; depth > 0;) {
      const QXmlStreamReader::TokenType token = tags_.Next();
      if (token == QXmlStreamReader::EndDocument) {
        break;
      }
      if (token == QXmlStreamReader::EndElement) {
        --depth;
        continue;
      }
      const QStringView name = tags_.Name();
      ++held.elements;
      const bool drawn = IsSvg() && !Hidden(tags_.TagAttributes());
      if (drawn && IsContainer(name)) {
        ++depth;
        continue;
      }
      if (drawn) {
        if (IsShape(name)) {
          ++held.shapes;
        } else if (IsOther(name)) {
          ++held.others;
        }
      }
      tags_.Skip();
    }
    return held;
  }

  void Metadata() {
    while (tags_.Next() == QXmlStreamReader::StartElement) {
      if (tags_.IsOurs() && tags_.Name() == u"drawing") {
        ReadOwnRecord(tags_, read_.record);
      } else {
        tags_.Skip();
      }
    }
  }

  void Shape(QStringView name) {
    const Attributes shape = tags_.TagAttributes();
    if (shape.OurValue("background") == u"true") {
      return;
    }
    const std::size_t shapes = read_.shapes.Count();
    ReadShape(name, shape);
    // A shape that gave nothing to draw: one without points or size.
    if (read_.shapes.Count() == shapes) {
      ++read_.skipped.empty;
    }
  }

  void ReadShape(QStringView name, const Attributes &shape) {
    const qint64 line = tags_.Line();
    const Level &parent = levels_.back();
    const QTransform ctm = OwnTransform(shape) * parent.ctm;
    const Paint fill = FillOf(shape, parent.fill);
    Outline outline = ShapeOutline(name, shape, viewport_, line);
    if (!outline.drawn) {
      return;
    }
    const OwnShape own = ReadOwnShape(shape, line);
    read_.shapes.Add(std::move(outline), ctm, fill, EvenOdd(shape, parent.evenOdd), own, line);
    CountLosses(shape);
  }

  // What a shape has that a saved drawing does not keep: a stroke of its own colour or width,
  // and a gradient's fill.
  void CountLosses(const Attributes &shape) {
    const std::optional<QString> stroke = Property(shape, "stroke");
    const bool ownStroke = stroke && *stroke != u"none" &&
                           ParseColor(*stroke).value_or(clBlack + 1) != clBlack;
    if (ownStroke || Property(shape, "stroke-width")) {
      ++read_.skipped.strokes;
    }
    const std::optional<QString> fill = Property(shape, "fill");
    if (fill && fill->trimmed().startsWith(u"url(")) {
      ++read_.skipped.gradients;
    }
  }

  Tags tags_;
  QString svgNamespace_; // the root's: SVG's, or none
  std::vector<Level> levels_;
  int depth_ = 0; // of the group being read, the root's children at 0
  QSizeF viewport_;
  bool titleRead_ = false;
  Elements read_;
};

} // namespace

Elements ReadElements(const QByteArray &bytes) { return Walker(bytes).Read(); }

} // namespace svg
