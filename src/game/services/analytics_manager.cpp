/*
 * Forwards events from static calls to the analytics service that the awake component has put in
 * the shared `service_` pointer. Awake sets that pointer and initialises the service; Start then
 * links ad impressions. Progression events can also reach the attribution manager, and an age is
 * turned into a band name before it is sent.
 */
#include "game/services/analytics_manager.h"

#include <array>

#include "game/services/attribution_manager.h"
#include "platform/ads.h"

namespace paw {

namespace {

constexpr std::string_view kTutorialLastStep = "UPGRADE_8";

struct Band {
  int oldest;  // the highest age in the band
  std::string_view name;
};
// Kept in rising order of `oldest`, because the search stops at the first row that is not below
// the age; a misplaced row would hide others.
constexpr std::array<Band, 7> kBands = {{
    {10, "0-9"},
    {14, "10-13"},
    {18, "14-17"},
    {25, "18-24"},
    {35, "25-34"},
    {45, "35-44"},
    {55, "45-54"},
}};
constexpr std::string_view kOldestBand = "55-95";

}  // namespace

// Age 12 passes over 10 and stops at 14, giving "10-13"; 60 passes every row and falls through to
// `kOldestBand`.
std::string_view AgeBand(int age) {
  for (const Band& band : kBands) {
    if (age <= band.oldest) return band.name;
  }
  return kOldestBand;
}

void AnalyticsManager::Awake() {
  service_ = &analytics_;
  analytics_.Initialize();
}

void AnalyticsManager::Start() { analytics_.LinkAdImpressions(); }

void AnalyticsManager::OnDestroy() {
  // Cleared only while it still points at this component's service, so a late destroy does not cut
  // off a successor that set another one.
  if (service_ == &analytics_) service_ = nullptr;
}

void AnalyticsManager::Event(const std::string& eventName) {
  if (service_) service_->DesignEvent(eventName, std::nullopt);
}

void AnalyticsManager::Event(const std::string& eventName, float eventValue) {
  if (service_) service_->DesignEvent(eventName, eventValue);
}

void AnalyticsManager::EventSource(const std::string& currency, float amount, const std::string& itemType,
                                   const std::string& itemId) {
  if (service_) service_->ResourceEvent(platform::ResourceFlow::Source, currency, amount, itemType, itemId);
}

void AnalyticsManager::EventSink(const std::string& currency, float amount, const std::string& itemType,
                                 const std::string& itemId) {
  if (service_) service_->ResourceEvent(platform::ResourceFlow::Sink, currency, amount, itemType, itemId);
}

void AnalyticsManager::EventProgression(platform::ProgressionStatus progressionStatus, const std::string& progression01,
                                        const std::string& progression02, const std::string& progression03, int score) {
  if (service_) {
    std::optional<int> sentScore;
    if (score >= 0) sentScore = score;
    const std::string none;
    // An empty second level drops the third as well, even when that one is filled.
    if (progression02.empty()) {
      service_->ProgressionEvent(progressionStatus, progression01, none, none, sentScore);
    } else if (progression03.empty()) {
      service_->ProgressionEvent(progressionStatus, progression01, progression02, none, sentScore);
    } else {
      service_->ProgressionEvent(progressionStatus, progression01, progression02, progression03, sentScore);
    }
  }
  // Outside the null check, so the attribution service is told even while `service_` is null.
  if (progression01 == kTutorialLastStep) AttributionManager::EventCustom("TutorialComplete", "");
}

void AnalyticsManager::EventAd(const std::string& adAction, const std::string& adType, const std::string& adSdkName,
                               const std::string& adPlacement) {
  if (service_) service_->AdEvent(adAction, adType, adSdkName, adPlacement);
}

void AnalyticsManager::SetAgeGroup(int age) {
  if (service_) service_->SetCustomDimension(std::string(AgeBand(age)));
}

}  // namespace paw
