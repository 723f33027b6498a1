/*
 * Replaces the global operator new and delete with a heap that puts a band of known bytes on both
 * sides of each block and checks them on release. In memory come padding, Header, front band, the
 * block and back band. Allocate lays this out; Free has Intact read it back, and aborts with a
 * message if it has changed. There is no list of blocks: everything is found by counting back from
 * the pointer, so Intact needs one that Allocate returned, not null.
 */
#include "GuardedHeap.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr std::uint64_t kMagic = 0x6775617264656431ull; // marks a block of this heap
constexpr unsigned char kPattern = 0xFD;                // no pixel word has 0xFD in its top byte

// Just before the front band.
struct Header {
  // Free has to hand this one to std::free, as the block itself starts Offset bytes further on.
  void *base;       // what malloc returned
  std::size_t size; // bytes asked for
  std::uint64_t magic;
  std::uint64_t unused;
};

// Rounds header and band up to a multiple of the alignment, which must not be 0. If they took 96
// bytes, an alignment of 64 would give 128.
std::size_t Offset(std::size_t alignment) {
  const std::size_t before = sizeof(Header) + guarded::kBand;
  return (before + alignment - 1) / alignment * alignment;
}

Header *HeaderOf(const void *block) {
  return reinterpret_cast<Header *>(const_cast<unsigned char *>(
      static_cast<const unsigned char *>(block) - guarded::kBand - sizeof(Header)));
}

// Set by the first allocation and never reset, so InUse tells whether the operators below are
// really the ones in effect.
bool used = false;

void *Allocate(std::size_t size, std::size_t alignment) noexcept {
  used = true;
  // Plain new passes 0. Raising it keeps Offset from dividing by 0 and gives posix_memalign an
  // alignment it accepts.
  if (alignment < alignof(std::max_align_t)) {
    alignment = alignof(std::max_align_t);
  }
  const std::size_t offset = Offset(alignment);
  void *base = nullptr;
  // Base is aligned and the offset is a multiple of the alignment, so the block is aligned too. A
  // size of 0 still gets a pointer of its own.
  if (posix_memalign(&base, alignment, offset + size + guarded::kBand) != 0) {
    return nullptr;
  }
  unsigned char *block = static_cast<unsigned char *>(base) + offset;
  Header *header = HeaderOf(block);
  *header = {base, size, kMagic, 0};
  std::memset(block - guarded::kBand, kPattern, guarded::kBand);
  std::memset(block + size, kPattern, guarded::kBand);
  return block;
}

void Free(void *block) noexcept {
  // Deleting a null pointer must do nothing, and there is no header to look at.
  if (!block) {
    return;
  }
  long where = 0;
  if (!guarded::Intact(block, where)) {
    std::fprintf(stderr,
                 "guarded heap: the block at %p (%zu bytes) was written %ld bytes from its start, "
                 "outside it\n",
                 block, HeaderOf(block)->size, where);
    std::abort();
  }
  Header *header = HeaderOf(block);
  header->magic = 0;
  std::free(header->base);
}

void *AllocateOrThrow(std::size_t size, std::size_t alignment) {
  void *block = Allocate(size, alignment);
  if (!block) {
    throw std::bad_alloc();
  }
  return block;
}

} // namespace

namespace guarded {

// On failure `where` is the offset from the block's start: negative in the front band, the size or
// more in the back band, and 0 if the header's mark is gone. On success it is left alone.
bool Intact(const void *block, long &where) {
  const Header *header = HeaderOf(block);
  if (header->magic != kMagic) {
    where = 0;
    return false;
  }
  const auto *bytes = static_cast<const unsigned char *>(block);
  for (std::size_t i = 0; i < kBand; ++i) {
    // The casts come before the minus, as negating the unsigned kBand would wrap. Both bands are
    // walked in step: for a block of 10 bytes, a write to byte 10 is found at i = 0 and reported
    // as 10.
    if (bytes[-static_cast<long>(kBand) + static_cast<long>(i)] != kPattern) {
      where = -static_cast<long>(kBand) + static_cast<long>(i);
      return false;
    }
    if (bytes[header->size + i] != kPattern) {
      where = static_cast<long>(header->size + i);
      return false;
    }
  }
  return true;
}

bool InUse() { return used; }

} // namespace guarded

// The replaceable allocation functions, every form of them, so that no other definition is
// linked in beside these.
void *operator new(std::size_t size) { return AllocateOrThrow(size, 0); }
void *operator new[](std::size_t size) { return AllocateOrThrow(size, 0); }
void *operator new(std::size_t size, const std::nothrow_t &) noexcept { return Allocate(size, 0); }
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
  return Allocate(size, 0);
}
void *operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void *operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t &) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment,
                     const std::nothrow_t &) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// Every form ends in Free and ignores size and alignment, because the header already holds the
// size and the pointer to release.
void operator delete(void *block) noexcept { Free(block); }
void operator delete[](void *block) noexcept { Free(block); }
void operator delete(void *block, std::size_t) noexcept { Free(block); }
void operator delete[](void *block, std::size_t) noexcept { Free(block); }
void operator delete(void *block, const std::nothrow_t &) noexcept { Free(block); }
void operator delete[](void *block, const std::nothrow_t &) noexcept { Free(block); }
void operator delete(void *block, std::align_val_t) noexcept { Free(block); }
void operator delete[](void *block, std::align_val_t) noexcept { Free(block); }
void operator delete(void *block, std::size_t, std::align_val_t) noexcept { Free(block); }
void operator delete[](void *block, std::size_t, std::align_val_t) noexcept { Free(block); }
void operator delete(void *block, std::align_val_t, const std::nothrow_t &) noexcept {
  Free(block);
}
void operator delete[](void *block, std::align_val_t, const std::nothrow_t &) noexcept {
  Free(block);
}
