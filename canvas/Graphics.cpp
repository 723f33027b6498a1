#include "canvas/Graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

// System colours by their index in the low bits; the classic desktop defaults until the GUI layer
// sets them from the palette.
TColor *SystemColors() {
  static TColor colors[32] = {};
  static const bool ready = [] {
    colors[clBtnFace & 0x1F] = 0xF0F0F0;
    colors[clInfoBk & 0x1F] = 0xE1FFFF;
    return true;
  }();
  static_cast<void>(ready);
  return colors;
}

bool IsSystemColor(TColor color) { return (color & 0x80000000u) != 0 && color != clInvalid; }

__extension__ typedef unsigned __int128 UWide;
__extension__ typedef __int128 Wide;

// Largest m with m * m <= q.
std::uint64_t ISqrt(std::uint64_t q) {
  // A double holds q exactly below 2^53 and its square root is then off by at most one.
  auto m = q < (std::uint64_t{1} << 52)
               ? static_cast<std::uint64_t>(std::sqrt(static_cast<double>(q)))
               : static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(q)));
  while (static_cast<UWide>(m) * m > q) {
    --m;
  }
  while (static_cast<UWide>(m + 1) * (m + 1) <= q) {
    ++m;
  }
  return m;
}

// Columns [first, last] of one row of an ellipse's box, relative to its left column; empty when
// first > last.
struct Span {
  std::int64_t first;
  std::int64_t last;
  bool Empty() const { return first > last; }
};

// The pixels of row j of a w x h box whose centres lie inside the inscribed ellipse:
// ((2i + 1 - w) / w)^2 + ((2j + 1 - h) / h)^2 <= 1, in exact integer arithmetic.
Span EllipseSpan(std::int64_t w, std::int64_t h, std::int64_t j) {
  if (j < 0 || j >= h) {
    return {0, -1};
  }
  const std::int64_t u = 2 * j + 1 - h;
  const auto au = static_cast<std::uint64_t>(u < 0 ? -u : u);
  std::uint64_t q = 0;
  if (w < 0x10000 && h < 0x10000) {
    // w * w * h * h < 2^64: the whole quotient in 64 bits.
    const auto ww = static_cast<std::uint64_t>(w) * static_cast<std::uint64_t>(w);
    const auto hh = static_cast<std::uint64_t>(h) * static_cast<std::uint64_t>(h);
    q = ww * (hh - au * au) / hh;
  } else {
    const UWide ww = static_cast<UWide>(w) * static_cast<UWide>(w);
    const UWide hh = static_cast<UWide>(h) * static_cast<UWide>(h);
    q = static_cast<std::uint64_t>(ww * (hh - static_cast<UWide>(au) * au) / hh);
  }
  const auto m = static_cast<std::int64_t>(ISqrt(q));
  // |2i + 1 - w| <= m
  const std::int64_t lo = w - 1 - m;
  const std::int64_t hi = w - 1 + m;
  const std::int64_t first = lo <= 0 ? -((-lo) / 2) : (lo + 1) / 2;
  const std::int64_t last = hi / 2;
  return {first, last};
}

// One row of an ellipse, relative to its box's left column: its pixels [first, last] and its
// interior [inFirst, inLast], each empty when first > last. A pixel of the row is interior when
// it is not at the row's ends and the pixels above and below it are inside too; every other
// pixel of the row is rim. All spans share one centre, so the interior is one interval in the
// middle.
struct EllipseRow {
  std::int64_t first;
  std::int64_t last;
  std::int64_t inFirst;
  std::int64_t inLast;
};

EllipseRow RowOf(const Span &above, const Span &span, const Span &below) {
  if (span.Empty() || above.Empty() || below.Empty()) {
    return {span.first, span.last, 0, -1};
  }
  return {span.first, span.last, std::max({span.first + 1, above.first, below.first}),
          std::min({span.last - 1, above.last, below.last})};
}

