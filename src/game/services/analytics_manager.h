// AnalyticsManager: the game's one way to the analytics service, as static operations that any part calls
// (design, resource, progression and ad events, and the player's age band). The component lives with its
// scene object; while none is awake every event is dropped.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/analytics.h"

namespace platform {
class AdMediation;
}

namespace paw {

class AnalyticsManager : public engine::Component {
 public:
  AnalyticsManager(platform::Analytics& analytics, platform::AdMediation& ads) : analytics_(analytics), ads_(ads) {}

  // A design event; its name's levels are separated by colons.
  static void Event(const std::string& eventName);
  static void Event(const std::string& eventName, float eventValue);
  static void EventSource(const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);
  static void EventSink(const std::string& currency, float amount, const std::string& itemType,
                        const std::string& itemId);
  // Levels are sent up to the first empty one; a negative score is sent as none. The tutorial's last step
  // ("UPGRADE_8") also tells the attribution service that the tutorial is complete.
  static void EventProgression(platform::ProgressionStatus progressionStatus, const std::string& progression01,
                               const std::string& progression02, const std::string& progression03, int score);
  static void EventAd(const std::string& adAction, const std::string& adType, const std::string& adSdkName,
                      const std::string& adPlacement);
  // The first custom dimension := the age band of `age` (years).
  static void SetAgeGroup(int age);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline platform::Analytics* service_ = nullptr;
  platform::Analytics& analytics_;
  // The ad service this one is linked with on platforms that link them; the desktop has nothing to link.
  [[maybe_unused]] platform::AdMediation& ads_;
};

// "0-9", "10-13", "14-17", "18-24", "25-34", "35-44", "45-54" or "55-95".
std::string_view AgeBand(int age);

}  // namespace paw
