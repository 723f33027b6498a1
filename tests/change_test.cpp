// What a step of the history keeps, without a GUI: the pixels an edit changed as runs, the
// stretch of the store's tables it changed, and the replay of an edited drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "TestPolygons.h"
#include "canvas/BitmapChange.h"
#include "edit/DrawingRecord.h"
#include "edit/DrawingReplay.h"
#include "edit/TableChange.h"

namespace {

std::vector<std::uint32_t> Words(const TBitmap &b) {
  return std::vector<std::uint32_t>(b.Bits(), b.Bits() + b.Width() * b.Height());
}

// ---- the pixels ----

struct RunCase {
  const char *name;
  // Row 0 of a 12 x 2 bitmap before and after, one letter a pixel: each letter a colour.
  const char *before;
  const char *after;
  std::size_t runs;
};

class RunTest : public testing::TestWithParam<RunCase> {};

TEST_P(RunTest, ARunIsOneColourBeforeAndOneAfter) {
  const RunCase &c = GetParam();
  TBitmap bitmap(12, 2);
  std::vector<std::uint32_t> before = Words(bitmap);
  for (int x = 0; x < 12; ++x) {
    before[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>(c.before[x]);
    bitmap.Bits()[x] = static_cast<std::uint32_t>(c.after[x]);
  }
  const auto after = Words(bitmap);
  const TBitmapChange change = TBitmapChange::Between(before.data(), bitmap, {0, 0, 12, 2});
  EXPECT_EQ(change.Runs(), c.runs);
  std::vector<std::uint32_t> bits = after;
  change.Undo(bits.data());
  EXPECT_EQ(bits, before);
  change.Redo(bits.data());
  EXPECT_EQ(bits, after);
}

std::string Name(const testing::TestParamInfo<RunCase> &param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Change, RunTest,
    testing::Values(RunCase{"nothing_changed", "aaaaaaaaaaaa", "aaaaaaaaaaaa", 0},
                    RunCase{"a_plain_stretch_filled", "aaaaaaaaaaaa", "aabbbbbbbbaa", 1},
                    RunCase{"filled_over_two_colours", "aaaaaacccccc", "bbbbbbbbbbbb", 2},
                    RunCase{"two_fills_side_by_side", "aaaaaaaaaaaa", "bbbbbbcccccc", 2},
                    RunCase{"a_pixel_as_it_was_between", "aaaaaaaaaaaa", "bbbbbabbbbbb", 2},
                    RunCase{"every_pixel_another", "abababababab", "babababababa", 12}),
    Name);

// A fill over a plain area keeps one run a row: a few bytes, not the pixels.
TEST(BitmapChange, AFillKeepsARunARow) {
  TCanvas canvas(610, 500);
  canvas.Brush->Color = clWhite;
  canvas.Rectangle(-1, -1, 611, 501);
  const auto before = Words(canvas.Bitmap());
  canvas.Brush->Color = clGray;
  canvas.Pen->Color = clGray;
  canvas.Rectangle(10, 10, 600, 490);
  const TBitmapChange change =
      TBitmapChange::Between(before.data(), canvas.Bitmap(), {0, 0, 610, 500});
  EXPECT_EQ(change.Runs(), 480u);
  EXPECT_LT(change.Bytes(), 480u * 6 + 200);
  EXPECT_EQ(change.Area().left, 10);
  EXPECT_EQ(change.Area().top, 10);
  EXPECT_EQ(change.Area().right, 600);
  EXPECT_EQ(change.Area().bottom, 490);
}

// Only the area given is compared, clipped to the bitmap; what changed outside it is not kept.
TEST(BitmapChange, OnlyTheAreaGivenIsCompared) {
  TBitmap bitmap(20, 10);
  const auto before = Words(bitmap);
  bitmap.SetPixel(2, 2, clRed);
  bitmap.SetPixel(15, 8, clRed);
  EXPECT_EQ(TBitmapChange::Between(before.data(), bitmap, {0, 0, 10, 10}).Runs(), 1u);
  EXPECT_EQ(TBitmapChange::Between(before.data(), bitmap, {-50, -50, 100, 100}).Runs(), 2u);
  EXPECT_TRUE(TBitmapChange::Between(before.data(), bitmap, {30, 0, 40, 10}).Empty());
  EXPECT_TRUE(TBitmapChange::Between(before.data(), bitmap, {5, 5, 5, 9}).Empty());
}

// A single changed pixel is found wherever it lies in a row, at the area's ends included, and
// one just outside the area is not: the unchanged pixels are passed over several at a time.
TEST(BitmapChange, ALonePixelIsFoundAtEveryColumn) {
  for (int x = 0; x < 40; ++x) {
    TBitmap bitmap(40, 3);
    const auto before = Words(bitmap);
    bitmap.SetPixel(x, 1, clRed);
    const TBitmapChange change = TBitmapChange::Between(before.data(), bitmap, {3, 0, 37, 3});
    if (x < 3 || x >= 37) {
      EXPECT_TRUE(change.Empty()) << "column " << x;
      continue;
    }
    ASSERT_EQ(change.Runs(), 1u) << "column " << x;
    EXPECT_EQ(change.Area().left, x);
    EXPECT_EQ(change.Area().right, x + 1);
    EXPECT_EQ(change.Area().top, 1);
  }
}

// Undo gives back every pixel of random pictures, and Redo every pixel after, whatever the gaps
// between runs (up to whole rows and more) and however many colours.
TEST(BitmapChange, UndoAndRedoGiveBackEveryPixel) {
  std::mt19937 random(11);
  for (int trial = 0; trial < 40; ++trial) {
    TBitmap bitmap(97, 61);
    const int colours = 1 + trial % 7;
    for (int i = 0; i < 97 * 61; ++i) {
      bitmap.Bits()[i] = static_cast<std::uint32_t>(random() % colours);
    }
    const auto before = Words(bitmap);
    const int changes = static_cast<int>(random() % 2000);
    for (int k = 0; k < changes; ++k) {
      const int at = static_cast<int>(random() % (97 * 61));
      const int length = std::min(static_cast<int>(random() % 40), 97 * 61 - at);
      const std::uint32_t word = static_cast<std::uint32_t>(random() % (colours + 2));
      std::fill(bitmap.Bits() + at, bitmap.Bits() + at + length, word);
    }
    const auto after = Words(bitmap);
    const TBitmapChange change = TBitmapChange::Between(before.data(), bitmap, {0, 0, 97, 61});
    std::vector<std::uint32_t> bits = after;
    change.Undo(bits.data());
    ASSERT_EQ(bits, before) << "trial " << trial;
    change.Redo(bits.data());
    ASSERT_EQ(bits, after) << "trial " << trial;
  }
}

// Where a canvas says its drawing calls touched pixels: every pixel they changed lies in the
// columns given for its row, for sloped lines of every slope, also those that leave the bitmap.
struct LineCase {
  const char *name;
  int x0, y0, x1, y1;
};

class TouchedLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(TouchedLineTest, EveryPixelTheLineDrewIsInItsRow) {
  const LineCase &c = GetParam();
  TCanvas canvas(40, 30);
  canvas.KeepChanges({});
  const auto before = Words(canvas.Bitmap());
  canvas.MoveTo(c.x0, c.y0);
  canvas.LineTo(c.x1, c.y1);
  TTouched touched;
  const TRect box = canvas.TakeChanges(touched);
  TRect area;
  std::vector<TColumns> rows;
  touched.Rows(40, 30, area, rows);
  int drawn = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (canvas.Bitmap().Bits()[y * 40 + x] == before[static_cast<std::size_t>(y * 40 + x)]) {
        continue;
      }
      ++drawn;
      ASSERT_TRUE(y >= area.top && y < area.bottom) << "row " << y;
      const TColumns &columns = rows[static_cast<std::size_t>(y - area.top)];
      EXPECT_TRUE(x >= columns.left && x < columns.right) << "pixel " << x << ", " << y;
    }
  }
  EXPECT_GT(drawn, 0);
  // Only the line's own columns: far fewer pixels than its box.
  std::size_t looked = 0;
  for (const TColumns &columns : rows) {
    looked += static_cast<std::size_t>(std::max(0, columns.right - columns.left));
  }
  EXPECT_LE(looked, static_cast<std::size_t>(2 * drawn));
  EXPECT_EQ(area.left, box.left);
  EXPECT_EQ(area.top, box.top);
  EXPECT_EQ(area.right, box.right);
  EXPECT_EQ(area.bottom, box.bottom);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TouchedLineTest,
    testing::Values(LineCase{"Steep", 3, 1, 9, 28}, LineCase{"Shallow", 1, 2, 38, 9},
                    LineCase{"Diagonal", 30, 25, 5, 0}, LineCase{"Vertical", 7, 29, 7, 0},
                    LineCase{"OneRow", 5, 5, 6, 6}, LineCase{"FromFarOff", -500, -300, 20, 15},
                    LineCase{"AcrossAndOut", -10, 12, 60, 20}),
    [](const testing::TestParamInfo<LineCase> &row) { return std::string(row.param.name); });

