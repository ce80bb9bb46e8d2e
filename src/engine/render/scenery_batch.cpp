#include "engine/render/scenery_batch.h"

#include <cmath>
#include <map>
#include <utility>

#include <meshoptimizer.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

SceneryBatch::SceneryBatch(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                           glm::vec3 viewDirection, float square) {
  std::map<std::pair<int, int>, std::vector<uint32_t>> squares;
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t* ix = &indices[t];
    glm::vec3 a = vertices[ix[0]].position, b = vertices[ix[1]].position, c = vertices[ix[2]].position;
    // Clockwise is the front in a left-handed world, so a front face's cross product points away from the eye.
    if (glm::dot(glm::cross(b - a, c - a), viewDirection) >= 0) continue;
    auto& bucket = squares[{static_cast<int>(std::floor(a.x / square)), static_cast<int>(std::floor(a.z / square))}];
    bucket.insert(bucket.end(), ix, ix + 3);
  }
  std::vector<uint32_t> kept;
  for (auto& [key, bucket] : squares) {
    Chunk chunk{static_cast<uint32_t>(kept.size()), static_cast<uint32_t>(bucket.size()), glm::vec3(1e30f),
                glm::vec3(-1e30f)};
    for (uint32_t i : bucket) {
      chunk.low = glm::min(chunk.low, vertices[i].position);
      chunk.high = glm::max(chunk.high, vertices[i].position);
    }
    chunks_.push_back(chunk);
    kept.insert(kept.end(), bucket.begin(), bucket.end());
  }
  triangles_ = kept.size() / 3;
  // Vertices no kept triangle uses are dropped, the rest put in the order they are first read.
  std::vector<SceneryVertex> used(vertices.size());
  used.resize(meshopt_optimizeVertexFetch(used.data(), kept.data(), kept.size(), vertices.data(), vertices.size(),
                                          sizeof(SceneryVertex)));
  mesh_ = UploadScenery(used, kept);
}

size_t SceneryBatch::Draw(SceneryRenderer& renderer, const ViewCamera& camera, const SceneLight& light,
                          const GroundMap* ground) const {
  if (!mesh_) return 0;
  // How far a box's half extent reaches in clip space along each axis.
  glm::mat3 spread(camera.viewProjection);
  for (int i = 0; i < 3; ++i) spread[i] = glm::abs(spread[i]);
  size_t drawn = 0;
  renderer.DrawRanges(mesh_, camera, light, ground, [&](auto drawRange) {
    uint32_t first = 0, count = 0;
    for (const Chunk& c : chunks_) {
      glm::vec3 gap = glm::abs(camera.Project((c.low + c.high) * 0.5f)) - spread * (c.high - c.low) * 0.5f;
      if (gap.x > 1 || gap.y > 1) continue;
      if (c.first != first + count) {
        drawRange(first, count);
        first = c.first, count = 0;
      }
      count += c.count;
      drawn += c.count;
    }
    drawRange(first, count);
  });
  return drawn / 3;
}

}  // namespace engine
