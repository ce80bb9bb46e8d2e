// Storage for the big arrays that scenery is built in and soon let go: a level's million vertices read on the
// workers, the rooms' props gathered anew when one is built or starts or stops moving. Blocks of a quarter
// of a MiB and more are mapped from the system and unmapped when freed, so they never sit in the heap between
// small blocks that live on; smaller ones come from the heap as usual.
//
// The C library's allocator maps big blocks too, at first, but each mapped block it frees raises the size it
// maps from, after which blocks of that size come from the heap. A heap that holds a few freed blocks of
// megabytes among small live ones cannot give the pages back, and it grows a little at every rebuild.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer every block comes from its allocator, which checks the bounds of what it hands out.
inline constexpr std::size_t kLargeBlockBytes = static_cast<std::size_t>(-1);
#else
inline constexpr std::size_t kLargeBlockBytes = std::size_t{256} << 10;
#endif

// The mapping throws std::bad_alloc when the system has no room. `bytes` must be at least kLargeBlockBytes,
// and the same at the unmapping as at the mapping.
void* MapLargeBlock(std::size_t bytes);
void UnmapLargeBlock(void* block, std::size_t bytes) noexcept;

template <class T>
struct LargeAllocator {
  using value_type = T;

  LargeAllocator() noexcept = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) {
    if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = count * sizeof(T);
    if (bytes >= kLargeBlockBytes) return static_cast<T*>(MapLargeBlock(bytes));
    return static_cast<T*>(::operator new (bytes, std::align_val_t{alignof(T)}));
  }
  void deallocate(T* block, std::size_t count) noexcept {
    const std::size_t bytes = count * sizeof(T);
    if (bytes >= kLargeBlockBytes) {
      UnmapLargeBlock(block, bytes);
    } else {
      ::operator delete (block, std::align_val_t{alignof(T)});
    }
  }

  template <class U>
  bool operator==(const LargeAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace engine
