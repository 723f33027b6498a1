// A libFuzzer target: arbitrary bytes become either
//
// (a) a vertex table of any shape its 500 records can hold — separators, free records, vertex
//     runs of any length, any tags, every coordinate of the drawing area (columns 0..609, rows
//     0..499) — on which the polygon index, the bounds, the fill (edge list and row scan) and the
//     outlines are run as the Fill command runs them; or
// (b) calls on a canvas of any small size (and now and then the drawing area's own), with
//     coordinates anywhere from -10000 to 10000.
//
// Every input is checked for what must hold whatever it is: the index finds exactly the runs of
// vertex records after separators, at most 100; the bounds are those of the vertices; the fill
// only rotates the polygon it fills, to the leftmost of its lowest vertices; every scanned row
// meets the outline an even number of times, within the polygon's columns; a canvas call
// changes only pixels inside its shape's box, in the pen or brush colour, exactly so for
// rectangles and level or upright lines; and no call writes beside the bitmap's pixels (the
// guarded heap's bands around them, and AddressSanitizer).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fill/FillTrace.h"
#include "fuzz/FuzzCheck.h"
#include "store/Fillora.h"
#include "tests/stress/GuardedHeap.h"

const char *const FuzzTarget = "fillora_fuzz";

namespace {

void ExpectGuarded(const TBitmap &bitmap, const char *after) {
  if (bitmap.Width() == 0 || bitmap.Height() == 0) {
    return;
  }
  long where = 0;
  EXPECT(guarded::Intact(bitmap.Bits(), where),
         "%s wrote outside the %d x %d bitmap, %ld bytes from its pixels' start", after,
         bitmap.Width(), bitmap.Height(), where);
}

TColor AnyColour(FuzzedDataProvider &in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
  case 0:
    return clInfoBk;
  case 1:
    return clBtnFace;
  default:
    return in.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF;
  }
}

bool Same(const Vertex &a, const Vertex &b) { return a.tag == b.tag && a.x == b.x && a.y == b.y; }

// ---- (a) the store and the fill ----

struct Run {
  int start;
  int count;
};

// The polygons of a vertex table: each separator (tag 0) followed by one or more vertex records
// (tag neither 0 nor -1), a separator that ends a run opening the next; the first 100.
std::vector<Run> Polygons(const Vertex *v, int used) {
  std::vector<Run> runs;
  for (int a = 0; a < used;) {
    if (v[a].tag != 0) {
      ++a;
      continue;
    }
    int end = a + 1;
    while (end < used && v[end].tag != 0 && v[end].tag != -1) {
      ++end;
    }
    if (end > a + 1 && runs.size() < 100) {
      runs.push_back({a + 1, end - a - 1});
    }
    a = end;
  }
  return runs;
}

// A run length up to `most`, most often near where things change: a few vertices, around the
// 50 the fill takes, or all that is left.
int Length(FuzzedDataProvider &in, int most) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
  case 0:
    return in.ConsumeIntegralInRange(1, std::min(most, 4));
  case 1:
    return std::min(most, in.ConsumeIntegralInRange(46, 54));
  case 2:
    return most;
  default:
    return in.ConsumeIntegralInRange(1, most);
  }
}

void Coordinates(FuzzedDataProvider &in, int &x, int &y) {
  switch (in.ConsumeIntegralInRange(0, 5)) {
  case 0: // level with the last point
    x = in.ConsumeIntegralInRange(0, AreaWidth - 1);
    break;
  case 1: // upright
    y = in.ConsumeIntegralInRange(0, AreaHeight - 1);
    break;
  case 2: // the same point again
    break;
  case 3: // one step away
    x = std::clamp(x + in.ConsumeIntegralInRange(-2, 2), 0, AreaWidth - 1);
    y = std::clamp(y + in.ConsumeIntegralInRange(-2, 2), 0, AreaHeight - 1);
    break;
  default:
    x = in.ConsumeIntegralInRange(0, AreaWidth - 1);
    y = in.ConsumeIntegralInRange(0, AreaHeight - 1);
  }
}

// Points from a seed: anywhere, on a few rows and columns only (level and upright edges,
// repeated points), round a centre (convex and star shapes), or a walk of small steps.
class Points {
public:
  Points(std::uint32_t seed, int kind) : state_(seed | 1), kind_(kind) {}

