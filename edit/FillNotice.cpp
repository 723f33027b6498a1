/*
 * Tells why polygons stayed unpainted after a fill. One check judges a polygon from its vertices
 * and row bounds, the other looks for the fill colour among its pixels. The results, one per
 * polygon, become a sentence for a single polygon or a count with reasons for several. Nothing
 * here changes the store or the bitmap.
 */
#include "edit/FillNotice.h"

#include <algorithm>
#include <cstdint>

// The order of the tests decides the reason given: three points on a level line are also too flat,
// but are reported as OneLine.
Unfilled WhyUnfillable(const Fillora &store, const PolygonEntry &e) {
  if (e.count < 3) {
    return Unfilled::FewVertices;
  }
  const Vertex *v = store.Vertices + e.start;
  // A direction along the polygon from its first vertex, and every vertex on that line.
  int k = 1;
  // Vertices repeating the first give no direction, so they are skipped; if all coincide, k
  // reaches e.count and line stays true.
  while (k < e.count && v[k].x == v[0].x && v[k].y == v[0].y) {
    ++k;
  }
  bool line = true;
  if (k < e.count) {
    const std::int64_t dx = v[k].x - v[0].x;
    const std::int64_t dy = v[k].y - v[0].y;
    for (int i = k + 1; i < e.count && line; ++i) {
      // Cross product of the two directions, zero when parallel: for (0,0), (2,1), (6,3) both
      // sides are 6. The 64-bit factors keep the products from overflowing.
      line = dx * (v[i].y - v[0].y) == dy * (v[i].x - v[0].x);
    }
  }
  if (line) {
    return Unfilled::OneLine;
  }
  // The fill scans the rows strictly between the top and the bottom.
  return e.ymax - e.ymin < 2 ? Unfilled::TooFlat : Unfilled::No;
}

// True only says the colour is there; a pixel that something else painted in it counts too.
bool ShowsInside(const TBitmap &bitmap, const PolygonEntry &e, TColor color) {
  const std::uint32_t word = TBitmap::ToWord(ColorToRGB(color));
  const int left = std::max(e.xmin, 0);
  const int right = std::min(e.xmax, bitmap.Width() - 1);
  for (int y = std::max(e.ymin + 1, 0); y <= std::min(e.ymax - 1, bitmap.Height() - 1); ++y) {
    const std::uint32_t *row = bitmap.Bits() + static_cast<std::size_t>(y) * bitmap.Width();
    // After clamping, a polygon wholly beside the bitmap has left greater than right, and there is
    // no range to search.
    if (left <= right && std::find(row + left, row + right + 1, word) != row + right + 1) {
      return true;
    }
  }
  return false;
}

TText FillNotice(const std::vector<Unfilled> &unfilled, int vertices) {
  if (unfilled.empty()) {
    return FILLORA_TEXT("FillNotice", "Nothing to fill: there is no polygon yet.");
  }
  if (unfilled.size() == 1) {
    switch (unfilled[0]) {
    case Unfilled::No:
      return TText();
    case Unfilled::FewVertices:
      return (vertices == 1
                  ? FILLORA_TEXT("FillNotice", "Nothing to fill: this polygon has only %1 "
                                               "vertex; it takes 3 to enclose an area.")
                  : FILLORA_TEXT("FillNotice", "Nothing to fill: this polygon has only %1 "
                                               "vertices; it takes 3 to enclose an area."))
          .Arg(vertices);
    case Unfilled::OneLine:
      return FILLORA_TEXT("FillNotice",
                          "Nothing to fill: the points of this polygon lie on one line.");
    case Unfilled::TooFlat:
      return FILLORA_TEXT(
          "FillNotice",
          "Nothing to fill: this polygon is too flat, no row lies between its top and bottom.");
    case Unfilled::TooNarrow:
      return FILLORA_TEXT("FillNotice",
                          "Nothing filled: this polygon is too narrow, no row inside it "
                          "has a pixel between its crossings.");
    }
  }
  // Indexed by the enum's values, so the order must follow Unfilled; slot 0 stands for No and is
  // not listed.
  const TText reasons[] = {TText(), FILLORA_TEXT("FillNotice", "fewer than 3 vertices"),
                           FILLORA_TEXT("FillNotice", "points on one line"),
                           FILLORA_TEXT("FillNotice", "too flat"),
                           FILLORA_TEXT("FillNotice", "too narrow")};
  // A reason is listed once however many polygons share it, while count takes them all: two flat
  // and one narrow of five give "3 of 5".
  bool seen[5] = {};
  int count = 0;
  for (Unfilled why : unfilled) {
    if (why != Unfilled::No) {
      seen[static_cast<int>(why)] = true;
      ++count;
    }
  }
  if (count == 0) {
    return TText();
  }
  // The reasons in order, each joined to those before it.
  TText list;
  for (int r = 1; r < 5; ++r) {
    if (seen[r]) {
      list = list.Empty() ? reasons[r]
                          : FILLORA_TEXT("FillNotice", "%1, %2").Arg(list).Arg(reasons[r]);
    }
  }
  return FILLORA_TEXT("FillNotice", "%1 of %2 polygons not filled: %3.")
      .Arg(count)
      .Arg(static_cast<long long>(unfilled.size()))
      .Arg(list);
}