// The inclusive box [left, right] x [top, bottom] clipped to the bitmap, as a rectangle.
TRect ClippedBox(const TBitmap &bmp, std::int64_t left, std::int64_t top, std::int64_t right,
                 std::int64_t bottom) {
  const std::int64_t l = std::max<std::int64_t>(left, 0);
  const std::int64_t t = std::max<std::int64_t>(top, 0);
  const std::int64_t r = std::min<std::int64_t>(right + 1, bmp.Width());
  const std::int64_t b = std::min<std::int64_t>(bottom + 1, bmp.Height());
  if (l >= r || t >= b) {
    return {};
  }
  return {static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
}

// Calls pixel(column, row) for each pixel of a line that is not horizontal, from (x0, y0) toward
// (x, y) without (x, y), that lies on a bitmap of w x h: those the canvas draws, and those a
// comparison of its changes looks at.
template <class Pixel>
void WalkSlantedLine(std::int64_t w, std::int64_t h, std::int64_t x0, std::int64_t y0,
                     std::int64_t x, std::int64_t y, Pixel pixel) {
  const std::int64_t dx = x - x0;
  const std::int64_t dy = y - y0;

  // One pixel per step along the major axis; the minor coordinate at step t is the exact line's,
  // rounded half away from the start: minor0 + s * floor((2 t m + n) / 2n).
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t major0 = xMajor ? x0 : y0;
  const std::int64_t minor0 = xMajor ? y0 : x0;
  const std::int64_t dMajor = xMajor ? dx : dy;
  const std::int64_t dMinor = xMajor ? dy : dx;
  const std::int64_t majorSize = xMajor ? w : h;
  const std::int64_t minorSize = xMajor ? h : w;
  const std::int64_t n = dMajor < 0 ? -dMajor : dMajor;
  const std::int64_t m = dMinor < 0 ? -dMinor : dMinor;
  const std::int64_t sMajor = dMajor < 0 ? -1 : 1;
  const std::int64_t sMinor = dMinor < 0 ? -1 : 1;

  // Steps whose major coordinate lies on the bitmap.
  std::int64_t tFirst = 0;
  std::int64_t tLast = n - 1;
  if (sMajor > 0) {
    tFirst = std::max(tFirst, -major0);
    tLast = std::min(tLast, majorSize - 1 - major0);
  } else {
    tFirst = std::max(tFirst, major0 - (majorSize - 1));
    tLast = std::min(tLast, major0);
  }
  if (tFirst <= tLast) {
    // The minor offset floor((2 t m + n) / 2n) grows by 0 or 1 a step, as m <= n: keep its
    // quotient and remainder rather than divide for every pixel.
    const std::int64_t twoN = 2 * n;
    const Wide start = 2 * static_cast<Wide>(tFirst) * m + n;
    auto offset = static_cast<std::int64_t>(start / twoN);
    auto rest = static_cast<std::int64_t>(start % twoN);
    for (std::int64_t t = tFirst; t <= tLast; ++t) {
      const std::int64_t minor = minor0 + sMinor * offset;
      if (minor >= 0 && minor < minorSize) {
        const std::int64_t major = major0 + sMajor * t;
        pixel(xMajor ? major : minor, xMajor ? minor : major);
      }
      rest += 2 * m;
      if (rest >= twoN) {
        rest -= twoN;
        ++offset;
      }
    }
  }
}

void DrawSlantedLine(TBitmap &bmp, TColor rgb, std::int64_t x0, std::int64_t y0, std::int64_t x,
                     std::int64_t y) {
  const std::int64_t w = bmp.Width();
  std::uint32_t *bits = bmp.Bits();
  const std::uint32_t word = TBitmap::ToWord(rgb);
  WalkSlantedLine(
      w, bmp.Height(), x0, y0, x, y,
      [bits, w, word](std::int64_t column, std::int64_t row) { bits[row * w + column] = word; });
}

// ---- the span writer ----

using SpanWriter = void (*)(std::uint32_t *, int, std::uint32_t);

#if defined(__x86_64__) || defined(__i386__)

void FillWordsSse2(std::uint32_t *to, int count, std::uint32_t word) {
  if (count < 4) {
    for (int i = 0; i < count; ++i) {
      to[i] = word;
    }
    return;
  }
  const __m128i v = _mm_set1_epi32(static_cast<int>(word));
  std::uint32_t *const end = to + count;
  // The head store covers the words before the first 16-byte boundary past `to`, the tail store
  // those after the last whole aligned block.
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to), v);
  auto *at = reinterpret_cast<std::uint32_t *>((reinterpret_cast<std::uintptr_t>(to) + 16) &
                                               ~std::uintptr_t{15});
  for (; end - at >= 16; at += 16) {
    _mm_store_si128(reinterpret_cast<__m128i *>(at), v);
    _mm_store_si128(reinterpret_cast<__m128i *>(at + 4), v);
    _mm_store_si128(reinterpret_cast<__m128i *>(at + 8), v);
    _mm_store_si128(reinterpret_cast<__m128i *>(at + 12), v);
  }
  for (; end - at >= 4; at += 4) {
    _mm_store_si128(reinterpret_cast<__m128i *>(at), v);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i *>(end - 4), v);
}

