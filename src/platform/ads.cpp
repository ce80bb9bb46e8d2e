/*
 * Answers ad requests on the desktop by posting each outcome to the callback queue instead of
 * raising it inside the call.
 */
#include "platform/ads.h"

namespace platform {
namespace {

// Calls an event if the game subscribed to it.
template <class Event, class... Args>
void Raise(const Event& event, Args&&... args) {
  if (event) event(std::forward<Args>(args)...);
}

}  // namespace

void DesktopAds::Initialize(const std::string&, const std::vector<std::string>&) {
  if (initialized) return;
  // Set before the post, so a repeated call does not announce availability twice.
  initialized = true;
  queue.Post([this] { Raise(events.videoAvailabilityChanged, true); });
}

std::optional<int> DesktopAds::PlacementRewardAmount(const std::string& placement) const {
  if (placement.empty()) return std::nullopt;
  return kRewardAmount;
}

void DesktopAds::ShowRewardedVideo(const std::string& placement) {
  // Without a presenter or initialization only showFailed is raised, with no closed after it.
  if (!initialized || !presentVideo) {
    queue.Post([this] { Raise(events.showFailed); });
    return;
  }
  presentVideo(placement, [this, placement](bool completed) {
    // Both lambdas copy the placement because they outlive this call. The reward comes before
    // closed, which ends both outcomes.
    queue.Post([this, placement, completed] {
      if (completed) {
        Raise(events.rewarded, placement);
        Raise(events.impressionSucceeded);
      } else {
        Raise(events.showFailed);
      }
      Raise(events.closed);
    });
  });
}

void DesktopAds::ShowInterstitial(const std::string&) {}

void DesktopAds::ShowOfferwall() {
  queue.Post([this] { Raise(events.offerwallShowFailed); });
}

void DesktopAds::RequestOfferwallCredits() {
  queue.Post([this] { Raise(events.offerwallCreditsFailed); });
}

}  // namespace platform
