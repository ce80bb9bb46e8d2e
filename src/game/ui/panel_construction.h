// PanelConstruction: the construction panel's behaviour, on its panel's object for the game scene's life.
// Two tabs: Build (the list of every room with its build button, scrolled to the first room still to
// build) and Renovate (the next level's box under a row of stars, the next one pulsing). A tap on a tab
// or a quick horizontal swipe switches them; the page left slides out and fades, and is inactive once
// faded. What it reaches outside the panel comes in through `hooks`; an unset hook does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/input/touch.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace paw {

class PanelConstruction : public engine::Component {
 public:
  enum class Tab { Build = 0, Renovate = 1 };
  static constexpr float kTabSeconds = 0.35f;

  struct Hooks {
    std::function<void()> refreshHub;          // GameManager::Refresh
    std::function<void()> refreshRooms;        // every room's shown values (the build list's rows)
    std::function<void()> setScrollerBoxes;    // the renovate tab's level box
    std::function<int()> currentLevel;         // 1..levelCount
    std::function<void(int tab)> showTabLook;  // the tab well's gold on the chosen tab
    std::function<bool(const std::string& step)> tutorialHasShown;
    std::function<void(const std::string& step)> tutorialShow;
    std::function<void()> swipeFeedback;  // the whoosh and a light haptic
  };

  engine::RectTransform* menuBuild = nullptr;
  engine::RectTransform* menuRenovate = nullptr;
  engine::CanvasGroup* groupBuild = nullptr;
  engine::CanvasGroup* groupRenovate = nullptr;
  engine::RectTransform* scrollerBuild = nullptr;  // the viewport
  engine::RectTransform* scrollerBuildContent = nullptr;
  std::vector<engine::RectTransform*> stars;  // one per level
  int roomCount = 0;
  int levelCount = 6;
  float pageWidth = 1080;
  float renovatePageY = 0;  // where the renovate page rests, in its parent
  engine::Touch* touch = nullptr;
  Hooks hooks;
  std::function<int()> buildTargetIndex;  // the first room not built, or the last

  void SelectTab(Tab tab) { SelectTab(tab, kTabSeconds, false); }
  void SelectTab(Tab tab, float animationTime, bool forceRefresh);
  void SelectTabImmediate(Tab tab, bool forceRefresh) { SelectTab(tab, 0, forceRefresh); }
  // Right after the panel opens: the chosen tab at once, forced, then the hub's refresh.
  void Prepare(Tab tab);
  void SetStars();
  // The gesture of one frame (the touch library's), for a quick swipe between the tabs.
  void HandleGesture(engine::Touch::FingerList fingers);
  Tab Selected() const { return selected_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Tab selected_ = Tab::Build;
  engine::Subscription gesture_;
};

}  // namespace paw
