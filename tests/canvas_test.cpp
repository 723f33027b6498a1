// The drawing conventions of the canvas, one fact a case, read back from its pixels.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "canvas/Graphics.h"
#include "canvas/Text.h"

namespace {

constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;

// The pixels of a w x h area drawn as text, one line a row: '#' pen, 'o' brush, '.' untouched.
std::string Picture(TCanvas &canvas, int left, int top, int w, int h) {
  std::string text;
  for (int y = top; y < top + h; ++y) {
    for (int x = left; x < left + w; ++x) {
      const TColor c = canvas.Pixel(x, y);
      text += c == kGreen ? '#' : c == kBlue ? 'o' : '.';
    }
    text += '\n';
  }
  return text;
}

std::set<std::pair<int, int>> PixelsOf(TCanvas &canvas, TColor color) {
  std::set<std::pair<int, int>> found;
  for (int y = 0; y < canvas.Bitmap().Height(); ++y) {
    for (int x = 0; x < canvas.Bitmap().Width(); ++x) {
      if (canvas.Pixel(x, y) == color) {
        found.insert({x, y});
      }
    }
  }
  return found;
}

struct LineCase {
  const char *name;
  int x0, y0, x1, y1;
  std::vector<std::pair<int, int>> pixels; // exactly the pixels drawn
};

void PrintTo(const LineCase &c, std::ostream *out) { *out << c.name; }

class LineTest : public testing::TestWithParam<LineCase> {};

TEST_P(LineTest, DrawsExactlyItsPixels) {
  const LineCase &c = GetParam();
  TCanvas canvas(40, 30);
  canvas.Pen->Color = kGreen;
  canvas.MoveTo(c.x0, c.y0);
  canvas.LineTo(c.x1, c.y1);
  const std::set<std::pair<int, int>> expected(c.pixels.begin(), c.pixels.end());
  EXPECT_EQ(PixelsOf(canvas, kGreen), expected);
  EXPECT_EQ(canvas.PenPosX(), c.x1);
  EXPECT_EQ(canvas.PenPosY(), c.y1);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, LineTest,
    testing::Values(
        LineCase{"end_point_left_out_rightward", 3, 4, 7, 4, {{3, 4}, {4, 4}, {5, 4}, {6, 4}}},
        LineCase{"end_point_left_out_leftward", 7, 4, 3, 4, {{7, 4}, {6, 4}, {5, 4}, {4, 4}}},
        LineCase{"vertical_down", 5, 2, 5, 5, {{5, 2}, {5, 3}, {5, 4}}},
        LineCase{"vertical_up", 5, 5, 5, 2, {{5, 5}, {5, 4}, {5, 3}}},
        LineCase{"diagonal", 1, 1, 5, 5, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        LineCase{"anti_diagonal", 5, 1, 1, 5, {{5, 1}, {4, 2}, {3, 3}, {2, 4}}},
        LineCase{"zero_length_draws_nothing", 6, 6, 6, 6, {}},
        LineCase{"one_step_is_its_start", 6, 6, 7, 6, {{6, 6}}},
        LineCase{"clipped_at_the_left_and_top", -3, -3, 2, 2, {{0, 0}, {1, 1}}},
        LineCase{"clipped_at_the_right", 37, 10, 45, 10, {{37, 10}, {38, 10}, {39, 10}}},
        LineCase{"wholly_outside", -10, 50, 60, 50, {}}),
    [](const testing::TestParamInfo<LineCase> &row) { return std::string(row.param.name); });

// A sloped line has one pixel a column (or a row, when steep), each within half a pixel of the
// exact line, and the end point left out.
TEST(Canvas, SlopedLinesFollowTheExactLine) {
  const int ends[][4] = {
      {0, 0, 10, 3}, {10, 0, 0, 3}, {2, 20, 30, 9}, {3, 1, 7, 25}, {30, 28, 1, 2}};
  for (const auto &e : ends) {
    TCanvas canvas(40, 30);
    canvas.Pen->Color = kGreen;
    canvas.MoveTo(e[0], e[1]);
    canvas.LineTo(e[2], e[3]);
    const auto pixels = PixelsOf(canvas, kGreen);
    const int dx = e[2] - e[0];
    const int dy = e[3] - e[1];
    const bool steep = std::abs(dy) > std::abs(dx);
    EXPECT_EQ(static_cast<int>(pixels.size()), steep ? std::abs(dy) : std::abs(dx));
    EXPECT_EQ(pixels.count({e[0], e[1]}), 1u);
    EXPECT_EQ(pixels.count({e[2], e[3]}), 0u);
    for (const auto &[x, y] : pixels) {
      if (steep) {
        const double exact = e[0] + static_cast<double>(y - e[1]) * dx / dy;
        EXPECT_LE(std::abs(x - exact), 0.5) << "pixel " << x << "," << y;
      } else {
        const double exact = e[1] + static_cast<double>(x - e[0]) * dy / dx;
        EXPECT_LE(std::abs(y - exact), 0.5) << "pixel " << x << "," << y;
      }
    }
  }
}

TEST(Canvas, FarEndsClipWithoutWalkingTheWholeLine) {
  TCanvas canvas(610, 500);
  canvas.Pen->Color = kGreen;
  canvas.MoveTo(-2000000000, -2000000000);
  canvas.LineTo(2000000000, 2000000000);
  EXPECT_EQ(canvas.Pixel(0, 0), kGreen);
  EXPECT_EQ(canvas.Pixel(499, 499), kGreen);
  EXPECT_EQ(canvas.Pixel(500, 499), clWhite);
}

struct ShapeCase {
  const char *name;
  bool ellipse;
  int x1, y1, x2, y2;
  int left, top, w, h; // the area pictured
  const char *picture;
};

void PrintTo(const ShapeCase &c, std::ostream *out) { *out << c.name; }

class ShapeTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, RimInPenInteriorInBrush) {
  const ShapeCase &c = GetParam();
  TCanvas canvas(30, 30);
  canvas.Pen->Color = kGreen;
  canvas.Brush->Color = kBlue;
  if (c.ellipse) {
    canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
  } else {
    canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
  }
  EXPECT_EQ(Picture(canvas, c.left, c.top, c.w, c.h), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ShapeTest,
    testing::Values(
        // Right column and bottom row lie just outside.
        ShapeCase{"rectangle", false, 2, 2, 7, 6, 1, 1, 7, 6,
                  ".......\n"
                  ".#####.\n"
                  ".#ooo#.\n"
                  ".#ooo#.\n"
                  ".#####.\n"
                  ".......\n"},
        ShapeCase{"rectangle_swapped_corners", false, 7, 6, 2, 2, 1, 1, 7, 6,
                  ".......\n"
                  ".#####.\n"
                  ".#ooo#.\n"
                  ".#ooo#.\n"
                  ".#####.\n"
                  ".......\n"},
        ShapeCase{"rectangle_of_no_width", false, 3, 3, 3, 8, 2, 2, 3, 7,
                  "...\n...\n...\n...\n...\n...\n...\n"},
        // The vertex disc Ellipse(x - 2, y - 2, x + 2, y + 2) at (10, 10).
        ShapeCase{"vertex_disc_4x4", true, 8, 8, 12, 12, 7, 7, 6, 6,
                  "......\n"
                  "..##..\n"
                  ".#oo#.\n"
                  ".#oo#.\n"
                  "..##..\n"
                  "......\n"},
        // The start marker Ellipse(x - 5, y - 5, x + 5, y + 5) at (10, 10).
        ShapeCase{"start_marker_10x10", true, 5, 5, 15, 15, 4, 4, 12, 12,
                  "............\n"
                  "....####....\n"
                  "..##oooo##..\n"
                  "..#oooooo#..\n"
                  ".#oooooooo#.\n"
                  ".#oooooooo#.\n"
                  ".#oooooooo#.\n"
                  ".#oooooooo#.\n"
                  "..#oooooo#..\n"
                  "..##oooo##..\n"
                  "....####....\n"
                  "............\n"},
        ShapeCase{"ellipse_clipped_at_the_corner", true, -5, -5, 5, 5, 0, 0, 6, 6,
                  "oooo#.\n"
                  "oooo#.\n"
                  "ooo#..\n"
                  "oo##..\n"
                  "##....\n"
                  "......\n"}),
    [](const testing::TestParamInfo<ShapeCase> &row) { return std::string(row.param.name); });

TEST(Canvas, BackgroundRectangleLeavesItsRimOutside) {
  TCanvas canvas(610, 500);
  canvas.Brush->Color = clInfoBk;
  canvas.Pen->Color = clBlack;
  canvas.Rectangle(-10, -10, 660, 510);
  const TColor infoBk = ColorToRGB(clInfoBk);
  EXPECT_EQ(PixelsOf(canvas, infoBk).size(), 610u * 500u);
}

TEST(Canvas, HugeShapesClip) {
  TCanvas canvas(610, 500);
  canvas.Pen->Color = kGreen;
  canvas.Brush->Color = kBlue;
  canvas.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  EXPECT_EQ(canvas.Pixel(0, 0), kBlue);
  EXPECT_EQ(canvas.Pixel(609, 499), kBlue);
  canvas.Rectangle(-2000000000, 10, 2000000000, 20);
  EXPECT_EQ(canvas.Pixel(0, 10), kGreen);
  EXPECT_EQ(canvas.Pixel(0, 15), kBlue);
}

TEST(Canvas, BitmapTakesTheOwnersSizeAtFirstUse) {
  TCanvas canvas(792, 500);
  canvas.Brush->Color = kBlue; // setting colours is not a use
  canvas.SetOwnerSize(610, 500);
  EXPECT_FALSE(canvas.HasBitmap());
  canvas.Rectangle(0, 0, 1, 1);
  ASSERT_TRUE(canvas.HasBitmap());
  canvas.SetOwnerSize(100, 100);
  EXPECT_EQ(canvas.Bitmap().Width(), 610);
  EXPECT_EQ(canvas.Bitmap().Height(), 500);
  EXPECT_EQ(canvas.Pixel(610, 0), clInvalid);
}

TEST(Canvas, SystemColoursAreResolvedWhenDrawn) {
  const TColor btnFace = ColorToRGB(clBtnFace);
  const TColor infoBk = ColorToRGB(clInfoBk);
  TCanvas canvas(4, 4);
  canvas.Pen->Color = clBtnFace;
  canvas.Brush->Color = clInfoBk;
  // The desktop's palette changes after the colours were chosen: the drawing shows it.
  SetSystemColor(clBtnFace, 0x102030);
  SetSystemColor(clInfoBk, 0x405060);
  canvas.Rectangle(0, 0, 4, 4);
  EXPECT_EQ(canvas.Pixel(0, 0), 0x102030u);
  EXPECT_EQ(canvas.Pixel(1, 1), 0x405060u);
  EXPECT_EQ(ColorToRGB(clGray), clGray);
  SetSystemColor(clBtnFace, btnFace);
  SetSystemColor(clInfoBk, infoBk);
}

// Each run of a row in the colour the pen has when it is drawn: after a change of the pen, and
// after a change of a system colour's value while the pen holds it.
TEST(Canvas, ARowTakesThePenColourOfItsCall) {
  const TColor btnFace = ColorToRGB(clBtnFace);
  TCanvas canvas(8, 5);
  const TColor pens[] = {0x0000FF, 0x00FF00, clBtnFace, clBtnFace, 0x0000FF};
  for (int y = 0; y < 5; ++y) {
    if (y == 3) {
      SetSystemColor(clBtnFace, 0x102030);
    }
    canvas.Pen->Color = pens[y];
    canvas.MoveTo(0, y);
    canvas.LineTo(8, y);
  }
  const TColor expected[] = {0x0000FF, 0x00FF00, btnFace, 0x102030, 0x0000FF};
  for (int y = 0; y < 5; ++y) {
    EXPECT_EQ(canvas.Pixel(0, y), expected[y]) << "row " << y;
    EXPECT_EQ(canvas.Pixel(7, y), expected[y]) << "row " << y;
  }
  SetSystemColor(clBtnFace, btnFace);
}

// What an owner that shows the canvas has yet to show: the box of the calls since it last took
// them, with one call to its hook at the first change of each such stretch. Calls that change no
// pixel neither start a stretch nor widen it.
TEST(Canvas, KeptChangesAreTheBoxOfTheCallsSinceTaken) {
  TCanvas canvas(40, 30);
  int firsts = 0;
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  EXPECT_TRUE(canvas.Changes().Empty()) << "kept only when asked for";
  canvas.KeepChanges([&] { ++firsts; });
  canvas.Rectangle(50, 50, 60, 60); // wholly outside
  canvas.MoveTo(10, 10);
  canvas.LineTo(10, 10);
  EXPECT_EQ(firsts, 0);
  canvas.LineTo(20, 10);
  EXPECT_EQ(firsts, 1);
  canvas.Ellipse(30, 12, 34, 16);
  canvas.MoveTo(2, 25);
  canvas.LineTo(6, 20);
  canvas.Rectangle(-10, -10, -5, -5);
  EXPECT_EQ(firsts, 1);
  const TRect r = canvas.TakeChanges();
  EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
            std::vector<int>({2, 10, 34, 26}));
  EXPECT_TRUE(canvas.Changes().Empty());
  canvas.Rectangle(0, 0, 2, 3);
  EXPECT_EQ(firsts, 2);
  const TRect again = canvas.Changes();
  EXPECT_EQ(std::vector<int>({again.left, again.top, again.right, again.bottom}),
            std::vector<int>({0, 0, 2, 3}));
}

TEST(Canvas, EveryDrawingCallReportsAChange) {
  TCanvas canvas(10, 10);
  int changes = 0;
  canvas.OnChange = [&] { ++changes; };
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 5);
  canvas.Rectangle(0, 0, 3, 3);
  canvas.Ellipse(0, 0, 3, 3);
  EXPECT_EQ(changes, 3);
}

