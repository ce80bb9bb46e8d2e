/*
 * Turns pointer events into presses, clicks, toggle states and slider values. Enabled controls sit
 * in one shared list, and whether a control can be used is worked out afresh at each event, since
 * a canvas group above it may have changed. The setters of Toggle and Slider go through a private
 * Set, which drops an unchanged value, stores the new one, updates the picture and only then tells
 * the listeners. A toggle is listed in its group only while enabled, and the pointers between the
 * two own nothing.
 */
#include "engine/canvas/controls.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Filled by OnEnable and emptied by OnDisable, so a span taken from All() must not be kept while
// controls are enabled or disabled.
std::vector<Selectable*> selectables;

}  // namespace

// --- Selectable -------------------------------------------------------------------------------------

std::span<Selectable* const> Selectable::All() { return selectables; }

void Selectable::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  // Without this a control switched off under a finger would look pressed when switched on again;
  // inside_ stays, as the finger may still be over it.
  if (!on) pressed_ = false;
  MarkCanvasChanged();
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && GroupsAllowInteraction(GetObject());
}

Graphic* Selectable::TargetGraphic() const {
  if (targetGraphic_ != nullptr) return targetGraphic_;
  return GetObject().GetComponent<Graphic>();
}

RectTransform& Selectable::Rect() const { return *RectOf(GetObject()); }

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  inside_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { inside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { inside_ = false; }

void Selectable::OnEnable() {
  selectables.push_back(this);
  MarkCanvasChanged();
}

void Selectable::OnDisable() {
  std::erase(selectables, this);
  pressed_ = false;
  inside_ = false;
  MarkCanvasChanged();
}

void Selectable::OnDestroy() {
  if (EventSystem* events = EventSystem::Current()) events->Forget(GetObject());
}

// --- Button -----------------------------------------------------------------------------------------

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  // Cleared for every new press, or an earlier long press would swallow the next click when
  // longPressCancelsClick is set.
  longPressed_ = false;
}

void Button::OnPointerClick(PointerEventData&) {
  if (longPressed_ && longPressCancelsClick) return;
  Press();
}

void Button::OnPointerHold(PointerEventData&, double heldSeconds) {
  // Hold events repeat during a press, and longPressed_ lets only the first late enough one
  // through: with 0.5 s, 0.4 is ignored, 0.52 fires and 0.54 is ignored. The time counts from the
  // press, so a finger that slides off early and returns after that time fires at the next hold
  // event.
  if (longPressed_ || !IsPressed() || heldSeconds < longPressSeconds) return;
  longPressed_ = true;
  if (IsInteractable()) onLongPress.Invoke();
}

