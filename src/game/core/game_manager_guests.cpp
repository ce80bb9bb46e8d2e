// GameManager's word on the player's own dogs: how many the renovation level allows.
#include "game/core/game_manager.h"
#include "game/world/client_manager.h"
#include "game/world/saved_guests.h"

namespace paw {

bool GameManager::CheckIfClientCanBeAdded() {
  // The renovation level is the hub's own; it changes only through a renovation, which sets it here.
  const size_t own = ClientManager::instance ? ClientManager::instance->customClients.size() : 0;
  return CanAddCustomClient(own, economy.currentPrestige);
}

}  // namespace paw
