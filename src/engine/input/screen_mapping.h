// Maps window pixels to the game's screen and back. The game always sees a portrait screen 1080 units
// wide with its origin at the bottom left, so that drags and swipes feel the same on every window. Its
// height follows the window between 9:16 and 9:21; a window wider than 9:16 shows the screen centred
// between bars at the sides, and one narrower than 9:21 between bars above and below. A value type,
// recomputed whenever the window changes size.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

inline constexpr float kGameScreenWidth = 1080.0f;
// Height over width of the shortest and the tallest screen the game holds.
inline constexpr float kMinScreenAspect = 16.0f / 9.0f;
inline constexpr float kMaxScreenAspect = 21.0f / 9.0f;

struct PixelRect {
  int x = 0;  // from the window's left edge
  int y = 0;  // from the window's top edge
  int width = 0;
  int height = 0;
};

class ScreenMapping {
 public:
  ScreenMapping() : ScreenMapping(1080, 1920) {}
  // A window of zero size (minimised) maps like a 1 x 1 one, so nothing divides by zero.
  ScreenMapping(int windowWidth, int windowHeight);

  float GameWidth() const { return kGameScreenWidth; }
  float GameHeight() const { return gameHeight_; }
  int WindowWidth() const { return windowWidth_; }
  int WindowHeight() const { return windowHeight_; }
  // The part of the window that shows the game, in whole window pixels; the rest are bars.
  const PixelRect& Viewport() const { return viewport_; }
  // The same rectangle with its y measured from the window's bottom edge, as a GL viewport wants it.
  PixelRect ViewportFromBottom() const;
  // Window pixels for one game unit.
  float Scale() const { return scaleX_; }

  glm::vec2 WindowToGame(glm::vec2 windowPixels) const;
  glm::vec2 GameToWindow(glm::vec2 gamePoint) const;
  // Whether a game point lies on the screen (not in a bar), edges included.
  bool OnScreen(glm::vec2 gamePoint) const;

 private:
  int windowWidth_;
  int windowHeight_;
  PixelRect viewport_;
  float gameHeight_;
  float scaleX_;
  float scaleY_;
};

}  // namespace engine