// --- Toggle -----------------------------------------------------------------------------------------

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (graphic_ != nullptr) graphic_->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_) return;
  if (group_ != nullptr) group_->Unregister(*this);
  group_ = group;
  if (group_ != nullptr && IsActiveAndEnabled()) {
    group_->Register(*this);
    // The newcomer wins: if it joins switched on, the toggle that was on goes off and its
    // listeners are told.
    if (isOn_) group_->TurnOthersOff(*this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // The last toggle on in a group that may not be empty stays on.
  if (!on && group_ != nullptr && !group_->allowSwitchOff && IsActiveAndEnabled()) {
    bool other = false;
    for (const Toggle* t : group_->Toggles()) other = other || (t != this && t->isOn_);
    if (!other) return;
  }
  // Stored before the others go off, so their listeners already see this toggle on. With A on and
  // B tapped, A is told false first, then B is told true.
  isOn_ = on;
  ShowGraphic();
  if (on && group_ != nullptr && IsActiveAndEnabled()) group_->TurnOthersOff(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (group_ != nullptr) group_->Register(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (group_ != nullptr) group_->Unregister(*this);
  Selectable::OnDisable();
}

void Toggle::OnDestroy() {
  if (group_ != nullptr) group_->Unregister(*this);
  group_ = nullptr;
  Selectable::OnDestroy();
}

void ToggleGroup::Register(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, &toggle); }

void ToggleGroup::OnDestroy() {
  for (Toggle* toggle : toggles_) toggle->group_ = nullptr;
  toggles_.clear();
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* toggle : toggles_)
    if (toggle->IsOn()) return toggle;
  return nullptr;
}

void ToggleGroup::TurnOthersOff(const Toggle& on, bool notify) {
  // A copy: a listener may move toggles between groups.
  const std::vector<Toggle*> toggles = toggles_;
  for (Toggle* toggle : toggles) {
    if (toggle == &on || !toggle->isOn_) continue;
    // Written directly, not through Set, so the rule that keeps the last toggle on is not applied
    // here; the caller has already switched its own toggle on.
    toggle->isOn_ = false;
    toggle->ShowGraphic();
    if (notify) toggle->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allow = allowSwitchOff;
  // Raised for the length of the loop, as Set would otherwise refuse to switch off the last toggle
  // that is on.
  allowSwitchOff = true;
  const std::vector<Toggle*> toggles = toggles_;
  for (Toggle* toggle : toggles) toggle->Set(false, notify);
  allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

// --- Slider -----------------------------------------------------------------------------------------

void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
  // Set returns early when the value survives the new range, yet its place changes: 5 sits at 0.5
  // of 0..10 but at 0.25 of 0..20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
  wholeNumbers_ = on;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
  fill_ = fill;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
  handle_ = handle;
  UpdateVisuals();
}

float Slider::Clamp(float value) const {
  const float lo = std::min(min_, max_);
  const float hi = std::max(min_, max_);
  float v = std::clamp(value, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  // Holds for a backward range too: 8 in 10..0 gives (8 - 10) / (0 - 10) = 0.2.
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::Set(float value, bool notify) {
  const float v = Clamp(value);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int axis = (direction_ == Direction::kLeftToRight || direction_ == Direction::kRightToLeft) ? 0 : 1;
  const bool reversed = direction_ == Direction::kRightToLeft || direction_ == Direction::kTopToBottom;
  const float t = NormalizedValue();
  // At t = 0.25 from right to left, the fill's anchors span 0.75..1 on the axis and both handle
  // anchors sit at 0.75; the other axis keeps the full 0..1.
  if (fill_ != nullptr) {
    glm::vec2 lo{0, 0};
    glm::vec2 hi{1, 1};
    if (reversed) {
      lo[axis] = 1 - t;
    } else {
      hi[axis] = t;
    }
    fill_->SetAnchorMin(lo);
    fill_->SetAnchorMax(hi);
  }
  if (handle_ != nullptr) {
    glm::vec2 lo{0, 0};
    glm::vec2 hi{1, 1};
    lo[axis] = hi[axis] = reversed ? 1 - t : t;
    handle_->SetAnchorMin(lo);
    handle_->SetAnchorMax(hi);
  }
}

void Slider::SetFromPointer(glm::vec2 screen) {
  // The track is the area the fill or the handle moves in: the parent of either, else the slider.
  RectTransform* track = &Rect();
  if (fill_ != nullptr && fill_->ParentRectTransform() != nullptr) {
    track = fill_->ParentRectTransform();
  } else if (handle_ != nullptr && handle_->ParentRectTransform() != nullptr) {
    track = handle_->ParentRectTransform();
  }
  glm::vec2 local;
  if (!track->ScreenToLocal(screen, local)) return;
  const engine::Rect& r = track->GetRect();
  const int axis = (direction_ == Direction::kLeftToRight || direction_ == Direction::kRightToLeft) ? 0 : 1;
  if (r.size[axis] <= 0) return;
  // With a track that starts at -100 and is 400 long, local 0 gives 0.25, or 0.75 once a reversed
  // direction has flipped it. A finger beyond either end is held at 0 or 1.
  float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
  if (direction_ == Direction::kRightToLeft || direction_ == Direction::kTopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (IsInteractable()) SetFromPointer(data.position);
}

// The knob follows the finger from its first move.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
  if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnEndDrag(PointerEventData&) {}

}  // namespace engine
