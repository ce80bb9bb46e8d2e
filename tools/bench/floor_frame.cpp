/*
 * Makes both floors, a single cleared frame and a repeatable textured quad, ending each in
 * glFinish so that a caller's clock covers the GPU's work too.
 */
#include "floor_frame.h"

#include <cstdint>
#include <vector>

#include "engine/render/gl.h"

namespace bench {

EmptyWindow OpenEmptyWindow(std::string& error) {
  EmptyWindow window;
  window.context = engine::OffscreenContext::Create(error);
  if (!window.context) return window;
  window.frame = std::make_unique<engine::RenderTarget>(FloorFrame::kWidth, FloorFrame::kHeight);
  window.frame->Bind();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  return window;
}

FloorFrame::FloorFrame() : target_(kWidth, kHeight), batcher_(std::make_unique<engine::Batcher>()) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  // Bytes climb by 7 and wrap at 251, so i = 36 gives 252 % 251 = 1 and neighbouring pixels
  // differ.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 7 % 251);
  picture_ = engine::Texture(kWidth, kHeight, engine::TextureFormat::Rgba8, pixels.data());
}

void FloorFrame::Draw() {
  target_.Clear({1, 1, 1, 1});
  // Coordinates are 1080 x 1920 units over 540 x 960 pixels, two units to a pixel.
  batcher_->Begin({{1080, 1920}, {0, 0, kWidth, kHeight}});
  batcher_->SetPicture(&picture_);
  batcher_->Picture({}, {0, 0}, {1080, 1920}, {});
  batcher_->End();
  glFinish();
}

}  // namespace bench
