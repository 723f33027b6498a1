/*
 * Finds the value of a property for an element among its style attribute, the style rules and the
 * plain attribute. StyleSheet::Add cuts CSS text into rules, and Matching returns the declarations
 * of those that fit an element, weakest first. Given and Property expect element.Rules() in that
 * order and walk it backwards to meet the strongest first. Property stops at the first value it
 * finds, while FillOf tries each one until ParsePaint can read it.
 */
#include "svg/SvgStyle.h"

#include <algorithm>

namespace svg {

// The loop does not stop at a match, so a later declaration replaces an earlier one: "fill: red;
// fill: blue" gives blue. Names are compared exactly, with case.
std::optional<QString> StyleValue(QStringView style, QStringView property) {
  std::optional<QString> found;
  for (QStringView declaration : style.split(u';')) {
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0 || declaration.left(colon).trimmed() != property) {
      continue;
    }
    QString value = declaration.mid(colon + 1).trimmed().toString();
    value.remove(QStringLiteral("!important"));
    // Trimmed again, as "red !important" leaves "red " behind.
    found = value.trimmed();
  }
  return found;
}

namespace {

// The values a property is given, from the strongest: the style attribute's, the rules', the
// attribute's.
std::vector<QString> Given(const Attributes &element, const char *name) {
  // Keeps every value where Property returns just the strongest, so that FillOf can pass over one
  // it cannot read.
  std::vector<QString> values;
  const QString property = QString::fromLatin1(name);
  if (element.Has("style")) {
    if (std::optional<QString> value = StyleValue(element.Value("style"), property)) {
      values.push_back(*value);
    }
  }
  const Attributes::Declarations &rules = element.Rules();
  for (auto it = rules.rbegin(); it != rules.rend(); ++it) {
    if (it->first == property) {
      values.push_back(it->second);
    }
  }
  if (element.Has(name)) {
    values.push_back(element.Value(name));
  }
  return values;
}

// "p: v; q: w" as declarations, without !important.
Attributes::Declarations Declarations(QStringView block) {
  // A property given twice stays in twice, in order; walking the list backwards then meets the
  // later one first.
  Attributes::Declarations declarations;
  for (QStringView declaration : block.split(u';')) {
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0) {
      continue;
    }
    QString value = declaration.mid(colon + 1).trimmed().toString();
    value.remove(QStringLiteral("!important"));
    declarations.push_back({declaration.left(colon).trimmed().toString(), value.trimmed()});
  }
  return declarations;
}

bool IsNameChar(QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'_'; }

} // namespace

void StyleSheet::Add(QStringView css) {
  QString text = css.toString();
  // Comments, and the markup some editors wrap a style sheet in.
  for (qsizetype open = text.indexOf(QStringLiteral("/*")); open >= 0;
       open = text.indexOf(QStringLiteral("/*"), open)) {
    const qsizetype close = text.indexOf(QStringLiteral("*/"), open + 2);
    text.remove(open, close < 0 ? text.size() - open : close + 2 - open);
  }
  // Only the marks go, not what stands between them, as that is the style sheet itself.
  text.replace(QStringLiteral("<!--"), QStringLiteral(" "));
  text.replace(QStringLiteral("-->"), QStringLiteral(" "));
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype open = text.indexOf(u'{', at);
    if (open < 0) {
      break;
    }
    // Without a closing brace the block runs to the end of the text, and `at` is set there too,
    // which ends the loop.
    const qsizetype close = text.indexOf(u'}', open);
    const QStringView selectors = QStringView(text).mid(at, open - at).trimmed();
    const QStringView block =
        QStringView(text).mid(open + 1, (close < 0 ? text.size() : close) - open - 1);
    at = close < 0 ? text.size() : close + 1;
    if (selectors.startsWith(u'@')) {
      continue;
    }
    const Attributes::Declarations declarations = Declarations(block);
    // Each selector of a list becomes a rule of its own with the same declarations, as each has
    // its own weight: "rect, .a" gives one rule of 1 and one of 10. One that is not taken does not
    // affect the others.
    for (QStringView selector : selectors.split(u',')) {
      selector = selector.trimmed();
      Rule rule;
      bool taken = !selector.isEmpty();
      qsizetype i = 0;
      // Reads the name at `i` and moves `i` past it; the result is empty if no name character
      // stands there.
      auto name = [&] {
        const qsizetype from = i;
        while (i < selector.size() && IsNameChar(selector[i])) {
          ++i;
        }
        return selector.mid(from, i - from).toString();
      };
      // A star adds no weight and leaves the tag empty, which matches any element.
      if (i < selector.size() && selector[i] == u'*') {
        ++i;
      } else if (i < selector.size() && IsNameChar(selector[i])) {
        rule.tag = name();
        rule.specificity += 1;
      }
      // "rect.big#a" weighs 1 + 10 + 100 = 111. A space, ">", ":" or "[" is neither "." nor "#",
      // so a selector with one is dropped whole rather than matched in part.
      while (taken && i < selector.size()) {
        const QChar mark = selector[i++];
        const QString part = name();
        if (part.isEmpty() || (mark != u'.' && mark != u'#')) {
          taken = false;
        } else if (mark == u'.') {
          rule.classes << part;
          rule.specificity += 10;
        } else {
          rule.id = part;
          rule.specificity += 100;
        }
      }
      if (taken) {
        rule.order = static_cast<int>(rules_.size());
        rule.declarations = declarations;
        rules_.push_back(std::move(rule));
      }
    }
  }
}

