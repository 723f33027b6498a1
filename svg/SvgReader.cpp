#include "svg/SvgReader.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTransform>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "fill/FillChoice.h"
#include "platform/FileNames.h"
#include "svg/SvgFormat.h"
#include "platform/QtColors.h"

namespace {

// A refusal, with the line it was found on.
struct Refusal {
  int line;
  std::string problem;
};

[[noreturn]] void Refuse(qint64 line, const std::string &problem) {
  throw Refusal{static_cast<int>(line), problem};
}

std::string Quoted(QStringView text) {
  const QString shown = text.size() > 40 ? text.left(37).toString() + "..." : text.toString();
  return "\"" + shown.toStdString() + "\"";
}

// ---- numbers, lengths, transforms ----

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the numbers of an attribute as SVG writes them: separated by white space and at most one
// comma, or by nothing where the next number's sign or point ends the last ("1-2", ".5.5").
class NumberScan {
public:
  NumberScan(QStringView text, qint64 line, const char *what)
      : text_(text.toUtf8().toStdString()), line_(line), what_(what) {}

  void SkipSpace() {
    while (at_ < text_.size() && IsSpace(text_[at_])) {
      ++at_;
    }
  }
  // White space with at most one comma in it.
  void SkipSeparator() {
    SkipSpace();
    if (at_ < text_.size() && text_[at_] == ',') {
      ++at_;
      SkipSpace();
    }
  }
  bool AtEnd() {
    SkipSpace();
    return at_ >= text_.size();
  }
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void Skip() { ++at_; }
  bool AtNumber() const {
    const char c = Peek();
    return IsDigit(c) || c == '.' || c == '-' || c == '+';
  }

  double Number() {
    SkipSpace();
    const std::size_t from = at_;
    std::size_t i = at_;
    if (i < text_.size() && (text_[i] == '+' || text_[i] == '-')) {
      ++i;
    }
    const std::size_t digits = i;
    while (i < text_.size() && IsDigit(text_[i])) {
      ++i;
    }
    bool any = i > digits;
    if (i < text_.size() && text_[i] == '.') {
      ++i;
      const std::size_t fraction = i;
      while (i < text_.size() && IsDigit(text_[i])) {
        ++i;
      }
      any = any || i > fraction;
    }
    if (!any) {
      Bad(from);
    }
    bool negativeExponent = false;
    if (i < text_.size() && (text_[i] == 'e' || text_[i] == 'E')) {
      std::size_t e = i + 1;
      if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) {
        negativeExponent = text_[e] == '-';
        ++e;
      }
      if (e < text_.size() && IsDigit(text_[e])) {
        while (e < text_.size() && IsDigit(text_[e])) {
          ++e;
        }
        i = e;
      }
    }
    at_ = i;
    numberFrom_ = from;
    numberEnd_ = i;
    const char *first = text_.data() + from + (text_[from] == '+' ? 1 : 0);
    double value = 0;
    const auto result = std::from_chars(first, text_.data() + i, value);
    if (result.ec == std::errc::result_out_of_range) {
      if (!negativeExponent) {
        Refuse(line_, std::string(what_) + ": " + text_.substr(from, i - from) +
                          " is not a finite number");
      }
      value = 0; // too small to tell from zero
    } else if (result.ec != std::errc() || result.ptr != text_.data() + i) {
      Bad(from);
    }
    return value;
  }

