// What one edit changed on a bitmap, kept to take it back and to do it again: the pixels whose
// value differs before and after, as runs along the rows. A run is a stretch of one row whose
// pixels were all one colour before and are all one colour after, so that a fill over a plain
// area is one run a row, whatever its length.
//
// Runs are packed, a few bytes each: the gap from the end of the run before, the length, and the
// number of the run's pair of colours (before, after) in a small table of the pairs met.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "canvas/Graphics.h"

// The pixels of a bitmap where drawing calls touched it (TTouched), copied as they are: each
// touched row's columns, one row after the other. A copy taken right after the drawing is cheap,
// as those pixels were just written; what they changed can be found from it later, whatever is
// drawn on the bitmap meanwhile.
class TTouchedPixels {
public:
  // Copies the pixels `touched` when there are at most `most` of them; returns whether it did.
  bool Copy(const TBitmap &bitmap, const TTouched &touched, std::size_t most);
  // Forgets the copy; the room of a large one goes with it.
  void Clear();
  bool Empty() const { return area_.Empty(); }
  // The memory it holds, itself included.
  std::size_t Bytes() const;

private:
  friend class TBitmapChange;
  int width_ = 0;
  int height_ = 0;
  TRect area_;                      // the box of the rows and columns copied
  std::vector<TColumns> rows_;      // of rows area_.top .. area_.bottom - 1
  std::vector<std::size_t> starts_; // where each row's words start in words_
  std::vector<std::uint32_t> words_;
};

class TBitmapChange {
public:
  // The pixels of `after`, within `area`, that differ from `before`: the words of a bitmap of
  // after's size, row by row. `area` is clipped to the bitmap.
  static TBitmapChange Between(const std::uint32_t *before, const TBitmap &after, TRect area);
  // The same, looking only at the pixels `touched`: when every pixel that differs is among them,
  // the change is the one the box of them all gives, found without passing over the rest of a
  // long line's box.
  static TBitmapChange Between(const std::uint32_t *before, const TBitmap &after,
                               const TTouched &touched);
  // The same, with the pixels as they were when `after` was copied from its bitmap.
  static TBitmapChange Between(const std::uint32_t *before, const TTouchedPixels &after);

  bool Empty() const { return runs_ == 0; }
  // Writes the values the pixels had before the change, or have after it, into `bits`: the
  // words of a bitmap of the size the change was made on.
  void Undo(std::uint32_t *bits) const { Write(bits, 0); }
  void Redo(std::uint32_t *bits) const { Write(bits, 1); }
  // The smallest rectangle that holds every changed pixel; empty when none changed.
  TRect Area() const { return area_; }
  std::size_t Runs() const { return runs_; }
  // The memory the change holds, itself included.
  std::size_t Bytes() const;

private:
  // One row to search: its columns, and the words before and after the change from the first
  // of them on.
  struct TRow {
    TColumns span;
    const std::uint32_t *was;
    const std::uint32_t *is;
  };
  // Rows top .. bottom - 1 of a bitmap of width x height pixels, row(y) giving each.
  template <class Rows>
  static TBitmapChange Search(int width, int height, int top, int bottom, Rows row);
  void Write(std::uint32_t *bits, int side) const;

  std::vector<std::uint8_t> packed_;
  std::vector<std::uint32_t> pairs_; // before, after, before, after, ...
  std::size_t runs_ = 0;
  TRect area_;
};
