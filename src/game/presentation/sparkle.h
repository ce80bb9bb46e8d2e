// Two decorative components for interface elements, both running from the moment their object is enabled
// and stopping all their tweens when it is disabled:
// - StarAnimation scatters star images inside a rectangle: one burst in which every star shoots outwards
//   and fades (a hit in the dog show), or an endless staggered twinkle (cards, pack screens);
// - SheenAnimation sweeps a shine across its parent element, fading in and out, and repeats after a pause
//   (buttons and cards).
#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace paw {

class StarAnimation : public engine::Component {
 public:
  static constexpr float kSmallShare = 0.1f;  // the stars start and end at this share of their full scale

  engine::RectTransform* RT = nullptr;
  bool burst = false;
  bool playOnEnable = true;
  glm::vec2 force{0};
  glm::vec4 color{1};
  float sparkLifetime = 1;
  float scaleFactor = 1;
  float delayBetween = 0.2f;
  std::vector<engine::Graphic*> starImages;
  std::vector<engine::RectTransform*> starImageRTs;

  void Animate();
  void BurstStar(int i);
  void AnimateStar(int i, bool repeat);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::vec2 RandomPoint() const;
  void StopStar(int i);
};

class SheenAnimation : public engine::Component {
 public:
  engine::RectTransform* sheenRT = nullptr;
  engine::Graphic* sheenImage = nullptr;
  float timer = 0;
  engine::Tween timerTween;
  engine::Sequence sheenSequence;
  float alphaPeak = 0.7f;
  float lifetime = 1;
  float delayBetween = 2;
  float delayInitial = 0;

  void Restart();
  // Where a sweep starts: the parent's half width less a third of the shine's.
  static float StartX(float parentWidth, float sheenWidth) { return parentWidth / 2 - sheenWidth / 3; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Sweep();
  void Stop();
};

}  // namespace paw
