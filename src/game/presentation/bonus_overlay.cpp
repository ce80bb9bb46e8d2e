/*
 * Fills the banner's widgets from a preset and runs a chain of tweens: zoom and fade in, hold,
 * zoom and fade out, then switch the object off. The end of the first fade starts the second half,
 * and the end of the second fade hides the object. The widgets may be null, but rect and
 * canvasGroup are used unchecked and must be set before Show.
 */
#include "game/presentation/bonus_overlay.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/presentation/glow_animation.h"
#include "game/ui/canvas_space.h"

namespace paw {

void BonusOverlay::Show(BonusType& bonusType, const std::string& customText, float timeLength) {
  bonusType.bonusText = customText;
  Show(bonusType, timeLength);
}

void BonusOverlay::Apply(const BonusType& t) {
  if (backgroundGlow != nullptr) backgroundGlow->SetColor(t.backgroundColor);
  // The picture needs both a texture and a widget to draw it; otherwise the text icon stays
  // visible.
  const bool picture = t.picture.texture != 0 && iconPicture != nullptr;
  if (iconBonus != nullptr) {
    iconBonus->SetText(t.icon);
    iconBonus->GetObject().SetActive(!picture);
  }
  if (iconPicture != nullptr) {
    if (picture) iconPicture->SetSprite(t.picture);
    iconPicture->GetObject().SetActive(picture);
  }
  if (iconBonusBG != nullptr) iconBonusBG->SetColor(t.iconBackgroundColor);
  if (textHeader != nullptr) textHeader->SetText(t.headerText);
  if (textBonus != nullptr) {
    textBonus->SetText(t.bonusText);
    textBonus->SetColor(t.textColor);
  }
  if (glow != nullptr) glow->SetColor(t.glowColor);
  if (glowAnimation != nullptr) glowAnimation->SetColor(t.glowColor);
  if (gradientBG != nullptr) gradientBG->SetColors(t.gradientBottom, t.gradientTop);
}

void BonusOverlay::Show(BonusType& bonusType, float timeLength) {
  // An earlier banner's pending fade out would otherwise hide the new one.
  engine::KillTweens(*rect, *canvasGroup);
  // Placed by the height of the root it draws under, which a taller screen makes taller.
  const engine::RectTransform* root = UiRoot(GetObject());
  const float rootHeight = root != nullptr ? root->Size().y : kDefaultRootHeight;
  // An offset from the centre: a screenPosY of 0.75 on a root 1920 high gives 1920 * 0.25 = 480.
  rect->SetAnchoredPosition({0, rootHeight * (bonusType.screenPosY - 0.5f)});
  const float scale = bonusType.scale;
  rect->SetLocalScale(glm::vec3(kEntryScale * scale));
  canvasGroup->SetAlpha(0);
  GetObject().SetActive(true);
  Apply(bonusType);
  engine::Scale(*rect, scale, kMoveSeconds).Ease(engine::Ease::OutBack);
  // The scale is copied because the preset is shared and may change before this runs. A timeLength
  // of 2 keeps the banner up for 0.5 + 2 + 0.5 = 3 seconds.
  engine::Fade(*canvasGroup, 1, kMoveSeconds).Ease(engine::Ease::OutBack).OnComplete([this, scale, timeLength] {
    engine::Scale(*rect, kEntryScale * scale, kMoveSeconds).Ease(engine::Ease::OutBack).Delay(timeLength);
    engine::Fade(*canvasGroup, 0, kMoveSeconds).Ease(engine::Ease::OutBack).Delay(timeLength).OnComplete([this] {
      GetObject().SetActive(false);
    });
  });
}

}  // namespace paw
