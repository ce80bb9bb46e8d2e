// The profile bubble: a card with a dog's name, sex, age and trait that the tutorial's first-guest scenes pin
// above a guest. It is drawn on the interface at the canvas point over its dog, follows it every frame,
// bobs, and fades as a whole. One, made with the game scene (held by the effects manager) and alive as long.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Graphic;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace paw {

class BubbleProfile : public engine::Component {
 public:
  struct SRProfile {
    engine::Graphic* sr = nullptr;
    float a = 1;  // its authored alpha
  };
  struct TextProfile {
    engine::Text* text = nullptr;
    float a = 1;
  };
  static constexpr float kBob = 0.5f, kBobSeconds = 1;
  static constexpr int kBobLoops = 5;

  engine::Text* textName = nullptr;
  engine::Text* textSex = nullptr;
  engine::Text* textAge = nullptr;
  engine::Text* textTrait = nullptr;
  float alpha = 1;
  engine::Transform* anchorTransform = nullptr;
  glm::vec3 posOffset{0};
  engine::RectTransform* myTransform = nullptr;
  std::vector<SRProfile> SRProfiles;
  std::vector<TextProfile> textProfiles;
  engine::Tween offsetTween;
  glm::vec3 tweenOffset{0};
  glm::vec3 position{0};  // the bubble's world point, placed on the interface every frame

  // Every sprite and text at its authored alpha × targetAlpha (colours kept).
  void SetAlpha(float targetAlpha);
  // The bob: from 0 up by kBob and back, five one-way loops of a second (it ends raised).
  void TweenOffset();
  // Takes the authored alphas of every sprite and text under the bubble (the scene calls it once built).
  void CollectProfiles();

 protected:
  void LateUpdate() override;
};

}  // namespace paw
