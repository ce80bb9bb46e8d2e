// The authored records of the hotel's business and its words: store rows, marketing-boost tiers,
// missions, the host's tutorial steps, logos. Plain values, loaded once with GameTables.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/card_enums.h"

namespace paw {

struct PackItem {
  PackType packType = PackType::Standard;
  int cost = 0;  // gems
};

struct CashItem {
  int hours = 1;  // hours of income
  int cost = 0;   // gems
};

struct BoostTier {
  float rate = 1;
};

enum class MissionType { Prestige = 0, Generator, GeneratorLevel, GeneratorStack, GeneratorTime, Dividend };
inline constexpr std::array<std::string_view, 6> kMissionTypeNames = {
    "Prestige", "Generator", "GeneratorLevel", "GeneratorStack", "GeneratorTime", "Dividend"};

struct Mission {
  MissionType type = MissionType::Generator;
  int typeInt = 0;  // the level, or the room number for room kinds
  int id = 0;       // stable across table edits; the save names missions by it
  std::string textMain;
  std::string textSecondary;
  int neededAmount = 1;
  int rewardAmount = 0;  // gems
  std::string icon;
};

struct HotelLogo {
  std::string id;
  std::string emoji;
  std::string description;
};

struct TutorialInstruction {
  std::string tag;
  std::string type;
  bool hasAvatar = false;
  bool hasText = false;
  int avatarIndex = 0;
  std::string avatarName;
  int avatarSoundIndex = 0;
  int avatarPositionY = 0;
  std::string text;
  std::string target;  // a world object or an interface control; empty when the step points at nothing
  bool hasFocusOverlay = false;
  std::string tapAnimationType;  // the finger hint: "World" or "UI"
  bool hasArrow = false;
  bool blocksRaycasts = true;   // nothing under the overlay takes a finger while the step shows
  float tint = 0.55f;           // how strongly a step without a spotlight dims the world, 0..1
  float focusDelay = 0;         // seconds before the spotlight closes in on the target
  float tapAnimationDelay = 0;  // seconds before the finger shows
  // What the step does when it shows and when a finger taps the screen, the spotlight's middle or round
  // it: action words in order ("Hide", "Show TAG", "PressTarget", "FocusOnFirstClient"...; see
  // kTutorialActions).
  std::vector<std::string> onStart, onTapAnywhere, onTapCenter, onTapOutsideCenter;
};

}  // namespace paw
