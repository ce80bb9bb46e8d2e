/*
 * Owns the framebuffers of an offscreen target and reads pixels back into bitmaps. Drawing goes to
 * `drawn_` and sampling reads the textures attached to `resolved_`. Without multisampling the two
 * are the same framebuffer; with it, Resolve has to run between drawing and sampling. Read does
 * that itself, then hands over to ReadFramebuffer, which works on whatever is bound.
 */
#include "engine/render/render_target.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

// Leaves framebuffer 0 bound, so a new target needs Bind or Clear before it is drawn to. A sample
// count below 1 is taken as 1.
RenderTarget::RenderTarget(int width, int height, int samples, TargetDepth depth)
    : width_(width),
      height_(height),
      samples_(std::max(samples, 1)),
      colour_(width, height, TextureFormat::Rgba8, nullptr, {.smooth = true}) {
  const bool withDepth = depth == TargetDepth::Kept;
  if (withDepth) {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, width, height);
    // GLES counts a depth texture with linear filtering and no compare mode as incomplete, so it
    // could not be sampled without nearest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }

  glGenFramebuffers(1, &resolved_);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_.Id(), 0);
  if (withDepth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // Equal ids are how Resolve and Release tell a target without multisampling. The branch below
  // replaces `drawn_` with a framebuffer of its own.
  drawn_ = resolved_;
  if (status == GL_FRAMEBUFFER_COMPLETE && samples_ > 1) {
    glGenFramebuffers(1, &drawn_);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    // Both names are made even without depth, since Release deletes the pair whenever the first is
    // set.
    glGenRenderbuffers(2, storage_);
    glBindRenderbuffer(GL_RENDERBUFFER, storage_[0]);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage_[0]);
    if (withDepth) {
      glBindRenderbuffer(GL_RENDERBUFFER, storage_[1]);
      // Same format as the depth texture, which a depth blit requires.
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, storage_[1]);
    }
    status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    // The destructor does not run when a constructor throws, so the GL objects are freed here.
    Release();
    throw std::runtime_error(fmt::format("cannot make a {} x {} render target with {} samples (status {:#x})", width,
                                         height, samples, status));
  }
}

RenderTarget::RenderTarget(RenderTarget&& other) noexcept { *this = std::move(other); }

// Releases its own objects first, which is why self-assignment must be skipped. Zeroed ids keep
// the source from deleting what it gave away; its size and sample count stay as they were.
RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept {
  if (this != &other) {
    Release();
    width_ = other.width_;
    height_ = other.height_;
    samples_ = other.samples_;
    colour_ = std::move(other.colour_);
    depth_ = std::exchange(other.depth_, 0);
    resolved_ = std::exchange(other.resolved_, 0);
    drawn_ = std::exchange(other.drawn_, 0);
    storage_[0] = std::exchange(other.storage_[0], 0);
    storage_[1] = std::exchange(other.storage_[1], 0);
  }
  return *this;
}

RenderTarget::~RenderTarget() { Release(); }

// Checks for a shared framebuffer so that one id is not deleted twice. Zeroing everything makes a
// second call harmless.
void RenderTarget::Release() {
  if (drawn_ && drawn_ != resolved_) glDeleteFramebuffers(1, &drawn_);
  if (resolved_) glDeleteFramebuffers(1, &resolved_);
  if (storage_[0]) glDeleteRenderbuffers(2, storage_);
  if (depth_) glDeleteTextures(1, &depth_);
  drawn_ = resolved_ = depth_ = storage_[0] = storage_[1] = 0;
  colour_ = Texture();
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  glViewport(0, 0, width_, height_);
}

void RenderTarget::Clear(glm::vec4 colour) const {
  Bind();
  // glClear obeys the scissor and the write masks, so a depth mask left off by an earlier pass
  // would keep the old depth. These settings stay changed afterwards.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(colour.r, colour.g, colour.b, colour.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::Resolve(bool depth) const {
  if (drawn_ == resolved_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // Resolving samples needs equal rectangles, and a blit that includes depth accepts only
  // GL_NEAREST.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_,
                    GL_COLOR_BUFFER_BIT | (depth && depth_ ? GL_DEPTH_BUFFER_BIT : 0), GL_NEAREST);
  // Drawing can carry on into the multisampled framebuffer after a resolve.
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
}

Bitmap RenderTarget::Read() const {
  Resolve();
  // glReadPixels fails on a multisampled framebuffer, so the resolved one is read and the drawing
  // one bound again afterwards.
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  Bitmap image = ReadFramebuffer(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
  return image;
}

void BindWindowTarget(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
}

Bitmap ReadFramebuffer(int width, int height) {
  Bitmap image{width, height, 4, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  // Rows arrive bottom first, so they are read into a second buffer and copied across in reverse.
  std::vector<uint8_t> rows(image.pixels.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  size_t rowBytes = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    const uint8_t* from = rows.data() + (height - 1 - y) * rowBytes;  // GL's rows start at the bottom
    uint8_t* to = image.pixels.data() + y * rowBytes;
    for (size_t i = 0; i < rowBytes; i += 4) {
      // Dividing by alpha undoes the premultiplying, and half of alpha is added to round: 64 at
      // alpha 128 gives (16320 + 64) / 128 = 128. Colour above its alpha, such as 200 at 100,
      // would give 510 and is held at 255. Alpha 0 gives black, which also avoids dividing by
      // zero.
      unsigned alpha = from[i + 3];
      for (int c = 0; c < 3; ++c)
        to[i + c] = alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255u, (from[i + c] * 255u + alpha / 2) / alpha));
      to[i + 3] = static_cast<uint8_t>(alpha);
    }
  }
  return image;
}

void SaveFramebuffer(const std::string& path, int width, int height) { WritePng(path, ReadFramebuffer(width, height)); }

}  // namespace engine
