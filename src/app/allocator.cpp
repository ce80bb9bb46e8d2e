#include "app/allocator.h"

// Any header of the C library tells whether it is glibc's; without one the test below is always false.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace paw::app {

void LimitAllocatorArenas() {
#if defined(__GLIBC__)
  ::mallopt(M_ARENA_MAX, 2);
#endif
}

void TrimAllocator() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

}  // namespace paw::app