// The writer of every run: exactly the words of the run, at every alignment and length, the
// short ones and those of several aligned blocks.
TEST(Canvas, SpanWriterWritesExactlyItsRun) {
  constexpr std::uint32_t kOld = 0x11111111;
  constexpr std::uint32_t kNew = 0xFF00C000;
  std::vector<std::uint32_t> words(256);
  for (int offset = 0; offset < 8; ++offset) {
    for (int count = 0; count <= 100; ++count) {
      std::fill(words.begin(), words.end(), kOld);
      std::uint32_t *const run = words.data() + 64 + offset;
      FillSpan(run, count, kNew);
      for (int i = 0; i < static_cast<int>(words.size()); ++i) {
        const bool inside = words.data() + i >= run && words.data() + i < run + count;
        ASSERT_EQ(words[i], inside ? kNew : kOld)
            << "offset " << offset << ", count " << count << ", word " << i - 64 - offset;
      }
    }
  }
}

// Ellipses of many sizes, in turn on one canvas, each as on a canvas of its own: the rows kept
// for the sizes drawn lately belong to their size.
TEST(Canvas, EllipsesOfEverySizeInTurnAsWhenDrawnAlone) {
  TCanvas shared(80, 80);
  for (int round = 0; round < 2; ++round) {
    for (int w = 1; w <= 70; w += 3) {
      for (int h = 1; h <= 70; h += 5) {
        TCanvas alone(80, 80);
        alone.Pen->Color = kGreen;
        alone.Brush->Color = kBlue;
        alone.Ellipse(3, 2, 3 + w, 2 + h);
        shared.Pen->Color = clWhite;
        shared.Brush->Color = clWhite;
        shared.Rectangle(0, 0, 80, 80);
        shared.Pen->Color = kGreen;
        shared.Brush->Color = kBlue;
        shared.Ellipse(3, 2, 3 + w, 2 + h);
        ASSERT_EQ(Picture(shared, 0, 0, 80, 80), Picture(alone, 0, 0, 80, 80))
            << w << " x " << h << ", round " << round;
      }
    }
  }
}

