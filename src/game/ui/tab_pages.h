// TabPages: the one tab switch of every tabbed panel (the store, the statistics...). It owns the choice of
// page and how a page comes in: the chosen page slides to the middle and fades in while the others slide
// off to its sides and fade out (then go inactive), and the marker under the tabs moves to the chosen tab
// and takes its width. A tab's tap and a quick horizontal swipe both end in Select, so the two can never
// disagree. Lives on its panel's object as long as the panel; it listens for swipes only while enabled.
//
// Use: fill `pages` (tab button and page rectangle, each page with a CanvasGroup), `marker` and
// `pageWidth`, set `onSelect` to recolour the tabs and fill the page, give it the scene's `touch` for
// swipes, and bind each tab's click to Select(i). Pages are placed side by side in index order: a swipe
// to the right brings the page on the left.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/scene/component.h"

namespace engine {
class RectTransform;
class Touch;
struct Finger;
}  // namespace engine

namespace paw {

class TabPages : public engine::Component {
 public:
  static constexpr float kSwitchSeconds = 0.35f;  // a tap's or a swipe's switch
  static constexpr float kSwipeSpeed = 1350;      // screen units per second a swipe must beat
  static constexpr double kSwipeMinAge = 0.1;     // seconds a swiping finger has been down, exclusive
  static constexpr double kSwipeMaxAge = 0.5;     // ... and at most, exclusive
  static constexpr float kMarkerExtraWidth = 25;  // the marker is this much wider than its tab
  static constexpr float kShownAlpha = 0.95f;     // above it a page counts as fully shown

  struct Page {
    engine::RectTransform* tab = nullptr;   // its tab button, which the marker follows
    engine::RectTransform* page = nullptr;  // carries a CanvasGroup
  };

  std::vector<Page> pages;
  engine::RectTransform* marker = nullptr;  // may be null
  float markerHeight = 100;
  float pageWidth = 1080;          // how far apart the pages sit: the panel's canvas width
  engine::Touch* touch = nullptr;  // where swipes come from; null leaves only the taps
  // Called as a switch starts, with the page chosen and the switch's seconds (0 for an immediate one):
  // the panel recolours its tabs and background and fills the page.
  std::function<void(int page, float seconds)> onSelect;
  // The same moment for the tabs' own look (the kit view sets it): the chosen tab's label stands out.
  std::function<void(int page, float seconds)> styleTabs;
  std::function<bool()> swipeBlocked;  // true while a swipe must not switch (a popup over the pages)
  std::function<void()> onSwipe;       // after a swipe's switch: the whoosh and a light haptic

  // The page chosen last; -1 before the first choice.
  int Selected() const { return selected_; }
  // A tab's tap: switches over kSwitchSeconds.
  void Select(int page);
  // Unless `force`, choosing the page already fully shown does nothing. A page outside the list is ignored.
  void Select(int page, float seconds, bool force);
  void SelectImmediate(int page, bool force) { Select(page, 0, force); }

  // The gesture rules, for the touch listeners and for tests: a finger going down allows one more switch;
  // a swipe counts with exactly one finger aged within the bounds, faster than kSwipeSpeed (horizontal
  // screen distance ÷ age). Returns whether it switched.
  void FingerDown() { canSwipe_ = true; }
  bool Swipe(int fingers, double age, float swipeDeltaX);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Slide(int page, float seconds);

  int selected_ = -1;
  bool canSwipe_ = true;
  engine::Subscription fingerDown_, gesture_;
};

}  // namespace paw
