// VideoCard: the game's own stand-in for a reward video where the platform has no video service (the
// desktop): a card that plays for kSeconds of real time with a filling bar and a countdown, then reports a
// finished video; closing it early reports a video not finished, which grants nothing. One at a time; a
// second request while one plays is answered at once as not finished. Lives on the card's panel object
// as long as the game scene.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace paw {

class Panel;
class ProgressBar;

class VideoCard : public engine::Component {
 public:
  static constexpr float kSeconds = 3;

  Panel* panel = nullptr;  // the card's panel, shown while it plays
  ProgressBar* bar = nullptr;
  engine::Text* countdown = nullptr;
  // Called when the card goes with its scene, so the service that presents it lets go of it.
  std::function<void()> detach;

  // Starts the card for a placement; `finished` gets true when it played to its end.
  void Present(const std::string& placement, std::function<void(bool completed)> finished);
  // The close button: ends the card early.
  void Close();
  bool Playing() const { return static_cast<bool>(finished_); }

 protected:
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void End(bool completed);
  void ShowProgress();

  std::function<void(bool)> finished_;
  float played_ = 0;  // seconds of real time
};

}  // namespace paw