// What a canvas leaves behind after its drawing calls: the pixels, the pen's position, the last
// call's change, the kept changes and how often the owner's hooks ran.
struct CanvasState {
  std::vector<std::uint32_t> bits;
  int penX, penY;
  std::vector<int> last, kept;
  int firsts, changes;
  bool operator==(const CanvasState &o) const {
    return bits == o.bits && penX == o.penX && penY == o.penY && last == o.last && kept == o.kept &&
           firsts == o.firsts && changes == o.changes;
  }
};

// The fill's runs many at a time leave the canvas as their MoveTo and LineTo one by one do:
// runs either way, empty, clipped or wholly off the bitmap, an odd last crossing, kept changes
// and a change hook or none; one run a row down the rows, all of a row's, or as many on each of
// several rows, some of them off the bitmap.
TEST(Canvas, RunsManyAtATimeAsOneByOne) {
  std::mt19937 random(7);
  auto any = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  for (int trial = 0; trial < 3000; ++trial) {
    const bool watched = trial % 3 == 0;
    const bool down = trial % 2 == 0;
    const bool rows = trial % 4 == 3; // rows of `n` crossings each
    const int count = any(0, 12);
    std::vector<int> xs;
    for (int i = 0; i < 2 * count + 1; ++i) {
      xs.push_back(any(0, 4) == 0 ? xs.empty() ? 3 : xs.back() : any(-10, 50));
    }
    const int y = any(-3, 32);
    // Rows down: one run a row; one row: all the crossings, their number odd or even; rows of
    // runs: n crossings on each row, as many rows as they fill.
    const int n = down ? count : rows ? any(1, 6) : static_cast<int>(xs.size()) - any(0, 1);
    const int rowCount = rows ? static_cast<int>(xs.size()) / n : 1;
    auto draw = [&](bool many) {
      TCanvas canvas(40, 30);
      CanvasState state{};
      canvas.KeepChanges([&state] { ++state.firsts; });
      if (watched) {
        canvas.OnChange = [&state] { ++state.changes; };
      }
      canvas.Pen->Color = kGreen;
      canvas.MoveTo(-4, -4);
      bool painted = false;
      if (many) {
        painted = down   ? canvas.RunsDown(xs.data(), n, y)
                  : rows ? canvas.RowsOfRuns(xs.data(), n, rowCount, y)
                         : canvas.HorizontalRuns(xs.data(), n, y);
      } else if (rows) {
        for (int r = 0; r < rowCount; ++r) {
          for (int m = 0; m + 1 < n; m += 2) {
            canvas.MoveTo(xs[r * n + m], y + r);
            canvas.LineTo(xs[r * n + m + 1], y + r);
            painted = painted || !canvas.LastChange().Empty();
          }
        }
      } else {
        const int runs = down ? n : n / 2;
        for (int r = 0; r < runs; ++r) {
          canvas.MoveTo(xs[2 * r], down ? y + r : y);
          canvas.LineTo(xs[2 * r + 1], down ? y + r : y);
          painted = painted || !canvas.LastChange().Empty();
        }
      }
      const TRect last = canvas.LastChange();
      const TRect kept = canvas.Changes();
      state.bits.assign(canvas.Bitmap().Bits(), canvas.Bitmap().Bits() + 40 * 30);
      state.penX = canvas.PenPosX();
      state.penY = canvas.PenPosY();
      state.last = {last.left, last.top, last.right, last.bottom, painted};
      state.kept = {kept.left, kept.top, kept.right, kept.bottom};
      return state;
    };
    ASSERT_TRUE(draw(true) == draw(false)) << "trial " << trial;
  }
}

