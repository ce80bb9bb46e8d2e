// GameManager's instant rewards: three buttons that slide in from the right edge once their timers find
// the hotel ready (instant cash, a bus of guests, a five-minute speed boost), their grants, and the
// dividend coin that shows in the world on a timer of its own and pays when tapped.
#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/bonus_overlay.h"
#include "game/services/ads_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/progress.h"
#include "game/ui/ui_manager.h"

namespace paw {

using namespace std::chrono;

namespace {

// Each button reward runs in a cycle: a routine waits, polls until its conditions hold, shows the
// button and ends. A claim pays the reward and hides the button, and hiding starts the routine
// again with the wait from ReArmSeconds. The routine handles, the shown flags and the prepared
// cash amount and guest count live in `rewards`, so a claim uses what was settled when the button
// came up. The dividend follows the same cycle through SetDividendBonusIndicator, but needs no
// video and draws its amount at the tap.
constexpr int kPollSeconds = 5;
// The first waits after the hub wakes, and the longer ones while the first-time tutorial runs.
constexpr int kFirstWaitCash = 45, kFirstWaitGuests = 90, kFirstWaitComplete = 180;
constexpr int kTutorialWaitCash = 105, kTutorialWaitGuests = 150, kTutorialWaitComplete = 240;
constexpr int kDividendFirstWait = 55, kDividendTutorialPoll = 45;
constexpr float kRestX = 50;  // a shown button's anchored x
constexpr float kSlideSeconds = 0.3f;
constexpr float kArrangeSeconds = 0.5f;
constexpr float kBannerSeconds = 1;
constexpr float kCashRandomLow = 1, kCashRandomHigh = 2;
constexpr float kDividendRandomLow = 0.5f, kDividendRandomHigh = 1.5f;
constexpr float kBusGuestGapLow = 0.5f, kBusGuestGapHigh = 1;

AudioManager* Audio() { return AudioManager::instance; }

BonusOverlay* Banner(UIManager* ui) { return ui != nullptr ? ui->bonusOverlay : nullptr; }

}  // namespace

bool GameManager::IncomeHighEnoughNow() const { return IncomeHighEnough(economy.totalIncomeRate); }

// Without an ads manager the answer is false, so the three button routines go on polling and show
// nothing. The dividend does not ask.
bool GameManager::VideoReady(std::string_view placement) const {
  return AdsManager::instance != nullptr && AdsManager::instance->IsRewardedAdReady(std::string(placement));
}

// The tutorial flag is read once here, so a tutorial that ends during a wait does not shorten it.
// Calling this again is allowed: each running timer is killed before its successor starts.
void GameManager::StartInstantRewardTimers() {
  const bool tutorial = !loaded.ftueDone;
  RestartTimer(InstantReward::Cash, tutorial ? kTutorialWaitCash : kFirstWaitCash);
  RestartTimer(InstantReward::Guests, tutorial ? kTutorialWaitGuests : kFirstWaitGuests);
  RestartTimer(InstantReward::Complete, tutorial ? kTutorialWaitComplete : kFirstWaitComplete);
  engine::RoutineHandle& dividend = rewards.dividendBonusRoutine;
  if (dividend) GetWorld().Routines().Kill(dividend);
  dividend = StartRoutine(DividendBonusRoutine(), engine::RoutineLife::kKeepOnDisable);
}

// Keeps one routine per reward. The old one is killed first, or two would run side by side and the
// button could come up twice.
void GameManager::RestartTimer(InstantReward reward, int wait) {
  engine::RoutineHandle* handle = &rewards.adInstantCashRoutine;
  if (reward == InstantReward::Guests) handle = &rewards.adInstantGuestRoutine;
  if (reward == InstantReward::Complete) handle = &rewards.adInstantCompleteRoutine;
  if (*handle) GetWorld().Routines().Kill(*handle);
  switch (reward) {
    case InstantReward::Cash:
      *handle = StartRoutine(AdInstantCashRoutine(wait), engine::RoutineLife::kKeepOnDisable);
      break;
    case InstantReward::Guests:
      *handle = StartRoutine(AdInstantGuestRoutine(wait), engine::RoutineLife::kKeepOnDisable);
      break;
    case InstantReward::Complete:
      *handle = StartRoutine(AdInstantCompleteRoutine(wait), engine::RoutineLife::kKeepOnDisable);
      break;
  }
}

// With a first wait of 45 the checks fall at 45, 50, 55 seconds and so on; conditions first met at
// 52 show the button at 55. The routine then ends, and only a restart brings the next offer.
engine::Routine GameManager::AdInstantCashRoutine(int waitTimeBeforeCheck) {
  co_await engine::Seconds(waitTimeBeforeCheck);
  while (!(VideoReady(kInstantCashPlacement) && IncomeHighEnoughNow())) {
    co_await engine::Seconds(kPollSeconds);
  }
  ShowInstantCashButton();
}

engine::Routine GameManager::AdInstantGuestRoutine(int waitTimeBeforeCheck) {
  co_await engine::Seconds(waitTimeBeforeCheck);
  while (true) {
    GuestConditions now = hooks.guestConditions ? hooks.guestConditions() : GuestConditions{};
    // The level comes from the economy, replacing whatever the hook filled in; without a hook the
    // other conditions keep their defaults.
    now.currentPrestige = economy.currentPrestige;
    if (GuestButtonMayShow(now) && VideoReady(kInstantGuestPlacement) && IncomeHighEnoughNow()) break;
    co_await engine::Seconds(kPollSeconds);
  }
  ShowInstantGuestButton();
}

engine::Routine GameManager::AdInstantCompleteRoutine(int waitTimeBeforeCheck) {
  // A running speed boost is waited out first: with 300 seconds left, a wait of 180 becomes 480.
  // The remaining time is read once, so a boost added later is caught by the bannerShown test in
  // the loop below.
  const double wait = waitTimeBeforeCheck + static_cast<double>(boosts.speedBoostTimeRemaining.count());
  co_await engine::Seconds(wait);
  while (!(!rewards.bannerShown && VideoReady(kInstantCompletePlacement) && IncomeHighEnoughNow())) {
    co_await engine::Seconds(kPollSeconds);
  }
  ShowInstantCompleteButton();
}

engine::Routine GameManager::DividendBonusRoutine() {
  co_await engine::Seconds(kDividendFirstWait);
  // The tutorial is looked at only every 45 seconds after the first 55, so one finished at second
  // 60 is noticed at 100. Only then does the income check begin.
  while (!loaded.ftueDone) {
    co_await engine::Seconds(kDividendTutorialPoll);
  }
  while (!IncomeHighEnoughNow()) {
    co_await engine::Seconds(kPollSeconds);
  }
  SetDividendBonusIndicator(true);
}

void GameManager::ShowInstantButton(InstantRewards::Button& button) {
  // Set even when no rect is bound, because RearrangeAdInstantButtons below reads the flags to
  // place the others.
  button.shown = true;
  if (button.rect != nullptr) {
    engine::RectTransform& rect = *button.rect;
    // Ends a slide or height move still running on this rect. It has to come before the
    // rearranging, which starts a new height move that this would otherwise cancel.
    engine::KillTweens(rect);
    rect.GetObject().SetActive(true);
    rect.SetAnchoredPositionX(rect.SizeDelta().x);
    // Copied into a local because the callback runs after this method has returned.
    ButtonAnimate* animate = button.animate;
    engine::AnchorMoveX(rect, kRestX, kSlideSeconds).Ease(engine::Ease::OutCubic).Then([animate] {
      if (animate != nullptr) animate->Pop();
    });
  }
  if (Audio() != nullptr) Audio()->SoundAdBonusAvailable();
  RearrangeAdInstantButtons();
  if (uiManager != nullptr) uiManager->SwitchAdWatchButtonsAsync();
}

// Leaves the other buttons where they are; callers rearrange afterwards, once the flag is down.
void GameManager::HideInstantButton(InstantRewards::Button& button) {
  button.shown = false;
  if (button.rect == nullptr) return;
  engine::KillTweens(*button.rect);
  if (button.animate != nullptr) button.animate->Reset();
  button.rect->GetObject().SetActive(false);
}

void GameManager::ShowInstantCashButton() {
  // The amount is fixed before the claim can be pressed, so the credit is the amount shown.
  SetAdBonusAmount();
  ShowInstantButton(rewards.cash);
}

void GameManager::ShowInstantGuestButton() {
  SetInstantGuestCount();
  ShowInstantButton(rewards.guests);
}

void GameManager::ShowInstantCompleteButton() { ShowInstantButton(rewards.complete); }

void GameManager::HideInstantCashButton(bool watchedAd) {
  HideInstantButton(rewards.cash);
  // The claims in this file pass watchedAd as false; ReArmSeconds turns the flag and the
  // configured timer into the next wait.
  RestartTimer(InstantReward::Cash, ReArmSeconds(InstantReward::Cash, watchedAd, RemoteConfig::adTimerNoAds));
  RearrangeAdInstantButtons();
}

void GameManager::HideInstantGuestButton(bool watchedAd) {
  HideInstantButton(rewards.guests);
  RestartTimer(InstantReward::Guests, ReArmSeconds(InstantReward::Guests, watchedAd, RemoteConfig::adTimerNoAds));
  RearrangeAdInstantButtons();
}

void GameManager::HideInstantCompleteButton(bool watchedAd) {
  HideInstantButton(rewards.complete);
  RestartTimer(InstantReward::Complete, ReArmSeconds(InstantReward::Complete, watchedAd, RemoteConfig::adTimerNoAds));
  RearrangeAdInstantButtons();
}

// Only the cash and guest flags decide the heights. The cash button itself is not moved, and the
// complete button shares its height with the speed boost banner, as its routine does not offer it
// while the banner is up.
void GameManager::RearrangeAdInstantButtons() {
  InstantButtonHeights heights = ArrangeInstantButtons(rewards.cash.shown, rewards.guests.shown);
  const float offset = rewards.heightOffset;
  auto arrange = [offset](engine::RectTransform* rect, float y) {
    if (rect == nullptr) return;
    engine::AnchorMoveY(*rect, y + offset, kArrangeSeconds).Ease(engine::Ease::OutBack);
  };
  arrange(rewards.guests.rect, heights.guests);
  arrange(rewards.complete.rect, heights.completeAndBanner);
  arrange(rewards.speedBoostBanner, heights.completeAndBanner);
}

void GameManager::GetAdInstantCash() {
  const Ombrix amount = rewards.adBonusAmount;
  EarnCashAfterFlight(amount);
  HideInstantCashButton(false);
  ++collected.instantCashCollected;
  if (BonusOverlay* banner = Banner(uiManager)) {
    banner->Show(banner->bonusInstantCash,
                 JoinStrings("<size=150%>", Constants::cashSprite, amount.ToString(),
                             "\n<size=90%><color=#A2FFBA>CLAIMED!</color></size>"),
                 kBannerSeconds);
  }
}

void GameManager::GetAdInstantGuest() {
  FocusOnBus();
  HideInstantGuestButton(false);
  if (Audio() != nullptr) Audio()->SoundBoost();
  if (BonusOverlay* banner = Banner(uiManager)) banner->Show(banner->bonusInstantGuest, kBannerSeconds);
}

void GameManager::GetAdInstantComplete() {
  // The boost and the banner come before hiding the button, because hiding restarts the timer,
  // whose wait includes the boost time left and whose loop tests bannerShown.
  AddSpeedBoost();
  SetBannerCompleteButton(true);
  HideInstantCompleteButton(false);
  if (Audio() != nullptr) Audio()->SoundBoost();
  if (BonusOverlay* banner = Banner(uiManager)) banner->Show(banner->bonusInstantComplete, kBannerSeconds);
}

// The income rate is scaled by a random factor between 1 and 2 and by the placement's reward
// factor, which counts as 1 when there is no ads manager.
Ombrix GameManager::CalculateAdBonusAmount() const {
  const float factor = GetWorld().GetRandom().Range(kCashRandomLow, kCashRandomHigh);
  const float reward =
      AdsManager::instance != nullptr ? AdsManager::instance->GetRewardFactor(kInstantCashPlacement) : 1;
  return InstantCashAmount(economy.totalIncomeRate, factor, reward);
}

void GameManager::SetAdBonusAmount() {
  rewards.adBonusAmount = CalculateAdBonusAmount();
  if (rewards.adBonusAmountText != nullptr) {
    rewards.adBonusAmountText->SetText(
        JoinStrings(Constants::cashSpriteNoColor, FormatCashString(rewards.adBonusAmount)));
  }
}

// The count stored here is both the number on the label and the number of guests BusRoutine lets
// out.
void GameManager::SetInstantGuestCount() {
  GuestConditions now = hooks.guestConditions ? hooks.guestConditions() : GuestConditions{};
  rewards.instantGuestCount = InstantGuestCount(now.usableSlots, now.clientCount);
  if (rewards.instantGuestCountText != nullptr) {
    rewards.instantGuestCountText->SetText(JoinStrings("+", rewards.instantGuestCount, " DOG GUESTS"));
  }
}

// A bus routine still running is killed first, since two would count down the same
// instantGuestCount.
void GameManager::FocusOnBus() {
  if (rewards.busRoutine) GetWorld().Routines().Kill(rewards.busRoutine);
  rewards.busRoutine = StartRoutine(BusRoutine(), engine::RoutineLife::kKeepOnDisable);
}

engine::Routine GameManager::BusRoutine() {
  if (hooks.busArrive) hooks.busArrive();
  co_await engine::Seconds(kBusDriveSeconds);
  if (hooks.busArrived) hooks.busArrived();
  // The stored count itself is the loop counter and ends at zero. A gap follows each guest, the
  // last included, so four guests hold the bus for 2 to 4 seconds; with none it leaves as soon as
  // it has arrived.
  while (rewards.instantGuestCount > 0) {
    if (hooks.createClient) hooks.createClient();
    --rewards.instantGuestCount;
    const float gap = GetWorld().GetRandom().Range(kBusGuestGapLow, kBusGuestGapHigh);
    co_await engine::Seconds(gap);
  }
  if (hooks.busLeave) hooks.busLeave();
}

void GameManager::SetBannerCompleteButton(bool status) {
  rewards.bannerShown = status;
  if (engine::RectTransform* banner = rewards.speedBoostBanner) {
    engine::KillTweens(*banner);
    banner->GetObject().SetActive(status);
    if (status) {
      banner->SetAnchoredPositionX(banner->SizeDelta().x);
      engine::AnchorMoveX(*banner, kRestX, kSlideSeconds).Ease(engine::Ease::OutCubic);
    }
  }
  // Comes last, since KillTweens above also drops a height move in progress; this starts it
  // afresh.
  RearrangeAdInstantButtons();
}

void GameManager::SetDividendBonusIndicator(bool status) {
  rewards.dividendShown = status;
  if (hooks.showDividend) hooks.showDividend(status);
  if (status) {
    if (Audio() != nullptr) Audio()->SoundAdBonusAvailable();
    // DividendBonusRoutine makes this call itself, so returning here keeps it from killing its own
    // routine below. The timer restarts only when the coin is taken away.
    return;
  }
  engine::RoutineHandle& timer = rewards.dividendBonusRoutine;
  if (timer) GetWorld().Routines().Kill(timer);
  timer = StartRoutine(DividendBonusRoutine(), engine::RoutineLife::kKeepOnDisable);
}

void GameManager::CollectDividend(std::optional<glm::vec2> canvasFrom) {
  if (!rewards.dividendShown) return;  // a second tap on a coin already taken
  // Drawn at the tap, so the payout follows the income rate of that moment, times 0.5 to 1.5.
  const float factor = GetWorld().GetRandom().Range(kDividendRandomLow, kDividendRandomHigh);
  const Ombrix amount = DividendAmount(economy.totalIncomeRate, factor);
  if (Audio() != nullptr) Audio()->SoundButton();
  ++collected.dividendsCollected;
  if (hooks.dividendPaid) hooks.dividendPaid(amount);
  EarnCashAfterFlight(amount, canvasFrom);
  // Clears dividendShown, which is what turns away a second tap, and starts the wait for the next
  // coin.
  SetDividendBonusIndicator(false);
}

}  // namespace paw
