/*
 * Fits a portrait screen into a window once, in the constructor, and converts points with the
 * stored result. The height over width of the window picks one of three cases, which set the
 * viewport and the game height; the two scales follow from those. The conversions are inverses of
 * each other and do not clamp, so OnScreen is what tells a point on a bar.
 */
#include "engine/input/screen_mapping.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenMapping::ScreenMapping(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
  const float aspect = static_cast<float>(windowHeight_) / static_cast<float>(windowWidth_);
  if (aspect < kMinScreenAspect) {
    // Wider than 9:16: full height, bars left and right.
    const int width = std::max(1, static_cast<int>(std::lround(windowHeight_ / kMinScreenAspect)));
    // A 1600 x 1600 window gets a 900 wide viewport at x 350, and a game height of 1920.
    viewport_ = {(windowWidth_ - width) / 2, 0, width, windowHeight_};
    gameHeight_ = kGameScreenWidth * kMinScreenAspect;
  } else if (aspect > kMaxScreenAspect) {
    // Narrower than 9:21: full width, bars above and below.
    const int height = std::max(1, static_cast<int>(std::lround(windowWidth_ * kMaxScreenAspect)));
    viewport_ = {0, (windowHeight_ - height) / 2, windowWidth_, height};
    gameHeight_ = kGameScreenWidth * kMaxScreenAspect;
  } else {
    viewport_ = {0, 0, windowWidth_, windowHeight_};
    gameHeight_ = kGameScreenWidth * aspect;
  }
  // Rounding the viewport to whole pixels can make the two scales differ slightly, so each axis
  // keeps its own.
  scaleX_ = static_cast<float>(viewport_.width) / kGameScreenWidth;
  scaleY_ = static_cast<float>(viewport_.height) / gameHeight_;
}

PixelRect ScreenMapping::ViewportFromBottom() const {
  // With an odd remainder the spare pixel lies below, so this y can be one more than the
  // viewport's.
  return {viewport_.x, windowHeight_ - viewport_.y - viewport_.height, viewport_.width, viewport_.height};
}

glm::vec2 ScreenMapping::WindowToGame(glm::vec2 windowPixels) const {
  return {(windowPixels.x - static_cast<float>(viewport_.x)) / scaleX_,
          (static_cast<float>(viewport_.y + viewport_.height) - windowPixels.y) / scaleY_};
}

glm::vec2 ScreenMapping::GameToWindow(glm::vec2 gamePoint) const {
  return {static_cast<float>(viewport_.x) + gamePoint.x * scaleX_,
          static_cast<float>(viewport_.y + viewport_.height) - gamePoint.y * scaleY_};
}

bool ScreenMapping::OnScreen(glm::vec2 gamePoint) const {
  return gamePoint.x >= 0 && gamePoint.x <= kGameScreenWidth && gamePoint.y >= 0 && gamePoint.y <= gameHeight_;
}

}  // namespace engine
