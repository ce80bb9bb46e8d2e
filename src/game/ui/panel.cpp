/*
 * Opens and closes a panel by switching its canvas, raycaster and object and running its tween
 * records. Show turns everything on before the tweens start, while Hide stops touches at once and
 * leaves the object and canvas on until a hide tween completes. Both first kill the panel's
 * running tweens, so a reversal halfway is not undone by the completion of the earlier direction.
 * World visibility and the currency buttons go through the UI manager when there is one.
 */
#include "game/ui/panel.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/tween/transform_tweens.h"
#include "game/ui/ui_manager.h"

namespace paw {

namespace {
constexpr float kFullTurnDegrees = 360;
// Pop-in and pop-out of popups and boxes.
constexpr float kPopScale = 0.7f;
constexpr float kPopInSeconds = 0.4f;
constexpr float kPopOutSeconds = 0.25f;
constexpr float kFadeSeconds = 0.3f;
}  // namespace

// A filled canvas_ stands for all three being found. The lookup happens on first use, so it also
// works on a panel that has never been active. The object must carry all three parts, as they are
// used unchecked.
void Panel::Wire() const {
  if (canvas_ != nullptr) return;
  canvas_ = GetObject().GetComponent<engine::Canvas>();
  group_ = GetObject().GetComponent<engine::CanvasGroup>();
  raycaster_ = GetObject().GetComponent<engine::GraphicRaycaster>();
}

// IsOpen goes first because it also wires raycaster_, which the second test dereferences.
bool Panel::IsShowing() const { return IsOpen() && raycaster_->Enabled(); }

engine::RectTransform& Panel::Rect() const { return *engine::RectOf(GetObject()); }

bool Panel::IsOpen() const {
  Wire();
  return canvas_->Enabled();
}

void Panel::KillPanelTweens() {
  // The rectangle is the object's transform, so one kill covers both.
  engine::KillTweens(*group_);
  engine::KillTweens(GetTransform());
}

// The start value is set at once, so the panel does not appear for a moment in its old state. Each
// record has its own completion, so the callback runs once per record: PopInAnimations reaches
// ShowOnComplete after 0.2 and again after 0.4 seconds, and the first hide tween to end closes the
// panel. A list without records brings no completion at all, so closing needs at least one hide
// record.
void Panel::Run(const UIAnimation& record, bool showing) {
  engine::Tween tween;
  switch (record.animationType) {
    case AnimationType::Zoom:
      GetTransform().SetLocalScale(glm::vec3(record.fromScale));
      tween = engine::Scale(GetTransform(), record.toScale, record.animationTime);
      break;
    case AnimationType::Slide:
      Rect().SetAnchoredPosition(record.fromPosition);
      tween = engine::AnchorMove(Rect(), record.toPosition, record.animationTime);
      break;
    case AnimationType::Fade:
      group_->SetAlpha(record.fromAlpha);
      tween = engine::Fade(*group_, record.toAlpha, record.animationTime);
      break;
  }
  tween.Ease(record.animationEaseType).Unscaled();
  if (showing) {
    tween.OnComplete([this] { ShowOnComplete(); });
  } else {
    tween.OnComplete([this] { HideOnComplete(); });
  }
}

void Panel::Show() {
  Wire();
  GetObject().SetActive(true);
  canvas_->SetEnabled(true);
  raycaster_->SetEnabled(true);
  KillPanelTweens();
  for (const UIAnimation& record : animationsShow) Run(record, true);
  if (hasGradientBackground && backgroundGradient != nullptr && rotateGradient) {
    // This tween belongs to the gradient, so KillPanelTweens does not reach it. At the default 10
    // seconds it turns 36 degrees a second, and 360 looks like 0, so the restart does not show.
    gradientRotateTween.Kill();
    engine::UiGradient* gradient = backgroundGradient;
    gradient->SetAngle(0);
    gradientRotateTween =
        engine::To<float>(
            *gradient, [gradient] { return gradient->Angle(); }, [gradient](float a) { gradient->SetAngle(a); },
            kFullTurnDegrees, static_cast<float>(gradientRotationTourTime))
            .Ease(engine::Ease::Linear)
            .Loops(-1, engine::Loop::Restart);
  }
  if (uiManager != nullptr) {
    uiManager->SetCurrencyIndicatorButtons(!disableCurrencyButtons && !uiManager->CurrencyButtonsHeld(this));
  }
  onShow.Invoke();
}

void Panel::ShowOnComplete() {
  // The world goes only on completion because it can still be seen through a panel that is fading
  // or zooming in.
  if (cullWorld && uiManager != nullptr) uiManager->SetWorldVisibility(false);
}

void Panel::Hide() {
  Wire();
  // Read before anything changes, so hiding a closed panel does not invoke onHide. Listeners hear
  // of it as the closing starts, not when it ends.
  const bool wasActive = GetObject().ActiveSelf();
  raycaster_->SetEnabled(false);
  // The world returns before the tweens run, so it is already there behind the leaving panel.
  if (uiManager != nullptr) uiManager->SetWorldVisibility(true);
  KillPanelTweens();
  for (const UIAnimation& record : animationsHide) Run(record, false);
  gradientRotateTween.Kill();
  if (wasActive) onHide.Invoke();
  // The buttons come back unless a panel still showing holds them off (a popup closed over the card pack).
  if (uiManager != nullptr) uiManager->SetCurrencyIndicatorButtons(!uiManager->CurrencyButtonsHeld(this));
}

void Panel::HideOnComplete() {
  GetObject().SetActive(false);
  canvas_->SetEnabled(false);
}

std::vector<Panel::UIAnimation> Panel::PopInAnimations() {
  UIAnimation zoom{.animationType = AnimationType::Zoom,
                   .fromScale = kPopScale,
                   .animationEaseType = engine::Ease::OutBack,
                   .animationTime = kPopInSeconds};
  // The fade takes half the zoom's time, so the popup is opaque while the zoom is still settling
  // from its overshoot.
  UIAnimation fade{.animationType = AnimationType::Fade, .animationTime = kPopInSeconds * 0.5f};
  return {zoom, fade};
}

std::vector<Panel::UIAnimation> Panel::PopOutAnimations() {
  UIAnimation zoom{.animationType = AnimationType::Zoom,
                   .fromScale = 1,
                   .toScale = kPopScale,
                   .animationEaseType = engine::Ease::InCubic,
                   .animationTime = kPopOutSeconds};
  // It lasts as long as the zoom, since the first tween to end deactivates the panel and would cut
  // a longer one short.
  UIAnimation fade{.animationType = AnimationType::Fade,
                   .fromAlpha = 1,
                   .toAlpha = 0,
                   .animationEaseType = engine::Ease::InCubic,
                   .animationTime = kPopOutSeconds};
  return {zoom, fade};
}

std::vector<Panel::UIAnimation> Panel::FadeInAnimations() {
  return {UIAnimation{.animationType = AnimationType::Fade, .animationTime = kFadeSeconds}};
}

std::vector<Panel::UIAnimation> Panel::FadeOutAnimations() {
  // The record's defaults fade from 0 to 1, so a hide has to name both alphas.
  return {
      UIAnimation{.animationType = AnimationType::Fade, .fromAlpha = 1, .toAlpha = 0, .animationTime = kFadeSeconds}};
}

Panel& MakePanel(engine::Object& parent, std::string name) {
  engine::Object& object = parent.GetScene().CreateObject(std::move(name), &parent);
  object.ReplaceTransform<engine::RectTransform>().Stretch();
  engine::Canvas& canvas = object.AddComponent<engine::Canvas>();
  object.AddComponent<engine::CanvasGroup>();
  object.AddComponent<engine::GraphicRaycaster>();
  Panel& panel = object.AddComponent<Panel>();
  // The same closed state that HideOnComplete leaves, which Show expects to turn back on.
  canvas.SetEnabled(false);
  object.SetActive(false);
  return panel;
}

}  // namespace paw
