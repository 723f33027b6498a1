// The polygons the tests and benchmarks fill, as clicked, and the one way they make a store of
// them. Each polygon is named for what it shows; a table test picks the ones it needs.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "canvas/DrawingArea.h"
#include "canvas/Graphics.h"
#include "fill/FillTrace.h"
#include "store/Fillora.h"

using Point = std::pair<int, int>;
using Points = std::vector<Point>;

// The colour the tests fill in.
constexpr TColor kFill = 0x00C000;

// ---- the polygons ----

// The edge list's example: it starts at (120, 180); the outline goes up through (30, 120) and
// down through (150, 60); (50, 20) is its top.
inline const Points kQuadrilateral = {{50, 20}, {150, 60}, {120, 180}, {30, 120}};
// A level top edge from (10, 10) to (40, 10); the outline goes down through (60, 40) and, on the
// closing edge, through (40, 55).
inline const Points kPentagon = {{10, 60}, {10, 10}, {40, 10}, {60, 40}, {40, 55}};
// A level bottom edge: every row meets it once, on its two slanted edges.
inline const Points kFlatBottomedTriangle = {{100, 50}, {40, 150}, {160, 150}};
// Both ways round: the closing edge is level (clockwise) or the first edge is (anticlockwise).
inline const Points kRectangleClockwise = {{10, 10}, {100, 10}, {100, 80}, {10, 80}};
inline const Points kRectangleAnticlockwise = {{10, 10}, {10, 80}, {100, 80}, {100, 10}};
// A level edge inside, at row 60, where the outline steps across.
inline const Points kLShape = {{10, 10}, {40, 10}, {40, 60}, {90, 60}, {90, 90}, {10, 90}};
inline const Points kMirroredLShape = {{60, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 60}, {60, 60}};
// A notch from the top down to a point at (50, 60): rows above it meet the outline four times.
inline const Points kNotch = {{10, 10}, {50, 60}, {90, 10}, {90, 100}, {10, 100}};
// The notch, and a point (50, 70) rising from the bottom below it: each vertex lower or higher
// than both its neighbours.
inline const Points kNotchAndPeak = {{10, 10}, {50, 60}, {90, 10}, {90, 100}, {50, 70}, {10, 100}};
// Two teeth with a level valley at row 60 between them, and a level step down at row 80.
inline const Points kComb = {{10, 100}, {10, 20}, {30, 20}, {30, 60}, {50, 60},
                             {50, 20},  {70, 20}, {70, 80}, {90, 80}, {90, 100}};
// Level steps on the way down (at row 50) and on the way up (at row 60).
inline const Points kStepDown = {{10, 100}, {10, 10}, {50, 10}, {50, 50}, {90, 50}, {90, 100}};
inline const Points kStepUp = {{10, 100}, {60, 100}, {60, 60}, {90, 60}, {90, 10}, {10, 10}};
// Notches cut from the top edge down to row 60: pointed, and with a level bottom.
inline const Points kPointedNotch = {{10, 100}, {10, 10}, {40, 10}, {50, 60},
                                     {60, 10},  {90, 10}, {90, 100}};
inline const Points kLevelNotch = {{10, 100}, {10, 10}, {40, 10}, {45, 60},
                                   {55, 60},  {60, 10}, {90, 10}, {90, 100}};
// Notches cut from the bottom up to row 50, one pointed, one with a level top, between two feet
// on the bottom row; the second foot of the first ends in a level bottom edge.
inline const Points kTwoFeet = {{10, 100}, {30, 50}, {60, 100}, {90, 100}, {100, 20}, {10, 20}};
inline const Points kLevelTopNotch = {{10, 100}, {30, 50},  {40, 50},
                                      {60, 100}, {100, 20}, {10, 20}};
// Repeated points: the lowest vertex clicked twice in a row; the quadrilateral with (150, 60)
// clicked twice.
inline const Points kRepeatedStart = {{100, 50}, {40, 150}, {40, 150}, {160, 100}};
inline const Points kRepeatedInner = {{50, 20}, {150, 60}, {150, 60}, {120, 180}, {30, 120}};
// Closed by clicking the first point again: a rectangle, a triangle with a level top, and a
// triangle that rises from the repeated point.
inline const Points kClosedRectangle = {{10, 100}, {10, 10}, {90, 10}, {90, 100}, {10, 100}};
inline const Points kClosedTriangle = {{100, 100}, {200, 100}, {150, 200}, {100, 100}};
inline const Points kClosedOnFirst = {{100, 100}, {200, 40}, {180, 160}, {100, 100}};
// (150, 60) goes down to (160, 61), the very next row: shortened, its edge meets that row only.
inline const Points kNextRow = {{100, 10}, {150, 60}, {160, 61}, {120, 150}};
// Two vertices, left and right, the outline passes through on one row.
inline const Points kDiamond = {{100, 50}, {150, 100}, {100, 150}, {50, 100}};
// The flat-bottomed triangle with a step down to the next row on its left side.
inline const Points kStepTriangle = {{100, 50}, {60, 100}, {59, 101}, {40, 150}, {160, 150}};
// A self-crossing five-pointed star over most of the area.
inline const Points kStar = {{300, 20}, {600, 480}, {20, 300}, {590, 60}, {100, 490}};

