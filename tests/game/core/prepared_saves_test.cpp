// The prepared saves under tests/saves load through the save store as their README describes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/save/temp_folder.h"
#include "game/core/cache.h"

namespace paw {
namespace {

using engine::testing::TempFolder;

// One row for each prepared save, with the figures its folder must load to.
struct Expected {
  const char* folder;
  int prestige;
  int roomsBuilt;
  int lowestStack;  // of the built rooms
  size_t cards;
  size_t ownDogs;
};

class PreparedSaveTest : public ::testing::TestWithParam<Expected> {};

TEST_P(PreparedSaveTest, LoadsAsDescribed) {
  const Expected& expected = GetParam();
  TempFolder folder;
  std::filesystem::path source = std::filesystem::path(PAWTALLOW_SOURCE_DIR) / "tests" / "saves" / expected.folder;
  // Works on a copy, so whatever the store writes lands in the temporary folder and the prepared
  // files stay as they are.
  std::filesystem::copy(source, folder.Path(), std::filesystem::copy_options::recursive);
  Cache cache(folder.Path(), std::vector<Cache::GeneratorState>(10),
              [] { return std::chrono::sys_time<std::chrono::microseconds>{}; });
  // Stops here if the file did not load; the checks below would only compare defaults.
  ASSERT_TRUE(Cache::File.Loaded());

  EXPECT_EQ(Cache::LoadInt("Prestige", 0), expected.prestige);
  auto shown = Cache::LoadStringList("InstructionsShown");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "UPGRADE_8"), shown.end());
  // This matters most for the saves at prestige 1, where a save without its shown steps would
  // count as an unfinished tutorial.
  EXPECT_FALSE(IsUnfinishedTutorialSave(expected.prestige, shown));

  cache.LoadGeneratorStates();
  // Starts at the highest stack so that any built room can lower it; with no room built it would
  // stay there.
  int built = 0, lowestStack = Cache::kMaxRoomStack;
  for (const auto& room : cache.generatorStates) {
    if (!room.unlocked) continue;
    ++built;
    lowestStack = std::min(lowestStack, room.stack);
  }
  EXPECT_EQ(built, expected.roomsBuilt);
  EXPECT_EQ(lowestStack, expected.lowestStack);
  // The records hold exactly the fields the store writes, so nothing was clamped on the way in.
  EXPECT_EQ(Cache::File.LoadRecordList("GeneratorStates")->size(), cache.generatorStates.size());

  EXPECT_EQ(Cache::LoadCardCollection().size(), expected.cards);
  // A save without this list counts as having no own dogs.
  EXPECT_EQ(Cache::File.LoadRecordList("CustomClients").value_or(std::vector<engine::SaveRecord>{}).size(),
            expected.ownDogs);
  // The NaN default makes a missing cash entry fail instead of passing as an amount.
  Ombrix cash = Cache::LoadCash("Cash", Ombrix::NaN());
  EXPECT_FALSE(cash.isNaN);
  EXPECT_TRUE(cash > 1000);
  EXPECT_GT(Cache::LoadInt("TotalPlayTime", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Saves, PreparedSaveTest,
    ::testing::Values(Expected{"after-tutorial", 1, 2, 1, 0, 0}, Expected{"renovated-once", 2, 1, 1, 0, 0},
                      Expected{"mid-game", 3, 5, 3, 7, 1}, Expected{"renovation-ready", 3, 6, 2, 7, 1},
                      Expected{"cards-ready", 3, 5, 3, 20, 1}, Expected{"pack-owed", 3, 5, 3, 20, 1},
                      Expected{"full-hotel", 6, 10, 8, 29, 2}, Expected{"stepped-down", 1, 10, 8, 29, 2}),
    [](const auto& info) {
      std::string name = info.param.folder;
      // GoogleTest allows only letters, digits and underscores in these names, so "mid-game"
      // becomes "midgame". The shortened names must stay distinct.
      std::erase(name, '-');
      return name;
    });

}  // namespace
}  // namespace paw
