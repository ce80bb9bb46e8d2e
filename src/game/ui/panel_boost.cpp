/*
 * Turns a stored tier count into the look of the boost ladder, paints it onto the panel's widgets
 * and keeps the next tier pulsing until the panel is disabled. Prepare refreshes the hub, reads
 * the tier, lays the ladder out as plain data, stops the old tweens and only then paints. The
 * pulse loops without end and calls Burst at its low point, so tweens must be stopped before the
 * widgets are painted again. Disabling the panel stops them without restoring the look; the next
 * Prepare in additive mode does that.
 */
#include "game/ui/panel_boost.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/game_manager.h"
#include "game/ui/button_animate.h"

namespace paw {

namespace {

// The ladder's columns stand 125 apart around the middle; the marker frames the highest reached one and
// grows with it.
constexpr float kTierStep = 125;
constexpr float kMarkerLeft = -375;
constexpr float kMarkerY = -25;
constexpr float kMarkerBaseHeight = 210, kMarkerHeightStep = 15;
constexpr float kHalfAlpha = 0.5f;

}  // namespace

BoostLadder LayOutBoostLadder(int t, const std::vector<float>& rates) {
  const int count = static_cast<int>(rates.size());
  // With 6 tiers t runs from 0 to 7. At t = 3 tiers 0 to 2 are lit, tier 2 glows, tiers 2 to 5
  // show their text and tier 3 pulses. At 6 nothing pulses, and at 7 no tier glows or shows its
  // text either.
  t = std::clamp(t, 0, count + 1);
  BoostLadder ladder;
  for (int i = 0; i < count; ++i) {
    BoostLadderTier tier;
    tier.reached = i < t;
    tier.textShown = i >= t - 1;
    tier.glowShown = i == t - 1;
    tier.pulses = i == t;
    ladder.tiers.push_back(tier);
  }
  ladder.markerShown = t > 0;
  const float tf = static_cast<float>(t);
  // At t = 1 the marker stands at x = -250 and is 225 high; at t = 3 it stands at 0 and is 255
  // high.
  ladder.markerPosition = {kTierStep * tf + kMarkerLeft, kMarkerY};
  ladder.markerSize = {kTierStep, kMarkerHeightStep * tf + kMarkerBaseHeight};
  // With t tiers reached and indices from 0, rates[t] belongs to the next tier. The test keeps a
  // full ladder from reading past the end.
  ladder.description = t < count ? GameManager::JoinStrings("Get <sprite name=cash> x", rates[t]) : "Refill Timer";
  return ladder;
}

void PanelBoost::StopTweens() {
  for (Multiplier& tier : multiplierTiers) {
    if (tier.imageFill != nullptr) engine::KillTweens(*tier.imageFill);
    if (tier.imageConnection != nullptr) engine::KillTweens(*tier.imageConnection);
    if (tier.textMultiplier != nullptr) engine::KillTweens(*tier.textMultiplier);
    if (tier.objectRT != nullptr) engine::KillTweens(*tier.objectRT);
  }
  if (pop != nullptr) engine::KillTweens(*pop);
  if (popImage != nullptr) engine::KillTweens(*popImage);
}

void PanelBoost::Prepare() {
  // The refresh comes first, so that the mode and the stored tier are read as it leaves them.
  if (hooks.refreshMarketingBoost) hooks.refreshMarketingBoost();
  if (!marketingBoostIsAdditive) return;
  std::vector<float> rates;
  for (const Multiplier& tier : multiplierTiers) rates.push_back(tier.rate);
  const int stored = hooks.storedTier ? hooks.storedTier() : 0;
  BoostLadder ladder = LayOutBoostLadder(stored, rates);
  // The same clamp as in the layout, so ShownTier gives the count drawn: with 6 tiers a stored 9
  // becomes 7.
  shownTier_ = std::clamp(stored, 0, static_cast<int>(rates.size()) + 1);
  StopTweens();
  // StopTweens may have cut a burst's fade before it could hide the image.
  if (popImage != nullptr) popImage->SetEnabled(false);
  const glm::vec4 unlitText{1, 1, 1, kHalfAlpha};
  for (size_t i = 0; i < multiplierTiers.size(); ++i) {
    Multiplier& tier = multiplierTiers[i];
    const BoostLadderTier& look = ladder.tiers[i];
    if (tier.objectRT != nullptr) tier.objectRT->SetLocalScale(glm::vec3(1));
    if (tier.imageFill != nullptr) {
      glm::vec4 fill = colorEnabled;
      // An unreached fill starts clear, and the pulse relies on it: its low point is recognised by
      // an alpha under one half.
      fill.a = look.reached ? 1 : 0;
      tier.imageFill->SetColor(fill);
    }
    if (tier.textMultiplier != nullptr) {
      tier.textMultiplier->SetColor(look.reached ? colorEnabled : unlitText);
      tier.textMultiplier->GetObject().SetActive(look.textShown);
    }
    if (tier.imageConnection != nullptr) tier.imageConnection->SetColor(look.reached ? colorEnabled : colorDisabled);
    if (tier.glowAnimation != nullptr) tier.glowAnimation->SetActive(look.glowShown);
    if (look.pulses) AnimateBoostTier(static_cast<int>(i));
  }
  if (indicatorActiveRT != nullptr) {
    indicatorActiveRT->GetObject().SetActive(ladder.markerShown);
    indicatorActiveRT->SetAnchoredPosition(ladder.markerPosition);
    indicatorActiveRT->SetSizeDelta(ladder.markerSize);
  }
  for (engine::Text* text : buttonDescriptionTexts) {
    if (text != nullptr) text->SetText(ladder.description);
  }
}

// Expects a freshly painted tier with no tweens running, as Prepare leaves it, because the yoyo
// loops swing between the present look and the target.
void PanelBoost::AnimateBoostTier(int i) {
  if (i < 0 || i >= static_cast<int>(multiplierTiers.size())) return;
  Multiplier& tier = multiplierTiers[static_cast<size_t>(i)];
  if (tier.imageFill != nullptr) {
    engine::ColorTo(*tier.imageFill, colorInProgress, kPulseSeconds)
        .Ease(engine::Ease::OutCubic)
        .Loops(-1, engine::Loop::Yoyo);
  }
  if (tier.textMultiplier != nullptr) {
    engine::ColorTo(*tier.textMultiplier, colorInProgress, kPulseSeconds)
        .Ease(engine::Ease::OutCubic)
        .Loops(-1, engine::Loop::Yoyo);
  }
  if (tier.imageConnection != nullptr) {
    engine::ColorTo(*tier.imageConnection, colorInProgress, kPulseSeconds)
        .Ease(engine::Ease::InOutSine)
        .Loops(-1, engine::Loop::Yoyo);
  }
  if (tier.objectRT == nullptr) return;
  // The fill's alpha tells the two ends of a swing apart, so a tier without a fill still pulses
  // but never bursts.
  engine::Graphic* fill = tier.imageFill;
  engine::Scale(*tier.objectRT, kPulseScale, kPulseSeconds)
      .Ease(engine::Ease::OutCubic)
      .Loops(-1, engine::Loop::Yoyo)
      .OnStepComplete([this, fill, i] {
        // The cycle's low point: the buttons pop and a burst leaves the tier.
        if (fill != nullptr && fill->Alpha() < kHalfAlpha) Burst(i);
      });
}

// The index is not checked here: AnimateBoostTier has done so, and the tier list must not shrink
// while a pulse runs.
void PanelBoost::Burst(int i) {
  bool anyActive = false;
  for (ButtonAnimate* button : buttonAnimateScripts) {
    if (button == nullptr) continue;
    button->Pop();
    // Hidden buttons pop as well, but the sound needs at least one that is active in the scene.
    anyActive = anyActive || button->GetObject().ActiveInHierarchy();
  }
  Multiplier& tier = multiplierTiers[static_cast<size_t>(i)];
  if (pop != nullptr && popImage != nullptr && tier.objectRT != nullptr) {
    // The fade of an earlier burst would otherwise run on and hide the image during this one.
    engine::KillTweens(*pop, *popImage);
    pop->SetAnchoredPosition(tier.objectRT->AnchoredPosition());
    pop->SetLocalScale(glm::vec3(1));
    popImage->SetEnabled(true);
    popImage->SetAlpha(1);
    engine::Graphic* image = popImage;
    engine::Scale(*pop, kBurstScale, kBurstSeconds);
    engine::Fade(*popImage, 0, kBurstSeconds).Then([image] { image->SetEnabled(false); });
  }
  if (anyActive && hooks.sound) hooks.sound(kBurstSound, kBurstVolume);
}

void PanelBoost::ShowAd() {
  if (!hooks.showRewardedAd) return;
  hooks.showRewardedAd(std::string(marketingBoostIsAdditive ? kAdditivePlacement : kNonAdditivePlacement));
}

void PanelBoost::OnDisable() { StopTweens(); }

}  // namespace paw
