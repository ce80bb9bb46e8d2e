// A room on the hub: what a use pays, what the upgrades cost and change, what building and the resets do,
// the events and achievement they send, the slots the hub opens, the copy of the state for the save and
// the room sound's limits.
#include <gmock/gmock.h>

#include "game/ui/progress.h"
#include "game/world/room_fixture.h"

namespace paw::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to the room fixture, from which the helpers and the recording fakes used below
// come; it only gives these tests their own suite name.
class GeneratorTest : public RoomTest {};

TEST_F(GeneratorTest, AUsePaysTheIncomeTwiceTimesTheGlobalMultiplier) {
  Generator& room = AddRoom(1);
  GameManager& hub = WakeRooms();
  // Cash is emptied before the build, and Unlock itself charges nothing, so the amount compared
  // below comes from the one use alone.
  hub.SetCash(Ombrix(0));
  room.Unlock();
  float global = hub.economy.multiplierGlobal;
  EXPECT_TRUE(Near(room.GetCurrentProductionOutput(), 4.0 * global * 2));
  room.Produce(3, room.items[0], 1.5f);
  // 4 doubled is 8; a multiplier of 3 and a bonus of 1.5 make it 36, times the global multiplier.
  EXPECT_TRUE(Near(hub.economy.cash, 4.0 * global * 2 * 3 * 1.5));
  // One call counts as one use, although it paid three times the output.
  EXPECT_EQ(room.producedInSession, 1);
  // The hub sums the rate of built rooms only: output per timespan.
  AddRoom(2);
  // The second room is never built and must add nothing: the rate stays 8 per 5 s, or 1.6 a
  // second, times the global multiplier.
  hub.Refresh();
  EXPECT_TRUE(Near(hub.economy.totalIncomeRate, 4.0 * global * 2 / 5));
}

TEST_F(GeneratorTest, MilestonesMultiplyAndTheExactLevelGlowsAndSounds) {
  Generator& room = AddRoom(1);
  WakeRooms();
  room.Unlock();
  room.stack = 2;
  std::vector<int> glows;
  Generator::bindings.showMilestoneGlow = [&glows](int index, glm::vec3) { glows.push_back(index); };
  // From level 1, 24 steps in a single call land exactly on 25, where the second milestone lies.
  // The milestone passed on the way adds no glows of its own.
  room.UpgradeLevel(24);
  EXPECT_EQ(room.level, 25);
  EXPECT_THAT(glows, ElementsAre(0, 1));
  EXPECT_EQ(room.GetMilestone(), 2);
  // Emptied so that the next check sees only what level 30 causes; it lies past the last
  // milestone, not on one, while the multiplier stays in force.
  glows.clear();
  room.UpgradeLevel(5);
  EXPECT_THAT(glows, IsEmpty());
  EXPECT_EQ(room.TotalLevelMilestoneMultiplier(), 6);
  EXPECT_EQ(room.NextLevelMilestoneMultiplier().levelRequired, 25);  // the last, once every one is reached
}

