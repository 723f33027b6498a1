// An element's presentation properties: from its style attribute ("fill: red; stroke: black"),
// else from the attribute of the property's name; the fill inherits from the element's parent.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

#include "svg/SvgAttributes.h"
#include "svg/SvgColor.h"

namespace svg {

// The value of `property` in a style attribute, if given: the last declaration of it, trimmed
// and without !important.
std::optional<QString> StyleValue(QStringView style, QStringView property);

// The value of a property: the style attribute's, else the attribute's.
std::optional<QString> Property(const Attributes &element, const char *name);

// display: none.
bool Hidden(const Attributes &element);

// The element's fill, given its parent's. A value the reader does not know in the style gives
// way to the attribute, and in the attribute to the parent's, as a browser's style sheet does.
Paint FillOf(const Attributes &element, const Paint &inherited);

} // namespace svg
