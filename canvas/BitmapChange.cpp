#include "canvas/BitmapChange.h"

#include <algorithm>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The first i in [from, stop) with a[i] != b[i], or stop. Most pixels of an area searched are as
// they were (a line's box holds one changed pixel a row): they are compared sixteen at a time,
// and the first that differs is found from the comparison's mask.
std::size_t Mismatch(const std::uint32_t *a, const std::uint32_t *b, std::size_t from,
                     std::size_t stop) {
#if defined(__SSE2__)
  auto same = [a, b](std::size_t at) {
    return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(a + at)),
                           _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + at)));
  };
  // One bit a pixel, set where the pixels differ.
  auto differing = [](__m128i eq) {
    return static_cast<unsigned>(~_mm_movemask_ps(_mm_castsi128_ps(eq))) & 0xFu;
  };
  for (; from + 16 <= stop; from += 16) {
    const __m128i s0 = same(from);
    const __m128i s1 = same(from + 4);
    const __m128i s2 = same(from + 8);
    const __m128i s3 = same(from + 12);
    const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), _mm_and_si128(s2, s3));
    if (_mm_movemask_epi8(all) != 0xFFFF) {
      const unsigned bits =
          differing(s0) | differing(s1) << 4 | differing(s2) << 8 | differing(s3) << 12;
      return from + static_cast<std::size_t>(__builtin_ctz(bits));
    }
  }
  for (; from + 4 <= stop; from += 4) {
    const unsigned bits = differing(same(from));
    if (bits != 0) {
      return from + static_cast<std::size_t>(__builtin_ctz(bits));
    }
  }
#endif
  while (from < stop && a[from] == b[from]) {
    ++from;
  }
  return from;
}

// Unsigned numbers, seven bits a byte, the low bits first; the top bit says more follow.
void Pack(std::vector<std::uint8_t> &to, std::size_t value) {
  while (value >= 0x80) {
    to.push_back(static_cast<std::uint8_t>(value | 0x80));
    value >>= 7;
  }
  to.push_back(static_cast<std::uint8_t>(value));
}

std::size_t Unpack(const std::uint8_t *&from) {
  std::size_t value = 0;
  for (int shift = 0;; shift += 7) {
    const std::uint8_t byte = *from++;
    value |= static_cast<std::size_t>(byte & 0x7F) << shift;
    if (byte < 0x80) {
      return value;
    }
  }
}

} // namespace

TBitmapChange TBitmapChange::Between(const std::uint32_t *before, const TBitmap &after,
                                     TRect area) {
  area.left = std::max(area.left, 0);
  area.top = std::max(area.top, 0);
  area.right = std::min(area.right, after.Width());
  area.bottom = std::min(area.bottom, after.Height());
  if (area.Empty()) {
    return {};
  }
  const TColumns columns{area.left, area.right};
  const int width = after.Width();
  const std::uint32_t *now = after.Bits();
  return Search(width, after.Height(), area.top, area.bottom, [=](int y) {
    const std::size_t at = static_cast<std::size_t>(y) * width + columns.left;
    return TRow{columns, before + at, now + at};
  });
}

TBitmapChange TBitmapChange::Between(const std::uint32_t *before, const TBitmap &after,
                                     const TTouched &touched) {
  TRect area;
  thread_local std::vector<TColumns> kept; // its room kept from one change to the next
  std::vector<TColumns> &rows = kept;
  touched.Rows(after.Width(), after.Height(), area, rows);
  if (area.Empty()) {
    return {};
  }
  const int width = after.Width();
  const std::uint32_t *now = after.Bits();
  return Search(width, after.Height(), area.top, area.bottom, [&, top = area.top](int y) {
    const TColumns span = rows[static_cast<std::size_t>(y - top)];
    const std::size_t at = static_cast<std::size_t>(y) * width + span.left;
    return TRow{span, before + at, now + at};
  });
}

TBitmapChange TBitmapChange::Between(const std::uint32_t *before, const TTouchedPixels &after) {
  if (after.Empty()) {
    return {};
  }
  const int width = after.width_;
  const int top = after.area_.top;
  return Search(width, after.height_, top, after.area_.bottom, [&, width, top](int y) {
    const std::size_t r = static_cast<std::size_t>(y - top);
    const TColumns span = after.rows_[r];
    return TRow{span, before + static_cast<std::size_t>(y) * width + span.left,
                after.words_.data() + after.starts_[r]};
  });
}

bool TTouchedPixels::Copy(const TBitmap &bitmap, const TTouched &touched, std::size_t most) {
  width_ = bitmap.Width();
  height_ = bitmap.Height();
  touched.Rows(width_, height_, area_, rows_);
  starts_.clear();
  words_.clear();
  std::size_t count = 0;
  for (const TColumns &span : rows_) {
    count += static_cast<std::size_t>(std::max(span.right - span.left, 0));
  }
  if (count > most) {
    Clear();
    return false;
  }
  if (area_.Empty()) {
    return true;
  }
  words_.reserve(count);
  const std::uint32_t *bits = bitmap.Bits();
  for (int y = area_.top; y < area_.bottom; ++y) {
    const TColumns span = rows_[static_cast<std::size_t>(y - area_.top)];
    starts_.push_back(words_.size());
    if (span.left < span.right) {
      const std::uint32_t *row = bits + static_cast<std::size_t>(y) * width_;
      words_.insert(words_.end(), row + span.left, row + span.right);
    }
  }
  return true;
}

void TTouchedPixels::Clear() {
  area_ = {};
  rows_.clear();
  starts_.clear();
  words_.clear();
  // A vertex click's copy is a few thousand words.
  if (words_.capacity() > (std::size_t{1} << 16)) {
    std::vector<std::uint32_t>().swap(words_);
  }
}

