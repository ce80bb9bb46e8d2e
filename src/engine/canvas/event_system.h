// The interface's event system: takes the fingers that reach the interface (from the touch library)
// and the keyboard, finds the control under each finger and sends it pointer down, up, click, enter,
// exit, hold and drag events; keeps the selected object (a focused text field) and gives it the typed
// text and keys. A drag that begins on a control inside a scroll view moves the view once the finger
// has gone past the drag threshold, and the control then gets its pointer up but no click. One
// instance lives as long as the app; while it exists it is the current one.
//
// A frame runs: Touch::Update (judges the fingers), EventSystem::Process (the interface's share of
// them), the world's frame (updates, tweens, late updates), Canvas::Refresh of each root, drawing.
// The touch library asks Canvas::IsPointerOverInterface whether a finger is over the interface.
#pragma once

#include <SDL_events.h>
#include <SDL_keycode.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/touch.h"

namespace engine {

class Object;

// How far a finger moves (game units) before a press becomes a drag.
inline constexpr float kDragThreshold = 20.0f;

struct PointerEventData {
  int pointerId = 0;
  glm::vec2 position{0};
  glm::vec2 delta{0};  // since the last event of this pointer
  glm::vec2 pressPosition{0};
  double pressTime = 0;               // unscaled seconds
  Object* pointerEnter = nullptr;     // the object the finger is over (the hit graphic's)
  Object* pointerPress = nullptr;     // the object that took the press and will get the click
  Object* rawPointerPress = nullptr;  // the object under the finger when it went down
  Object* pointerDrag = nullptr;      // the object that will be (or is) dragged
  bool eligibleForClick = false;
  bool dragging = false;
  // Cleared by a drag handler that wants every move at once (a slider's knob), not after the threshold.
  bool useDragThreshold = true;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
// Every frame while a finger that pressed this object stays down and may still click it.
class PointerHoldHandler {
 public:
  virtual ~PointerHoldHandler() = default;
  virtual void OnPointerHold(PointerEventData& data, double heldSeconds) = 0;
};
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) { (void)data; }
  virtual void OnBeginDrag(PointerEventData& data) = 0;
  virtual void OnDrag(PointerEventData& data) = 0;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};
class SelectHandler {
 public:
  virtual ~SelectHandler() = default;
  virtual void OnSelect() = 0;
  virtual void OnDeselect() = 0;
};
// The selected object's keyboard: returns whether the key was used (a focused field keeps Return and
// Escape to itself).
class KeyHandler {
 public:
  virtual ~KeyHandler() = default;
  virtual bool OnKey(SDL_Keycode key) = 0;
  virtual bool OnTextInput(std::string_view utf8) = 0;
};

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The live event system, or null.
  static EventSystem* Current();

  // Routes this frame's interface fingers; `now` is unscaled seconds. Call after Touch::Update.
  void Process(const Touch& touch, double now);
  // One pointer event, for the touch library's list or a test.
  void HandlePointer(const PointerEvent& event, double now);
  // Text input and key presses for the selected object; true when it used them.
  bool HandleEvent(const SDL_Event& event);
  bool HandleKey(SDL_Keycode key);
  bool TypeText(std::string_view utf8);

  Object* Selected() const { return selected_; }
  // Deselects the old object and selects the new one (null: none).
  void SetSelected(Object* object);
  // The object a pointer is over, or null.
  Object* PointerEnter(int pointerId) const;
  bool AnyPointerDown() const { return !pointers_.empty(); }

  // Forgets an object that is going away (its pointers lose it; selection cleared).
  void Forget(const Object& object);

 private:
  PointerEventData* Find(int pointerId);
  void Down(PointerEventData& data);
  void Move(PointerEventData& data);
  void Up(PointerEventData& data, bool cancelled);
  void UpdateEnter(PointerEventData& data, Object* hit);

  std::vector<PointerEventData> pointers_;
  Object* selected_ = nullptr;
};

// The nearest object from `start` up (itself included) with an enabled component of type H.
template <class H>
Object* FindHandler(Object* start);
// Sends an event to every enabled component of type H on the object; returns whether any took it.
template <class H, class F>
bool Send(Object* object, F&& call);

}  // namespace engine

#include "engine/canvas/event_system_impl.h"
