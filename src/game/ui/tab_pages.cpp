/*
 * Lays the pages out in a row, one pageWidth apart, and slides the row so that the selected page
 * sits at x 0 while a marker moves to its tab. Direct calls and swipes both go through Select,
 * which records the page, runs Slide and then informs the owner through styleTabs and onSelect.
 * Touch is listened to between OnEnable and OnDisable.
 */
#include "game/ui/tab_pages.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace paw {

void TabPages::Select(int page) { Select(page, kSwitchSeconds, false); }

void TabPages::Select(int page, float seconds, bool force) {
  if (page < 0 || page >= static_cast<int>(pages.size())) return;
  engine::RectTransform* chosen = pages[page].page;
  // Choosing the page already shown is ignored, but if it is inactive or still too faint the
  // switch runs again; `force` skips this test.
  if (!force && page == selected_ && chosen != nullptr && chosen->GetObject().ActiveSelf()) {
    auto* group = chosen->GetObject().GetComponent<engine::CanvasGroup>();
    if (group == nullptr || group->Alpha() > kShownAlpha) return;
  }
  // Recorded before the callbacks run, so they already see the new selection.
  selected_ = page;
  Slide(page, seconds);
  if (styleTabs) styleTabs(page, seconds);
  if (onSelect) onSelect(page, seconds);
}

void TabPages::Slide(int page, float seconds) {
  if (marker != nullptr && pages[page].tab != nullptr) {
    engine::KillTweens(*marker);
    const engine::RectTransform& tab = *pages[page].tab;
    glm::vec2 size{tab.SizeDelta().x + kMarkerExtraWidth, markerHeight};
    if (seconds <= 0) {
      marker->SetAnchoredPositionX(tab.AnchoredPosition().x);
      marker->SetSizeDelta(size);
    } else {
      // Unscaled tweens keep moving while game time is slowed or paused.
      engine::AnchorMoveX(*marker, tab.AnchoredPosition().x, seconds).Ease(engine::Ease::OutBack).Unscaled();
      engine::SizeTo(*marker, size, seconds).Ease(engine::Ease::OutBack).Unscaled();
    }
  }
  for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
    engine::RectTransform* rect = pages[i].page;
    if (rect == nullptr) continue;
    auto* group = rect->GetObject().GetComponent<engine::CanvasGroup>();
    engine::KillTweens(*rect);
    // A page chosen again while still fading out would otherwise be deactivated by that old fade.
    if (group != nullptr) engine::KillTweens(*group);
    // With page 2 chosen and a width of 1000, page 0 goes to -2000 and page 3 to 1000.
    const float x = static_cast<float>(i - page) * pageWidth;
    engine::Object* object = &rect->GetObject();
    if (seconds <= 0) {
      rect->SetAnchoredPositionX(x);
      if (group != nullptr) group->SetAlpha(i == page ? 1.0f : 0.0f);
      object->SetActive(i == page);
      continue;
    }
    if (i == page) {
      object->SetActive(true);
      engine::AnchorMoveX(*rect, x, seconds).Ease(engine::Ease::OutCubic).Unscaled();
      if (group != nullptr) engine::Fade(*group, 1, seconds).Ease(engine::Ease::OutCubic).Unscaled();
      continue;
    }
    // A page that was off-screen starts beside the one it leaves, on its own side.
    if (!object->ActiveSelf()) {
      glm::vec2 at = rect->AnchoredPosition();
      rect->SetAnchoredPosition({x, at.y});
      continue;
    }
    engine::AnchorMoveX(*rect, x, seconds).Ease(engine::Ease::OutCubic).Unscaled();
    if (group != nullptr) {
      // The leaving page stays active until its fade ends, so that its slide can be seen.
      engine::Fade(*group, 0, seconds).Ease(engine::Ease::OutCubic).Unscaled().Then([object] {
        object->SetActive(false);
      });
    } else {
      object->SetActive(false);
    }
  }
}

bool TabPages::Swipe(int fingers, double age, float swipeDeltaX) {
  if (!canSwipe_ || fingers != 1 || age <= kSwipeMinAge || age >= kSwipeMaxAge) return false;
  if (swipeBlocked && swipeBlocked()) return false;
  const double speed = swipeDeltaX / age;
  int page = selected_;
  // A fast move to the right brings in the previous page, one to the left the next; a slower one
  // changes nothing.
  if (speed > kSwipeSpeed)
    --page;
  else if (speed < -kSwipeSpeed)
    ++page;
  if (page == selected_ || page < 0 || page >= static_cast<int>(pages.size())) return false;
  // Later reports of the same gesture now stop at the first check, so one swipe does not run
  // through several pages.
  canSwipe_ = false;
  Select(page, kSwitchSeconds, false);
  if (onSwipe) onSwipe();
  return true;
}

void TabPages::OnEnable() {
  if (touch == nullptr) return;
  fingerDown_ = touch->fingerDown.Subscribe([this](const engine::Finger&) { FingerDown(); });
  gesture_ = touch->gesture.Subscribe([this](engine::Touch::FingerList fingers) {
    // The count is checked before fingers[0] is read, as the list may hold none.
    if (fingers.size() != 1) return;
    const engine::Finger& finger = *fingers[0];
    Swipe(static_cast<int>(fingers.size()), finger.age, finger.SwipeScreenDelta().x);
  });
}

void TabPages::OnDisable() {
  // Replacing the held subscriptions ends them, so the lambdas, which capture `this`, are not
  // called while disabled.
  fingerDown_ = {};
  gesture_ = {};
}

}  // namespace paw
