/*
 * Converts points between world, viewport and screen space, and keeps the list of enabled cameras
 * that Main searches. World points go through View and Projection, while the way back is computed
 * directly from the lens settings and the object's position and rotation. The screen size is
 * shared by all cameras, so changing it changes the aspect of each.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {
namespace {

// The game's portrait screen: 1080 wide; the app sets the height from the window's shape.
glm::vec2 screenSize{1080, 1920};
// Plain pointers in the order of enabling. A camera must pass through OnDisable before it is
// destroyed, or Main would follow a dangling pointer.
std::vector<Camera*> enabledCameras;

}  // namespace

void Camera::SetScreenSize(glm::vec2 size) { screenSize = size; }

glm::vec2 Camera::ScreenSize() { return screenSize; }

// 1080 by 1920 gives 0.5625. A height of zero gives 1 instead of a division by zero.
float Camera::Aspect() const { return screenSize.y > 0 ? screenSize.x / screenSize.y : 1.0f; }

Camera* Camera::Main() {
  for (Camera* c : enabledCameras) {
    if (c->GetObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() {
  enabledCameras.erase(std::remove(enabledCameras.begin(), enabledCameras.end(), this), enabledCameras.end());
}

glm::mat4 Camera::View() const {
  const Transform& t = GetTransform();
  const glm::vec3 position = t.Position();
  const glm::quat rotation = t.Rotation();
  // Compared exactly, so the smallest move or turn rebuilds the matrix. Scale is not compared
  // because the view does not use it.
  if (kept_.known && position == kept_.position && rotation == kept_.rotation) return kept_.view;
  // The camera's frame without its scale.
  const glm::mat4 frame = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
  kept_ = {true, position, rotation, glm::inverse(frame)};
  return kept_.view;
}

glm::mat4 Camera::Projection() const {
  if (orthographic) {
    // With size 5 and aspect 0.5625 the view spans 5 units up and down and 2.8125 to each side.
    float h = orthographicSize, w = orthographicSize * Aspect();
    return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
  glm::vec4 view = View() * glm::vec4(world, 1);
  glm::vec4 clip = Projection() * view;
  // In perspective, w is zero for a point in the camera's own plane, so the division is skipped
  // there.
  glm::vec2 ndc = std::abs(clip.w) > 1e-12f ? glm::vec2(clip) / clip.w : glm::vec2(clip);
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

bool Camera::SeesPoint(glm::vec3 world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * screenSize.x, v.y * screenSize.y, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
  glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
  glm::vec3 local;
  if (orthographic) {
    local = {ndc.x * orthographicSize * Aspect(), ndc.y * orthographicSize, viewport.z};
  } else {
    // With a 60 degree field of view this is about 0.577, so at distance 10 the top edge lies
    // about 5.77 units above the axis.
    float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {ndc.x * tanHalf * Aspect() * viewport.z, ndc.y * tanHalf * viewport.z, viewport.z};
  }
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return ViewportToWorldPoint({screen.x / screenSize.x, screen.y / screenSize.y, screen.z});
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
  glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClip});
  // Orthographic rays are all parallel; perspective ones fan out, so their direction comes from
  // two depths on the same viewport point.
  if (orthographic) return {nearPoint, GetTransform().Forward()};
  glm::vec3 farPoint = ViewportToWorldPoint({viewport, nearClip + 1});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  return ViewportPointToRay({screen.x / screenSize.x, screen.y / screenSize.y});
}

}  // namespace engine
