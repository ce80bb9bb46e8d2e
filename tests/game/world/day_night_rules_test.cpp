// The day's phases, the clock's hour hand, the weather's settling time, the drops' lead-ins and the clouds' pace.
#include "game/world/day_night_rules.h"

#include "game/world/clouds.h"

#include <gtest/gtest.h>

namespace paw::daynight {
namespace {

TEST(DayNightRules, PhasesShareTheDayInWholeSeconds) {
  EXPECT_EQ(PhaseSeconds(180, 4), 45);
  EXPECT_EQ(PhaseSeconds(100, 3), 33);
  // With four phases of 45 s, the night (phase 2) begins 90 s in and ends at 135 s.
  int phase = 0, at = 0;
  while (phase != kNightPhase) {
    phase = NextPhase(phase, 4);
    at += PhaseSeconds(180, 4);
  }
  EXPECT_EQ(at, 90);
  EXPECT_EQ(NextPhase(2, 4), 3);
  EXPECT_EQ(NextPhase(3, 4), 0);
  EXPECT_EQ(NextPhase(0, 1), 0);
}

TEST(DayNightRules, TheHourHandTurnsTwiceADay) {
  EXPECT_EQ(HourHandStart(0, 3), 120);
  EXPECT_EQ(HourHandStart(1, 3), 360);
  EXPECT_EQ(HourHandStart(2, 3), 600);
  EXPECT_FLOAT_EQ(HourHandTurn(3), 240);
  EXPECT_EQ(HourHandStart(1, 7), 120 + 720 / 7) << "whole-number division";
  EXPECT_FLOAT_EQ(HourHandTurn(4) * 4, 720);
}

TEST(DayNightRules, TheWeatherSettlesForFiveMinutesOfPlay) {
  EXPECT_FALSE(WeatherMayChange(100, 200));
  EXPECT_TRUE(WeatherMayChange(101, 200));
  EXPECT_FALSE(WeatherMayChange(0, 0));
  EXPECT_TRUE(WeatherMayChange(0, 301));
  EXPECT_EQ(ChooseWeather(false, 3), 0);
  EXPECT_EQ(ChooseWeather(true, 3), 3);
}

TEST(DayNightRules, DropsFallOneAfterAnother) {
  EXPECT_FLOAT_EQ(DropLeadIn(0), 0);
  EXPECT_NEAR(DropLeadIn(1), 1.41421f, 1e-4);
  EXPECT_FLOAT_EQ(DropLeadIn(2), 2);
  EXPECT_NEAR(DropLeadIn(3), 2.44949f, 1e-4);
}

TEST(DayNightRules, ACloudCrossesInTwentySecondsFromWhereverItStarts) {
  EXPECT_FLOAT_EQ(CloudManager::SecondsToEnd(CloudManager::kStart), 20);
  EXPECT_FLOAT_EQ(CloudManager::SecondsToEnd(10), 10);
  EXPECT_FLOAT_EQ(CloudManager::SecondsToEnd(CloudManager::kEnd), 0);
}

}  // namespace
}  // namespace paw::daynight
