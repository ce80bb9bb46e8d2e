#include "engine/render/large_storage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

#if defined(__GLIBC__)
// What the C library's allocator has handed out, mapped blocks included (signed, as other threads may free).
long long HeapInUse() {
  const struct mallinfo2 heap = ::mallinfo2();
  return static_cast<long long>(heap.uordblks + heap.hblkhd);
}

TEST(LargeStorageTest, BigListsStayOutOfTheAllocatorsHeapAndSmallOnesIn) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator does not report through mallinfo2";
#endif
  const long long before = HeapInUse();
  {
    LargeVector<uint32_t> big(size_t{1} << 20);  // 4 MiB
    std::iota(big.begin(), big.end(), 0u);
    EXPECT_LT(HeapInUse() - before, 64 << 10) << "a 4 MiB list came from the allocator";
    big.resize(big.size() + 1);  // grown into a block of its own, what it held carried over
    EXPECT_EQ(big[12345], 12345u);
    EXPECT_EQ(big.back(), 0u);
    LargeVector<uint32_t> small(100);
    EXPECT_GE(HeapInUse() - before, 400) << "a small list is the allocator's";
  }
  EXPECT_LT(HeapInUse() - before, 64 << 10);
}
#endif

}  // namespace
}  // namespace engine
