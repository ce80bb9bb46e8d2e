// The floor every frame figure is read against: a clear and one full-screen textured quad, off screen at
// 540 x 960, finished with glFinish. Needs a current GL context; draws into its own target.
#pragma once

#include <memory>
#include <string>

#include "engine/render/batch.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/window/offscreen_context.h"

namespace bench {

// The floor of the start and of the resident memory: an empty off-screen GL context with one cleared frame
// at 540 x 960, finished, as an empty window's first frame. Both null, with `error` told, when the context
// cannot be made.
struct EmptyWindow {
  std::unique_ptr<engine::OffscreenContext> context;
  std::unique_ptr<engine::RenderTarget> frame;
};
EmptyWindow OpenEmptyWindow(std::string& error);

class FloorFrame {
 public:
  static constexpr int kWidth = 540, kHeight = 960;

  FloorFrame();
  // One floor frame, waited for.
  void Draw();
  // The floor's target, bound, for a bench that draws something else at the same size.
  engine::RenderTarget& Target() { return target_; }
  // The full-screen picture the floor draws.
  const engine::Texture& Picture() const { return picture_; }

 private:
  engine::RenderTarget target_;
  std::unique_ptr<engine::Batcher> batcher_;
  engine::Texture picture_;
};

}  // namespace bench
