// Where a frame is drawn off the window: a colour texture with 24-bit depth (or none), optionally multisampled and
// resolved into the texture. Made at a size and kept until the size changes; move-only. Also the readback
// to pictures that screenshots use, which works on any target including the window's.
#pragma once

#include <string>

#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace engine {

// Whether a target has a depth buffer: one that only takes flat pictures, drawn without the depth test, needs none.
enum class TargetDepth { Kept, None };

class RenderTarget {
 public:
  RenderTarget() = default;
  // `samples` above 1 draws into multisampled storage that Resolve() copies to Colour(). Throws
  // std::runtime_error when the driver refuses the combination.
  RenderTarget(int width, int height, int samples = 1, TargetDepth depth = TargetDepth::Kept);
  RenderTarget(RenderTarget&& other) noexcept;
  RenderTarget& operator=(RenderTarget&& other) noexcept;
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  ~RenderTarget();

  // Binds for drawing and sets the viewport to the whole target.
  void Bind() const;
  void Clear(glm::vec4 colour) const;
  // Copies multisampled colour (and with `depth` the depth, one sample a pixel) into Colour() and
  // DepthTexture(); a no-op without multisampling.
  void Resolve(bool depth = false) const;
  // Resolves and reads the colour back, top row first, alpha un-premultiplied.
  Bitmap Read() const;

  const Texture& Colour() const { return colour_; }
  // The depth texture (it can be sampled, to keep resting scenery's depth); a multisampled target's holds
  // what Resolve(true) copied into it. 0 for a target made without depth.
  GLuint DepthTexture() const { return depth_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Samples() const { return samples_; }

 private:
  void Release();
  int width_ = 0, height_ = 0, samples_ = 1;
  Texture colour_;
  GLuint depth_ = 0;
  GLuint resolved_ = 0;  // framebuffer of colour_ and depth_
  GLuint drawn_ = 0;     // multisampled framebuffer, or resolved_
  GLuint storage_[2] = {0, 0};
};

// Binds the window's own framebuffer with a viewport of the given size.
void BindWindowTarget(int width, int height);

// Reads the bound framebuffer's colour (a region of it from the bottom-left corner), top row first, and
// un-premultiplies alpha.
Bitmap ReadFramebuffer(int width, int height);

// Reads the bound framebuffer and writes it as a PNG; throws std::runtime_error naming the file.
void SaveFramebuffer(const std::string& path, int width, int height);

}  // namespace engine
