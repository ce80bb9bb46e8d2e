// GameTables: every authored table of the game, read from the asset folder's tables/ and checked as a
// whole. Loaded once at start-up, before the game scene is built, and kept for the whole run; the scene's
// components copy or point into its records. A table that breaks a rule stops the load with a TableError
// that names the file, the entry and the rule, as in
//   tables/packs.json: packTypes[0].drops[2]: ID Shiba is a BreedEpic breed
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/table.h"
#include "game/tables/card_tables.h"
#include "game/tables/dog_tables.h"
#include "game/tables/event_tables.h"
#include "game/tables/hotel_tables.h"
#include "game/tables/room_tables.h"

namespace paw {

struct GameTables {
  // Dogs
  std::vector<BreedType> types;  // index 0 is the placeholder
  TraitTable traits;
  NeedTable needs;
  std::vector<Thought> thoughtInitial, thoughtLast;
  std::vector<ConversationTopic> conversationTopics;  // one per room place
  // The hotel
  std::vector<RoomType> rooms;  // by generatorNo, with their thoughts
  std::vector<std::string> clientBioFavourite;
  std::vector<HotelLevel> levels;
  // The collection
  std::vector<CardTypeClass> cardTypes;
  CardGemExchange cardGemExchange;
  std::vector<PackTypeClass> packTypes;
  std::vector<IconDog> icons;
  std::vector<RewardElement> rewardElements;
  // Business
  StoreTable store;
  BoostTable boost;
  std::vector<Mission> missions;
  // Events
  std::vector<ChallengeCategory> categories;
  SongTable songs;
  QuizTable quiz;
  // Words
  std::vector<std::string> facts;
  std::vector<std::string> randomHotelNames;
  std::vector<HotelLogo> hotelLogos;
  TutorialTable tutorial;

  // Reads `<assetDir>/tables/*.json`; throws engine::TableError on a missing file or a broken rule.
  static GameTables Load(const std::filesystem::path& assetDir);
  // The same from texts, for tests: `read` gives the text of a file such as "breeds.json".
  static GameTables Parse(const std::function<std::string(const std::string& file)>& read);

 private:
  using TableSource = std::function<engine::Table(const std::string& file)>;
  static GameTables Build(const TableSource& open);
};

}  // namespace paw
