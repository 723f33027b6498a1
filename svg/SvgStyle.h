// An element's presentation properties: from its style attribute ("fill: red; stroke: black"),
// else from the document's style rules that match it (a style element's "tag", ".class" and
// "#id" selectors and their combinations), else from the attribute of the property's name; the
// fill inherits from the element's parent.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

#include "svg/SvgAttributes.h"
#include "svg/SvgColor.h"

namespace svg {

// The value of `property` in a style attribute, if given: the last declaration of it, trimmed
// and without !important.
std::optional<QString> StyleValue(QStringView style, QStringView property);

// The style rules of a document's style elements, in document order.
class StyleSheet {
public:
  // Adds the rules of one style element's text. A rule with a selector this reader does not
  // take (descendants, attributes, pseudo-classes) is left out, as are @ rules.
  void Add(QStringView css);
  bool Empty() const { return rules_.empty(); }
  // The declarations that match an element of tag `tag`, weakest first: by specificity, then
  // in document order.
  Attributes::Declarations Matching(QStringView tag, const Attributes &element) const;

private:
  struct Rule {
    QString tag; // empty: any
    QStringList classes;
    QString id;
    int specificity = 0;
    int order = 0;
    Attributes::Declarations declarations;
  };
  std::vector<Rule> rules_;
};

// The value of a property: the style attribute's, else the style rules', else the attribute's.
std::optional<QString> Property(const Attributes &element, const char *name);

// visibility: hidden or collapse, given `inherited` where the element says nothing.
bool Invisible(const Attributes &element, bool inherited);

// display: none.
bool Hidden(const Attributes &element);

// The element's fill, given its parent's. A value the reader does not know in the style gives
// way to the attribute, and in the attribute to the parent's, as a browser's style sheet does.
Paint FillOf(const Attributes &element, const Paint &inherited);

} // namespace svg
