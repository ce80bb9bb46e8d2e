// The guests a loaded game starts with: the player's own dogs, saved as a list of profiles under
// "CustomClients", and the ordinary guests already inside when the hotel opens. Free functions; the record
// conversions need no scene; the game scene runs LoadGuests once, when the guests' floor is first shown.
#pragma once

#include <optional>
#include <vector>

#include "engine/save/save_file.h"
#include "game/tables/dog_records.h"

namespace paw {

class ClientManager;
struct GameTables;

inline constexpr const char* kCustomClientsKey = "CustomClients";
inline constexpr int kMaxCustomClients = 3;
inline constexpr float kStackPerGuest = 2.5f;  // a loaded hotel starts with one guest per this much stack

// A profile as a save record, fields in the profile's order.
engine::SaveRecord SaveTypeClientProfile(const ClientProfile& profile);
// A saved profile, or none when it is broken or names a breed, colour or trait the tables lack.
std::optional<ClientProfile> LoadTypeClientProfile(const engine::SaveRecord& record, const GameTables& tables);
// The usable dogs of a saved list, in order; a broken one is left out. Every one is the player's own.
std::vector<ClientProfile> LoadClientProfiles(const std::vector<engine::SaveRecord>& records, const GameTables& tables);
// How many ordinary guests a loaded hotel starts with: min(capacity, ⌈stack sum ÷ 2.5⌉) less the own dogs,
// never below 0.
int InitialGuestCount(int capacity, int stackSum, int ownDogs);
// Whether the player may add another dog of their own at that renovation level.
bool CanAddCustomClient(size_t customClients, int currentPrestige);

// The load's guest steps: the own dogs from the save, re-created, then the first ordinary guests.
void LoadGuests(ClientManager& manager);

}  // namespace paw