// At least 8 words.
[[gnu::target("avx2")]] inline void FillLongAvx2(std::uint32_t *to, int count, std::uint32_t word) {
  const __m256i v = _mm256_set1_epi32(static_cast<int>(word));
  std::uint32_t *const end = to + count;
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(to), v);
  auto *at = reinterpret_cast<std::uint32_t *>((reinterpret_cast<std::uintptr_t>(to) + 32) &
                                               ~std::uintptr_t{31});
  for (; end - at >= 32; at += 32) {
    _mm256_store_si256(reinterpret_cast<__m256i *>(at), v);
    _mm256_store_si256(reinterpret_cast<__m256i *>(at + 8), v);
    _mm256_store_si256(reinterpret_cast<__m256i *>(at + 16), v);
    _mm256_store_si256(reinterpret_cast<__m256i *>(at + 24), v);
  }
  for (; end - at >= 8; at += 8) {
    _mm256_store_si256(reinterpret_cast<__m256i *>(at), v);
  }
  _mm256_storeu_si256(reinterpret_cast<__m256i *>(end - 8), v);
}

[[gnu::target("avx2")]] void FillWordsAvx2(std::uint32_t *to, int count, std::uint32_t word) {
  if (count < 8) {
    FillWordsSse2(to, count, word);
    return;
  }
  FillLongAvx2(to, count, word);
}

SpanWriter BestSpanWriter() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? FillWordsAvx2 : FillWordsSse2;
}

#else

void FillWordsPlain(std::uint32_t *to, int count, std::uint32_t word) {
  std::fill_n(to, count, word);
}

SpanWriter BestSpanWriter() { return FillWordsPlain; }

#endif

// The writer is chosen at the first run written, for the processor the program runs on.
void ChooseSpanWriter(std::uint32_t *to, int count, std::uint32_t word);
std::atomic<SpanWriter> spanWriter{ChooseSpanWriter};

void ChooseSpanWriter(std::uint32_t *to, int count, std::uint32_t word) {
  const SpanWriter best = BestSpanWriter();
  spanWriter.store(best, std::memory_order_relaxed);
  best(to, count, word);
}

} // namespace

void FillSpan(std::uint32_t *to, int count, std::uint32_t word) {
  spanWriter.load(std::memory_order_relaxed)(to, count, word);
}

TColor SystemColorToRGB(TColor color) {
  return IsSystemColor(color) ? SystemColors()[color & 0x1F] : color & 0xFFFFFF;
}

void SetSystemColor(TColor systemColor, TColor rgb) {
  if (IsSystemColor(systemColor)) {
    SystemColors()[systemColor & 0x1F] = rgb & 0xFFFFFF;
  }
}

TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  for (int y = 0; y < height_; ++y) {
    FillWords(0, width_, y, ToWord(clWhite));
  }
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return clInvalid;
  }
  return FromWord(bits_[static_cast<std::size_t>(y) * width_ + x]);
}

