/*
 * Gives tall screens a centred notch and lowers the safe area's top to the notch's bottom edge:
 * 1000 by 2000 leaves 1930 high.
 */
#include "platform/screen_shape.h"

namespace platform {

ScreenShape DesktopScreenShape(glm::vec2 screen) {
  ScreenShape shape;
  shape.safeArea = {{0, 0}, screen};
  if (screen.x <= 0 || screen.y < screen.x * kNotchedAspect) return shape;
  const glm::vec2 notch{screen.x * kNotchWidthShare, screen.y * kNotchHeightShare};
  shape.cutouts.push_back({{(screen.x - notch.x) / 2, screen.y - notch.y}, notch});
  shape.safeArea = {{0, 0}, {screen.x, screen.y - notch.y}};
  return shape;
}

}  // namespace platform
