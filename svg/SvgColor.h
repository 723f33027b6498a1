// Colours and paints as SVG writes them in fill and style.
#pragma once

#include <QStringView>
#include <optional>

#include "canvas/Graphics.h"

namespace svg {

// A colour: #rgb, #rrggbb, rgb(r, g, b) in numbers or percentages (clamped to 0..255), or a
// colour keyword. Nothing for anything else, transparent included.
std::optional<TColor> ParseColor(QStringView text);

// A fill: not given (Unset, which inherits), none, or a plain colour.
struct Paint {
  enum Kind { Unset, None, Color } kind = Unset;
  TColor color = 0;
};

// A fill as SVG gives it, with `inherited` for inherit. A gradient or pattern, which the fill
// cannot paint, gives its fallback colour, or none. Nothing for a value the reader does not know,
// which a browser ignores.
std::optional<Paint> ParsePaint(QStringView text, const Paint &inherited);

} // namespace svg
