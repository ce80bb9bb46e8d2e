#include "engine/render/scenery_renderer.h"

#include <cstring>

#include <glm/common.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/draw_count.h"

namespace engine {
namespace {

const char* const kSceneryVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColour;
uniform mat4 uViewProjection, uModel;
uniform vec3 uTint, uGlowColour;
uniform float uGlow;
uniform vec4 uMap;  // origin x, origin z, 1 / span, gain
out vec3 vColour;
out vec2 vMap;
void main() {
  vec4 world = uModel * vec4(aPosition, 1);
  gl_Position = uViewProjection * world;
  vColour = aColour.rgb * mix(uTint, uGlowColour, aColour.a * uGlow);
#ifdef GROUND
  vColour *= uMap.w;
#endif
  vMap = (world.xz - uMap.xy) * uMap.z;
}
)";

const char* const kSceneryFragment = R"(
in vec3 vColour;
in vec2 vMap;
uniform sampler2D uLightMap;
uniform float uOpacity;
out vec4 oColour;
void main() {
  vec3 colour = vColour;
#ifdef GROUND
  colour *= texture(uLightMap, vMap).rgb;
#endif
  oColour = vec4(colour, 1) * uOpacity;  // premultiplied
}
)";

// Each instance is one blob; the four corners of its quad come from gl_VertexID.
const char* const kBlobVertex = R"(
layout(location = 0) in vec4 aCentre;  // xyz, heading in radians
layout(location = 1) in vec4 aShape;   // radii, alpha, hole
uniform mat4 uViewProjection;
out vec2 vAt;
out float vAlpha;
out float vHole;
void main() {
  vAt = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 2. - 1.;
  vec2 local = vAt * aShape.xy;
  float c = cos(aCentre.w), s = sin(aCentre.w);
  vec2 turned = vec2(c * local.x + s * local.y, -s * local.x + c * local.y);
  gl_Position = uViewProjection * vec4(aCentre.x + turned.x, aCentre.y, aCentre.z + turned.y, 1);
  vAlpha = aShape.z;
  vHole = aShape.w;
}
)";

const char* const kBlobFragment = R"(
in vec2 vAt;
in float vAlpha;
in float vHole;
uniform vec3 uColour;
out vec4 oColour;
void main() {
  float d = length(vAt);
  float inside = vHole > 0. ? smoothstep(vHole * .7, vHole, d) : 1.;
  float rim = vHole > 0. ? (1. + vHole) * .5 : .3;
  oColour = vec4(uColour, 1) * inside * (1. - smoothstep(rim, 1., d)) * vAlpha;
}
)";

// The ground sits on layers 0.004 apart, and outside its highest is the pavement's slabs, three layers up (the
// road one, its markings two). Half a layer over the slabs keeps a blob above the lawn, the road and the
// pavement alike, so that a car's shadow is not hidden under the tarmac.
constexpr float kBlobLift = 0.014f;

struct BlobInstance {
  glm::vec4 centre;
  glm::vec4 shape;
};

}  // namespace

namespace {

// A scenery vertex as the GPU holds it: the position as 16-bit fractions of the mesh's box (finer than a
// millimetre across the whole hotel), the colour as it is.
struct PackedSceneryVertex {
  std::array<uint16_t, 3> position;
  uint16_t unused;  // keeps the colour on a four-byte boundary
  std::array<uint8_t, 4> colour;
};
static_assert(sizeof(PackedSceneryVertex) == 12);

}  // namespace

const VertexLayout& SceneryLayout() {
  static const VertexLayout layout{sizeof(PackedSceneryVertex),
                                   {{0, 3, GL_UNSIGNED_SHORT, true, offsetof(PackedSceneryVertex, position)},
                                    {1, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedSceneryVertex, colour)}}};
  return layout;
}

namespace {

// Packs `vertices` into `packed` as the GPU holds them; gives the matrix that maps them back.
glm::mat4 PackScenery(std::span<const SceneryVertex> vertices, LargeVector<std::byte>& packed) {
  glm::vec3 low(0), high(0);
  if (!vertices.empty()) low = high = vertices.front().position;
  for (const SceneryVertex& v : vertices) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  const glm::vec3 extent = glm::max(high - low, glm::vec3(1e-6f));
  packed.resize(vertices.size() * sizeof(PackedSceneryVertex));
  for (size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3 at = glm::round((vertices[i].position - low) / extent * 65535.0f);
    const PackedSceneryVertex vertex{
        {static_cast<uint16_t>(at.x), static_cast<uint16_t>(at.y), static_cast<uint16_t>(at.z)}, 0, vertices[i].colour};
    std::memcpy(packed.data() + i * sizeof vertex, &vertex, sizeof vertex);
  }
  return glm::scale(glm::translate(glm::mat4(1), low), extent);
}

}  // namespace

