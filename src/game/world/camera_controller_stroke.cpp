// Stroking a dog on its profile panel: a finger held on the upper part of the panel while a guest is followed
// strokes it; the camera closes in while it is held, and a quick touch released high up closes the panel.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/world.h"
#include "game/world/camera_controller.h"

namespace paw {
namespace {

// Parts of the screen's height: a stroke starts above 60 %, and a quick touch released above 65 % closes.
constexpr float kStrokeStart = 0.6f, kCloseAbove = 0.65f;
constexpr float kHeldSize = 12, kStrokedSize = 9, kSizeSeconds = 1;
// The guest's animation follows the finger's speed: screen units a frame for normal speed, within limits.
constexpr float kStrokePace = 20, kSlowest = 0.5f, kFastest = 1.5f, kAnimationFollow = 3, kBackgroundFollow = 2;

}  // namespace

void CameraController::EndStroke(const engine::Finger& first) {
  if (stroking.setBeingTouched) stroking.setBeingTouched(*clientBeingTouched, false);
  clientBeingTouched = nullptr;
  const float height = engine::Camera::ScreenSize().y;
  if (first.old) {
    TweenOrthographicSize(kHeldSize, kSizeSeconds);
  } else if (first.screenPosition.y > kCloseAbove * height && stroking.profileOpen && stroking.profileOpen()) {
    if (stroking.closeProfile) stroking.closeProfile();
  }
}

void CameraController::BeginStroke(const engine::Finger& finger) {
  const bool overPanel = finger.startedOverInterface && touch_ && touch_->IsOverInterface(finger);
  if (!overPanel || !stroking.profileOpen || !stroking.profileOpen() || !clientInFocus) return;
  if (!stroking.canBeStroked || !stroking.canBeStroked(*clientInFocus)) return;
  if (finger.startScreenPosition.y <= kStrokeStart * engine::Camera::ScreenSize().y) return;
  if (finger.down) {
    if (!touchingClient && stroking.finishStrokeTutorial) stroking.finishStrokeTutorial();
    touchingClient = true;
    clientBeingTouched = clientInFocus;
  }
  if (finger.old && touchingClient && stroking.stopWalking && stroking.stopWalking(*clientInFocus))
    TweenOrthographicSize(kStrokedSize, kSizeSeconds);
}

void CameraController::KeepStroking(engine::Touch::FingerList fingers) {
  if (!touchingClient || !clientBeingTouched || fingers.empty() || !fingers[0]->old) return;
  if (stroking.setBeingTouched) stroking.setBeingTouched(*clientBeingTouched, true);
  if (!stroking.strokeRunning || !stroking.strokeRunning(*clientBeingTouched)) return;
  const float dt = GetWorld().GetClock().DeltaTime();
  if (fingers.size() == 1 && stroking.easeAnimation) {
    const float speed = std::clamp(glm::length(fingers[0]->ScreenDelta()) / kStrokePace, kSlowest, kFastest);
    stroking.easeAnimation(*clientBeingTouched, speed, kAnimationFollow * dt);
  }
  if (stroking.showStrokeBackground) stroking.showStrokeBackground(kBackgroundFollow * dt);
}

}  // namespace paw
