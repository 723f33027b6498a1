/*
 * Turns the text of a transform list into one matrix. A single scanner walks the text:
 * ParseTransform reads a name, its bracket and its numbers, has OneTransform check the count and
 * build the matrix, and multiplies that into the running product. Empty text gives the identity,
 * and malformed text goes to Refuse with the caller's line.
 */
#include "svg/SvgTransform.h"

#include <QtMath>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "svg/SvgNumbers.h"
#include "svg/SvgRefusal.h"

namespace svg {

namespace {

// One transform of the list, by its name and numbers.
QTransform OneTransform(const std::string &name, const std::vector<double> &v, qint64 line) {
  const std::size_t n = v.size();
  // Must run before any element of v is read: the indexing below relies on a wrong count ending in
  // Refuse.
  auto expect = [&](std::initializer_list<std::size_t> counts) {
    if (std::find(counts.begin(), counts.end(), n) == counts.end()) {
      Refuse(line, FILLORA_TEXT("SvgReader", "transform: %1 with %2 numbers")
                       .Arg(name)
                       .Arg(static_cast<long long>(n)));
    }
  };
  if (name == "matrix") {
    expect({6});
    return QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
  }
  if (name == "translate") {
    expect({1, 2});
    return QTransform::fromTranslate(v[0], n == 2 ? v[1] : 0);
  }
  if (name == "scale") {
    expect({1, 2});
    return QTransform::fromScale(v[0], n == 2 ? v[1] : v[0]);
  }
  if (name == "rotate") {
    expect({1, 3});
    if (n == 3) {
      // With row vectors the leftmost factor acts first: the centre moves to the origin, the turn
      // happens there, and the centre moves back. So rotate(90 10 0) leaves the point (10, 0)
      // where it is.
      return QTransform::fromTranslate(-v[1], -v[2]) * QTransform().rotate(v[0]) *
             QTransform::fromTranslate(v[1], v[2]);
    }
    return QTransform().rotate(v[0]);
  }
  if (name == "skewX") {
    expect({1});
    // The third argument adds a share of y to x: at 45 degrees (0, 10) maps to (10, 10).
    return QTransform(1, 0, std::tan(qDegreesToRadians(v[0])), 1, 0, 0);
  }
  if (name == "skewY") {
    expect({1});
    return QTransform(1, std::tan(qDegreesToRadians(v[0])), 0, 1, 0, 0);
  }
  Refuse(line, FILLORA_TEXT("SvgReader", "transform: %1 is not a transform").Arg(name));
}

} // namespace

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
      Refuse(line, FILLORA_TEXT("SvgReader", "transform: %1 is not a transform")
                       .Arg(name.empty() ? "\"" + scan.Rest() + "\"" : name));
    }
    scan.Skip();
    std::vector<double> v;
    scan.SkipSpace();
    while (scan.Peek() != ')') {
      if (scan.AtEnd()) {
        Refuse(line, FILLORA_TEXT("SvgReader", "transform: %1( is not closed").Arg(name));
      }
      v.push_back(scan.Number());
      scan.SkipSeparator();
    }
    scan.Skip();
    // The new matrix goes on the left so that it acts before the earlier ones: "translate(10)
    // scale(2)" takes x = 1 to 2, then to 12.
    result = OneTransform(name, v, line) * result;
    scan.SkipSeparator();
  }
  return result;
}

} // namespace svg
