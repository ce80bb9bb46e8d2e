#include "game/tables/dog_tables.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/tables/table_reading.h"

namespace paw {

using namespace table_reading;
using engine::TableNode;

namespace {

constexpr size_t kMinNamesPerSex = 40;
constexpr size_t kTraitsPerList = 8;
constexpr size_t kThoughtsPerRoomList = 4;
constexpr size_t kThoughtsArrivingOrLeaving = 8;
constexpr size_t kObservationsPerBreed = 3;
constexpr size_t kMaxVariations = 3;
constexpr int kLowestRating = 1, kHighestRating = 5;
constexpr std::array<const char*, kNeedCount> kNeedOrder = {"Hunger", "Fun", "Comfort", "Exercise"};
constexpr int kReceptionNo = 1;  // the tutorial builds it, so it has no new-room thoughts

std::vector<Thought> ReadThoughts(const TableNode& node, const std::string& key, size_t count) {
  std::vector<Thought> thoughts;
  for (const TableNode& element : node.Array(key)) {
    Thought thought{element.String("text"), element.String("emoji")};
    element.Require(!thought.text.empty() && !thought.emoji.empty(), "a thought needs a text and an emoji");
    thoughts.push_back(std::move(thought));
  }
  RequireCount(node, key, thoughts.size(), count);
  return thoughts;
}

void RequireRoomIndices(const TableNode& node, const std::string& key, const std::vector<int>& indices, int roomCount) {
  for (int index : indices) {
    node.Require(index >= 0 && index < roomCount, key + " must name room places 0 to " + std::to_string(roomCount - 1));
  }
}

Trait ReadTrait(const TableNode& node, bool neutral, int roomCount) {
  Trait trait;
  trait.name = node.String("name");
  trait.hash = static_cast<int>(node.Int("hash"));
  trait.favouriteGeneratorIndices = ReadInts(node, "favouriteGeneratorIndices", true);
  trait.needEffects = ReadNeedEffects(node, "needEffects");
  trait.description = node.String("description");
  trait.icon = node.String("icon");
  node.Require(!trait.description.empty() && !trait.icon.empty(), "a trait needs a description and an icon");
  RequireCount(node, "needEffects", trait.needEffects.size(), kNeedCount);
  // A guest's favourite room is drawn from its neutral trait's list.
  if (neutral) RequireAtLeast(node, "favouriteGeneratorIndices", trait.favouriteGeneratorIndices.size(), 1);
  RequireRoomIndices(node, "favouriteGeneratorIndices", trait.favouriteGeneratorIndices, roomCount);
  return trait;
}

BreedVariation ReadVariation(const TableNode& node) {
  BreedVariation variation{node.String("name"), node.String("color")};
  node.Require(!variation.name.empty() && !variation.color.empty(), "a colour needs a name and a colour");
  return variation;
}

BreedInfo ReadInfo(const TableNode& node) {
  BreedInfo info;
  info.name = node.String("name");
  info.origin = node.String("origin");
  info.height = ReadRange(node, "height");
  info.weight = ReadRange(node, "weight");
  info.lifeExpectancy = ReadRange(node, "lifeExpectancy");
  for (const TableNode& color : node.Array("colors")) info.colors.push_back(ReadVariation(color));
  info.marks = node.String("marks");
  info.coat = node.String("coat");
  for (size_t i = 0; i < kBreedRatingNames.size(); ++i) {
    int64_t value = node.Int(kBreedRatingNames[i]);
    node.Require(value >= kLowestRating && value <= kHighestRating,
                 std::string(kBreedRatingNames[i]) + " must be a rating from 1 to 5");
    info.values[i] = static_cast<int>(value);
  }
  info.textAbout = node.String("textAbout");
  info.link = node.String("link");
  node.Require(!info.textAbout.empty() && !info.link.empty(), "the page needs its textAbout and link");
  info.colorBackgroundGradient1 = node.String("colorBackgroundGradient1");
  info.colorBackgroundGradient2 = node.String("colorBackgroundGradient2");
  info.colorGradient1 = node.String("colorGradient1");
  info.colorGradient2 = node.String("colorGradient2");
  return info;
}

bool HasHash(const std::vector<Trait>& traits, int hash) {
  return std::any_of(traits.begin(), traits.end(), [hash](const Trait& trait) { return trait.hash == hash; });
}

// How the 25 breeds come to the player: 3 from the start (the creator's default among them), one with each
// hotel level from 2, one with each of the login days 3, 5 and 7, and the rest from cards by rarity.
void CheckUnlockMethods(const TableNode& root, const std::vector<TableNode>& nodes,
                        const std::vector<BreedType>& breeds) {
  constexpr int kBaseBreeds = 3;
  constexpr int kFirstLevelBreed = 2, kLastLevelBreed = 6;
  constexpr std::array<int, 3> kStreakDays = {3, 5, 7};
  constexpr std::array<int, 3> kCardBreedsByRarity = {7, 4, 3};  // common, rare, epic
  int base = 0;
  std::array<int, 3> cardBreeds{};
  std::map<int, int> levelBreeds, streakBreeds;
  for (size_t i = 1; i < breeds.size(); ++i) {
    const BreedType& breed = breeds[i];
    switch (breed.unlockMethod) {
      case UnlockMethod::Base: ++base; break;
      case UnlockMethod::Card: ++cardBreeds[static_cast<int>(breed.cardType)]; break;
      case UnlockMethod::Prestige:
        nodes[i].Require(breed.typePrestige >= kFirstLevelBreed && breed.typePrestige <= kLastLevelBreed,
                         "typePrestige must be a hotel level from 2 to 6");
        nodes[i].Require(++levelBreeds[breed.typePrestige] == 1,
                         "typePrestige " + std::to_string(breed.typePrestige) + " already brings another breed");
        break;
      case UnlockMethod::DailyStreak:
        nodes[i].Require(
            std::find(kStreakDays.begin(), kStreakDays.end(), breed.typeDailyStreakRequirement) != kStreakDays.end(),
            "typeDailyStreakRequirement must be login day 3, 5 or 7");
        nodes[i].Require(
            ++streakBreeds[breed.typeDailyStreakRequirement] == 1,
            "login day " + std::to_string(breed.typeDailyStreakRequirement) + " already brings another breed");
        break;
      case UnlockMethod::DogShow: break;  // refused per entry
    }
  }
  nodes[kDefaultCreatorBreed].Require(breeds[kDefaultCreatorBreed].unlockMethod == UnlockMethod::Base,
                                      "the dog creator's default breed must be a Base breed");
  root.Require(base == kBaseBreeds, "types must hold exactly 3 Base breeds (it holds " + std::to_string(base) + ")");
  root.Require(levelBreeds.size() == kLastLevelBreed - kFirstLevelBreed + 1,
               "types must hold one Prestige breed for each hotel level from 2 to 6");
  root.Require(streakBreeds.size() == kStreakDays.size(),
               "types must hold one DailyStreak breed for each of login days 3, 5 and 7");
  for (int rarity = 0; rarity < 3; ++rarity) {
    root.Require(cardBreeds[rarity] == kCardBreedsByRarity[rarity],
                 "types must hold " + std::to_string(kCardBreedsByRarity[rarity]) + " " +
                     std::string(NameOf(static_cast<CardType>(rarity))) + " breeds unlocked by cards (it holds " +
                     std::to_string(cardBreeds[rarity]) + ")");
  }
}

}  // namespace

NameTable LoadNames(const engine::Table& table) {
  TableNode root = table.Root();
  NameTable names{root.Strings("givenNamesMale"), root.Strings("givenNamesFemale")};
  RequireAtLeast(root, "givenNamesMale", names.givenNamesMale.size(), kMinNamesPerSex);
  RequireAtLeast(root, "givenNamesFemale", names.givenNamesFemale.size(), kMinNamesPerSex);
  for (const auto* list : {&names.givenNamesMale, &names.givenNamesFemale}) {
    root.Require(std::none_of(list->begin(), list->end(), [](const std::string& name) { return name.empty(); }),
                 "a given name must not be empty");
  }
  return names;
}

TraitTable LoadTraits(const engine::Table& table, int roomCount) {
  TableNode root = table.Root();
  TraitTable traits;
  for (const TableNode& node : root.Array("traitsNeutral"))
    traits.traitsNeutral.push_back(ReadTrait(node, true, roomCount));
  for (const TableNode& node : root.Array("traitsNegative"))
    traits.traitsNegative.push_back(ReadTrait(node, false, roomCount));
  RequireCount(root, "traitsNeutral", traits.traitsNeutral.size(), kTraitsPerList);
  RequireCount(root, "traitsNegative", traits.traitsNegative.size(), kTraitsPerList);
  // A breed names its traits by hash, so a hash must name one trait only.
  std::set<int> hashes;
  std::vector<TableNode> nodes = root.Array("traitsNeutral");
  for (const TableNode& node : root.Array("traitsNegative")) nodes.push_back(node);
  for (const TableNode& node : nodes) {
    node.Require(hashes.insert(static_cast<int>(node.Int("hash"))).second, "hash is used by another trait");
  }
  return traits;
}

NeedTable LoadNeeds(const engine::Table& table, const std::vector<RoomType>& rooms) {
  TableNode root = table.Root();
  int roomCount = static_cast<int>(rooms.size());
  NeedTable needs;
  std::vector<TableNode> nodes = ReadArray(root, "needs", kNeedCount);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    Need need;
    need.hash = static_cast<int>(node.Int("hash"));
    need.description = node.String("description");
    need.icon = node.String("icon");
    need.rateIncrease = static_cast<float>(node.Number("rateIncrease", 0));
    need.rateDecrease = static_cast<float>(node.Number("rateDecrease"));
    need.rateEffectOnOthers = static_cast<float>(node.Number("rateEffectOnOthers", 0));
    need.generatorIndices = ReadInts(node, "generatorIndices");
    node.Require(need.description == kNeedOrder[i],
                 std::string("must be the need ") + kNeedOrder[i] + " (needs come as Hunger, Fun, Comfort, Exercise)");
    node.Require(need.rateDecrease >= 0, "rateDecrease must not be negative");
    RequireAtLeast(node, "generatorIndices", need.generatorIndices.size(), 1);
    RequireRoomIndices(node, "generatorIndices", need.generatorIndices, roomCount);
    node.Require(std::any_of(need.generatorIndices.begin(), need.generatorIndices.end(),
                             [&rooms](int index) { return rooms[index].generatorPrestige == 1; }),
                 "must be served by a room of level 1");
    needs.needs.push_back(std::move(need));
  }
  for (int room = 0; room < roomCount; ++room) {
    bool served = std::any_of(needs.needs.begin(), needs.needs.end(), [room](const Need& need) {
      return std::find(need.generatorIndices.begin(), need.generatorIndices.end(), room) != need.generatorIndices.end();
    });
    root.Require(served, "room place " + std::to_string(room) + " (\"" + rooms[room].name + "\") serves no need");
  }
  needs.strokeNeedEffects = ReadNeedEffects(root, "strokeNeedEffects");
  needs.socializingNeedEffects = ReadNeedEffects(root, "socializingNeedEffects");
  needs.favouriteGeneratorNeedEffects = ReadNeedEffects(root, "favouriteGeneratorNeedEffects");
  RequireCount(root, "strokeNeedEffects", needs.strokeNeedEffects.size(), kNeedCount);
  RequireCount(root, "socializingNeedEffects", needs.socializingNeedEffects.size(), kNeedCount);
  RequireCount(root, "favouriteGeneratorNeedEffects", needs.favouriteGeneratorNeedEffects.size(), kNeedCount);
  return needs;
}

