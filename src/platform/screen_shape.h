// The shape of the screen the game is shown on: the cut-outs that hide part of it (a phone's camera
// notch) and the safe area left around them, in screen units with the origin at the bottom left. A desktop
// window has no cut-outs of its own; one as tall as a notched phone (twice as high as wide, or more) is
// given the notch such a phone has, so that the phone's layout is what the window shows. Computed when
// asked, from the screen's size.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/canvas/rect_layout.h"

namespace platform {

struct ScreenShape {
  std::vector<engine::Rect> cutouts;
  engine::Rect safeArea;
};

inline constexpr float kNotchedAspect = 2;        // height / width from which a phone has a notch
inline constexpr float kNotchWidthShare = 0.36f;  // of the screen's width, centred at the top
inline constexpr float kNotchHeightShare = 0.035f;

ScreenShape DesktopScreenShape(glm::vec2 screen);

}  // namespace platform
