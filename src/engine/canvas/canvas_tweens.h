// Tweens of the canvas: a rectangle's anchored position and size, a group's or a graphic's alpha, a
// graphic's colour and an image's fill. They follow the tween library's rules (tween.h); each targets
// the component it moves, so KillTweens(rect) or KillTweens(group) stops it, and it dies with its object.
#pragma once

#include <glm/glm.hpp>

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween AnchorMove(RectTransform& rect, glm::vec2 to, float duration);
Tween AnchorMoveX(RectTransform& rect, float to, float duration);
Tween AnchorMoveY(RectTransform& rect, float to, float duration);
Tween SizeTo(RectTransform& rect, glm::vec2 to, float duration);
Tween Fade(CanvasGroup& group, float to, float duration);
Tween Fade(Graphic& graphic, float to, float duration);
Tween ColorTo(Graphic& graphic, glm::vec4 to, float duration);
Tween FillTo(Image& image, float to, float duration);

}  // namespace engine
