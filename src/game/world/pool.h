// The pool's waves: light ripples that run along the water from one end of a lane to the other, fading in and
// out on the way, and start again at the near end. A wave's local y runs from -7.5 to 7.5 (the lane's length
// in the pool's space); a full pass takes 2 s. One Pool lives on the pool room's water object as long as the
// game scene; it moves its waves while enabled and stops them when disabled.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Transform;
}

namespace paw {

// What a wave shows: its strength, 0 none to 1 full; the scene draws the wave with it.
class PoolWave : public engine::Component {
 public:
  float alpha = 0;
};

class Pool : public engine::Component {
 public:
  static constexpr float kStart = -7.5f, kEnd = 7.5f;  // local y of a wave's pass
  static constexpr float kPassSeconds = 2;             // for the whole pass
  static constexpr float kBrightest = 0.5f;            // alpha at the middle of a wave's time

  std::vector<engine::Transform*> poolWaves;  // each with a PoolWave

  // Seconds a wave at local y takes to reach the end.
  static float SecondsToEnd(float y);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Run(engine::Transform& wave);
};

}  // namespace paw
