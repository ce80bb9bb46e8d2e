// Scripted stand-ins for the platform services that the game's adapters talk to: each records what it was
// asked and answers as the test sets it up.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/game_services.h"
#include "platform/notifications.h"

namespace paw::testing {

// Answers from public fields that a test fills in and records the requests. Showing a video raises
// no event: a test that wants a reward or a failure fires it through the events member itself.
class FakeAds : public platform::AdMediation {
 public:
  void SetMetaData(const std::string&, const std::string&) override {}
  void SetConsent(bool) override {}
  void SetSegment(const platform::AdSegment&) override {}
  void Initialize(const std::string&, const std::vector<std::string>&) override {}
  bool IsRewardedVideoAvailable() const override { return videoAvailable; }
  bool IsPlacementCapped(const std::string& placement) const override { return capped.contains(placement); }
  // An unlisted placement gives no value, which differs from a listed amount of 0; the adapter
  // test uses this to stand for an unknown placement.
  std::optional<int> PlacementRewardAmount(const std::string& placement) const override {
    auto found = amounts.find(placement);
    if (found == amounts.end()) return std::nullopt;
    return found->second;
  }
  // Records whatever it is asked to show, without checking availability or the cap, so a capped
  // placement in this list means the caller skipped its check.
  void ShowRewardedVideo(const std::string& placement) override { shown.push_back(placement); }
  bool IsInterstitialReady() const override { return false; }
  void ShowInterstitial(const std::string&) override {}
  bool IsOfferwallAvailable() const override { return false; }
  void ShowOfferwall() override {}
  void RequestOfferwallCredits() override { ++creditRequests; }
  std::string NetworkName() const override { return "fake"; }

  bool videoAvailable = true;
  std::set<std::string> capped;
  std::map<std::string, int> amounts;
  std::vector<std::string> shown;
  int creditRequests = 0;
};

// Keeps events in the order they arrive, in one list per kind, except that remote values are
// answered from a map the test fills.
class FakeAnalytics : public platform::Analytics {
 public:
  struct Resource {
    platform::ResourceFlow flow;
    std::string currency;
    float amount;
    std::string itemType, itemId;
  };
  struct Progression {
    platform::ProgressionStatus status;
    std::string level1, level2, level3;
    std::optional<int> score;
  };

  void Initialize() override { initialized = true; }
  void LinkAdImpressions() override {}
  // The optional value is dropped, so tests can check a design event's name only.
  void DesignEvent(const std::string& name, std::optional<float>) override { designs.push_back(name); }
  void ResourceEvent(platform::ResourceFlow flow, const std::string& currency, float amount,
                     const std::string& itemType, const std::string& itemId) override {
    resources.push_back({flow, currency, amount, itemType, itemId});
  }
  // Levels and score are stored exactly as passed; cutting the levels at the first empty one is
  // the adapter's work, and the fake must not hide a mistake there.
  void ProgressionEvent(platform::ProgressionStatus status, const std::string& level1, const std::string& level2,
                        const std::string& level3, std::optional<int> score) override {
    progressions.push_back({status, level1, level2, level3, score});
  }
  // Keeps the action and the placement, joined by a space, as in "FailedShow Quiz"; the two
  // strings between them are ignored.
  void AdEvent(const std::string& action, const std::string&, const std::string&,
               const std::string& placement) override {
    ads.push_back(action + " " + placement);
  }
  void SetCustomDimension(const std::string& value) override { dimension = value; }
  // A key absent from the map gives no value rather than an empty string, so callers can be tested
  // on their own defaults.
  std::optional<std::string> RemoteValue(const std::string& key) const override {
    auto found = remote.find(key);
    if (found == remote.end()) return std::nullopt;
    return found->second;
  }

  bool initialized = false;
  std::vector<std::string> designs, ads;
  std::vector<Resource> resources;
  std::vector<Progression> progressions;
  std::string dimension;
  std::map<std::string, std::string> remote;
};

class FakeAttribution : public platform::Attribution {
 public:
  void Connect(const std::string&, const std::string&) override { ++connects; }
  // "AdView" with the value "10" is stored as "AdView=10", while an event with an empty value is
  // stored as its bare name.
  void CustomEvent(const std::string& name, const std::string& value) override {
    events.push_back(value.empty() ? name : name + "=" + value);
  }
  int connects = 0;
  std::vector<std::string> events;
};

// Holds scheduled reminders until they are cancelled. Nothing is ever delivered, so an entry stays
// pending even after its fire time has passed.
class FakeNotifications : public platform::Notifications {
 public:
  bool IsInitialized() const override { return true; }
  std::string Schedule(const platform::NotificationContent& content,
                       platform::WallClock::time_point fireTime) override {
    // Ids run n1, n2 and so on. Cancelling does not turn the counter back, so an old id can never
    // match a later reminder.
    std::string id = "n" + std::to_string(nextId++);
    pending.push_back({id, content, fireTime});
    return id;
  }
  std::string ScheduleRepeating(const platform::NotificationContent& content, platform::WallClock::time_point fireTime,
                                std::chrono::seconds repeatEvery) override {
    std::string id = Schedule(content, fireTime);
    // Schedule has just appended the entry, so the last element is the one that gets the interval;
    // nothing may be added in between.
    pending.back().repeatEvery = repeatEvery;
    return id;
  }
  // An unknown id removes nothing and is no error.
  void Cancel(const std::string& id) override {
    std::erase_if(pending, [&](const auto& n) { return n.id == id; });
  }
  void CancelAll() override { pending.clear(); }
  void ClearDelivered() override {}
  std::vector<platform::ScheduledNotification> Pending() const override { return pending; }

  // The pointer leads into the pending list, so scheduling or cancelling can invalidate it; look
  // the reminder up again afterwards. Null means that no reminder has this id.
  const platform::ScheduledNotification* Find(const std::string& id) const {
    for (const auto& n : pending) {
      if (n.id == id) return &n;
    }
    return nullptr;
  }

  std::vector<platform::ScheduledNotification> pending;
  int nextId = 1;
};

// Writes calls of all kinds into one list, so tests can check their order across kinds as well.
class FakeGameServices : public platform::GameServices {
 public:
  // Only records the request. The signed-in flag stays as it is until the test sets it, which lets
  // a test stay in the state before sign-in.
  void StartSignIn() override { calls.push_back("sign in"); }
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return "player"; }
  void UnlockAchievement(const std::string& id) override { calls.push_back("unlock " + id); }
  void RevealAchievement(const std::string& id) override { calls.push_back("reveal " + id); }
  // The progress figure is dropped, as is the scope of a leaderboard below; only the ids can be
  // checked.
  void ReportAchievementProgress(const std::string& id, double) override { calls.push_back("progress " + id); }
  void ShowAchievements() override { calls.push_back("achievements"); }
  void ShowLeaderboard(const std::string& id, platform::LeaderboardScope) override {
    calls.push_back("leaderboard " + id);
  }
  void ReportScore(const std::string& id, int64_t score) override {
    calls.push_back("score " + id + " " + std::to_string(score));
  }
  bool signedIn = false;
  std::vector<std::string> calls;
};

}  // namespace paw::testing
