/*
 * Gives each assigned dot an endless yoyo tween from rest to raised height, starting 0, 0.33 and
 * 0.66 s in, and clears those tweens on both enable and disable so that a re-enabled dot starts
 * from rest.
 */
#include "game/services/loading_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/tween/tween.h"

namespace paw {

void LoadingAnimation::OnEnable() {
  Reset();
  for (size_t i = 0; i < circleRTs.size(); ++i) {
    if (!circleRTs[i]) continue;
    engine::AnchorMoveY(*circleRTs[i], kRaisedY, kHalfCycleSeconds)
        .Ease(engine::Ease::OutSine)
        .Loops(-1, engine::Loop::Yoyo)
        .Delay(kDelayPerDot * static_cast<float>(i));
  }
}

void LoadingAnimation::OnDisable() { Reset(); }

void LoadingAnimation::Reset() {
  for (engine::RectTransform* dot : circleRTs) {
    if (!dot) continue;
    engine::KillTweens(*dot);
    glm::vec2 at = dot->AnchoredPosition();
    at.y = kRestY;
    dot->SetAnchoredPosition(at);
  }
}

}  // namespace paw
