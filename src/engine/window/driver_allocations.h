// Marks a span of code whose allocations belong to the system's graphics driver, which keeps some of them
// (its once-only set-up) until the process ends. Under the leak checker of the sanitizer build those are
// not counted as the game's leaks; otherwise this does nothing. Lives for the scope it guards.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class DriverAllocations {
 public:
#if defined(__SANITIZE_ADDRESS__)
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
#else
  DriverAllocations() = default;
#endif
  DriverAllocations(const DriverAllocations&) = delete;
  DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace engine
