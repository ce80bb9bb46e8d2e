// GameManager's chance helper, drawing from the game's one seeded generator so that a run repeats.
#include "engine/scene/world.h"
#include "game/core/game_manager.h"

namespace paw {

bool GameManager::PercentChance(int percentage) {
  return PercentChance(percentage, engine::World::Current().GetRandom());
}

}  // namespace paw
