// The day's and the weather's rules that need no scene: how long a phase lasts, which phase follows, where the
// clock's hour hand stands, when the weather may change and which preset it takes, and when each drop of rain
// or snow first falls. PostProcessingManager and Weather (day_night.h, weather.h) play them out.
#pragma once

#include <optional>

namespace paw::daynight {

// The phase whose lamps and windows are lit.
inline constexpr int kNightPhase = 2;
// Seconds of total play before the weather may leave its authored preset.
inline constexpr int kSettledWeatherSeconds = 300;
inline constexpr int kWeatherChangeChance = 50;  // percent, at each minute's check

// Seconds of one phase: the day's length shared among the phases, in whole seconds.
int PhaseSeconds(int dayLength, int phases);
// The phase after `index`, back to 0 after the last.
int NextPhase(int index, int phases);
// The hour hand's angle at the start of phase `index`, in degrees (120 at the first), and how far it turns
// during one phase: two full turns make a day.
int HourHandStart(int index, int phases);
float HourHandTurn(int phases);

// Whether the minute's check may choose a weather: more than five minutes of play in all.
bool WeatherMayChange(double secondsThisSession, int totalPlayTime);
// The preset the check takes: the default (0), or with the coin won, the drawn one.
int ChooseWeather(bool coinWon, int drawnPreset);

// How long drop `index` waits before it first falls: sqrt(2 i) seconds.
float DropLeadIn(int index);

}  // namespace paw::daynight
