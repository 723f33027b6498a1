// The row scan steps each pair's crossing from row to row instead of working the crossing formula
// on every row, and sorts them with passes laid out for the count. On every row of generated
// polygons, the crossings it finds must be the formula's on each edge's own two vertices, and the
// picture must be the one the plain algorithm paints: every pair tested on every row, the formula
// for each crossing, a selection sort through a buffer, one run a pair drawn pixel by pixel. The
// same holds for the crossings rounded to the nearest column.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TestPolygons.h"
#include "fill/FillTrace.h"
#include "fill/WorkedFill.h"

namespace {

// Each kind stresses a part of the stepping: quotients above one, negative slopes, pairs of one
// row (an edge shortened to its end's row), level pairs, the longest edges the area holds.
enum Kind { Anywhere, Steep, Shallow, Tiny, Rectilinear, FewRows, Borders, Kinds };
const char *const kKindNames[Kinds] = {"anywhere",    "steep",    "shallow", "tiny",
                                       "rectilinear", "few rows", "borders"};

Points Generate(std::mt19937 &random, Kind kind) {
  auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  const int n = uniform(3, Fillora::MaxPolygonVertices);
  Points p;
  int x = uniform(0, 609);
  int y = uniform(0, 499);
  for (int i = 0; i < n; ++i) {
    switch (kind) {
    case Anywhere:
      p.push_back({uniform(0, 609), uniform(0, 499)});
      break;
    case Steep: // a column or two a row: A / B is 0, A % B is nearly B
      x = std::clamp(x + uniform(-3, 3), 0, 609);
      p.push_back({x, uniform(0, 499)});
      break;
    case Shallow: // many columns a row: A / B large
      y = std::clamp(y + uniform(-4, 4), 0, 499);
      p.push_back({uniform(0, 609), y});
      break;
    case Tiny:
      p.push_back({300 + uniform(-3, 3), 250 + uniform(-3, 3)});
      break;
    case Rectilinear:
      (i % 2 == 0 ? x : y) = i % 2 == 0 ? uniform(0, 609) : uniform(0, 499);
      p.push_back({x, y});
      break;
    case FewRows:
      p.push_back({uniform(0, 609), 100 + 3 * uniform(0, 3)});
      break;
    case Borders: // on the area's first and last rows and columns: edges across the whole area
      p.push_back(uniform(0, 1) ? Point{uniform(0, 1) * 609, uniform(0, 499)}
                                : Point{uniform(0, 609), uniform(0, 1) * 499});
      break;
    case Kinds:
      break;
    }
  }
  return p;
}

// Whether each pair of the edge list is an edge of the polygon: two vertices one after the
// other in its rotated order, the closing edge from the last to the first.
bool PairsAreEdges(const Fillora &store, const PolygonEntry &e) {
  const Vertex *v = store.Vertices + e.start;
  for (int k = 0; k + 1 <= store.EdgeLast; k += 2) {
    const Vertex &p = store.Edges[k];
    const Vertex &q = store.Edges[k + 1];
    bool edge = false;
    for (int i = 0; i < e.count && !edge; ++i) {
      const Vertex &a = v[i];
      const Vertex &b = v[(i + 1) % e.count];
      edge = a.x == p.x && a.y == p.y && b.x == q.x && b.y == q.y;
    }
    if (!edge) {
      return false;
    }
  }
  return true;
}

// The crossings of row y in edge-list order, each worked out by the formula on its edge's two
// vertices. An edge meets the rows between them, but for the first vertex's own where the pair
// is shortened.
std::vector<int> FormulaCrossings(const Fillora &store, int y) {
  std::vector<int> found;
  for (int k = 0; k + 1 <= store.EdgeLast; k += 2) {
    const Vertex &p = store.Edges[k];
    const Vertex &q = store.Edges[k + 1];
    const bool leftOut = p.tag == Fillora::ShortenedPair && y == p.y;
    if (!leftOut && std::min(p.y, q.y) <= y && y <= std::max(p.y, q.y)) {
      found.push_back(Fillora::CrossingX(p, q, y));
    }
  }
  return found;
}

// Paints the rows of the polygon as the plain algorithm does, onto `bitmap`, one pixel at a
// time: from each pair's first crossing toward its second, leaving out the second.
void PaintPlainly(const Fillora &store, const PolygonEntry &e, TBitmap &bitmap) {
  const std::uint32_t word = TBitmap::ToWord(kFill);
  for (int y = e.ymin + 1; y <= e.ymax - 1; ++y) {
    std::vector<int> c = FormulaCrossings(store, y);
    if (c.size() > 2) {
      // Selection sort through a buffer, as the algorithm states it.
      std::vector<int> sorted;
      while (!c.empty()) {
        const auto smallest = std::min_element(c.begin(), c.end());
        sorted.push_back(*smallest);
        c.erase(smallest);
      }
      c = sorted;
    }
    for (std::size_t m = 0; m + 1 < c.size(); m += 2) {
      const int step = c[m + 1] > c[m] ? 1 : -1;
      for (int x = c[m]; x != c[m + 1]; x += step) {
        if (x >= 0 && x < bitmap.Width() && y >= 0 && y < bitmap.Height()) {
          bitmap.Bits()[y * bitmap.Width() + x] = word;
        }
      }
    }
  }
}

TEST(Crossings, SteppedCrossingsAreTheFormulasOnEveryRow) {
  std::mt19937 random(18);
  for (int trial = 0; trial < 700; ++trial) {
    const Kind kind = static_cast<Kind>(trial % Kinds);
    const Points polygon = Generate(random, kind);
    TestStore f(polygon);
    FillTrace trace;
    f.Fill(0, kFill, &trace);
    const PolygonEntry &e = f.store.PolygonTable[0];
    const TracePolygon &traced = trace.polygons.at(0);
    ASSERT_EQ(traced.rows.size(), static_cast<std::size_t>(std::max(e.ymax - e.ymin - 1, 0)));
    ASSERT_TRUE(PairsAreEdges(f.store, e)) << kKindNames[kind] << " " << PointsText(polygon);
    for (const TraceRow &row : traced.rows) {
      ASSERT_EQ(std::vector<int>(row.found), FormulaCrossings(f.store, row.y))
          << kKindNames[kind] << " " << PointsText(polygon) << "row " << row.y;
    }

    // The same picture as the plain algorithm's, pixel for pixel: the start marker, then the
    // runs.
    TestStore plain(polygon);
    PaintPlainly(f.store, e, plain.canvas.Bitmap());
    const std::uint32_t *ours = f.canvas.Bitmap().Bits();
    const std::uint32_t *theirs = plain.canvas.Bitmap().Bits();
    ASSERT_TRUE(std::equal(ours, ours + AreaWidth * AreaHeight, theirs))
        << kKindNames[kind] << " " << PointsText(polygon);
  }
}

// Rounded to the nearest column, the stepped crossings are the formula's too: on an edge's own
// line, or under the rule that enters a shortened start as a new point, on the line from it.
TEST(Crossings, SteppedCrossingsToTheNearestColumnAreTheFormulasOnEveryRow) {
  std::mt19937 random(19);
  for (int trial = 0; trial < 350; ++trial) {
    const Kind kind = static_cast<Kind>(trial % Kinds);
    const Points polygon = Generate(random, kind);
    const TestStore drawn(polygon, false);
    for (Rule rule : {Rule::Fillora, Rule::ShortenedStartPoint}) {
      const WorkedFill fill = WorkFill(drawn.store, 0, kFill, {rule, CrossingRounding::Nearest});
      for (const TraceRow &row : fill.polygon.rows) {
        std::vector<int> found;
        for (const TraceEdge &e : fill.polygon.edges) {
          if (e.Meets(row.y)) {
            found.push_back(e.from.y == e.to.y
                                ? e.from.x
                                : RoundedCrossingX(e.from, e.to, row.y, CrossingRounding::Nearest));
          }
        }
        ASSERT_EQ(std::vector<int>(row.found), found)
            << RuleName(rule) << ", " << kKindNames[kind] << " " << PointsText(polygon) << "row "
            << row.y;
      }
    }
  }
}

// The crossing of row y with the line through p and q, not level, worked out exactly in 64 bits:
// the formula's value wherever its products fit in an int.
std::int64_t ExactCrossing(const Vertex &p, const Vertex &q, int y, CrossingRounding rounding) {
  std::int64_t n = (std::int64_t{y} - p.y) * (std::int64_t{q.x} - p.x);
  std::int64_t d = std::int64_t{q.y} - p.y;
  if (d < 0) {
    n = -n;
    d = -d;
  }
  if (rounding == CrossingRounding::TowardFirstPoint) {
    return p.x + n / d; // truncated toward zero, toward p
  }
  const std::int64_t twice = 2 * n + d;
  return p.x + twice / (2 * d) - (twice % (2 * d) < 0 ? 1 : 0);
}

// Polygons off the drawing area, which only a fill worked from a traced polygon meets: below
// zero, across it, and far enough out that the walk holds its steppers in 64 bits rather than
// 32, or just either side of where it changes. Each box is columns x to x + w and rows y to
// y + h; the narrow ones make steep edges, the wide ones shallow edges.
struct FarBox {
  const char *name;
  int x, w, y, h;
};
constexpr int kNarrowLimit = 1 << 24; // from here on the steppers take 64 bits
const FarBox kFarBoxes[] = {
    {"below zero", -700, 690, -600, 590},
    {"across zero", -300, 600, -150, 300},
    {"steep, below zero", -5000, 12, -400, 390},
    {"at the 32-bit limit", kNarrowLimit - 400, 800, 100, 200},
    {"rows at the 32-bit limit", 100, 500, kNarrowLimit - 150, 300},
    {"just within the limit", -kNarrowLimit, 900, kNarrowLimit - 301, 300},
    {"far out", (1 << 30) - 3000, 3000, 1 << 25, 250},
    {"far out, below zero", -(1 << 30), 2000, -(1 << 26), 250},
    {"far out and steep", 1 << 29, 8, 1 << 28, 250},
};

// On every row of a polygon far off the area, under both roundings and both rules that walk
// the edge list, the crossings found are each pair's exact crossing and the crossings sorted
// are those, in order: however the walk holds its steppers, and whichever way they step.
TEST(Crossings, SteppedCrossingsAreExactOffTheArea) {
  std::mt19937 random(23);
  for (const FarBox &box : kFarBoxes) {
    for (int trial = 0; trial < 40; ++trial) {
      auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
      TracePolygon traced;
      traced.filled = true;
      const int n = any(3, Fillora::MaxPolygonVertices);
      for (int i = 0; i < n; ++i) {
        traced.rotated.push_back({1, box.x + any(0, box.w), box.y + any(0, box.h)});
      }
      for (Rule rule : {Rule::Fillora, Rule::ShortenedStartPoint}) {
        for (CrossingRounding rounding :
             {CrossingRounding::TowardFirstPoint, CrossingRounding::Nearest}) {
          const WorkedFill fill = WorkFill(traced, {rule, rounding});
          const std::string where = std::string(box.name) + ", " + RuleName(rule) + ", " +
                                    RoundingName(rounding) + ", trial " + std::to_string(trial);
          ASSERT_EQ(static_cast<int>(fill.polygon.rows.size()),
                    std::max(fill.polygon.ymax - fill.polygon.ymin - 1, 0))
              << where;
          for (const TraceRow &row : fill.polygon.rows) {
            std::vector<int> found;
            for (const TraceEdge &e : fill.polygon.edges) {
              if (e.Meets(row.y)) {
                found.push_back(e.from.y == e.to.y ? e.from.x
                                                   : static_cast<int>(ExactCrossing(
                                                         e.from, e.to, row.y, rounding)));
              }
            }
            ASSERT_EQ(std::vector<int>(row.found), found) << where << ", row " << row.y;
            if (found.size() > 2) {
              std::sort(found.begin(), found.end());
            }
            ASSERT_EQ(std::vector<int>(row.sorted), found) << where << ", row " << row.y;
          }
        }
      }
    }
  }
}

// Every count a row can have, each sorted as a sort of its values would: small counts have a
// pass laid out for them, larger ones loop.
TEST(Crossings, SortedAscendingForEveryCount) {
  std::mt19937 random(50);
  TCanvas canvas(AreaWidth, AreaHeight);
  Fillora store(&canvas);
  for (int n = 3; n <= Fillora::MaxCrossings; ++n) {
    for (int trial = 0; trial < 20; ++trial) {
      std::vector<int> values;
      for (int i = 0; i < n; ++i) {
        // Few distinct values, so that ties are common; some off the area.
        values.push_back(std::uniform_int_distribution<int>(-3, 12)(random) * 50);
      }
      std::copy(values.begin(), values.end(), store.Crossings);
      store.SortCrossings(n);
      std::sort(values.begin(), values.end());
      ASSERT_EQ(std::vector<int>(store.Crossings, store.Crossings + n), values) << n << " values";
    }
  }
}

} // namespace
