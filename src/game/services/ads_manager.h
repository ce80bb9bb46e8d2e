// AdsManager: the game's side of the ad-mediation service: the reward factor of each placement, rewarded
// videos and what each placement grants, the counts of videos watched and the offerwall's credits. One
// component, made and destroyed with the game scene; it listens to the service's events while enabled.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/listeners.h"
#include "engine/scene/component.h"

namespace platform {
class AdMediation;
}

namespace paw {

class UIManager;

class AdsManager : public engine::Component {
 public:
  static constexpr std::string_view kSegmentKey = "AdSegment";
  static constexpr std::string_view kNoRewardMessage =
      "<size=125%>NO REWARD</size>\n<alpha=#aa>Make sure you finish the video!";
  static constexpr int kAdViewStep = 10;  // every tenth video is reported to the attribution service
  static constexpr float kRewardAmountToFactor = 0.01f;

  // The rewards and displays of parts built beside this one; each may be empty.
  struct Hooks {
    std::function<void()> instantCash, instantGuest, instantComplete;  // the three instant rewards
    std::function<void()> quizPrepare;                                 // opens the next quiz at once
    std::function<void()> dogShowFreeTry, dogShowSecondChance;
    std::function<void()> refreshAdButtons;                  // the reward buttons show whether a video is ready
    std::function<void(std::string_view text)> showMessage;  // a toast
    std::function<void(std::string_view text, float seconds)> showOfferwallBonus;  // the bonus banner
  };

  explicit AdsManager(platform::AdMediation& ads) : ads_(ads) {}

  static inline AdsManager* instance = nullptr;
  bool offerwallAvailable = false;
  std::string segment;
  // The UI manager, whose reward button groups hold each placement's factor: the adapter writes them when
  // its scene starts and reads them there. Without it every factor is 1.
  UIManager* uiManager = nullptr;
  Hooks hooks;
  // A video played to its end and its placement was granted; a video failed or was closed early.
  engine::Listeners<const std::string&> onRewarded;
  engine::Listeners<> onShowFailed;

  // The factor of the first group with that placement; 1 when none has it.
  float GetRewardFactor(std::string_view placementID) const;
  bool IsRewardedAdReady(const std::string& placementID) const;
  void ShowRewardedAd(const std::string& placementID);
  // Grants what the placement gives (nothing for a name it does not know) and reports it.
  void RewardForAd(const std::string& placementID);
  bool IsOfferwallAvailable() const;
  void ShowOfferwall();
  void GetOfferwallCredits();
  bool IsIntersititialAdReady() const;
  void ShowInterstitialAd(const std::string& placementID);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnRewarded(const std::string& placement);
  void OnOfferwallCredited(const std::map<std::string, std::string>& credits);
  void OnSegmentReceived(const std::string& name);

  platform::AdMediation& ads_;
};

}  // namespace paw