ThoughtTable LoadThoughts(const engine::Table& table, int roomCount) {
  TableNode root = table.Root();
  ThoughtTable thoughts;
  thoughts.thoughtInitial = ReadThoughts(root, "thoughtInitial", kThoughtsArrivingOrLeaving);
  thoughts.thoughtLast = ReadThoughts(root, "thoughtLast", kThoughtsArrivingOrLeaving);
  std::vector<TableNode> rooms = ReadArray(root, "rooms", static_cast<size_t>(roomCount));
  for (size_t i = 0; i < rooms.size(); ++i) {
    const TableNode& node = rooms[i];
    RoomThoughts room;
    room.generatorNo = static_cast<int>(node.Int("generatorNo"));
    node.Require(room.generatorNo == static_cast<int>(i) + 1, "rooms must come in generatorNo order from 1");
    room.thoughtsBefore = ReadThoughts(node, "thoughtsBefore", kThoughtsPerRoomList);
    room.thoughtsDuring = ReadThoughts(node, "thoughtsDuring", kThoughtsPerRoomList);
    room.thoughtsAfter = ReadThoughts(node, "thoughtsAfter", kThoughtsPerRoomList);
    room.thoughtsNewGenerator =
        ReadThoughts(node, "thoughtsNewGenerator", room.generatorNo == kReceptionNo ? 0 : kThoughtsPerRoomList);
    thoughts.rooms.push_back(std::move(room));
  }
  return thoughts;
}

