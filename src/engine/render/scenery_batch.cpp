#include "engine/render/scenery_batch.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#include <meshoptimizer.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// Past this many squares between the outermost ones, the squares are sorted instead of counted out on a grid.
constexpr int64_t kMostGridSquares = int64_t{1} << 20;
// The most indices out of view that one draw takes in to join two stretches in view.
constexpr uint32_t kBridgedIndices = 90000;

}  // namespace

PreparedScenery PrepareScenery(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                               glm::vec3 viewDirection, float square) {
  SceneryWorkspace work;
  PrepareScenery(vertices, indices, viewDirection, square, work);
  return std::move(work.prepared);
}

void PrepareScenery(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices, glm::vec3 viewDirection,
                    float square, SceneryWorkspace& work) {
  // The square of each triangle that faces the eye, by its first corner. A level has a million triangles,
  // so they are counted out into their squares rather than looked up one by one.
  LargeVector<uint32_t>& facing = work.facing;
  LargeVector<glm::ivec2>& squareOf = work.squareOf;
  PreparedScenery& prepared = work.prepared;
  facing.clear();
  squareOf.clear();
  prepared.vertices.clear();
  prepared.indices.clear();
  prepared.chunks.clear();
  facing.reserve(indices.size() / 3);
  squareOf.reserve(indices.size() / 3);
  glm::ivec2 least(INT32_MAX), most(INT32_MIN);
  for (size_t t = 0; t + 2 < indices.size(); t += 3) {
    const uint32_t* ix = &indices[t];
    glm::vec3 a = vertices[ix[0]].position, b = vertices[ix[1]].position, c = vertices[ix[2]].position;
    // Clockwise is the front in a left-handed world, so a front face's cross product points away from the eye.
    if (glm::dot(glm::cross(b - a, c - a), viewDirection) >= 0) continue;
    const glm::ivec2 at{static_cast<int>(std::floor(a.x / square)), static_cast<int>(std::floor(a.z / square))};
    facing.push_back(static_cast<uint32_t>(t));
    squareOf.push_back(at);
    least = glm::min(least, at);
    most = glm::max(most, at);
  }
  if (facing.empty()) return;

  // The triangles in order of their squares (x, then z), each square's in their first order.
  LargeVector<uint32_t>& order = work.order;
  order.resize(facing.size());
  const int64_t across = int64_t{most.y} - least.y + 1;
  const int64_t squares = (int64_t{most.x} - least.x + 1) * across;
  LargeVector<uint32_t>& firstOfSquare = work.firstOfSquare;  // grid only: where each square's triangles begin
  if (squares <= kMostGridSquares) {
    const auto cell = [&](glm::ivec2 at) { return static_cast<size_t>((at.x - least.x) * across + (at.y - least.y)); };
    firstOfSquare.assign(static_cast<size_t>(squares) + 1, 0);
    for (glm::ivec2 at : squareOf) ++firstOfSquare[cell(at) + 1];
    for (size_t i = 1; i < firstOfSquare.size(); ++i) firstOfSquare[i] += firstOfSquare[i - 1];
    LargeVector<uint32_t>& next = work.next;
    next.assign(firstOfSquare.begin(), firstOfSquare.end() - 1);
    for (uint32_t k = 0; k < facing.size(); ++k) order[next[cell(squareOf[k])]++] = k;
  } else {
    for (uint32_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](uint32_t l, uint32_t r) {
      return squareOf[l].x != squareOf[r].x ? squareOf[l].x < squareOf[r].x : squareOf[l].y < squareOf[r].y;
    });
  }

  LargeVector<uint32_t>& kept = prepared.indices;
  kept.reserve(facing.size() * 3);
  for (size_t k = 0; k < order.size(); ++k) {
    const uint32_t triangle = order[k];
    if (k == 0 || squareOf[triangle] != squareOf[order[k - 1]])
      prepared.chunks.push_back(
          {static_cast<uint32_t>(kept.size()), 0, glm::vec3(1e30f), glm::vec3(-1e30f), squareOf[triangle]});
    SceneryChunk& chunk = prepared.chunks.back();
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t i = indices[facing[triangle] + corner];
      chunk.low = glm::min(chunk.low, vertices[i].position);
      chunk.high = glm::max(chunk.high, vertices[i].position);
      kept.push_back(i);
    }
    chunk.count += 3;
  }
  // Vertices no kept triangle uses are dropped, the rest put in the order they are first read.
  prepared.vertices.resize(vertices.size());
  prepared.vertices.resize(meshopt_optimizeVertexFetch(prepared.vertices.data(), kept.data(), kept.size(),
                                                       vertices.data(), vertices.size(), sizeof(SceneryVertex)));
}

