// The interface's controls that a finger presses: the Selectable base, Button, Toggle with its
// ToggleGroup, and Slider. Each sits on an object with a RectTransform and takes pointer events from
// the event system through the graphics on and below its object. A control can be used while it is
// interactable, enabled and active, and every canvas group above it lets it be. Every setter that
// fires an event has a form that fires none. They live as long as their components.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/event_system.h"
#include "engine/input/listeners.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;
class RectTransform;
class ToggleGroup;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  // Every enabled control on an active object, in the order they were enabled.
  static std::span<Selectable* const> All();

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Interactable, active and enabled, and allowed by every canvas group above.
  bool IsInteractable() const;
  // The graphic that stands for the control (what a finger must reach); its own graphic when unset.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = graphic; }
  // A finger is down on it and still over it: the pressed look.
  bool IsPressed() const { return pressed_ && inside_; }
  RectTransform& Rect() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Graphic* targetGraphic_ = nullptr;
  bool interactable_ = true;
  bool pressed_ = false;
  bool inside_ = false;
};

class Button : public Selectable, public PointerClickHandler, public PointerHoldHandler {
 public:
  Listeners<> onClick;
  // Once per press, when a finger has stayed down on the button this long (seconds, unscaled).
  Listeners<> onLongPress;
  float longPressSeconds = 0.5f;
  // A long press then gives no click when the finger lifts.
  bool longPressCancelsClick = false;

  // Clicks it as a finger would, when it can be used.
  void Press();

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;
  void OnPointerHold(PointerEventData& data, double heldSeconds) override;

 private:
  bool longPressed_ = false;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Listeners<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  // The check mark: shown (alpha 1) when on, hidden (alpha 0) when off.
  void SetGraphic(Graphic* graphic);
  Graphic* GetGraphic() const { return graphic_; }
  ToggleGroup* Group() const { return group_; }
  // Joins a group (leaving the old one); a group keeps at most one of its toggles on.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Graphic* graphic_ = nullptr;
  ToggleGroup* group_ = nullptr;
};

class ToggleGroup : public Component {
 public:
  // Whether the last toggle that is on may be switched off.
  bool allowSwitchOff = false;

  std::span<Toggle* const> Toggles() const { return toggles_; }
  bool AnyTogglesOn() const;
  // The first toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);
  // With allowSwitchOff off and none on, turns the first on.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }
  void OnDestroy() override;

 private:
  friend class Toggle;
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void TurnOthersOff(const Toggle& on, bool notify);

  std::vector<Toggle*> toggles_;
};

class Slider : public Selectable, public DragHandler {
 public:
  enum class Direction : std::uint8_t { kLeftToRight, kRightToLeft, kBottomToTop, kTopToBottom };
  Listeners<float> onValueChanged;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool on);
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction direction);
  // The fill stretches from the start to the value; the handle sits at the value. Either may be null.
  void SetFillRect(RectTransform* fill);
  void SetHandleRect(RectTransform* handle);

  float Value() const { return value_; }
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;

 private:
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(glm::vec2 screen);
  float Clamp(float value) const;

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::kLeftToRight;
  RectTransform* fill_ = nullptr;
  RectTransform* handle_ = nullptr;
};

}  // namespace engine
