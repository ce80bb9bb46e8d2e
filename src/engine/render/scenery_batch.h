// Static scenery seen from one fixed direction (the hotel's camera turns but never rotates): triangles that
// face away are dropped for good when the batch is built, and the rest are grouped by squares of the floor
// plan so that a frame draws only the squares on screen, as few ranges as possible. Built once per bake of
// the scenery; drawn every frame with SceneryRenderer's programs.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/render/large_storage.h"
#include "engine/render/mesh.h"
#include "engine/render/scenery_renderer.h"

namespace engine {

// A square of the floor plan: its triangles' run of the index list, the box around them, and which square it is
// (counted in squares from the origin along x and z).
struct SceneryChunk {
  uint32_t first, count;
  glm::vec3 low, high;
  glm::ivec2 square;
};

// A batch's geometry made ready for the GPU: the triangles that face the eye grouped by squares (in order
// of x, then z), and only the vertices they use. Plain data, made on any thread; its big lists go back to the
// system when freed.
struct PreparedScenery {
  LargeVector<SceneryVertex> vertices;
  LargeVector<uint32_t> indices;
  std::vector<SceneryChunk> chunks;
};

// Room for preparing scenery again and again (the moving props, placed anew at every frame they move): the
// result and the working lists keep their capacity from one preparation to the next, so that one of about the
// last one's size allocates nothing.
struct SceneryWorkspace {
  PreparedScenery prepared;
  LargeVector<uint32_t> facing, order, firstOfSquare, next;
  LargeVector<glm::ivec2> squareOf;
  LargeVector<std::byte> packed;  // the vertices as the GPU takes them
};

// `viewDirection` is the camera's forward axis. Triangles keep their order within a square, so layered
// floors (later ones on top) still draw in the order they were built. `square` is in world units.
PreparedScenery PrepareScenery(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                               glm::vec3 viewDirection, float square = 6);
// The same, into `work.prepared`.
void PrepareScenery(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices, glm::vec3 viewDirection,
                    float square, SceneryWorkspace& work);

// Joins batches prepared apart (the pieces of a level, each on its own worker) into the one that their
// scenery as a whole would give: each square holds the parts' triangles in the parts' order.
PreparedScenery JoinScenery(std::span<const PreparedScenery> parts);

class SceneryBatch {
 public:
  SceneryBatch() = default;
  SceneryBatch(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices, glm::vec3 viewDirection,
               float square = 6);
  // Uploads geometry prepared ahead (the GL thread's only share of the work).
  explicit SceneryBatch(const PreparedScenery& prepared);

  // Makes the batch again from new geometry, in the storage it already has on both sides (its workspace,
  // kept from one rebuild to the next, and its GL buffers, written over).
  void Rebuild(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices, glm::vec3 viewDirection,
               float square = 6);
  // Lets the workspace go, for a batch that is seldom rebuilt: the next rebuild makes another.
  void ReleaseWorkspace() { work_.reset(); }

  // Draws the squares whose bounds reach the view of an orthographic camera; returns the triangles drawn.
  // With `ground` the batch is lit by that light map.
  size_t Draw(SceneryRenderer& renderer, const ViewCamera& camera, const SceneLight& light,
              const GroundMap* ground = nullptr) const;

  size_t TriangleCount() const { return triangles_; }

 private:
  Mesh mesh_;
  std::vector<SceneryChunk> chunks_;
  size_t triangles_ = 0;
  std::unique_ptr<SceneryWorkspace> work_;  // only for a batch that is rebuilt
};

}  // namespace engine
