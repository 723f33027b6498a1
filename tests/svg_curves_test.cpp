// Curves, arcs and round shapes drawn with straight edges: each polygon keeps the points a curve
// is known to pass through, every vertex lies on the true outline within the tolerance (and the
// half pixel of rounding), and a polygon keeps to the store's most points, the tolerance growing
// where it must and the strip saying by how much.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SvgDocuments.h"
#include "svg/SvgPath.h"

namespace {

using namespace svgtest;

// How far (x, y) lies from the outline an exact distance function gives.
using Distance = std::function<double(double x, double y)>;

Distance Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return std::abs(std::hypot(x - cx, y - cy) - r); };
}

// A point of an ellipse's outline is near (x, y) where the ellipse's equation nearly holds: the
// radial distance, scaled back, is close enough for radii of tens of pixels.
Distance Ellipse(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) {
    const double u = (x - cx) / rx;
    const double v = (y - cy) / ry;
    const double k = std::hypot(u, v);
    return std::hypot(u - u / k, v - v / k) * std::max(rx, ry);
  };
}

double SegmentDistance(double x, double y, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

// The nearest of several outlines.
Distance Nearest(std::vector<Distance> parts) {
  return [=](double x, double y) {
    double best = 1e9;
    for (const Distance &part : parts) {
      best = std::min(best, part(x, y));
    }
    return best;
  };
}

Distance Segment(double ax, double ay, double bx, double by) {
  return [=](double x, double y) { return SegmentDistance(x, y, ax, ay, bx, by); };
}

// A point of a cubic's outline, to the nearest of many samples.
Distance Cubic(QPointF p0, QPointF p1, QPointF p2, QPointF p3) {
  return [=](double x, double y) {
    double best = 1e9;
    for (int i = 0; i <= 2000; ++i) {
      const double t = i / 2000.0, s = 1 - t;
      const QPointF p = s * s * s * p0 + 3 * s * s * t * p1 + 3 * s * t * t * p2 + t * t * t * p3;
      best = std::min(best, std::hypot(p.x() - x, p.y() - y));
    }
    return best;
  };
}

Distance Quad(QPointF p0, QPointF c, QPointF p1) {
  return Cubic(p0, p0 + 2.0 / 3 * (c - p0), p1 + 2.0 / 3 * (c - p1), p1);
}

struct CurveCase {
  const char *name;
  std::string body;
  Distance outline;
  std::vector<DrawingPoint> through; // points the curve passes through, which the polygon keeps
};

void PrintTo(const CurveCase &c, std::ostream *out) { *out << c.name; }

class Curves : public testing::TestWithParam<CurveCase> {};

TEST_P(Curves, KeepTheirPointsAndLieOnTheOutline) {
  const CurveCase &c = GetParam();
  const SvgReading reading = Read(Document(c.body, "width=\"610\" height=\"500\""));
  ASSERT_FALSE(reading.refused) << reading.problem;
  ASSERT_EQ(reading.drawing.polygons.size(), 1u);
  EXPECT_EQ(reading.curvedShapes, 1);
  EXPECT_FALSE(reading.scaled);
  const std::vector<DrawingPoint> &points = reading.drawing.polygons[0].points;
  EXPECT_LE(points.size(), 50u);
  EXPECT_GE(points.size(), 8u) << "a curve is more than a few points";
  for (const DrawingPoint &p : points) {
    // The flattening and the simplifying, each within a quarter pixel, and the rounding to a
    // pixel.
    EXPECT_LE(c.outline(p.x, p.y), 0.25 + 0.25 + std::sqrt(0.5)) << p.x << "," << p.y;
  }
  // The polygon passes through them too, within the tolerance and the rounding: no extreme is
  // cut short.
  for (const DrawingPoint &p : c.through) {
    double nearest = 1e9;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const DrawingPoint &a = points[i];
      const DrawingPoint &b = points[(i + 1) % points.size()];
      nearest = std::min(nearest, SegmentDistance(p.x, p.y, a.x, a.y, b.x, b.y));
    }
    EXPECT_LE(nearest, 1.0) << "through " << p.x << "," << p.y << ": "
                            << Text(reading.drawing.polygons);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Svg, Curves,
    testing::Values(
        CurveCase{"circle",
                  "<circle cx=\"300\" cy=\"250\" r=\"100\"/>",
                  Circle(300, 250, 100),
                  {{400, 250}, {300, 350}, {200, 250}, {300, 150}}},
        CurveCase{"ellipse",
                  "<ellipse cx=\"300\" cy=\"250\" rx=\"120\" ry=\"40\"/>",
                  Ellipse(300, 250, 120, 40),
                  {{420, 250}, {300, 290}, {180, 250}, {300, 210}}},
        CurveCase{
            "rounded_rect",
            "<rect x=\"100\" y=\"100\" width=\"200\" height=\"100\" rx=\"20\"/>",
            Nearest({Segment(120, 100, 280, 100), Segment(300, 120, 300, 180),
                     Segment(280, 200, 120, 200), Segment(100, 180, 100, 120), Circle(120, 120, 20),
                     Circle(280, 120, 20), Circle(280, 180, 20), Circle(120, 180, 20)}),
            {{120, 100}, {280, 100}, {300, 120}, {300, 180}, {280, 200}, {120, 200}}},
        // Half a circle over its chord, through its top: the sweep turns toward -y here.
        CurveCase{"arc_half_circle",
                  "<path d=\"M 100 200 A 50 50 0 0 1 200 200 Z\"/>",
                  Nearest({Circle(150, 200, 50), Segment(100, 200, 200, 200)}),
                  {{100, 200}, {150, 150}, {200, 200}}},
        // Radii too small to join the ends are scaled up until they do: the same half circle.
        CurveCase{"arc_radii_scaled_up",
                  "<path d=\"M 100 200 A 10 10 0 0 1 200 200 Z\"/>",
                  Nearest({Circle(150, 200, 50), Segment(100, 200, 200, 200)}),
                  {{150, 150}}},
        // The other sweep, relative, turns below the chord.
        CurveCase{"arc_relative_other_sweep",
                  "<path d=\"m 100 200 a 50 50 0 0 0 100 0 z\"/>",
                  Nearest({Circle(150, 200, 50), Segment(100, 200, 200, 200)}),
                  {{150, 250}}},
        // The large arc of a circle of radius 50 through two points 60 apart: its centre is
        // 40 above their middle, so it reaches 90 above them.
        CurveCase{"arc_large",
                  "<path d=\"M 270 300 A 50 50 0 1 1 330 300 Z\"/>",
                  Nearest({Circle(300, 260, 50), Segment(270, 300, 330, 300)}),
                  {{300, 210}}},
        // An ellipse's arc turned by 90 degrees, its long axis upright: from the top clockwise
        // to the bottom, through the right.
        CurveCase{"arc_rotated",
                  "<path d=\"M 300 100 A 100 40 90 0 1 300 300 Z\"/>",
                  Nearest({Ellipse(300, 200, 40, 100), Segment(300, 100, 300, 300)}),
                  {{340, 200}}},
        // A cubic's middle, at t = 1/2: (150, 62.5), and the smooth one's reflected control.
        CurveCase{"cubic_and_smooth",
                  "<path d=\"M 100 100 C 100 50 200 50 200 100 S 300 150 300 100 Z\"/>",
                  Nearest({Cubic({100, 100}, {100, 50}, {200, 50}, {200, 100}),
                           Cubic({200, 100}, {200, 150}, {300, 150}, {300, 100}),
                           Segment(300, 100, 100, 100)}),
                  {{150, 63}, {250, 138}, {200, 100}}},
        CurveCase{"cubic_relative",
                  "<path d=\"m 100 100 c 0 -50 100 -50 100 0 s 100 50 100 0 z\"/>",
                  Nearest({Cubic({100, 100}, {100, 50}, {200, 50}, {200, 100}),
                           Cubic({200, 100}, {200, 150}, {300, 150}, {300, 100}),
                           Segment(300, 100, 100, 100)}),
                  {{150, 63}, {250, 138}}},
        // A quadratic's middle is halfway to its control: (200, 200); the smooth one reflects.
        CurveCase{"quadratic_and_smooth",
                  "<path d=\"M 100 300 Q 200 100 300 300 T 500 300 Z\"/>",
                  Nearest({Quad({100, 300}, {200, 100}, {300, 300}),
                           Quad({300, 300}, {400, 500}, {500, 300}), Segment(500, 300, 100, 300)}),
                  {{200, 200}, {400, 400}, {300, 300}}},
        CurveCase{"quadratic_relative",
                  "<path d=\"m 100 300 q 100 -200 200 0 t 200 0 z\"/>",
                  Nearest({Quad({100, 300}, {200, 100}, {300, 300}),
                           Quad({300, 300}, {400, 500}, {500, 300}), Segment(500, 300, 100, 300)}),
                  {{200, 200}, {400, 400}}}),
    CaseName<CurveCase>);

TEST(SvgPath, ArcFlagsNeedNoSeparators) {
  // "0 01" as flags 0, 0 and the number 1, as compact writers give them.
  const svg::Outline compact = svg::PathOutline(u"M100 200a50 50 0 0150 50", 7);
  const svg::Outline spaced = svg::PathOutline(u"M100 200 a 50 50 0 0 1 50 50", 7);
  ASSERT_EQ(compact.contours.size(), 1u);
  EXPECT_TRUE(compact.curved);
  EXPECT_EQ(compact.contours[0].path, spaced.contours[0].path);
  EXPECT_EQ(RefusalOf([] { svg::PathOutline(u"M1 1 A 5 5 0 2 1 9 9", 7); }),
            "line 7: path data: an arc's flag, 0 or 1, expected, not \"2 1 9 9\"");
}

// A curve of more detail than 50 points keep within a quarter pixel is simplified further, and
// the strip says within how much.
TEST(Svg, ACurveOfMuchDetailKeepsToFiftyPointsAndTheStripSaysWithinHowMuch) {
  std::string d = "M 30 250";
  for (int i = 0; i < 40; ++i) {
    d += " q 7 " + std::string(i % 2 ? "-" : "") + "60 14 0";
  }
  d += " Z";
  const SvgReading reading =
      Read(Document("<path d=\"" + d + "\"/><circle cx=\"300\" cy=\"100\" r=\"30\"/>",
                    "width=\"610\" height=\"500\""));
  ASSERT_FALSE(reading.refused) << reading.problem;
  ASSERT_EQ(reading.drawing.polygons.size(), 2u);
  EXPECT_LE(reading.drawing.polygons[0].points.size(), 50u);
  EXPECT_GT(reading.tolerance, 0.25);
  EXPECT_FALSE(reading.Lossless());
  const QString message = SvgReadingMessage(reading, "wave.svg");
  EXPECT_EQ(message.toStdString(),
            "Opened wave.svg: 2 curved shapes drawn with straight edges, within " +
                QString::number(reading.tolerance, 'g', 2).toStdString() +
                " pixels; 2 shapes without a fill painted black, as a browser paints them.");
}

TEST(Svg, AStraightShapeOfMorePointsThanAPolygonHoldsIsRefusedButAClippedOneSimplified) {
  std::string points;
  for (int i = 0; i < 60; ++i) {
    const double a = i * 2 * M_PI / 60;
    points += std::to_string(300 + 200 * std::cos(a)) + "," +
              std::to_string(250 + 200 * std::sin(a)) + " ";
  }
  EXPECT_TRUE(Read(Document("<polygon points=\"" + points + "\"/>")).refused);
  // Cut at the page's edge, it is changed already: simplified to fit, and said so.
  const SvgReading clipped =
      Read(Document("<polygon points=\"" + points + "\"/>", "width=\"610\" height=\"440\""));
  ASSERT_FALSE(clipped.refused) << clipped.problem;
  EXPECT_EQ(clipped.clippedShapes, 1);
  EXPECT_LE(clipped.drawing.polygons.at(0).points.size(), 50u);
}

} // namespace