void TBitmap::SetPixel(int x, int y, TColor rgb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    return;
  }
  bits_[static_cast<std::size_t>(y) * width_ + x] = ToWord(rgb);
}

// The rows of the ellipses of the sizes drawn lately. Nearly every ellipse the program draws is
// a start marker (10 x 10) or a vertex disc (4 x 4): their rows are worked out once.
struct TEllipseCache {
  static constexpr int MaxSize = 64; // boxes up to this wide and tall are kept
  static constexpr int Sizes = 4;
  struct Entry {
    std::int64_t w = 0;
    std::int64_t h = 0;
    EllipseRow rows[MaxSize];
  };
  Entry entries[Sizes];
  int next = 0;

  const EllipseRow *RowsOf(std::int64_t w, std::int64_t h) {
    for (const Entry &e : entries) {
      if (e.w == w && e.h == h) {
        return e.rows;
      }
    }
    Entry &e = entries[next];
    next = (next + 1) % Sizes;
    e.w = w;
    e.h = h;
    Span above = EllipseSpan(w, h, -1);
    Span span = EllipseSpan(w, h, 0);
    for (std::int64_t j = 0; j < h; ++j) {
      const Span below = EllipseSpan(w, h, j + 1);
      e.rows[j] = RowOf(above, span, below);
      above = span;
      span = below;
    }
    return e.rows;
  }
};

TCanvas::TCanvas() : Pen(&pen_), Brush(&brush_) {}

TCanvas::TCanvas(int ownerWidth, int ownerHeight) : TCanvas() {
  SetOwnerSize(ownerWidth, ownerHeight);
}

TCanvas::~TCanvas() = default;

void TCanvas::SetOwnerSize(int width, int height) {
  ownerWidth_ = width;
  ownerHeight_ = height;
}

void TCanvas::MakeBitmap() { bitmap_ = std::make_unique<TBitmap>(ownerWidth_, ownerHeight_); }

TColor TCanvas::Pixel(int x, int y) { return Bitmap().Pixel(x, y); }

void TCanvas::SlantedLine(TBitmap &bmp, int x0, int y0, int x, int y) {
  DrawSlantedLine(bmp, ColorToRGB(Pen->Color), x0, y0, x, y);
  change_ = ClippedBox(bmp, std::min(x0, x), std::min(y0, y), std::max(x0, x), std::max(y0, y));
  if (!keepChanges_ || change_.Empty()) {
    return;
  }
  if (changes_.Empty() && lines_.Empty() && onFirstChange_) {
    onFirstChange_();
  }
  lines_.Add(TLine{x0, y0, x, y}, change_);
}

// ---- TTouched ----

void TTouched::Add(const TLine &line, const TRect &box) {
  if (box.Empty()) {
    return;
  }
  if (lines_.size() == MaxLines) {
    box_ = Union(box_, lineBox_);
    lineBox_ = {};
    lines_.clear();
  }
  lines_.push_back(line);
  lineBox_ = Union(lineBox_, box);
}

void TTouched::Add(const TTouched &other) {
  box_ = Union(box_, other.box_);
  if (lines_.size() + other.lines_.size() > MaxLines) {
    box_ = Union(box_, Union(lineBox_, other.lineBox_));
    lineBox_ = {};
    lines_.clear();
    return;
  }
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  lineBox_ = Union(lineBox_, other.lineBox_);
}

