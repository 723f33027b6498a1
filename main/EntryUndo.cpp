/*
 * Undoes polygon clicks by comparing pixels: BeginClick copies the area a click may draw on, and
 * after the drawing EndClick keeps just the pixels that differ. TakeBack pops the newest of these
 * records and writes the old pixels and vertex count back. Clicks must come off newest first,
 * since each record holds only what its own click changed.
 */
#include "main/EntryUndo.h"

#include <algorithm>

void EntryUndo::BeginClick(const Fillora &store, const TBitmap &bitmap, bool opensPolygon, int left,
                           int top, int right, int bottom) {
  begun_ = true;
  pending_ = Click{};
  pending_.vertexCount = store.VertexCount;
  pending_.opened = opensPolygon;
  left_ = std::max(left, 0);
  top_ = std::max(top, 0);
  right_ = std::min(right, bitmap.Width() - 1);
  bottom_ = std::min(bottom, bitmap.Height() - 1);
  area_.clear();
  if (left_ > right_) {
    return; // nothing of the area lies on the bitmap
  }
  for (int y = top_; y <= bottom_; ++y) {
    const std::uint32_t *row = bitmap.Bits() + static_cast<std::size_t>(y) * bitmap.Width();
    area_.insert(area_.end(), row + left_, row + right_ + 1);
  }
}

void EntryUndo::EndClick(const TBitmap &bitmap) {
  if (!begun_) {
    return;
  }
  begun_ = false;
  std::size_t k = 0;
  for (int y = top_; y <= bottom_ && left_ <= right_; ++y) {
    // `k` walks the copy in the row order BeginClick filled it, so both loops must use the same
    // clipped bounds.
    for (int x = left_; x <= right_; ++x, ++k) {
      const std::size_t index = static_cast<std::size_t>(y) * bitmap.Width() + x;
      if (bitmap.Bits()[index] != area_[k]) {
        pending_.pixels.push_back({index, area_[k]});
      }
    }
  }
  area_.clear();
  clicks_.push_back(std::move(pending_));
  pending_ = Click{};
}

bool EntryUndo::TakeBack(Fillora &store, TBitmap &bitmap) {
  // Needs a kept click: the caller must make sure that Empty() is false.
  const Click click = clicks_.back();
  clicks_.pop_back();
  for (const PixelChange &p : click.pixels) {
    bitmap.Bits()[p.index] = p.before;
  }
  for (int i = click.vertexCount; i < store.VertexCount; ++i) {
    store.Vertices[i] = Vertex{};
  }
  store.VertexCount = click.vertexCount;
  return click.opened;
}
