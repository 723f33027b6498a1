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
  TBitmapChange change;
  const int width = after.Width();
  area.left = std::max(area.left, 0);
  area.top = std::max(area.top, 0);
  area.right = std::min(area.right, width);
  area.bottom = std::min(area.bottom, after.Height());
  if (area.Empty()) {
    return change;
  }
  std::unordered_map<std::uint64_t, std::size_t> numbers; // a pair of colours to its number
  std::uint64_t lastPair = 0;
  std::size_t lastNumber = SIZE_MAX;
  std::size_t end = 0; // where the last run ended
  TRect bounds{width, after.Height(), 0, 0};
  const std::uint32_t *now = after.Bits();
  for (int y = area.top; y < area.bottom; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * width;
    std::size_t i = row + area.left;
    const std::size_t stop = row + area.right;
    while ((i = Mismatch(before, now, i, stop)) < stop) {
      // A run: as far as the pixels differ with the same two colours.
      const std::uint32_t was = before[i];
      const std::uint32_t is = now[i];
      const std::size_t start = i;
      while (i < stop && before[i] == was && now[i] == is) {
        ++i;
      }
      const std::uint64_t pair = (static_cast<std::uint64_t>(was) << 32) | is;
      if (pair != lastPair || lastNumber == SIZE_MAX) {
        const auto found = numbers.emplace(pair, change.pairs_.size() / 2);
        if (found.second) {
          change.pairs_.push_back(was);
          change.pairs_.push_back(is);
        }
        lastPair = pair;
        lastNumber = found.first->second;
      }
      Pack(change.packed_, start - end);
      Pack(change.packed_, i - start - 1);
      Pack(change.packed_, lastNumber);
      end = i;
      ++change.runs_;
      const int x = static_cast<int>(start - row);
      bounds.left = std::min(bounds.left, x);
      bounds.right = std::max(bounds.right, static_cast<int>(i - row));
      bounds.top = std::min(bounds.top, y);
      bounds.bottom = y + 1;
    }
  }
  if (change.runs_ > 0) {
    change.area_ = bounds;
  }
  change.packed_.shrink_to_fit();
  change.pairs_.shrink_to_fit();
  return change;
}

void TBitmapChange::Write(std::uint32_t *bits, int side) const {
  const std::uint8_t *at = packed_.data();
  std::size_t end = 0;
  for (std::size_t r = 0; r < runs_; ++r) {
    const std::size_t start = end + Unpack(at);
    const std::size_t length = Unpack(at) + 1;
    const std::size_t number = Unpack(at);
    FillSpan(bits + start, static_cast<int>(length), pairs_[2 * number + side]);
    end = start + length;
  }
}

std::size_t TBitmapChange::Bytes() const {
  return sizeof(*this) + packed_.capacity() + pairs_.capacity() * sizeof(std::uint32_t);
}