TEST_F(GeneratorTest, UpgradesSpendTheirPriceOnlyWhenTheCashSuffices) {
  Generator& room = AddRoom(1);
  GameManager& hub = WakeRooms();
  room.Unlock();
  // Price and value are functions, not stored numbers, because each successful purchase changes
  // both and the loop has to read them afresh.
  struct Case {
    const char* what;
    std::function<Ombrix()> price;
    std::function<void()> attempt;
    std::function<int()> value;
  } cases[] = {
      {"level", [&] { return room.GetUpgradeLevelCost(); }, [&] { room.AttemptUpgradeLevel(); },
       [&] { return room.level; }},
      {"stack", [&] { return room.GetUpgradeStackCost(); }, [&] { room.AttemptUpgradeStack(); },
       [&] { return room.stack; }},
      {"speed", [&] { return room.GetUpgradeTimeCost(); }, [&] { room.AttemptUpgradeTime(); },
       [&] { return room.time; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int before = c.value();
    // The price is taken before the attempts: after the purchase the same call would return the
    // price of the next step.
    Ombrix price = c.price();
    // One short of the price must leave the value alone; the exact price must suffice and leave
    // nothing over.
    hub.SetCash(price - Ombrix(1));
    c.attempt();
    EXPECT_EQ(c.value(), before);
    hub.SetCash(price);
    c.attempt();
    EXPECT_EQ(c.value(), before + 1);
    EXPECT_TRUE(Near(hub.economy.cash, 0));
  }
  // Level and stack prices grow from the build price, speed from its own base.
  EXPECT_TRUE(Near(room.GetUpgradeLevelCost(), 100 * 1.17));
  // By now the room has level 2, stack 2 and speed level 1, so these are the prices of the second
  // step of each kind: 117, 600 and 800.
  EXPECT_TRUE(Near(room.GetUpgradeStackCost(), 600));
  EXPECT_TRUE(Near(room.GetUpgradeTimeCost(), 800));
  // The first speed step runs at factor 0.9, which turns 5 s into 4.5 s.
  EXPECT_FLOAT_EQ(room.timespan, 5 * 0.9f);
}

TEST_F(GeneratorTest, AtTheCapsAndOnABuiltRoomNothingHappensAndNothingIsSpent) {
  Generator& room = AddRoom(1);
  GameManager& hub = WakeRooms();
  room.Unlock();
  // The fields are written directly to reach the caps without buying each step, so the timespan
  // has to be set to match as well.
  room.level = Generator::kMaxLevel;
  room.stack = Generator::kMaxStack;
  room.time = room.SpeedCap();
  room.timespan = 2.5f;
  // With this much cash a price can't be what stops the attempts; only the caps and the built
  // state can.
  hub.SetCash(Ombrix(1e30, 0));
  Ombrix cash = hub.economy.cash;
  // Unlock has already sent its events; they are dropped so that the empty list below speaks for
  // the refused attempts. The achievement calls are not cleared, which is why the first build
  // still shows there.
  analytics.designs.clear();
  room.AttemptUpgradeLevel();
  room.AttemptUpgradeStack();
  room.AttemptUpgradeTime();
  room.AttemptUnlock();
  // The direct upgrades skip the payment, so the caps must hold in them too and not only in the
  // attempts.
  room.UpgradeLevel(1);
  room.UpgradeTime(1);
  EXPECT_EQ(hub.economy.cash, cash);
  EXPECT_EQ(room.level, Generator::kMaxLevel);
  EXPECT_EQ(room.stack, Generator::kMaxStack);
  EXPECT_EQ(room.time, 3);
  EXPECT_FLOAT_EQ(room.timespan, 2.5f);
  EXPECT_THAT(Designs(), IsEmpty());
  EXPECT_THAT(gameServices.calls, ElementsAre("unlock achievementBuildGenerator1"));  // the first build only
}

TEST_F(GeneratorTest, TheLastSpeedStepRunsAtTheLastFactor) {
  Generator& room = AddRoom(1);
  WakeRooms();
  room.Unlock();
  room.UpgradeTime(1);
  room.UpgradeTime(1);
  // The third step reaches the cap of 3 and factor 0.5, giving 2.5 s.
  room.UpgradeTime(1);
  EXPECT_TRUE(room.TimeCapped());
  EXPECT_FLOAT_EQ(room.timespan, 5 * 0.5f);
}

TEST_F(GeneratorTest, UpgradesReportTheRoomNumberAndBuildsThePlace) {
  AddRoom(1);
  // Number 7 in second place makes the two ways of naming a room differ: its build is reported as
  // Generator2, its upgrades as Generator7.
  Generator& second = AddRoom(7);
  Generator& stray = AddRoom(9, false);
  WakeRooms();
  second.Unlock();
  // Level 1 plus 4 gives 5, which is reported; the events carry the value reached, not the number
  // of steps.
  second.UpgradeLevel(4);
  second.UpgradeLevel(1);  // 6: not reported
  second.UpgradeStack(1);
  second.UpgradeTime(1);
  // Added with false, this room is reported on building as Generator1, in the events and in the
  // achievement alike, and not by its number 9.
  stray.Unlock();
  EXPECT_THAT(Designs(),
              ElementsAre("Generator:Prestige1:Generator2:Level:Level1", "Generator:Prestige1:Generator2:Stack:Stack1",
                          "Generator:Prestige1:Generator7:Level:Level5", "Generator:Prestige1:Generator7:Stack:Stack2",
                          "Generator:Prestige1:Generator7:Time:Time1", "Generator:Prestige1:Generator1:Level:Level1",
                          "Generator:Prestige1:Generator1:Stack:Stack1"));
  EXPECT_THAT(gameServices.calls,
              ElementsAre("unlock achievementBuildGenerator2", "unlock achievementBuildGenerator1"));
}

TEST_F(GeneratorTest, BuildingAsksForASaveAndSpendsOnce) {
  Generator& room = AddRoom(1);
  GameManager& hub = WakeRooms();
  hub.SetCash(Ombrix(150));
  // Cleared after waking the rooms, so that a true value below can only come from the build.
  cache->syncInQueue = false;
  std::vector<Thought> given;
  Generator::bindings.setNewGeneratorThoughts = [&given](const std::vector<Thought>& t) { given = t; };
  room.thoughtsNewGenerator = {{"New room!", ""}};
  room.AttemptUnlock();
  EXPECT_TRUE(room.unlocked);
  EXPECT_TRUE(cache->syncInQueue);
  EXPECT_EQ(given.size(), 1u);
  // Building costs 100 of the 150.
  EXPECT_TRUE(Near(hub.economy.cash, 50));
  // The saved copy holds built, level, stack and speed level in that order, and is already up to
  // date when the attempt returns.
  EXPECT_EQ(cache->generatorStates[0], (Cache::GeneratorState{true, 1, 1, 0}));
  room.AttemptUnlock();
  EXPECT_TRUE(Near(hub.economy.cash, 50));
}

TEST_F(GeneratorTest, TheHubOpensTheFirstStackSlotsOfBuiltRoomsInTheirLook) {
  Generator& first = AddRoom(1);
  Generator& second = AddRoom(2);
  GameManager& hub = WakeRooms();
  first.Unlock();
  // One slot plus two makes a stack of 3: slots 0 to 2 open, slot 3 stays hidden, and the unbuilt
  // second room offers none.
  first.UpgradeStack(2);
  first.UpgradeLevel(11);  // 12: one milestone
  EXPECT_EQ(Generator::generatorItemsAvailable.size(), 3u);
  EXPECT_EQ(first.items[0]->ShownVariant(), 1);
  EXPECT_TRUE(first.items[2]->GetObject().ActiveSelf());
  EXPECT_FALSE(first.items[3]->GetObject().ActiveSelf());
  EXPECT_FALSE(second.items[0]->GetObject().ActiveSelf());
  EXPECT_EQ(cache->generatorStates[0], (Cache::GeneratorState{true, 12, 3, 0}));
  EXPECT_EQ(Generator::generatorItemCountCurrent, 3);
  // Past the third milestone the grandest look stands for every count.
  first.items[0]->SetMilestone(5);
  EXPECT_EQ(first.items[0]->ShownVariant(), 3);
  // A look that isn't shown is both switched off and moved to the disabled position, so both are
  // checked.
  EXPECT_FALSE(first.items[0]->modelMilestones[2]->GetObject().ActiveSelf());
  EXPECT_EQ(first.items[0]->modelMilestones[2]->LocalPosition(), GeneratorItem::kDisabledPos);
  (void)hub;
}

TEST_F(GeneratorTest, ARoomThatBecomesAffordableIsAnnouncedEachTimeAndFramedOnce) {
  Generator& room = AddRoom(1);
  engine::Object& sign = ActiveScene().CreateObject("Indicator", &room.GetObject());
  sign.SetActive(false);
  room.indicator = &sign;
  std::vector<std::string> messages;
  int framed = 0;
  bool zooming = true;  // the first time the camera is busy and cannot frame the room
  Generator::bindings.mainScreenOrPopupOpen = [] { return true; };
  Generator::bindings.showMessage = [&messages](const std::string& text) { messages.push_back(text); };
  // The return value tells the room whether the camera really framed it; false leaves
  // indicatorShown unset, so a later announcement asks again.
  Generator::bindings.focusOnNewRoom = [&framed, &zooming](Generator&) {
    if (zooming) return false;
    ++framed;
    return true;
  };
  GameManager& hub = WakeRooms();
  // Falling below the price also readies the announcement again; without this step the next
  // SetCash would find the room affordable all along and say nothing.
  hub.SetCash(Ombrix(0));
  messages.clear();  // the starting cash already affords it
  hub.SetCash(Ombrix(100));
  EXPECT_THAT(messages, ElementsAre("New area available!"));
  EXPECT_EQ(framed, 0);
  EXPECT_FALSE(room.indicatorShown);  // not framed yet: the next showing tries again
  hub.Refresh();                      // still affordable: nothing repeats
  EXPECT_EQ(messages.size(), 1u);
  zooming = false;
  hub.SetCash(Ombrix(0));
  hub.SetCash(Ombrix(100));
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(framed, 1);
  // A third round: the message comes again, but the successful framing has set indicatorShown, so
  // the camera is left alone.
  hub.SetCash(Ombrix(0));
  hub.SetCash(Ombrix(100));
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_EQ(framed, 1);  // framed once only
}

TEST_F(GeneratorTest, ResetsClearTheRoomOrOnlyItsSlots) {
  Generator& room = AddRoom(1);
  WakeRooms();
  room.Unlock();
  room.UpgradeLevel(3);
  room.UpgradeStack(1);
  room.UpgradeTime(2);
  room.items[0]->inUse = true;
  // The soft reset frees the slots and keeps what was bought: level 1 plus 3 is still 4.
  room.ResetSoft();
  EXPECT_FALSE(room.items[0]->inUse);
  EXPECT_EQ(room.level, 4);
  EXPECT_TRUE(room.unlocked);
  room.indicatorShown = true;
  room.items[1]->inUse = true;
  room.Reset();
  EXPECT_FALSE(room.unlocked);
  EXPECT_FALSE(room.indicatorShown);
  EXPECT_FALSE(room.items[1]->inUse);
  // The sum of 2 stands for level 1, stack 1 and speed level 0, the values of a fresh room.
  EXPECT_EQ(room.level + room.stack + room.time, 2);
  EXPECT_FLOAT_EQ(room.timespan, 5);
}

TEST_F(GeneratorTest, ALoadedRoomRunsAtItsSpeedLevelsFactor) {
  Generator& room = AddRoom(1);
  // The fields are set as a load would leave them, with no upgrade call that would work out the
  // timespan on the way.
  room.unlocked = true;
  room.time = 0;
  room.ApplyLoadedTimespan();
  EXPECT_FLOAT_EQ(room.timespan, 5);
  room.time = 2;
  room.ApplyLoadedTimespan();
  // Speed level 2 has factor 0.8, so 5 s become 4 s.
  EXPECT_FLOAT_EQ(room.timespan, 5 * 0.8f);
}

TEST_F(GeneratorTest, TheRoomSoundKeepsItsSpacingAndRange) {
  Generator& room = AddRoom(1);
  engine::Object& floor = ActiveScene().CreateObject("Floor");
  room.floor = &floor;
  room.audioFalloffDistance = 60;
  float now = 10;
  glm::vec3 focus{0, 0, 0};
  Generator::bindings.realTime = [&now] { return now; };
  Generator::bindings.cameraFocus = [&focus] { return focus; };
  Generator::bindings.random = [](float low, float) { return low; };
  // Without sources nothing plays, but the spacing still counts from the try.
  room.PlaySound();
  EXPECT_FLOAT_EQ(room.lastSoundPlayTime, 10);
  now = 11;
  // One second after the last try is too soon, and a refused try must not move the stored time. At
  // 11.6 s the gap is 1.6 s, counted from 10, and the try goes through.
  room.PlaySound();
  EXPECT_FLOAT_EQ(room.lastSoundPlayTime, 10);
  now = 11.6f;
  room.PlaySound();
  EXPECT_FLOAT_EQ(room.lastSoundPlayTime, 11.6f);
  // A sped-up room sounds less often: a draw above its timespan stays silent.
  room.timespan = 2;
  Generator::bindings.random = [](float, float high) { return high; };
  // 8.4 s after the last try the spacing is long over, so only the high draw against the 2 s
  // timespan can keep the room silent.
  now = 20;
  room.PlaySound();
  EXPECT_FLOAT_EQ(room.lastSoundPlayTime, 11.6f);
}

TEST_F(GeneratorTest, TheLockShowsByBuildStateAndRenovationLevel) {
  Generator& room = AddRoom(1);
  engine::Object& content = ActiveScene().CreateObject("Content");
  engine::Object& cashLock = ActiveScene().CreateObject("LockCash");
  engine::Object& levelLock = ActiveScene().CreateObject("LockLevel");
  room.groupContent = &content;
  room.groupLockByCash = &cashLock;
  room.groupLockByRenovation = &levelLock;
  // The room asks for renovation level 2 while the hotel is at 1, so the level lock shows and
  // hides the cash lock; only one of the two is up at a time.
  room.generatorPrestige = 2;
  WakeRooms();
  room.RefreshShownValues();
  EXPECT_FALSE(content.ActiveSelf());
  EXPECT_FALSE(cashLock.ActiveSelf());
  EXPECT_TRUE(levelLock.ActiveSelf());
  room.generatorPrestige = 1;
  room.RefreshShownValues();
  EXPECT_TRUE(cashLock.ActiveSelf());
  EXPECT_FALSE(levelLock.ActiveSelf());
  // No refresh is called here: building has to switch the shown groups by itself.
  room.Unlock();
  EXPECT_TRUE(content.ActiveSelf());
  EXPECT_FALSE(cashLock.ActiveSelf());
}

TEST_F(GeneratorTest, ARoomLeavesTheHubsListsWhenDestroyed) {
  Generator& room = AddRoom(1);
  WakeRooms();
  room.Unlock();
  ASSERT_EQ(Generator::generatorItemsAvailable.size(), 1u);
  engine::Destroy(room.GetObject());
  // The frame lets the destruction run its course before the lists are read. They are static and
  // outlive the room, so an entry left behind would point to an object that is gone.
  Frames(1);
  EXPECT_THAT(Generator::generators, IsEmpty());
  EXPECT_THAT(Generator::generatorItemsAvailable, IsEmpty());
  EXPECT_EQ(Generator::generatorItemCountCurrent, 0);
}

}  // namespace
}  // namespace paw::testing
