// The age gate's year wheel: seven labels in a ring of slots, turned one step at a time by the arrows or
// by horizontal swipes (a swipe to the left raises the year), with a tick at every step.
#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/presentation/audio_manager_source.h"
#include "game/services/loading_screen.h"

namespace paw {

namespace {

constexpr double kArrowRepeatSeconds = 0.1;  // of real time between accepted arrow presses
constexpr float kArrowTweenSeconds = 0.5f;
constexpr float kSwipeTweenMin = 0.2f, kSwipeTweenMax = 0.5f;
constexpr float kCoverFadeSeconds = 0.4f;
constexpr float kTapPitch = 1, kSwipeTapPitch = 2;
constexpr int kScreenWidth = 1080;        // game units, whatever the window
constexpr int kSwipeStepsPerScreen = 10;  // a tenth of the screen's width turns the wheel one step

float SlotX(int slot) {
  return static_cast<float>(slot) * loading::kSlotSpacing - loading::kCentreSlot * loading::kSlotSpacing;
}

}  // namespace

// Not a pure lookup: a year that wraps also shifts startOffset by one span, which changes the
// centre year computed afterwards.
int LoadingScreen::GetYear(int inputYear) { return loading::WrapYear(inputYear, CurrentYear(), startOffset); }

// With a current year of 2024 the default is 2011 and the labels read 2009 to 2015, label 2
// holding the default. selectedYear is left alone; the first step sets it.
void LoadingScreen::SetYears() {
  defaultYear = CurrentYear() - loading::kMinimumAge;
  for (int i = 0; i < loading::kYearLabels; ++i) {
    engine::Text* label = yearTexts[i];
    if (!label) continue;
    label->SetText(std::to_string(defaultYear - 2 + i));
    label->GetTransform().SetLocalScale(glm::vec3(1));
  }
}

void LoadingScreen::ChangeYearBorn(int change) {
  const double now = GetWorld().GetClock().UnscaledTime();
  if (lastPressTime >= 0 && now - lastPressTime <= kArrowRepeatSeconds) return;
  ChangeYearBorn(change, kArrowTweenSeconds);
  lastPressTime = now;
  SoundTap(kTapPitch);
}

void LoadingScreen::ChangeYearBorn(int change, float tweenTime) {
  if (change == 0) return;
  change = change > 0 ? 1 : -1;
  // startOffset is 0 only before the first step, which uncovers the wheel and unlocks the confirm
  // button.
  if (startOffset == 0) {
    if (ageLoadingCG) {
      engine::CanvasGroup* cover = ageLoadingCG;
      engine::Fade(*cover, 0, kCoverFadeSeconds).OnComplete([cover] { cover->GetObject().SetActive(false); });
    }
    if (buttonConsent) buttonConsent->SetInteractable(true);
    if (buttonConsentLook) engine::Fade(*buttonConsentLook, 1, kCoverFadeSeconds);
    startOffset = change;
    // A first step from a default of 2011: upwards, label 3 is centred with 2012; downwards, label
    // 2 is centred, and 2013 - 1 - 1 gives 2011, the year it already shows.
    if (change < 0) {
      totalOffset -= 1;
      defaultYear += 2;
    }
  } else {
    totalOffset += change;
  }

  for (int i = 0; i < loading::kYearLabels; ++i) {
    engine::Text* label = yearTexts[i];
    if (!label) continue;
    auto& rect = static_cast<engine::RectTransform&>(label->GetTransform());
    const int slot = loading::SlotOf(i, totalOffset);
    // Steps can come faster than their tweens end; an older move left running would drag the label
    // away from its new slot.
    engine::KillTweens(rect);
    engine::KillTweens(*label);
    const float x = SlotX(slot);
    const int centreYear = defaultYear + startOffset + totalOffset;
    // The label that comes round is placed at the far edge without a tween and gets its new year
    // there, where its opacity is 0, so the jump does not show.
    if (slot == loading::kYearLabels - 1 && change > 0) {
      rect.SetAnchoredPosition({x, loading::kSideY});
      label->SetText(std::to_string(GetYear(centreYear + 3)));
    } else if (slot == 0 && change < 0) {
      rect.SetAnchoredPosition({x, loading::kSideY});
      label->SetText(std::to_string(GetYear(centreYear - 3)));
    } else {
      engine::AnchorMove(rect, {x, slot == loading::kCentreSlot ? loading::kCentreY : loading::kSideY}, tweenTime);
    }
    const float scale = slot == loading::kCentreSlot ? loading::kCentreScale : 1;
    engine::Scale(rect, glm::vec3(scale), tweenTime);
    label->SetColor(glm::vec4(1, 1, 1, loading::SlotAlpha(slot)));
  }
  // If the edge label wrapped, startOffset has moved by a span and this call moves it back: in
  // 2024 with centre 2022, edge 2025 became 1901, the sum here is 1898, and GetYear returns 2022.
  selectedYear = GetYear(defaultYear + startOffset + totalOffset);
}

void LoadingScreen::SoundTap() { SoundTap(kTapPitch); }

void LoadingScreen::SoundTap(float pitch) {
  if (!tap) return;
  tap->SetPitch(pitch);
  tap->PlayOneShot();
}

void LoadingScreen::HandleFingerDown(const engine::Finger&) {
  fingerDelta = 0;
  touchDeltaTime = 0;
}

void LoadingScreen::HandleFingerUpdate(const engine::Finger& finger) {
  const bool first = finger.index == 0 || finger.index == engine::kMouseFinger;
  if (!first || finger.startedOverInterface || !panelConsent || !panelConsent->ActiveSelf() || handedOver) return;
  const float scaled = finger.ScaledDelta().x;
  // fingerDelta grows as the finger moves left, so equal signs mean that the finger has turned
  // back; the distance gathered the other way is dropped.
  if ((fingerDelta < 0 && scaled < 0) || (fingerDelta > 0 && scaled > 0)) fingerDelta = 0;
  fingerDelta -= finger.ScreenDelta().x;
  touchDeltaTime += GetWorld().GetClock().DeltaTime();
  const float step = static_cast<float>(kScreenWidth) / kSwipeStepsPerScreen;
  // A step is 108 units: two moves of 60 to the left give 120, so one step, and the remaining 12
  // count towards the next. The time since the last step sets the tween's length, so the wheel
  // follows the swipe's pace.
  if (fingerDelta > step) {
    ChangeYearBorn(1, std::clamp(touchDeltaTime, kSwipeTweenMin, kSwipeTweenMax));
    touchDeltaTime = 0;
    fingerDelta -= step;
    SoundTap(kSwipeTapPitch);
  } else if (fingerDelta < -step) {
    ChangeYearBorn(-1, std::clamp(touchDeltaTime, kSwipeTweenMin, kSwipeTweenMax));
    touchDeltaTime = 0;
    fingerDelta += step;
    SoundTap(kSwipeTapPitch);
  }
}

}  // namespace paw
