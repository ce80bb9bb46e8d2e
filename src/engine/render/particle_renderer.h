// ViewCamera-facing billboards from a CPU list of particles (sparkles, hearts, bubbles), all drawn in one call
// from one atlas. The particle system owns the list and its motion; this only draws what it is handed. One
// lives as long as the GL context; its buffers grow to the largest list seen and then stay.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {

struct Particle {
  glm::vec3 position{0};
  float size = 1;             // world units across
  glm::vec4 colour{1};        // straight RGBA, multiplies the picture
  float rotationDegrees = 0;  // clockwise on screen
  UvRect atlas;
};

class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  // Depth-tested against the world but writing no depth, blended in the order given (sort far to near
  // beforehand where they overlap).
  void Draw(std::span<const Particle> particles, const ViewCamera& camera, const Texture& atlas);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    std::array<uint8_t, 4> colour;
  };
  std::shared_ptr<Program> program_;
  GLuint array_ = 0;
  StreamBuffer vertexBuffer_{GL_ARRAY_BUFFER};
  StreamBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;  // the same six a quad, kept from frame to frame
};

}  // namespace engine
