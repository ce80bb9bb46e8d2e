// The authored records of the hotel's rooms and levels: names, places, prices, growth factors, milestones,
// sounds and themes. Plain values, loaded once with GameTables and read for the whole run; the room and
// level components copy what they need from them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/ombrix.h"
#include "game/tables/dog_records.h"

namespace paw {

struct LevelMilestoneMultiplier {
  int levelRequired = 0;
  int multiplier = 1;
};

struct CameraProfile {
  int orthographicSize = 20;
  std::array<float, 3> offset{};
};

// A room of the hotel as authored (the room component adds its level, stack, speed and slots).
struct RoomType {
  std::string name;
  int generatorNo = 1;            // 1..10
  int generatorPrestige = 1;      // hotel level from which it can be built
  std::array<float, 2> centre{};  // x, z
  std::array<float, 2> size{};    // along x, z
  int slotCount = 8;
  std::string itemName;
  std::string activityVerb;
  std::string emoji;
  int conversationTopic = 0;  // index into the topics
  std::string clientAnimationTag, clientLoopAnimationTag;
  float timespanBase = 3;  // seconds of one use at speed level 0
  float kIncomeLevel = 1.1f;
  Ombrix incomeBase;
  Ombrix costUnlock;
  Ombrix costLevelBase;
  float kCostLevel = 1.07f, kCostStack = 1.07f, kCostTime = 1.07f;
  std::vector<LevelMilestoneMultiplier> levelMilestoneMultipliers;  // ascending levelRequired
  std::vector<float> timeReductionMultipliers;                      // factor of timespanBase per speed level 1..n
  std::vector<NeedEffect> needEffects;                              // one per need, per use
  CameraProfile cameraProfile;
  float audioIntensity = 1;
  float audioFalloffDistance = 100;  // world units
  float audioPitchMin = 0.8f, audioPitchMax = 1.2f;
  bool audioOverlapAllowed = true;
  std::string popupGradientColor1, popupGradientColor2;
  // From thoughts.json, by generatorNo.
  std::vector<Thought> thoughtsBefore, thoughtsDuring, thoughtsAfter, thoughtsNewGenerator;
};

// A level's wall and floor theme, every colour "#rrggbb". The hotel's walls are papered in `paper` with
// stripes of `stripe` on the tall walls, a dado and skirting of `wainscot` and caps of `cap`; each room turns
// them towards its own hue. Floors lie in the two `floor` colours, corridors in their own boards with a runner
// of two colours (edge, middle); `path` is the paths from the pavement and `table` the office desk's top.
struct WallTheme {
  std::string name;
  std::string description;
  std::string paper, stripe, wainscot, cap;
  std::array<std::string, 2> floor;
  std::string corridorFloor;
  std::array<std::string, 2> runner;
  std::string path, table;
};

// A hotel level (renovation level).
struct HotelLevel {
  std::string name;
  int number = 1;
  Ombrix costUnlock;                // level 1's is never asked
  int multiplierBonus = 100;        // replaced by the remote values when they fit
  std::vector<int> generators;      // room numbers in build order; the last is the level's final room
  std::array<float, 3> position{};  // construction site
  WallTheme theme;
};

}  // namespace paw