  // Refuses what stands where a number is expected: a unit straight after the number before it
  // by name, as a length where a plain number is expected.
  [[noreturn]] void Bad(std::size_t from) const {
    if (from == numberEnd_ && from < text_.size() &&
        (std::isalpha(static_cast<unsigned char>(text_[from])) || text_[from] == '%')) {
      std::size_t end = from;
      while (end < text_.size() &&
             (std::isalpha(static_cast<unsigned char>(text_[end])) || text_[end] == '%') &&
             end - from < 20) {
        ++end;
      }
      Refuse(line_, std::string(what_) + ": \"" + text_.substr(numberFrom_, end - numberFrom_) +
                        "\" has the unit " + text_.substr(from, end - from) +
                        "; plain numbers are expected");
    }
    std::size_t end = from;
    while (end < text_.size() && !IsSpace(text_[end]) && text_[end] != ',' && end - from < 20) {
      ++end;
    }
    const std::string token = text_.substr(from, end - from);
    std::string lower;
    for (char c : token) {
      lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    const std::string bare =
        !lower.empty() && (lower[0] == '-' || lower[0] == '+') ? lower.substr(1) : lower;
    if (bare.rfind("nan", 0) == 0 || bare.rfind("inf", 0) == 0) {
      Refuse(line_, std::string(what_) + ": " + token + " is not a finite number");
    }
    if (token.empty()) {
      Refuse(line_, std::string(what_) + ": a number is missing");
    }
    Refuse(line_, std::string(what_) + ": \"" + token + "\" is not a number");
  }

  [[noreturn]] void BadHere() const { Bad(at_); }

  qint64 Line() const { return line_; }
  const char *What() const { return what_; }
  std::string Rest() const { return text_.substr(at_, 20); }

private:
  std::string text_;
  std::size_t at_ = 0;
  // Where the last number read begins and ends.
  std::size_t numberFrom_ = 0;
  std::size_t numberEnd_ = std::string::npos;
  qint64 line_;
  const char *what_;
};

// A length in pixels: a number with an optional unit; a percentage of `whole`.
double Length(QStringView text, double whole, qint64 line, const char *what) {
  NumberScan scan(text, line, what);
  const double value = scan.Number();
  std::string unit;
  while (!scan.AtEnd()) {
    unit += scan.Peek();
    scan.Skip();
  }
  static const std::pair<const char *, double> units[] = {
      {"", 1},    {"px", 1},           {"pt", 96.0 / 72},  {"pc", 16},
      {"in", 96}, {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4}};
  for (const auto &[name, factor] : units) {
    if (unit == name) {
      return value * factor;
    }
  }
  if (unit == "%") {
    return value * whole / 100;
  }
  Refuse(line, std::string(what) + ": the unit \"" + unit + "\" is not read");
}

QTransform ParseTransform(QStringView text, qint64 line) {
  NumberScan scan(text, line, "transform");
  QTransform result;
  while (!scan.AtEnd()) {
    std::string name;
    while (std::isalpha(static_cast<unsigned char>(scan.Peek()))) {
      name += scan.Peek();
      scan.Skip();
    }
    scan.SkipSpace();
    if (name.empty() || scan.Peek() != '(') {
      Refuse(line, "transform: " + (name.empty() ? "\"" + scan.Rest() + "\"" : name) +
                       " is not a transform");
    }
    scan.Skip();
    std::vector<double> v;
    scan.SkipSpace();
    while (scan.Peek() != ')') {
      if (scan.AtEnd()) {
        Refuse(line, "transform: " + name + "( is not closed");
      }
      v.push_back(scan.Number());
      scan.SkipSeparator();
    }
    scan.Skip();
    const std::size_t n = v.size();
    auto expect = [&](std::initializer_list<std::size_t> counts) {
      if (std::find(counts.begin(), counts.end(), n) == counts.end()) {
        Refuse(line, "transform: " + name + " with " + std::to_string(n) + " numbers");
      }
    };
    QTransform t;
    if (name == "matrix") {
      expect({6});
      t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
    } else if (name == "translate") {
      expect({1, 2});
      t = QTransform::fromTranslate(v[0], n == 2 ? v[1] : 0);
    } else if (name == "scale") {
      expect({1, 2});
      t = QTransform::fromScale(v[0], n == 2 ? v[1] : v[0]);
    } else if (name == "rotate") {
      expect({1, 3});
      if (n == 3) {
        t = QTransform::fromTranslate(-v[1], -v[2]) * QTransform().rotate(v[0]) *
            QTransform::fromTranslate(v[1], v[2]);
      } else {
        t.rotate(v[0]);
      }
    } else if (name == "skewX") {
      expect({1});
      t = QTransform(1, 0, std::tan(qDegreesToRadians(v[0])), 1, 0, 0);
    } else if (name == "skewY") {
      expect({1});
      t = QTransform(1, std::tan(qDegreesToRadians(v[0])), 0, 1, 0, 0);
    } else {
      Refuse(line, "transform: " + name + " is not a transform");
    }
    // The list applies from the right: the last transform acts on the points first.
    result = t * result;
    scan.SkipSeparator();
  }
  return result;
}

// ---- paint ----

struct Paint {
  enum Kind { Unset, None, Color } kind = Unset;
  TColor color = 0;
};

std::optional<TColor> ParseColor(QStringView text) {
  const QString t = text.trimmed().toString();
  if (t.startsWith('#')) {
    const QString hex = t.mid(1);
    const bool digits = std::all_of(hex.begin(), hex.end(), [](QChar c) {
      return c.isDigit() || (c.toLower() >= 'a' && c.toLower() <= 'f');
    });
    if (!digits || (hex.size() != 3 && hex.size() != 6)) {
      return std::nullopt;
    }
    const uint value = hex.toUInt(nullptr, 16);
    uint r, g, b;
    if (hex.size() == 3) {
      r = ((value >> 8) & 0xF) * 17;
      g = ((value >> 4) & 0xF) * 17;
      b = (value & 0xF) * 17;
    } else {
      r = (value >> 16) & 0xFF;
      g = (value >> 8) & 0xFF;
      b = value & 0xFF;
    }
    return r | (g << 8) | (b << 16);
  }
  if (t.startsWith("rgb(", Qt::CaseInsensitive) && t.endsWith(')')) {
    const QStringList parts = t.mid(4, t.size() - 5).split(',');
    if (parts.size() != 3) {
      return std::nullopt;
    }
    TColor rgb = 0;
    for (int i = 0; i < 3; ++i) {
      QString part = parts[i].trimmed();
      const bool percent = part.endsWith('%');
      if (percent) {
        part.chop(1);
      }
      bool ok = false;
      const double value = part.toDouble(&ok);
      if (!ok || !std::isfinite(value)) {
        return std::nullopt;
      }
      const double channel = std::clamp(percent ? value * 255 / 100 : value, 0.0, 255.0);
      rgb |= static_cast<TColor>(std::lround(channel)) << (8 * i);
    }
    return rgb;
  }
  if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) &&
      t.compare("transparent", Qt::CaseInsensitive) != 0) {
    const QColor color = QColor::fromString(t);
    if (color.isValid()) {
      return FromQColor(color);
    }
  }
  return std::nullopt;
}

// A fill as SVG gives it; nullopt for a value the reader does not know, which a browser ignores.
std::optional<Paint> ParsePaint(QStringView text, const Paint &inherited) {
  QStringView t = text.trimmed();
  if (t == u"none") {
    return Paint{Paint::None, 0};
  }
  if (t == u"inherit") {
    return inherited;
  }
  if (t.startsWith(u"url(")) {
    // A gradient or pattern, which the fill cannot paint: its fallback colour, or nothing.
    const qsizetype close = t.indexOf(u')');
    if (close < 0) {
      return std::nullopt;
    }
    const QStringView fallback = t.mid(close + 1).trimmed();
    if (fallback.isEmpty() || fallback == u"none") {
      return Paint{Paint::None, 0};
    }
    t = fallback;
  }
  if (const std::optional<TColor> color = ParseColor(t)) {
    return Paint{Paint::Color, *color};
  }
  return std::nullopt;
}

