// PanelConstruction: the construction panel's behaviour, on its panel's object for the game scene's life.
// Two tabs: Build (the list of every room with its build button, scrolled to the first room still to
// build) and Renovate (the next level's box under a row of stars, the next one pulsing). A tap on a tab
// or a quick horizontal swipe switches them, both through the panel's TabPages (which slides and fades
// the pages); this fills the page that comes in. What it reaches outside the panel comes in through
// `hooks`; an unset hook does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace paw {

class TabPages;

class PanelConstruction : public engine::Component {
 public:
  enum class Tab { Build = 0, Renovate = 1 };
  static constexpr float kTabSeconds = 0.35f;

  struct Hooks {
    std::function<void()> refreshHub;        // GameManager::Refresh
    std::function<void()> refreshRooms;      // every room's shown values (the build list's rows)
    std::function<void()> setScrollerBoxes;  // the renovate tab's level box
    std::function<int()> currentLevel;       // 1..levelCount
    std::function<bool(const std::string& step)> tutorialHasShown;
    std::function<void(const std::string& step)> tutorialShow;
    std::function<void()> swipeFeedback;  // the whoosh and a light haptic
  };

  // Page 0 Build, page 1 Renovate; the tabs' taps and the swipes go through it. Wire() binds it.
  TabPages* tabs = nullptr;
  engine::RectTransform* scrollerBuild = nullptr;  // the viewport
  engine::RectTransform* scrollerBuildContent = nullptr;
  std::vector<engine::RectTransform*> stars;  // one per level
  int roomCount = 0;
  int levelCount = 6;
  Hooks hooks;
  std::function<int()> buildTargetIndex;  // the first room not built, or the last

  // Makes the tab pages fill this panel's pages and play its swipe feedback; once, after `tabs` is set.
  void Wire();
  void SelectTab(Tab tab) { SelectTab(tab, kTabSeconds, false); }
  void SelectTab(Tab tab, float animationTime, bool forceRefresh);
  void SelectTabImmediate(Tab tab, bool forceRefresh) { SelectTab(tab, 0, forceRefresh); }
  // Right after the panel opens: the chosen tab at once, forced, then the hub's refresh.
  void Prepare(Tab tab);
  void SetStars();
  // The page that comes in, as the switch starts: Build refreshes and scrolls the list, Renovate lays out
  // the stars and fills the level box.
  void ShowPage(int page);
  Tab Selected() const { return selected_; }

 protected:
  void OnDisable() override;

 private:
  Tab selected_ = Tab::Build;
};

}  // namespace paw
