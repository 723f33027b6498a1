/*
 * Turns attribute text into doubles and refuses, at the attribute's line, what cannot be read. A
 * scan moves one position, at_, forward through the text: Number and Flag step past what they
 * take, and the caller skips the separators in between. Number also remembers where its last
 * number began and ended, which lets Bad tell a unit stuck to a number from other text. Length
 * scans a whole attribute and takes what follows the number as the unit.
 */
#include "svg/SvgNumbers.h"

#include <cctype>
#include <charconv>
#include <utility>

#include <QString>

#include "svg/SvgRefusal.h"

namespace svg {

double NumberScan::Number() {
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
  // Figures on either side of the point are enough, so "5." and ".5" are numbers and a lone "." is
  // not.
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
    // An exponent counts only with a figure in it: in "2em" the e stays unread, and Length finds
    // the unit em.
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
  // from_chars takes a leading minus but no plus.
  const char *first = text_.data() + from + (text_[from] == '+' ? 1 : 0);
  double value = 0;
  const auto result = std::from_chars(first, text_.data() + i, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Both 1e400 and 1e-400 are out of range; the sign of the exponent tells the overflow, which
    // is refused, from the underflow.
    if (!negativeExponent) {
      Refuse(line_, FILLORA_TEXT("SvgReader", "%1: %2 is not a finite number")
                        .Arg(what_)
                        .Arg(text_.substr(from, i - from)));
    }
    value = 0; // too small to tell from zero
  } else if (result.ec != std::errc() || result.ptr != text_.data() + i) {
    Bad(from);
  }
  return value;
}

bool NumberScan::Flag() {
  SkipSpace();
  const char c = Peek();
  if (c != '0' && c != '1') {
    Refuse(line_, FILLORA_TEXT("SvgReader", "%1: an arc's flag, 0 or 1, expected, not \"%2\"")
                      .Arg(what_)
                      .Arg(Rest()));
  }
  ++at_;
  return c == '1';
}

void NumberScan::Bad(std::size_t from) const {
  // numberEnd_ is npos until a number has been read, so nothing at the start counts as a unit. In
  // "10px" the next read starts at 2, where 10 ended, and px is named as a unit; in "10 px" it
  // starts at 3, and px is only not a number.
  if (from == numberEnd_ && from < text_.size() &&
      (std::isalpha(static_cast<unsigned char>(text_[from])) || text_[from] == '%')) {
    std::size_t end = from;
    while (end < text_.size() &&
           (std::isalpha(static_cast<unsigned char>(text_[end])) || text_[end] == '%') &&
           end - from < 20) {
      ++end;
    }
    Refuse(line_,
           FILLORA_TEXT("SvgReader", "%1: \"%2\" has the unit %3; plain numbers are expected")
               .Arg(what_)
               .Arg(text_.substr(numberFrom_, end - numberFrom_))
               .Arg(text_.substr(from, end - from)));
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
    Refuse(line_, FILLORA_TEXT("SvgReader", "%1: %2 is not a finite number").Arg(what_).Arg(token));
  }
  // The token is empty at the end of the text or at a comma, as at the second one in "1,,2".
  if (token.empty()) {
    Refuse(line_, FILLORA_TEXT("SvgReader", "%1: a number is missing").Arg(what_));
  }
  Refuse(line_, FILLORA_TEXT("SvgReader", "%1: \"%2\" is not a number").Arg(what_).Arg(token));
}

double Length(QStringView text, double whole, qint64 line, const char *what) {
  const QStringView trimmed = text.trimmed();
  NumberScan scan(text, line, what);
  const double value = scan.Number();
  std::string unit;
  // AtEnd skips white space on each turn, so "10 px" gives the unit px too.
  while (!scan.AtEnd()) {
    unit += scan.Peek();
    scan.Skip();
  }
  static const std::pair<const char *, double> units[] = {
      {"", 1},    {"px", 1},           {"pt", 96.0 / 72},  {"pc", 16},
      {"in", 96}, {"cm", 96.0 / 2.54}, {"mm", 96.0 / 25.4}};
  // The empty name matches a bare number. 12pt is 12 * 96 / 72 = 16 pixels.
  for (const auto &[name, factor] : units) {
    if (unit == name) {
      return value * factor;
    }
  }
  if (unit == "%") {
    return value * whole / 100;
  }
  // "1,5": a decimal comma, as some locales write a number, where SVG writes a point.
  if (unit.size() > 1 && unit[0] == ',' && IsDigit(unit[1])) {
    Refuse(line, FILLORA_TEXT("SvgReader",
                              "%1: \"%2\" has a decimal comma; SVG writes a decimal point (%3)")
                     .Arg(what)
                     .Arg(trimmed.toString().toStdString())
                     .Arg(trimmed.toString().replace(',', '.').toStdString()));
  }
  Refuse(line, FILLORA_TEXT("SvgReader", "%1: the unit \"%2\" is not read").Arg(what).Arg(unit));
}

} // namespace svg
