// Template bodies of event_system.h: the walk up the hierarchy to the object that handles an event,
// and the send to its components.
#pragma once

#include "engine/scene/object.h"

namespace engine {

template <class H>
Object* FindHandler(Object* start) {
  for (Object* object = start; object != nullptr; object = object->Parent()) {
    if (!object->ActiveInHierarchy()) continue;
    for (const auto& component : object->Components()) {
      if (dynamic_cast<H*>(component.get()) != nullptr && component->IsActiveAndEnabled()) return object;
    }
  }
  return nullptr;
}

template <class H, class F>
bool Send(Object* object, F&& call) {
  if (object == nullptr) return false;
  bool sent = false;
  // Indexed: a handler may add components to its own object.
  for (std::size_t i = 0; i < object->Components().size(); ++i) {
    Component* component = object->Components()[i].get();
    if (auto* handler = dynamic_cast<H*>(component); handler != nullptr && component->IsActiveAndEnabled()) {
      call(*handler);
      sent = true;
    }
  }
  return sent;
}

}  // namespace engine
