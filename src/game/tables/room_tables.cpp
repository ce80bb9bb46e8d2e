/*
 * Reads the rooms and the hotel levels and makes sure that the two describe one hotel. LoadRooms
 * comes first and stores each room at index generatorNo - 1. LoadLevels then looks rooms up by
 * number in that list, so that each room ends up in exactly one level, the one its
 * generatorPrestige names. The helpers read one colour, theme or room each and fail on the first
 * bad value. The rooms' thought lists stay empty here, as they come from another table.
 */
#include "game/tables/room_tables.h"

#include <algorithm>
#include <cctype>

#include "game/tables/dog_tables.h"
#include "game/tables/table_reading.h"

namespace paw {

using namespace table_reading;
using engine::TableNode;

namespace {

// Accepts "#a0B1c2" in either case; the short form "#abc" and a form with alpha fail on length.
bool IsColour(const std::string& text) {
  // The length is tested first, so text[0] is never read from an empty text. The cast matters
  // because isxdigit is undefined for a negative char, which a byte of a non-ASCII letter can be.
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// A "#rrggbb" member; anything else fails, since a wrong colour would paint the walls black.
std::string ReadColour(const TableNode& node, const std::string& key) {
  std::string colour = node.String(key);
  node.Require(IsColour(colour), key + " must be a colour #rrggbb");
  return colour;
}

std::array<std::string, 2> ReadColourPair(const TableNode& node, const std::string& key) {
  const std::vector<std::string> colours = node.Strings(key);
  // Must come before the loop, which reads colours[0] and colours[1] without asking.
  node.Require(colours.size() == 2, key + " must hold two colours");
  std::array<std::string, 2> pair;
  for (size_t i = 0; i < 2; ++i) {
    node.Require(IsColour(colours[i]), key + " must hold two colours #rrggbb");
    pair[i] = colours[i];
  }
  return pair;
}

// Follows the nesting of the table: wall colours sit under "walls" and corridor colours under
// "corridor", while the rest belong to the theme itself.
WallTheme ReadTheme(const TableNode& node) {
  WallTheme theme;
  theme.name = node.String("name");
  theme.description = node.String("description");
  const TableNode walls = node.Object("walls");
  theme.paper = ReadColour(walls, "paper");
  theme.stripe = ReadColour(walls, "stripe");
  theme.wainscot = ReadColour(walls, "wainscot");
  theme.cap = ReadColour(walls, "cap");
  theme.floor = ReadColourPair(node, "floor");
  const TableNode corridor = node.Object("corridor");
  // A single colour, unlike the theme's own "floor", which is a pair.
  theme.corridorFloor = ReadColour(corridor, "floor");
  theme.runner = ReadColourPair(corridor, "runner");
  theme.path = ReadColour(node, "path");
  theme.table = ReadColour(node, "table");
  return theme;
}

// Reads the members first and checks their ranges afterwards. Its generatorNo is left to
// LoadRooms, which knows the room's place in the list.
RoomType ReadRoom(const TableNode& node) {
  RoomType room;
  room.name = node.String("name");
  room.generatorNo = static_cast<int>(node.Int("generatorNo"));
  room.generatorPrestige = static_cast<int>(node.Int("generatorPrestige", 1));
  room.centre = ReadVector<2>(node, "centre");
  room.size = ReadVector<2>(node, "size");
  room.slotCount = static_cast<int>(node.Int("slotCount"));
  room.itemName = node.String("itemName");
  room.activityVerb = node.String("activityVerb");
  room.emoji = node.String("emoji");
  room.conversationTopic = static_cast<int>(node.Int("conversationTopic"));
  room.clientAnimationTag = node.String("clientAnimationTag");
  room.clientLoopAnimationTag = node.String("clientLoopAnimationTag");
  room.timespanBase = static_cast<float>(node.Number("timespanBase"));
  room.kIncomeLevel = static_cast<float>(node.Number("kIncomeLevel"));
  room.incomeBase = ReadAmount(node, "incomeBase");
  room.costUnlock = ReadAmount(node, "costUnlock");
  room.costLevelBase = ReadAmount(node, "costLevelBase");
  room.kCostLevel = static_cast<float>(node.Number("kCostLevel"));
  room.kCostStack = static_cast<float>(node.Number("kCostStack"));
  room.kCostTime = static_cast<float>(node.Number("kCostTime"));
  for (const TableNode& milestone : node.Array("levelMilestoneMultipliers")) {
    room.levelMilestoneMultipliers.push_back(
        {static_cast<int>(milestone.Int("levelRequired")), static_cast<int>(milestone.Int("multiplier"))});
  }
  for (double factor : node.Numbers("timeReductionMultipliers")) {
    room.timeReductionMultipliers.push_back(static_cast<float>(factor));
  }
  room.needEffects = ReadNeedEffects(node, "needEffects");
  TableNode camera = node.Object("cameraProfile");
  room.cameraProfile.orthographicSize = static_cast<int>(camera.Int("orthographicSize", 20));
  room.cameraProfile.offset = ReadVector<3>(camera, "offset");
  room.audioIntensity = static_cast<float>(node.Number("audioIntensity"));
  room.audioFalloffDistance = static_cast<float>(node.Number("audioFalloffDistance"));
  room.audioPitchMin = static_cast<float>(node.Number("audioPitchMin", 0.8));
  room.audioPitchMax = static_cast<float>(node.Number("audioPitchMax", 1.2));
  room.audioOverlapAllowed = node.Bool("audioOverlapAllowed", true);
  room.popupGradientColor1 = node.String("popupGradientColor1");
  room.popupGradientColor2 = node.String("popupGradientColor2");

  node.Require(room.slotCount >= kMinRoomSlots, "slotCount must be at least 8 (the stack goes up to 8)");
  // The message spells out the 6, so it has to change along with kHotelLevelCount.
  node.Require(room.generatorPrestige >= 1 && room.generatorPrestige <= kHotelLevelCount,
               "generatorPrestige must be a hotel level from 1 to 6");
  // There is one topic per room place, so the room count is the bound for the topic's index too.
  node.Require(room.conversationTopic >= 0 && room.conversationTopic < kRoomCount,
               "conversationTopic must name a topic by index");
  node.Require(room.timespanBase > 0, "timespanBase must be above 0 seconds");
  node.Require(room.kIncomeLevel > 0 && room.kCostLevel > 0 && room.kCostStack > 0 && room.kCostTime > 0,
               "growth factors must be above 0");
  RequireAtLeast(node, "levelMilestoneMultipliers", room.levelMilestoneMultipliers.size(), 1);
  for (size_t i = 0; i < room.levelMilestoneMultipliers.size(); ++i) {
    const LevelMilestoneMultiplier& milestone = room.levelMilestoneMultipliers[i];
    // With a multiplier of at least 1, reaching a milestone never lowers what it multiplies.
    node.Require(milestone.levelRequired >= 1 && milestone.multiplier >= 1,
                 "a level milestone needs a levelRequired and multiplier of 1 or more");
    // Strictly rising: 10, 25, 50 passes, but 10, 10 fails. The i == 0 test keeps the first
    // milestone from looking at one before it.
    node.Require(i == 0 || room.levelMilestoneMultipliers[i - 1].levelRequired < milestone.levelRequired,
                 "levelMilestoneMultipliers must ascend in levelRequired");
  }
  RequireAtLeast(node, "timeReductionMultipliers", room.timeReductionMultipliers.size(), 1);
  for (float factor : room.timeReductionMultipliers) {
    // A factor scales timespanBase: at 3 seconds, 0.5 gives 1.5 seconds. Above 0 a use still takes
    // time, and at most 1 it never gets slower than the base. The factors need not fall from one
    // speed level to the next.
    node.Require(factor > 0 && factor <= 1, "timeReductionMultipliers must be factors above 0 and at most 1");
  }
  RequireCount(node, "needEffects", room.needEffects.size(), kNeedCount);
  node.Require(room.audioFalloffDistance > 0, "audioFalloffDistance must be above 0");
  // Equal values pass and leave a single pitch.
  node.Require(room.audioPitchMin <= room.audioPitchMax, "audioPitchMin must not be above audioPitchMax");
  return room;
}

}  // namespace

RoomTable LoadRooms(const engine::Table& table) {
  TableNode root = table.Root();
  RoomTable result;
  std::vector<TableNode> nodes = ReadArray(root, "rooms", kRoomCount);
  for (size_t i = 0; i < nodes.size(); ++i) {
    result.rooms.push_back(ReadRoom(nodes[i]));
    // This order is what lets LoadLevels and LoadMissions find a room as rooms[number - 1] without
    // searching.
    nodes[i].Require(result.rooms.back().generatorNo == static_cast<int>(i) + 1,
                     "rooms must come in generatorNo order from 1");
  }
  result.clientBioFavourite = root.Strings("clientBioFavourite");
  RequireCount(root, "clientBioFavourite", result.clientBioFavourite.size(), kRoomCount);
  return result;
}

// Needs the rooms already loaded and in generatorNo order. Checks each level against the one
// before it and each listed room against its own record.
std::vector<HotelLevel> LoadLevels(const engine::Table& table, const std::vector<RoomType>& rooms) {
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "levels", kHotelLevelCount);
  std::vector<HotelLevel> levels;
  // Counts how often each room is listed. The extra element allows placed[number] with numbers
  // from 1; index 0 stays unused.
  std::vector<int> placed(rooms.size() + 1, 0);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    HotelLevel level;
    level.name = node.String("name");
    level.number = static_cast<int>(node.Int("number"));
    level.costUnlock = ReadAmount(node, "costUnlock");
    level.multiplierBonus = static_cast<int>(node.Int("multiplierBonus"));
    level.generators = ReadInts(node, "generators");
    level.position = ReadVector<3>(node, "position");
    level.theme = ReadTheme(node.Object("theme"));
    node.Require(level.number == static_cast<int>(i) + 1, "levels must come in number order from 1");
    // The level is not yet in the list, so back() is the previous one. Equal prices fail too, and
    // level 2 must cost more than the price written for level 1, even though that one is never
    // asked.
    node.Require(i == 0 || levels.back().costUnlock < level.costUnlock, "costUnlock must rise from level to level");
    node.Require(level.multiplierBonus >= 1, "multiplierBonus must be at least 1");
    RequireAtLeast(node, "generators", level.generators.size(), 1);
    for (int number : level.generators) {
      // Protects both rooms[number - 1] and placed[number] below.
      node.Require(number >= 1 && number <= static_cast<int>(rooms.size()),
                   "generators names room " + std::to_string(number) + ", which does not exist");
      // The link is written in both tables and must agree: a room with generatorPrestige 2 may be
      // listed by level 2 only.
      node.Require(rooms[number - 1].generatorPrestige == level.number,
                   "generators names room " + std::to_string(number) + ", which belongs to level " +
                       std::to_string(rooms[number - 1].generatorPrestige));
      // Counts and checks in one step: a second listing makes it 2 and fails. As the check above
      // ties a room to one level, that can only be a repeat within the same level.
      node.Require(++placed[number] == 1, "room " + std::to_string(number) + " is listed twice");
    }
    levels.push_back(std::move(level));
  }
  // The loop above finds wrong and repeated rooms, this one finds those no level lists. It has to
  // wait for the last level and starts at 1 because no room has number 0.
  for (size_t number = 1; number < placed.size(); ++number) {
    root.Require(placed[number] == 1, "room " + std::to_string(number) + " belongs to no level");
  }
  return levels;
}

}  // namespace paw
