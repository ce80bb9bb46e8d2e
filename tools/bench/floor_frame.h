// The floor every frame figure is read against: a clear and one full-screen textured quad, off screen at
// 540 x 960, finished with glFinish. Needs a current GL context; draws into its own target.
#pragma once

#include <memory>

#include "engine/render/batch.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace bench {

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
