// Weather: the rain or snow that falls across the view. Each drop is an object below the camera's rig that
// falls from just above the top edge of the view to below its bottom edge, larger drops faster, shrinking as
// it goes, swaying when its kind sways, and falls again from the top; a change to another weather fades the
// drops out. The scene draws the active drops (WeatherDrop) as billboards. One lives on the game scene's
// camera object, as long as the scene.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace paw {

// One drop's picture and how visible it is; on the drop's object.
class WeatherDrop : public engine::Component {
 public:
  int sprite = 0;  // WeatherDrop::kRain or kSnow
  float alpha = 0;
  static constexpr int kRain = 0, kSnow = 1;
};

class Weather : public engine::Component {
 public:
  struct DropType {
    int sprite = WeatherDrop::kRain;
    glm::vec2 sizeRange{1, 1};  // smallest and largest scale
    float speed = 1;
    float sway = 0;  // sideways swing distance; 0 = none
  };

  static constexpr std::string_view kRainy = "Rainy", kSnowy = "Snowy";

  std::string currentWeatherName;
  engine::Camera* cam = nullptr;
  engine::Transform* camTransform = nullptr;
  DropType rainDrop{WeatherDrop::kRain, {1.6f, 2.6f}, 1.3f, 0};
  DropType snowFlake{WeatherDrop::kSnow, {0.4f, 0.9f}, 0.45f, 1.2f};
  std::vector<engine::Transform*> drops;  // each with a WeatherDrop; inactive until it first falls

  // Starts the drops for "Rainy" or "Snowy" (drop i after sqrt(2 i) seconds), stops them for any other name;
  // the same weather again leaves them alone.
  void StartWeather(const std::string& weatherName);

  // Makes `count` drop objects below the camera's object.
  void MakeDrops(int count);

 private:
  void StartDrop(engine::Transform& drop, const DropType& type, float leadIn);
  void Fall(engine::Transform& drop, const DropType& type);
  void StopDrop(engine::Transform& drop);
};

}  // namespace paw