Mesh UploadScenery(std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices) {
  LargeVector<std::byte> packed;
  const glm::mat4 unpack = PackScenery(vertices, packed);
  Mesh mesh(SceneryLayout(), packed, indices);
  mesh.SetUnpack(unpack);
  return mesh;
}

void RewriteScenery(Mesh& mesh, std::span<const SceneryVertex> vertices, std::span<const uint32_t> indices,
                    LargeVector<std::byte>& packed) {
  const glm::mat4 unpack = PackScenery(vertices, packed);
  mesh.Rewrite(SceneryLayout(), packed, indices);
  mesh.SetUnpack(unpack);
}

SceneryRenderer::SceneryRenderer()
    : props_(Program::Shared("scenery", kSceneryVertex, kSceneryFragment)),
      ground_(Program::Shared("ground", kSceneryVertex, kSceneryFragment, "#define GROUND")) {}

void SceneryRenderer::Begin(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light,
                            const GroundMap* ground, const glm::mat4& model) {
  Program& p = ground ? *ground_ : *props_;
  p.Use();
  p.Set("uViewProjection", camera.viewProjection);
  p.Set("uModel", model * mesh.Unpack());
  p.Set("uTint", light.tint);
  p.Set("uGlowColour", light.glowColour);
  p.Set("uGlow", light.glow);
  p.Set("uOpacity", 1.0f);
  if (ground) {
    p.Set("uMap", glm::vec4(ground->origin, 1 / ground->span, ground->gain));
    p.Set("uLightMap", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, ground->texture ? ground->texture->Id() : 0);
  }
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  mesh.Bind();
}

void SceneryRenderer::Draw(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light,
                           const glm::mat4& model) {
  Begin(mesh, camera, light, nullptr, model);
  mesh.Draw();
  glBindVertexArray(0);
}

void SceneryRenderer::DrawSeeThrough(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light,
                                     const glm::mat4& model, float opacity) {
  Begin(mesh, camera, light, nullptr, model);
  // First only the nearest surface's depth, then its colour where that depth is met: overlapping parts of the
  // mesh blend over what is behind once, not once for each layer.
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  mesh.Draw();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  props_->Set("uOpacity", opacity);
  GLint depthFunc = GL_LESS;
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  glDepthFunc(GL_EQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  mesh.Draw();
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDepthFunc(static_cast<GLenum>(depthFunc));
  glBindVertexArray(0);
}

void SceneryRenderer::DrawGround(const Mesh& mesh, const ViewCamera& camera, const SceneLight& light,
                                 const GroundMap& map) {
  Begin(mesh, camera, light, &map, glm::mat4(1));
  mesh.Draw();
  glBindVertexArray(0);
}

BlobRenderer::BlobRenderer() : program_(Program::Shared("blob shadow", kBlobVertex, kBlobFragment)) {
  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  instances_.Write(nullptr, 0);
  ApplyLayout({sizeof(BlobInstance),
               {{0, 4, GL_FLOAT, false, offsetof(BlobInstance, centre)},
                {1, 4, GL_FLOAT, false, offsetof(BlobInstance, shape)}}},
              1);
  glBindVertexArray(0);
}

BlobRenderer::~BlobRenderer() {
  if (array_) glDeleteVertexArrays(1, &array_);
}

void BlobRenderer::Draw(std::span<const Blob> blobs, const ViewCamera& camera, glm::vec3 colour) {
  if (blobs.empty()) return;
  staged_.clear();
  for (const Blob& b : blobs) {
    staged_.push_back({b.centre.x, b.centre.y + kBlobLift, b.centre.z, glm::radians(b.headingDegrees)});
    staged_.push_back({b.radii, b.alpha, b.hole});
  }
  glBindVertexArray(array_);
  instances_.Write(staged_.data(), staged_.size() * sizeof(glm::vec4));
  program_->Use();
  program_->Set("uViewProjection", camera.viewProjection);
  program_->Set("uColour", colour);
  DrawFlatSeeThrough([&] {
    CountDrawCall();
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(blobs.size()));
  });
  glBindVertexArray(0);
}

}  // namespace engine
