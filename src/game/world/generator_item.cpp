// GeneratorItem, one slot of a room: its model looks by milestone count, the use's effects and progress
// meter, and the hub's count of enabled slots.
#include "game/world/generator_item.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/core/game_manager.h"
#include "game/ui/progress.h"
#include "game/world/generator.h"
#include "game/world/room_rules.h"

namespace paw {

namespace {

// Moves the look away as well as switching it off. Null entries are skipped, so a list of looks
// may have gaps.
void Park(engine::Transform* look, glm::vec3 at) {
  if (look == nullptr) return;
  look->SetLocalPosition(at);
  look->GetObject().SetActive(false);
}

}  // namespace

// Without a variant the whole slot is switched off, put back at its original position and all its
// looks are parked. Otherwise exactly one look can be shown and the others are parked.
void GeneratorItem::SetMilestone(int milestone) {
  std::optional<int> shown = SlotModelVariant(milestone);
  if (!shown) {
    GetObject().SetActive(false);
    GetTransform().SetPosition(itemOriginalPosition);
    for (engine::Transform* look : modelMilestones) Park(look, disabledPos);
    shownVariant_ = -1;
    return;
  }
  GetObject().SetActive(true);
  // Stays -1 when the wanted look is null or beyond the end of the list; the slot object is then
  // active with no look showing.
  shownVariant_ = -1;
  for (size_t i = 0; i < modelMilestones.size(); ++i) {
    engine::Transform* look = modelMilestones[i];
    if (look == nullptr) continue;
    if (static_cast<int>(i) == *shown) {
      look->GetObject().SetActive(true);
      look->SetLocalPosition(modelCustomLocalPosition);
      shownVariant_ = *shown;
    } else {
      Park(look, disabledPos);
    }
  }
}

void GeneratorItem::Reset() {
  inUse = false;
  for (SpriteAnimation* effect : spriteAnimations) {
    if (effect == nullptr) continue;
    effect->played = false;
    effect->GetObject().SetActive(false);
  }
  // A zero length also stops a running meter, because Update does nothing without one.
  progressSeconds_ = progressElapsed_ = 0;
  if (progressMeter != nullptr) progressMeter->GetObject().SetActive(false);
}

void GeneratorItem::Animate() {
  for (SpriteAnimation* effect : spriteAnimations) {
    if (effect == nullptr) continue;
    effect->GetObject().SetActive(true);
    effect->Play();
  }
  if (generator != nullptr) generator->PlaySound();
}

void GeneratorItem::ShowProgress() {
  if (generator == nullptr) return;
  float boost = GameManager::instance ? GameManager::instance->boosts.speedBoost : 1.0f;
  // The length is fixed when the use starts: timespan 6 with boost 2 runs for 3 seconds, and a
  // later boost does not alter it. A boost of zero or less counts as 1, which avoids dividing by
  // it.
  progressSeconds_ = generator->timespan / (boost > 0 ? boost : 1.0f);
  progressElapsed_ = 0;
  if (progressMeter != nullptr) {
    progressMeter->GetObject().SetActive(true);
    progressMeter->SetProgress(0.0f, false);
  }
}

void GeneratorItem::Update(float dt) {
  // Zero means that no use is running, and it keeps the division below valid.
  if (progressSeconds_ <= 0) return;
  progressElapsed_ += dt;
  float fraction = progressElapsed_ / progressSeconds_;
  if (progressMeter != nullptr) progressMeter->SetProgress(std::min(fraction, 1.0f), false);
  // The end of the meter only hides it. The slot stays in use until other code changes inUse.
  if (fraction >= 1) {
    progressSeconds_ = 0;
    if (progressMeter != nullptr) progressMeter->GetObject().SetActive(false);
  }
}

void GeneratorItem::OnEnable() {
  // Only while the game scene's hub (on its camera) exists.
  if (GameManager::instance == nullptr) return;
  // Remembers that this slot was counted, so OnDisable takes away only what was added here, even
  // if the hub appeared or went in between.
  counted_ = true;
  ++Generator::generatorItemCountCurrent;
}

void GeneratorItem::OnDisable() {
  if (!counted_) return;
  counted_ = false;
  --Generator::generatorItemCountCurrent;
}

}  // namespace paw
