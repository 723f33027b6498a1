#include "svg/SvgPath.h"

#include <QByteArray>
#include <cctype>
#include <string>

#include "svg/SvgNumbers.h"
#include "svg/SvgRefusal.h"

namespace svg {

namespace {

// Where a segment of `kind` (M, L, H or V) from `current` ends.
QPointF SegmentEnd(NumberScan &scan, char kind, bool relative, QPointF current) {
  QPointF next = current;
  if (kind == 'M' || kind == 'L') {
    const double x = scan.Number();
    scan.SkipSeparator();
    const double y = scan.Number();
    next = relative ? current + QPointF(x, y) : QPointF(x, y);
  } else if (kind == 'H') {
    const double x = scan.Number();
    next.setX(relative ? current.x() + x : x);
  } else {
    const double y = scan.Number();
    next.setY(relative ? current.y() + y : y);
  }
  return next;
}

} // namespace

Outline PathOutline(QStringView d, qint64 line) {
  NumberScan scan(d, line, "path data");
  Outline outline;
  std::vector<QPointF> points;
  QPointF current;
  QPointF start;
  char command = 0;
  bool moved = false;
  auto finish = [&](bool closed) {
    // The closepath draws the edge back to the start: a last point on the start adds none.
    if (closed && points.size() > 1 && points.back() == points.front()) {
      points.pop_back();
    }
    if (points.size() > 1) {
      outline.polygons.push_back(points);
    }
    points.clear();
  };
  while (!scan.AtEnd()) {
    const char c = scan.Peek();
    if (std::isalpha(static_cast<unsigned char>(c))) {
      if (QByteArray("CcSsQqTtAa").contains(c)) {
        return Outline{{}, true, true};
      }
      if (!QByteArray("MmLlHhVvZz").contains(c)) {
        Refuse(line, std::string("path data: ") + c + " is not a path command");
      }
      if (!moved && c != 'M' && c != 'm') {
        Refuse(line, "path data: a path begins with a moveto (M or m)");
      }
      command = c;
      scan.Skip();
      if (c == 'Z' || c == 'z') {
        finish(true);
        current = start;
        continue;
      }
    } else if (command == 0 || command == 'Z' || command == 'z') {
      Refuse(line, "path data: a number where a command is expected");
    }
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    const QPointF next = SegmentEnd(scan, kind, relative, current);
    if (kind == 'M') {
      finish(false);
      start = next;
      moved = true;
      // Numbers after a moveto are lines.
      command = relative ? 'l' : 'L';
    } else if (points.empty()) {
      // A segment after a closepath begins a new subpath where the closed one began.
      points.push_back(start);
    }
    points.push_back(next);
    current = next;
    scan.SkipSeparator();
  }
  finish(false);
  return outline;
}

} // namespace svg
