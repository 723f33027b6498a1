/*
 * Turns path data into contours, each a list of points if all its edges are straight or a
 * QPainterPath if it has a curve. PathOutline reads a command and its numbers with a NumberScan,
 * makes the points absolute and hands the segment to a PathBuilder. The builder tracks the current
 * point and the subpath's start, and adds a contour to the outline when a closepath, a moveto or
 * the end of the data finishes it. Arcs go through EndpointArc, which finds the centre and angles,
 * to AppendArc, which draws them as cubics.
 */
#include "svg/SvgPath.h"

#include <QByteArray>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

#include "svg/SvgNumbers.h"
#include "svg/SvgRefusal.h"

namespace svg {

void AppendArc(QPainterPath &path, QPointF centre, double rx, double ry, double phi, double from,
               double sweep) {
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  auto at = [&](double t) {
    const double x = rx * std::cos(t);
    const double y = ry * std::sin(t);
    return centre + QPointF(c * x - s * y, s * x + c * y);
  };
  auto tangent = [&](double t) {
    const double x = -rx * std::sin(t);
    const double y = ry * std::cos(t);
    return QPointF(c * x - s * y, s * x + c * y);
  };
  // The small allowance keeps a quarter turn that rounding made slightly larger from being split
  // in two. A sweep of 2 radians is 1.27 quarter turns and gives two parts of 1 radian; a sweep of
  // 0 still gives one part.
  const int parts = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (M_PI / 2) - 1e-9)));
  const double step = sweep / parts;
  // The control points' distance along the tangents that makes a cubic meet the arc at its ends
  // and its middle.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < parts; ++i) {
    const double a = from + step * i;
    const double b = a + step;
    const QPointF p0 = at(a);
    const QPointF p3 = at(b);
    // For a negative sweep k is negative as well, which turns the control points to the side the
    // arc runs to.
    path.cubicTo(p0 + k * tangent(a), p3 - k * tangent(b), p3);
  }
}

