/*
 * Builds the whole set of tables in one fixed pass, however the texts arrive. Load and Parse
 * differ only in the function they hand to Build, which opens a table by its file name. Build
 * passes each table to its loader, along with the earlier results that the loader checks
 * references against. A broken rule leaves Build as an exception, so the caller gets a complete
 * GameTables or none at all.
 */
#include "game/tables/game_tables.h"

#include "game/collection/card_rules.h"

namespace paw {

namespace {

constexpr const char* kTableFolder = "tables";
// The three Base breeds, fully collected, fill this many guest places at the start.
constexpr int kMinStartingCapacity = 15, kMaxStartingCapacity = 20;

// The name that error messages show: "packs.json" becomes "tables/packs.json", without the asset
// folder, whether the text came from disk or from a test.
std::string ShownName(const std::string& file) { return std::string(kTableFolder) + "/" + file; }

// Every breed type's full collection at the start: Base breeds hold their last milestone.
void CheckStartingCapacity(const engine::Table& breedsTable, const GameTables& tables) {
  int capacity = 0;
  // Index 0 is the placeholder, not a breed.
  for (size_t i = 1; i < tables.types.size(); ++i) {
    const BreedType& breed = tables.types[i];
    if (breed.unlockMethod != UnlockMethod::Base) continue;
    const std::vector<int>& milestones = tables.cardTypes[static_cast<int>(breed.cardType)].milestones;
    // Each variation counts the level reached at its card type's last milestone: a breed with 3
    // variations at level 2 adds 6. back() needs a card type with at least one milestone.
    capacity += MilestoneLevel(milestones, milestones.back()) * static_cast<int>(breed.variations.size());
  }
  breedsTable.Root().Require(
      capacity >= kMinStartingCapacity && capacity <= kMaxStartingCapacity,
      "the Base breeds must give a starting capacity of 15 to 20 guests (they give " + std::to_string(capacity) + ")");
}

}  // namespace

GameTables GameTables::Load(const std::filesystem::path& assetDir) {
  return Build([&assetDir](const std::string& file) {
    return engine::Table::Load(assetDir / kTableFolder / file, ShownName(file));
  });
}

GameTables GameTables::Parse(const std::function<std::string(const std::string& file)>& read) {
  return Build([&read](const std::string& file) { return engine::Table::Parse(read(file), ShownName(file)); });
}

GameTables GameTables::Build(const TableSource& open) {
  GameTables tables;
  // In the order of their references: rooms and traits first, breeds before what names them.
  RoomTable rooms = LoadRooms(open("rooms.json"));
  int roomCount = static_cast<int>(rooms.rooms.size());
  // Only this member is moved out here; rooms.rooms must stay whole until the levels, thoughts and
  // needs have been read against it.
  tables.clientBioFavourite = std::move(rooms.clientBioFavourite);
  tables.levels = LoadLevels(open("levels.json"), rooms.rooms);

  ThoughtTable thoughts = LoadThoughts(open("thoughts.json"), roomCount);
  // Thoughts are matched to rooms by index, so both lists must run in generatorNo order.
  for (size_t i = 0; i < rooms.rooms.size(); ++i) {
    RoomType& room = rooms.rooms[i];
    room.thoughtsBefore = std::move(thoughts.rooms[i].thoughtsBefore);
    room.thoughtsDuring = std::move(thoughts.rooms[i].thoughtsDuring);
    room.thoughtsAfter = std::move(thoughts.rooms[i].thoughtsAfter);
    room.thoughtsNewGenerator = std::move(thoughts.rooms[i].thoughtsNewGenerator);
  }
  tables.thoughtInitial = std::move(thoughts.thoughtInitial);
  tables.thoughtLast = std::move(thoughts.thoughtLast);
  tables.conversationTopics = LoadTopics(open("topics.json"), roomCount);
  tables.needs = LoadNeeds(open("needs.json"), rooms.rooms);
  // From here on rooms.rooms is moved from; later loaders take tables.rooms.
  tables.rooms = std::move(rooms.rooms);

  tables.traits = LoadTraits(open("traits.json"), roomCount);
  NameTable names = LoadNames(open("names.json"));
  // Kept in a variable because the capacity check reports against it once the cards are loaded.
  engine::Table breedsTable = open("breeds.json");
  tables.types = LoadBreeds(breedsTable, names, tables.traits);

  CardTable cards = LoadCards(open("cards.json"));
  tables.cardTypes = std::move(cards.cardTypes);
  tables.cardGemExchange = std::move(cards.cardGemExchange);
  // Needs both types and cardTypes filled, so it cannot move above the cards.
  CheckStartingCapacity(breedsTable, tables);
  tables.packTypes = LoadPacks(open("packs.json"), tables.types);
  tables.icons = LoadIcons(open("icons.json"));
  tables.rewardElements = LoadCalendar(open("calendar.json"), tables.types);

  tables.store = LoadStore(open("store.json"));
  tables.boost = LoadBoost(open("boost.json"));
  tables.missions = LoadMissions(open("missions.json"), tables.rooms, tables.levels);

  tables.categories = LoadChallenges(open("challenges.json"));
  tables.songs = LoadSongs(open("songs.json"));
  tables.quiz = LoadQuiz(open("quiz.json"));

  tables.facts = LoadTips(open("tips.json"));
  tables.randomHotelNames = LoadHotelNames(open("hotel_names.json"));
  tables.hotelLogos = LoadLogos(open("logos.json"));
  tables.tutorial = LoadTutorial(open("tutorial.json"), tables.types, tables.traits.traitsNeutral.size(),
                                 tables.traits.traitsNegative.size());
  return tables;
}

}  // namespace paw