std::vector<ConversationTopic> LoadTopics(const engine::Table& table, int roomCount) {
  TableNode root = table.Root();
  std::vector<ConversationTopic> topics;
  for (const TableNode& node : root.Array("conversationTopics")) {
    ConversationTopic topic{node.String("icon"), node.String("iconResponsePositive"),
                            node.String("iconResponseNegative")};
    node.Require(!topic.icon.empty() && !topic.iconResponsePositive.empty() && !topic.iconResponseNegative.empty(),
                 "a topic needs its three pictures");
    topics.push_back(std::move(topic));
  }
  RequireCount(root, "conversationTopics", topics.size(), static_cast<size_t>(roomCount));
  return topics;
}

std::vector<BreedType> LoadBreeds(const engine::Table& table, const NameTable& names, const TraitTable& traits) {
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "types", kBreedCount + 1);
  std::vector<BreedType> breeds;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    BreedType breed;
    breed.name = node.String("name");
    breed.model = node.String("model", "");
    breed.cardID = ReadCardID(node, "cardID");
    breed.cardType = ReadCardType(node, "cardType");
    breed.unlockMethod = ReadUnlockMethod(node, "unlockMethod");
    breed.typePrestige = static_cast<int>(node.Int("typePrestige", 1));
    breed.typeDailyStreakRequirement = static_cast<int>(node.Int("typeDailyStreakRequirement", 1));
    breed.givenNamesMale = names.givenNamesMale;
    breed.givenNamesFemale = names.givenNamesFemale;
    breeds.push_back(std::move(breed));
    if (i == 0) continue;  // the placeholder carries no dog

    BreedType& dog = breeds.back();
    dog.ageRange = ReadRange(node, "ageRange");
    dog.weightRange = ReadRange(node, "weightRange");
    dog.speed = static_cast<float>(node.Number("speed", 7));
    dog.speedAnimator = static_cast<float>(node.Number("speedAnimator", 1));
    dog.voicePitch = static_cast<float>(node.Number("voicePitch", 1));
    for (const TableNode& variation : node.Array("variations")) dog.variations.push_back(ReadVariation(variation));
    dog.traitsNeutralHash = ReadInts(node, "traitsNeutralHash");
    dog.traitsNegativeHash = ReadInts(node, "traitsNegativeHash");
    dog.observations = node.Strings("observations");
    dog.info = ReadInfo(node.Object("info"));

    node.Require(dog.cardID == static_cast<CardID>(static_cast<int>(kFirstBreedCard) + static_cast<int>(i) - 1),
                 "breeds must come in card order: this entry's cardID must be " +
                     std::string(NameOf(static_cast<CardID>(static_cast<int>(kFirstBreedCard) + i - 1))));
    node.Require(IsBreedCardType(dog.cardType), "cardType must be a breed rarity");
    node.Require(dog.unlockMethod != UnlockMethod::DogShow,
                 "no breed may be unlocked by the dog show (nothing awards it)");
    node.Require(!dog.variations.empty() && dog.variations.size() <= kMaxVariations,
                 "variations must hold 1 to 3 coat colours");
    node.Require(!dog.model.empty(), "needs a model");
    RequireAtLeast(node, "traitsNeutralHash", dog.traitsNeutralHash.size(), 1);
    RequireAtLeast(node, "traitsNegativeHash", dog.traitsNegativeHash.size(), 1);
    for (int hash : dog.traitsNeutralHash) {
      node.Require(HasHash(traits.traitsNeutral, hash),
                   "traitsNeutralHash " + std::to_string(hash) + " names no neutral trait");
    }
    for (int hash : dog.traitsNegativeHash) {
      node.Require(HasHash(traits.traitsNegative, hash),
                   "traitsNegativeHash " + std::to_string(hash) + " names no negative trait");
    }
    RequireCount(node, "observations", dog.observations.size(), kObservationsPerBreed);
    node.Require(dog.ageRange.min >= 0, "ageRange must not be negative");
    node.Require(dog.weightRange.min > 0, "weightRange must be above 0");
  }
  // Dogs are found by their breed's name inside an object's name.
  for (size_t i = 1; i < breeds.size(); ++i) {
    for (size_t j = 1; j < breeds.size(); ++j) {
      if (i != j && breeds[i].name.find(breeds[j].name) != std::string::npos) {
        nodes[i].Fail("its name holds the name of breed \"" + breeds[j].name + "\"");
      }
    }
  }
  CheckUnlockMethods(root, nodes, breeds);
  return breeds;
}

}  // namespace paw