std::size_t TTouchedPixels::Bytes() const {
  return sizeof(*this) + rows_.capacity() * sizeof(TColumns) +
         starts_.capacity() * sizeof(std::size_t) + words_.capacity() * sizeof(std::uint32_t);
}

namespace {

// The numbers of the pairs of colours (before, after) met in a change. A change meets few: they
// are looked for one by one, and in a hash table only once there are many.
class TPairNumbers {
public:
  explicit TPairNumbers(std::vector<std::uint32_t> &pairs) : pairs_(pairs) {}

  std::size_t Of(std::uint32_t was, std::uint32_t is) {
    const std::uint64_t pair = (static_cast<std::uint64_t>(was) << 32) | is;
    if (pair == last_ && number_ != SIZE_MAX) {
      return number_;
    }
    last_ = pair;
    const std::size_t count = pairs_.size() / 2;
    if (count <= Few) {
      for (std::size_t n = 0; n < count; ++n) {
        if (pairs_[2 * n] == was && pairs_[2 * n + 1] == is) {
          return number_ = n;
        }
      }
      if (count == Few) {
        for (std::size_t n = 0; n < count; ++n) {
          numbers_.emplace((static_cast<std::uint64_t>(pairs_[2 * n]) << 32) | pairs_[2 * n + 1],
                           n);
        }
      }
    }
    if (count >= Few) {
      const auto found = numbers_.emplace(pair, count);
      if (!found.second) {
        return number_ = found.first->second;
      }
    }
    pairs_.push_back(was);
    pairs_.push_back(is);
    return number_ = count;
  }

private:
  static constexpr std::size_t Few = 16;
  std::vector<std::uint32_t> &pairs_;                      // before, after, before, after, ...
  std::unordered_map<std::uint64_t, std::size_t> numbers_; // from Few pairs on
  std::uint64_t last_ = 0;
  std::size_t number_ = SIZE_MAX; // of last_
};

} // namespace

template <class Rows>
TBitmapChange TBitmapChange::Search(int width, int height, int top, int bottom, Rows row) {
  TBitmapChange change;
  // The runs are packed here first, where the room stays from one change to the next, and then
  // copied into a vector of their size.
  thread_local std::vector<std::uint8_t> packed;
  packed.clear();
  TPairNumbers numbers(change.pairs_);
  std::size_t end = 0; // where the last run ended
  TRect bounds{width, height, 0, 0};
  // The copy's rows a sloped line crosses are far apart and seldom in the cache: each is asked
  // for some rows ahead, so that the waits for them overlap.
  constexpr int Ahead = 48;
  auto prefetch = [&](int y) {
    const TRow r = row(y);
    if (r.span.left < r.span.right) {
      __builtin_prefetch(r.was);
      __builtin_prefetch(r.is);
    }
  };
  for (int y = top; y < std::min(bottom, top + Ahead); ++y) {
    prefetch(y);
  }
  for (int y = top; y < bottom; ++y) {
    if (y + Ahead < bottom) {
      prefetch(y + Ahead);
    }
    const TRow r = row(y);
    if (r.span.left >= r.span.right) {
      continue;
    }
    // Within the row, from its first column searched; on the bitmap, from `first`.
    const std::uint32_t *was = r.was;
    const std::uint32_t *is = r.is;
    const std::size_t first = static_cast<std::size_t>(y) * width + r.span.left;
    const std::size_t stop = static_cast<std::size_t>(r.span.right - r.span.left);
    std::size_t i = 0;
    for (;;) {
      // A sloped line's rows are a pixel or a few wide: looked at one by one.
      if (stop - i < 16) {
        while (i < stop && was[i] == is[i]) {
          ++i;
        }
      } else {
        i = Mismatch(was, is, i, stop);
      }
      if (i >= stop) {
        break;
      }
      // A run: as far as the pixels differ with the same two colours.
      const std::uint32_t from = was[i];
      const std::uint32_t to = is[i];
      const std::size_t start = i;
      while (i < stop && was[i] == from && is[i] == to) {
        ++i;
      }
      Pack(packed, first + start - end);
      Pack(packed, i - start - 1);
      Pack(packed, numbers.Of(from, to));
      end = first + i;
      ++change.runs_;
      const int x = r.span.left + static_cast<int>(start);
      bounds.left = std::min(bounds.left, x);
      bounds.right = std::max(bounds.right, r.span.left + static_cast<int>(i));
      bounds.top = std::min(bounds.top, y);
      bounds.bottom = y + 1;
    }
  }
  if (change.runs_ > 0) {
    change.area_ = bounds;
  }
  change.packed_.assign(packed.begin(), packed.end());
  change.pairs_.shrink_to_fit();
  // The room an unusually large change took is not kept.
  if (packed.capacity() > (std::size_t{1} << 20)) {
    std::vector<std::uint8_t>().swap(packed);
  }
  return change;
}

void TBitmapChange::Write(std::uint32_t *bits, int side) const {
  const std::uint8_t *at = packed_.data();
  std::size_t end = 0;
  for (std::size_t r = 0; r < runs_; ++r) {
    const std::size_t start = end + Unpack(at);
    const std::size_t length = Unpack(at) + 1;
    const std::size_t number = Unpack(at);
    const std::uint32_t word = pairs_[2 * number + side];
    if (length < 8) {
      // A sloped line's runs, a pixel or a few: the span writer is for longer ones.
      std::fill_n(bits + start, length, word);
    } else {
      FillSpan(bits + start, static_cast<int>(length), word);
    }
    end = start + length;
  }
}

std::size_t TBitmapChange::Bytes() const {
  return sizeof(*this) + packed_.capacity() + pairs_.capacity() * sizeof(std::uint32_t);
}
