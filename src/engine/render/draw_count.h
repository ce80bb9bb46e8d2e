// Counts the draw calls every renderer issues, so a bench can read what a frame asks of the GPU. The count
// only grows; a frame's share is the difference between two readings.
#pragma once

#include <cstdint>

namespace engine {

// Called by a renderer at each glDraw*.
void CountDrawCall();
// Draw calls issued since the program started.
std::uint64_t DrawCalls();

}  // namespace engine
