/*
 * Turns a placement in degrees and a choice of lens into the matrices and axes of a view, and
 * answers where world points land in it. Both factories differ only in the projection they build
 * and share one helper for the rest. Projection, screen mapping and the visibility test then work
 * from the stored product of the two matrices, so a changed placement needs a newly made camera.
 */
#include "engine/render/camera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace engine {
namespace {

// The columns of a rotation matrix are the turned x, y and z axes, which gives right, up and
// forward directly. Passing the turned up to lookAtLH, not the world's, keeps roll and still works
// when the camera looks straight down.
ViewCamera Placed(glm::vec3 position, glm::vec3 eulerDegrees, const glm::mat4& projection) {
  ViewCamera c;
  glm::mat4 turn = EulerRotation(eulerDegrees);
  c.position = position;
  c.right = glm::vec3(turn[0]);
  c.up = glm::vec3(turn[1]);
  c.forward = glm::vec3(turn[2]);
  c.view = glm::lookAtLH(position, position + c.forward, c.up);
  c.projection = projection;
  c.viewProjection = projection * c.view;
  return c;
}

}  // namespace

// With column vectors the rightmost factor acts first, hence z, x, y. For example (90, 0, 0) turns
// +z into (0, -1, 0), so a positive x angle looks down.
glm::mat4 EulerRotation(glm::vec3 degrees) {
  glm::mat4 one(1);
  return glm::rotate(one, glm::radians(degrees.y), {0, 1, 0}) * glm::rotate(one, glm::radians(degrees.x), {1, 0, 0}) *
         glm::rotate(one, glm::radians(degrees.z), {0, 0, 1});
}

ViewCamera ViewCamera::Orthographic(glm::vec3 position, glm::vec3 eulerDegrees, float halfHeight, float aspect,
                                    float near, float far) {
  // A half height of 5 at aspect 1.6 gives a half width of 8, a view 16 units wide and 10 high.
  float halfWidth = halfHeight * aspect;
  return Placed(position, eulerDegrees, glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far));
}

ViewCamera ViewCamera::Perspective(glm::vec3 position, glm::vec3 eulerDegrees, float fieldOfViewDegrees, float aspect,
                                   float near, float far) {
  // The angle is the vertical one, the width following from the aspect. `near` must be above zero
  // for the depth mapping to work.
  return Placed(position, eulerDegrees, glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, near, far));
}

// The divide changes nothing for an orthographic view, where w is 1. In perspective w is the
// distance along forward, so the result only makes sense for points in front of the camera.
glm::vec3 ViewCamera::Project(glm::vec3 world) const {
  glm::vec4 clip = viewProjection * glm::vec4(world, 1);
  return glm::vec3(clip) / clip.w;
}

// Moves -1..1 to 0..size: the centre of an 800 by 600 screen comes out as (400, 300).
glm::vec2 ViewCamera::ToScreen(glm::vec3 world, glm::vec2 size) const {
  return (glm::vec2(Project(world)) + 1.0f) * 0.5f * size;
}

// Tests x and y against the view's sides, widened by the radius as it appears at the point's own
// depth. The near and far planes play no part.
bool ViewCamera::Sees(glm::vec3 world, float radius) const {
  const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
  // In perspective a point level with the camera or behind it has no usable place on screen, and
  // dividing by its w would mirror it into view or blow up.
  if (clip.w <= 0) return false;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Stepping along right and up keeps the depth, so the difference is the radius in view units on
  // each axis. In an orthographic view of half height 5 and aspect 1, a radius of 1 gives a reach
  // of 0.2, and points out to 1.2 still count.
  const glm::vec4 edge = viewProjection * glm::vec4(world + radius * right + radius * up, 1);
  const glm::vec2 reach = glm::abs(glm::vec2(edge) / edge.w - ndc);
  return std::abs(ndc.x) <= 1 + reach.x && std::abs(ndc.y) <= 1 + reach.y;
}

}  // namespace engine