// The value of `property` in a style attribute ("fill: red; stroke: black"), if given.
std::optional<QString> StyleValue(QStringView style, QStringView property) {
  std::optional<QString> found;
  for (QStringView declaration : style.split(u';')) {
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0 || declaration.left(colon).trimmed() != property) {
      continue;
    }
    QString value = declaration.mid(colon + 1).trimmed().toString();
    value.remove(QStringLiteral("!important"));
    found = value.trimmed();
  }
  return found;
}

// ---- the reader ----

struct ReadPolygon {
  std::vector<QPointF> points;
  qint64 line = 0;
  Paint fill;
  int firstClick = 0;
  bool entering = false;
};

struct PendingFill {
  int polygon = 0; // from 1, as written
  TColor color = 0;
  qint64 line = 0;
};

class Reader {
public:
  explicit Reader(const QByteArray &bytes) : bytes_(bytes), xml_(bytes) {}

  SvgReading Read() {
    SvgReading reading;
    try {
      ReadRoot();
      Finish(reading);
    } catch (const Refusal &refusal) {
      reading = SvgReading{};
      reading.refused = true;
      reading.line = refusal.line;
      reading.problem = refusal.problem;
    }
    return reading;
  }

private:
  struct Level {
    int depth; // of the element that set it
    QTransform ctm;
    Paint fill;
  };

  // The line the start tag last read begins on, which a refusal of what it holds names: a tag
  // can run over many lines.
  qint64 Line() const { return tagLine_; }

