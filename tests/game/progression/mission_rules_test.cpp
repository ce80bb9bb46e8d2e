/*
 * Checks which missions are on show, how far each one has come, and how the reward pack is put
 * together. The rules take the missions, claimed ids and room states as arguments, so each case is
 * set up as plain data.
 */
#include "game/progression/mission_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

Mission Make(int id, MissionType type, int typeInt, int needed) {
  return Mission{.type = type, .typeInt = typeInt, .id = id, .neededAmount = needed};
}

TEST(MissionRulesTest, ActiveMissionsSkipClaimedOnesAndLaterDividends) {
  std::vector<Mission> missions = {
      Make(1, MissionType::Generator, 2, 1),      Make(2, MissionType::Dividend, 0, 3),
      Make(3, MissionType::Dividend, 0, 5),       Make(4, MissionType::GeneratorLevel, 1, 10),
      Make(5, MissionType::GeneratorStack, 1, 2), Make(6, MissionType::Prestige, 2, 1)};
  // The claimed set holds ids but the result holds indices into the list. Index 2 is left out
  // because an earlier dividend mission is still open, and four places are filled at most.
  EXPECT_EQ(ChooseActiveMissions(missions, {}), (std::vector<size_t>{0, 1, 3, 4}));
  // With id 2 claimed, the dividend mission at index 2 becomes the first open one and appears.
  EXPECT_EQ(ChooseActiveMissions(missions, {1, 2}), (std::vector<size_t>{2, 3, 4, 5}));
  EXPECT_EQ(ChooseActiveMissions(missions, {1, 2, 4, 5}), (std::vector<size_t>{2, 5}));
}

TEST(MissionRulesTest, RoomMissionsFollowTheRoomOrTheirRecord) {
  std::vector<MissionRoom> rooms(3);
  rooms[0] = {true, 12, 3, 1};
  // The world refers to the rooms and does not copy them: clearing rooms[0] further down changes
  // what it reports. The vector therefore has to outlive it.
  MissionWorld world{1, rooms, 2};
  Mission level = Make(1, MissionType::GeneratorLevel, 1, 10);
  EXPECT_TRUE(EvaluateMission(level, world, false).complete);
  EXPECT_EQ(EvaluateMission(level, world, false).progress, 12);
  Mission stack = Make(2, MissionType::GeneratorStack, 1, 5);
  EXPECT_FALSE(EvaluateMission(stack, world, false).complete);
  EXPECT_EQ(EvaluateMission(stack, world, false).progress, 3);
  Mission build = Make(3, MissionType::Generator, 2, 1);
  EXPECT_FALSE(EvaluateMission(build, world, false).complete);
  // After a renovation reset the room: a recorded mission stays complete and full.
  rooms[0] = {};
  MissionProgress recorded = EvaluateMission(level, world, true);
  EXPECT_TRUE(recorded.complete);
  // The live room showed 12, but a recorded mission reports its needed amount, 10.
  EXPECT_EQ(recorded.progress, 10);
  EXPECT_EQ(EvaluateMission(level, world, false).progress, 0);
  // Dividends ignore the record; renovation missions compare the hotel level.
  Mission dividend = Make(4, MissionType::Dividend, 0, 3);
  EXPECT_FALSE(EvaluateMission(dividend, world, true).complete);
  EXPECT_EQ(EvaluateMission(dividend, world, true).progress, 2);
  EXPECT_FALSE(EvaluateMission(Make(5, MissionType::Prestige, 2, 1), world, false).complete);
  world.currentLevel = 2;
  // Progress is 1 of 1 once level 2 is reached, not the level's number.
  EXPECT_EQ(EvaluateMission(Make(5, MissionType::Prestige, 2, 1), world, false).progress, 1);
}

TEST(MissionRulesTest, TheMissionPackGetsOneIconAtPlaceOneAndARarityFirst) {
  std::vector<Drop> drops = {{CardType::BreedCommon, CardID::None},
                             {CardType::Icon, CardID::None},
                             {CardType::Gem, CardID::Gems, 5, 5},
                             {CardType::Icon, CardID::None}};
  // The common breed in front gives way to the rarity passed in, and of the two icons one stays,
  // at index 1.
  std::vector<Drop> withIcon = MissionPackDrops(drops, true, CardType::BreedEpic);
  ASSERT_EQ(withIcon.size(), 3u);
  EXPECT_EQ(withIcon[0].type, CardType::BreedEpic);
  EXPECT_EQ(withIcon[1].type, CardType::Icon);
  EXPECT_EQ(withIcon[2].type, CardType::Gem);
  std::vector<Drop> without = MissionPackDrops(drops, false, CardType::BreedRare);
  // Without an icon to give, both icon drops are removed and the gem moves up.
  ASSERT_EQ(without.size(), 2u);
  EXPECT_EQ(without[0].type, CardType::BreedRare);
  EXPECT_EQ(without[1].type, CardType::Gem);
}

}  // namespace
}  // namespace paw
