/*
 * Drives a button's press look, its pop flashes and its repeated clicks while held. Pointer events
 * lead to OnFingerDown and OnFingerUp, which start tweens from wherever the button is towards its
 * press or rest values; Reset puts the rest values back at once. Holding starts a routine that
 * runs AutoTapStep each frame, and popping runs a second routine that flashes until the panel
 * closes. Both routines are kept by handle, and starting one anew first stops the old one on the
 * pointer and popping paths.
 */
#include "game/ui/button_animate.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/presentation/audio_manager.h"

namespace paw {

namespace {

// Unscaled time keeps the hold delay and the repeat rate independent of the game's time scale.
double RealTimeNow() { return engine::World::Current().GetClock().UnscaledTime(); }

// Colours never overshoot: the eases that would are replaced by a plain ease-out.
engine::Ease ColourEase(engine::Ease ease) {
  return ease == engine::Ease::OutElastic || ease == engine::Ease::OutBack ? engine::Ease::OutCubic : ease;
}

// The tween reads the face's current depth as its start, so a release in the middle of a press
// rises from there without a jump.
engine::Tween FaceTo(engine::Shape& face, float pressed, float seconds) {
  engine::Shape* shape = &face;
  return engine::To<float>(
             face, [shape] { return shape->Pressed(); }, [shape](float v) { shape->SetPressed(v); }, pressed, seconds)
      .Unscaled();
}

// The loop has no end of its own; it runs until StopAutoTapRoutine kills it.
engine::Routine AutoTapRoutine(ButtonAnimate* self) {
  self->autoTapCount = 0;
  while (true) {
    self->AutoTapStep();
    co_await engine::NextFrame();
  }
}

engine::Routine PopCadenceRoutine(ButtonAnimate* self, float cooldown) {
  co_await engine::Seconds(ButtonAnimate::kCadenceStartSeconds);
  // The panel is tested after every wait, so closing it ends the cadence before the next flash.
  // With a cooldown of 1.5 the pops come at about 0.7, 2.2 and 3.7 seconds.
  while (!self->PanelClosed()) {
    self->Pop();
    co_await engine::Seconds(cooldown);
  }
}

}  // namespace

void ButtonAnimate::Awake() {
  thisCanvasGroup = GetObject().GetComponent<engine::CanvasGroup>();
  if (button == nullptr) button = GetObject().GetComponent<engine::Button>();
  if (button != nullptr) {
    clickSubscription_ = button->onClick.Subscribe([this] {
      // Automatic clicks go through onClick too. With autoTapOnHold on, releasing here would drop
      // the press look at the first repeat while the finger is still down.
      if (!autoTapOnHold) OnFingerUp();
    });
  }
}

void ButtonAnimate::OnEnable() {
  if (popping) StartPopping();
}

void ButtonAnimate::OnDisable() {
  firstPressProcessed = false;
  isHovering = false;
  // The popping flag itself stays set, which lets OnEnable start the cadence again.
  if (popping) StopPopping();
  if (autoTapOnHold) StopAutoTapRoutine();
  Reset();
}

engine::Graphic* ButtonAnimate::OwnImage() const { return GetObject().GetComponent<engine::Graphic>(); }

bool ButtonAnimate::Interactable() const { return button == nullptr || button->IsInteractable(); }

void ButtonAnimate::OnPointerDown(engine::PointerEventData&) {
  // Further downs before a release don't replay the press or invoke onHover again; OnFingerUp
  // clears the flag.
  if (!firstPressProcessed) {
    firstPressProcessed = true;
    OnFingerDown();
  }
  isPressing = true;
  // The last tap is set in the future, so the first repeat waits for the delay plus one interval:
  // 0.5 + 0.1 = 0.6 seconds with the defaults.
  lastTapTime = RealTimeNow() + autoTapDelay;
  if (autoTapOnHold) {
    // A new hold gets a new routine, which starts the count at 0 and so returns to the slow
    // interval.
    StopAutoTapRoutine();
    StartAutoTapRoutine();
  }
}

void ButtonAnimate::OnPointerUp(engine::PointerEventData&) {
  isPressing = false;
  if (autoTapOnHold) StopAutoTapRoutine();
  OnFingerUp();
}

void ButtonAnimate::OnPointerExit(engine::PointerEventData&) { OnFingerUp(); }

void ButtonAnimate::OnFingerDown() {
  // A button that can't be used shows no press and doesn't invoke onHover.
  if (button != nullptr && !button->IsInteractable()) return;
  onHover.Invoke();
  isHovering = true;
  const engine::Ease colourEase = ColourEase(easeTypePress);
  if (tweenScale) {
    if (!animatedButton) scaleTweenID.Kill();
    scaleTweenID = engine::Scale(GetTransform(), scaleTo, pressAnimationLength).Ease(easeTypePress);
  }
  if (tweenButtonColor && OwnImage() != nullptr) {
    // The graphic may be disabled at rest, and a tint on it would not show.
    OwnImage()->SetEnabled(true);
    buttonColorTweenID.Kill();
    buttonColorTweenID = engine::ColorTo(*OwnImage(), buttonToColor, pressAnimationLength).Ease(colourEase).Unscaled();
  }
  if (tweenImageColor && buttonImage != nullptr) {
    if (!animatedButton) imageColorTweenID.Kill();
    imageColorTweenID = engine::ColorTo(*buttonImage, imageToColor, pressAnimationLength).Ease(colourEase).Unscaled();
  }
  if (tweenBackgroundColor && buttonBackground != nullptr) {
    buttonBackground->SetEnabled(true);
    backgroundColorTweenID.Kill();
    // The background switches at once instead of tweening, and the locked colour wins over the
    // press colour.
    buttonBackground->SetColor(locked ? backgroundLockedColor : backgroundToColor);
  }
  if (tweenExtraImageColor && buttonExtraImage != nullptr) {
    extraImageColorTweenID.Kill();
    extraImageColorTweenID =
        engine::ColorTo(*buttonExtraImage, extraImageToColor, pressAnimationLength).Ease(colourEase).Unscaled();
  }
  if (face != nullptr) {
    faceTweenID.Kill();
    faceTweenID = FaceTo(*face, 1, pressAnimationLength).Ease(colourEase);
  }
}

// Pointer up, pointer exit and a click all lead here, so a single tap can invoke onRelease more
// than once. Listeners must bear repeats; the tweens merely head for the same rest values again.
void ButtonAnimate::OnFingerUp() {
  firstPressProcessed = false;
  onRelease.Invoke();
  isHovering = false;
  if (tweenScale) {
    if (!animatedButton) scaleTweenID.Kill();
    scaleTweenID = engine::Scale(GetTransform(), scaleFrom, releaseAnimationLength).Ease(easeTypeRelease);
  }
  if (tweenButtonColor && OwnImage() != nullptr) {
    buttonColorTweenID.Kill();
    buttonColorTweenID =
        engine::ColorTo(*OwnImage(), buttonFromColor, releaseAnimationLength).Ease(easeTypeRelease).Unscaled();
  }
  if (tweenImageColor && buttonImage != nullptr) {
    if (!animatedButton) imageColorTweenID.Kill();
    imageColorTweenID =
        engine::ColorTo(*buttonImage, imageFromColor, releaseAnimationLength).Ease(easeTypeRelease).Unscaled();
  }
  if (tweenBackgroundColor && buttonBackground != nullptr) {
    backgroundColorTweenID.Kill();
    buttonBackground->SetColor(locked ? backgroundLockedColor : backgroundFromColor);
  }
  if (tweenExtraImageColor && buttonExtraImage != nullptr) {
    extraImageColorTweenID.Kill();
    extraImageColorTweenID = engine::ColorTo(*buttonExtraImage, extraImageFromColor, releaseAnimationLength).Unscaled();
  }
  if (face != nullptr) {
    faceTweenID.Kill();
    faceTweenID = FaceTo(*face, 0, releaseAnimationLength).Ease(easeTypeRelease);
  }
  if (engine::EventSystem* events = engine::EventSystem::Current()) events->SetSelected(nullptr);
}

void ButtonAnimate::Press() {
  // This invokes the click without playing the press first; listeners run as they do for an
  // automatic click.
  if (button != nullptr && button->IsInteractable()) button->onClick.Invoke();
}

void ButtonAnimate::OnClick() {
  if (!autoTapOnHold) OnFingerUp();
}

void ButtonAnimate::SetState(bool state) {
  if (button != nullptr) button->SetInteractable(state);
  locked = !state;
  if (buttonBackground != nullptr) {
    backgroundColorTweenID.Kill();
    // Unlocking during a hover returns to the press colour, otherwise to the rest colour. This
    // applies even when tweenBackgroundColor is off.
    buttonBackground->SetColor(locked ? backgroundLockedColor : isHovering ? backgroundToColor : backgroundFromColor);
  }
}

// Each tween is killed before its value is written, or it would overwrite the rest value on its
// next update. Parts whose tween flag is off are left alone.
void ButtonAnimate::Reset() {
  if (tweenScale) {
    scaleTweenID.Kill();
    GetTransform().SetLocalScale(glm::vec3(scaleFrom));
  }
  if (tweenButtonColor && OwnImage() != nullptr) {
    buttonColorTweenID.Kill();
    OwnImage()->SetColor(buttonFromColor);
  }
  if (tweenImageColor && buttonImage != nullptr) {
    imageColorTweenID.Kill();
    buttonImage->SetColor(imageFromColor);
  }
  if (tweenBackgroundColor && buttonBackground != nullptr) {
    backgroundColorTweenID.Kill();
    buttonBackground->SetColor(backgroundFromColor);
  }
  if (tweenExtraImageColor && buttonExtraImage != nullptr) {
    extraImageColorTweenID.Kill();
    buttonExtraImage->SetColor(extraImageFromColor);
  }
  if (face != nullptr) {
    faceTweenID.Kill();
    face->SetPressed(0);
  }
}

void ButtonAnimate::Flash(float scale, float seconds, bool sound) {
  if (pop == nullptr || popImage == nullptr || locked) return;
  popImage->SetEnabled(true);
  pop->SetLocalScale(glm::vec3(1));
  popImage->SetAlpha(1);
  // A flash may interrupt another. The old fade has to go, since its completion would disable the
  // image in the middle of the new flash.
  engine::KillTweens(*popImage);
  engine::KillTweens(*pop);
  engine::Scale(*pop, scale, seconds);
  engine::Graphic* image = popImage;
  engine::Fade(*popImage, 0, seconds).OnComplete([image] { image->SetEnabled(false); });
  if (sound && poppingSoundIndex >= 0 && AudioManager::instance != nullptr) {
    AudioManager::instance->SoundWithIndex(poppingSoundIndex);
  }
}

void ButtonAnimate::Pop() { Flash(popToScale, kPopSeconds, true); }
void ButtonAnimate::PopQuick() { Flash(popToScale, kPopQuickSeconds, false); }
// With the default popToScale of 1.5 the image grows to 3 times its size.
void ButtonAnimate::PopBig() { Flash(2 * popToScale, kPopSeconds, true); }

bool ButtonAnimate::PanelClosed() const {
  // Reporting closed here ends the cadence at once when there is nothing to flash.
  if (pop == nullptr) return true;
  engine::Canvas* canvas = nullptr;
  // Walk to the nearest canvas that is enabled: a closed panel's canvas hands its graphics to the root.
  for (engine::Object* o = &pop->GetObject(); o != nullptr; o = o->Parent()) {
    if (auto* c = o->GetComponent<engine::Canvas>(); c != nullptr && c->Enabled()) {
      canvas = c;
      break;
    }
  }
  // Only an enabled canvas below the root counts as an open panel. A pop whose nearest enabled
  // canvas is the root is therefore treated as closed and gets no cadence.
  return canvas == nullptr || canvas->IsRoot();
}

void ButtonAnimate::StartPopping() {
  // Stopping first keeps a second call from leaving two cadences running. An inactive button
  // starts none, and OnEnable tries again if popping is set.
  StopPopping();
  if (!GetObject().ActiveInHierarchy()) return;
  popRoutine = StartRoutine(PopCadenceRoutine(this, poppingCooldown));
}

void ButtonAnimate::StopPopping() {
  if (pop != nullptr && popRoutine) engine::World::Current().Routines().Kill(popRoutine);
  popRoutine = {};
}

void ButtonAnimate::StartAutoTapRoutine() { autoTapRoutine = StartRoutine(AutoTapRoutine(this)); }

void ButtonAnimate::StopAutoTapRoutine() {
  if (autoTapRoutine) engine::World::Current().Routines().Kill(autoTapRoutine);
  autoTapRoutine = {};
  autoTapCount = 0;
}

void ButtonAnimate::AutoTapStep() {
  const bool groupAllows = thisCanvasGroup == nullptr || thisCanvasGroup->Interactable();
  // These are tested every frame, so the repeat pauses while the button or its group is not
  // interactable and resumes if the hold continues.
  if (!autoTapOnHold || !isPressing || !Interactable() || !groupAllows) return;
  // The count is still 0 at the first automatic click and 10 at the eleventh, so eleven clicks use
  // the slow interval and the twelfth is the first fast one.
  const float interval = autoTapCount <= kSlowAutoTaps ? autoTapIntervalSlow : autoTapIntervalFast;
  const double now = RealTimeNow();
  // At most one click is made per step, and time is counted from that click, so a long frame
  // doesn't cause a burst to catch up.
  if (now - lastTapTime > interval) {
    // Count and time are updated before the click, because a listener may disable the button, and
    // OnDisable then sets the count back to 0.
    ++autoTapCount;
    lastTapTime = now;
    if (button != nullptr) button->onClick.Invoke();
  }
}

}  // namespace paw
