// The program's operator new and delete (core/small_blocks.cpp): blocks of
// every size class and on both sides of each class edge are aligned, hold
// what is written into them without overlapping, are reused once freed, and
// may be freed on another thread than the one that made them.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Block {
  unsigned char* bytes;
  std::size_t size;
  unsigned char fill;
};

TEST(SmallBlocks, EverySizeIsAlignedAndKeepsItsBytes) {
  const std::vector<std::size_t> sizes = {0,   1,   15,  16,  17,  32,  33,  48,  49,  64,  65,  96,
                                          97,  128, 129, 192, 193, 255, 256, 257, 1000, 70000};
  std::vector<Block> blocks;
  for (int round = 0; round < 40; ++round) {
    for (std::size_t size : sizes) {
      auto* bytes = static_cast<unsigned char*>(::operator new(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % alignof(std::max_align_t), 0u) << size;
      const auto fill = static_cast<unsigned char>(blocks.size() * 7 + 1);
      std::memset(bytes, fill, size);
      blocks.push_back({bytes, size, fill});
    }
  }
  for (const Block& block : blocks) {
    for (std::size_t i = 0; i < block.size; ++i) {
      ASSERT_EQ(block.bytes[i], block.fill) << "a block of " << block.size << " bytes was overwritten";
    }
  }
  for (const Block& block : blocks) ::operator delete(block.bytes);
}

TEST(SmallBlocks, AFreedBlockIsReusedForItsSize) {
  void* first = ::operator new(40);
  ::operator delete(first, 40);
  void* again = ::operator new(44);
  // The sanitizer builds keep the standard allocator, which holds a freed
  // block back to catch a use after free.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  EXPECT_EQ(again, first);
#endif
  ::operator delete(again);
  auto* array = new char[300];
  delete[] array;
  void* quiet = ::operator new(1, std::nothrow);
  EXPECT_NE(quiet, nullptr);
  ::operator delete(quiet, std::nothrow);
}

TEST(SmallBlocks, BlocksMadeOnOneThreadAreFreedOnAnother) {
  std::vector<std::unique_ptr<std::u16string>> texts;
  std::thread maker([&] {
    for (int i = 0; i < 5000; ++i) {
      texts.push_back(std::make_unique<std::u16string>(static_cast<std::size_t>(i % 150), u'a'));
    }
  });
  maker.join();
  std::thread freer([&] { texts.clear(); });
  freer.join();
  std::vector<std::u16string> here(2000, std::u16string(20, u'b'));
  for (const std::u16string& text : here) EXPECT_EQ(text, std::u16string(20, u'b'));
}

}  // namespace
