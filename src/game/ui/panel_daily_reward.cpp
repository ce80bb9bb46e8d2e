/*
 * Draws the daily reward calendar in one of two states, today still to claim or already claimed,
 * and handles the claim. Show rebuilds the layout from dayToShow and todayClaimed, stopping the
 * endless pulses first, so it can be called repeatedly. ClaimReward sets todayClaimed before it
 * opens the pack, so a later Show draws the claimed state, with CONTINUE in place of CLAIM and the
 * next tile, if there is one, revealed. Days count from 1 and tiles from 0: d - 1 is today's tile
 * and d is tomorrow's.
 */
#include "game/ui/panel_daily_reward.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/progression/daily_reward_rules.h"
#include "game/ui/button_animate.h"

namespace paw {

namespace {

// Puts `follower` on `target`'s place and size, just behind it among the same parent's children.
void PlaceBehind(engine::RectTransform& follower, const engine::RectTransform& target) {
  follower.SetAnchors(target.Anchors());
  engine::Object& f = follower.GetObject();
  const int index = target.GetObject().SiblingIndex();
  // A target at index 0 would ask for -1, hence the max.
  f.SetSiblingIndex(std::max(index - 1, 0));
  // Behind: at T's index T moves up by one when f came from before it, so f sits at index - 1 or index.
  if (f.SiblingIndex() > target.GetObject().SiblingIndex()) f.SetSiblingIndex(target.GetObject().SiblingIndex());
}

}  // namespace

// Covers the looping tweens of the ring, the frames and the tiles. The ribbons, the buttons and
// the reveal flash are stopped where Show and ShowButton set them up again.
void PanelDailyReward::StopTweens() {
  if (popRT != nullptr) engine::KillTweens(*popRT);
  if (popImage != nullptr) engine::KillTweens(*popImage);
  for (engine::RectTransform* frame : {overlayTodayRT, overlayTomorrowRT}) {
    if (frame != nullptr) engine::KillTweens(*frame);
  }
  for (RewardElement& tile : rewardElements) {
    if (tile.element != nullptr) engine::KillTweens(*tile.element);
  }
}

void PanelDailyReward::Show() {
  const int tiles = static_cast<int>(rewardElements.size());
  if (tiles == 0) return;
  // A day outside the calendar is drawn as the nearest one: with 7 tiles, 0 becomes 1 and 9
  // becomes 7. The return above matters here, since std::clamp needs an upper bound no lower than
  // 1.
  const int d = std::clamp(dayToShow, 1, tiles);
  const bool c = todayClaimed;
  StopTweens();
  for (int i = 0; i < tiles; ++i) {
    RewardElement& tile = rewardElements[static_cast<size_t>(i)];
    if (tile.element != nullptr) tile.element->SetLocalScale(glm::vec3(1));
    // With d at 3, the sheen is on tile 2 before the claim and on tile 3 after it, while tiles 0
    // and 1 carry the unlock overlay.
    if (tile.sheen != nullptr) tile.sheen->SetActive(c ? i == d : i == d - 1);
    if (tile.ribbon != nullptr) {
      tile.ribbon->GetObject().SetActive(!c && i == d - 1);
      engine::KillTweens(*tile.ribbon);
      tile.ribbon->SetAlpha(1);
    }
    if (tile.ribbonText != nullptr) tile.ribbonText->SetText(c ? "TOMORROW" : "TODAY");
    if (tile.unlockOverlay != nullptr) tile.unlockOverlay->SetActive(i < d - 1);
    if (i > 0) {
      if (tile.groupHidden != nullptr) tile.groupHidden->SetActive(i > d - 1);
      if (tile.groupRevealed != nullptr) tile.groupRevealed->SetActive(i <= d - 1);
    }
  }
  std::optional<int> highlighted = HighlightedTile(d, c, tiles);
  engine::RectTransform* frame = c ? overlayTomorrowRT : overlayTodayRT;

  if (popRT != nullptr && popImage != nullptr) {
    popRT->GetObject().SetActive(!c);
    if (!c && highlighted) {
      PlaceBehind(*popRT, *rewardElements[static_cast<size_t>(*highlighted)].element);
      popRT->SetLocalScale(glm::vec3(1));
      popImage->SetEnabled(true);
      popImage->SetAlpha(1);
      ButtonAnimate* claim = buttonClaimAnimate;
      engine::Fade(*popImage, 0, kRingSeconds).Ease(engine::Ease::OutCubic).Loops(-1);
      // The ring grows and fades in the same time, and the claim button pops at the end of each
      // turn. The button's pointer is copied, so the callback does not read the panel.
      engine::Scale(*popRT, kRingScale, kRingSeconds).Ease(engine::Ease::OutCubic).Loops(-1).OnStepComplete([claim] {
        if (claim != nullptr) claim->Pop();
      });
    }
  }
  for (engine::RectTransform* f : {overlayTodayRT, overlayTomorrowRT}) {
    if (f == nullptr) continue;
    // Both frames are put away first, because the state may have changed since the last Show and
    // at most one of them is used below.
    f->GetObject().SetActive(false);
    f->GetObject().SetSiblingIndex(0);
    f->SetLocalScale(glm::vec3(1));
  }
  if (highlighted && rewardElements[static_cast<size_t>(*highlighted)].element != nullptr) {
    engine::RectTransform& t = *rewardElements[static_cast<size_t>(*highlighted)].element;
    if (frame != nullptr) {
      frame->GetObject().SetActive(true);
      PlaceBehind(*frame, t);
      engine::Scale(*frame, kFramePulseScale, kFramePulseSeconds)
          .Ease(engine::Ease::OutCubic)
          .Loops(-1, engine::Loop::Yoyo);
    }
    engine::Scale(t, kFramePulseScale, kFramePulseSeconds).Ease(engine::Ease::OutCubic).Loops(-1, engine::Loop::Yoyo);
    if (starAnimationRT != nullptr) starAnimationRT->SetAnchors(t.Anchors());
    if (hooks.soundChimeLong) hooks.soundChimeLong();
  }
  ShowButton(buttonClaimCG, !c, kClaimDelay);
  ShowButton(buttonContinueCG, c, kContinueDelay);

  if (!c) return;
  RewardElement& today = rewardElements[static_cast<size_t>(d - 1)];
  // The loop above gave the overlay to the days before today; once claimed, today gets it too.
  if (today.unlockOverlay != nullptr) today.unlockOverlay->SetActive(true);
  if (d >= tiles) return;  // the last day: nothing tomorrow
  RewardElement& tomorrow = rewardElements[static_cast<size_t>(d)];
  if (overlayRevealCG != nullptr && tomorrow.element != nullptr) {
    engine::Object& flash = overlayRevealCG->GetObject();
    // The one flash is moved onto whichever tile is tomorrow's and sized from it plus a margin; as
    // last sibling it draws over the tile's other children.
    flash.SetParent(&tomorrow.element->GetObject(), false);
    if (auto* rect = engine::RectOf(flash)) {
      engine::RectAnchors centred;
      centred.sizeDelta = tomorrow.element->SizeDelta() + glm::vec2(kRevealMargin);
      rect->SetAnchors(centred);
      rect->SetLocalScale(glm::vec3(1));
    }
    flash.SetActive(true);
    flash.SetAsLastSibling();
    overlayRevealCG->SetAlpha(1);
    engine::KillTweens(*overlayRevealCG);
    engine::Fade(*overlayRevealCG, 0, kRevealSeconds).Delay(kRevealDelay).Ease(engine::Ease::Linear).Then([&flash] {
      flash.SetActive(false);
    });
  }
  // The loop above left tomorrow hidden. The swap happens at once under the flash, which holds for
  // its delay and then fades off the revealed reward.
  if (tomorrow.groupHidden != nullptr) tomorrow.groupHidden->SetActive(false);
  if (tomorrow.groupRevealed != nullptr) tomorrow.groupRevealed->SetActive(true);
  if (tomorrow.ribbon != nullptr) {
    tomorrow.ribbon->GetObject().SetActive(true);
    tomorrow.ribbon->SetAlpha(0);
    engine::Fade(*tomorrow.ribbon, 1, kRibbonSeconds).Delay(kRibbonDelay).Ease(engine::Ease::Linear);
  }
}

void PanelDailyReward::ShowButton(engine::CanvasGroup* group, bool active, float delay) {
  if (group == nullptr) return;
  engine::KillTweens(*group);
  engine::Object& o = group->GetObject();
  // The fade runs on the group and the scale on its transform, so both are cleared. A button that
  // is not shown stays at alpha 0 and not interactable.
  engine::KillTweens(o.GetTransform());
  group->SetAlpha(0);
  group->SetInteractable(false);
  o.SetActive(active);
  if (!active) return;
  // It takes fingers once it starts to show: a quick second tap on CLAIM must not press the CONTINUE that
  // replaces it unseen.
  engine::Fade(*group, 1, kButtonFadeSeconds).Delay(delay).Ease(engine::Ease::OutCubic).OnStart([group] {
    group->SetInteractable(true);
  });
  o.GetTransform().SetLocalScale(glm::vec3(kButtonFromScale));
  engine::Scale(o.GetTransform(), 1, kButtonFadeSeconds).Delay(delay).Ease(engine::Ease::OutBack);
}

void PanelDailyReward::ClaimReward() {
  // Claimed already: a second tap before the layout changed, or a CLAIM left on screen when the day's pack
  // was cut short and never came back here. Either way the day is not claimed again, and the calendar
  // shows its claimed day, whose CONTINUE leads on (the back key may not close it).
  if (todayClaimed) {
    Show();
    return;
  }
  const int tiles = static_cast<int>(rewardElements.size());
  // With no tiles the upper bound is still 1, so d is 1 and the pack opens with no drops.
  const int d = std::clamp(dayToShow, 1, std::max(tiles, 1));
  todayClaimed = true;
  if (hooks.claimed) hooks.claimed();
  if (hooks.soundBoost) hooks.soundBoost();
  std::vector<Drop> drops;
  // Day 1 hands openPack an empty list. For a later day the tile's card decides the drops, with a
  // default CardTypeClass when its type is not found.
  if (d != 1 && d <= tiles) {
    const RewardElement& day = rewardElements[static_cast<size_t>(d - 1)];
    if (hooks.resetCardCount) hooks.resetCardCount(day.cardID);
    const CardTypeClass* type = hooks.cardTypeOf ? hooks.cardTypeOf(day.cardType) : nullptr;
    drops = DailyRewardDrops({day.cardType, day.cardID}, type != nullptr ? *type : CardTypeClass{});
  }
  if (hooks.openPack) hooks.openPack(d, std::move(drops));
}

void PanelDailyReward::PressContinue() {
  if (hooks.closeToMainScreen) hooks.closeToMainScreen();
  if (checkAwayBonusAfterwards && hooks.showAwayBonus) hooks.showAwayBonus();
  // With 7 tiles, the button goes once day 7 is claimed; after an earlier day it stays.
  if (todayClaimed && dayToShow >= static_cast<int>(rewardElements.size()) && hooks.hideDailyRewardButton)
    hooks.hideDailyRewardButton();
}

void PanelDailyReward::OnDisable() {
  StopTweens();
  // Show enables the image again when the ring is due.
  if (popImage != nullptr) popImage->SetEnabled(false);
}

}  // namespace paw