// A mixed run of drawing calls, sloped lines more than are kept one by one among them: the change
// found where they touched pixels is the one found in the box of them all, and gives back every
// pixel.
TEST(BitmapChange, WhatTheCallsTouchedHoldsTheWholeChange) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 60; ++trial) {
    TCanvas canvas(83, 67);
    canvas.KeepChanges({});
    for (int k = 0; k < 30; ++k) {
      canvas.Brush->Color = static_cast<TColor>(random() % 4 * 0x404040);
      canvas.Rectangle(static_cast<int>(random() % 83), static_cast<int>(random() % 67),
                       static_cast<int>(random() % 83), static_cast<int>(random() % 67));
    }
    canvas.TakeChanges();
    const auto before = Words(canvas.Bitmap());
    const int calls =
        1 + static_cast<int>(random() % (trial % 2 == 0 ? 12 : 3 * TTouched::MaxLines));
    for (int k = 0; k < calls; ++k) {
      auto at = [&random](int size) { return static_cast<int>(random() % (size + 40)) - 20; };
      canvas.Pen->Color = static_cast<TColor>(random() % 5 * 0x333333);
      canvas.Brush->Color = static_cast<TColor>(random() % 3 * 0x505050);
      switch (random() % 8) {
      case 0:
        canvas.Ellipse(at(83), at(67), at(83), at(67));
        break;
      case 1:
        canvas.Rectangle(at(83), at(67), at(83), at(67));
        break;
      default:
        canvas.MoveTo(at(83), at(67));
        canvas.LineTo(at(83), at(67));
      }
    }
    TTouched touched;
    const TRect box = canvas.TakeChanges(touched);
    const TBitmapChange inBox = TBitmapChange::Between(before.data(), canvas.Bitmap(), box);
    const TBitmapChange fine = TBitmapChange::Between(before.data(), canvas.Bitmap(), touched);
    ASSERT_EQ(fine.Runs(), inBox.Runs()) << "trial " << trial;
    EXPECT_EQ(fine.Area().left, inBox.Area().left);
    EXPECT_EQ(fine.Area().top, inBox.Area().top);
    EXPECT_EQ(fine.Area().right, inBox.Area().right);
    EXPECT_EQ(fine.Area().bottom, inBox.Area().bottom);
    std::vector<std::uint32_t> bits = Words(canvas.Bitmap());
    fine.Undo(bits.data());
    ASSERT_EQ(bits, before) << "trial " << trial;
    fine.Redo(bits.data());
    ASSERT_EQ(bits, Words(canvas.Bitmap())) << "trial " << trial;
  }
}