void TTouched::Rows(int width, int height, TRect &area, std::vector<TColumns> &rows) const {
  const TRect all = Box();
  area = {std::max(all.left, 0), std::max(all.top, 0), std::min(all.right, width),
          std::min(all.bottom, height)};
  rows.clear();
  if (area.Empty()) {
    area = {};
    return;
  }
  rows.resize(static_cast<std::size_t>(area.bottom - area.top), TColumns{area.right, area.left});
  const int left = std::max(box_.left, area.left);
  const int right = std::min(box_.right, area.right);
  if (left < right) {
    for (int y = std::max(box_.top, area.top); y < std::min(box_.bottom, area.bottom); ++y) {
      rows[static_cast<std::size_t>(y - area.top)] = {left, right};
    }
  }
  for (const TLine &line : lines_) {
    WalkSlantedLine(width, height, line.x0, line.y0, line.x1, line.y1,
                    [&rows, &area](std::int64_t column, std::int64_t row) {
                      if (row < area.top || row >= area.bottom || column < area.left ||
                          column >= area.right) {
                        return; // off the bitmap the line was drawn on
                      }
                      TColumns &c = rows[static_cast<std::size_t>(row - area.top)];
                      c.left = std::min(c.left, static_cast<int>(column));
                      c.right = std::max(c.right, static_cast<int>(column) + 1);
                    });
  }
}

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Writes a run of 4 to 16 words: the first and last four or eight, overlapping in the middle.
inline void WriteShortRun(std::uint32_t *to, int count, std::uint32_t word) {
  const __m128i v = _mm_set1_epi32(static_cast<int>(word));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to), v);
  _mm_storeu_si128(reinterpret_cast<__m128i *>(to + count - 4), v);
  if (count > 8) {
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 4), v);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to + count - 8), v);
  }
}
#endif

// Writes a run of the fill: short ones, as most of a concave polygon's are, in place, longer
// ones by the span writer.
struct TRunWrite {
  SpanWriter write;
  void operator()(std::uint32_t *to, int count, std::uint32_t word) const {
#if defined(__x86_64__) || defined(__i386__)
    if (count >= 4 && count <= 16) {
      WriteShortRun(to, count, word);
      return;
    }
#endif
    write(to, count, word);
  }
};

#if defined(__x86_64__) || defined(__i386__)
// The same where the span writer is the AVX2 one, all of it in place: no call between the runs,
// and no registers saved around one, so that the next run's clipping goes on while this one's
// stores drain.
struct TRunWriteAvx2 {
  [[gnu::target("avx2")]] void operator()(std::uint32_t *to, int count, std::uint32_t word) const {
    if (count < 4) {
      for (int i = 0; i < count; ++i) {
        to[i] = word;
      }
    } else if (count <= 16) {
      WriteShortRun(to, count, word);
    } else {
      FillLongAvx2(to, count, word);
    }
  }
};
#endif

// The columns a run from `from` toward `to` paints, without `to` itself, clipped to columns 0
// to width - 1: first to end - 1, none where first >= end (as where from == to).
struct TRunColumns {
  std::int64_t first;
  std::int64_t end;
  TRunColumns(int from, int to, std::int64_t width)
      : first(std::max<std::int64_t>(to > from ? from : to + std::int64_t{1}, 0)),
        end(std::min<std::int64_t>(to > from ? to : from + std::int64_t{1}, width)) {}
};

// The change of a run from `from` toward `to` on row y: empty where it paints nothing.
TRect RunChange(const TBitmap &bmp, int from, int to, int y) {
  const TRunColumns run(from, to, bmp.Width());
  if (y < 0 || y >= bmp.Height() || run.first >= run.end) {
    return {};
  }
  return {static_cast<int>(run.first), y, static_cast<int>(run.end), y + 1};
}

