// The camera controller's fingers: the drag and the double-tap zoom from each finger's update, the pinch from
// the gesture, and taps, which a raycast routes to what the tapped object stands for.
#include <string_view>

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/world/camera_controller.h"
#include "game/world/camera_rules.h"
#include "game/world/tap_effect.h"

namespace paw {
namespace {

bool Contains(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

bool IsFirst(const engine::Finger& finger) { return finger.index <= 0; }

}  // namespace

void CameraController::HandleFingerUpdate(const engine::Finger& finger) {
  const bool doubleTapTouch = doubleTapToZoom && finger.tapCount == 1;
  if (IsFirst(finger) && !finger.startedOverInterface && !doubleTapTouch) {
    const bool dragging = finger.ScaledSwipeDistanceSquared() > camera::kDragSwipeSquared || finger.old;
    if (dragging && !DogShowOpen()) fingerDragRaw = {finger.ScreenDelta().x, finger.ScreenDelta().y, 0};
  }
  if (finger.down) {
    if (hooks.hideTooltip) hooks.hideTooltip();
    if (finger.tapCount == 1 && doubleTapToZoom && !finger.startedOverInterface) {
      doubleTapZoomingActive = true;
      fingerDoubleTapZoomPos = finger.screenPosition;
      fingerDoubleTapZoomPosInverted = engine::Camera::ScreenSize() - finger.screenPosition;
    }
  }
  if (finger.up) {
    fingerDoubleTapZoomRaw = 0;
    doubleTapZoomingActive = false;
  } else if (doubleTapZoomingActive && doubleTapToZoom) {
    fingerDoubleTapZoomRaw = finger.ScreenDelta().y;
  } else {
    fingerDoubleTapZoomRaw = 0;
  }
}

void CameraController::HandleFingerGesture(engine::Touch::FingerList fingers) {
  // Two or more fingers, or the one lifting, end a touch.
  const bool ending = fingers.size() >= 2 || (fingers.size() == 1 && fingers[0]->up);
  if (ending && !DogShowOpen()) {
    touchingClient = false;
    if (clientBeingTouched) EndStroke(*fingers[0]);
  }
  if (fingers.size() == 1) BeginStroke(*fingers[0]);
  KeepStroking(fingers);
  if (touch_) {
    const float pinch = touch_->PinchScale(fingers);
    fingerPinchRaw = pinch * pinch;
    fingerPinchPos = touch_->ScreenCenter(fingers);
  }
}

void CameraController::HandleFingerTap(const engine::Finger& finger) {
  // With double-tap zoom on, a single tap waits for its finger to expire (no second touch followed).
  if (!doubleTapToZoom) ProcessTap(finger);
}

void CameraController::HandleFingerExpired(const engine::Finger& finger) {
  if (doubleTapToZoom) ProcessTap(finger);
}

void CameraController::ProcessTap(const engine::Finger& finger) {
  if (finger.tapCount != 1 || !IsFirst(finger)) return;
  if (finger.ScaledSwipeDistanceSquared() >= camera::kDragSwipeSquared) return;
  if (finger.startedOverInterface || (touch_ && touch_->IsOverInterface(finger))) return;
  if (DogShowOpen()) return;
  const engine::Ray ray = myCamera->ScreenPointToRay(finger.screenPosition);
  const uint32_t mask = tapDogsToViewProfile ? kTapMaskWithGuests : kTapMask;
  const std::optional<glm::vec3> ground = camera::GroundPoint(ray.origin, ray.direction);
  const std::optional<engine::RaycastHit> hit = GetWorld().GetPhysics().Raycast(ray, kTapReach, mask);
  if (!hit) {
    if (ground && hooks.showTap) hooks.showTap(*ground, nullptr);
    return;
  }
  RouteHit(*hit->object, ground.value_or(hit->point));
}

// How far from a box's middle its other probe points lie, as a fraction of its size.
constexpr float kBoxProbe = 0.3f;

std::vector<CameraController::Tappable> CameraController::TappableObjects() const {
  std::vector<Tappable> found;
  const uint32_t mask = tapDogsToViewProfile ? kTapMaskWithGuests : kTapMask;
  const glm::vec2 screen = engine::Camera::ScreenSize();
  const engine::Physics& physics = GetWorld().GetPhysics();
  for (const engine::Collider* collider : physics.Colliders()) {
    engine::Object& object = collider->GetObject();
    if ((engine::LayerBit(object.Layer()) & mask) == 0) continue;
    // The middle first; a wide box (a room's floor) is also tried at points around it, since its middle
    // may lie off screen or under the interface while the rest of it is in view.
    std::vector<glm::vec3> points{collider->GetTransform().Position()};
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(collider)) {
      points.front() = collider->GetTransform().TransformPoint(box->center);
      for (float x : {-kBoxProbe, 0.0f, kBoxProbe})
        for (float z : {-kBoxProbe, 0.0f, kBoxProbe})
          if (x != 0 || z != 0)
            points.push_back(collider->GetTransform().TransformPoint(box->center + box->size * glm::vec3(x, 0, z)));
    } else if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(collider)) {
      points.front() = collider->GetTransform().TransformPoint(sphere->center);
    }
    for (const glm::vec3& probe : points) {
      const glm::vec3 at = myCamera->WorldToScreenPoint(probe);
      if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > screen.x || at.y > screen.y) continue;
      const glm::vec2 point(at.x, at.y);
      if (touch_ && touch_->IsOverInterface(point)) continue;
      const std::optional<engine::RaycastHit> hit = physics.Raycast(myCamera->ScreenPointToRay(point), kTapReach, mask);
      if (!hit || hit->collider != collider) continue;
      found.push_back({object.Name(), point});
      break;
    }
  }
  return found;
}

bool CameraController::RouteHit(engine::Object& hit, glm::vec3 groundPoint) {
  const std::string_view name = hit.Name();
  auto whiteRing = [&] {
    if (hooks.showTap) hooks.showTap(groundPoint, nullptr);
  };
  // Where the ring is white, the object's outline flashes too (when it has one).
  auto highlight = [&] {
    if (auto* effect = hit.GetComponent<TapEffect>()) effect->Highlight();
  };
  auto greenRing = [&] {
    if (hooks.showTap) hooks.showTap(hit.GetTransform().Position(), &hit);
  };
  if (Contains(name, "Construction")) {
    if (!routes.construction) return false;
    routes.construction(hit);
    whiteRing();
    return true;
  }
  if (Contains(name, "Dividend")) {
    if (!routes.dividend) return false;
    routes.dividend(hit);
    whiteRing();
    return true;
  }
  // A guest or a pigeon that does not act falls through to the later rows.
  if (Contains(name, "Dog") && routes.dog && routes.dog(hit)) {
    greenRing();
    return true;
  }
  if (Contains(name, "Pigeon") && routes.pigeon && routes.pigeon(hit)) return true;
  if (Contains(name, "Hotel Sign")) {
    if (!routes.hotelSign || !routes.hotelSign(hit)) return false;
    greenRing();
    return true;
  }
  if (!Contains(name, "Ground")) return false;
  if (Contains(name, "Office")) {
    if (!routes.office || !routes.office(hit)) return false;
    whiteRing();
    highlight();
    return true;
  }
  if (Contains(name, "Icon")) {
    if (!routes.icon || !routes.icon(hit)) return false;
    whiteRing();
    highlight();
    return true;
  }
  const int room = camera::RoomInName(name, routes.roomCount);
  if (room == 0 || !routes.room) return false;
  if (routes.room(room, hit)) {
    whiteRing();
    highlight();
  }
  return true;
}

}  // namespace paw
