/*
 * Turns each particle into four corner vertices on the CPU, facing the camera through its right
 * and up vectors. Draw rebuilds the vertices on each call, while the index list only gains entries
 * when more quads are asked for than before. Both go through the one vertex array, whose attribute
 * pointers are recorded once in the constructor.
 */
#include "engine/render/particle_renderer.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/draw_count.h"

namespace engine {
namespace {

// Colour is premultiplied here, so the fragment's plain product with a premultiplied texel stays
// premultiplied.
const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColour;
void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1);
  vUv = aUv;
  vColour = vec4(aColour.rgb * aColour.a, aColour.a);
}
)";

const char* const kParticleFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uAtlas;
out vec4 oColour;
void main() { oColour = texture(uAtlas, vUv) * vColour; }
)";

}  // namespace

ParticleRenderer::ParticleRenderer() : program_(Program::Shared("particles", kParticleVertex, kParticleFragment)) {
  glGenVertexArrays(1, &array_);
  glBindVertexArray(array_);
  // Attribute pointers record whichever array buffer is bound, so the still empty buffer must be
  // bound before ApplyLayout.
  vertexBuffer_.Write(nullptr, 0);
  ApplyLayout({sizeof(Vertex),
               {{0, 3, GL_FLOAT, false, offsetof(Vertex, position)},
                {1, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                {2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour)}}});
  glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
  if (array_) glDeleteVertexArrays(1, &array_);
}

void ParticleRenderer::Draw(std::span<const Particle> particles, const ViewCamera& camera, const Texture& atlas) {
  if (particles.empty()) return;
  vertices_.clear();
  for (const Particle& p : particles) {
    // The minus sign makes positive degrees clockwise: at 90, `upward` becomes +right, so the
    // picture's top points right.
    float turn = glm::radians(-p.rotationDegrees), half = p.size * 0.5f;
    glm::vec3 across = (camera.right * std::cos(turn) + camera.up * std::sin(turn)) * half;
    glm::vec3 upward = (camera.up * std::cos(turn) - camera.right * std::sin(turn)) * half;
    // Adding a half makes the cast below round to nearest: 0.5 gives 128. The clamp keeps the
    // result within a byte.
    glm::vec4 c = glm::clamp(p.colour, 0.0f, 1.0f) * 255.0f + 0.5f;
    std::array<uint8_t, 4> colour{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                                  static_cast<uint8_t>(c.a)};
    // Lower left, upper left, upper right, lower right; v counts down from the picture's top.
    vertices_.push_back({p.position - across - upward, {p.atlas.min.x, p.atlas.max.y}, colour});
    vertices_.push_back({p.position - across + upward, p.atlas.min, colour});
    vertices_.push_back({p.position + across + upward, {p.atlas.max.x, p.atlas.min.y}, colour});
    vertices_.push_back({p.position + across - upward, p.atlas.max, colour});
  }
  // The element buffer binding belongs to the vertex array, so this must come before the index
  // buffer is written or bound.
  glBindVertexArray(array_);
  vertexBuffer_.Write(vertices_.data(), vertices_.size() * sizeof(Vertex));
  size_t quads = particles.size();
  bool grown = indices_.size() < quads * 6;
  // Continues after the quads already indexed: with 12 indices held, `first` is 8 and the third
  // quad gets 8, 9, 10, 8, 10, 11.
  for (auto first = static_cast<uint32_t>(indices_.size() / 6 * 4); indices_.size() < quads * 6; first += 4)
    for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + corner);
  if (grown || !indexBuffer_.Id()) indexBuffer_.Write(indices_.data(), indices_.size() * sizeof(uint32_t));
  indexBuffer_.Bind();

  program_->Use();
  program_->Set("uViewProjection", camera.viewProjection);
  program_->Set("uAtlas", 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas.Id());
  DrawFlatSeeThrough([&] {
    CountDrawCall();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
  });
  glBindVertexArray(0);
}

}  // namespace engine
