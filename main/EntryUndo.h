// Taking back the vertex clicks of the polygon being entered: each click keeps the records it
// wrote and the old value of every pixel it changed, so that taking it back returns the table
// and the drawing area exactly to what they were before it.
#pragma once

#include <cstdint>
#include <vector>

#include "store/Fillora.h"

class EntryUndo {
public:
  // Call before a vertex click draws: it will append its records to `store` and draw within
  // `left`..`right`, `top`..`bottom` (inclusive; the part outside `bitmap` is left out) on
  // `bitmap`.
  void BeginClick(const Fillora &store, const TBitmap &bitmap, bool opensPolygon, int left, int top,
                  int right, int bottom);
  // Call once the click has drawn: keeps the click, with the pixels it changed. A click begun
  // and never ended (refused, or stopped by an exception) leaves nothing to take back.
  void EndClick(const TBitmap &bitmap);

  // Something else drew, or the polygon was closed: nothing before now can be taken back.
  void Forget() {
    clicks_.clear();
    begun_ = false;
  }
  bool Empty() const { return clicks_.empty(); }

  // Takes back the last click. Returns whether it had opened its polygon (its separator is
  // gone with it, so the next click opens a new one).
  bool TakeBack(Fillora &store, TBitmap &bitmap);

private:
  struct PixelChange {
    std::size_t index;
    std::uint32_t before;
  };
  struct Click {
    int vertexCount = 0; // before the click
    bool opened = false;
    std::vector<PixelChange> pixels;
  };

  std::vector<Click> clicks_;
  // The click in progress, and the area it may draw as it was before.
  bool begun_ = false;
  Click pending_;
  int left_ = 0, top_ = 0, right_ = -1, bottom_ = -1;
  std::vector<std::uint32_t> area_;
};
