// Static scenery seen from one fixed direction (the hotel's camera turns but never rotates): triangles that
// face away are dropped for good when the batch is built, and the rest are grouped by squares of the floor
// plan so that a frame draws only the squares on screen, as few ranges as possible. Built once per bake of
// the scenery; drawn every frame with SceneryRenderer's programs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/scenery_renderer.h"

namespace engine {

class SceneryBatch {
 public:
  SceneryBatch() = default;
  // `viewDirection` is the camera's forward axis. Triangles keep their order within a square, so layered
  // floors (later ones on top) still draw in the order they were built. `square` is in world units.
  SceneryBatch(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices, glm::vec3 viewDirection,
               float square = 6);

  // Draws the squares whose bounds reach the view of an orthographic camera; returns the triangles drawn.
  // With `ground` the batch is lit by that light map.
  size_t Draw(SceneryRenderer& renderer, const ViewCamera& camera, const SceneLight& light,
              const GroundMap* ground = nullptr) const;

  size_t TriangleCount() const { return triangles_; }

 private:
  struct Chunk {
    uint32_t first, count;
    glm::vec3 low, high;
  };
  Mesh mesh_;
  std::vector<Chunk> chunks_;
  size_t triangles_ = 0;
};

}  // namespace engine
