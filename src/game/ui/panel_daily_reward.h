// PanelDailyReward: the daily reward calendar, a row of day tiles with one reward for each distinct day of
// play. Today's tile pulses until it is claimed; the claim opens a daily-reward pack built from the day's
// card (a breed card up to its first milestone, 10 gems, or on day 1 the authored starter pack); once
// claimed, tomorrow's tile is revealed and framed and CONTINUE leads back to the main screen. The day count
// and whether today is claimed come from the hub. Lives on the panel's object as long as the game scene.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/tables/card_records.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class ButtonAnimate;

class PanelDailyReward : public engine::Component {
 public:
  static constexpr float kRingSeconds = 1, kRingScale = 1.75f;
  static constexpr float kFramePulseSeconds = 0.5f, kFramePulseScale = 1.07f;
  static constexpr float kClaimDelay = 1, kContinueDelay = 2.5f, kButtonFadeSeconds = 1, kButtonFromScale = 0.7f;
  static constexpr float kRevealDelay = 0.75f, kRevealSeconds = 1, kRevealMargin = 10;
  static constexpr float kRibbonDelay = 1.75f, kRibbonSeconds = 1;

  struct RewardElement {
    engine::RectTransform* element = nullptr;
    engine::Object* unlockOverlay = nullptr;
    bool hasCard = true;
    engine::CanvasGroup* ribbon = nullptr;  // optional
    engine::Text* ribbonText = nullptr;     // optional: "TODAY" on the day to claim, "TOMORROW" after
    engine::Object* groupHidden = nullptr;
    engine::Object* groupRevealed = nullptr;
    engine::Object* sheen = nullptr;
    CardType cardType = CardType::Gem;
    CardID cardID = CardID::Gems;
  };

  // The rest of the game; the builder binds them. Each may be empty.
  struct Hooks {
    // Opens the daily-reward pack with these drops (day 1: empty, the authored pack as it stands).
    std::function<void(int day, std::vector<Drop> drops)> openPack;
    std::function<const CardTypeClass*(CardType)> cardTypeOf;
    std::function<void(CardID)> resetCardCount;  // the pack then shows the card's progress from 0
    std::function<void()> claimed;               // the hub keeps today as claimed
    std::function<void()> closeToMainScreen;
    std::function<void()> showAwayBonus;
    std::function<void()> hideDailyRewardButton;
    std::function<void()> soundBoost, soundChimeLong;
  };

  int dayToShow = 1;
  bool todayClaimed = false;
  bool checkAwayBonusAfterwards = false;
  engine::RectTransform* popRT = nullptr;
  engine::Graphic* popImage = nullptr;
  engine::RectTransform* overlayTodayRT = nullptr;
  engine::RectTransform* overlayTomorrowRT = nullptr;
  engine::CanvasGroup* overlayRevealCG = nullptr;
  engine::RectTransform* starAnimationRT = nullptr;
  engine::CanvasGroup* buttonClaimCG = nullptr;
  engine::CanvasGroup* buttonContinueCG = nullptr;
  ButtonAnimate* buttonClaimAnimate = nullptr;
  std::vector<RewardElement> rewardElements;
  Hooks hooks;

  void Show();
  void ClaimReward();
  void PressContinue();

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  void ShowButton(engine::CanvasGroup* group, bool active, float delay);
  void StopTweens();
};

}  // namespace paw
