/*
 * Connects to the attribution service on start and on every resume, and routes static custom
 * events to it through the shared `instance`.
 */
#include "game/services/attribution_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "platform/attribution.h"

namespace paw {

void AttributionManager::Awake() {
  instance = this;
  if (GetObject().Parent() == nullptr) engine::DontDestroyOnLoad(GetObject());
}

void AttributionManager::Start() { ConnectAttribution(); }

void AttributionManager::OnDestroy() {
  // A newer manager may already have taken over `instance`, which must then stay set.
  if (instance == this) instance = nullptr;
}

void AttributionManager::OnApplicationPause(bool paused) {
  if (!paused) ConnectAttribution();
}

void AttributionManager::ConnectAttribution() { attribution_.Connect(attributionApiKey, kStoreType); }

void AttributionManager::EventCustom(const std::string& eventName, const std::string& eventValue) {
  if (instance) instance->attribution_.CustomEvent(eventName, eventValue);
}

}  // namespace paw
