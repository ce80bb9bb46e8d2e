/*
 * Drives the look of the hotel's day and weather through two endless routines. One steps through
 * the phases, changing vignette, daylight, lamps, window glow and clock; the other applies the
 * weather at intervals and now and then picks a new one. Gradual changes go through Fade, which
 * takes over a value from where it stands. The number of phases is the number of vignette
 * profiles, read as the day routine begins, so they must be filled in before Start.
 */
#include "game/world/day_night.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/render/world_view.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/world/camera_controller.h"
#include "game/world/day_night_rules.h"
#include "game/world/weather.h"

namespace paw {
namespace {

constexpr int kDefaultDayLength = 180;
constexpr int kClockHoursPerTurn = 24;  // the minute hand turns once a game hour

// The value's address identifies its fade, so a new one replaces the old instead of both writing
// to it. The value is read and written through the pointer and must outlive the fade.
template <class T>
engine::Tween Fade(engine::Object& owner, T* value, T to, float seconds) {
  engine::Tweens().Kill(value);
  return engine::To<T>(
      engine::TweenTarget(value, &owner), [value] { return *value; }, [value](T v) { *value = v; }, to, seconds);
}

// Without an audio manager, or with an index past its list, nothing happens. The object is
// switched just when its state differs, so repeated weather checks leave a running loop alone.
void SetAmbientLoop(int index, bool on) {
  AudioManager* audio = AudioManager::instance;
  if (!audio || index >= static_cast<int>(audio->backgroundSounds.size())) return;
  engine::Object& loop = audio->backgroundSounds[index]->GetObject();
  if (loop.ActiveSelf() != on) loop.SetActive(on);
}

}  // namespace

void PostProcessingManager::UseDefaultProfiles() {
  // Day, afternoon, night, dawn: the shade is lilac or rosy, never grey.
  vignetteProfiles = {{{0.36f, 0.24f, 0.5f}, 0.16f},
                      {{0.55f, 0.3f, 0.32f}, 0.24f},
                      {{0.06f, 0.05f, 0.22f}, 0.5f},
                      {{0.42f, 0.28f, 0.5f}, 0.24f}};
  // Same phase order as the vignettes, since timeIndex picks from both lists.
  daylightTints = {{1.0f, 1.0f, 1.0f}, {1.04f, 0.95f, 0.84f}, {0.4f, 0.44f, 0.68f}, {0.92f, 0.88f, 0.98f}};
  // The names matter beyond display: ApplyWeather hands them to the weather script and compares
  // them to decide on the rain sound.
  weatherEffects = {{"Sunny", {0.04f, 0.0f}, {1.0f, 1.0f, 1.0f}},
                    {"Warm", {0.16f, 0.02f}, {1.04f, 1.0f, 0.9f}},
                    {"Cloudy", {-0.08f, 0.0f}, {0.94f, 0.98f, 0.96f}},
                    {"Rainy", {-0.12f, -0.01f}, {0.86f, 0.96f, 0.9f}},
                    {"Snowy", {-0.2f, 0.03f}, {1.1f, 1.12f, 1.16f}}};
}

void PostProcessingManager::Awake() { instance = this; }

void PostProcessingManager::OnDestroy() {
  // If another instance has taken over meanwhile, it stays registered.
  if (instance == this) instance = nullptr;
}

int PostProcessingManager::DayLength() const {
  return GameManager::instance ? GameManager::instance->lifecycle.dayLength : kDefaultDayLength;
}

void PostProcessingManager::LateUpdate() {
  // The glow is a plain field that a fade moves, so it has to be copied into the view each frame.
  // At 0.5 the colour lies halfway between the two window lights.
  if (engine::WorldView* view = postProcessingVolume) {
    view->light.glow = windowGlow;
    view->light.glowColour = glm::mix(colorWindowLight, colorWindowLightNight, windowGlow);
  }
}

void PostProcessingManager::Start() {
  StartRoutine(WeatherRoutine(this));
  StartRoutine(DayRoutine(this));
}

void PostProcessingManager::EnterPhase(bool atOnce) {
  // An empty list would make the remainder below divide by zero. The remainder also lets the tint
  // list be shorter: index 3 of two tints takes entry 1.
  if (vignetteProfiles.empty()) return;
  const VignetteProfile& profile = vignetteProfiles[timeIndex % vignetteProfiles.size()];
  const glm::vec3 daylight = daylightTints.empty() ? glm::vec3(1) : daylightTints[timeIndex % daylightTints.size()];
  engine::WorldView* view = postProcessingVolume;
  const bool night = timeIndex == daynight::kNightPhase;
  if (view) {
    if (atOnce) {
      view->post.vignetteColour = profile.color;
      view->post.vignette = profile.intensity;
      view->light.tint = daylight;
    } else {
      Fade(GetObject(), &view->post.vignetteColour, profile.color, kFadeSeconds);
      Fade(GetObject(), &view->post.vignette, profile.intensity, kFadeSeconds);
      Fade(GetObject(), &view->light.tint, daylight, kFadeSeconds);
    }
  }
  // The street lamps come on quickly; the windows warm up with the light.
  engine::Tweens().Kill(&streetLightAlpha);
  // Any lamp fade has been stopped by now; otherwise it would overwrite the 0 set below.
  streetLightsOn = night;
  if (night) {
    streetLightAlpha = 0;
    Fade(GetObject(), &streetLightAlpha, kStreetLightAlpha, kStreetLightSeconds);
  } else {
    streetLightAlpha = 0;
  }
  const float glow = night ? 1.0f : 0.0f;
  if (atOnce)
    windowGlow = glow;
  else
    Fade(GetObject(), &windowGlow, glow, kFadeSeconds);
  SetAmbientLoop(kCricketsLoop, night);
}

// Each phase starts from an absolute angle, so small errors of the relative turns do not add up
// over the days.
void PostProcessingManager::SetHourHand(float phaseSeconds) {
  if (!clockHour) return;
  engine::KillTweens(*clockHour);
  const int phases = static_cast<int>(vignetteProfiles.size());
  clockHour->SetLocalEulerAngles({0, 0, static_cast<float>(daynight::HourHandStart(timeIndex, phases))});
  engine::LocalRotate(*clockHour, {0, 0, daynight::HourHandTurn(phases)}, phaseSeconds,
                      engine::RotateMode::LocalAxisAdd)
      .Ease(engine::Ease::Linear);
}

// Day length and phase count are read once here, so later changes to them do not alter the running
// phase time. The first phase is set without a fade.
engine::Routine PostProcessingManager::DayRoutine(PostProcessingManager* self) {
  const int phases = static_cast<int>(self->vignetteProfiles.size());
  const float phaseSeconds = static_cast<float>(daynight::PhaseSeconds(self->DayLength(), phases));
  self->timeIndex = 0;
  self->EnterPhase(true);
  if (self->clockMinute) {
    engine::KillTweens(*self->clockMinute);
    // A day of 180 s gives a turn every 7.5 s.
    const float hour = static_cast<float>(self->DayLength()) / kClockHoursPerTurn;
    // Each loop adds to the last, so this one tween runs on for good, while the hour hand is
    // restarted every phase.
    engine::LocalRotate(*self->clockMinute, {0, 0, 360}, hour, engine::RotateMode::LocalAxisAdd)
        .Ease(engine::Ease::Linear)
        .Loops(-1, engine::Loop::Incremental);
  }
  self->SetHourHand(phaseSeconds);
  while (true) {
    co_await engine::Seconds(phaseSeconds);
    self->timeIndex = daynight::NextPhase(self->timeIndex, phases);
    self->EnterPhase(false);
    self->SetHourHand(phaseSeconds);
  }
}

void PostProcessingManager::ApplyWeather(int index) {
  if (weatherEffects.empty()) return;
  // With five presets, 7 becomes 4 and -1 becomes 0. The empty list is ruled out above because the
  // upper bound would then be -1.
  currentWeather = std::clamp(index, 0, static_cast<int>(weatherEffects.size()) - 1);
  const WeatherEffect& preset = weatherEffects[currentWeather];
  if (engine::WorldView* view = postProcessingVolume) {
    Fade(GetObject(), &view->post.temperature, preset.whiteBalanceProfile.temperature, kFadeSeconds);
    Fade(GetObject(), &view->post.tint, preset.whiteBalanceProfile.tint, kFadeSeconds);
  }
  Fade(GetObject(), &grassColor, preset.colorGrass, kGrassSeconds).Ease(engine::Ease::InCubic);
  if (weatherScript) weatherScript->StartWeather(preset.name);
  SetAmbientLoop(kRainLoop, preset.name == Weather::kRainy);
}

// Applies a weather before its first wait, so the scene has one from the start. An unchanged
// choice is applied again at every check.
engine::Routine PostProcessingManager::WeatherRoutine(PostProcessingManager* self) {
  while (true) {
    const double played = self->cameraController ? self->cameraController->timeInSession : 0.0;
    int chosen = self->currentWeather;
    if (daynight::WeatherMayChange(played, Cache::LoadInt(kTotalPlayTimeKey, 0))) {
      const bool coin = GameManager::PercentChance(daynight::kWeatherChangeChance);
      const int count = static_cast<int>(self->weatherEffects.size());
      // The preset is drawn only when the coin succeeds; with five presets that is 0 to 4.
      chosen = daynight::ChooseWeather(coin, coin ? self->GetWorld().GetRandom().Range(0, count) : 0);
    }
    self->ApplyWeather(chosen);
    co_await engine::Seconds(kWeatherCheckSeconds);
  }
}

}  // namespace paw
