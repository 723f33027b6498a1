#include "svg/SvgStyle.h"

namespace svg {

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

std::optional<QString> Property(const Attributes &element, const char *name) {
  if (element.Has("style")) {
    if (std::optional<QString> value =
            StyleValue(element.Value("style"), QString::fromLatin1(name))) {
      return value;
    }
  }
  if (element.Has(name)) {
    return element.Value(name);
  }
  return std::nullopt;
}

bool Hidden(const Attributes &element) {
  const std::optional<QString> display = Property(element, "display");
  return display && display->trimmed() == u"none";
}

Paint FillOf(const Attributes &element, const Paint &inherited) {
  if (element.Has("style")) {
    if (std::optional<QString> value = StyleValue(element.Value("style"), u"fill")) {
      if (std::optional<Paint> paint = ParsePaint(*value, inherited)) {
        return *paint;
      }
    }
  }
  if (element.Has("fill")) {
    if (std::optional<Paint> paint = ParsePaint(element.Value("fill"), inherited)) {
      return *paint;
    }
  }
  return inherited;
}

} // namespace svg
