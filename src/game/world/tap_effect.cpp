/*
 * Restarts the flash on each outline, ending with the outline switched off.
 */
#include "game/world/tap_effect.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/tween/tween.h"

namespace paw {

void TapEffect::Highlight() {
  for (engine::Graphic* outline : indicators) {
    if (outline == nullptr) continue;
    // Ends a fade still under way, which would otherwise pull the fresh alpha down again.
    engine::KillTweens(*outline);
    glm::vec4 colour = outline->Color();
    colour.a = kFlashAlpha;
    outline->SetColor(colour);
    outline->SetEnabled(true);
    engine::Fade(*outline, 0, kFadeSeconds).Delay(kHoldSeconds).Then([outline] { outline->SetEnabled(false); });
  }
}

}  // namespace paw
