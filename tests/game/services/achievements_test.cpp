#include "game/services/achievements.h"

#include <gtest/gtest.h>

namespace paw::testing {
namespace {

TEST(Achievements, TheListNamesWhatTheGameUnlocks) {
  std::vector<RoomType> rooms(3);
  rooms[0].name = "Reception", rooms[1].name = "Restaurant", rooms[2].name = "Playroom";
  std::vector<HotelLevel> levels(3);
  for (int k = 0; k < 3; ++k) levels[k].number = k + 1, levels[k].name = "Level " + std::to_string(k + 1);
  const std::vector<Achievement> list = AchievementList(rooms, levels);
  std::vector<std::string> ids;
  for (const Achievement& a : list) ids.push_back(a.id);
  // Rooms by their place from 1; renovations from the second level on, the first being where every hotel starts.
  EXPECT_EQ(ids, (std::vector<std::string>{"achievementBuildGenerator1", "achievementBuildGenerator2",
                                           "achievementBuildGenerator3", "achievementPrestige2", "achievementPrestige3",
                                           "unlockAllBreeds"}));
  EXPECT_EQ(list[1].title, "Build the Restaurant");
  EXPECT_EQ(list[1].room, "Restaurant");
  EXPECT_EQ(list[3].title, "Renovate to the Level 2");
  // Names the services hold that the list does not show are not counted.
  EXPECT_EQ(CountUnlocked(list, {"achievementBuildGenerator1", "unlockAllBreeds", "achievementPrestige1", "other"}), 2);
}

}  // namespace
}  // namespace paw::testing
