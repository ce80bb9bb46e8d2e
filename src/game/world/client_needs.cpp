// A guest's needs: filled at arrival, falling every second by its traits, raised by rooms, talks and strokes;
// the need routine also counts the stay and the talk cooldown.
#include "engine/scene/world.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"

namespace paw {

namespace {

constexpr float kArrivalLevelMin = 0.75f;  // a new guest's needs are 0.75..1 full
constexpr double kNeedTick = 1;            // seconds

}  // namespace

engine::Routine Client::NeedRoutine(Client* self) {
  self->FillNeeds();
  while (true) {
    co_await engine::Seconds(kNeedTick);
    self->DrainNeeds();
  }
}

void Client::FillNeeds() {
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  needs.value.resize(clientManager->tables.needs.needs.size());
  for (float& level : needs.value) level = random.Range(kArrivalLevelMin, 1.0f);
}

void Client::DrainNeeds() {
  life.timeSpent += 1;
  social.socializingCooldown -= 1;
  static const Trait kNeutralTrait;
  paw::DrainNeeds(needs.value, clientManager->tables.needs.needs, dog.traitNeutral ? *dog.traitNeutral : kNeutralTrait,
                  dog.traitNegative ? *dog.traitNegative : kNeutralTrait);
}

void Client::ProcessNeedSatisfaction(const std::vector<NeedEffect>& processedEffects) {
  paw::ProcessNeedSatisfaction(needs.value, processedEffects);
}

float Client::MoodNow() const { return Mood(needs.value); }

}  // namespace paw
