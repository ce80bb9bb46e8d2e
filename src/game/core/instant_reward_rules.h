// The instant rewards' rules that need no scene: when a reward button may show, where the shown buttons
// stack, how long each timer waits after a claim, what the cash, guests and dividend rewards give, and the
// speed boost's state at a moment. The hub calls them from its timers and its tick; nothing here keeps state.
#pragma once

#include <chrono>
#include <string>

#include "game/core/ombrix.h"

namespace paw {

enum class InstantReward { Cash, Guests, Complete };

// Income is high enough for a reward when the hotel earns at least 100 a minute.
bool IncomeHighEnough(const Ombrix& incomePerSecond);

// What the guests button waits for besides a video and the income.
struct GuestConditions {
  int currentPrestige = 1;
  float clientRatio = 0;  // guests over capacity
  int usableSlots = 0;    // the open slots of the built rooms
  int clientCount = 0;
  int clientCapacity = 0;
};
bool GuestButtonMayShow(const GuestConditions& c);

// The guests the bus brings: half the free slots (whole), at most 10; none when slots are short.
int InstantGuestCount(int usableSlots, int clientCount);

// The anchored heights of the stacked buttons (the cash button keeps its own): the guests button below a
// shown cash button, the completion button and the speed-boost banner below every shown button.
struct InstantButtonHeights {
  float guests = 0;
  float completeAndBanner = 0;
};
InstantButtonHeights ArrangeInstantButtons(bool cashShown, bool guestsShown);

// The wait before a timer polls again after its button hides: 5 s after a watched video, otherwise the
// remote re-arm time, 45 s more for the guests and 90 s more for the completion.
int ReArmSeconds(InstantReward reward, bool watchedAd, int adTimerNoAds);

// The instant cash: income per second × 120 × a random factor (1..2) × the placement's reward factor.
Ombrix InstantCashAmount(const Ombrix& incomePerSecond, float randomFactor, float rewardFactor);
// The dividend coin: income per second × 20 × a random factor (0.5..1.5).
Ombrix DividendAmount(const Ombrix& incomePerSecond, float randomFactor);

// The speed boost at `now`: the time left (never negative), the speed factor, the banner's text and meter.
struct SpeedBoostNow {
  std::chrono::seconds remaining{0};
  float factor = 1;
  std::string text;      // "EXPIRED" under a second, else the time left
  float meter = 0;       // the time left over the 5 minutes of one grant
  bool running = false;  // a second or more left: the banner shows
};
SpeedBoostNow SpeedBoostAt(std::chrono::sys_seconds expiry, std::chrono::sys_seconds now);
// One grant: five minutes from the later of the old end and now.
std::chrono::sys_seconds AddSpeedBoostTime(std::chrono::sys_seconds expiry, std::chrono::sys_seconds now);

}  // namespace paw