// ---- drawings of several polygons ----

// Polygons apart from the quadrilateral, to draw beside it: a square and a triangle with no level
// edge, down and right of it; a square up and left, whose box lies apart from the square's.
inline const Points kSquare = {{300, 300}, {400, 300}, {400, 400}, {300, 400}};
inline const Points kSlantedTriangle = {{300, 300}, {450, 320}, {350, 450}};
inline const Points kSmallSquare = {{50, 50}, {150, 50}, {150, 150}, {50, 150}};
// The square's upper right half: its third click (400, 400) is its lowest vertex.
inline const Points kHalfSquare = {{300, 300}, {400, 300}, {400, 400}};
// A wide triangle with a level top from (100, 100) to (300, 100), its lowest vertex (200, 250).
inline const Points kWideTriangle = {{100, 100}, {300, 100}, {200, 250}};
// A quadrilateral over most of the area's left part.
inline const Points kLargeQuadrilateral = {{50, 50}, {400, 60}, {380, 400}, {60, 380}};
// A concave pentagon, its right side dented in to (200, 150).
inline const Points kDentedPentagon = {{100, 60}, {300, 40}, {200, 150}, {320, 260}, {90, 240}};
// Three triangles along row 100 for the vertex hit test: the second's first vertex (204, 100) 4
// pixels right of the first's second (200, 100); the third closed by clicking its first point
// (400, 100) again.
inline const std::vector<Points> kTrianglesInARow = {
    {{100, 100}, {200, 100}, {150, 200}},
    {{204, 100}, {300, 100}, {250, 200}},
    {{400, 100}, {500, 100}, {450, 200}, {400, 100}}};
// Three triangles from the top left to the bottom right, each box apart from the others.
inline const std::vector<Points> kThreeTriangles = {{{40, 40}, {200, 60}, {100, 200}},
                                                    {{250, 40}, {400, 60}, {300, 220}},
                                                    {{420, 250}, {580, 260}, {500, 450}}};

// `polygon` with its vertex `index` moved to `to`.
inline Points WithVertex(Points polygon, std::size_t index, Point to) {
  polygon.at(index) = to;
  return polygon;
}

// ---- polygons that paint nothing, each for its own reason, apart from one another and from
// the square ----

inline const Points kTwoVertices = {{100, 100}, {200, 150}};
inline const Points kCollinear = {{50, 400}, {100, 420}, {150, 440}};
// Not collinear: its top and bottom rows are next to each other, and no row lies between.
inline const Points kFlat = {{400, 50}, {500, 51}, {600, 50}};
// Not collinear either: every row inside meets its two slanted edges in column 500.
inline const Points kSliver = {{500, 100}, {501, 300}, {500, 300}};

// The points as failures name them: "(50, 20) (150, 60) ".
inline std::string PointsText(const Points &points) {
  std::string text;
  for (const auto &[x, y] : points) {
    text += "(" + std::to_string(x) + ", " + std::to_string(y) + ") ";
  }
  return text;
}

// ---- the store ----

// Enters the polygon into `store` as clicks enter it: a separator, then its vertices.
inline void EnterPolygon(Fillora &store, const Points &polygon) {
  store.AppendSeparator();
  for (const auto &[x, y] : polygon) {
    store.AppendVertex(x, y);
  }
}

// A store of its own holding `polygons` entered and indexed, which draws their start markers:
// a drawing as it is before Fill. Its canvas is the drawing area's size, or with `seen` false of
// no size, where nothing is drawn.
struct TestStore {
  TCanvas canvas;
  Fillora store{&canvas};

  explicit TestStore(const std::vector<Points> &polygons, bool seen = true) {
    if (seen) {
      canvas.SetOwnerSize(AreaWidth, AreaHeight);
    }
    for (const Points &polygon : polygons) {
      EnterPolygon(store, polygon);
    }
    store.IndexPolygons();
  }
  explicit TestStore(const Points &polygon, bool seen = true)
      : TestStore(std::vector<Points>{polygon}, seen) {}

  // Fills polygon `index` as the Fill command does, its bounds first; with `trace`, recording
  // the fill there.
  void Fill(int index, TColor color = kFill, FillTrace *trace = nullptr) {
    store.ComputeBounds(index);
    store.Trace = trace;
    store.FillPolygon(index, color);
    store.Trace = nullptr;
  }
};

// What the fill recorded of the polygon, alone in a store.
inline TracePolygon TraceOf(const Points &polygon, TColor color = kFill) {
  TestStore drawn(polygon);
  FillTrace trace;
  drawn.Fill(0, color, &trace);
  return trace.polygons.at(0);
}
