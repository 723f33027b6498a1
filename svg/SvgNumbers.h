// Numbers and lengths in attributes, as SVG writes them.
#pragma once

#include <QStringView>
#include <QtGlobal>
#include <cstddef>
#include <string>

namespace svg {

inline bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the numbers of an attribute: separated by white space and at most one comma, or by
// nothing where the next number's sign or point ends the last ("1-2", ".5.5"). What is not a
// finite number refuses the file (svg/SvgRefusal.h) at `line`, naming `what` (the attribute).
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

  // The number after any white space. Too small to tell from zero reads as 0.
  double Number();
  // An arc's flag after any white space: one figure, 0 or 1, which needs nothing after it.
  bool Flag();

  // Refuses what stands where a number is expected: a unit straight after the number before it
  // by name, as a length where a plain number is expected.
  [[noreturn]] void Bad(std::size_t from) const;
  [[noreturn]] void BadHere() const { Bad(at_); }

  // Up to 20 characters from here, to show what was found.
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

// A length in pixels: a number with an optional unit (px, pt, pc, in, cm, mm); a percentage of
// `whole`. Refuses another unit, naming `what`.
double Length(QStringView text, double whole, qint64 line, const char *what);

} // namespace svg
