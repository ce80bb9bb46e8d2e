/*
 * Turns the business and word tables into records and stops at the first entry that breaks a rule.
 * A loader copies an entry's members into a record and checks them through that entry's node, so
 * the error can name the place. Rules about a whole list, such as its length or the links between
 * tutorial steps, wait until the list has been read. Missions and the tutorial also refer to
 * rooms, levels, breeds and traits, which therefore have to be loaded before them.
 */
#include "game/tables/hotel_tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "game/tables/table_reading.h"
#include "game/world/room_rules.h"

namespace paw {

using namespace table_reading;
using engine::TableNode;

namespace {

// Bounds GeneratorStack missions. The message at that check spells out the 8, so the two change
// together.
constexpr int kMaxStack = 8;
// Every step the first-time tutorial and the one-off steps show; the game looks them up by tag.
constexpr std::array<const char*, 24> kTutorialTags = {
    "WELCOME",   "WELCOME_2", "WELCOME_3",  "WELCOME_4",       "BUILD",        "BUILD_2",
    "BUILD_3",   "BUILD_4",   "UPGRADE",    "UPGRADE_2",       "UPGRADE_3",    "UPGRADE_4",
    "UPGRADE_5", "UPGRADE_6", "UPGRADE_7",  "UPGRADE_8",       "NEWGENERATOR", "PRESTIGE",
    "BRANDING",  "ADDCLIENT", "FIRST_CARD", "FIRST_ICON_CARD", "FIRST_UNLOCK", "FIRST_UNLOCK_ICON"};

// Reads a list of exactly `count` different, non-empty texts and keeps the order of the file. The
// set serves only to find duplicates; it compares exactly, so two words that differ in case count
// as different.
std::vector<std::string> ReadWords(const TableNode& root, const std::string& key, size_t count) {
  std::vector<std::string> words = root.Strings(key);
  RequireCount(root, key, words.size(), count);
  std::set<std::string> seen;
  for (const std::string& word : words) {
    root.Require(!word.empty(), key + " must not hold an empty text");
    root.Require(seen.insert(word).second, fmt::format("{} holds \"{}\" twice", key, word));
  }
  return words;
}

// Reads one scripted guest. Breed, variation and traits are indices into tables loaded earlier;
// for the traits the counts alone are enough to check them: with 12 neutral traits, 0 to 11 pass.
ClientProfile ReadProfile(const TableNode& node, const std::vector<BreedType>& breeds, size_t neutralTraits,
                          size_t negativeTraits) {
  ClientProfile profile;
  profile.name = node.String("name");
  profile.sex = static_cast<int>(node.Int("sex"));
  profile.age = static_cast<float>(node.Number("age"));
  profile.type = static_cast<int>(node.Int("type"));
  profile.variation = static_cast<int>(node.Int("variation"));
  profile.neutralTrait = static_cast<int>(node.Int("neutralTrait"));
  profile.negativeTrait = static_cast<int>(node.Int("negativeTrait"));
  profile.isCustom = node.Bool("isCustom", false);
  node.Require(!profile.name.empty(), "needs a name");
  node.Require(profile.sex == 0 || profile.sex == 1, "sex must be 0 (male) or 1 (female)");
  // Must come before breeds[profile.type] below, as it keeps a bad index from reaching the vector.
  // With 21 entries in breeds, 1 to 20 pass, while 0, the placeholder, fails.
  node.Require(profile.type >= 1 && profile.type < static_cast<int>(breeds.size()), "type must name a breed");
  const BreedType& breed = breeds[profile.type];
  node.Require(breed.unlockMethod == UnlockMethod::Base, "type must be a Base breed (the player has no other yet)");
  node.Require(profile.variation >= 0 && profile.variation < static_cast<int>(breed.variations.size()),
               "variation must name one of the breed's colours");
  node.Require(profile.neutralTrait >= 0 && profile.neutralTrait < static_cast<int>(neutralTraits),
               "neutralTrait must name a neutral trait");
  node.Require(profile.negativeTrait >= 0 && profile.negativeTrait < static_cast<int>(negativeTraits),
               "negativeTrait must name a negative trait");
  return profile;
}

// Missions come in the order a player meets them, a renovation mission marking each new level. A room target
// must be reachable there: its room belongs to a level already reached, and its last step costs less than the
// next level's price, which the player is saving for meanwhile (the top level has no next one).
void RequireReachableAtLevel(const TableNode& node, const Mission& mission, const RoomType& room,
                             const std::vector<HotelLevel>& levels, int levelMet) {
  // A room with generatorPrestige 3 fails while levelMet is still 2, even if the renovation to
  // level 3 is the very next mission.
  node.Require(room.generatorPrestige <= levelMet, "names room " + std::to_string(room.generatorNo) +
                                                       " before the renovation to level " +
                                                       std::to_string(room.generatorPrestige) + " that opens it");
  // A Generator mission asks for no upgrade whose price could be compared, and the top level has
  // no next price. The second test also keeps levels[levelMet] below in range: with 6 levels,
  // levelMet 6 returns here.
  if (mission.type == MissionType::Generator || levelMet >= static_cast<int>(levels.size())) return;
  // The price of a step is asked for from the state before it: a target of 25 is priced as the
  // step from 24. The caller has already checked that neededAmount is at least 1, so this is never
  // negative.
  int before = mission.neededAmount - 1;
  // The last branch stands for GeneratorTime, the one room kind left: Generator has returned
  // above, and the caller sends no other types here.
  Ombrix lastStep = mission.type == MissionType::GeneratorLevel   ? UpgradeLevelCost(room, before)
                    : mission.type == MissionType::GeneratorStack ? UpgradeStackCost(room, before)
                                                                  : UpgradeTimeCost(room, before);
  // Levels are numbered from 1 but stored from 0, so the index levelMet gives the level after the
  // one reached: levelMet 1 reads levels[1], which is level 2.
  const HotelLevel& next = levels[levelMet];
  node.Require(lastStep < next.costUnlock, "its last step costs " + lastStep.ToString() +
                                               ", not below the price of the next level (" + next.name + ", " +
                                               next.costUnlock.ToString() + ")");
}

}  // namespace

// Packs may come in any order, but cash rows may not: each is compared with the row before it,
// which is enough to order the whole list by cost and by value.
StoreTable LoadStore(const engine::Table& table) {
  TableNode root = table.Root();
  StoreTable store;
  std::set<PackType> sold;
  for (const TableNode& node : root.Array("packItems")) {
    PackItem item{ReadPackType(node, "packType"), static_cast<int>(node.Int("cost"))};
    node.Require(item.cost > 0, "cost must be above 0 gems");
    node.Require(sold.insert(item.packType).second, "the pack is sold twice");
    store.packItems.push_back(item);
  }
  // Comparing whole sets catches a missing pack as well as a pack type outside these three; a pack
  // listed twice has already failed in the loop.
  root.Require(sold == std::set<PackType>{PackType::Standard, PackType::Premium, PackType::Mega},
               "packItems must sell the Standard, Premium and Mega packs");
  for (const TableNode& node : root.Array("cashItems")) {
    CashItem item{static_cast<int>(node.Int("hours")), static_cast<int>(node.Int("cost"))};
    node.Require(item.hours > 0 && item.cost > 0, "hours and cost must be above 0");
    if (!store.cashItems.empty()) {
      const CashItem& previous = store.cashItems.back();
      node.Require(item.cost > previous.cost, "a cash row must cost more than the one before");
      // hours / cost > previous.hours / previous.cost, in whole numbers
      node.Require(static_cast<int64_t>(item.hours) * previous.cost > static_cast<int64_t>(previous.hours) * item.cost,
                   "a cash row must give more hours per gem than the one before");
    }
    store.cashItems.push_back(item);
  }
  RequireAtLeast(root, "cashItems", store.cashItems.size(), 1);
  return store;
}

// Reads the marketing-boost tiers in file order; the count is checked only after the loop, so a
// bad rate is reported before a wrong number of tiers.
BoostTable LoadBoost(const engine::Table& table) {
  TableNode root = table.Root();
  BoostTable boost;
  boost.marketingBoostIsAdditive = root.Bool("marketingBoostIsAdditive");
  for (const TableNode& node : root.Array("multiplierTiers")) {
    BoostTier tier{static_cast<float>(node.Number("rate"))};
    node.Require(tier.rate >= 1, "rate must be at least 1");
    // Equal neighbours pass, only a fall is rejected: 1, 1.5, 1.5, 2, 3 is valid. The empty test
    // has to come first, since back() needs an element.
    node.Require(boost.multiplierTiers.empty() || boost.multiplierTiers.back().rate <= tier.rate,
                 "tiers must not fall in rate");
    boost.multiplierTiers.push_back(tier);
  }
  RequireCount(root, "multiplierTiers", boost.multiplierTiers.size(), kBoostTiers);
  return boost;
}

// Goes through the missions once, in file order, carrying the hotel level reached so far in
// levelMet. Moving an entry in the file can therefore break it, or another one, without any change
// to its values.
std::vector<Mission> LoadMissions(const engine::Table& table, const std::vector<RoomType>& rooms,
                                  const std::vector<HotelLevel>& levels) {
  TableNode root = table.Root();
  std::vector<Mission> missions;
  std::set<int> ids;
  int levelMet = 1;  // the hotel level at which the player meets the mission
  for (const TableNode& node : root.Array("missions")) {
    Mission mission;
    std::string type = node.String("type");
    std::optional<MissionType> kind = EnumFromName<MissionType>(kMissionTypeNames, type);
    // Fail has to leave the function here, because the next line reads *kind without asking again.
    if (!kind) node.Fail("type \"" + type + "\" is not a mission type");
    mission.type = *kind;
    mission.typeInt = static_cast<int>(node.Int("typeInt"));
    mission.id = static_cast<int>(node.Int("id"));
    mission.textMain = node.String("textMain");
    mission.textSecondary = node.String("textSecondary");
    mission.neededAmount = static_cast<int>(node.Int("neededAmount"));
    mission.rewardAmount = static_cast<int>(node.Int("rewardAmount"));
    mission.icon = node.String("icon");
    // The save refers to missions by id, so two missions with the same id could not be told apart
    // there.
    node.Require(ids.insert(mission.id).second, "id " + std::to_string(mission.id) + " is used by another mission");
    node.Require(!mission.textMain.empty(), "needs a textMain");
    node.Require(mission.neededAmount >= 1, "neededAmount must be at least 1");
    node.Require(mission.rewardAmount >= 0, "rewardAmount must not be negative");
    switch (mission.type) {
      case MissionType::Prestige:
        // Level 1 is where the hotel starts, so no renovation leads to it.
        node.Require(mission.typeInt >= 2 && mission.typeInt <= static_cast<int>(levels.size()),
                     "a Prestige mission's typeInt must be a hotel level from 2");
        // Its progress is only ever 0 or 1.
        node.Require(mission.neededAmount == 1, "a Prestige mission's neededAmount must be 1");
        // Repeating a level passes, going back does not: 2, 3, 3 is valid, while 2, 4, 3 fails at
        // the last one.
        node.Require(mission.typeInt >= levelMet, "renovation missions must come in level order");
        // Raised only now, so missions earlier in the file were checked against the old level and
        // those that follow are checked against this one.
        levelMet = mission.typeInt;
        break;
      case MissionType::Generator:
      case MissionType::GeneratorLevel:
      case MissionType::GeneratorStack:
      case MissionType::GeneratorTime: {
        // Guards the index below: room numbers start at 1, the vector at 0.
        node.Require(mission.typeInt >= 1 && mission.typeInt <= static_cast<int>(rooms.size()),
                     "typeInt must be a room number from 1 to " + std::to_string(rooms.size()));
        const RoomType& room = rooms[mission.typeInt - 1];
        if (mission.type == MissionType::GeneratorStack) {
          node.Require(mission.neededAmount <= kMaxStack, "a room's stack goes up to 8 only");
        }
        if (mission.type == MissionType::GeneratorTime) {
          // Each factor in the list is one speed level, so a room with 5 factors allows targets of
          // 1 to 5.
          node.Require(mission.neededAmount <= static_cast<int>(room.timeReductionMultipliers.size()),
                       "neededAmount is beyond the room's last speed level");
        }
        // Comes after the limits on stack and speed, so the last step is priced only for a target
        // the room really has.
        RequireReachableAtLevel(node, mission, room, levels, levelMet);
        break;
      }
      // Names no room or level to look up; the general checks above are all it needs.
      case MissionType::Dividend: break;
    }
    missions.push_back(std::move(mission));
  }
  // A minimum, not an exact count, so missions can be added without touching the code.
  RequireAtLeast(root, "missions", missions.size(), kMinMissions);
  return missions;
}

std::vector<std::string> LoadTips(const engine::Table& table) { return ReadWords(table.Root(), "facts", kTipCount); }

std::vector<std::string> LoadHotelNames(const engine::Table& table) {
  return ReadWords(table.Root(), "randomHotelNames", kHotelNameCount);
}

// The id and the emoji are required, while an empty description is accepted.
std::vector<HotelLogo> LoadLogos(const engine::Table& table) {
  TableNode root = table.Root();
  std::vector<HotelLogo> logos;
  std::set<std::string> ids;
  for (const TableNode& node : root.Array("hotelLogos")) {
    HotelLogo logo{node.String("id"), node.String("emoji"), node.String("description")};
    node.Require(!logo.id.empty() && !logo.emoji.empty(), "a logo needs an id and an emoji");
    // Both checks read logo.id and so must stay above the move into the list.
    node.Require(ids.insert(logo.id).second, "id \"" + logo.id + "\" is used by another logo");
    logos.push_back(std::move(logo));
  }
  RequireCount(root, "hotelLogos", logos.size(), kLogoCount);
  return logos;
}

// Reads the host, then the steps, then checks the links between steps, then reads the two guests.
// The links need a second pass because a Show action may name a step that comes later in the file.
TutorialTable LoadTutorial(const engine::Table& table, const std::vector<BreedType>& breeds, size_t neutralTraits,
                           size_t negativeTraits) {
  TableNode root = table.Root();
  TutorialTable tutorial;
  TableNode host = root.Object("host");
  tutorial.host = {host.String("avatarName"), host.String("breed")};
  // Skips the placeholder at index 0, so breeds must hold at least that entry. The host is matched
  // by breed name, not by index as the guests are, and may be of any unlock method.
  bool hostBreedKnown = std::any_of(breeds.begin() + 1, breeds.end(),
                                    [&tutorial](const BreedType& breed) { return breed.name == tutorial.host.breed; });
  host.Require(hostBreedKnown, "breed \"" + tutorial.host.breed + "\" names no breed");
  std::set<std::string> tags;
  for (const TableNode& node : root.Array("instructions")) {
    TutorialInstruction step;
    step.tag = node.String("tag");
    step.type = node.String("type");
    step.hasAvatar = node.Bool("hasAvatar", false);
    step.hasText = node.Bool("hasText", false);
    step.avatarIndex = static_cast<int>(node.Int("avatarIndex", 0));
    step.avatarName = node.String("avatarName", "");
    step.avatarSoundIndex = static_cast<int>(node.Int("avatarSoundIndex", 0));
    step.avatarPositionY = static_cast<int>(node.Int("avatarPositionY", 0));
    step.text = node.String("text");
    step.target = node.String("target", "");
    step.hasFocusOverlay = node.Bool("hasFocusOverlay", false);
    step.tapAnimationType = node.String("tapAnimationType", "");
    step.hasArrow = node.Bool("hasArrow", false);
    step.blocksRaycasts = node.Bool("blocksRaycasts", true);
    step.focusDelay = static_cast<float>(node.Number("focusDelay", 0));
    // The default is the value the record starts with, so it is set in one place only.
    step.tint = static_cast<float>(node.Number("tint", step.tint));
    node.Require(step.tint >= 0 && step.tint <= 1, "tint must be from 0 to 1");
    step.tapAnimationDelay = static_cast<float>(node.Number("tapAnimationDelay", 0));
    // Pairs each key with a pointer to the matching list inside step, so the four lists are filled
    // and checked by the same code. The pointers are good only until step is moved into the
    // tutorial below.
    for (auto [key, list] :
         {std::pair{"onStart", &step.onStart}, std::pair{"onTapAnywhere", &step.onTapAnywhere},
          std::pair{"onTapCenter", &step.onTapCenter}, std::pair{"onTapOutsideCenter", &step.onTapOutsideCenter}}) {
      // Without the key the list stays empty: the step does nothing at that moment.
      if (node.Has(key)) *list = node.Strings(key);
      for (const std::string& action : *list) {
        // Takes the text up to the first space, or all of it when there is none, as find then
        // gives npos: "Show BUILD_2" gives "Show" and "Hide" gives "Hide".
        const std::string word = action.substr(0, action.find(' '));
        node.Require(std::find(kTutorialActions.begin(), kTutorialActions.end(), word) != kTutorialActions.end(),
                     std::string(key) + " holds \"" + action + "\", which is no action");
        // Only the presence of a tag is tested here: "Show" (4 characters) and "Show " (5) fail,
        // "Show X" (6) passes. Whether a step has that tag can be told only after the loop.
        node.Require(word != "Show" || action.size() > word.size() + 1, std::string(key) + ": Show needs a step's tag");
      }
    }
    node.Require(step.focusDelay >= 0 && step.tapAnimationDelay >= 0, "delays must not be negative");
    node.Require(!step.tag.empty(), "needs a tag");
    // A text on a step without hasText is accepted.
    node.Require(!step.hasText || !step.text.empty(), "a step with hasText needs a text");
    node.Require(step.tapAnimationType.empty() || step.tapAnimationType == "UI" || step.tapAnimationType == "World",
                 "tapAnimationType must be UI or World");
    // Works in one direction only: a finger hint without a target passes.
    node.Require(step.target.empty() || !step.tapAnimationType.empty(),
                 "a step that points at a target needs its finger hint (tapAnimationType)");
    // The tag is copied into the set before the next line moves the step away.
    tags.insert(step.tag);
    tutorial.instructions.push_back(std::move(step));
  }
  // Further steps beyond these are allowed. A tag added to kTutorialTags needs its step in
  // tutorial.json, or the load fails.
  for (const char* tag : kTutorialTags) {
    root.Require(tags.count(tag) == 1, std::string("instructions must hold the step ") + tag);
  }
  // Every step a list shows must exist.
  for (const TutorialInstruction& step : tutorial.instructions)
    for (const auto* list : {&step.onStart, &step.onTapAnywhere, &step.onTapCenter, &step.onTapOutsideCenter})
      for (const std::string& action : *list)
        if (action.rfind("Show ", 0) == 0)
          root.Require(tags.count(action.substr(5)) == 1,
                       "step " + step.tag + " shows \"" + action.substr(5) + "\", which no step has");
  // Each guest has an object of its own, so an error can tell client1 from client2.
  tutorial.client1 = ReadProfile(root.Object("client1"), breeds, neutralTraits, negativeTraits);
  tutorial.client2 = ReadProfile(root.Object("client2"), breeds, neutralTraits, negativeTraits);
  return tutorial;
}

}  // namespace paw