// ---- the tables ----

TEST(TableChange, KeepsTheStretchThatChangedAndGivesItBack) {
  TCanvas canvas(610, 500);
  Fillora store(&canvas);
  for (int p = 0; p < 3; ++p) {
    EnterPolygon(store, {{10 + p, 10}, {50, 20 + p}, {30, 60}});
  }
  store.FindPolygons();
  TableState state;
  SaveTables(store, state);
  EXPECT_TRUE(TableChange::Between(state, store).Empty());

  store.Vertices[6].x = 99; // the second polygon's second vertex
  EnterPolygon(store, {{1, 2}});
  store.FindPolygons();
  const TableChange change = TableChange::Between(state, store);
  EXPECT_FALSE(change.Empty());
  // Records 6 to 13 and the fourth entry: far less than the tables.
  EXPECT_LT(change.Bytes(),
            sizeof(TableChange) + 2 * 8 * sizeof(Vertex) + 2 * 2 * sizeof(PolygonEntry));
  TableState changed;
  SaveTables(store, changed);
  change.Undo(store);
  EXPECT_EQ(store.VertexCount, 12);
  EXPECT_EQ(store.PolygonCount, 3);
  EXPECT_EQ(store.Vertices[6].x, 50);
  EXPECT_EQ(store.Vertices[12].tag, -1);
  EXPECT_TRUE(TableChange::Between(state, store).Empty());
  change.Redo(store);
  EXPECT_TRUE(TableChange::Between(changed, store).Empty());
}

