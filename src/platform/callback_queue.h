// Hands the services' answers to the game on the main thread, one frame after they arrive, as a real
// platform would. Lives as long as the services that post to it; the app pumps it once a frame.
#pragma once

#include <functional>
#include <vector>

namespace platform {

class CallbackQueue {
 public:
  void Post(std::function<void()> callback) { pending.push_back(std::move(callback)); }

  // Runs what was posted before this call; callbacks posted while it runs wait for the next pump.
  void Pump() {
    running.swap(pending);
    for (auto& callback : running) callback();
    running.clear();
  }

  bool Empty() const { return pending.empty(); }

 private:
  std::vector<std::function<void()>> pending, running;
};

}  // namespace platform
