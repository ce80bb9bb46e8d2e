/*
 * Turns touches into enter, exit, press, hold, drag and click calls on canvas objects, and keys
 * and typed text into calls on the selected one. Each finger has a record in pointers_, made when
 * it goes down and erased at the end of Up, that remembers which objects it is over, has pressed
 * and may drag. These are plain pointers, so Forget has to be called before such an object goes
 * away. Process handles the frame's events first and then sends holds for the fingers still down.
 */
#include "engine/canvas/event_system.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

Object* HitObject(glm::vec2 position) {
  Graphic* graphic = Canvas::RaycastRoots(position);
  return graphic != nullptr ? &graphic->GetObject() : nullptr;
}

bool IsSelfOrAncestor(const Object* ancestor, const Object* object) {
  for (const Object* o = object; o != nullptr; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

EventSystem::EventSystem() {
  // Room for eight fingers, so that adding one does not move the records until a ninth is down at
  // once.
  pointers_.reserve(8);
  current = this;
}

EventSystem::~EventSystem() {
  // A newer system may have taken over as the current one, and then it stays.
  if (current == this) current = nullptr;
}

EventSystem* EventSystem::Current() { return current; }

PointerEventData* EventSystem::Find(int pointerId) {
  for (PointerEventData& data : pointers_)
    if (data.pointerId == pointerId) return &data;
  return nullptr;
}

Object* EventSystem::PointerEnter(int pointerId) const {
  for (const PointerEventData& data : pointers_)
    if (data.pointerId == pointerId) return data.pointerEnter;
  return nullptr;
}

void EventSystem::Process(const Touch& touch, double now) {
  for (const PointerEvent& event : touch.InterfaceEvents()) HandlePointer(event, now);
  // Holds: every pointer still down on what it pressed. Indexed, as a handler may lift the pointer.
  for (std::size_t i = 0; i < pointers_.size(); ++i) {
    PointerEventData& data = pointers_[i];
    // A drag that took the press away has cleared both, so a held button stops counting once its
    // scroll view moves.
    if (data.pointerPress == nullptr || !data.eligibleForClick) continue;
    const double held = now - data.pressTime;
    Send<PointerHoldHandler>(data.pointerPress, [&](PointerHoldHandler& h) { h.OnPointerHold(data, held); });
  }
}

void EventSystem::HandlePointer(const PointerEvent& event, double now) {
  switch (event.kind) {
    case PointerEvent::Kind::Down: {
      // A finger that goes down twice without lifting ends its first press as cancelled, so that
      // press gives no click and each id keeps one record.
      if (PointerEventData* old = Find(event.finger)) Up(*old, true);
      pointers_.push_back({});
      PointerEventData& data = pointers_.back();
      data.pointerId = event.finger;
      data.position = data.pressPosition = event.position;
      data.pressTime = now;
      Down(data);
      break;
    }
    case PointerEvent::Kind::Move:
      if (PointerEventData* data = Find(event.finger)) {
        data->delta = event.position - data->position;
        data->position = event.position;
        Move(*data);
      }
      break;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      if (PointerEventData* data = Find(event.finger)) {
        data->delta = event.position - data->position;
        data->position = event.position;
        Up(*data, event.kind == PointerEvent::Kind::Cancel);
      }
      break;
  }
}

void EventSystem::UpdateEnter(PointerEventData& data, Object* hit) {
  if (hit == data.pointerEnter) return;
  // Exit from the old object and those of its ancestors that do not also hold the new one.
  for (Object* o = data.pointerEnter; o != nullptr; o = o->Parent()) {
    // Sliding from one button to another in the same panel exits the first and enters the second;
    // the panel holds both, so the walk stops there and it hears nothing. With a null hit the walk
    // exits every ancestor.
    if (IsSelfOrAncestor(o, hit)) break;
    Send<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
  }
  Object* old = data.pointerEnter;
  data.pointerEnter = hit;
  for (Object* o = hit; o != nullptr; o = o->Parent()) {
    if (IsSelfOrAncestor(o, old)) break;
    Send<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
  }
}

void EventSystem::Down(PointerEventData& data) {
  Object* hit = HitObject(data.position);
  UpdateEnter(data, hit);
  data.eligibleForClick = true;
  data.dragging = false;
  data.rawPointerPress = hit;

  // Touching anything but the selected object (or nothing) deselects it: a field loses the focus.
  if (selected_ != nullptr && FindHandler<SelectHandler>(hit) != selected_) SetSelected(nullptr);

  Object* pressed = FindHandler<PointerDownHandler>(hit);
  if (pressed != nullptr) {
    Send<PointerDownHandler>(pressed, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  } else {
    // An object that takes only clicks gets no down call but is still remembered, or Up could not
    // click it.
    pressed = FindHandler<PointerClickHandler>(hit);
  }
  data.pointerPress = pressed;
  data.pointerDrag = FindHandler<DragHandler>(hit);
  Send<DragHandler>(data.pointerDrag, [&](DragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data) {
  UpdateEnter(data, HitObject(data.position));
  if (data.pointerDrag == nullptr) return;
  // The distance is taken from where the finger went down, not from the last event, so a slow drag
  // gets there too; once dragging, it is not tested again.
  if (!data.dragging && (!data.useDragThreshold || glm::length(data.position - data.pressPosition) >= kDragThreshold)) {
    Send<DragHandler>(data.pointerDrag, [&](DragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    // A drag of something else (the scroll view around a button) takes the press from the button.
    if (data.pointerPress != nullptr && data.pointerPress != data.pointerDrag) {
      Send<PointerUpHandler>(data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
      data.eligibleForClick = false;
      data.pointerPress = nullptr;
      data.rawPointerPress = nullptr;
    }
  }
  // Also reached by the move that began the drag, which thus sends OnBeginDrag and then OnDrag.
  if (data.dragging) Send<DragHandler>(data.pointerDrag, [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerEventData& data, bool cancelled) {
  // Copied, as data may be gone after the first handler.
  const int id = data.pointerId;
  Object* hit = HitObject(data.position);
  if (data.pointerPress != nullptr) {
    Send<PointerUpHandler>(data.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  }
  // Handlers may have forgotten objects; look the pointer up again each time.
  PointerEventData* again = Find(id);
  if (again == nullptr) return;
  // A click needs the finger to lift over the same click handler it pressed. The order is release,
  // click, end of drag, exit.
  if (!cancelled && again->eligibleForClick && again->pointerPress != nullptr &&
      FindHandler<PointerClickHandler>(hit) == again->pointerPress) {
    Send<PointerClickHandler>(again->pointerPress, [&](PointerClickHandler& h) { h.OnPointerClick(*again); });
  }
  again = Find(id);
  if (again == nullptr) return;
  if (again->dragging && again->pointerDrag != nullptr) {
    Send<DragHandler>(again->pointerDrag, [&](DragHandler& h) { h.OnEndDrag(*again); });
  }
  again = Find(id);
  if (again == nullptr) return;
  // A finger that lifts leaves whatever it was over.
  UpdateEnter(*again, nullptr);
  std::erase_if(pointers_, [id](const PointerEventData& d) { return d.pointerId == id; });
}

bool EventSystem::HandleEvent(const SDL_Event& event) {
  if (event.type == SDL_TEXTINPUT) return TypeText(event.text.text);
  if (event.type == SDL_KEYDOWN) return HandleKey(event.key.keysym.sym);
  return false;
}

bool EventSystem::HandleKey(SDL_Keycode key) {
  bool used = false;
  // The call stands left of || so that a handler still hears the key after another has used it.
  Send<KeyHandler>(selected_, [&](KeyHandler& h) { used = h.OnKey(key) || used; });
  return used;
}

bool EventSystem::TypeText(std::string_view utf8) {
  bool used = false;
  Send<KeyHandler>(selected_, [&](KeyHandler& h) { used = h.OnTextInput(utf8) || used; });
  return used;
}

void EventSystem::SetSelected(Object* object) {
  if (object == selected_) return;
  Object* old = selected_;
  selected_ = object;
  Send<SelectHandler>(old, [](SelectHandler& h) { h.OnDeselect(); });
  // OnDeselect may have selected something else, and then this object must not be told it has the
  // focus.
  if (selected_ == object) Send<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Forget(const Object& object) {
  for (PointerEventData& data : pointers_) {
    if (data.pointerEnter == &object) data.pointerEnter = nullptr;
    // Losing any one of the three ends the whole press: no release, click or further drag call
    // follows for this finger, though it stays tracked until it lifts.
    if (data.rawPointerPress == &object || data.pointerPress == &object || data.pointerDrag == &object) {
      data.rawPointerPress = data.pointerPress = data.pointerDrag = nullptr;
      data.eligibleForClick = false;
      data.dragging = false;
    }
  }
  if (selected_ == &object) selected_ = nullptr;
}

}  // namespace engine
