// Loaders of the business and word tables (store, marketing boost, missions, loading tips, hotel names,
// logos, the tutorial). Each reads one file's Table into plain records and checks its rules. Called once by
// GameTables::Load.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/data/table.h"
#include "game/tables/dog_records.h"
#include "game/tables/hotel_records.h"
#include "game/tables/room_records.h"

namespace paw {

inline constexpr size_t kMinMissions = 120;
inline constexpr int kBoostTiers = 5;
inline constexpr int kTipCount = 20;
inline constexpr int kHotelNameCount = 30;
inline constexpr int kLogoCount = 12;

struct StoreTable {
  std::vector<PackItem> packItems;
  std::vector<CashItem> cashItems;  // each gives more hours per gem than the one before
};

struct BoostTable {
  bool marketingBoostIsAdditive = true;
  std::vector<BoostTier> multiplierTiers;
};

// The words a tutorial step's action lists are made of; "Show" takes a step's tag after a space.
// clang-format off
inline constexpr std::array<const char*, 13> kTutorialActions = {
    "Hide", "Show", "PressTarget", "TapTarget", "FocusOnTarget", "FocusOnFirstClient", "FocusOnSecondClient",
    "FadeHotelShell", "ShowDividend", "PayDividend", "OpenBranding", "OpenMainScreen", "FrameHotel"};
// clang-format on

struct TutorialHost {
  std::string avatarName;
  std::string breed;
};

struct TutorialTable {
  TutorialHost host;
  std::vector<TutorialInstruction> instructions;  // in show order
  ClientProfile client1, client2;                 // the two scripted first guests
};

StoreTable LoadStore(const engine::Table& table);
BoostTable LoadBoost(const engine::Table& table);
std::vector<Mission> LoadMissions(const engine::Table& table, const std::vector<RoomType>& rooms,
                                  const std::vector<HotelLevel>& levels);
std::vector<std::string> LoadTips(const engine::Table& table);
std::vector<std::string> LoadHotelNames(const engine::Table& table);
std::vector<HotelLogo> LoadLogos(const engine::Table& table);
// The scripted guests must be Base breeds with colours and traits that exist.
TutorialTable LoadTutorial(const engine::Table& table, const std::vector<BreedType>& breeds, size_t neutralTraits,
                           size_t negativeTraits);

}  // namespace paw
