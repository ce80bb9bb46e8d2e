// The one full-screen pass after the world is drawn: white balance (temperature and tint) and a vignette.
// It reads a resolved RenderTarget's colour and writes to whatever framebuffer is bound. One lives as long as
// the GL context; the settings are plain values the game may change every frame.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {

struct PostSettings {
  // -1 cooler (bluer) .. 1 warmer (yellower); and -1 greener .. 1 more magenta. 0 leaves colours alone.
  float temperature = 0;
  float tint = 0;
  // How dark the corners get (0..1), from what part of the half diagonal the darkening starts, and toward what.
  float vignette = 0;
  float vignetteStart = 0.45f;
  glm::vec3 vignetteColour{0.09f, 0.04f, 0.2f};
};

// The linear-light matrix that white balance applies: identity at zero temperature and tint.
glm::mat3 WhiteBalance(float temperature, float tint);

class PostProcess {
 public:
  PostProcess();
  ~PostProcess();
  PostProcess(const PostProcess&) = delete;
  PostProcess& operator=(const PostProcess&) = delete;
  // Draws `source` over the whole viewport. `flipRows` for a source whose first row is the picture's top.
  void Draw(const Texture& source, const PostSettings& settings, bool flipRows = false);

 private:
  Program program_;
  GLuint array_ = 0;
};

}  // namespace engine