  void Next(int &x, int &y) {
    const std::uint32_t r = Step();
    switch (kind_) {
    case 0:
      x = static_cast<int>(r % AreaWidth);
      y = static_cast<int>((r >> 16) % AreaHeight);
      break;
    case 1:
      x = static_cast<int>(r % 4) * (AreaWidth - 1) / 3;
      y = static_cast<int>((r >> 8) % 4) * (AreaHeight - 1) / 3;
      break;
    case 2: {
      // A polygon round (305, 250) whose radius changes with every vertex.
      static const int kDx[] = {0, 7, 10, 7, 0, -7, -10, -7};
      static const int kDy[] = {-10, -7, 0, 7, 10, 7, 0, -7};
      const int radius = 1 + static_cast<int>(r % 24);
      x = std::clamp(305 + kDx[turn_ % 8] * radius, 0, AreaWidth - 1);
      y = std::clamp(250 + kDy[turn_ % 8] * radius, 0, AreaHeight - 1);
      ++turn_;
      break;
    }
    default:
      x = std::clamp(x + static_cast<int>(r % 5) - 2, 0, AreaWidth - 1);
      y = std::clamp(y + static_cast<int>((r >> 8) % 5) - 2, 0, AreaHeight - 1);
    }
  }

private:
  std::uint32_t Step() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }

  std::uint32_t state_;
  int kind_;
  int turn_ = 0;
};

void FuzzStore(FuzzedDataProvider &in) {
  // One drawing area for every input: what an earlier input drew there changes nothing here.
  static TCanvas canvas(AreaWidth, AreaHeight);
  auto store = std::make_unique<Fillora>(&canvas);
  Vertex *v = store->Vertices;

  // The vertex table. Runs may take their points from the input one by one, or from a few
  // bytes that drive a small generator, so that long runs and many polygons cost little input.
  const int used = in.ConsumeIntegralInRange(0, Fillora::MaxVertices);
  // Fill every polygon once, in order, as Fill does with "Apply for all objects"; or in an
  // order the input gives.
  const bool all = in.ConsumeBool();
  const TColor colour = AnyColour(in);
  int x = 0;
  int y = 0;
  auto tagOf = [](bool ownIndex, int i, int any) {
    const int tag = ownIndex ? i : any;
    return tag == 0 || tag == -1 ? 1 : tag;
  };
  for (int i = 0; i < used && in.remaining_bytes() > 0;) {
    switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0:
      v[i++].tag = 0;
      break;
    case 1:
      v[i++].tag = -1;
      break;
    case 2:
    case 3: {
      const int length = Length(in, used - i);
      const bool ownIndex = in.ConsumeBool();
      for (int k = 0; k < length; ++k, ++i) {
        Coordinates(in, x, y);
        v[i] = {tagOf(ownIndex, i, in.ConsumeIntegral<int>()), x, y};
      }
      break;
    }
    default: {
      // Polygons of `size` vertices, each after its separator, `copies` times; or, with size 0,
      // one run of `copies` vertices.
      const int size = in.ConsumeIntegralInRange(0, 4);
      const int copies = size == 0 ? Length(in, used - i) : in.ConsumeIntegralInRange(1, used - i);
      Points points(in.ConsumeIntegral<std::uint32_t>(), in.ConsumeIntegralInRange(0, 3));
      for (int c = 0; c < copies && i < used; ++c) {
        if (size > 0) {
          v[i++].tag = 0;
        }
        for (int k = 0; k < std::max(size, 1) && i < used; ++k, ++i) {
          points.Next(x, y);
          v[i] = {tagOf(true, i, 0), x, y};
        }
      }
    }
    }
  }
  store->VertexCount = used;

  // The index.
  const std::vector<Run> runs = Polygons(v, used);
  store->IndexPolygons();
  EXPECT(store->PolygonCount == static_cast<int>(runs.size()),
         "IndexPolygons found %d polygons, expected %zu", store->PolygonCount, runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const PolygonEntry &e = store->PolygonTable[i];
    EXPECT(e.start == runs[i].start && e.count == runs[i].count,
           "polygon %zu indexed as start %d count %d, expected %d and %d", i, e.start, e.count,
           runs[i].start, runs[i].count);
  }

  // Fill them as the Fill command does, in any order and more than once.
  FillTrace trace;
  store->Trace = &trace;
  const int fills = all ? static_cast<int>(runs.size())
                    : runs.empty()
                        ? 0
                        : in.ConsumeIntegralInRange(0, 2 * static_cast<int>(runs.size()));
  // Each fill draws every polygon's start marker again: a few fills an input keep it quick.
  for (int f = 0; f < std::min(fills, 12); ++f) {
    const int i = all || (f < static_cast<int>(runs.size()) && in.ConsumeBool())
                      ? f
                      : in.ConsumeIntegralInRange(0, static_cast<int>(runs.size()) - 1);
    const Run run = runs[static_cast<std::size_t>(i)];
    store->ComputeBounds(i);
    const PolygonEntry &e = store->PolygonTable[i];
    int xmin = v[run.start].x;
    int xmax = xmin;
    int ymin = v[run.start].y;
    int ymax = ymin;
    for (int k = run.start; k < run.start + run.count; ++k) {
      xmin = std::min(xmin, v[k].x);
      xmax = std::max(xmax, v[k].x);
      ymin = std::min(ymin, v[k].y);
      ymax = std::max(ymax, v[k].y);
    }
    EXPECT(e.xmin == xmin && e.xmax == xmax && e.ymin == ymin && e.ymax == ymax,
           "polygon %d bounded by %d..%d, %d..%d, expected %d..%d, %d..%d", i, e.xmin, e.xmax,
           e.ymin, e.ymax, xmin, xmax, ymin, ymax);

    // The polygon as the fill must leave it: started at the leftmost of its lowest vertices,
    // the first of them in table order, the cyclic order kept.
    std::vector<Vertex> before(v, v + Fillora::MaxVertices);
    std::vector<Vertex> expected = before;
    const bool fillable = run.count >= 3 && run.count <= Fillora::MaxPolygonVertices;
    if (fillable) {
      int first = run.start;
      for (int k = run.start; k < run.start + run.count; ++k) {
        if (v[k].y > v[first].y || (v[k].y == v[first].y && v[k].x < v[first].x)) {
          first = k;
        }
      }
      std::rotate(expected.begin() + run.start, expected.begin() + first,
                  expected.begin() + run.start + run.count);
    }
    trace.Clear();
    store->FillPolygon(i, colour);
    for (int k = 0; k < Fillora::MaxVertices; ++k) {
      EXPECT(Same(v[k], expected[k]),
             "filling polygon %d (start %d, %d vertices) left record %d as {%d, %d, %d}, "
             "expected {%d, %d, %d}",
             i, run.start, run.count, k, v[k].tag, v[k].x, v[k].y, expected[k].tag, expected[k].x,
             expected[k].y);
    }
    EXPECT(store->PolygonCount == static_cast<int>(runs.size()), "the fill changed the index");
    EXPECT(trace.polygons.size() == 1, "one fill recorded %zu polygons", trace.polygons.size());
    const TracePolygon &p = trace.polygons[0];
    EXPECT(p.filled == fillable, "polygon %d of %d vertices %s", i, run.count,
           p.filled ? "was filled" : "was not filled");
    if (fillable) {
      EXPECT(store->EdgeLast % 2 == 1 && store->EdgeLast < Fillora::MaxEdgePoints, "EdgeLast is %d",
             store->EdgeLast);
      const std::size_t rows = ymax - ymin > 1 ? static_cast<std::size_t>(ymax - ymin - 1) : 0;
      EXPECT(p.rows.size() == rows, "polygon %d: %zu rows scanned, expected %zu", i, p.rows.size(),
             rows);
    }
    for (const TraceRow &row : p.rows) {
      EXPECT(row.found.size() % 2 == 0, "polygon %d (start %d, %d vertices), row %d: %zu crossings",
             i, run.start, run.count, row.y, row.found.size());
      for (int c : row.found) {
        EXPECT(xmin <= c && c <= xmax,
               "polygon %d, row %d: a crossing at column %d, outside %d..%d", i, row.y, c, xmin,
               xmax);
      }
      std::vector<int> order = row.found;
      if (order.size() > 2) {
        std::sort(order.begin(), order.end());
      }
      EXPECT(row.sorted == order, "polygon %d, row %d: crossings painted out of order", i, row.y);
    }
    store->DrawOutline(e.start, e.count, clBlack);
  }
  if (in.ConsumeBool()) {
    store->RedrawOutlines();
  }
  store->Trace = nullptr;
  ExpectGuarded(canvas.Bitmap(), "the store");
}

