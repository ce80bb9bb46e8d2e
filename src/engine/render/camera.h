// Cameras for the world: left-handed, y up, +z forward; Euler angles in degrees applied z, then x, then y.
// A ViewCamera is a value recomputed whenever its placement changes; renderers read its matrices and axes.
#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The rotation of Euler angles (degrees about x, y and z) applied z, then x, then y.
glm::mat4 EulerRotation(glm::vec3 degrees);

struct ViewCamera {
  glm::mat4 view{1};
  glm::mat4 projection{1};
  glm::mat4 viewProjection{1};
  glm::vec3 position{0};
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::vec3 forward{0, 0, 1};

  // `halfHeight` is the orthographic size: half the view's height in world units. `aspect` is width over height.
  static ViewCamera Orthographic(glm::vec3 position, glm::vec3 eulerDegrees, float halfHeight, float aspect, float near,
                                 float far);
  static ViewCamera Perspective(glm::vec3 position, glm::vec3 eulerDegrees, float fieldOfViewDegrees, float aspect,
                                float near, float far);

  // Where a world point lands: x and y from -1 to 1 across the view (y up), z the depth from -1 to 1.
  glm::vec3 Project(glm::vec3 world) const;
  // The same point on a screen of `size` units with its origin at the bottom left (where world sprites such
  // as a guest's thought bubble are drawn by the batcher).
  glm::vec2 ToScreen(glm::vec3 world, glm::vec2 size) const;
  // Whether a point, with a margin of `radius` world units round it, falls in the view: what is off screen
  // need not cost a draw.
  bool Sees(glm::vec3 world, float radius) const;
};

}  // namespace engine