// ---- the replay of an edited drawing ----

// The quadrilateral with its vertex (150, 60) moved to (x, y).
DrawingRecord Quadrilateral(int x, int y) {
  PolygonRecord moved;
  for (const auto &[px, py] : kQuadrilateral) {
    moved.points.push_back({px, py});
  }
  moved.points[1] = {x, y};
  DrawingRecord drawing;
  drawing.polygons.push_back(moved);
  drawing.fills.push_back({0, clGray});
  return drawing;
}

// A polygon an edit moved starts at its lowest vertex as a fill of it entered anew turns it;
// replayed as a file, it keeps its recorded order.
TEST(ReplayEdit, TheEditedPolygonStartsWhereItsFillTurnsIt) {
  TCanvas canvas(610, 500);
  Fillora store(&canvas);
  // The vertex (150, 60) moved down to (150, 200), below (120, 180): now the lowest.
  const DrawingRecord moved = Quadrilateral(150, 200);
  ReplayDrawing(moved, store);
  EXPECT_EQ(store.Vertices[1].x, 50); // as recorded
  const auto asRecorded = Words(canvas.Bitmap());
  ReplayDrawing(moved, store, 0);
  EXPECT_EQ(store.Vertices[1].x, 150);
  EXPECT_EQ(store.Vertices[1].y, 200);
  EXPECT_EQ(store.Vertices[2].x, 120); // the order kept, from the lowest
  EXPECT_EQ(PolygonsOf(store)[0].firstClick, 3);
  // The same pixels either way: the order is the table's, the picture the replay's.
  EXPECT_EQ(Words(canvas.Bitmap()), asRecorded);
  // Not filled since the last Erase, the polygon keeps its order.
  DrawingRecord unfilled = moved;
  unfilled.fills.clear();
  ReplayDrawing(unfilled, store, 0);
  EXPECT_EQ(store.Vertices[1].x, 50);
}

// ---- the drawing calls the replay leaves out ----

// A store and its canvas, the crossings cleared, so that two of them start alike.
struct Replayed {
  TCanvas canvas{610, 500};
  Fillora store{&canvas};
  Replayed() { std::fill(std::begin(store.Crossings), std::end(store.Crossings), 0); }
};

// Empty when the two hold the same pixels, pen and store, else what differs first.
std::string Difference(Replayed &a, Replayed &b) {
  if (Words(a.canvas.Bitmap()) != Words(b.canvas.Bitmap())) {
    return "the pixels";
  }
  const Fillora &p = a.store;
  const Fillora &q = b.store;
  auto same = [](const Vertex &u, const Vertex &v) {
    return u.tag == v.tag && u.x == v.x && u.y == v.y;
  };
  if (p.VertexCount != q.VertexCount || p.PolygonCount != q.PolygonCount) {
    return "the counts";
  }
  for (int i = 0; i < Fillora::MaxVertices; ++i) {
    if (!same(p.Vertices[i], q.Vertices[i])) {
      return "vertex record " + std::to_string(i);
    }
  }
  for (int i = 0; i < Fillora::MaxPolygons; ++i) {
    const PolygonEntry &e = p.PolygonTable[i];
    const PolygonEntry &f = q.PolygonTable[i];
    if (e.start != f.start || e.count != f.count || e.xmin != f.xmin || e.ymin != f.ymin ||
        e.xmax != f.xmax || e.ymax != f.ymax) {
      return "polygon entry " + std::to_string(i);
    }
  }
  for (int i = 0; i < Fillora::MaxEdgePoints; ++i) {
    if (!same(p.Edges[i], q.Edges[i])) {
      return "edge point " + std::to_string(i);
    }
  }
  if (p.EdgeLast != q.EdgeLast ||
      !std::equal(std::begin(p.Crossings), std::end(p.Crossings), std::begin(q.Crossings))) {
    return "the edge list's end or the crossings";
  }
  const TCanvas &c = a.canvas;
  const TCanvas &d = b.canvas;
  if (c.Pen->Color != d.Pen->Color || c.Brush->Color != d.Brush->Color ||
      c.PenPosX() != d.PenPosX() || c.PenPosY() != d.PenPosY()) {
    return "the pen";
  }
  return "";
}

