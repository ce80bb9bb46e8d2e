/*
 * Sleeps out the rest of each frame against a running due time, so oversleeping one frame shortens
 * the next wait.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(double framesPerSecond) : due_(std::chrono::steady_clock::now()) { SetRate(framesPerSecond); }

void FramePacer::SetRate(double framesPerSecond) {
  // Rates below 1 count as 1, so the period is at most a second.
  period_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(1.0 / std::max(framesPerSecond, 1.0)));
}

void FramePacer::EndFrame() {
  due_ += period_;
  auto now = std::chrono::steady_clock::now();
  if (due_ > now) {
    std::this_thread::sleep_until(due_);
  } else {
    due_ = now;
  }
}

}  // namespace engine
