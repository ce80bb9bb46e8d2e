/*
 * Turns camera input into positions, moves and sizes with plain functions that keep nothing
 * between calls, so the caller carries the zoom size and the smoothed values from frame to frame.
 * A drag runs through three steps: ProjectDrag lays it on the ground, DragSmoothing gives the
 * factor to blend it with, and DragStep turns the blended drag into a rig move.
 */
#include "game/world/camera_rules.h"

#include <algorithm>
#include <string>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace paw::camera {
namespace {

// Smoothing rates of the drag (per second): while a finger moves it, and while it glides.
constexpr float kDragFollowRate = 15, kDragGlideRate = 5;
constexpr float kRestingDeltaSquared = 0.01f;
constexpr int kNightPhase = 2;
constexpr float kDragFactorCap = 23;

}  // namespace

glm::vec3 Lerp(glm::vec3 from, glm::vec3 to, float factor) {
  return glm::mix(from, to, std::clamp(factor, 0.0f, 1.0f));
}

float Lerp(float from, float to, float factor) { return from + (to - from) * std::clamp(factor, 0.0f, 1.0f); }

glm::vec3 RigPositionOver(glm::vec3 target, glm::vec3 forward, glm::vec3 offset, float rigHeight) {
  // Length along `forward` from rig height down to the target. With the target at y 0, height 60
  // and forward (0, -0.6, 0.8) it is 100, so the rig stands 80 behind in z. A level forward would
  // divide by zero.
  const float along = (rigHeight - target.y) / -forward.y;
  return {target.x - along * forward.x + offset.x, rigHeight, target.z - along * forward.z + offset.z};
}

glm::vec3 ClampToBounds(glm::vec3 rig) {
  return {std::clamp(rig.x, kBoundsX.x, kBoundsX.y), rig.y, std::clamp(rig.z, kBoundsZ.x, kBoundsZ.y)};
}

glm::vec3 ProjectDrag(glm::vec2 screenDelta, glm::vec3 rigRight, glm::vec3 rigForward, float size) {
  // The cap never bites within the zoom's range: the factor is size / 23 there.
  const float factor = std::min(kDragFactorCap, size / kRestSize);
  auto flat = [](glm::vec3 v) {
    v.y = 0;
    const float length = glm::length(v);
    // An axis pointing straight up or down has no flat part; it stays zero instead of becoming
    // NaN.
    return length > 0 ? v / length : v;
  };
  return factor * (screenDelta.x * flat(rigRight) + 2 * screenDelta.y * flat(rigForward));
}

float DragSmoothing(float frameSeconds, glm::vec2 screenDelta) {
  // Resting means under 0.1 units this frame. At 1/60 s the factor is 0.25 while following and
  // about 0.083 while gliding.
  const bool resting = glm::dot(screenDelta, screenDelta) < kRestingDeltaSquared;
  return std::clamp(frameSeconds * (resting ? kDragGlideRate : kDragFollowRate), 0.0f, 1.0f);
}

std::optional<glm::vec3> DragStep(glm::vec3 smoothedDrag) {
  if (glm::dot(smoothedDrag, smoothedDrag) <= kDragStopSquared) return std::nullopt;
  return -kDragMove * smoothedDrag;
}

float PinchSize(float size, float smoothedPinch) {
  // Spreading the fingers shrinks the size, which zooms in: a pinch of 1.5 takes 23 to 13.
  return std::clamp(size + (smoothedPinch - 1) * -kPinchZoom, kMinSize, kMaxSize);
}

float DoubleTapSize(float size, float smoothedDelta, float screenHeight) {
  if (screenHeight <= 0) return std::clamp(size, kMinSize, kMaxSize);
  return std::clamp(size + smoothedDelta * kDoubleTapZoom / screenHeight, kMinSize, kMaxSize);
}

std::optional<glm::vec3> GroundPoint(glm::vec3 origin, glm::vec3 direction) {
  if (std::abs(direction.y) < 1e-6f) return std::nullopt;
  const float distance = -origin.y / direction.y;
  // A negative distance puts the plane behind the origin.
  if (distance < 0) return std::nullopt;
  return origin + distance * direction;
}

int RoomInName(std::string_view name, int roomCount) {
  for (int n = roomCount; n >= 1; --n)
    if (name.find("Gen " + std::to_string(n)) != std::string_view::npos) return n;
  return 0;
}

float LightRayTargetAlpha(glm::vec2 rayLocal, glm::vec2 limits, int dayPhase) {
  return rayLocal.x < limits.x && rayLocal.y < limits.y && dayPhase >= kNightPhase ? 0.0f : 1.0f;
}

}  // namespace paw::camera