struct ChangeCase {
  const char *name;
  int call; // 0 line from (a, b) to (c, d), 1 Rectangle(a, b, c, d), 2 Ellipse(a, b, c, d)
  int a, b, c, d;
  TRect change;
};

void PrintTo(const ChangeCase &c, std::ostream *out) { *out << c.name; }

class ChangeTest : public testing::TestWithParam<ChangeCase> {};

// What a drawing call reports as changed: its shape's box on the bitmap, holding every pixel
// the call changed.
TEST_P(ChangeTest, ReportsTheBoxItDrewIn) {
  const ChangeCase &c = GetParam();
  TCanvas canvas(40, 30);
  canvas.Pen->Color = kGreen;
  canvas.Brush->Color = kBlue;
  const TBitmap &bitmap = canvas.Bitmap();
  const std::vector<std::uint32_t> before(bitmap.Bits(), bitmap.Bits() + 40 * 30);
  if (c.call == 0) {
    canvas.MoveTo(c.a, c.b);
    canvas.LineTo(c.c, c.d);
  } else if (c.call == 1) {
    canvas.Rectangle(c.a, c.b, c.c, c.d);
  } else {
    canvas.Ellipse(c.a, c.b, c.c, c.d);
  }
  const TRect r = canvas.LastChange();
  EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
            std::vector<int>({c.change.left, c.change.top, c.change.right, c.change.bottom}));
  EXPECT_EQ(r.Empty(), c.change.Empty());
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (bitmap.Bits()[y * 40 + x] != before[y * 40 + x]) {
        EXPECT_TRUE(!r.Empty() && r.left <= x && x < r.right && r.top <= y && y < r.bottom)
            << "pixel " << x << ", " << y << " changed outside";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ChangeTest,
    testing::Values(ChangeCase{"level_line_rightward", 0, 3, 4, 7, 4, {3, 4, 7, 5}},
                    ChangeCase{"level_line_leftward", 0, 7, 4, 3, 4, {4, 4, 8, 5}},
                    ChangeCase{"sloped_line_both_ends", 0, 5, 1, 1, 5, {1, 1, 6, 6}},
                    ChangeCase{"line_clipped", 0, -3, -3, 2, 2, {0, 0, 3, 3}},
                    ChangeCase{"level_line_clipped", 0, 35, 10, 45, 10, {35, 10, 40, 11}},
                    ChangeCase{"zero_length_line", 0, 6, 6, 6, 6, {}},
                    ChangeCase{"line_wholly_outside", 0, -10, 50, 60, 50, {}},
                    ChangeCase{"rectangle", 1, 7, 6, 2, 2, {2, 2, 7, 6}},
                    ChangeCase{"rectangle_of_no_width", 1, 3, 3, 3, 8, {}},
                    ChangeCase{"background_rectangle", 1, -10, -10, 60, 40, {0, 0, 40, 30}},
                    ChangeCase{"ellipse_clipped", 2, -5, -5, 5, 5, {0, 0, 5, 5}},
                    ChangeCase{"start_marker", 2, 5, 5, 15, 15, {5, 5, 15, 15}},
                    ChangeCase{"ellipse_wholly_outside", 2, 40, 0, 50, 10, {}}),
    [](const testing::TestParamInfo<ChangeCase> &row) { return std::string(row.param.name); });

} // namespace