  // Reads to the next start or end element; refuses the file at an XML error.
  QXmlStreamReader::TokenType Next() {
    for (;;) {
      // Inside the root element white space is a token of its own: a tag begins where the token
      // before it ended.
      const qint64 before = xml_.lineNumber();
      const QXmlStreamReader::TokenType token = xml_.readNext();
      if (xml_.hasError()) {
        XmlError();
      }
      if (token == QXmlStreamReader::StartElement) {
        tagLine_ = rootRead_ ? before : RootLine();
        rootRead_ = true;
      }
      if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement ||
          token == QXmlStreamReader::EndDocument) {
        return token;
      }
    }
  }

  // The root's start tag may follow white space of the prolog, which is no token: it begins at
  // the last '<' before its end, as none can stand inside a tag.
  qint64 RootLine() const {
    const qint64 end = xml_.characterOffset();
    std::optional<QStringConverter::Encoding> encoding =
        QStringConverter::encodingForName(xml_.documentEncoding().toLatin1().constData());
    if (!encoding) {
      encoding = QStringConverter::encodingForData(bytes_, u'<');
    }
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    // No character takes more than four bytes.
    const QString text = decoder(bytes_.left(4 * end + 4));
    const qsizetype start = text.lastIndexOf(u'<', std::min<qsizetype>(end, text.size()) - 1);
    if (start < 0) {
      return xml_.lineNumber();
    }
    qint64 line = 1;
    for (qsizetype i = 0; i < start; ++i) {
      // A line ends at a line feed, or at a carriage return not followed by one.
      line += text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == start || text[i + 1] != u'\n'));
    }
    return line;
  }

  [[noreturn]] void XmlError() {
    const qint64 line = xml_.lineNumber();
    if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
      Refuse(line, "the file ends before the drawing does: it is not well-formed XML");
    }
    // Qt's words end with a full stop, as the message does.
    QString error = xml_.errorString();
    while (error.endsWith(u'.')) {
      error.chop(1);
    }
    Refuse(line, "not well-formed XML: " + error.toStdString());
  }

  void Skip() {
    xml_.skipCurrentElement();
    if (xml_.hasError()) {
      XmlError();
    }
  }

  bool IsSvg() const { return xml_.namespaceUri() == svgNamespace_; }
  bool IsOurs() const { return xml_.namespaceUri() == FilloraNamespace; }

  QString Attribute(const char *name) const {
    return xml_.attributes().value(QString(), QLatin1String(name)).toString();
  }
  bool HasAttribute(const char *name) const {
    return xml_.attributes().hasAttribute(QString(), QLatin1String(name));
  }
  QString OurAttribute(const char *name) const {
    return xml_.attributes().value(FilloraNamespace, QLatin1String(name)).toString();
  }
  bool HasOurAttribute(const char *name) const {
    return xml_.attributes().hasAttribute(FilloraNamespace, QLatin1String(name));
  }

  // The value of a presentation property: the style attribute's, else the attribute's.
  std::optional<QString> Property(const char *name) const {
    if (HasAttribute("style")) {
      if (std::optional<QString> value =
              StyleValue(Attribute("style"), QString::fromLatin1(name))) {
        return value;
      }
    }
    if (HasAttribute(name)) {
      return Attribute(name);
    }
    return std::nullopt;
  }

  bool Hidden() const {
    const std::optional<QString> display = Property("display");
    return display && display->trimmed() == u"none";
  }

  Paint FillOf(const Paint &inherited) const {
    // An unknown value in the style gives way to the attribute, as a browser's style sheet does.
    if (HasAttribute("style")) {
      if (std::optional<QString> value = StyleValue(Attribute("style"), u"fill")) {
        if (std::optional<Paint> paint = ParsePaint(*value, inherited)) {
          return *paint;
        }
      }
    }
    if (HasAttribute("fill")) {
      if (std::optional<Paint> paint = ParsePaint(Attribute("fill"), inherited)) {
        return *paint;
      }
    }
    return inherited;
  }

  QTransform OwnTransform() const {
    return HasAttribute("transform") ? ParseTransform(Attribute("transform"), Line())
                                     : QTransform();
  }

  void ReadRoot() {
    for (;;) {
      const QXmlStreamReader::TokenType token = Next();
      if (token == QXmlStreamReader::EndDocument) {
        Refuse(xml_.lineNumber(), "the file holds no drawing: it is not SVG");
      }
      if (token == QXmlStreamReader::StartElement) {
        break;
      }
    }
    const QString ns = xml_.namespaceUri().toString();
    if (xml_.name() != u"svg" || (ns != SvgNamespace && !ns.isEmpty())) {
      Refuse(Line(),
             "not an SVG drawing: the file is " + Quoted(xml_.qualifiedName()) + ", not svg");
    }
    svgNamespace_ = ns;
    levels_.push_back({0, ViewBox(), FillOf(Paint{})});
    depth_ = 0;
    Children();
    // What follows the root element: the reader's own check for well-formed XML.
    while (!xml_.atEnd()) {
      xml_.readNext();
      if (xml_.hasError()) {
        XmlError();
      }
    }
  }

  // The root's viewBox and preserveAspectRatio, as a transform from its units to pixels.
  QTransform ViewBox() {
    const qint64 line = Line();
    std::optional<QRectF> box;
    if (HasAttribute("viewBox")) {
      NumberScan scan(Attribute("viewBox"), line, "viewBox");
      double v[4];
      for (double &value : v) {
        scan.SkipSeparator();
        value = scan.Number();
      }
      if (!scan.AtEnd()) {
        if (scan.AtNumber()) {
          Refuse(line, "viewBox: four numbers expected, not more");
        }
        scan.BadHere();
      }
      if (v[2] <= 0 || v[3] <= 0) {
        Refuse(line, "viewBox: its width and height must be greater than 0");
      }
      box = QRectF(v[0], v[1], v[2], v[3]);
    }
    auto size = [&](const char *name) -> std::optional<double> {
      const QString text = Attribute(name).trimmed();
      if (text.isEmpty() || text.endsWith('%')) {
        return std::nullopt; // a share of a window, which a file has not: as if not given
      }
      const double value = Length(text, 0, line, name);
      if (value < 0) {
        Refuse(line, std::string(name) + ": must not be negative");
      }
      return value;
    };
    const std::optional<double> width = size("width");
    const std::optional<double> height = size("height");
    if (!box) {
      viewport_ = QSizeF(width.value_or(AreaWidth), height.value_or(AreaHeight));
      return QTransform();
    }
    viewport_ = box->size();
    const double w = width    ? *width
                     : height ? *height * box->width() / box->height()
                              : box->width();
    const double h = height  ? *height
                     : width ? *width * box->height() / box->width()
                             : box->height();
    double sx = w / box->width();
    double sy = h / box->height();
    double ax = 0;
    double ay = 0;
    const QString aspect = Attribute("preserveAspectRatio").simplified();
    const QStringList words = aspect.split(' ', Qt::SkipEmptyParts);
    QString align = words.value(0, "xMidYMid");
    if (align == "defer") {
      align = words.value(1, "xMidYMid");
    }
    if (align != "none") {
      const bool slice = words.contains("slice");
      sx = sy = slice ? std::max(sx, sy) : std::min(sx, sy);
      const double freeX = w - box->width() * sx;
      const double freeY = h - box->height() * sy;
      ax = align.startsWith("xMid") ? freeX / 2 : align.startsWith("xMax") ? freeX : 0;
      ay = align.endsWith("YMid") ? freeY / 2 : align.endsWith("YMax") ? freeY : 0;
    }
    return QTransform::fromTranslate(-box->x(), -box->y()) * QTransform::fromScale(sx, sy) *
           QTransform::fromTranslate(ax, ay);
  }

  // The children of the element just started, up to its end.
  void Children() {
    for (;;) {
      const QXmlStreamReader::TokenType token = Next();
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

  void Element() {
    if (IsOurs()) {
      if (xml_.name() == u"drawing") {
        ReadState();
      } else {
        Skip();
      }
      return;
    }
    if (!IsSvg()) {
      Skip(); // another program's own content
      return;
    }
    const QStringView name = xml_.name();
    if (name == u"g" || name == u"a") {
      if (Hidden()) {
        hidden_ += SkipCounting().shapes;
        return;
      }
      ++depth_;
      const Level &parent = levels_.back();
      if (HasAttribute("transform") || HasAttribute("fill") || HasAttribute("style")) {
        levels_.push_back({depth_, OwnTransform() * parent.ctm, FillOf(parent.fill)});
      }
      return;
    }
    if (name == u"metadata") {
      Metadata();
      return;
    }
    if (name == u"title" && depth_ == 0 && !titleRead_) {
      titleRead_ = true;
      title_ = xml_.readElementText(QXmlStreamReader::SkipChildElements).simplified();
      if (xml_.hasError()) {
        XmlError();
      }
      return;
    }
    if (name == u"polygon" || name == u"polyline" || name == u"rect" || name == u"path") {
      if (Hidden()) {
        ++hidden_;
      } else if (OurAttribute("background") != u"true") {
        Shape(name.toString());
      }
      Skip();
      return;
    }
    if (Hidden()) {
      hidden_ += SkipCounting().shapes;
      return;
    }
    if (name == u"circle" || name == u"ellipse") {
      ++curves_;
      Skip();
    } else if (IsOther(name)) {
      ++others_;
      Skip();
    } else if (name == u"svg" || name == u"switch") {
      // Not read: what they hold is skipped, and counted.
      const Held held = SkipCounting();
      others_ += held.others;
      if (held.shapes > 0) {
        nested_ += held.shapes;
        nestedIn_ |= name == u"svg" ? NestedSvg : NestedSwitch;
      }
    } else {
      // Everything else draws nothing by itself: definitions, styles, descriptions.
      defined_ += SkipCounting().shapes;
    }
  }

  // Elements that draw but are no shapes, which the reader skips.
  static bool IsOther(QStringView name) {
    return name == u"line" || name == u"text" || name == u"image" || name == u"use" ||
           name == u"foreignObject";
  }

  // What an element skipped holds that would draw where it stands: shapes, and other elements
  // that draw. Hidden ones and definitions are not counted.
  struct Held {
    int shapes = 0;
    int others = 0;
  };

  // Reads the element just started to its end, counting what it holds.
  Held SkipCounting() {
    Held held;
    for (int depth = 1; depth > 0;) {
      const QXmlStreamReader::TokenType token = Next();
      if (token == QXmlStreamReader::EndDocument) {
        break;
      }
      if (token == QXmlStreamReader::EndElement) {
        --depth;
        continue;
      }
      const QStringView name = xml_.name();
      if (IsSvg() && !Hidden() &&
          (name == u"g" || name == u"a" || name == u"svg" || name == u"switch")) {
        ++depth;
        continue;
      }
      if (IsSvg() && !Hidden()) {
        if (name == u"polygon" || name == u"polyline" || name == u"rect" || name == u"path" ||
            name == u"circle" || name == u"ellipse") {
          ++held.shapes;
        } else if (IsOther(name)) {
          ++held.others;
        }
      }
      Skip();
    }
    return held;
  }

  void Metadata() {
    for (;;) {
      const QXmlStreamReader::TokenType token = Next();
      if (token != QXmlStreamReader::StartElement) {
        return; // the end of the metadata
      }
      if (IsOurs() && xml_.name() == u"drawing") {
        ReadState();
      } else {
        Skip();
      }
    }
  }

  bool Flag(QStringView text, const char *what) const {
    if (text == u"true") {
      return true;
    }
    if (text == u"false") {
      return false;
    }
    Refuse(Line(), std::string(what) + ": true or false expected, not " + Quoted(text));
  }

  // A whole number from 1 to `most`.
  int Number(QStringView text, int most, const char *what) const {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < 1 || value > most) {
      Refuse(Line(), std::string(what) + ": a number from 1 to " + std::to_string(most) +
                         " expected, not " + Quoted(text));
    }
    return value;
  }

  TColor StateColor(QStringView text, const char *what) const {
    const std::optional<TColor> color =
        text.size() == 7 && text.startsWith(u'#') ? ParseColor(text) : std::nullopt;
    if (!color) {
      Refuse(Line(), std::string(what) + ": a colour #rrggbb expected, not " + Quoted(text));
    }
    return *color;
  }

  // The program's own record: the editor state, the fills in order, the note.
  void ReadState() {
    if (restorable_) {
      Refuse(Line(), "a second fillora:drawing: a file holds one drawing");
    }
    restorable_ = true;
    if (HasAttribute("fill-color")) {
      fillColor_ = StateColor(Attribute("fill-color"), "fill-color");
    }
    if (HasAttribute("apply-for-all")) {
      applyToAll_ = Flag(Attribute("apply-for-all"), "apply-for-all");
    }
    if (HasAttribute("selected")) {
      selected_ = Number(Attribute("selected"), Fillora::MaxPolygons, "selected") - 1;
    }
    for (;;) {
      const QXmlStreamReader::TokenType token = Next();
      if (token != QXmlStreamReader::StartElement) {
        return;
      }
      if (IsOurs() && xml_.name() == u"fill") {
        PendingFill fill;
        fill.line = Line();
        fill.polygon = Number(Attribute("polygon"), Fillora::MaxPolygons, "fill polygon");
        fill.color = StateColor(Attribute("color"), "fill color");
        fills_.push_back(fill);
        Skip();
      } else if (IsOurs() && xml_.name() == u"question") {
        questions_.push_back(ReadQuestion());
        Skip();
      } else if (IsOurs() && xml_.name() == u"compare") {
        if (compareRead_) {
          Refuse(Line(), "a second fillora:compare: a lesson compares with one rule");
        }
        compareRead_ = true;
        compare_ = ReadCompare();
        Skip();
      } else if (IsOurs() && xml_.name() == u"note" && !noteRead_) {
        noteRead_ = true;
        note_ = xml_.readElementText(QXmlStreamReader::SkipChildElements).simplified();
        if (xml_.hasError()) {
          XmlError();
        }
      } else {
        Skip(); // from a later version, or another program's
      }
    }
  }

  // A lesson's question: row="Y", or vertex="X,Y", on the drawing area.
  QuestionRecord ReadQuestion() const {
    const bool row = HasAttribute("row");
    const bool vertex = HasAttribute("vertex");
    if (row == vertex) {
      Refuse(Line(), row ? "question: a row or a vertex, not both"
                         : "question: a row or a vertex expected, as row=\"120\" or "
                           "vertex=\"30,120\"");
    }
    QuestionRecord question;
    question.vertex = vertex;
    if (row) {
      const std::optional<int> y = WholeIn(Attribute("row"), 0, AreaHeight - 1);
      if (!y) {
        Refuse(Line(), "question row: a row from 0 to " + std::to_string(AreaHeight - 1) +
                           " expected, not " + Quoted(Attribute("row")));
      }
      question.y = *y;
      return question;
    }
    const QString text = Attribute("vertex");
    const QStringList parts = text.split(u',');
    const std::optional<int> x =
        parts.size() == 2 ? WholeIn(parts[0], 0, AreaWidth - 1) : std::nullopt;
    const std::optional<int> y =
        parts.size() == 2 ? WholeIn(parts[1], 0, AreaHeight - 1) : std::nullopt;
    if (!x || !y) {
      Refuse(Line(), "question vertex: a point x,y with x from 0 to " +
                         std::to_string(AreaWidth - 1) + " and y from 0 to " +
                         std::to_string(AreaHeight - 1) + " expected, not " + Quoted(text));
    }
    question.x = *x;
    question.y = *y;
    return question;
  }

  // The rule a lesson compares with, and its rounding (optional), named as the scan view names
  // them.
  CompareRecord ReadCompare() const {
    auto names = [](const auto &all, auto name) {
      std::string list;
      for (std::size_t i = 0; i < std::size(all); ++i) {
        list += (i == 0 ? "\"" : i + 1 == std::size(all) ? " or \"" : ", \"") + name(all[i]) + "\"";
      }
      return list;
    };
    CompareRecord compare;
    if (!HasAttribute("rule")) {
      Refuse(Line(), "compare: a rule expected: " + names(Rules, RuleName));
    }
    compare.rule = Attribute("rule").toStdString();
    if (!RuleNamed(compare.rule)) {
      Refuse(Line(), "compare rule: " + names(Rules, RuleName) + " expected, not " +
                         Quoted(Attribute("rule")));
    }
    if (HasAttribute("rounding")) {
      compare.rounding = Attribute("rounding").toStdString();
      if (!RoundingNamed(compare.rounding)) {
        Refuse(Line(), "compare rounding: " + names(CrossingRoundings, RoundingName) +
                           " expected, not " + Quoted(Attribute("rounding")));
      }
    }
    return compare;
  }

  // A whole number from `least` to `most`, or none.
  static std::optional<int> WholeIn(QStringView text, int least, int most) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= least && value <= most ? std::optional<int>(value) : std::nullopt;
  }

  void Shape(const QString &name) {
    const int curves = curves_;
    const std::size_t polygons = polygons_.size();
    ReadShape(name);
    // A shape that is no curve and gave no polygon: one without points or size.
    if (curves_ == curves && polygons_.size() == polygons) {
      ++empty_;
    }
  }

  void ReadShape(const QString &name) {
    const Level &parent = levels_.back();
    const QTransform ctm = OwnTransform() * parent.ctm;
    const Paint fill = FillOf(parent.fill);
    std::vector<std::vector<QPointF>> polygons;
    if (name == "polygon" || name == "polyline") {
      NumberScan scan(Attribute("points"), Line(), "points");
      std::vector<QPointF> points;
      while (!scan.AtEnd()) {
        const double x = scan.Number();
        scan.SkipSeparator();
        if (scan.AtEnd()) {
          Refuse(Line(), "points: an x without its y");
        }
        const double y = scan.Number();
        scan.SkipSeparator();
        points.push_back({x, y});
      }
      polygons.push_back(std::move(points));
    } else if (name == "rect") {
      if (!Rect(polygons)) {
        return;
      }
    } else if (!Path(polygons)) {
      return;
    }
    int firstClick = 0;
    if (HasOurAttribute("first-click")) {
      firstClick =
          Number(OurAttribute("first-click"), Fillora::MaxPolygonVertices, "first-click") - 1;
    }
    const bool entering = HasOurAttribute("entering") && Flag(OurAttribute("entering"), "entering");
    for (std::vector<QPointF> &points : polygons) {
      if (points.empty()) {
        continue;
      }
      AddPolygon(std::move(points), ctm, fill, firstClick, entering);
    }
  }

  bool Rect(std::vector<std::vector<QPointF>> &polygons) {
    const qint64 line = Line();
    auto length = [&](const char *name, double whole) {
      return HasAttribute(name) ? Length(Attribute(name), whole, line, name) : 0.0;
    };
    const double x = length("x", viewport_.width());
    const double y = length("y", viewport_.height());
    const double w = length("width", viewport_.width());
    const double h = length("height", viewport_.height());
    if (w <= 0 || h <= 0) {
      return false; // draws nothing
    }
    if (length("rx", viewport_.width()) > 0 || length("ry", viewport_.height()) > 0) {
      ++curves_;
      return false;
    }
    // In the order SVG draws a rectangle's outline.
    polygons.push_back({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
    return true;
  }

  // A path of straight segments: each subpath, closed or ended by the next moveto, is a polygon.
  bool Path(std::vector<std::vector<QPointF>> &polygons) {
    NumberScan scan(Attribute("d"), Line(), "path data");
    std::vector<QPointF> points;
    QPointF current;
    QPointF start;
    char command = 0;
    bool moved = false;
    auto finish = [&](bool closed) {
      // The closepath draws the edge back to the start: a last point on the start adds none.
      if (closed && points.size() > 1 && points.back() == points.front()) {
        points.pop_back();
      }
      // A lone moveto draws nothing.
      if (points.size() > 1) {
        polygons.push_back(points);
      }
      points.clear();
    };
    while (!scan.AtEnd()) {
      const char c = scan.Peek();
      if (std::isalpha(static_cast<unsigned char>(c))) {
        if (QByteArray("CcSsQqTtAa").contains(c)) {
          ++curves_; // the whole path is left out
          return false;
        }
        if (!QByteArray("MmLlHhVvZz").contains(c)) {
          Refuse(Line(), std::string("path data: ") + c + " is not a path command");
        }
        if (!moved && c != 'M' && c != 'm') {
          Refuse(Line(), "path data: a path begins with a moveto (M or m)");
        }
        command = c;
        scan.Skip();
        if (c == 'Z' || c == 'z') {
          finish(true);
          current = start;
          continue;
        }
      } else if (command == 0 || command == 'Z' || command == 'z') {
        Refuse(Line(), "path data: a number where a command is expected");
      }
      const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
      const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
      QPointF next = current;
      if (kind == 'M' || kind == 'L') {
        const double x = scan.Number();
        scan.SkipSeparator();
        const double y = scan.Number();
        next = relative ? current + QPointF(x, y) : QPointF(x, y);
      } else if (kind == 'H') {
        const double x = scan.Number();
        next.setX(relative ? current.x() + x : x);
      } else {
        const double y = scan.Number();
        next.setY(relative ? current.y() + y : y);
      }
      if (kind == 'M') {
        finish(false);
        start = next;
        moved = true;
        // Numbers after a moveto are lines.
        command = relative ? 'l' : 'L';
      } else if (points.empty()) {
        // A segment after a closepath begins a new subpath where the closed one began.
        points.push_back(start);
      }
      points.push_back(next);
      current = next;
      scan.SkipSeparator();
    }
    finish(false);
    return true;
  }

  void AddPolygon(std::vector<QPointF> points, const QTransform &ctm, const Paint &fill,
                  int firstClick, bool entering) {
    const qint64 line = Line();
    if (polygons_.size() >= static_cast<std::size_t>(Fillora::MaxPolygons)) {
      Refuse(line, "more than " + std::to_string(Fillora::MaxPolygons) +
                       " polygons: a drawing holds at most " +
                       std::to_string(Fillora::MaxPolygons));
    }
    if (points.size() > static_cast<std::size_t>(Fillora::MaxPolygonVertices)) {
      Refuse(line, "a polygon of " + std::to_string(points.size()) +
                       " points: a polygon has at most " +
                       std::to_string(Fillora::MaxPolygonVertices));
    }
    records_ += static_cast<int>(points.size()) + 1;
    if (records_ > Fillora::MaxVertices) {
      Refuse(line, "more than the " + std::to_string(Fillora::MaxVertices) +
                       " records a drawing holds (one for each point and one more for each "
                       "polygon)");
    }
    if (firstClick >= static_cast<int>(points.size())) {
      Refuse(line,
             "first-click: the polygon has only " + std::to_string(points.size()) + " points");
    }
    for (QPointF &p : points) {
      const QPointF raw = p;
      p = ctm.map(p);
      if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
        Refuse(line, "the point (" + QString::number(raw.x()).toStdString() + ", " +
                         QString::number(raw.y()).toStdString() +
                         ") lies at no finite place once transformed");
      }
    }
    polygons_.push_back({std::move(points), line, fill, firstClick, entering});
  }

  void Finish(SvgReading &reading) {
    DrawingRecord &drawing = reading.drawing;
    const int count = static_cast<int>(polygons_.size());
    for (int i = 0; i + 1 < count; ++i) {
      if (polygons_[i].entering) {
        Refuse(polygons_[i].line, "entering: only the last polygon can still be being entered");
      }
    }
    drawing.entering = count > 0 && polygons_.back().entering;
    const int closed = count - (drawing.entering ? 1 : 0);

    Place(reading);

    if (restorable_) {
      for (const PendingFill &fill : fills_) {
        if (fill.polygon > closed) {
          Refuse(fill.line, "fill polygon: the drawing has " + std::to_string(closed) +
                                " closed polygons, not " + std::to_string(fill.polygon));
        }
        drawing.fills.push_back({fill.polygon - 1, fill.color});
      }
      drawing.fillColor = fillColor_;
      drawing.applyToAll = applyToAll_;
      drawing.selected = selected_;
    } else {
      for (int i = 0; i < closed; ++i) {
        if (polygons_[i].fill.kind == Paint::Color) {
          drawing.fills.push_back({i, polygons_[i].fill.color});
        }
      }
    }
    drawing.title = title_.toStdString();
    drawing.note = note_.toStdString();
    drawing.questions = questions_;
    drawing.compare = compare_;
    reading.restorable = restorable_;
    reading.curvesSkipped = curves_;
    reading.othersSkipped = others_;
    reading.nestedSkipped = nested_;
    reading.nestedIn = nestedIn_;
    reading.hiddenShapes = hidden_;
    reading.definedShapes = defined_;
    reading.emptyShapes = empty_;
  }

  // Pixels, rounded to the nearest; a drawing that does not fit the area is scaled uniformly and
  // centred, with a margin.
  void Place(SvgReading &reading) {
    constexpr int margin = 10;
    bool fits = true;
    // In long double: the span of two far-off finite coordinates may not be a finite double.
    long double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const ReadPolygon &polygon : polygons_) {
      for (const QPointF &p : polygon.points) {
        const long double x = p.x();
        const long double y = p.y();
        fits = fits && x > -0.5L && y > -0.5L && x < AreaWidth - 0.5L && y < AreaHeight - 0.5L;
        left = any ? std::min(left, x) : x;
        right = any ? std::max(right, x) : x;
        top = any ? std::min(top, y) : y;
        bottom = any ? std::max(bottom, y) : y;
        any = true;
      }
    }
    long double scale = 1;
    long double cx = 0, cy = 0;
    if (!fits) {
      const long double room[2] = {AreaWidth - 1 - 2 * margin, AreaHeight - 1 - 2 * margin};
      const long double w = right - left;
      const long double h = bottom - top;
      scale = w > 0 && h > 0 ? std::min(room[0] / w, room[1] / h)
              : w > 0        ? room[0] / w
              : h > 0        ? room[1] / h
                             : 1;
      cx = (left + right) / 2;
      cy = (top + bottom) / 2;
      reading.scaled = true;
      reading.scale = static_cast<double>(scale);
    }
    // The nearest pixel; the area's edges hold what rounding might carry past them.
    auto pixel = [](long double v, int size) {
      return static_cast<int>(std::clamp(std::floor(v + 0.5L), 0.0L, size - 1.0L));
    };
    for (const ReadPolygon &polygon : polygons_) {
      PolygonRecord record;
      record.firstClick = polygon.firstClick;
      for (const QPointF &p : polygon.points) {
        long double x = p.x();
        long double y = p.y();
        if (!fits) {
          x = (x - cx) * scale + (AreaWidth - 1) / 2.0L;
          y = (y - cy) * scale + (AreaHeight - 1) / 2.0L;
        }
        record.points.push_back({pixel(x, AreaWidth), pixel(y, AreaHeight)});
      }
      reading.drawing.polygons.push_back(std::move(record));
    }
  }

  const QByteArray &bytes_;
  QXmlStreamReader xml_;
  qint64 tagLine_ = 1;
  bool rootRead_ = false;
  QString svgNamespace_;
  std::vector<Level> levels_;
  int depth_ = 0;
  QSizeF viewport_{AreaWidth, AreaHeight};

  std::vector<ReadPolygon> polygons_;
  int records_ = 0;
  int curves_ = 0;
  int others_ = 0;
  int nested_ = 0;
  unsigned nestedIn_ = 0; // NestedSvg, NestedSwitch
  int hidden_ = 0;
  int defined_ = 0;
  int empty_ = 0;
  bool titleRead_ = false;
  QString title_;

  bool restorable_ = false;
  TColor fillColor_ = clGray;
  bool applyToAll_ = false;
  int selected_ = 0;
  std::vector<PendingFill> fills_;
  bool noteRead_ = false;
  QString note_;
  std::vector<QuestionRecord> questions_;
  bool compareRead_ = false;
  CompareRecord compare_;
};

} // namespace

