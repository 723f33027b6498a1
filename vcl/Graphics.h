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

#include <cstdint>
#include <functional>
#include <memory>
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

// The plain colour of `color`: itself for a plain colour, the current value of a system colour.
TColor ColorToRGB(TColor color);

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
  void FillRun(int x1, int x2, int y, TColor rgb);

  const std::uint32_t *Bits() const { return bits_.data(); }
  std::uint32_t *Bits() { return bits_.data(); }

  static std::uint32_t ToWord(TColor rgb);
  static TColor FromWord(std::uint32_t word);

private:
  int width_;
  int height_;
  std::vector<std::uint32_t> bits_;
};

class TCanvas {
public:
  TCanvas();
  TCanvas(int ownerWidth, int ownerHeight);
  TCanvas(const TCanvas &) = delete;
  TCanvas &operator=(const TCanvas &) = delete;

  TPen *const Pen;
  TBrush *const Brush;

  // Called after every drawing call, so that the owner can show the change.
  std::function<void()> OnChange;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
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
  TBitmap &Bitmap();

private:
  void Changed();

  TPen pen_;
  TBrush brush_;
  int penX_ = 0;
  int penY_ = 0;
  int ownerWidth_ = 0;
  int ownerHeight_ = 0;
  std::unique_ptr<TBitmap> bitmap_;
};
