/*
 * Takes private, zero-filled pages straight from the system and returns them, turning a failed
 * mapping into std::bad_alloc.
 */
#include "engine/render/large_storage.h"

#include <sys/mman.h>

namespace engine {

void* MapLargeBlock(std::size_t bytes) {
  void* block = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) throw std::bad_alloc();
  return block;
}

void UnmapLargeBlock(void* block, std::size_t bytes) noexcept { ::munmap(block, bytes); }

}  // namespace engine
