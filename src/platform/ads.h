// The ad-mediation service: rewarded videos by placement, interstitials and the offerwall, with its
// events. On the desktop a rewarded video is always ready and pays the amount 100: the game shows a
// 3-second card of its own (`presentVideo`), which rewards when it ends and fails when closed early.
// Interstitials and the offerwall report that they are not available. One instance for the life of the app.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/callback_queue.h"

namespace platform {

struct AdSegment {
  int age = 0;
  int level = 0;
  int64_t userCreationDateMs = 0;
  std::map<std::string, std::string> custom;
};

// The service's events; each is called on the main thread, and an empty one is skipped.
struct AdEvents {
  std::function<void(const std::string& placement)> rewarded;
  std::function<void()> showFailed, closed, interstitialClosed;
  std::function<void(bool available)> videoAvailabilityChanged, offerwallAvailable;
  std::function<void(const std::map<std::string, std::string>& credits)>
      offerwallCredited;  // "credits", "totalCredits"
  std::function<void()> offerwallOpened, offerwallShowFailed, offerwallClosed, offerwallCreditsFailed;
  std::function<void(const std::string& segment)> segmentReceived;
  std::function<void()> impressionSucceeded;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void SetSegment(const AdSegment& segment) = 0;
  virtual void Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual bool IsPlacementCapped(const std::string& placement) const = 0;
  // The reward amount configured for the placement; none when the service does not know it.
  virtual std::optional<int> PlacementRewardAmount(const std::string& placement) const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual bool IsOfferwallAvailable() const = 0;
  virtual void ShowOfferwall() = 0;
  virtual void RequestOfferwallCredits() = 0;
  virtual std::string NetworkName() const = 0;

  AdEvents events;
};

class DesktopAds : public AdMediation {
 public:
  static constexpr int kRewardAmount = 100;

  explicit DesktopAds(CallbackQueue& queue) : queue(queue) {}

  void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
  void SetConsent(bool value) override { consent = value; }
  void SetSegment(const AdSegment& value) override { segment = value; }
  void Initialize(const std::string& appKey, const std::vector<std::string>& adUnits) override;
  bool IsRewardedVideoAvailable() const override { return initialized; }
  bool IsPlacementCapped(const std::string&) const override { return false; }
  std::optional<int> PlacementRewardAmount(const std::string& placement) const override;
  void ShowRewardedVideo(const std::string& placement) override;
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string& placement) override;
  bool IsOfferwallAvailable() const override { return false; }
  void ShowOfferwall() override;
  void RequestOfferwallCredits() override;
  std::string NetworkName() const override { return "desktop"; }

  // Shows the game's own video card for a placement and calls `finished(true)` when it played to its
  // end, `finished(false)` when it was closed early. Set by the game's scene.
  std::function<void(const std::string& placement, std::function<void(bool completed)> finished)> presentVideo;

  bool Initialized() const { return initialized; }
  bool Consent() const { return consent; }
  const std::map<std::string, std::string>& MetaData() const { return metaData; }
  const AdSegment& Segment() const { return segment; }

 private:
  CallbackQueue& queue;
  bool initialized = false;
  bool consent = false;
  std::map<std::string, std::string> metaData;
  AdSegment segment;
};

}  // namespace platform
