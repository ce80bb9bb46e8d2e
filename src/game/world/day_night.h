// PostProcessingManager: the hotel's short looping day and its weather. It steps through the day's phases,
// fading the picture's vignette and the world's light to each phase's, lighting the lamps and windows (their
// glow is baked into the scenery) for the night phase and turning the wall clock's hands; every minute it may
// change the weather: a white balance of the whole picture, a colour for the lawn and, for rain or snow,
// falling drops (Weather, weather.h). It also turns the ambient loops of rain and of the night's crickets on
// and off and has their loudness follow the camera. None of it touches the economy; the camera controller
// reads `timeIndex` for its light ray. One lives on the game scene's camera object, as long as the scene.
#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Transform;
class WorldView;
}  // namespace engine

namespace paw {

class CameraController;
class Weather;

class PostProcessingManager : public engine::Component {
 public:
  struct VignetteProfile {
    glm::vec3 color{0};
    float intensity = 0;
  };
  struct WhiteBalanceProfile {
    float temperature = 0;
    float tint = 0;
  };
  struct WeatherEffect {
    std::string name;  // "Rainy" and "Snowy" start drops; any other name stops them
    WhiteBalanceProfile whiteBalanceProfile;
    glm::vec3 colorGrass{1};
  };

  // Ambient loops of the sound service's list that the day and the weather switch.
  static constexpr int kRainLoop = 3, kCricketsLoop = 4;
  static constexpr float kFadeSeconds = 10, kGrassSeconds = 20, kStreetLightSeconds = 1;
  static constexpr float kStreetLightAlpha = 0.3f;
  static constexpr double kWeatherCheckSeconds = 60;
  static constexpr std::string_view kTotalPlayTimeKey = "TotalPlayTime";

  static inline PostProcessingManager* instance = nullptr;

  int timeIndex = 0;  // the day's phase, 0..n-1; phase 2 is night
  // The lamps' and windows' glow (0 by day, 1 at night) and its colour, and the street lamps' halo alpha.
  float windowGlow = 0, streetLightAlpha = 0;
  bool streetLightsOn = false;
  glm::vec3 colorWindowLight{1.0f, 0.86f, 0.62f};
  glm::vec3 colorWindowLightNight{1.0f, 0.84f, 0.56f};
  Weather* weatherScript = nullptr;
  std::vector<WeatherEffect> weatherEffects;      // entry 0 is the default weather
  std::vector<VignetteProfile> vignetteProfiles;  // one per phase, in phase order
  std::vector<glm::vec3> daylightTints;           // the world's light per phase (white is as baked)
  engine::WorldView* postProcessingVolume = nullptr;
  engine::Transform* clockHour = nullptr;
  engine::Transform* clockMinute = nullptr;
  CameraController* cameraController = nullptr;  // for the seconds played
  glm::vec3 grassColor{1};                       // the lawn's colour; the weather tweens it
  int currentWeather = 0;

  // The scene's phases and presets: four phases (day, afternoon, night, dawn) and five weathers.
  void UseDefaultProfiles();
  // The day's phase as a fraction of its light: 0 by day, 1 at night, as the glow now is.
  float Night() const { return windowGlow; }
  // Applies weather preset `index` (the minute's check calls it).
  void ApplyWeather(int index);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  static engine::Routine DayRoutine(PostProcessingManager* self);
  static engine::Routine WeatherRoutine(PostProcessingManager* self);
  void EnterPhase(bool atOnce);
  void SetHourHand(float phaseSeconds);
  int DayLength() const;
};

}  // namespace paw