Attributes::Declarations StyleSheet::Matching(QStringView tag, const Attributes &element) const {
  std::vector<const Rule *> matched;
  // simplified turns tabs and line breaks into single spaces, so splitting at a space finds every
  // class.
  const QStringList classes = element.Value("class").simplified().split(u' ', Qt::SkipEmptyParts);
  const QString id = element.Value("id");
  for (const Rule &rule : rules_) {
    // A part the selector does not name is empty and holds for any element; all_of is true for an
    // empty list of classes.
    const bool matches = (rule.tag.isEmpty() || rule.tag == tag) &&
                         (rule.id.isEmpty() || rule.id == id) &&
                         std::all_of(rule.classes.begin(), rule.classes.end(),
                                     [&](const QString &c) { return classes.contains(c); });
    if (matches) {
      matched.push_back(&rule);
    }
  }
  // The sort must be stable: rules of equal weight stay in document order, so that the later one
  // is met first by those who read the result from its end.
  std::stable_sort(matched.begin(), matched.end(),
                   [](const Rule *a, const Rule *b) { return a->specificity < b->specificity; });
  Attributes::Declarations declarations;
  for (const Rule *rule : matched) {
    declarations.insert(declarations.end(), rule->declarations.begin(), rule->declarations.end());
  }
  return declarations;
}

std::optional<QString> Property(const Attributes &element, const char *name) {
  const QString property = QString::fromLatin1(name);
  if (element.Has("style")) {
    // A value found here is returned as it is, even if its user cannot make sense of it; weaker
    // sources are not asked.
    if (std::optional<QString> value = StyleValue(element.Value("style"), property)) {
      return value;
    }
  }
  const Attributes::Declarations &rules = element.Rules();
  for (auto it = rules.rbegin(); it != rules.rend(); ++it) {
    if (it->first == property) {
      return it->second;
    }
  }
  if (element.Has(name)) {
    return element.Value(name);
  }
  return std::nullopt;
}

bool Invisible(const Attributes &element, bool inherited) {
  const std::optional<QString> visibility = Property(element, "visibility");
  // Any other value, such as "visible", makes the element seen even inside a hidden parent.
  if (!visibility || *visibility == u"inherit") {
    return inherited;
  }
  return *visibility == u"hidden" || *visibility == u"collapse";
}

// Looks at the element alone; unlike Invisible, it takes nothing from the parent.
bool Hidden(const Attributes &element) {
  const std::optional<QString> display = Property(element, "display");
  return display && display->trimmed() == u"none";
}

Paint FillOf(const Attributes &element, const Paint &inherited) {
  // A fill that cannot be seen is none.
  if (const std::optional<QString> opacity = Property(element, "fill-opacity")) {
    bool ok = false;
    // "0%" loses its sign and gives 0, so the fill is none; "50%" gives 0.5 and goes on to the
    // colour. Text that is no number leaves `ok` false and is passed over.
    const double value =
        opacity->endsWith(u'%') ? opacity->chopped(1).toDouble(&ok) / 100 : opacity->toDouble(&ok);
    if (ok && value <= 0) {
      return Paint{Paint::None, 0};
    }
  }
  // With style="fill: nonsense" and fill="red", the first value cannot be read, so red is used.
  // The parent's fill is left for when none can.
  for (const QString &value : Given(element, "fill")) {
    if (std::optional<Paint> paint = ParsePaint(value, inherited)) {
      return *paint;
    }
  }
  return inherited;
}

} // namespace svg
