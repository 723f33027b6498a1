// What the SVG reader's tests share: a document around a body, the polygons read as text, a body
// of many polygons, and the check of a refusal (its line, its problem, nothing kept, the message).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "TestPolygons.h"
#include "svg/SvgReader.h"
#include "svg/SvgRefusal.h"

namespace svgtest {

using ::Points;

inline std::string Document(const std::string &body, const std::string &root = "") {
  return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
         "xmlns:fillora=\"https://fillora.github.io/drawing\"" +
         (root.empty() ? std::string() : " " + root) + ">\n" + body + "\n</svg>\n";
}

inline SvgReading Read(const std::string &text) { return ReadSvg(QByteArray::fromStdString(text)); }

inline std::string Text(const std::vector<Points> &polygons) {
  std::string text;
  for (const Points &polygon : polygons) {
    text += text.empty() ? "" : " | ";
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      text += (i ? " " : "") + std::to_string(polygon[i].first) + "," +
              std::to_string(polygon[i].second);
    }
  }
  return text;
}

// The points of each polygon read.
inline std::vector<Points> PointsOf(const std::vector<PolygonRecord> &polygons) {
  std::vector<Points> points;
  for (const PolygonRecord &polygon : polygons) {
    Points one;
    for (const DrawingPoint &p : polygon.points) {
      one.push_back({p.x, p.y});
    }
    points.push_back(one);
  }
  return points;
}

inline std::string Text(const std::vector<PolygonRecord> &polygons) {
  return Text(PointsOf(polygons));
}

// `n` polygons of `points` points each, one a line.
inline std::string Polygons(int n, int points) {
  std::string body;
  for (int i = 0; i < n; ++i) {
    body += "<polygon points=\"";
    for (int k = 0; k < points; ++k) {
      body += std::to_string(10 + k) + "," + std::to_string(10 + (k * 7) % 50) + " ";
    }
    body += "\"/>\n";
  }
  return body;
}

// A file the reader takes, and the polygons it gives on the drawing area.
struct ShapeCase {
  const char *name;
  std::string svg;
  std::vector<Points> polygons;
};

inline void PrintTo(const ShapeCase &c, std::ostream *out) { *out << c.name; }

inline void ExpectPolygons(const ShapeCase &c) {
  const SvgReading reading = Read(c.svg);
  ASSERT_FALSE(reading.refused) << "line " << reading.line << ": " << reading.problem;
  EXPECT_EQ(Text(reading.drawing.polygons), Text(c.polygons));
  EXPECT_FALSE(reading.scaled);
}

// A file the reader refuses, the line it names and the start of what it says.
struct RefusalCase {
  const char *name;
  std::string svg;
  int line;
  std::string problem;
};

inline void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

inline void ExpectRefusal(const RefusalCase &c) {
  const SvgReading reading = Read(c.svg);
  ASSERT_TRUE(reading.refused);
  EXPECT_EQ(reading.line, c.line) << reading.problem;
  EXPECT_EQ(reading.problem.substr(0, c.problem.size()), c.problem);
  EXPECT_TRUE(reading.drawing.polygons.empty()) << "nothing of a refused file is kept";
  const QString message = SvgReadingMessage(reading, "bad.svg");
  EXPECT_TRUE(message.startsWith(QString("Not opened: bad.svg, line %1: ").arg(c.line)))
      << message.toStdString();
  EXPECT_TRUE(message.endsWith('.') && !message.endsWith("..")) << message.toStdString();
}

// What a part of the reader refuses, as "line N: problem", or "(taken)".
template <typename Read> std::string RefusalOf(Read read) {
  try {
    read();
  } catch (const svg::Refusal &refusal) {
    return "line " + std::to_string(refusal.line) + ": " + refusal.problem;
  }
  return "(taken)";
}

template <typename Case> std::string CaseName(const testing::TestParamInfo<Case> &row) {
  return row.param.name;
}

} // namespace svgtest
