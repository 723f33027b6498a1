// The contours of one shape on the drawing area: clipped to the page, simplified, and joined
// into polygons that the fill's even-odd rule paints as the shape's own fill rule does.
#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

namespace svg {

using Ring = std::vector<QPointF>; // closed: the last point joins the first

// The smallest rectangle around a ring of at least one point.
QRectF RingBox(const Ring &ring);

// The part of `ring` inside `page` (Sutherland and Hodgman's clipping against each side in
// turn); empty when none of it is.
Ring ClipToRect(const Ring &ring, const QRectF &page);

// The fewest points (Douglas and Peucker's way, from the two points farthest apart) that keep
// every point of `ring` within `tolerance` of the outline; at least three, where it had them.
Ring Simplify(const Ring &ring, double tolerance);

// The polygons that paint what the rings of one filled shape enclose by its rule (even-odd, or
// nonzero). A ring inside which the fill changes starts a polygon when the fill begins there,
// and is a hole when it ends there: each hole is joined to the polygon around it by a bridge, a
// pair of coincident edges from the hole's nearest vertex to the polygon's nearest one, so that
// an even-odd fill leaves it empty. A ring across which the fill does not change (one inside
// another that winds the same way, by nonzero) is left out. Rings that cross each other are
// taken as nested by where their first points lie. `bridges` counts the holes joined.
std::vector<Ring> JoinHoles(const std::vector<Ring> &rings, bool evenOdd, int &bridges);

} // namespace svg