// ---- (b) the canvas ----

int Coordinate(FuzzedDataProvider &in, int size) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
  case 0:
    return in.ConsumeIntegralInRange(-10000, 10000);
  case 1: {
    const int edges[] = {-10000, -1, 0, size - 1, size, 10000};
    return edges[in.ConsumeIntegralInRange(0, 5)];
  }
  default:
    return in.ConsumeIntegralInRange(-3, size + 3);
  }
}

struct Box {
  std::int64_t left, top, right, bottom; // inclusive; empty when left > right or top > bottom
  bool Holds(std::int64_t x, std::int64_t y) const {
    return left <= x && x <= right && top <= y && y <= bottom;
  }
};

void FuzzCanvas(FuzzedDataProvider &in) {
  const bool area = in.ConsumeIntegralInRange(0, 7) == 0;
  const int w = area ? AreaWidth : in.ConsumeIntegralInRange(0, 40);
  const int h = area ? AreaHeight : in.ConsumeIntegralInRange(0, 40);
  TCanvas canvas(w, h);
  TBitmap &bitmap = canvas.Bitmap();
  const int calls = in.ConsumeIntegralInRange(1, area ? 6 : 64);
  std::vector<std::uint32_t> before;
  for (int c = 0; c < calls && in.remaining_bytes() > 0; ++c) {
    const int op = in.ConsumeIntegralInRange(0, 5);
    if (op == 0) {
      canvas.Pen->Color = AnyColour(in);
      continue;
    }
    if (op == 1) {
      canvas.Brush->Color = AnyColour(in);
      continue;
    }
    const int x1 = Coordinate(in, w);
    const int y1 = Coordinate(in, h);
    const int x2 = op == 2 ? 0 : Coordinate(in, w);
    const int y2 = op == 2 ? 0 : Coordinate(in, h);
    const std::uint32_t pen = TBitmap::ToWord(ColorToRGB(canvas.Pen->Color));
    const std::uint32_t brush = TBitmap::ToWord(ColorToRGB(canvas.Brush->Color));
    const int x0 = canvas.PenPosX();
    const int y0 = canvas.PenPosY();
    before.assign(bitmap.Bits(), bitmap.Bits() + static_cast<std::size_t>(w) * h);

    const char *name = "";
    Box box{0, 0, -1, -1};
    switch (op) {
    case 2:
      name = "MoveTo";
      canvas.MoveTo(x1, y1);
      EXPECT(canvas.PenPosX() == x1 && canvas.PenPosY() == y1,
             "MoveTo(%d, %d) left the pen at "
             "(%d, %d)",
             x1, y1, canvas.PenPosX(), canvas.PenPosY());
      break;
    case 3:
      name = "LineTo";
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
      EXPECT(canvas.PenPosX() == x1 && canvas.PenPosY() == y1,
             "LineTo(%d, %d) left the pen at "
             "(%d, %d)",
             x1, y1, canvas.PenPosX(), canvas.PenPosY());
      if (x0 != x1 || y0 != y1) {
        box = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
      }
      break;
    case 4:
      name = "Rectangle";
      canvas.Rectangle(x1, y1, x2, y2);
      box = {std::min(x1, x2), std::min(y1, y2), std::int64_t{std::max(x1, x2)} - 1,
             std::int64_t{std::max(y1, y2)} - 1};
      break;
    default:
      name = "Ellipse";
      canvas.Ellipse(x1, y1, x2, y2);
      box = {std::min(x1, x2), std::min(y1, y2), std::int64_t{std::max(x1, x2)} - 1,
             std::int64_t{std::max(y1, y2)} - 1};
      break;
    }
    ExpectGuarded(bitmap, name);
    EXPECT(bitmap.Width() == w && bitmap.Height() == h, "%s resized the bitmap", name);

    // Outside the box nothing may change; inside, what the call must have left.
    const std::int64_t left = std::clamp<std::int64_t>(box.left, 0, w);
    const std::int64_t right = std::clamp<std::int64_t>(box.right + 1, left, w);
    for (int y = 0; y < h; ++y) {
      const std::uint32_t *now = bitmap.Bits() + static_cast<std::size_t>(y) * w;
      const std::uint32_t *was = before.data() + static_cast<std::size_t>(y) * w;
      const bool rows = box.top <= y && y <= box.bottom;
      const std::int64_t from = rows ? left : w;
      const std::int64_t to = rows ? right : w;
      auto unchanged = [&](std::int64_t first, std::int64_t end) {
        for (std::int64_t x = first; x < end; ++x) {
          EXPECT(now[x] == was[x],
                 "%s with (%d, %d, %d, %d), the pen at (%d, %d), on %d x %d: pixel (%ld, %d) "
                 "outside its box changed from %08x to %08x",
                 name, x1, y1, x2, y2, x0, y0, w, h, static_cast<long>(x), y, was[x], now[x]);
        }
      };
      unchanged(0, from);
      unchanged(to, w);
      for (std::int64_t x = from; x < to; ++x) {
        // What the call must have left here, where that is fixed; 0 where it is free.
        std::uint32_t want = 0;
        if (op == 4) {
          const bool rim = x == box.left || x == box.right || y == box.top || y == box.bottom;
          want = rim ? pen : brush;
        } else if (op == 3) {
          if (x == x1 && y == y1) {
            want = was[x]; // the end point is left out
          } else if ((x == x0 && y == y0) || y0 == y1 || x0 == x1) {
            want = pen; // the start point, and every pixel of a level or upright line
          }
        }
        const bool holds = want == 0
                               ? now[x] == was[x] || now[x] == pen || (op == 5 && now[x] == brush)
                               : now[x] == want;
        EXPECT(holds,
               "%s with (%d, %d, %d, %d), the pen at (%d, %d), on %d x %d: pixel (%ld, %d) is "
               "%08x, was %08x, expected %s%08x",
               name, x1, y1, x2, y2, x0, y0, w, h, static_cast<long>(x), y, now[x], was[x],
               want == 0 ? "the pen or brush colour or " : "", want == 0 ? was[x] : want);
      }
    }
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) {
    FuzzCanvas(in);
  } else {
    FuzzStore(in);
  }
  return 0;
}
