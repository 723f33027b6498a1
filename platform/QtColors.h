// Colours between the canvas's TColor (0x00BBGGRR, or a system colour) and Qt's QColor.
#pragma once

#include <QColor>

#include "canvas/Graphics.h"

inline QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

inline TColor FromQColor(const QColor &c) {
  return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) |
         (static_cast<TColor>(c.blue()) << 16);
}
