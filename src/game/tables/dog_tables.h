// Loaders of the dog tables (names, traits, needs, thoughts, topics, breeds). Each reads one file's Table
// into plain records and checks the rules that file must hold on its own; a rule that spans files takes
// the records it needs as arguments. Called once by GameTables::Load.
#pragma once

#include <vector>

#include "engine/data/table.h"
#include "game/tables/dog_records.h"
#include "game/tables/room_records.h"

namespace paw {

inline constexpr int kNeedCount = 4;            // Hunger, Fun, Comfort, Exercise, in that order
inline constexpr int kBreedCount = 25;          // plus the placeholder at index 0
inline constexpr int kDefaultCreatorBreed = 5;  // the dog creator's default, a Base breed

struct NameTable {
  std::vector<std::string> givenNamesMale;
  std::vector<std::string> givenNamesFemale;
};

struct TraitTable {
  std::vector<Trait> traitsNeutral;
  std::vector<Trait> traitsNegative;
};

struct NeedTable {
  std::vector<Need> needs;
  std::vector<NeedEffect> strokeNeedEffects;
  std::vector<NeedEffect> socializingNeedEffects;
  std::vector<NeedEffect> favouriteGeneratorNeedEffects;
};

struct RoomThoughts {
  int generatorNo = 1;
  std::vector<Thought> thoughtsBefore, thoughtsDuring, thoughtsAfter, thoughtsNewGenerator;
};

struct ThoughtTable {
  std::vector<Thought> thoughtInitial;
  std::vector<Thought> thoughtLast;
  std::vector<RoomThoughts> rooms;  // by generatorNo, 1 first
};

NameTable LoadNames(const engine::Table& table);
// `roomCount` bounds the favourite rooms.
TraitTable LoadTraits(const engine::Table& table, int roomCount);
// Every need must be served by a room of level 1, and every room must serve a need.
NeedTable LoadNeeds(const engine::Table& table, const std::vector<RoomType>& rooms);
ThoughtTable LoadThoughts(const engine::Table& table, int roomCount);
std::vector<ConversationTopic> LoadTopics(const engine::Table& table, int roomCount);
// Breeds draw their given names from `names` and their traits must exist in `traits`.
std::vector<BreedType> LoadBreeds(const engine::Table& table, const NameTable& names, const TraitTable& traits);

}  // namespace paw
