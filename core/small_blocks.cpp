// The program's operator new and delete: small blocks from per-thread free
// lists.
//
// The engine builds and drops short texts (a word, a code string, a
// lower-cased copy) by the hundred for every word; the C library's
// allocator spends about 180 instructions on each block it hands out and
// takes back, a tenth of a translation's work. Blocks of up to 256 bytes
// come here from lists of eight sizes, carved from 64 KB pieces and kept for
// reuse; a larger block goes to malloc. Each block carries a 16-byte header
// with its size class, so delete needs no size and blocks stay aligned as
// malloc aligns them. The lists are per thread: a block freed on another
// thread than the one that made it joins the freeing thread's list. Memory
// of the lists is kept while the program runs.
//
// Under the address and thread sanitizers the standard allocator stays, so
// that they still see every block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

namespace {

constexpr std::size_t kHeader = 16;
constexpr unsigned kClasses = 8;
constexpr std::size_t kClassSize[kClasses] = {16, 32, 48, 64, 96, 128, 192, 256};
// The header's mark of a block that came from malloc.
constexpr std::uint32_t kLarge = 0xFFu;
constexpr std::size_t kPiece = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

thread_local constinit FreeBlock* free_lists[kClasses] = {};
thread_local constinit char* piece_next = nullptr;
thread_local constinit char* piece_end = nullptr;

inline std::uint32_t ClassOf(std::size_t n) {
  if (n <= 64) return n <= 16 ? 0 : static_cast<std::uint32_t>((n - 1) / 16);
  if (n <= 96) return 4;
  if (n <= 128) return 5;
  if (n <= 192) return 6;
  if (n <= 256) return 7;
  return kLarge;
}

inline void* Marked(char* base, std::uint32_t mark) {
  std::memcpy(base, &mark, sizeof mark);
  return base + kHeader;
}

void* Allocate(std::size_t n) noexcept {
  const std::uint32_t c = ClassOf(n);
  if (c == kLarge) {
    if (n > SIZE_MAX - kHeader) return nullptr;
    char* base = static_cast<char*>(std::malloc(n + kHeader));
    return base == nullptr ? nullptr : Marked(base, kLarge);
  }
  if (FreeBlock* block = free_lists[c]) {
    free_lists[c] = block->next;
    return block;
  }
  const std::size_t stride = kHeader + kClassSize[c];
  if (piece_next == nullptr || static_cast<std::size_t>(piece_end - piece_next) < stride) {
    char* piece = static_cast<char*>(std::malloc(kPiece));
    if (piece == nullptr) return nullptr;
    piece_next = piece;
    piece_end = piece + kPiece;
  }
  char* base = piece_next;
  piece_next += stride;
  return Marked(base, c);
}

void Release(void* p) noexcept {
  if (p == nullptr) return;
  char* base = static_cast<char*>(p) - kHeader;
  std::uint32_t c;
  std::memcpy(&c, base, sizeof c);
  if (c == kLarge) {
    std::free(base);
    return;
  }
  auto* block = static_cast<FreeBlock*>(p);
  block->next = free_lists[c];
  free_lists[c] = block;
}

void* AllocateOrThrow(std::size_t n) {
  for (;;) {
    if (void* p = Allocate(n)) return p;
    std::new_handler handler = std::get_new_handler();
    if (handler == nullptr) throw std::bad_alloc();
    handler();
  }
}

}  // namespace

// The common case, a short text whose size has a freed block waiting, is
// answered here without the set-up of the full allocation.
void* operator new(std::size_t n) {
  if (n <= 64) {
    const std::uint32_t c = ClassOf(n);
    if (FreeBlock* block = free_lists[c]) {
      free_lists[c] = block->next;
      return block;
    }
  }
  return AllocateOrThrow(n);
}
void* operator new[](std::size_t n) { return AllocateOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return AllocateOrThrow(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

#endif
