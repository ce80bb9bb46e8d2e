// PanelWelcome: the welcome-back panel's behaviour. It shows what the hotel earned while the player was
// away and pays it exactly once per opening: COLLECT pays it single; the doubled claim plays the
// "AwayBonus2x" reward video, and only a video played to its end pays it twice (the advertising adapter
// grants the placement) and closes the panel; any other way of closing (the close button, the back key,
// another panel taking over) pays it single. Lives on the welcome-back panel's object as long as the game
// scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace paw {

class PanelWelcome : public engine::Component {
 public:
  static constexpr std::string_view kDoublePlacement = "AwayBonus2x";
  static constexpr int kSingle = 1;
  static constexpr std::string_view kNoVideoMessage = "<size=125%>NO VIDEO</size>\n<alpha=#aa>Try again in a moment!";

  // What pays; the builder binds them to the hub and the advertising adapter. Each may be left empty.
  struct Hooks {
    std::function<std::string()> amountText;                            // the away earnings, formatted
    std::function<void(int multiplier)> getAwayBonus;                   // pays the amount times multiplier
    std::function<bool(const std::string& placement)> rewardedAdReady;  // a video can be shown now
    std::function<void(const std::string& placement)> showRewardedAd;   // starts a reward video
    std::function<void(const std::string& text)> showMessage;           // a toast
    std::function<void()> close;                                        // closes the panel through the UI manager
  };

  Hooks hooks;
  engine::Text* amountText = nullptr;

  // Bound to the COLLECT button: pays single (once) and closes.
  void Collect();
  // Bound to the doubled claim: starts the reward video; nothing is paid until it has played to its end.
  // Without a video to show it says so and leaves COLLECT free.
  void CollectDoubled();
  // The advertising adapter's events: a granted placement, and a video that failed or was closed early.
  void OnRewarded(const std::string& placement);
  void OnVideoFailed();
  // Pays single when nothing was paid since the panel opened (the panel's hide listener).
  void OnHidden();
  // Fills the amount and arms the payment (the panel's show listener).
  void OnShown();

  bool Paid() const { return paid_; }
  bool WaitingForVideo() const { return waitingForVideo_; }

 private:
  bool paid_ = true;  // nothing to pay until the panel opens
  bool waitingForVideo_ = false;
};

}  // namespace paw
