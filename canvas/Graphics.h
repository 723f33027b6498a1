// Colours, pens, brushes, the bitmap and the canvas that draws on it.
//
// Plain C++: no Qt here, so the store and the fill build and are tested without a GUI.
//
// Pixel conventions:
// - Coordinates are integer pixels, x to the right, y downward; (0, 0) is the top-left pixel.
// - LineTo(x, y) draws a one-pixel line from the current position up to, but not including, (x, y),
//   and makes (x, y) the current position. Horizontal and vertical lines are exact.
// - Rectangle(x1, y1, x2, y2) and Ellipse(x1, y1, x2, y2) cover columns x1 .. x2 - 1 and rows
//   y1 .. y2 - 1: the right column x2 and the bottom row y2 lie just outside the shape.
//   The rim is drawn in the pen colour, the interior in the brush colour.
// - Everything is clipped to the bitmap; a call whose shape lies wholly outside draws nothing.
// - The bitmap comes into being at the canvas's first drawing call or pixel read, with the size
//   its owner has at that moment; later changes of the owner's size do not resize it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// 0x00BBGGRR for a plain colour; a value with the top bit set is a system colour whose plain
// value is looked up when it is drawn (ColorToRGB).
using TColor = std::uint32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clGray = 0x808080;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clInfoBk = 0x80000018;
// What a pixel read outside the bitmap gives; no colour that can be drawn.
constexpr TColor clInvalid = 0xFFFFFFFF;

// The current value of a system colour (the top bit set, clInvalid excepted).
TColor SystemColorToRGB(TColor color);

// The plain colour of `color`: itself for a plain colour, the current value of a system colour.
inline TColor ColorToRGB(TColor color) {
  return (color & 0x80000000u) != 0 && color != clInvalid ? SystemColorToRGB(color)
                                                          : color & 0xFFFFFF;
}

// Sets the plain value of a system colour; the GUI layer sets them from the desktop's palette.
void SetSystemColor(TColor systemColor, TColor rgb);

class TPen {
public:
  TColor Color = clBlack;
};

class TBrush {
public:
  TColor Color = clWhite;
};

// A rectangle of pixels: columns left .. right - 1, rows top .. bottom - 1.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
};

