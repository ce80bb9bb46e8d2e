// ButtonAnimate: the press feedback on nearly every button. Pointer down scales the button up and tweens
// up to four of its graphics from rest to press colours (and sinks the kit's face); pointer up or out
// brings it back. It shows a locked state, flashes a "pop" image over the button once or at a cadence to
// draw the eye, and can repeat the button's click while it is held. It lives as long as its button; the
// cadence and the auto-repeat run only while it is enabled.
#pragma once

#include "engine/canvas/event_system.h"
#include "engine/input/listeners.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Shape;
}  // namespace engine

namespace paw {

class ButtonAnimate : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerExitHandler {
 public:
  static constexpr int kSlowAutoTaps = 10;  // automatic clicks after which the fast interval applies
  static constexpr float kPopSeconds = 0.6f;
  static constexpr float kPopQuickSeconds = 0.3f;
  static constexpr float kCadenceStartSeconds = 0.7f;

  bool firstPressProcessed = false;
  bool isPressing = false;
  bool isHovering = false;
  bool lockable = false;  // authored with the button; the lock itself is SetState's
  bool locked = false;
  glm::vec4 backgroundDefaultColor{1};  // the background's colour as authored; not read while running
  glm::vec4 backgroundLockedColor{0.5f, 0.5f, 0.5f, 1};
  bool popping = false;
  float poppingCooldown = 1.5f;
  float popToScale = 1.5f;
  int poppingSoundIndex = -1;  // below 0: silent
  engine::RectTransform* pop = nullptr;
  engine::Graphic* popImage = nullptr;  // the pop's graphic
  bool autoTapOnHold = false;
  int autoTapCount = 0;
  float autoTapIntervalSlow = 0.1f;
  float autoTapIntervalFast = 0.065f;
  float autoTapDelay = 0.5f;
  engine::Button* button = nullptr;
  engine::Graphic* buttonBackground = nullptr;
  engine::Graphic* buttonImage = nullptr;  // icon or label (a text when textButton)
  engine::Graphic* buttonExtraImage = nullptr;
  // The kit's button face: it sinks while pressed, over the press and release times.
  engine::Shape* face = nullptr;
  bool textButton = false;
  bool animatedButton = false;
  bool tweenScale = false;
  bool tweenButtonColor = false;
  bool tweenBackgroundColor = false;
  bool tweenImageColor = false;
  bool tweenExtraImageColor = false;
  float pressAnimationLength = 0.1f;
  float releaseAnimationLength = 0.2f;
  engine::Ease easeTypePress = engine::Ease::OutCubic;
  engine::Ease easeTypeRelease = engine::Ease::OutCubic;
  float scaleFrom = 1;
  float scaleTo = 1.1f;
  glm::vec4 buttonFromColor{1}, buttonToColor{1};
  glm::vec4 backgroundFromColor{1}, backgroundToColor{1};
  glm::vec4 imageFromColor{1}, imageToColor{1};
  glm::vec4 extraImageFromColor{1}, extraImageToColor{1};
  engine::Listeners<> onHover;    // the press state begins
  engine::Listeners<> onPress;    // for the scene to bind; the component never invokes it
  engine::Listeners<> onRelease;  // the press state ends
  engine::CanvasGroup* thisCanvasGroup = nullptr;
  engine::RoutineHandle popRoutine;
  engine::Tween scaleTweenID, buttonColorTweenID, imageColorTweenID, backgroundColorTweenID, extraImageColorTweenID;
  engine::Tween faceTweenID;
  double lastTapTime = 0;  // unscaled seconds
  engine::RoutineHandle autoTapRoutine;

  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;

  void OnFingerDown();
  void OnFingerUp();
  void ForceHoverEnter() { OnFingerDown(); }
  void ForceHoverExit() { OnFingerUp(); }
  void Press();
  void OnClick();
  void SetState(bool state);
  void Reset();
  void Pop();
  void PopQuick();
  void PopBig();
  void StartPopping();
  void StopPopping();
  void StartAutoTapRoutine();
  void StopAutoTapRoutine();

  // One step of the auto-repeat: clicks when the hold has lasted past the interval.
  void AutoTapStep();
  // The cadence ends once the button's panel is closed (its own canvas disabled).
  bool PanelClosed() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Flash(float scale, float seconds, bool sound);
  // The image on the button's own object, which tweenButtonColor tints.
  engine::Graphic* OwnImage() const;
  bool Interactable() const;
  engine::Subscription clickSubscription_;
};

}  // namespace paw
