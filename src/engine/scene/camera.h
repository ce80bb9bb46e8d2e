// Camera: a component that turns the world into the screen and back. It looks along its object's +z
// with y up. An orthographic size is half the view's height in world units; a field of view is the
// vertical angle in degrees. The screen is the game's portrait screen in its own pixels, origin at
// the bottom left; viewport coordinates run 0..1 over it.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/component.h"
#include "engine/scene/physics.h"

namespace engine {

class Camera : public Component {
 public:
  bool orthographic = false;
  float orthographicSize = 5;
  float fieldOfView = 60;
  float nearClip = 0.3f;
  float farClip = 1000;

  // The screen this camera draws to, in the game's pixels; set by the app when the window changes.
  static void SetScreenSize(glm::vec2 size);
  static glm::vec2 ScreenSize();
  float Aspect() const;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* Main();

  // Worked out again only when the camera has moved or turned since the last call.
  glm::mat4 View() const;
  glm::mat4 Projection() const;
  glm::mat4 ViewProjection() const { return Projection() * View(); }

  // x and y in 0..1 over the view, z the distance in world units in front of the camera.
  glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // Whether the point falls inside the view's rectangle (at any distance).
  bool SeesPoint(glm::vec3 world) const;
  // The point at viewport (x, y) and distance z in front of the camera.
  glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
  Ray ViewportPointToRay(glm::vec2 viewport) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct ViewKept {
    bool known = false;
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::mat4 view{1};
  };
  mutable ViewKept kept_;
};

}  // namespace engine