// Drawings of every kind of polygon the program stores (one or two points, points on a line, a
// point repeated, up to 50 vertices, overlapping), the last now and then still being entered,
// with fill histories of single fills, Fill on all and repeats, in a few colours.
DrawingRecord RandomDrawing(std::mt19937 &random) {
  auto between = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  DrawingRecord drawing;
  int records = 0;
  for (int polygons = between(1, 12); polygons > 0; --polygons) {
    PolygonRecord polygon;
    const int kind = between(0, 9);
    const int n = kind == 0 ? between(1, 2) : kind == 1 ? between(20, 50) : between(3, 8);
    if (records + n + 1 > Fillora::MaxVertices) {
      break;
    }
    const int cx = between(0, 609);
    const int cy = between(0, 499);
    for (int k = 0; k < n; ++k) {
      if (kind == 2) { // on a line
        polygon.points.push_back({std::min(cx + 7 * k, 609), std::min(cy + 3 * k, 499)});
      } else if (kind == 3 && k > 0 && between(0, 2) == 0) { // a point repeated
        polygon.points.push_back(polygon.points.back());
      } else {
        polygon.points.push_back({std::clamp(cx + between(-150, 150), 0, 609),
                                  std::clamp(cy + between(-150, 150), 0, 499)});
      }
    }
    polygon.firstClick = between(0, n - 1);
    records += n + 1;
    drawing.polygons.push_back(polygon);
  }
  drawing.entering = between(0, 3) == 0;
  const int closed = static_cast<int>(drawing.polygons.size()) - (drawing.entering ? 1 : 0);
  const TColor colors[] = {clGray, 0x3060C0, 0x40A040};
  const int lengths[] = {0, 1, 2, 5, 30, 400};
  const int length = closed > 0 ? lengths[between(0, 5)] : 0;
  while (static_cast<int>(drawing.fills.size()) < length) {
    const TColor color = colors[between(0, 2)];
    if (between(0, 2) == 0) {
      for (int i = 0; i < closed; ++i) {
        drawing.fills.push_back({i, color});
      }
    } else {
      drawing.fills.push_back({between(0, closed - 1), color});
    }
  }
  return drawing;
}

// The replay leaves out only drawing calls whose pixels later ones paint over: it shows what
// making every call shows, and leaves the same store, over random drawings and fill histories,
// each replayed over the one before.
TEST(Replay, LeavesTheSamePixelsAndStoreAsEveryCallMade) {
  std::mt19937 random(2024);
  Replayed fast;
  Replayed full;
  for (int trial = 0; trial < 400; ++trial) {
    const DrawingRecord drawing = RandomDrawing(random);
    const int edited = std::uniform_int_distribution<int>(
        -1, static_cast<int>(drawing.polygons.size()) - 1)(random);
    ReplayDrawing(drawing, fast.store, edited);
    ReplayDrawingStepByStep(drawing, full.store, edited);
    const std::string d = Difference(fast, full);
    ASSERT_EQ(d, "") << "trial " << trial << ": " << drawing.polygons.size() << " polygons, "
                     << drawing.fills.size() << " fills, edited " << edited;
  }
}

// However many Fills on all were made, the replay makes as many drawing calls as after two.
TEST(Replay, CostsNoMoreAfterAThousandFillsOnAll) {
  auto calls = [](int passes) {
    DrawingRecord drawing;
    for (int i = 0; i < 100; ++i) {
      const int x = 5 * i;
      drawing.polygons.push_back({{{x, 10}, {x + 40, 30 + i}, {x + 20, 200 + 2 * i}}, 0});
    }
    for (int pass = 0; pass < passes; ++pass) {
      for (int i = 0; i < 100; ++i) {
        drawing.fills.push_back({i, pass % 2 == 0 ? clGray : TColor(0x3060C0)});
      }
    }
    Replayed replayed;
    int count = 0;
    replayed.canvas.OnChange = [&count] { ++count; };
    ReplayDrawing(drawing, replayed.store);
    return count;
  };
  EXPECT_EQ(calls(1000), calls(2));
}

} // namespace
