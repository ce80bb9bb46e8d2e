// Draws the hotel's static meshes with their light baked into vertex colours, and the ground lit by one light
// map. Lights come only as uniforms (a daylight tint, how strongly glowing parts glow), so the meshes are
// uploaded once and a frame costs a few uniforms. One SceneryRenderer lives as long as the GL context.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"
#include "engine/render/large_storage.h"
#include "engine/render/mesh.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {

// 16 bytes. colour: albedo with sun, sky and lamps baked in (sRGB); alpha: how much the vertex glows at
// night (windows, lamp shades), 0..1.
struct SceneryVertex {
  glm::vec3 position;
  std::array<uint8_t, 4> colour;
};
// The form the GPU holds scenery in: positions packed to 16-bit fractions of the mesh's box, which the
// mesh's Unpack() maps back, and the colour as it is.
const VertexLayout& SceneryLayout();
// Triangles are clockwise seen from the front (the world is left-handed).
Mesh UploadScenery(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices);
// The same into a mesh that may already have buffers, packing the vertices in `packed`, which keeps its
// storage for the next time.
void RewriteScenery(Mesh& mesh, std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                    LargeVector<std::byte>& packed);

struct SceneLight {
  glm::vec3 tint{1};  // multiplies every baked colour: white by day, dim blue at night
  glm::vec3 glowColour{1.0f, 0.86f, 0.62f};
  float glow = 0;  // 0 by day, 1 at night: glowing parts take glowColour in place of the tint
};

// The square of the x-z plane the ground's light map covers. The map's rgb multiplies the ground's
// colour times `gain`, so it can brighten as well as darken.
struct GroundMap {
  const Texture* texture = nullptr;
  glm::vec2 origin{0};
  float span = 1;
  float gain = 1;
};

class SceneryRenderer {
 public:
  SceneryRenderer();
  // Props: lit by their vertex colours.
  void Draw(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light, const glm::mat4& model = glm::mat4(1));
  // A prop that lets what lies behind it show through: `opacity` 0..1 of its nearest surface over the picture.
  // It keeps its depth, so what is drawn after it and lies behind it stays hidden.
  void DrawSeeThrough(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light, const glm::mat4& model,
                      float opacity);
  // The ground: vertex colours times the light map.
  void DrawGround(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light, const GroundMap& map);
  // Draws parts of a mesh: `ranges` is called with a function taking (first index, index count). With `ground`
  // the mesh is lit by that light map.
  template <class Ranges>
  void DrawRanges(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light, const GroundMap* ground,
                  Ranges ranges) {
    Begin(mesh, camera, light, ground, glm::mat4(1));
    ranges([&mesh](uint32_t first, uint32_t count) { mesh.DrawRange(first, count); });
    glBindVertexArray(0);
  }

 private:
  void Begin(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light, const GroundMap* ground,
             const glm::mat4& model);
  std::shared_ptr<Program> props_;
  std::shared_ptr<Program> ground_;
};

// A soft dark ellipse on the ground under a dog or a car, drawn in one call for all of them. With a hole
// it is a soft ring instead, a band from `hole` (a fraction of the radii) out to the rim.
struct Blob {
  glm::vec3 centre{0};  // on the ground
  glm::vec2 radii{1};   // across (x) and along (z) the heading
  float headingDegrees = 0;
  float alpha = 0.46f;
  float hole = 0;  // 0 to 1
};

class BlobRenderer {
 public:
  BlobRenderer();
  ~BlobRenderer();
  BlobRenderer(const BlobRenderer&) = delete;
  BlobRenderer& operator=(const BlobRenderer&) = delete;
  // Blended over the ground without writing depth, so what stands on it still draws in front.
  void Draw(std::span<const Blob> blobs, const ViewCamera& camera, glm::vec3 colour = {0.24f, 0.15f, 0.27f});

 private:
  std::shared_ptr<Program> program_;
  GLuint array_ = 0;
  StreamBuffer instances_;
  std::vector<glm::vec4> staged_;  // two a blob: centre and heading, radii and alpha
};

}  // namespace engine
