/*
 * Converts the player's own dogs to save records and back, and brings in the first guests of a
 * loaded hotel. Reading checks each record against the game tables, and a rejected record is
 * dropped whole while the rest of the list still loads. LoadGuests ties the steps together on the
 * given ClientManager: the own dogs are read first, because their number is later taken off the
 * count of ordinary guests.
 */
#include "game/world/saved_guests.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/core/plain_text.h"
#include "game/tables/game_tables.h"
#include "game/world/client_manager.h"
#include "game/world/client_rooms.h"
#include "game/world/generator.h"

namespace paw {

namespace {

// The first field of that name wins. The pointer leads into the record, so it is valid only while
// the record lives unchanged.
const engine::SaveValue* Field(const engine::SaveRecord& record, std::string_view name) {
  for (const engine::SaveField& field : record) {
    if (field.name == name) return &field.value;
  }
  return nullptr;
}

// An absent field and one of another type both give no value; a number stored as a double is not
// converted.
std::optional<int64_t> WholeField(const engine::SaveRecord& record, std::string_view name) {
  const engine::SaveValue* value = Field(record, name);
  if (value == nullptr) return std::nullopt;
  if (const auto* whole = std::get_if<int64_t>(value)) return *whole;
  return std::nullopt;
}

// Indexes are tested as 64-bit numbers, before LoadTypeClientProfile narrows them to int.
bool InRange(int64_t value, size_t count) { return value >= 0 && static_cast<size_t>(value) < count; }

}  // namespace

engine::SaveRecord SaveTypeClientProfile(const ClientProfile& profile) {
  // The whole numbers are widened to int64_t because WholeField accepts no other type on the way
  // back.
  return {{"name", profile.name},
          {"sex", int64_t{profile.sex}},
          {"age", static_cast<double>(profile.age)},
          {"type", int64_t{profile.type}},
          {"variation", int64_t{profile.variation}},
          {"neutralTrait", int64_t{profile.neutralTrait}},
          {"negativeTrait", int64_t{profile.negativeTrait}},
          {"isCustom", profile.isCustom}};
}

std::optional<ClientProfile> LoadTypeClientProfile(const engine::SaveRecord& record, const GameTables& tables) {
  const engine::SaveValue* name = Field(record, "name");
  const engine::SaveValue* age = Field(record, "age");
  const auto sex = WholeField(record, "sex"), type = WholeField(record, "type");
  const auto variation = WholeField(record, "variation");
  const auto neutral = WholeField(record, "neutralTrait"), negative = WholeField(record, "negativeTrait");
  // Age is not among the required fields: when it is missing or not a number, the dog loads with
  // age 0.
  if (name == nullptr || !std::holds_alternative<std::string>(*name) || !sex || !type || !variation || !neutral ||
      !negative)
    return std::nullopt;
  double years = 0;
  if (age != nullptr && std::holds_alternative<double>(*age)) years = std::get<double>(*age);
  if (age != nullptr && std::holds_alternative<int64_t>(*age)) years = static_cast<double>(std::get<int64_t>(*age));
  // Breed 0 is the placeholder no dog is made of.
  if (*type < 1 || !InRange(*type, tables.types.size())) return std::nullopt;
  // Variations belong to a breed, so the breed index has to be proved valid before it is used
  // here.
  if (!InRange(*variation, tables.types[*type].variations.size())) return std::nullopt;
  if (!InRange(*neutral, tables.traits.traitsNeutral.size()) ||
      !InRange(*negative, tables.traits.traitsNegative.size()))
    return std::nullopt;
  // The finite test is needed for NaN, which would pass the comparison with 0.
  if (!std::isfinite(years) || years < 0) return std::nullopt;
  // The name is held to the creator's own rules, for a save written by hand or by an older game.
  std::string cleanName = CleanDogName(std::get<std::string>(*name));
  if (cleanName.empty()) return std::nullopt;
  ClientProfile profile;
  profile.name = std::move(cleanName);
  // Any stored value other than 1 becomes 0 instead of rejecting the dog.
  profile.sex = *sex == 1 ? 1 : 0;
  profile.age = static_cast<float>(years);
  profile.type = static_cast<int>(*type);
  profile.variation = static_cast<int>(*variation);
  profile.neutralTrait = static_cast<int>(*neutral);
  profile.negativeTrait = static_cast<int>(*negative);
  profile.isCustom = true;  // the list holds only the player's own dogs
  return profile;
}

std::vector<ClientProfile> LoadClientProfiles(const std::vector<engine::SaveRecord>& records,
                                              const GameTables& tables) {
  std::vector<ClientProfile> profiles;
  for (const engine::SaveRecord& record : records) {
    if (auto profile = LoadTypeClientProfile(record, tables)) profiles.push_back(std::move(*profile));
  }
  return profiles;
}

int InitialGuestCount(int capacity, int stackSum, int ownDogs) {
  // A stack sum of 6 gives 6 / 2.5 = 2.4, rounded up to 3. With capacity 10 and one own dog, 2
  // ordinary guests remain. A negative sum counts as 0.
  const int byStack = static_cast<int>(std::ceil(static_cast<float>(std::max(stackSum, 0)) / kStackPerGuest));
  return std::max(std::min(capacity, byStack) - ownDogs, 0);
}

bool CanAddCustomClient(size_t customClients, int currentPrestige) {
  // Renovation level 0 allows no own dog and level 2 allows two; from level 3 on,
  // kMaxCustomClients is the limit.
  return static_cast<int>(customClients) < std::min(kMaxCustomClients, currentPrestige);
}

void LoadGuests(ClientManager& manager) {
  // With no saved list, customClients keeps what it held.
  if (auto records = Cache::File.LoadRecordList(kCustomClientsKey))
    manager.customClients = LoadClientProfiles(*records, manager.tables);
  if (GameManager* hub = GameManager::instance) hub->CheckIfClientCanBeAdded();
  manager.CalculateClientCapacity();  // from the cards the hub loaded
  int stackSum = 0;
  for (const Generator* room : manager.Rooms()) {
    // Rooms not yet built add nothing to the sum, whatever their stack holds.
    if (RoomBuilt(*room)) stackSum += room->stack;
  }
  manager.CreateMissingCustomClients();
  manager.CreateClients(
      InitialGuestCount(manager.clientCapacityCurrent, stackSum, static_cast<int>(manager.customClients.size())));
}

}  // namespace paw
