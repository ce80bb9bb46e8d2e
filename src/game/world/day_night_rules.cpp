/*
 * Plain arithmetic on the arguments, with nothing kept between calls; a phase count of zero or
 * less never reaches a division.
 */
#include "game/world/day_night_rules.h"

#include <cmath>

namespace paw::daynight {
namespace {

constexpr int kHourHandFirst = 120;
constexpr int kHourHandPerDay = 720;  // degrees: two turns

}  // namespace

int PhaseSeconds(int dayLength, int phases) { return phases > 0 ? dayLength / phases : dayLength; }

int NextPhase(int index, int phases) {
  const int next = index + 1;
  return next >= phases ? 0 : next;
}

int HourHandStart(int index, int phases) {
  // Multiplying before dividing leaves the integer rounding to the last step: phase 1 of 4 starts
  // at 120 + 720 / 4 = 300 degrees.
  return phases > 0 ? kHourHandFirst + index * kHourHandPerDay / phases : kHourHandFirst;
}

float HourHandTurn(int phases) { return phases > 0 ? static_cast<float>(kHourHandPerDay) / phases : 0; }

bool WeatherMayChange(double secondsThisSession, int totalPlayTime) {
  return secondsThisSession + totalPlayTime > kSettledWeatherSeconds;
}

int ChooseWeather(bool coinWon, int drawnPreset) { return coinWon ? drawnPreset : 0; }

float DropLeadIn(int index) { return std::sqrt(2.0f * static_cast<float>(index)); }

}  // namespace paw::daynight
