// The renovation sequence: about 13.5 seconds from the renovation to the main screen. Times in the
// comments are seconds from the renovation.
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/progression/prestige_manager.h"
#include "game/progression/renovation_rules.h"
#include "game/ui/panel.h"
#include "game/ui/ui_manager.h"
#include "game/world/generator.h"

namespace paw {
namespace {

// The snap and home sizes and times are handed to the camera hooks. The rest are start and end
// pairs in canvas units: the routine writes the start value before each run, and a tween carries
// it to the end value. Changing one of a pair changes the distance travelled, not the duration.
constexpr float kSnapSize = 35, kHomeSize = 23, kHomeSeconds = 5, kHomeDelay = 1;
constexpr float kStarGroupLowY = -700, kStarGroupY = -500;
constexpr float kUnlockGroupAway = 1500, kUnlockBoxY = -170, kUnlockBoxOpenY = -87.5f;
constexpr float kUnlockBoxHeight = 125, kUnlockBoxOpenHeight = 425;
constexpr float kShackleY = -50, kShackleOpenY = -40;
constexpr float kMusicShare = 0.5f;
constexpr float kHudShownAlpha = 0.95f;

// Whether the player has a screen: a panel shown and taking touches (one on its way out does not count),
// or the tutorial's overlay.
bool AnyScreenShown(const UIManager& ui) {
  // The hierarchy test matters here, because an overlay that is itself active under an inactive
  // parent is not on screen.
  if (ui.tutorial.object != nullptr && ui.tutorial.object->ActiveInHierarchy()) return true;
  for (const Panel* panel : ui.allPanels) {
    // A panel without a raycaster, or with a disabled one, does not count even while open, since
    // the player could not press anything on it.
    const auto* touches = panel->GetObject().GetComponent<engine::GraphicRaycaster>();
    if (UIManager::IsOpen(panel) && touches != nullptr && touches->Enabled()) return true;
  }
  return false;
}

// True only in the state where the in-game panel is not active yet its group's alpha is above
// 0.95. The routine polls this before it hides panels for the branding step or the rating panel. A
// missing panel gives false, so the polling loops cannot hang on it.
bool MainScreenStillComing(const UIManager& ui) {
  return !UIManager::IsActive(ui.panelInGame) && ui.panelInGame != nullptr &&
         ui.panelInGame->Group().Alpha() > kHudShownAlpha;
}

}  // namespace

// A coroutine that takes the manager as a plain pointer and keeps it, with references into it,
// across every wait. The manager must therefore outlive the routine, or the routine must be
// stopped first. Tweens started here run beside the waits, so the delays in the tweens and the
// seconds awaited have to be adjusted together.
engine::Routine PrestigeManager::BeginPrestigeRoutine(PrestigeManager* self) {
  Hooks& hooks = self->hooks;
  UIManager* ui = self->uiManager;
  // t = 0: the renovation sound over silenced music, and the star row.
  if (hooks.fadeMusic) hooks.fadeMusic(0, 0.5f);
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundPrestige();
  // Only starts tweens and returns at once. The last of them ends at about t = 5.35, which leaves
  // a short gap before the renovation panel is hidden at t = 6.
  self->AnimateRenovationStars();
  co_await engine::Seconds(1);

  // t = 1: the camera jumps to the part of the hotel that just opened.
  if (hooks.setCameraInput) hooks.setCameraInput(false);
  if (ui != nullptr) ui->Hide(ui->panelConstruction);
  // Read once and used again after later waits, so the room framed here and the bonus shown at t =
  // 6.5 belong to the same level.
  const int level = self->GetCurrentPrestige();
  Generator* newest = nullptr;
  // The loop does not stop at the first match, so the last listed room of the level wins. If the
  // level has no room, the camera does not jump.
  for (Generator* room : Generator::generators) {
    if (room->generatorPrestige == level) newest = room;
  }
  if (newest != nullptr && newest->floor != nullptr && hooks.snapCamera) hooks.snapCamera(*newest->floor, kSnapSize);
  if (hooks.hideRewardButtons) hooks.hideRewardButtons();
  if (hooks.reloadBranding) hooks.reloadBranding();
  if (ui != nullptr) ui->HideCurrencyIndicator();
  co_await engine::Seconds(5);

  // t = 6: the stars give way to the banner and what the level opens.
  if (ui != nullptr) ui->Hide(ui->panelRenovation);
  self->SetUnlockOverlay();
  co_await engine::Seconds(0.5);

  // t = 6.5: the income banner, then the unlock group slides in and the camera pans home.
  if (hooks.setCameraInput) hooks.setCameraInput(false);
  Overlay& o = self->overlay;
  if (o.overlayBackground != nullptr) {
    // Tweens left from an earlier run are stopped before the value is reset, otherwise they would
    // go on writing over it. The same order is kept for every element below.
    engine::KillTweens(*o.overlayBackground);
    o.overlayBackground->SetAlpha(0);
  }
  // Levels count from 1 and the setups from 0, so level 2 reads entry 1. The level must lie
  // between 1 and the number of setups.
  const int bonus = self->prestigeSetups[level - 1].level.multiplierBonus;
  if (o.overlayText != nullptr) {
    o.overlayText->SetText("<size=85%>RENOVATED HOTEL!\n\n<size=225%>INCOME\n<color=#00FF81><sprite=1 tint> x" +
                           std::to_string(bonus));
  }
  if (ui != nullptr && ui->prestigeBonusOverlay != nullptr) {
    engine::CanvasGroup& banner = *ui->prestigeBonusOverlay;
    engine::Transform& bannerRect = banner.GetTransform();
    engine::KillTweens(banner, bannerRect);
    banner.GetObject().SetActive(true);
    banner.SetAlpha(0);
    bannerRect.SetLocalScale(glm::vec3(0.7f));
    engine::Fade(banner, 1, 1).Ease(engine::Ease::OutCubic);
    // The fade out is chained to this scale tween: 1 second in, 5 seconds held and 1 second out
    // make 7, the same as the wait that ends this step. The captured references name the engine
    // objects themselves, so they outlast this block, but the banner has to live until the chain
    // ends.
    engine::Scale(bannerRect, 1, 1).Ease(engine::Ease::OutCubic).Then([&banner, &bannerRect] {
      engine::Fade(banner, 0, 1).Delay(5).Ease(engine::Ease::OutCubic);
      engine::Scale(bannerRect, 1.25f, 1).Delay(5).Ease(engine::Ease::OutCubic).Then([&banner] {
        banner.GetObject().SetActive(false);
      });
    });
  }
  // Both groups are needed. Without either, nothing slides and UnlockCallback is not called from
  // here, so the padlock and the tiles stay untouched.
  if (o.overlayGroupIncome != nullptr && o.overlayGroupUnlock != nullptr) {
    engine::KillTweens(*o.overlayGroupIncome, *o.overlayGroupUnlock);
    o.overlayGroupIncome->SetAnchoredPositionX(0);
    o.overlayGroupUnlock->SetAnchoredPositionX(kUnlockGroupAway);
    // The box and the shackle go back to their closed state, because UnlockCallback leaves them
    // open after a run. The box keeps its width; only the height is animated.
    if (o.overlayGroupUnlockBox != nullptr) {
      engine::KillTweens(*o.overlayGroupUnlockBox);
      o.overlayGroupUnlockBox->SetAnchoredPosition({0, kUnlockBoxY});
      o.overlayGroupUnlockBox->SetSizeDelta({o.overlayGroupUnlockBox->SizeDelta().x, kUnlockBoxHeight});
    }
    if (o.overlayLockClamp != nullptr) {
      engine::KillTweens(*o.overlayLockClamp);
      o.overlayLockClamp->SetAnchoredPositionY(kShackleY);
      o.overlayLockClamp->SetLocalEulerAngles(glm::vec3(0));
    }
    if (o.overlayUnlockGlow != nullptr) engine::KillTweens(*o.overlayUnlockGlow);
    for (size_t k = 0; k < o.unlocksOverlay.size(); ++k) {
      if (o.unlocksOverlay[k].object == nullptr) continue;
      engine::KillTweens(o.unlocksOverlay[k].object->GetTransform());
      o.unlocksOverlay[k].object->GetTransform().SetLocalScale(glm::vec3(0.5f));
      // Tiles and their groups are paired by index, and the group list may be shorter or hold
      // nulls, so each entry is checked on its own.
      if (k < o.unlockGroups.size() && o.unlockGroups[k] != nullptr) {
        engine::KillTweens(*o.unlockGroups[k]);
        o.unlockGroups[k]->SetAlpha(0);
      }
    }
    // Both groups move left together after 3 seconds: income from 0 to -1500, unlock from 1500 to
    // 0. They arrive at t = 10.1, and only then does the padlock open.
    engine::AnchorMoveX(*o.overlayGroupIncome, -kUnlockGroupAway, 0.6f).Delay(3).Ease(engine::Ease::OutCubic);
    engine::AnchorMoveX(*o.overlayGroupUnlock, 0, 0.6f).Delay(3).Ease(engine::Ease::OutCubic).Then([self] {
      self->UnlockCallback();
    });
  }
  if (hooks.panCameraHome) hooks.panCameraHome(kHomeSize, kHomeSeconds, kHomeDelay);
  if (hooks.fadeMusic) hooks.fadeMusic(kMusicShare, 0.5f);
  co_await engine::Seconds(7);

  // t = 13.5: back to the main screen, then the branding step or the rating ask.
  if (ui != nullptr) ui->Show(ui->panelInGame);
  // The two missing hooks default differently: no tutorial hook counts as branding not yet shown,
  // while no rating hook counts as not asking. With neither set, the branding path is taken.
  const bool brandingShown = hooks.tutorialHasShown && hooks.tutorialHasShown("BRANDING");
  const bool dontAsk = !hooks.dontAskRating || hooks.dontAskRating();
  if (!brandingShown) {
    while (ui != nullptr && MainScreenStillComing(*ui)) co_await engine::Seconds(1);
    if (ui != nullptr) ui->HideAllPanels();
    if (hooks.tutorialShow) hooks.tutorialShow("BRANDING");
    if (hooks.focusOnSign) hooks.focusOnSign();
    // The branding step may open a screen of its own; when it has not (or there is no such step), the
    // branding popup opens as a tap on the sign would, so the renovation never ends on an empty screen.
    if (ui != nullptr && !AnyScreenShown(*ui)) {
      // HideAllPanels has also closed the in-game panel, so without a popup to open it has to be
      // shown again.
      if (hooks.openBranding) {
        hooks.openBranding();
      } else {
        ui->Show(ui->panelInGame);
      }
    }
  } else if (!dontAsk) {
    // The rating panel waits until the branding panel is closed, looking every 2 seconds. It can
    // therefore appear up to 2 seconds after the condition clears.
    while (ui != nullptr && (UIManager::IsActive(ui->panelBranding) || MainScreenStillComing(*ui))) {
      co_await engine::Seconds(2);
    }
    if (ui != nullptr) {
      ui->HideAllPanels();
      ui->Show(ui->panelRate);
    }
  }
  // Whichever way it ends, the currency bar comes back.
  if (ui != nullptr) ui->ShowCurrencyIndicator();
  // Every path through the routine reaches this point. Stopping the routine earlier would leave
  // camera input off and the currency bar hidden.
  if (hooks.setCameraInput) hooks.setCameraInput(true);
}

// Sets the whole star show up in one call, using delays instead of waits. The group rises and
// fades in from 1.5 seconds, the old stars pop in from 1.6, the row shifts at 2.3, the new star
// joins at 2.5 and the glow follows at 2.7.
void PrestigeManager::AnimateRenovationStars() {
  Overlay& o = overlay;
  if (o.renovatingStarGroup == nullptr) return;
  const int a = GetCurrentPrestige();
  engine::CanvasGroup& group = *o.renovatingStarGroup;
  auto* groupRect = dynamic_cast<engine::RectTransform*>(&group.GetTransform());
  engine::KillTweens(group);
  group.SetAlpha(0);
  if (groupRect != nullptr) {
    engine::KillTweens(*groupRect);
    groupRect->SetAnchoredPosition({0, kStarGroupLowY});
    engine::AnchorMoveY(*groupRect, kStarGroupY, 0.5f).Delay(1.5f).Ease(engine::Ease::OutCubic);
  }
  engine::Fade(group, 1, 0.5f).Delay(1.5f);
  for (size_t i = 0; i < o.renovatingStars.size(); ++i) {
    engine::RectTransform& star = *o.renovatingStars[i];
    engine::KillTweens(star);
    star.SetAnchoredPosition({0, 0});
    const int index = static_cast<int>(i);
    // At level 3, indices 0 and 1 are old stars, index 2 is the new one and the rest are switched
    // off.
    const bool old = index < a - 1;
    star.GetObject().SetActive(old || index == a - 1);
    auto* image = star.GetObject().GetComponent<engine::Graphic>();
    if (image != nullptr) engine::KillTweens(*image);
    if (old) {
      star.SetAnchoredPositionX(SequenceOldStarX(index, a));
      star.SetLocalScale(glm::vec3(0.5f));
      if (image != nullptr) {
        image->SetAlpha(0);
        engine::Fade(*image, 1, 0.35f).Delay(1.6f + 0.1f * index);
      }
      engine::Scale(star, 1, 0.35f).Delay(1.6f + 0.1f * index);
      // Half a star spacing to the left makes room for the new star. At level 3 the old pair moves
      // from -55 and 55 to -110 and 0, and the new star lands at 110.
      engine::AnchorMoveX(star, SequenceOldStarX(index, a) - 55, 0.35f).Delay(2.3f).Ease(engine::Ease::OutBack);
    } else if (index == a - 1) {
      // The new level's star joins at the right end of the new, centred row.
      star.SetAnchoredPositionX(SequenceNewStarX(a));
      star.SetLocalScale(glm::vec3(0.3f));
      if (image != nullptr) {
        image->SetAlpha(0);
        engine::Fade(*image, 1, 0.35f).Delay(2.5f);
      }
      engine::Scale(star, 1, 0.35f).Delay(2.5f).Ease(engine::Ease::OutBack);
    }
  }
  // The level check also protects the index into the stars below. The row's fade out hangs on the
  // glow's tween, so after a return here the row is not faded out by this method.
  if (o.renovatingStarGlow == nullptr || a - 1 >= static_cast<int>(o.renovatingStars.size())) return;
  auto* glow = o.renovatingStarGlow->GetObject().GetComponent<engine::Graphic>();
  if (glow == nullptr) return;
  engine::KillTweens(*glow);
  glow->SetAlpha(0);
  o.renovatingStarGlow->SetAnchoredPosition({SequenceNewStarX(a), o.renovatingStars[a - 1]->AnchoredPosition().y});
  engine::Fade(*glow, 1, 0.15f)
      .Delay(2.7f)
      .OnStart([] {
        if (AudioManager::instance != nullptr) AudioManager::instance->SoundDing();
      })
      .Then([glow, &group, groupRect] {
        // Reached at 2.85 seconds. The glow fades over the next second, and the row sinks and
        // fades between 4.85 and 5.35.
        engine::Fade(*glow, 0, 1);
        engine::Fade(group, 0, 0.5f).Delay(2).Ease(engine::Ease::InCubic);
        if (groupRect != nullptr) {
          engine::AnchorMoveY(*groupRect, kStarGroupLowY, 0.5f).Delay(2).Ease(engine::Ease::InCubic);
        }
      });
}

void PrestigeManager::SetUnlockOverlay() { FillUnlockTiles(overlay.unlocksOverlay, GetCurrentPrestige()); }

// Called when the unlock group has slid in, at about t = 10.1. The shackle's tween gates the box,
// the flash and the tiles, so without a shackle only the glow and the first sound happen.
void PrestigeManager::UnlockCallback() {
  Overlay& o = overlay;
  if (o.overlayUnlockGlow != nullptr) {
    engine::Graphic* glow = o.overlayUnlockGlow;
    glow->SetAlpha(1);
    glow->SetEnabled(true);
    engine::Fade(*glow, 0, 2).Then([glow] { glow->SetEnabled(false); });
  }
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundUnlockPadlock();
  if (o.overlayLockClamp == nullptr) return;
  engine::AnchorMoveY(*o.overlayLockClamp, kShackleOpenY, 0.35f).Then([this] {
    Overlay& ov = overlay;
    if (ov.overlayBackground != nullptr) {
      ov.overlayBackground->SetAlpha(0.7f);
      engine::Fade(*ov.overlayBackground, 0, 1.5f);
    }
    if (AudioManager::instance != nullptr) AudioManager::instance->SoundUnlock();
    if (ov.overlayGroupUnlockBox != nullptr) {
      engine::RectTransform& box = *ov.overlayGroupUnlockBox;
      engine::SizeTo(box, {box.SizeDelta().x, kUnlockBoxOpenHeight}, 0.7f).Ease(engine::Ease::OutBack);
      engine::AnchorMoveY(box, kUnlockBoxOpenY, 0.7f).Ease(engine::Ease::OutBack);
    }
    engine::LocalRotate(*ov.overlayLockClamp, {0, 180, 0}, 0.5f).Ease(engine::Ease::OutBack);
    for (size_t k = 0; k < ov.unlocksOverlay.size(); ++k) {
      engine::Object* tile = ov.unlocksOverlay[k].object;
      if (tile == nullptr || !tile->ActiveSelf()) continue;
      // The delay follows the index, not the number of tiles shown: if tile 1 is skipped, tiles 0
      // and 2 start at 0 and 0.3 seconds.
      const float delay = 0.15f * static_cast<float>(k);
      engine::Scale(tile->GetTransform(), 1, 0.4f).Delay(delay).Ease(engine::Ease::OutBack);
      if (k < ov.unlockGroups.size() && ov.unlockGroups[k] != nullptr) {
        engine::Fade(*ov.unlockGroups[k], 1, 0.3f).Delay(delay);
      }
    }
  });
}

}  // namespace paw
