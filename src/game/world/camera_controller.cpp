// The camera controller's fields and its work every frame: the light ray, the drag with its glide, the zoom
// and the bounds, in that order.
#include "game/world/camera_controller.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_manager.h"
#include "game/world/camera_rules.h"
#include "game/world/day_night.h"

namespace paw {
namespace {

// The light ray: keeps 15 units inside the view's edges, drifts left at 10 units a second, fades at 5 a
// second, and once it has left the view by 5 widths comes back from 3 to 5 widths to the right.
constexpr float kRayInset = 15, kRayDrift = 10, kRayFade = 5, kRayGone = 5;
constexpr int kRayReturnLow = 3, kRayReturnHigh = 6;  // whole widths, the high end excluded
// The high end is excluded here too, so heights run from 5 to 14.
constexpr int kRayHeightLow = 5, kRayHeightHigh = 15;
constexpr float kRayDepth = 10;
constexpr float kRayFollowsDrag = 1.0f / 5;
// Multiplied by the frame's seconds to give the share of the remaining gap closed in that frame:
// 0.16 for a frame of 0.02 s.
constexpr float kZoomSmoothing = 8;
constexpr float kPinchPull = 150;
constexpr float kStrokeFade = 2;

}  // namespace

// The camera is required, while `touch` may be null: the controller then subscribes to no fingers
// but still does its work every frame.
CameraController::CameraController(engine::Camera& camera, engine::Touch* touch) : myCamera(&camera), touch_(touch) {}

CameraController::~CameraController() = default;

void CameraController::Awake() {
  instance = this;
  myTransform = &GetTransform();
  orthoSizeUser = myCamera->orthographicSize;
}

void CameraController::Start() {
  // The settings as the save holds them; the settings panel changes them later.
  if (const GameManager* hub = GameManager::instance) {
    tapDogsToViewProfile = hub->loaded.tapDogsToViewProfile;
    doubleTapToZoom = hub->loaded.doubleTapToZoom;
  }
  // Comes after the settings are read, since the threshold depends on doubleTapToZoom. Without a
  // game manager the field's own value decides.
  if (touch_) touch_->SetTapThreshold(engine::TapThresholdFor(doubleTapToZoom));
}

void CameraController::OnEnable() {
  if (!touch_) return;
  // The handlers capture `this`, so the subscriptions are kept in members for OnDisable to
  // release.
  tapSub_ = touch_->fingerTap.Subscribe([this](const engine::Finger& f) { HandleFingerTap(f); });
  updateSub_ = touch_->fingerUpdate.Subscribe([this](const engine::Finger& f) { HandleFingerUpdate(f); });
  gestureSub_ = touch_->gesture.Subscribe([this](engine::Touch::FingerList f) { HandleFingerGesture(f); });
  expiredSub_ = touch_->fingerExpired.Subscribe([this](const engine::Finger& f) { HandleFingerExpired(f); });
}

void CameraController::OnDisable() {
  tapSub_.Reset();
  updateSub_.Reset();
  gestureSub_.Reset();
  expiredSub_.Reset();
}

void CameraController::OnDestroy() {
  // Another controller may have woken and taken over `instance` by now; its pointer must survive
  // this one's end.
  if (instance == this) instance = nullptr;
}

void CameraController::Update(float dt) {
  timeInSession += dt;
  StepLightRay(dt);
  StepDrag(dt);
  if (hooks.reanchorIndicators) hooks.reanchorIndicators();
  // Cleared once StepDrag has used it, so a frame without finger movement glides on the smoothed
  // drag alone.
  fingerDragRaw = glm::vec3(0);
  if (!touchingClient && stroking.fadeStrokeBackground) stroking.fadeStrokeBackground(kStrokeFade * dt);
  // Both zoom values are smoothed before StepZoom, which then works with this frame's result.
  fingerPinchSmoothened = camera::Lerp(fingerPinchSmoothened, fingerPinchRaw, kZoomSmoothing * dt);
  fingerDoubleTapZoomSmoothened =
      camera::Lerp(fingerDoubleTapZoomSmoothened, fingerDoubleTapZoomRaw, kZoomSmoothing * dt);
  StepZoom(dt);
  // A factor of 1 means no pinch. It is reset after StepZoom, which compares the raw value with 1
  // to choose its branch.
  fingerPinchRaw = 1;
  clampedPos = camera::ClampToBounds(myTransform->Position());
  // The bounds are worked out each frame but left unapplied while the camera follows something or
  // a client is held, so they don't fight that movement.
  if (!FollowingClient() && !FollowingPoint() && !touchingClient) myTransform->SetPosition(clampedPos);
}

void CameraController::StepLightRay(float dt) {
  const float size = myCamera->orthographicSize;
  const float aspect = myCamera->Aspect();
  // The limits are refreshed before the check for a ray, so they follow the zoom even without one.
  // At size 60 and aspect 0.5 they are 45 up and 15 across.
  limitY = size - kRayInset;
  limitX = size * aspect - kRayInset;
  if (!godRay) return;
  glm::vec3 at = godRay->LocalPosition();
  at.x -= kRayDrift * dt;
  const int phase = postProcessingManager ? postProcessingManager->timeIndex : 0;
  const float target = camera::LightRayTargetAlpha({at.x, at.y}, {limitX, limitY}, phase);
  godRayAlpha = camera::Lerp(godRayAlpha, target, kRayFade * dt);
  // A width is size * aspect, half of the view. At size 60 and aspect 0.5 it is 30: the ray is
  // gone below -150 and returns at 90, 120 or 150.
  if (at.x < -kRayGone * size * aspect) {
    engine::RandomGenerator& random = GetWorld().GetRandom();
    const int widths = random.Range(kRayReturnLow, kRayReturnHigh);
    const int height = random.Range(kRayHeightLow, kRayHeightHigh);
    at = {size * static_cast<float>(widths) * aspect, static_cast<float>(height), kRayDepth};
  }
  godRay->SetLocalPosition(at);
}

void CameraController::StepDrag(float dt) {
  const float size = myCamera->orthographicSize;
  fingerDragProjected =
      camera::ProjectDrag({fingerDragRaw.x, fingerDragRaw.y}, myTransform->Right(), myTransform->Forward(), size);
  const float t = camera::DragSmoothing(dt, {fingerDragRaw.x, fingerDragRaw.y});
  // Smoothing goes on while dragging is disabled, so no stale speed is waiting when it is enabled
  // again.
  fingerDragProjectedSmoothened = camera::Lerp(fingerDragProjectedSmoothened, fingerDragProjected, t);
  if (!fingerDragEnabled || touchingClient) return;
  const std::optional<glm::vec3> step = camera::DragStep(fingerDragProjectedSmoothened);
  if (!step) return;
  // Reached only when there is a step to take, so a running camera tween is cancelled by a real
  // drag and not by an idle frame.
  KillRigTweens();
  myTransform->SetPosition(myTransform->Position() + *step);
  // The ray takes a fifth of the raw drag: 10 units of finger movement shift it by 2.
  if (godRay) godRay->SetLocalPosition(godRay->LocalPosition() + fingerDragRaw * kRayFollowsDrag);
}

// A running size tween blocks zooming because both would write orthographicSize. An unset HUD hook
// counts as an active HUD.
bool CameraController::ZoomMayAct() const {
  const bool sizeTweening = tweenOrthoSize && tweenOrthoSize.IsPlaying();
  return !sizeTweening && (!hooks.hudActive || hooks.hudActive());
}

void CameraController::StepZoom(float dt) {
  const bool mayAct = ZoomMayAct();
  if (std::abs(fingerPinchRaw - 1) > std::numeric_limits<float>::epsilon()) {
    // A pinch ends double-tap zooming even when pinching is disabled or zooming is blocked.
    doubleTapZoomingActive = false;
    if (!fingerPinchEnabled || !mayAct) return;
    const glm::vec3 target = GetAlignedCameraPositionForScreenPosition(fingerPinchPos, fingerPinchSmoothened < 1);
    // The pull grows with the pinch's strength: a smoothed factor of 0.98 over 0.02 s gives 0.02 *
    // 0.02 * 150 = 0.06 of the way to the target.
    const float pull = dt * std::abs(fingerPinchSmoothened - 1) * kPinchPull;
    myTransform->SetPosition(camera::Lerp(myTransform->Position(), target, pull));
    myCamera->orthographicSize = camera::PinchSize(myCamera->orthographicSize, fingerPinchSmoothened);
    orthoSizeUser = myCamera->orthographicSize;
  } else if (doubleTapZoomingActive && mayAct) {
    myCamera->orthographicSize = camera::DoubleTapSize(myCamera->orthographicSize, fingerDoubleTapZoomSmoothened,
                                                       engine::Camera::ScreenSize().y);
    // Both zoom branches record the size they reach, so orthoSizeUser keeps the player's last
    // zoom.
    orthoSizeUser = myCamera->orthographicSize;
  }
}

}  // namespace paw
