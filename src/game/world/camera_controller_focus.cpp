// The camera moves other parts of the game ask for: focus moves with their spotlight, snaps, following a
// guest, the size tweens; and the conversions between the world, the screen and the interface.
#include <glm/geometric.hpp>
#include <utility>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/world/camera_controller.h"
#include "game/world/camera_rules.h"

namespace paw {
namespace {

// A far plane at 0.02 leaves almost no depth to draw, so the world vanishes without any object
// being switched off.
constexpr float kVisibleFar = 1000, kHiddenFar = 0.02f;
constexpr float kAutoSizeSeconds = 2, kRevertSeconds = 1;
constexpr float kFocusSeconds = 0.7f;
constexpr float kReturnDelay = 1.25f, kSpotlightLinger = 1.5f;
// Shifts the rig 12 units towards negative x and 12 towards positive z of the spot that would
// centre the room's floor.
const glm::vec3 kRoomOffset{-12, 0, 12};
// Following a guest: the zoom closes in after a moment, and the rig catches up ever faster.
constexpr float kFollowSize = 12, kFollowZoomSeconds = 1, kFollowZoomDelay = 0.5f, kFollowStartRate = 3;
constexpr float kUnfollowSize = 23;

}  // namespace

void CameraController::SetWorldVisibility(bool visible) { myCamera->farClip = visible ? kVisibleFar : kHiddenFar; }

void CameraController::SnapOrthographicSize(float value) {
  // A tween still running would overwrite the snapped size on its next step.
  tweenOrthoSize.Kill();
  myCamera->orthographicSize = value;
}

void CameraController::TweenOrthographicSize(float value, float timeLength, float delay) {
  // Only one size tween runs at a time, so the latest request wins, even over one still waiting
  // out its delay.
  tweenOrthoSize.Kill();
  engine::Camera* camera = myCamera;
  tweenOrthoSize = engine::To<float>(
      *camera, [camera] { return camera->orthographicSize; }, [camera](float v) { camera->orthographicSize = v; },
      value, timeLength);
  if (delay > 0) tweenOrthoSize.Delay(delay);
}

void CameraController::TweenOrthographicSizeAuto(float value) { TweenOrthographicSize(value, kAutoSizeSeconds); }

void CameraController::RevertToUserOrthographicSize() { TweenOrthographicSize(orthoSizeUser, kRevertSeconds); }

void CameraController::SetFingerDrag(bool state) { fingerDragEnabled = state; }

// Turning the pinch back on also glides the size to the user's own, replacing any size tween in
// progress; turning it off leaves the size alone.
void CameraController::SetFingerPinch(bool state) {
  fingerPinchEnabled = state;
  if (state) TweenOrthographicSize(orthoSizeUser, kRevertSeconds);
}

// Uses the rig's current forward direction, so the result fits the tilt at the moment of the call.
glm::vec3 CameraController::RigPositionOver(glm::vec3 target, glm::vec3 offset) const {
  return camera::RigPositionOver(target, myTransform->Forward(), offset, camera::kRigHeight);
}

// The flags tell a hold taken by a focus move from a drag switched off through SetFingerDrag,
// which stays off here. Calling this with nothing held changes nothing.
void CameraController::ReleaseFocusHolds() {
  if (focusHoldsDrag_) fingerDragEnabled = true;
  if (focusShowsSpotlight_ && hooks.hideSpotlight) hooks.hideSpotlight(0);
  focusHoldsDrag_ = false;
  focusShowsSpotlight_ = false;
}

void CameraController::KillRigTweens() {
  engine::KillTweens(*myTransform);
  // What a move that was cut short held would otherwise stay held: its completion never runs.
  ReleaseFocusHolds();
}

void CameraController::FocusOnObject(engine::Transform& target, glm::vec3 posOffset, bool focusVignette,
                                     bool moveBackAfterwards, float tweenTime, float anchorPosYOffset,
                                     bool disableFingerDrag) {
  CancelClientFocus();
  // Read before the new move starts, so a move that returns goes back to where the rig stood at
  // the call, even if that was partway through an earlier move.
  const glm::vec3 remembered = myTransform->Position();
  // Must come before the holds are taken below, since it releases whatever is held and would free
  // the drag again at once.
  KillRigTweens();
  if (disableFingerDrag) {
    fingerDragEnabled = false;
    focusHoldsDrag_ = true;
  }
  if (focusVignette && hooks.showSpotlight) {
    hooks.showSpotlight(anchorPosYOffset);
    // Set only when the hook has really shown the spotlight, so every later hide matches a show.
    focusShowsSpotlight_ = true;
  }
  engine::Transform* rig = myTransform;
  engine::Move(*rig, RigPositionOver(target.Position(), posOffset), tweenTime)
      .Ease(engine::Ease::OutCubic)
      .Then([this, rig, remembered, moveBackAfterwards, tweenTime] {
        // A one-way move frees the drag on arrival and lets the spotlight linger for 1.5 s. A
        // returning move keeps both holds through the wait: the spotlight goes as the way back
        // starts, the drag is freed when it ends. With a tweenTime of 0.7 the drag is held for 0.7
        // + 1.25 + 0.7 = 2.65 s.
        if (!moveBackAfterwards) {
          if (focusHoldsDrag_) fingerDragEnabled = true;
          if (focusShowsSpotlight_ && hooks.hideSpotlight) hooks.hideSpotlight(kSpotlightLinger);
          focusHoldsDrag_ = focusShowsSpotlight_ = false;
          return;
        }
        engine::Move(*rig, remembered, tweenTime)
            .Ease(engine::Ease::OutCubic)
            .Delay(kReturnDelay)
            .OnStart([this] {
              if (focusShowsSpotlight_ && hooks.hideSpotlight) hooks.hideSpotlight(0);
              focusShowsSpotlight_ = false;
            })
            .Then([this] {
              if (focusHoldsDrag_) fingerDragEnabled = true;
              focusHoldsDrag_ = false;
            });
      });
}

void CameraController::FocusOnObject(engine::Transform& target) {
  FocusOnObject(target, glm::vec3(0), false, false, kFocusSeconds, 0, true);
}

void CameraController::FocusOnObjectWithVignette(engine::Transform& target) {
  FocusOnObject(target, glm::vec3(0), true, false, kFocusSeconds, 0, true);
}

void CameraController::FocusOnGenerator(int generatorNo) {
  // With no lookup wired, or no floor for that number, nothing happens: a guest being followed
  // stays followed.
  engine::Transform* floor = roomFloor ? roomFloor(generatorNo) : nullptr;
  if (floor) FocusOnObject(*floor, kRoomOffset, false, false, kFocusSeconds, 0, true);
}

void CameraController::SnapOnObject(engine::Transform& target, glm::vec3 posOffset) {
  // The following routine and any rig tween both write the rig's position, so either would pull it
  // off the snapped spot in later frames.
  CancelClientFocus();
  KillRigTweens();
  myTransform->SetPosition(RigPositionOver(target.Position(), posOffset));
}

bool CameraController::FollowingClient() const {
  // A handle can outlast its routine, so a set handle alone does not prove that the following
  // still runs.
  return focusOnClientRoutine && GetWorld().Routines().IsRunning(focusOnClientRoutine);
}

// Switching guests replaces the old routine, so two never steer the rig at once. BeginStroke
// relies on clientInFocus being set here. The routine keeps a pointer to the guest, who must exist
// until the following stops.
void CameraController::StartClientFocus(engine::Transform& focusClient, glm::vec3 focusOffset) {
  orthoSizeBeforeFocus = myCamera->orthographicSize;
  if (FollowingClient()) GetWorld().Routines().Kill(focusOnClientRoutine);
  focusOnClientRoutine = StartRoutine(FocusOnClientRoutine(this, &focusClient, focusOffset));
  clientInFocus = &focusClient;
}

void CameraController::CancelClientFocus() {
  // Focus moves and snaps call this every time; without the early return each would also tween the
  // size to 23 when no guest was followed.
  if (!FollowingClient()) return;
  clientInFocus = nullptr;
  GetWorld().Routines().Kill(focusOnClientRoutine);
  focusOnClientRoutine = {};
  TweenOrthographicSize(kUnfollowSize, kRevertSeconds);
}

// Runs until killed by CancelClientFocus or a new StartClientFocus. The rate starts at 3 and grows
// by 1 each second, so at 60 frames a second the rig covers about 5 % of the remaining gap per
// frame at first and about 22 % after ten seconds.
engine::Routine CameraController::FocusOnClientRoutine(CameraController* self, engine::Transform* client,
                                                       glm::vec3 offset) {
  self->TweenOrthographicSize(kFollowSize, kFollowZoomSeconds, kFollowZoomDelay);
  float rate = kFollowStartRate;
  while (true) {
    co_await engine::NextFrame();
    const float dt = self->GetWorld().GetClock().DeltaTime();
    rate += dt;
    const glm::vec3 over = self->RigPositionOver(client->Position(), offset);
    self->myTransform->SetPosition(camera::Lerp(self->myTransform->Position(), over, dt * rate));
  }
}

void CameraController::FollowPoint(std::function<glm::vec3()> target) {
  StopFollowingPoint();
  followPointRoutine_ = StartRoutine(FollowPointRoutine(this, std::move(target)));
}

void CameraController::StopFollowingPoint() {
  if (FollowingPoint()) GetWorld().Routines().Kill(followPointRoutine_);
  followPointRoutine_ = {};
}

bool CameraController::FollowingPoint() const {
  return followPointRoutine_ && GetWorld().Routines().IsRunning(followPointRoutine_);
}

// The target function is taken by value because the coroutine keeps its parameters across waits; a
// reference could outlive the caller's function. It is called every frame, so what it captures
// must last until StopFollowingPoint.
engine::Routine CameraController::FollowPointRoutine(CameraController* self, std::function<glm::vec3()> target) {
  while (true) {
    self->myTransform->SetPosition(self->RigPositionOver(target()));
    co_await engine::NextFrame();
  }
}

glm::vec2 CameraController::WorldToCanvasPosition(glm::vec3 worldPos) const {
  const glm::vec3 v = myCamera->WorldToViewportPoint(worldPos);
  const glm::vec2 size = hooks.canvasSize ? hooks.canvasSize() : engine::Camera::ScreenSize();
  // Moves the origin from the viewport's corner to the canvas centre: on a 1000 by 2000 canvas,
  // viewport (0.75, 0.5) becomes (250, 0).
  return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2};
}

