// AttributionManager: the link to the install-attribution service. One component on an object that survives
// scene loads; it connects when its scene starts and again whenever the app resumes.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace platform {
class Attribution;
}

namespace paw {

class AttributionManager : public engine::Component {
 public:
  static constexpr const char* kStoreType = "GooglePlay";

  // `attributionApiKey` is a setting: 32 upper-case letters and digits.
  AttributionManager(platform::Attribution& attribution, std::string attributionApiKey)
      : attributionApiKey(std::move(attributionApiKey)), attribution_(attribution) {}

  static inline AttributionManager* instance = nullptr;
  std::string attributionApiKey;

  void ConnectAttribution();
  // The value is sent only when it is not empty; dropped while no manager is awake.
  static void EventCustom(const std::string& eventName, const std::string& eventValue);

  void OnApplicationPause(bool paused) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Attribution& attribution_;
};

}  // namespace paw
