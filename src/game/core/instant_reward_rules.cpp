/*
 * Decides, from plain values passed in, which reward buttons may show and where, how long their
 * timers wait, and how much each reward gives. Amounts stay in Ombrix throughout, so a NaN income
 * carries through to a NaN reward. The boost functions work on an expiry time which the caller
 * keeps: AddSpeedBoostTime yields a new one and SpeedBoostAt reads it against the clock.
 */
#include "game/core/instant_reward_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/core/extensions.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr int kIncomePerMinuteNeeded = 100;
constexpr int kSecondsPerMinute = 60;
constexpr float kMaxClientRatio = 0.65f;
constexpr int kMinUsableSlots = 8;
constexpr int kMinFreeCapacity = 5;
constexpr int kSlotsPerGuest = 2;
constexpr int kMaxBusGuests = 10;
constexpr float kTopSlot = 550;  // the cash button's height; each shown button pushes the rest down a step
constexpr float kSlotStep = 150;
constexpr int kWatchedReArm = 5;
constexpr int kGuestsExtraReArm = 45;
constexpr int kCompleteExtraReArm = 90;
constexpr int kInstantCashSeconds = 120;
constexpr int kDividendSeconds = 20;
constexpr minutes kSpeedBoostGrant{5};
constexpr float kSpeedBoostFactor = 1.5f;
constexpr seconds kSpeedBoostEnds{1};

}  // namespace

// A NaN income compares false, so it counts as too low.
bool IncomeHighEnough(const Ombrix& incomePerSecond) {
  return incomePerSecond * static_cast<double>(kSecondsPerMinute) >= Ombrix(kIncomePerMinuteNeeded);
}

bool GuestButtonMayShow(const GuestConditions& c) {
  return c.currentPrestige > 0 && c.clientRatio <= kMaxClientRatio && c.usableSlots >= kMinUsableSlots &&
         c.clientCapacity - c.clientCount >= kMinFreeCapacity;
}

// Whole division drops an odd slot: 8 slots with 3 guests give 5 / 2 = 2, while 40 slots with 4
// guests give 18, cut to 10.
int InstantGuestCount(int usableSlots, int clientCount) {
  return std::min((usableSlots - clientCount) / kSlotsPerGuest, kMaxBusGuests);
}

InstantButtonHeights ArrangeInstantButtons(bool cashShown, bool guestsShown) {
  // With both shown the heights are 400 and 250; with cash alone both are 400.
  const int shown = (cashShown ? 1 : 0) + (guestsShown ? 1 : 0);
  return {cashShown ? kTopSlot - kSlotStep : kTopSlot, kTopSlot - kSlotStep * static_cast<float>(shown)};
}

int ReArmSeconds(InstantReward reward, bool watchedAd, int adTimerNoAds) {
  if (watchedAd) return kWatchedReArm;
  // The re-arm time is a remote value, any int: a wait with its extra holds at the int's end.
  auto plus = [adTimerNoAds](int extra) {
    // The sum is made in 64 bits because an int sum could overflow before min sees it.
    return static_cast<int>(std::min<int64_t>(int64_t{adTimerNoAds} + extra, std::numeric_limits<int>::max()));
  };
  switch (reward) {
    case InstantReward::Guests: return plus(kGuestsExtraReArm);
    case InstantReward::Complete: return plus(kCompleteExtraReArm);
    case InstantReward::Cash: break;
  }
  return adTimerNoAds;
}

Ombrix InstantCashAmount(const Ombrix& incomePerSecond, float randomFactor, float rewardFactor) {
  return incomePerSecond * static_cast<double>(kInstantCashSeconds) * static_cast<double>(randomFactor) *
         static_cast<double>(rewardFactor);
}

Ombrix DividendAmount(const Ombrix& incomePerSecond, float randomFactor) {
  return incomePerSecond * static_cast<double>(kDividendSeconds) * static_cast<double>(randomFactor);
}

SpeedBoostNow SpeedBoostAt(sys_seconds expiry, sys_seconds now) {
  SpeedBoostNow state;
  // An expiry already past would give a negative time, and so a negative meter.
  state.remaining = std::max(expiry - now, seconds(0));
  state.running = state.remaining >= kSpeedBoostEnds;
  state.factor = state.running ? kSpeedBoostFactor : 1;
  state.text = state.running ? Extensions::ToStringShort(duration_cast<milliseconds>(state.remaining)) : "EXPIRED";
  // Stacked grants take the meter past 1: 450 s left gives 450 / 300 = 1.5.
  state.meter = static_cast<float>(state.remaining.count()) /
                static_cast<float>(duration_cast<seconds>(kSpeedBoostGrant).count());
  return state;
}

// With 120 s left the new end is 420 s away; long after expiry it is 300 s away, as lapsed time is
// not deducted.
sys_seconds AddSpeedBoostTime(sys_seconds expiry, sys_seconds now) { return std::max(expiry, now) + kSpeedBoostGrant; }

}  // namespace paw