// The plain libraries' texts in English: values go in by number, once, in one pass.
TEST(Text, EnglishPutsEachValueInItsPlace) {
  struct Case {
    TText text;
    const char *english;
  };
  const Case cases[] = {
      {FILLORA_TEXT("T", "Row %1 crosses %2 edges").Arg(120).Arg(4), "Row 120 crosses 4 edges"},
      {FILLORA_TEXT("T", "%2 before %1").Arg("one").Arg("two"), "two before one"},
      {FILLORA_TEXT("T", "a value holding %2 stays: %1 %2").Arg("%2").Arg("x"),
       "a value holding x stays: %2 x"},
      {FILLORA_TEXT("T", "100% and %3 with no value").Arg(1), "100% and %3 with no value"},
      {FILLORA_TEXT("T", "%1, in %2")
           .Arg(FILLORA_TEXT("T", "inner %1").Arg(-5))
           .Quantity("1.50", 1.5, 2),
       "inner -5, in 1.50"},
      {FILLORA_TEXT("T", "%10 after %1")
           .Arg(0)
           .Arg(1)
           .Arg(2)
           .Arg(3)
           .Arg(4)
           .Arg(5)
           .Arg(6)
           .Arg(7)
           .Arg(8)
           .Arg(9),
       "9 after 0"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.text.English(), c.english) << c.text.Source;
  }
}
