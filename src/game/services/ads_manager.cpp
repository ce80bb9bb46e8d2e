/*
 * Connects the ad service's events to the game's rewards, counters and analytics. Showing a video
 * only starts it; the grant comes later through the rewarded event, which runs RewardForAd, tells
 * the listeners and then updates the saved totals. Offerwall credits take a similar path and end
 * as gems. Effects owned by other parts go through hooks, which may be empty. The event handlers
 * exist only between OnEnable and OnDisable.
 */
#include "game/services/ads_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/save/date_time.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/attribution_manager.h"
#include "game/ui/ui_manager.h"
#include "platform/ads.h"

namespace paw {

namespace {

constexpr const char* kRewardedVideo = "RewardedVideo";
constexpr int kAwayBonusAdMultiplier = 2;
constexpr float kOfferwallBannerSeconds = 2;

void Call(const std::function<void()>& hook) {
  if (hook) hook();
}

// A whole number, or 0 when the text is not one.
int WholeNumber(const std::map<std::string, std::string>& values, const std::string& key) {
  auto found = values.find(key);
  if (found == values.end()) return 0;
  int value = 0;
  const std::string& text = found->second;
  // The whole text has to be a number: "12a" stops early and gives 0, and a value too large for an
  // int is reported as an error and gives 0 as well.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

int AddCount(std::string_view key, int amount) {
  // The sum is made in 64 bits, so a counter near the int maximum stays there instead of wrapping
  // to a negative number.
  int64_t total = static_cast<int64_t>(Cache::LoadInt(key, 0)) + amount;
  int saturated = static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
  Cache::SaveInt(key, saturated);
  return saturated;
}

}  // namespace

void AdsManager::Awake() {
  instance = this;
  // The segment saved last time applies until the service sends a new one.
  segment = Cache::LoadString(kSegmentKey, "");
}

void AdsManager::Start() {
  // The UI manager has to be assigned before Start runs, or no factor is read from the service.
  if (uiManager == nullptr) return;
  for (UIManager::RewardButtonGroup& group : uiManager->rewardButtonGroups) {
    auto amount = ads_.PlacementRewardAmount(group.placementID);
    if (!amount) break;  // an unknown placement ends the loop; the rest keep their factors
    // An amount of 200 becomes a factor of 2.
    group.rewardFactor = static_cast<float>(*amount) * kRewardAmountToFactor;
  }
}

void AdsManager::OnDestroy() {
  // Clears the pointer only if it still names this object, so a newer manager that has already
  // taken over is kept.
  if (instance == this) instance = nullptr;
}

// Each event is a single slot that is assigned, not added to, so enabling again does not make a
// reward count twice. The handlers capture this object, which is why OnDisable must empty every
// slot set here.
void AdsManager::OnEnable() {
  platform::AdEvents& events = ads_.events;
  events.rewarded = [this](const std::string& placement) { OnRewarded(placement); };
  events.showFailed = [this] {
    if (hooks.showMessage) hooks.showMessage(kNoRewardMessage);
    onShowFailed.Invoke();
  };
  events.videoAvailabilityChanged = [this](bool) { Call(hooks.refreshAdButtons); };
  events.interstitialClosed = [] { AddCount("TotalInterstitialAdsWatched", 1); };
  events.offerwallAvailable = [this](bool available) { offerwallAvailable = available; };
  events.offerwallCredited = [this](const std::map<std::string, std::string>& credits) {
    OnOfferwallCredited(credits);
  };
  events.segmentReceived = [this](const std::string& name) { OnSegmentReceived(name); };
}

void AdsManager::OnDisable() {
  platform::AdEvents& events = ads_.events;
  events.rewarded = nullptr;
  events.showFailed = nullptr;
  events.videoAvailabilityChanged = nullptr;
  events.interstitialClosed = nullptr;
  events.offerwallAvailable = nullptr;
  events.offerwallCredited = nullptr;
  events.segmentReceived = nullptr;
}

float AdsManager::GetRewardFactor(std::string_view placementID) const {
  if (uiManager == nullptr) return 1;
  for (const UIManager::RewardButtonGroup& group : uiManager->rewardButtonGroups) {
    if (group.placementID == placementID) return group.rewardFactor;
  }
  return 1;
}

// Both conditions count: a loaded video is still refused when its placement has reached its cap.
bool AdsManager::IsRewardedAdReady(const std::string& placementID) const {
  return ads_.IsRewardedVideoAvailable() && !ads_.IsPlacementCapped(placementID);
}

// Nothing is granted here. When no video is ready the player sees nothing from this method, and
// only the failed attempt is reported.
void AdsManager::ShowRewardedAd(const std::string& placementID) {
  if (IsRewardedAdReady(placementID)) {
    ads_.ShowRewardedVideo(placementID);
    AnalyticsManager::EventAd("Show", kRewardedVideo, ads_.NetworkName(), placementID);
  } else {
    AnalyticsManager::EventAd("FailedShow", kRewardedVideo, ads_.NetworkName(), placementID);
  }
}

// A known placement whose hub or hook is missing grants nothing, yet the event at the end is
// reported in every case, unknown names included.
void AdsManager::RewardForAd(const std::string& placementID) {
  GameManager* hub = GameManager::instance;
  if (placementID == "Boost2x" || placementID == "MarketingBoost") {
    if (hub) hub->AddMarketingBoost();
  } else if (placementID == "AwayBonus2x") {
    if (hub) hub->GetAwayBonus(kAwayBonusAdMultiplier);
  } else if (placementID == "InstantCash") {
    Call(hooks.instantCash);
  } else if (placementID == "InstantGuest") {
    Call(hooks.instantGuest);
  } else if (placementID == "InstantComplete") {
    Call(hooks.instantComplete);
  } else if (placementID == "Quiz") {
    // A day in the past: the next quiz is open at once.
    auto local = GetWorld().GetClock().NowLocal() - std::chrono::days(1);
    // The clock's time is rounded down to microseconds, the unit DateTime works in.
    auto yesterday = engine::DateTime::Local(std::chrono::local_time<engine::DateTime::Micros>(
        std::chrono::floor<engine::DateTime::Micros>(local.time_since_epoch())));
    // The date is changed both in the loaded state and in the save, and before quizPrepare runs,
    // so the hook can already read the new one.
    if (hub) hub->loaded.quizNextDate = yesterday;
    Cache::SaveDateTime("QuizNextDate", yesterday);
    Call(hooks.quizPrepare);
  } else if (placementID == "DogShow") {
    Call(hooks.dogShowFreeTry);
  } else if (placementID == "DogShowSecondChance") {
    Call(hooks.dogShowSecondChance);
  }
  AnalyticsManager::EventAd("RewardReceived", kRewardedVideo, ads_.NetworkName(), placementID);
}

// The reward is granted before the listeners hear of it, and the totals are saved before the
// buttons refresh.
void AdsManager::OnRewarded(const std::string& placement) {
  RewardForAd(placement);
  onRewarded.Invoke(placement);
  int total = AddCount("TotalRewardedAdsWatched", 1);
  AddCount("TodayRewardedAdsWatched", 1);
  Call(hooks.refreshAdButtons);
  // At a total of 20 this sends "AdView20" and also "AdView" with the value 10; totals 21 to 29
  // send nothing.
  if (total % kAdViewStep == 0) {
    AttributionManager::EventCustom(fmt::format("AdView{}", total), "");
    AttributionManager::EventCustom("AdView", std::to_string(kAdViewStep));
  }
}

void AdsManager::OnOfferwallCredited(const std::map<std::string, std::string>& values) {
  int credits = WholeNumber(values, "credits");
  // A missing, unreadable, zero or negative amount ends here, with no gems, banner or count.
  if (credits <= 0) return;
  if (GameManager::instance) GameManager::instance->EarnGem(credits, "Offerwall", "OfferComplete");
  if (hooks.showOfferwallBonus) {
    hooks.showOfferwallBonus(
        fmt::format("<sprite name=gem> <size=150%><color=#FFFFFF>{}<size=1>\n\n<size=100%><color=#FFFFFF><alpha=#aa>"
                    "FROM OFFERS",
                    credits),
        kOfferwallBannerSeconds);
  }
  AddCount("OfferwallCreditsTotal", credits);
  AnalyticsManager::Event("Offerwall:OfferComplete");
}

void AdsManager::OnSegmentReceived(const std::string& name) {
  segment = name;
  Cache::SaveString(kSegmentKey, name);
}

bool AdsManager::IsOfferwallAvailable() const { return ads_.IsOfferwallAvailable(); }

void AdsManager::ShowOfferwall() {
  ads_.ShowOfferwall();
  AnalyticsManager::Event("Offerwall:Click");
}

void AdsManager::GetOfferwallCredits() { ads_.RequestOfferwallCredits(); }

bool AdsManager::IsIntersititialAdReady() const { return ads_.IsInterstitialReady(); }

// Unlike the rewarded video, an interstitial that is not ready is skipped without a report.
void AdsManager::ShowInterstitialAd(const std::string& placementID) {
  if (ads_.IsInterstitialReady()) ads_.ShowInterstitial(placementID);
}

}  // namespace paw
