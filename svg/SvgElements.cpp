#include "svg/SvgElements.h"

#include <QLocale>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "svg/SvgColor.h"
#include "svg/SvgNumbers.h"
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
// (a use is one in what is skipped; where it stands it is drawn, when it uses a shape)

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
    PlaceUses();
    return std::move(read_);
  }

private:
  // What the elements inside one that set them inherit.
  struct Level {
    int depth; // of the element that set it
    QTransform ctm;
    Paint fill;
    bool evenOdd;
    bool invisible;
  };

  static bool EvenOdd(const Attributes &element, bool inherited) {
    const std::optional<QString> rule = Property(element, "fill-rule");
    return !rule ? inherited : *rule == u"evenodd" ? true : *rule == u"nonzero" ? false : inherited;
  }

  bool IsSvg() const { return tags_.NamespaceUri() == svgNamespace_; }

  // The attributes of the start tag last read, with the style rules that match it.
  Attributes Styled() const {
    Attributes attributes = tags_.TagAttributes();
    if (!sheet_.Empty()) {
      attributes.SetRules(sheet_.Matching(tags_.Name(), attributes));
    }
    return attributes;
  }

  QTransform OwnTransform(const Attributes &element) const {
    return element.Has("transform") ? ParseTransform(element.Value("transform"), tags_.Line())
                                    : QTransform();
  }

  void ReadRoot() {
    for (;;) {
      const QXmlStreamReader::TokenType token = tags_.Next();
      if (token == QXmlStreamReader::EndDocument) {
        Refuse(tags_.ReaderLine(),
               FILLORA_TEXT("SvgReader", "the file holds no drawing: it is not SVG"));
      }
      if (token == QXmlStreamReader::StartElement) {
        break;
      }
    }
    const QString ns = tags_.NamespaceUri().toString();
    if (tags_.Name() != u"svg" || (ns != SvgNamespace && !ns.isEmpty())) {
      Refuse(tags_.Line(), FILLORA_TEXT("SvgReader", "not an SVG drawing: the file is %1, not svg")
                               .Arg(Quoted(tags_.QualifiedName())));
    }
    svgNamespace_ = ns;
    const Attributes root = tags_.TagAttributes();
    const Viewport viewport = RootViewport(root, tags_.Line());
    viewport_ = viewport.size;
    read_.page = {viewport.paged, viewport.page};
    levels_.push_back(
        {0, viewport.toArea, FillOf(root, Paint{}), EvenOdd(root, false), Invisible(root, false)});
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
        if (!switches_.empty() && switches_.back().depth == depth_) {
          switches_.pop_back();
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
    if (!switches_.empty() && switches_.back().depth == depth_) {
      // A switch draws its first child that applies; the others are alternatives, not drawn.
      Switch &in = switches_.back();
      if (in.chosen || !IsSvg() || !Applies(tags_.TagAttributes())) {
        read_.skipped.definitions += 1 + SkipCounting().elements;
        return;
      }
      in.chosen = true;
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
    } else if (name == u"style") {
      sheet_.Add(tags_.Text());
    } else if (const Attributes element = Styled();
               Hidden(element) || (IsShape(name) && Invisible(element, levels_.back().invisible))) {
      if (IsShape(name)) {
        ++read_.skipped.hidden;
        tags_.Skip();
      } else {
        read_.skipped.hidden += SkipCounting().shapes;
      }
    } else if (name == u"g" || name == u"a" || name == u"switch") {
      Group();
      if (name == u"switch") {
        switches_.push_back({depth_, false});
      }
    } else if (IsShape(name)) {
      Shape(name);
      tags_.Skip();
    } else if (name == u"use") {
      Use();
      tags_.Skip();
    } else {
      Unread(name);
    }
  }

  // A use of a shape by its id, drawn where the use stands once the whole file is read, as
  // the shape may come after it.
  void Use() {
    const Attributes use = Styled();
    const Level &parent = levels_.back();
    const qint64 line = tags_.Line();
    QString href = use.Value("href");
    if (href.isEmpty()) {
      href = tags_.XlinkHref();
    }
    auto length = [&](const char *name, double whole) {
      return use.Has(name) ? Length(use.Value(name), whole, line, name) : 0.0;
    };
    const QTransform place =
        QTransform::fromTranslate(length("x", viewport_.width()), length("y", viewport_.height()));
    uses_.push_back({href.startsWith(u'#') ? href.mid(1) : QString(),
                     place * OwnTransform(use) * parent.ctm, FillOf(use, parent.fill),
                     EvenOdd(use, parent.evenOdd), read_.shapes.Count(), line});
  }

  // Each use of a shape, in the shapes' order where it stood; one of anything else is skipped.
  void PlaceUses() {
    for (auto it = uses_.rbegin(); it != uses_.rend(); ++it) {
      const auto found = named_.find(it->id);
      if (found == named_.end()) {
        ++read_.skipped.others;
        continue;
      }
      const Named &shape = found->second;
      ShapeList one;
      one.Add(shape.outline, shape.transform * it->ctm, FillOf(shape.attributes, it->fill),
              EvenOdd(shape.attributes, it->evenOdd), OwnShape(), it->line);
      read_.shapes.Insert(it->position, one);
      ++read_.skipped.definitions; // a saved drawing draws the shape itself
    }
  }

  // Keeps a shape that has an id, for the uses of it.
  void Name(QStringView name, const Attributes &shape, qint64 line) {
    const QString id = shape.Value("id");
    if (id.isEmpty() || named_.count(id) > 0) {
      return;
    }
    try {
      Outline outline = ShapeOutline(name, shape, viewport_, line);
      if (outline.drawn) {
        named_[id] = {std::move(outline), OwnTransform(shape), shape};
      }
    } catch (const Refusal &) {
      // Not drawn where it stands: what cannot be read of it draws nothing.
    }
  }

  void Group() {
    const Attributes group = Styled();
    ++depth_;
    const Level &parent = levels_.back();
    if (group.Has("transform") || group.Has("fill") || group.Has("style") ||
        group.Has("fill-rule") || group.Has("visibility") || group.Has("fill-opacity") ||
        !group.Rules().empty()) {
      levels_.push_back({depth_, OwnTransform(group) * parent.ctm, FillOf(group, parent.fill),
                         EvenOdd(group, parent.evenOdd), Invisible(group, parent.invisible)});
    }
  }

  // An element the reader does not take, shown: counted by why it is left out, and skipped.
  void Unread(QStringView name) {
    Skipped &skipped = read_.skipped;
    if (IsOther(name)) {
      ++skipped.others;
      tags_.Skip();
    } else if (name == u"svg") {
      // Not read: what it holds is skipped, and counted.
      const Held held = SkipCounting();
      skipped.others += held.others;
      skipped.nested += held.shapes;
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
      if (IsSvg() && name == u"style") {
        sheet_.Add(tags_.Text()); // style sheets sit in defs as often as not
        continue;
      }
      ++held.elements;
      if (IsSvg() && IsShape(name)) {
        Name(name, Styled(), tags_.Line());
      }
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
    const Attributes shape = Styled();
    Name(name, shape, tags_.Line());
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
    const bool ownStroke =
        stroke && *stroke != u"none" && ParseColor(*stroke).value_or(clBlack + 1) != clBlack;
    if (ownStroke || Property(shape, "stroke-width")) {
      ++read_.skipped.strokes;
    }
    const std::optional<QString> fill = Property(shape, "fill");
    if (fill && fill->trimmed().startsWith(u"url(")) {
      ++read_.skipped.gradients;
    }
  }

  // Whether an element applies where it stands, as a switch asks: it needs no extension, and
  // its languages, where given, include the user's.
  static bool Applies(const Attributes &element) {
    if (element.Has("requiredExtensions")) {
      return false;
    }
    if (!element.Has("systemLanguage")) {
      return true;
    }
    const QString language = QLocale().name().section(u'_', 0, 0).toLower();
    for (const QString &tag : element.Value("systemLanguage").split(u',')) {
      if (tag.trimmed().section(u'-', 0, 0).toLower() == language) {
        return true;
      }
    }
    return false;
  }

  struct UseOf {
    QString id;
    QTransform ctm;
    Paint fill;
    bool evenOdd;
    std::size_t position; // among the shapes
    qint64 line;
  };
  struct Named {
    Outline outline;
    QTransform transform;
    Attributes attributes;
  };

  struct Switch {
    int depth; // of the switch: its children are at it
    bool chosen;
  };

  Tags tags_;
  StyleSheet sheet_;
  std::vector<UseOf> uses_;
  std::map<QString, Named> named_;
  std::vector<Switch> switches_;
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