namespace {

// The signed angle from u to v, between -pi and pi, positive from +x toward +y. The lengths of the
// vectors do not matter.
double Angle(double ux, double uy, double vx, double vy) {
  return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// The arc from `from` to `to` as SVG gives it by its end points, converted to its centre, its
// start angle and its sweep; radii too small to join the ends are scaled up until they do.
void EndpointArc(QPainterPath &path, QPointF from, double rx, double ry, double degrees, bool large,
                 bool sweep, QPointF to) {
  // Adds no element, which is how ArcTo knows that there is nothing to record.
  if (from == to) {
    return;
  }
  rx = std::abs(rx);
  ry = std::abs(ry);
  if (rx == 0 || ry == 0) {
    path.lineTo(to);
    return;
  }
  const double phi = std::fmod(degrees, 360.0) * M_PI / 180;
  const double c = std::cos(phi);
  const double s = std::sin(phi);
  const double dx = (from.x() - to.x()) / 2;
  const double dy = (from.y() - to.y()) / 2;
  // Half the chord, turned back by phi so that the ellipse's axes lie along x and y; the ends are
  // then (x1, y1) and (-x1, -y1) about the chord's middle.
  const double x1 = c * dx + s * dy;
  const double y1 = -s * dx + c * dy;
  const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Above 1 the ellipse cannot reach both ends. From (0, 0) to (10, 0) with radii of 3, x1 is -5
  // and lambda 25/9, so the radii grow by 5/3 to 5 and the centre falls on the chord's middle.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double rx2 = rx * rx;
  const double ry2 = ry * ry;
  const double den = rx2 * y1 * y1 + ry2 * x1 * x1;
  const double num = rx2 * ry2 - den;
  // After scaling, num is 0 but for rounding, and the test keeps a slightly negative one out of
  // the root. Two ellipses fit most pairs of ends, and the sign of coef picks the centre by the
  // two flags.
  double coef = den > 0 && num > 0 ? std::sqrt(num / den) : 0;
  if (large == sweep) {
    coef = -coef;
  }
  const double cx1 = coef * rx * y1 / ry;
  const double cy1 = -coef * ry * x1 / rx;
  const QPointF centre(c * cx1 - s * cy1 + (from.x() + to.x()) / 2,
                       s * cx1 + c * cy1 + (from.y() + to.y()) / 2);
  const double ux = (x1 - cx1) / rx;
  const double uy = (y1 - cy1) / ry;
  const double vx = (-x1 - cx1) / rx;
  const double vy = (-y1 - cy1) / ry;
  const double start = Angle(1, 0, ux, uy);
  double turn = Angle(ux, uy, vx, vy);
  // Angle gives the shorter way round; a full turn is added or taken off where that runs against
  // the sweep flag. From (0, 0) to (10, 10) with radii of 10, large set and sweep not, the centre
  // is (0, 10), the start -pi/2, and a turn of pi/2 becomes -3pi/2.
  if (!sweep && turn > 0) {
    turn -= 2 * M_PI;
  } else if (sweep && turn < 0) {
    turn += 2 * M_PI;
  }
  if (!std::isfinite(start) || !std::isfinite(turn) || !std::isfinite(centre.x()) ||
      !std::isfinite(centre.y())) {
    path.lineTo(to);
    return;
  }
  AppendArc(path, centre, rx, ry, phi, start, turn);
  // The last control point lands on `to` but for rounding; the next segment starts there.
  path.setElementPositionAt(path.elementCount() - 1, to.x(), to.y());
}

QPointF Pair(NumberScan &scan, bool relative, QPointF current) {
  // Read in two statements because the order in which a call's arguments are evaluated is not
  // fixed, and x must come first.
  const double x = scan.Number();
  scan.SkipSeparator();
  const double y = scan.Number();
  return relative ? current + QPointF(x, y) : QPointF(x, y);
}

// Builds the contours as the commands come.
class PathBuilder {
public:
  explicit PathBuilder(Outline &outline) : outline_(outline) {}

  // Finishes the subpath before first, since Begin discards whatever contour is held and starts at
  // start_.
  void MoveTo(QPointF p) {
    Finish(false);
    start_ = p;
    current_ = p;
    Begin();
  }
  // Feeds both the points and the path, as a later segment may still make the contour curved;
  // Finish keeps the one that applies.
  void LineTo(QPointF p) {
    Open();
    contour_.points.push_back(p);
    path_.lineTo(p);
    current_ = p;
  }
  void CubicTo(QPointF c1, QPointF c2, QPointF p) {
    Open();
    contour_.curved = true;
    path_.cubicTo(c1, c2, p);
    current_ = p;
  }
  void QuadTo(QPointF c, QPointF p) {
    Open();
    contour_.curved = true;
    path_.quadTo(c, p);
    current_ = p;
  }
  // EndpointArc may add nothing, a line or cubics, so the path's last element tells which it was.
  // Only a line leaves the contour straight, and then the point pushed here is its corner.
  void ArcTo(double rx, double ry, double degrees, bool large, bool sweep, QPointF p) {
    Open();
    const int before = path_.elementCount();
    EndpointArc(path_, current_, rx, ry, degrees, large, sweep, p);
    if (path_.elementCount() > before) {
      contour_.points.push_back(p); // the straight stand-in of a flat arc
      contour_.curved = contour_.curved || path_.elementAt(path_.elementCount() - 1).type !=
                                               QPainterPath::LineToElement;
    }
    current_ = p;
  }
  void Close() {
    Finish(true);
    current_ = start_;
  }
  void Finish(bool closed) {
    // A second closepath in a row finds nothing open and adds no contour.
    if (!open_) {
      return;
    }
    open_ = false;
    contour_.closed = closed;
    if (contour_.curved) {
      contour_.points.clear();
      contour_.path = std::move(path_);
      outline_.curved = true;
      outline_.contours.push_back(std::move(contour_));
    } else {
      std::vector<QPointF> &points = contour_.points;
      // The closepath draws the edge back to the start: a last point on the start adds none.
      if (closed && points.size() > 1 && points.back() == points.front()) {
        points.pop_back();
      }
      // Drops a lone moveto, and also "M0 0 L0 0 Z", which is down to one point once the closing
      // duplicate is gone.
      if (points.size() > 1) {
        outline_.contours.push_back(std::move(contour_));
      }
    }
    // The members may have been moved from, so they are made new before the next subpath.
    contour_ = Contour();
    path_ = QPainterPath();
  }
  QPointF Current() const { return current_; }

private:
  // Leaves current_ alone: MoveTo and Close have already set it to start_.
  void Begin() {
    open_ = true;
    contour_ = Contour();
    contour_.points.push_back(start_);
    path_ = QPainterPath(start_);
  }
  // A segment after a closepath begins a new subpath where the closed one began.
  void Open() {
    if (!open_) {
      Begin();
    }
  }

  Outline &outline_;
  Contour contour_;
  QPainterPath path_;
  QPointF start_;
  QPointF current_;
  bool open_ = false;
};

} // namespace

Outline PathOutline(QStringView d, qint64 line) {
  NumberScan scan(d, line, "path data");
  Outline outline;
  PathBuilder build(outline);
  char command = 0;
  char last = 0;   // the command of the segment before, for the smooth curves' reflection
  QPointF control; // the last control point of the curve before
  bool moved = false;
  while (!scan.AtEnd()) {
    const char c = scan.Peek();
    if (std::isalpha(static_cast<unsigned char>(c))) {
      if (!QByteArray("MmLlHhVvZzCcSsQqTtAa").contains(c)) {
        Refuse(line, FILLORA_TEXT("SvgReader", "path data: %1 is not a path command")
                         .Arg(std::string(1, c)));
      }
      // After this check a moveto has come first, so the builder has a start point for each
      // segment.
      if (!moved && c != 'M' && c != 'm') {
        Refuse(line, FILLORA_TEXT("SvgReader", "path data: a path begins with a moveto (M or m)"));
      }
      command = c;
      scan.Skip();
      if (c == 'Z' || c == 'z') {
        build.Close();
        last = 'Z';
        continue;
      }
    } else if (command == 0 || command == 'Z' || command == 'z') {
      Refuse(line, FILLORA_TEXT("SvgReader", "path data: a number where a command is expected"));
    }
    // Taken from command, not from c: when numbers follow without a letter, the command before
    // them is repeated.
    const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
    // Fixed for the whole segment: the pairs of a relative curve all count from its start, not
    // from one another.
    const QPointF current = build.Current();
    switch (kind) {
    case 'M':
      build.MoveTo(Pair(scan, relative, current));
      moved = true;
      // Numbers after a moveto are lines.
      command = relative ? 'l' : 'L';
      break;
    case 'L':
      build.LineTo(Pair(scan, relative, current));
      break;
    case 'H': {
      const double x = scan.Number();
      build.LineTo({relative ? current.x() + x : x, current.y()});
      break;
    }
    case 'V': {
      const double y = scan.Number();
      build.LineTo({current.x(), relative ? current.y() + y : y});
      break;
    }
    case 'C':
    case 'S': {
      // The smooth form mirrors the last control point in the current point: with control (8, 3)
      // and current (10, 0) it is (12, -3). After anything but a cubic it is the current point
      // itself.
      QPointF c1 = last == 'C' || last == 'S' ? 2 * current - control : current;
      if (kind == 'C') {
        c1 = Pair(scan, relative, current);
        scan.SkipSeparator();
      }
      const QPointF c2 = Pair(scan, relative, current);
      scan.SkipSeparator();
      const QPointF p = Pair(scan, relative, current);
      build.CubicTo(c1, c2, p);
      control = c2;
      break;
    }
    case 'Q':
    case 'T': {
      QPointF c1 = last == 'Q' || last == 'T' ? 2 * current - control : current;
      if (kind == 'Q') {
        c1 = Pair(scan, relative, current);
        scan.SkipSeparator();
      }
      const QPointF p = Pair(scan, relative, current);
      build.QuadTo(c1, p);
      // Kept for T as well, though it was worked out and not read, so that a run of T commands
      // goes on mirroring.
      control = c1;
      break;
    }
    default: { // 'A'
      const double rx = scan.Number();
      scan.SkipSeparator();
      const double ry = scan.Number();
      scan.SkipSeparator();
      const double degrees = scan.Number();
      scan.SkipSeparator();
      const bool large = scan.Flag();
      scan.SkipSeparator();
      const bool sweep = scan.Flag();
      scan.SkipSeparator();
      build.ArcTo(rx, ry, degrees, large, sweep, Pair(scan, relative, current));
      break;
    }
    }
    last = kind;
    scan.SkipSeparator();
  }
  // The last subpath may end without a closepath; it is kept, marked as not closed.
  build.Finish(false);
  return outline;
}

} // namespace svg