// The runs the fill paints, many at a time, as MoveTo and LineTo paint them one by one: on rows
// y to y + rows - 1, n crossings a row, from xs[r * n + m] toward xs[r * n + m + 1] on row
// y + r for m = 0, 2, 4, ... while m < n - 1, each clipped to the bitmap. Returns the box of
// what they changed, empty if nothing. The rows off the bitmap are left out before the loop,
// and the box is kept in four numbers, so that the loop holds what it needs in registers.
template <class Write>
[[gnu::always_inline]] inline TRect WriteRuns(TBitmap &bmp, std::uint32_t word, const int *xs,
                                              int n, int rows, int y, Write write) {
  const int skipped = std::max(0, -y);
  const int end = static_cast<int>(std::min<std::int64_t>(rows, std::int64_t{bmp.Height()} - y));
  std::uint32_t *const bits = bmp.Bits();
  const std::int64_t width = bmp.Width();
  const int pairs = n / 2;
  int left = std::numeric_limits<int>::max();
  int right = 0;
  int top = std::numeric_limits<int>::max();
  int bottom = 0;
  xs += static_cast<std::ptrdiff_t>(skipped) * n;
  for (int row = y + skipped; row < y + end; ++row, xs += n) {
    std::uint32_t *const line = bits + static_cast<std::ptrdiff_t>(row) * width;
    for (int m = 0; m < 2 * pairs; m += 2) {
      const TRunColumns run(xs[m], xs[m + 1], width);
      if (run.first >= run.end) {
        continue;
      }
      const int x1 = static_cast<int>(run.first);
      const int x2 = static_cast<int>(run.end);
      left = std::min(left, x1);
      right = std::max(right, x2);
      top = std::min(top, row);
      bottom = row + 1;
      write(line + x1, x2 - x1, word);
    }
  }
  return left < right ? TRect{left, top, right, bottom} : TRect{};
}

#if defined(__x86_64__) || defined(__i386__)
[[gnu::target("avx2")]] TRect WriteRunsAvx2(TBitmap &bmp, std::uint32_t word, const int *xs, int n,
                                            int rows, int y) {
  return WriteRuns(bmp, word, xs, n, rows, y, TRunWriteAvx2{});
}
#endif

TRect WriteRuns(TBitmap &bmp, std::uint32_t word, const int *xs, int n, int rows, int y) {
  const SpanWriter write = spanWriter.load(std::memory_order_relaxed);
#if defined(__x86_64__) || defined(__i386__)
  if (write == FillWordsAvx2) {
    return WriteRunsAvx2(bmp, word, xs, n, rows, y);
  }
#endif
  return WriteRuns(bmp, word, xs, n, rows, y, TRunWrite{write});
}

} // namespace

bool TCanvas::HorizontalRuns(const int *xs, int n, int y) { return RowsOfRuns(xs, n, 1, y); }

bool TCanvas::RunsDown(const int *xs, int rows, int y) { return RowsOfRuns(xs, 2, rows, y); }

bool TCanvas::RowsOfRuns(const int *xs, int n, int rows, int y) {
  if (n < 2 || rows < 1) {
    return false;
  }
  TBitmap &bmp = Bitmap();
  const int last = (n & ~1) - 1; // the second crossing of a row's last pair
  if (OnChange) {
    // Each run is a call of its own to whoever watches them.
    bool painted = false;
    for (int r = 0; r < rows; ++r, xs += n) {
      for (int m = 0; m < last; m += 2) {
        MoveTo(xs[m], y + r);
        LineTo(xs[m + 1], y + r);
        painted = painted || !change_.Empty();
      }
    }
    return painted;
  }
  const TRect box = WriteRuns(bmp, PenWord(), xs, n, rows, y);
  const int *const lastRow = xs + static_cast<std::ptrdiff_t>(rows - 1) * n;
  return Ran(RunChange(bmp, lastRow[last - 1], lastRow[last], y + rows - 1), box, lastRow[last],
             y + rows - 1);
}

