#include "game/world/client_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/time/random.h"
#include "game/world/guest_rules.h"

namespace paw {
namespace {

// Four needs: 0 served by rooms 1 and 2, 1 by room 3, 2 by room 4, 3 by room 5 (0-based places in the table).
std::vector<Need> Needs() {
  std::vector<Need> needs(4);
  needs[0].generatorIndices = {0, 1};
  needs[1].generatorIndices = {2};
  needs[2].generatorIndices = {3};
  needs[3].generatorIndices = {4};
  return needs;
}

TEST(ClientRulesTest, ANewGuestPicksAnyFreeSlotAndThenFollowsItsLowestNeed) {
  engine::RandomGenerator random(5);
  const std::vector<Need> needs = Needs();
  const std::vector<int> rooms = {4, 3, 3, 1, 5};
  const std::vector<float> levels = {0.9f, 0.2f, 0.2f, 0.9f};
  std::set<int> firstChoices;
  for (int i = 0; i < 200; ++i) firstChoices.insert(ChooseSlotByNeeds(rooms, levels, needs, false, random));
  EXPECT_EQ(firstChoices.size(), rooms.size()) << "a new guest ignores its needs";
  // Needs 1 and 2 tie at 0.2: need 1 comes first, so room 3's first slot wins over room 4.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(ChooseSlotByNeeds(rooms, levels, needs, true, random), 1);
  // With no room 3 left, need 2's room 4 is next.
  const std::vector<int> noPlayroom = {5, 4, 1};
  EXPECT_EQ(ChooseSlotByNeeds(noPlayroom, levels, needs, true, random), 1);
  // Needs whose rooms are all taken fall back to a random slot; none at all gives -1.
  const std::vector<int> unserved = {7, 8};
  const int fallback = ChooseSlotByNeeds(unserved, levels, needs, true, random);
  EXPECT_TRUE(fallback == 0 || fallback == 1);
  EXPECT_EQ(ChooseSlotByNeeds({}, levels, needs, true, random), -1);
}

TEST(ClientRulesTest, AQuickRoomIsUsedAgainUntilItsUsesAddUpToThreeSeconds) {
  engine::RandomGenerator random(11);
  for (int i = 0; i < 50; ++i) {
    // A 1 s room: the repeats so far 0, 1 and 2 stay below 3 s, whatever the chance draws.
    for (int repeats : {0, 1, 2}) EXPECT_TRUE(TakesLastSlotAgain(true, repeats, 1, random));
    EXPECT_FALSE(TakesLastSlotAgain(false, 0, 1, random)) << "a taken or closed slot is never chosen again";
  }
  int byChance = 0;
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) byChance += TakesLastSlotAgain(true, 3, 1, random);
  EXPECT_NEAR(byChance, kDraws / 3, kDraws / 20) << "beyond the time rule, one time in three";
}

TEST(ClientRulesTest, GuestsGoHomeOnlyWhenTheHotelCanSpareThem) {
  const StayState leaving{200, 150, false, 5, true, 0.6f};
  EXPECT_TRUE(ShouldGoHome(leaving));
  struct Case {
    const char* why;
    StayState stay;
  };
  const Case staying[] = {
      {"stay not over", {150, 150, false, 5, true, 0.6f}},
      {"the player's own dog", {200, 150, true, 5, true, 0.6f}},
      {"only two guests", {200, 150, false, 2, true, 0.6f}},
      {"somebody already queues", {200, 150, false, 5, false, 0.6f}},
      {"the hotel is quiet", {200, 150, false, 5, true, 0.45f}},
      {"at capacity, but only two guests", {200, 150, false, 2, true, 0.1f, true}},
      {"at capacity, but somebody already queues", {200, 150, false, 5, false, 0.1f, true}},
  };
  for (const Case& c : staying) EXPECT_FALSE(ShouldGoHome(c.stay)) << c.why;
}

TEST(ClientRulesTest, AHotelAsFullAsItsBreedsAllowKeepsSendingGuestsHome) {
  // The full hotel's 80 slots with 39 places: the spawner stops at 35 guests, a ratio of 0.44, below the
  // going-home ratio. Were that the only test, those 35 would stay for ever.
  constexpr int kSlots = 80, kCapacity = 39;
  int guests = 0;
  while (WantsGuest(guests, kSlots) && MayAddGuest(guests, kSlots, kCapacity, true)) ++guests;
  EXPECT_EQ(guests, 35);
  const float ratio = static_cast<float>(guests) / kSlots;
  EXPECT_TRUE(ShouldGoHome({200, 150, false, guests, true, ratio, AtGuestCapacity(guests, kCapacity)}));
  // Once one has gone the spawner has room again, and the others wait for the newcomer.
  EXPECT_TRUE(MayAddGuest(guests - 1, kSlots, kCapacity, true));
  EXPECT_FALSE(ShouldGoHome({200, 150, false, guests - 1, true, ratio, AtGuestCapacity(guests - 1, kCapacity)}));
}

TEST(ClientRulesTest, TheQueueRunsFromTheKerbAlongTheRoad) {
  EXPECT_FLOAT_EQ(QueueJoinX(1), -40);  // the first walks to -40, then to its place at -42
  EXPECT_FLOAT_EQ(QueuePlaceX(0), -42);
  EXPECT_FLOAT_EQ(QueueJoinX(2), -38);
  EXPECT_FLOAT_EQ(QueuePlaceX(1), -40.25f);
}

TEST(ClientRulesTest, GroupsFormOnlyWhenNoneTalksAndHoldThree) {
  EXPECT_EQ(SeekCompany(false, 0), Company::kFormGroup);
  EXPECT_EQ(SeekCompany(false, 2), Company::kNone) << "the hotel has one group";
  EXPECT_EQ(SeekCompany(true, 2), Company::kJoinGroup);
  EXPECT_EQ(SeekCompany(true, 3), Company::kNone) << "a fourth does not join";
}

TEST(ClientRulesTest, SpeechesTakeTurnsAndTopicsChangeOnceAllHaveAnswered) {
  struct Case {
    const char* why;
    ConversationState state;
    Speech expected;
  };
  const Case cases[] = {
      {"too soon after the last", {true, 1.5, false, false, 0, 3}, Speech::kNone},
      {"no topic yet", {false, 9, false, false, 0, 3}, Speech::kNone},
      {"a member answers", {true, 2, false, false, 0, 3}, Speech::kRespond},
      {"the opener may answer its own topic", {true, 2, false, true, 1, 3}, Speech::kRespond},
      {"the last speaker waits", {true, 2, true, false, 1, 3}, Speech::kNone},
      {"all answered: a new topic", {true, 2, false, false, 2, 3}, Speech::kOpenTopic},
      {"the last responder may open the next", {true, 2, true, false, 2, 3}, Speech::kOpenTopic},
      {"never the opener of the current one", {true, 2, true, true, 1, 2}, Speech::kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(NextSpeech(c.state), c.expected) << c.why;
}

TEST(ClientRulesTest, AVoiceIsHeardWithinTheVolumeRangeEvenAtTheFocusItself) {
  constexpr float kLoudness = 5;
  const struct {
    float distance, volume;
  } cases[] = {{0, 1}, {-0.0f, 1}, {1e-30f, 1}, {2.5f, 1}, {5, 1}, {10, 0.5f}, {25, 0.2f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(HeardVolume(kLoudness, c.distance), c.volume) << c.distance;
  EXPECT_EQ(HeardVolume(kLoudness, std::numeric_limits<float>::quiet_NaN()), 1);
}

TEST(ClientRulesTest, APotteringUseTakesWholeStepsUntilItsTimeIsSpent) {
  struct Case {
    double seconds;
    int steps;
  };
  // Ten additions of 0.1 fall short of 1, which once gave a 1 s use an eleventh step.
  for (const Case& c :
       {Case{1, 10}, Case{1.0f, 10}, Case{0.95, 10}, Case{2.5f, 25}, Case{0.05, 1}, Case{0, 0}, Case{-1, 0}})
    EXPECT_EQ(PotterSteps(c.seconds, 0.1), c.steps) << c.seconds;
}

}  // namespace
}  // namespace paw