bool CameraController::PositionVisibility(glm::vec3 pos) const { return myCamera->SeesPoint(pos); }

glm::vec2 CameraController::LocalToGlobalCanvasPosition(const engine::RectTransform& rt,
                                                        const engine::RectTransform& uiRoot) const {
  glm::vec2 sum(0);
  // Averaging the four corners gives the rectangle's centre in the root's space, wherever its
  // pivot lies.
  for (glm::vec3 corner : rt.WorldCorners()) sum += glm::vec2(uiRoot.InverseTransformPoint(corner));
  return sum / 4.0f;
}

glm::vec2 CameraController::LocalToGlobalCanvasSizeDelta(const engine::RectTransform& rt,
                                                         const engine::RectTransform& uiRoot) const {
  // Extreme starting values let the first corner replace both. The result is an upright bounding
  // box, so a rotated element measures larger than its own sides.
  glm::vec2 low(1e30f), high(-1e30f);
  for (glm::vec3 corner : rt.WorldCorners()) {
    const glm::vec2 local(uiRoot.InverseTransformPoint(corner));
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  return high - low;
}

std::optional<glm::vec3> CameraController::GroundPointAt(glm::vec2 screenPos) const {
  const engine::Ray ray = myCamera->ScreenPointToRay(screenPos);
  // Empty when the ray does not meet the ground.
  return camera::GroundPoint(ray.origin, ray.direction);
}

glm::vec3 CameraController::GetAlignedCameraPositionForScreenPosition(glm::vec2 screenPos, bool inverted) const {
  // Mirrors the point through the screen's centre: on a 1000 by 2000 screen, (200, 500) becomes
  // (800, 1500).
  if (inverted) screenPos = engine::Camera::ScreenSize() - screenPos;
  const std::optional<glm::vec3> ground = GroundPointAt(screenPos);
  // With no ground under the point the rig's present position is returned, so a caller moving
  // there stays put.
  return ground ? RigPositionOver(*ground) : myTransform->Position();
}

}  // namespace paw
