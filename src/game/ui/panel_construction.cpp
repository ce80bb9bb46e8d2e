#include "game/ui/panel_construction.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/progression/renovation_rules.h"

namespace paw {
namespace {

constexpr float kStarPulseSeconds = 0.75f, kStarPulseScale = 1.2f, kStarPulseFrom = 0.5f;

void Activate(engine::RectTransform* rect, bool active) {
  if (rect != nullptr) rect->GetObject().SetActive(active);
}

}  // namespace

void PanelConstruction::SelectTab(Tab tab, float animationTime, bool forceRefresh) {
  engine::RectTransform* page = tab == Tab::Build ? menuBuild : menuRenovate;
  if (!forceRefresh && page != nullptr && page->GetObject().ActiveSelf() && selected_ == tab) return;
  selected_ = tab;
  if (hooks.showTabLook) hooks.showTabLook(static_cast<int>(tab));
  if (menuBuild == nullptr || menuRenovate == nullptr || groupBuild == nullptr || groupRenovate == nullptr) return;
  engine::KillTweens(*menuBuild, *menuRenovate);
  engine::KillTweens(*groupBuild, *groupRenovate);
  const float w = pageWidth;
  menuRenovate->SetAnchoredPosition({menuBuild->AnchoredPosition().x + w, renovatePageY});
  const float buildY = menuBuild->AnchoredPosition().y;
  auto ease = engine::Ease::OutCubic;
  if (tab == Tab::Build) {
    Activate(menuBuild, true);
    engine::AnchorMove(*menuBuild, {0, buildY}, animationTime).Ease(ease).Unscaled();
    engine::AnchorMove(*menuRenovate, {w, renovatePageY}, animationTime).Ease(ease).Unscaled();
    engine::Fade(*groupBuild, 1, animationTime).Ease(ease).Unscaled();
    engine::RectTransform* other = menuRenovate;
    engine::Fade(*groupRenovate, 0, animationTime).Ease(ease).Unscaled().Then([other] { Activate(other, false); });
    if (hooks.refreshRooms) hooks.refreshRooms();
    if (scrollerBuild != nullptr && scrollerBuildContent != nullptr) {
      const int target = buildTargetIndex ? buildTargetIndex() : 0;
      const float offset = BuildListScroll(target, scrollerBuildContent->Size().y, scrollerBuild->Size().y, roomCount);
      scrollerBuildContent->SetAnchoredPosition({0, offset});
    }
    if (hooks.tutorialHasShown && hooks.tutorialShow && !hooks.tutorialHasShown("BUILD")) hooks.tutorialShow("BUILD");
  } else {
    SetStars();
    Activate(menuRenovate, true);
    engine::AnchorMove(*menuBuild, {-w, buildY}, animationTime).Ease(ease).Unscaled();
    engine::AnchorMove(*menuRenovate, {0, renovatePageY}, animationTime).Ease(ease).Unscaled();
    engine::RectTransform* other = menuBuild;
    engine::Fade(*groupBuild, 0, animationTime).Ease(ease).Unscaled().Then([other] { Activate(other, false); });
    engine::Fade(*groupRenovate, 1, animationTime).Ease(ease).Unscaled();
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
      engine::Scale(star, kStarPulseScale, kStarPulseSeconds)
          .Ease(engine::Ease::InOutSine)
          .Loops(-1, engine::Loop::Yoyo)
          .Unscaled();
    }
  }
}

void PanelConstruction::HandleGesture(engine::Touch::FingerList fingers) {
  if (fingers.size() != 1) return;
  const engine::Finger& finger = *fingers[0];
  if (!finger.set) return;
  const SwipeChoice choice =
      ConstructionSwipe(static_cast<int>(fingers.size()), static_cast<float>(finger.age), finger.SwipeScreenDelta().x);
  const bool buildShown = menuBuild != nullptr && menuBuild->GetObject().ActiveSelf() && selected_ == Tab::Build;
  const bool renovateShown =
      menuRenovate != nullptr && menuRenovate->GetObject().ActiveSelf() && selected_ == Tab::Renovate;
  if (choice == SwipeChoice::Build && !buildShown) {
    SelectTab(Tab::Build);
  } else if (choice == SwipeChoice::Renovate && !renovateShown) {
    SelectTab(Tab::Renovate);
  } else {
    return;
  }
  if (hooks.swipeFeedback) hooks.swipeFeedback();
}

void PanelConstruction::OnEnable() {
  if (touch != nullptr) {
    gesture_ = touch->gesture.Subscribe([this](engine::Touch::FingerList fingers) { HandleGesture(fingers); });
  }
}

void PanelConstruction::OnDisable() {
  gesture_ = {};
  for (engine::RectTransform* star : stars) {
    engine::KillTweens(*star);
    if (auto* image = star->GetObject().GetComponent<engine::Graphic>()) engine::KillTweens(*image);
  }
}

}  // namespace paw