// After runs that ended at (x, y): the pen there, `last` the last run's change and `box` the
// box of theirs, which is what they add to Changes one by one.
bool TCanvas::Ran(const TRect &last, const TRect &box, int x, int y) {
  penX_ = x;
  penY_ = y;
  change_ = last;
  if (box.Empty()) {
    return false;
  }
  Include(box);
  return true;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  TBitmap &bmp = Bitmap();
  const TColor rim = ColorToRGB(Pen->Color);
  const TColor fill = ColorToRGB(Brush->Color);
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t right = std::max(x1, x2) - std::int64_t{1};
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t bottom = std::max(y1, y2) - std::int64_t{1};
  SetChange(ClippedBox(bmp, left, top, right, bottom));
  if (left > right || top > bottom) {
    Changed();
    return;
  }
  const std::int64_t w = bmp.Width();
  const std::int64_t firstRow = std::max<std::int64_t>(top, 0);
  const std::int64_t lastRow = std::min<std::int64_t>(bottom, bmp.Height() - 1);
  const std::int64_t firstCol = std::max<std::int64_t>(left, 0);
  const std::int64_t lastCol = std::min<std::int64_t>(right, w - 1);
  for (std::int64_t y = firstRow; y <= lastRow && firstCol <= lastCol; ++y) {
    const int row = static_cast<int>(y);
    if (y == top || y == bottom) {
      bmp.FillRun(static_cast<int>(firstCol), static_cast<int>(lastCol + 1), row, rim);
      continue;
    }
    // Interior, then the left and right rim columns where they are on the bitmap.
    const std::int64_t inFirst = std::max<std::int64_t>(left + 1, 0);
    const std::int64_t inLast = std::min<std::int64_t>(right - 1, w - 1);
    if (inFirst <= inLast) {
      bmp.FillRun(static_cast<int>(inFirst), static_cast<int>(inLast + 1), row, fill);
    }
    if (left >= 0 && left < w) {
      bmp.SetPixel(static_cast<int>(left), row, rim);
    }
    if (right >= 0 && right < w) {
      bmp.SetPixel(static_cast<int>(right), row, rim);
    }
  }
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  TBitmap &bmp = Bitmap();
  const std::uint32_t rim = TBitmap::ToWord(ColorToRGB(Pen->Color));
  const std::uint32_t fill = TBitmap::ToWord(ColorToRGB(Brush->Color));
  const std::int64_t left = std::min(x1, x2);
  const std::int64_t top = std::min(y1, y2);
  const std::int64_t w = std::int64_t{std::max(x1, x2)} - left;
  const std::int64_t h = std::int64_t{std::max(y1, y2)} - top;
  SetChange(ClippedBox(bmp, left, top, left + w - 1, top + h - 1));
  if (w <= 0 || h <= 0) {
    Changed();
    return;
  }
  const std::int64_t bw = bmp.Width();
  const std::int64_t firstRow = std::max<std::int64_t>(top, 0) - top;
  const std::int64_t lastRow = std::min<std::int64_t>(top + h - 1, bmp.Height() - 1) - top;

  // Paints box columns [first, last] of the row, clipped to the bitmap.
  auto paint = [&](std::int64_t first, std::int64_t last, int row, std::uint32_t word) {
    first = std::max<std::int64_t>(left + first, 0);
    last = std::min<std::int64_t>(left + last, bw - 1);
    if (first <= last) {
      bmp.FillWords(static_cast<int>(first), static_cast<int>(last + 1), row, word);
    }
  };
  auto paintRow = [&](std::int64_t j, const EllipseRow &r) {
    const int row = static_cast<int>(top + j);
    if (r.first > r.last) {
      return;
    }
    if (r.inFirst > r.inLast) {
      paint(r.first, r.last, row, rim);
      return;
    }
    paint(r.first, r.inFirst - 1, row, rim);
    paint(r.inFirst, r.inLast, row, fill);
    paint(r.inLast + 1, r.last, row, rim);
  };

  if (w <= TEllipseCache::MaxSize && h <= TEllipseCache::MaxSize) {
    if (!ellipses_) {
      ellipses_ = std::make_unique<TEllipseCache>();
    }
    const EllipseRow *rows = ellipses_->RowsOf(w, h);
    for (std::int64_t j = firstRow; j <= lastRow; ++j) {
      paintRow(j, rows[j]);
    }
  } else {
    // Every span serves its own row and both neighbours: each is computed once.
    Span above = EllipseSpan(w, h, firstRow - 1);
    Span span = EllipseSpan(w, h, firstRow);
    for (std::int64_t j = firstRow; j <= lastRow; ++j) {
      const Span below = EllipseSpan(w, h, j + 1);
      paintRow(j, RowOf(above, span, below));
      above = span;
      span = below;
    }
  }
  Changed();
}
