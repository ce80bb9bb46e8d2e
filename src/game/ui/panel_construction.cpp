/*
 * Switches between the build list and the renovate stars and fills whichever page comes in. When
 * TabPages is set, a selection goes to it and its onSelect leads back to ShowPage; otherwise
 * SelectTab calls ShowPage directly. Wire must therefore run before the first selection through
 * TabPages, or nothing fills the page.
 */
#include "game/ui/panel_construction.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/progression/renovation_rules.h"
#include "game/ui/tab_pages.h"

namespace paw {
namespace {

constexpr float kStarPulseSeconds = 0.75f, kStarPulseScale = 1.2f, kStarPulseFrom = 0.5f;

}  // namespace

void PanelConstruction::Wire() {
  if (tabs == nullptr) return;
  tabs->onSelect = [this](int page, float) { ShowPage(page); };
  tabs->onSwipe = [this] {
    // The hook is looked up at the swipe, so it may be set after Wire.
    if (hooks.swipeFeedback) hooks.swipeFeedback();
  };
}

void PanelConstruction::SelectTab(Tab tab, float animationTime, bool forceRefresh) {
  if (tabs != nullptr)
    tabs->Select(static_cast<int>(tab), animationTime, forceRefresh);
  else
    ShowPage(static_cast<int>(tab));
}

void PanelConstruction::ShowPage(int page) {
  // Any page number other than Renovate's counts as Build.
  selected_ = page == static_cast<int>(Tab::Renovate) ? Tab::Renovate : Tab::Build;
  if (selected_ == Tab::Build) {
    if (hooks.refreshRooms) hooks.refreshRooms();
    if (scrollerBuild != nullptr && scrollerBuildContent != nullptr) {
      const int target = buildTargetIndex ? buildTargetIndex() : 0;
      const float offset = BuildListScroll(target, scrollerBuildContent->Size().y, scrollerBuild->Size().y, roomCount);
      scrollerBuildContent->SetAnchoredPosition({0, offset});
    }
    if (hooks.tutorialHasShown && hooks.tutorialShow && !hooks.tutorialHasShown("BUILD")) hooks.tutorialShow("BUILD");
  } else {
    SetStars();
    if (hooks.setScrollerBoxes) hooks.setScrollerBoxes();
  }
}

void PanelConstruction::Prepare(Tab tab) {
  SelectTabImmediate(tab, true);
  if (hooks.refreshHub) hooks.refreshHub();
}

void PanelConstruction::SetStars() {
  const int current = hooks.currentLevel ? hooks.currentLevel() : 1;
  const int n = RenovateTabStarCount(current, levelCount);
  for (size_t i = 0; i < stars.size(); ++i) {
    engine::RectTransform& star = *stars[i];
    const int index = static_cast<int>(i);
    // Hidden stars go through the reset below as well, since one of them may have been the pulsing
    // star in an earlier layout. With n at 3, stars 0 to 2 show and only star 2 pulses.
    star.GetObject().SetActive(index < n);
    star.SetAnchoredPosition({0, 0});
    engine::KillTweens(star);
    star.SetLocalScale(glm::vec3(1));
    auto* image = star.GetObject().GetComponent<engine::Graphic>();
    if (image != nullptr) {
      engine::KillTweens(*image);
      image->SetAlpha(1);
    }
    if (index >= n) continue;
    star.SetAnchoredPositionX(RenovateTabStarX(index, n));
    if (index == n - 1) {
      // The next level's star (the top level's own at the top) pulses for ever.
      if (image != nullptr) {
        image->SetAlpha(kStarPulseFrom);
        engine::Fade(*image, 1, kStarPulseSeconds)
            .Ease(engine::Ease::InOutSine)
            .Loops(-1, engine::Loop::Yoyo)
            .Unscaled();
      }
      // Scale and alpha take the same 0.75 s each way, so the star is largest when it is
      // brightest, once every 1.5 s.
      engine::Scale(star, kStarPulseScale, kStarPulseSeconds)
          .Ease(engine::Ease::InOutSine)
          .Loops(-1, engine::Loop::Yoyo)
          .Unscaled();
    }
  }
}

// Ends the endless pulses but does not itself set scale and alpha back; the next SetStars does
// that before it lays the stars out.
void PanelConstruction::OnDisable() {
  for (engine::RectTransform* star : stars) {
    engine::KillTweens(*star);
    if (auto* image = star->GetObject().GetComponent<engine::Graphic>()) engine::KillTweens(*image);
  }
}

}  // namespace paw
