// Counts the heap allocations of the whole benchmark binary (operator new is replaced once, in
// allocation_counter.cpp), so that a benchmark can report how many allocations one operation makes.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made through operator new since the program started.
int64_t Allocations();

}  // namespace bench
