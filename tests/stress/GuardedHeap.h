// A heap with guard bands, linked into the stress driver and the fuzzer in place of the standard
// operator new and delete: every block sits between two bands of a known byte pattern, checked
// when the block is freed and on demand. A write past either end of a block, such as a pixel
// written beside the bitmap's pixel vector, breaks a band; the check names the block and aborts.
//
// Independent of AddressSanitizer (which the same programs may use too): it also works in a
// plain build, and it catches writes that land in the band.
#pragma once

#include <cstddef>

namespace guarded {

// Bytes of each band.
constexpr std::size_t kBand = 64;

// True when `block` came from this heap's operator new and both its bands are intact. `where`
// is set to the offset of the first broken byte from the block's start (negative: before it).
bool Intact(const void *block, long &where);

// True when this heap is the one in use (its operator new is the program's).
bool InUse();

} // namespace guarded