SvgReading ReadSvg(const QByteArray &bytes) {
  // gzip's mark, which a compressed drawing (.svgz) begins with.
  if (bytes.startsWith("\x1f\x8b")) {
    SvgReading reading;
    reading.refused = true;
    reading.problem = "it is a compressed SVG file (.svgz), which Fillora cannot read yet";
    return reading;
  }
  return Reader(bytes).Read();
}

SvgReading ReadSvgFile(const QString &path) {
  auto refused = [](const std::string &problem) {
    SvgReading reading;
    reading.refused = true;
    reading.problem = problem;
    return reading;
  };
  const FileKind kind = KindOfFile(path);
  if (kind == FileKind::Folder) {
    return refused("it is a folder, not a file");
  }
  if (kind == FileKind::Other) {
    return refused("it is not a plain file");
  }
  QFile file;
  if (const QString error = OpenForReading(file, path); !error.isEmpty()) {
    return refused("it cannot be read: " + error.toStdString());
  }
  // Read one byte past the limit, so that a file that grows while it is read is caught too.
  const QByteArray bytes = file.read(MaxSvgBytes + 1);
  if (file.error() != QFileDevice::NoError) {
    return refused("it cannot be read: " + file.errorString().toStdString());
  }
  if (bytes.size() > MaxSvgBytes) {
    return refused("it is larger than 16 MiB, the most a drawing's file can be");
  }
  return ReadSvg(bytes);
}

