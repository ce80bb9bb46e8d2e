// GeneratorItem: one slot of a room, the place that one guest uses at a time (a desk, a bowl, a bath). A
// component on the slot's object, made with the room and destroyed with it. It shows the slot's model in
// the look of the room's milestone count, parks the other looks, runs its progress meter during a use and
// plays the use's effects. The hub counts the slot objects enabled now (Generator::generatorItemCountCurrent).
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/component.h"
#include "game/world/sprite_animation.h"

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace paw {

class Generator;
class ProgressBar;

class GeneratorItem : public engine::Component {
 public:
  static constexpr glm::vec3 kDisabledPos{-3000, -3000, 0};

  Generator* generator = nullptr;
  bool inUse = false;
  engine::Transform* model = nullptr;               // the first look
  std::vector<engine::Transform*> modelMilestones;  // one look per milestone count; 3 stands for every count above 2
  glm::vec3 modelCustomLocalPosition{0};            // where a shown look sits
  glm::vec3 itemOriginalPosition{0};                // the slot's world position
  engine::Transform* myTransform = nullptr;
  bool applyOffset = true;  // the guest stands at clientPositionOffset
  glm::vec3 clientEulerAngles{0};
  glm::vec3 clientPositionOffset{0};
  ProgressBar* progressMeter = nullptr;  // over the slot
  std::vector<SpriteAnimation*> spriteAnimations;
  glm::vec3 disabledPos = kDisabledPos;  // local position that parks hidden looks

  // The hub's refresh: the room's milestone count for the first `stack` slots of a built room, -1 for
  // every other slot (which hides it).
  void SetMilestone(int milestone);
  // Frees the slot, hides its effects and its progress meter.
  void Reset();
  // Shows and plays each effect, then the room sound.
  void Animate();
  // Runs the progress meter for one use at the current speed (timespan ÷ the speed boost).
  void ShowProgress();
  // The look shown now (-1 when none).
  int ShownVariant() const { return shownVariant_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

 private:
  bool counted_ = false;
  int shownVariant_ = -1;
  float progressSeconds_ = 0, progressElapsed_ = 0;  // the running use's length and how far it is
};

}  // namespace paw
