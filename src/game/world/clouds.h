// CloudManager: clouds that drift across the hotel, each along its own local z axis from -110 to 130 and
// back to the start, a whole crossing in 20 s; the scene draws their shadows on the ground. One lives on a
// cloud parent of the game scene, as long as the scene.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace paw {

class CloudManager : public engine::Component {
 public:
  static constexpr float kStart = -110, kEnd = 130;
  static constexpr float kCrossingSeconds = 20;  // for the whole 240 units

  std::vector<engine::Transform*> clouds;

  // Seconds a cloud at local z takes to reach the end.
  static float SecondsToEnd(float z);

 protected:
  void Start() override;

 private:
  void Drift(engine::Transform& cloud);
};

}  // namespace paw