namespace {

// A scale as a reader takes it in at a glance: a whole percentage, two figures of one below
// 10 %, and below 1 % the fraction of the size, to three figures.
QString ScaleWords(double scale) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const double percent = scale * 100;
  if (percent >= 9.95) {
    return english.toString(static_cast<qlonglong>(std::llround(percent))) + " %";
  }
  if (percent >= 0.995) {
    return QString::number(percent, 'g', 2) + " %";
  }
  const double part = 1 / scale;
  if (!(part < 1e9)) {
    return QStringLiteral("less than 1/1,000,000,000");
  }
  const double step = std::pow(10.0, std::floor(std::log10(part)) - 2);
  return "1/" +
         english.toString(static_cast<qlonglong>(std::llround(std::round(part / step) * step)));
}

} // namespace

QString SvgReadingMessage(const SvgReading &reading, const QString &fileName) {
  if (reading.refused) {
    QString where = fileName;
    if (reading.line > 0) {
      where += QStringLiteral(", line %1").arg(reading.line);
    }
    const QString problem = QString::fromStdString(reading.problem);
    return QStringLiteral("Not opened: %1: %2%3")
        .arg(where, problem, problem.endsWith('.') ? QString() : QStringLiteral("."));
  }
  QStringList changes;
  auto count = [](int n, const char *one, const char *many) {
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
  };
  if (reading.curvesSkipped > 0) {
    changes << count(reading.curvesSkipped, "curved shape", "curved shapes") +
                   " skipped (curves are not read)";
  }
  if (reading.nestedSkipped > 0) {
    const QString in = reading.nestedIn == NestedSwitch ? QStringLiteral("<switch>")
                       : reading.nestedIn == NestedSvg  ? QStringLiteral("<svg>")
                                                        : QStringLiteral("<switch> and <svg>");
    changes << count(reading.nestedSkipped, "shape", "shapes") + " inside " + in + " skipped (" +
                   (reading.nestedIn == NestedSwitch ? QStringLiteral("it is not read")
                    : reading.nestedIn == NestedSvg  ? QStringLiteral("a nested <svg> is not read")
                                                     : QStringLiteral("neither is read")) +
                   ")";
  }
  if (reading.othersSkipped > 0) {
    changes << count(reading.othersSkipped, "element that is not a polygon",
                     "elements that are not polygons") +
                   " skipped";
  }
  if (reading.drawing.polygons.empty()) {
    // Why there is nothing to see.
    if (reading.hiddenShapes > 0) {
      changes << count(reading.hiddenShapes, "shape is", "shapes are") + " hidden (display: none)";
    }
    if (reading.definedShapes > 0) {
      changes << count(reading.definedShapes, "shape is", "shapes are") +
                     " only in definitions (defs), which draw nothing themselves";
    }
    if (reading.emptyShapes > 0) {
      changes << count(reading.emptyShapes, "shape has", "shapes have") + " no points or no size";
    }
    if (changes.isEmpty()) {
      return reading.restorable
                 ? QStringLiteral("Opened %1: the drawing is empty.").arg(fileName)
                 : QStringLiteral("Opened %1: nothing to draw: it holds no shapes.").arg(fileName);
    }
    return QStringLiteral("Opened %1: nothing to draw: %2.")
        .arg(fileName, changes.join(QStringLiteral("; ")));
  }
  if (reading.scaled) {
    changes << "shown at " + ScaleWords(reading.scale) +
                   " of its size and centred to fit the drawing area";
  }
  if (!changes.isEmpty()) {
    return QStringLiteral("Opened %1: %2.").arg(fileName, changes.join(QStringLiteral("; ")));
  }
  return QString::fromStdString(reading.drawing.note);
}
