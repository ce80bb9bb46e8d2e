// Keeps a frame loop from running faster than a target rate when the display does not (vsync refused, an
// off-screen window, a minimised app waiting for events). Real time, not the game's clock: it only decides
// how long the thread sleeps. One lives in the frame loop.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond);
  // Sleeps until the next frame is due. A late frame does not bank time: the next one is due a whole
  // period after this call returns, so a stall is not followed by a burst.
  void EndFrame();
  void SetRate(double framesPerSecond);

 private:
  std::chrono::steady_clock::duration period_;
  std::chrono::steady_clock::time_point due_;
};

}  // namespace engine
