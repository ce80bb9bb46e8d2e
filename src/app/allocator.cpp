#include "app/allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace paw::app {

void TrimAllocator() {
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}

}  // namespace paw::app