PreparedScenery JoinScenery(std::span<const PreparedScenery> parts) {
  PreparedScenery joined;
  std::vector<uint32_t> base(parts.size());
  size_t vertices = 0, indices = 0;
  for (size_t p = 0; p < parts.size(); ++p) {
    base[p] = static_cast<uint32_t>(vertices);
    vertices += parts[p].vertices.size();
    indices += parts[p].indices.size();
  }
  joined.vertices.resize(vertices);
  for (size_t p = 0; p < parts.size(); ++p)
    std::copy(parts[p].vertices.begin(), parts[p].vertices.end(), joined.vertices.begin() + base[p]);
  // Every part's squares in order of square, and of part within a square (a part holds each square once).
  struct Run {
    size_t part;
    const SceneryChunk* chunk;
  };
  std::vector<Run> runs;
  for (size_t p = 0; p < parts.size(); ++p)
    for (const SceneryChunk& chunk : parts[p].chunks) runs.push_back({p, &chunk});
  std::stable_sort(runs.begin(), runs.end(), [](const Run& l, const Run& r) {
    return l.chunk->square.x != r.chunk->square.x ? l.chunk->square.x < r.chunk->square.x
                                                  : l.chunk->square.y < r.chunk->square.y;
  });
  joined.indices.resize(indices);
  uint32_t* out = joined.indices.data();
  for (size_t k = 0; k < runs.size(); ++k) {
    const SceneryChunk& from = *runs[k].chunk;
    if (k == 0 || from.square != runs[k - 1].chunk->square)
      joined.chunks.push_back(
          {static_cast<uint32_t>(out - joined.indices.data()), 0, glm::vec3(1e30f), glm::vec3(-1e30f), from.square});
    SceneryChunk& chunk = joined.chunks.back();
    chunk.low = glm::min(chunk.low, from.low);
    chunk.high = glm::max(chunk.high, from.high);
    chunk.count += from.count;
    const uint32_t* source = parts[runs[k].part].indices.data() + from.first;
    const uint32_t offset = base[runs[k].part];
    for (uint32_t i = 0; i < from.count; ++i) *out++ = offset + source[i];
  }
  return joined;
}

SceneryBatch::SceneryBatch(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                           glm::vec3 viewDirection, float square)
    : SceneryBatch(PrepareScenery(vertices, indices, viewDirection, square)) {}

SceneryBatch::SceneryBatch(const PreparedScenery& prepared) : chunks_(prepared.chunks) {
  triangles_ = prepared.indices.size() / 3;
  if (!prepared.indices.empty()) mesh_ = UploadScenery(prepared.vertices, prepared.indices);
}

void SceneryBatch::Rebuild(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                           glm::vec3 viewDirection, float square) {
  if (!work_) work_ = std::make_unique<SceneryWorkspace>();
  PrepareScenery(vertices, indices, viewDirection, square, *work_);
  const PreparedScenery& prepared = work_->prepared;
  chunks_.assign(prepared.chunks.begin(), prepared.chunks.end());
  triangles_ = prepared.indices.size() / 3;
  RewriteScenery(mesh_, prepared.vertices, prepared.indices, work_->packed);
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
    for (const SceneryChunk& c : chunks_) {
      glm::vec3 gap = glm::abs(camera.Project((c.low + c.high) * 0.5f)) - spread * (c.high - c.low) * 0.5f;
      if (gap.x > 1 || gap.y > 1) continue;
      if (c.first > first + count + kBridgedIndices || count == 0) {
        drawRange(first, count);
        first = c.first, count = 0;
      }
      // A short stretch of squares out of view between two in view is drawn with them: its triangles fall
      // outside the frame and cost less than another draw.
      count = c.first + c.count - first;
      drawn += c.count;
    }
    drawRange(first, count);
  });
  return drawn / 3;
}

}  // namespace engine