// The smallest rectangle that holds both; an empty one adds nothing.
inline TRect Union(const TRect &a, const TRect &b) {
  if (a.Empty()) {
    return b.Empty() ? TRect{} : b;
  }
  if (b.Empty()) {
    return a;
  }
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

// A line that is not horizontal, as the canvas draws it: from (x0, y0) toward (x1, y1), without
// (x1, y1).
struct TLine {
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
};

// The columns [left, right) of one row; none when left >= right.
struct TColumns {
  int left = 0;
  int right = 0;
};

// Where a run of drawing calls may have changed pixels, finer than their box: the box of the
// calls that paint much of their own box (runs, rectangles, ellipses), and the sloped lines one
// by one, each of which changes a pixel or a few in every row it crosses. Whoever compares a copy
// of the pixels with the bitmap need look only there (TBitmapChange), not through the whole box
// of a long line.
class TTouched {
public:
  // The sloped lines kept one by one; beyond as many, their box is taken whole.
  static constexpr std::size_t MaxLines = 64;

  bool Empty() const { return box_.Empty() && lineBox_.Empty(); }
  // The box of everything touched.
  TRect Box() const { return Union(box_, lineBox_); }
  // Every pixel of `r`.
  void Add(const TRect &r) { box_ = Union(box_, r); }
  // The pixels of `line`, whose box on the bitmap is `box`.
  void Add(const TLine &line, const TRect &box);
  void Add(const TTouched &other);
  void Clear() {
    box_ = {};
    lineBox_ = {};
    lines_.clear();
  }
  // For each row of Box() on a bitmap of `width` x `height` (clipped to it), top to bottom, the
  // columns that hold every pixel touched in that row, into `rows`.
  void Rows(int width, int height, TRect &area, std::vector<TColumns> &rows) const;

private:
  TRect box_;
  TRect lineBox_; // of lines_
  std::vector<TLine> lines_;
};

// Writes `count` copies of `word` from `to` on: every run of pixels the canvas paints. Aligned
// stores of the widest kind the processor has, unrolled; the ends of the run are written with
// unaligned stores that may overlap the aligned middle, never beyond the run.
void FillSpan(std::uint32_t *to, int count, std::uint32_t word);

// A 32-bit image, one word per pixel, stored as 0xFFRRGGBB so that a display surface can show it
// without conversion. Pixel() converts back to TColor.
class TBitmap {
public:
  TBitmap(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor rgb);
  // Sets columns x1 .. x2 - 1 of row y; the caller has clipped them.
  void FillRun(int x1, int x2, int y, TColor rgb) { FillWords(x1, x2, y, ToWord(rgb)); }
  // The same with the colour already made a pixel word (ToWord).
  void FillWords(int x1, int x2, int y, std::uint32_t word) {
    FillSpan(bits_.data() + static_cast<std::ptrdiff_t>(y) * width_ + x1, x2 - x1, word);
  }

  const std::uint32_t *Bits() const { return bits_.data(); }
  std::uint32_t *Bits() { return bits_.data(); }

  static std::uint32_t ToWord(TColor rgb) {
    return 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  }
  static TColor FromWord(std::uint32_t word) {
    return ((word >> 16) & 0xFF) | (word & 0xFF00) | ((word & 0xFF) << 16);
  }

private:
  // Leaves a new bitmap's words unwritten, so that the constructor writes them only once, with
  // the span writer.
  template <class T> struct TUnwritten : std::allocator<T> {
    template <class U> struct rebind { using other = TUnwritten<U>; };
    TUnwritten() = default;
    template <class U> TUnwritten(const TUnwritten<U> &) noexcept {}
    template <class U> void construct(U *at) noexcept { ::new (static_cast<void *>(at)) U; }
    template <class U, class... A> void construct(U *at, A &&...a) {
      ::new (static_cast<void *>(at)) U(std::forward<A>(a)...);
    }
  };

  int width_;
  int height_;
  std::vector<std::uint32_t, TUnwritten<std::uint32_t>> bits_;
};

struct TEllipseCache;

class TCanvas {
public:
  TCanvas();
  TCanvas(int ownerWidth, int ownerHeight);
  TCanvas(const TCanvas &) = delete;
  TCanvas &operator=(const TCanvas &) = delete;
  ~TCanvas();

  TPen *const Pen;
  TBrush *const Brush;

  // Called after every drawing call.
  std::function<void()> OnChange;
  // The pixels the last drawing call may have changed, clipped to the bitmap: the box of its
  // shape (of both ends, for a line). Empty when it changed none.
  TRect LastChange() const { return change_; }
  // The box of every LastChange since the last TakeChanges, which returns it and starts it
  // again: what an owner that shows the bitmap has yet to show. Empty when none changed pixels.
  // It is kept from KeepChanges on: keeping it costs every drawing call a little, which a canvas
  // that no one shows need not pay.
  TRect Changes() const { return Union(changes_, lines_.Box()); }
  TRect TakeChanges() {
    const TRect r = Changes();
    changes_ = {};
    lines_.Clear();
    return r;
  }
  // The same, adding the changes taken to `into` finer than their box: the sloped lines apart.
  TRect TakeChanges(TTouched &into) {
    into.Add(changes_);
    into.Add(lines_);
    return TakeChanges();
  }
  // Starts keeping Changes(). `onFirstChange` is called when a drawing call changes pixels while
  // Changes() is empty, so that the owner can arrange, once, to show what the calls from then on
  // change.
  void KeepChanges(std::function<void()> onFirstChange) {
    keepChanges_ = true;
    onFirstChange_ = std::move(onFirstChange);
  }

  // Inline: the fill calls both for every run it paints.
  void MoveTo(int x, int y) {
    Bitmap();
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int x, int y) {
    TBitmap &bmp = Bitmap();
    const int penX = penX_;
    const int penY = penY_;
    penX_ = x;
    penY_ = y;
    if (y == penY) {
      HorizontalLine(bmp, penX, x, y);
    } else {
      SlantedLine(bmp, penX, penY, x, y);
    }
    Changed();
  }
  // The runs of row y between crossings, as the fill paints them: MoveTo(xs[m], y) and
  // LineTo(xs[m + 1], y) for m = 0, 2, 4, ... while m < n - 1, leaving the same pixels, pen
  // position, LastChange and Changes, and calling OnChange after each run, but looking up the
  // bitmap and the pen once. Returns whether a run painted a pixel.
  bool HorizontalRuns(const int *xs, int n, int y);
  // The same for one run a row on rows y to y + rows - 1: MoveTo(xs[2r], y + r) and
  // LineTo(xs[2r + 1], y + r) for each row r.
  bool RunsDown(const int *xs, int rows, int y);
  // The same for n crossings a row on rows y to y + rows - 1: HorizontalRuns(xs + r * n, n,
  // y + r) for each row r.
  bool RowsOfRuns(const int *xs, int n, int rows, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);

  int PenPosX() const { return penX_; }
  int PenPosY() const { return penY_; }

  // The current size of the control the canvas belongs to (the bitmap takes it at first use).
  void SetOwnerSize(int width, int height);
  int OwnerWidth() const { return ownerWidth_; }
  int OwnerHeight() const { return ownerHeight_; }

  // Reading a pixel is a use of the canvas: it brings the bitmap into being. Outside the bitmap
  // it gives clInvalid.
  TColor Pixel(int x, int y);
  bool HasBitmap() const { return bitmap_ != nullptr; }
  TBitmap &Bitmap() {
    if (!bitmap_) {
      MakeBitmap();
    }
    return *bitmap_;
  }

private:
  void MakeBitmap();
  bool Ran(const TRect &last, const TRect &box, int x, int y);
  void Changed() {
    if (OnChange) {
      OnChange();
    }
  }
  // Sets LastChange, which joins Changes().
  void SetChange(const TRect &r) {
    change_ = r;
    if (!r.Empty()) {
      Include(r);
    }
  }
  // `r` is not empty.
  void Include(const TRect &r) {
    if (!keepChanges_) {
      return;
    }
    if (changes_.Empty()) {
      changes_ = r;
      if (onFirstChange_ && lines_.Empty()) {
        onFirstChange_();
      }
      return;
    }
    changes_.left = std::min(changes_.left, r.left);
    changes_.top = std::min(changes_.top, r.top);
    changes_.right = std::max(changes_.right, r.right);
    changes_.bottom = std::max(changes_.bottom, r.bottom);
  }
  // Columns from `from` toward `to`, without `to` itself, of row y.
  void HorizontalLine(TBitmap &bmp, int from, int to, int y) {
    const std::int64_t first = std::max<std::int64_t>(to > from ? from : to + std::int64_t{1}, 0);
    const std::int64_t end =
        std::min<std::int64_t>(to > from ? to : from + std::int64_t{1}, bmp.Width());
    if (from == to || y < 0 || y >= bmp.Height() || first >= end) {
      change_ = {};
      return;
    }
    const int x1 = static_cast<int>(first);
    const int x2 = static_cast<int>(end);
    // Before the run is written, while the bounds are at hand: the fill's hottest path.
    change_ = {x1, y, x2, y + 1};
    Include(change_);
    bmp.FillWords(x1, x2, y, PenWord());
  }
  // The pen colour's pixel word. A plain colour's is kept while the pen keeps it; a system
  // colour's is looked up at every call, as the colour's value may change.
  std::uint32_t PenWord() {
    const TColor color = Pen->Color;
    if (color != penColor_) {
      penWord_ = TBitmap::ToWord(ColorToRGB(color));
      penColor_ = (color & 0x80000000u) == 0 ? color : NoPenColor;
    }
    return penWord_;
  }
  void SlantedLine(TBitmap &bmp, int x0, int y0, int x, int y);

  TPen pen_;
  TBrush brush_;
  int penX_ = 0;
  int penY_ = 0;
  // The colour whose word penWord_ is, or none.
  static constexpr std::uint64_t NoPenColor = std::uint64_t{1} << 32;
  std::uint64_t penColor_ = NoPenColor;
  std::uint32_t penWord_ = 0;
  int ownerWidth_ = 0;
  int ownerHeight_ = 0;
  TRect change_;
  TRect changes_;  // since TakeChanges, but for the sloped lines
  TTouched lines_; // the sloped lines since TakeChanges
  bool keepChanges_ = false;
  std::function<void()> onFirstChange_;
  std::unique_ptr<TBitmap> bitmap_;
  std::unique_ptr<TEllipseCache> ellipses_;
};
