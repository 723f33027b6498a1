/*
 * Turns the text of a colour or fill into a TColor or Paint, keeping no state between calls.
 * ParsePaint settles the fill keywords and url() first and hands what remains to ParseColor, which
 * picks hex, rgb() or keyword by the text's form. Text that fits none comes back as nullopt, so
 * the caller chooses the default.
 */
#include "svg/SvgColor.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "platform/QtColors.h"

namespace svg {

namespace {

std::optional<TColor> HexColor(const QString &hex) {
  const bool digits = std::all_of(hex.begin(), hex.end(), [](QChar c) {
    return c.isDigit() || (c.toLower() >= 'a' && c.toLower() <= 'f');
  });
  if (!digits || (hex.size() != 3 && hex.size() != 6)) {
    return std::nullopt;
  }
  const uint value = hex.toUInt(nullptr, 16);
  uint r, g, b;
  // A short digit is doubled by multiplying by 17: #f80 gives 255, 136, 0, as #ff8800 does.
  if (hex.size() == 3) {
    r = ((value >> 8) & 0xF) * 17;
    g = ((value >> 4) & 0xF) * 17;
    b = (value & 0xF) * 17;
  } else {
    r = (value >> 16) & 0xFF;
    g = (value >> 8) & 0xFF;
    b = value & 0xFF;
  }
  // Red goes in the lowest byte, so #ff8000 becomes 0x0080FF.
  return r | (g << 8) | (b << 16);
}

// The three channels between "rgb(" and ")".
std::optional<TColor> RgbColor(const QString &channels) {
  const QStringList parts = channels.split(',');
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
    // Clamping before the shift keeps each channel within its own byte; 50% is 127.5, rounded to
    // 128.
    const double channel = std::clamp(percent ? value * 255 / 100 : value, 0.0, 255.0);
    rgb |= static_cast<TColor>(std::lround(channel)) << (8 * i);
  }
  return rgb;
}

} // namespace

std::optional<TColor> ParseColor(QStringView text) {
  const QString t = text.trimmed().toString();
  if (t.startsWith('#')) {
    return HexColor(t.mid(1));
  }
  if (t.startsWith("rgb(", Qt::CaseInsensitive) && t.endsWith(')')) {
    return RgbColor(t.mid(4, t.size() - 5));
  }
  // Qt counts transparent as a valid colour with zero alpha, which three channels cannot hold.
  if (!t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }) &&
      t.compare("transparent", Qt::CaseInsensitive) != 0) {
    const QColor color = QColor::fromString(t);
    if (color.isValid()) {
      return FromQColor(color);
    }
  }
  return std::nullopt;
}

std::optional<Paint> ParsePaint(QStringView text, const Paint &inherited) {
  QStringView t = text.trimmed();
  if (t == u"none") {
    return Paint{Paint::None, 0};
  }
  if (t == u"inherit") {
    return inherited;
  }
  if (t.startsWith(u"url(")) {
    const qsizetype close = t.indexOf(u')');
    if (close < 0) {
      return std::nullopt;
    }
    // "url(#a) red" goes on as "red"; with nothing or none after the bracket, the paint is None.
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

} // namespace svg
