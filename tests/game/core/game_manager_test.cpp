/*
 * Takes a hub through loads, pauses, resumes and quits on a virtual clock and checks what reaches
 * its economy, the save store and the fake services. Values meant for the load are stored through
 * Cache before Wake, because Wake is what reads them. Later checks use either Cache, which shows
 * the store's current values, or OnDisk, which shows what a write has put in the file. Moving the
 * wall clock between a pause and a resume stands for time spent away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>

#include "game/core/hub_fixture.h"
#include "game/core/ombrix_save.h"
#include "game/ui/progress.h"

namespace paw::testing {
namespace {

using namespace std::chrono;
using platform::ResourceFlow;

TEST_F(HubTest, CurrenciesAreStoredAtOnceAndNeverOverflowOrGoNegative) {
  GameManager& hub = Wake();
  EXPECT_TRUE(hub.economy.cash == Ombrix(1000));
  hub.EarnCash(Ombrix(500));
  // A NaN amount is ignored, so the stored sum is 1000 + 500 = 1500.
  hub.EarnCash(Ombrix::NaN());
  EXPECT_TRUE(Cache::LoadCash("Cash", Ombrix()) == Ombrix(1500));
  // Spending more than is held empties the balance instead of failing: 1500 - 2000 gives 0.
  hub.SpendCash(Ombrix(2000));
  EXPECT_TRUE(hub.economy.cash == Ombrix(0));
  hub.SpendCash(Ombrix::NaN());
  // Setting NaN must leave the balance alone too, since a NaN once stored would spoil every later
  // sum.
  hub.SetCash(Ombrix::NaN());
  EXPECT_FALSE(hub.economy.cash.isNaN);

  hub.EarnGem(INT_MAX - 1, "Store", "Pack");
  // INT_MAX - 1 plus 5 would overflow an int, so the balance stops at INT_MAX.
  hub.EarnGem(5, "Mission", "3");
  EXPECT_EQ(hub.economy.gem, INT_MAX);
  EXPECT_EQ(Cache::LoadInt("Gem", 0), INT_MAX);
  hub.SpendGem(INT_MAX, "Store", "Pack");
  hub.SpendGem(10, "Store", "Pack");
  EXPECT_EQ(hub.economy.gem, 0);
  // Clamped changes are reported as well: two earnings and two spends make four entries, and the
  // last is the spend made with no gems left.
  ASSERT_EQ(analytics.resources.size(), 4u);
  EXPECT_EQ(analytics.resources[1].flow, ResourceFlow::Source);
  EXPECT_EQ(analytics.resources[1].currency, "Gems");
  EXPECT_EQ(analytics.resources[1].itemType, "Mission");
  EXPECT_EQ(analytics.resources[3].flow, ResourceFlow::Sink);

  hub.EarnTicket(2, "Pack", "Ticket");
  EXPECT_EQ(Cache::LoadInt("DogShowTickets", 0), 2);
  Cache::SaveInt("DogShowTickets", 1);
  hub.SpendTicket(3, "DogShow", "Try");
  EXPECT_EQ(Cache::LoadInt("DogShowTickets", 0), 0);
  // Tickets are taken from the store at each call. A count kept since the last spend would give 1
  // here, and adding 1 to INT_MAX without a clamp would overflow.
  Cache::SaveInt("DogShowTickets", INT_MAX);
  hub.EarnTicket(1, "Pack", "Ticket");
  EXPECT_EQ(Cache::LoadInt("DogShowTickets", 0), INT_MAX);
  EXPECT_EQ(analytics.resources.back().currency, "Ticket");
}

TEST_F(HubTest, TheTickWritesEveryMinuteAndAfterARequest) {
  Wake();
  auto woke = cache->lastLocalSyncTime;
  // Half a second short of the minute nothing is written and no file exists yet; the next second
  // crosses it, at 60.5 s.
  RunFor(59.5);
  EXPECT_EQ(cache->lastLocalSyncTime, woke);
  EXPECT_FALSE(OnDisk().Loaded());
  RunFor(1);
  EXPECT_TRUE(OnDisk().Loaded());
  auto firstWrite = cache->lastLocalSyncTime;
  EXPECT_GT(firstWrite, woke);
  RunFor(10);
  EXPECT_EQ(cache->lastLocalSyncTime, firstWrite);
  // Only ten seconds have passed since the last write, so a new one within a second must come from
  // this request, which is cleared once served.
  cache->syncInQueue = true;
  RunFor(1);
  EXPECT_GT(cache->lastLocalSyncTime, firstWrite);
  EXPECT_FALSE(cache->syncInQueue);
}

TEST_F(HubTest, PlayDaysCountOncePerLocalCalendarDay) {
  // 04:50 UTC is 23:50 local.
  SetUtc(sys_days(year(2026) / 12 / 30) + hours(4) + minutes(50));
  GameManager* hub = &Wake();
  EXPECT_EQ(Cache::LoadInt("UserDaysDistinct", 0), 1);
  EXPECT_TRUE(hub->calendar.dailyRewardPending);
  Unload();
  // 23:50 becomes 23:55 local, so this load falls on the day already counted.
  clockSource->MoveWall(5 * 60);
  hub = &Wake();
  EXPECT_EQ(Cache::LoadInt("UserDaysDistinct", 0), 1);  // still the same local day
  EXPECT_TRUE(hub->calendar.dailyRewardPending);        // its tile was not claimed: it still waits
  hub->ClaimDailyReward();
  Unload();
  hub = &Wake();
  EXPECT_FALSE(hub->calendar.dailyRewardPending);  // claimed today
  EXPECT_TRUE(hub->calendar.dailyRewardTodayClaimed);
  Unload();
  // 23:55 becomes 00:05 local. UTC goes from 04:55 to 05:05 on the same date, so a count based on
  // UTC dates would miss the new day.
  clockSource->MoveWall(10 * 60);  // past local midnight, while the UTC date stays
  hub = &Wake();
  EXPECT_EQ(Cache::LoadInt("UserDaysDistinct", 0), 2);
  EXPECT_EQ(hub->calendar.dailyRewardDayToShow, 2);
  // A resume after midnight counts no day.
  world->ApplicationPause(true);
  // A whole day passes while paused, yet the count stays at 2, because days are counted when a hub
  // loads.
  clockSource->MoveWall(24 * 3600);
  world->ApplicationPause(false);
  RunFor(2);
  EXPECT_EQ(Cache::LoadInt("UserDaysDistinct", 0), 2);
}

TEST_F(HubTest, TheAwayBonusPaysForTheTimeAwayUpToTheCap) {
  Cache::SaveInt("Prestige", 2);  // the first-time tutorial is done
  GameManager& hub = Wake(Ombrix(10));
  struct Case {
    double awaySeconds;
    int64_t paid;
    int welcomeBacks;
  };
  // The cases share one hub and build on each other: an amount that was not claimed stays until a
  // longer absence replaces it. The cap is 10 hours, so 10 × 36,000 s × 0.75 = 270,000. An absence
  // under 120 s neither pays nor opens the welcome.
  for (const auto& [awaySeconds, paid, opened] : {
           Case{119, 0, 0}, Case{120, 900, 1},  // 10 per second × 120 s × 0.75
           Case{30 * 3600, 270'000, 1},         // as for 10 hours
           Case{-3600, 270'000, 0},             // the clock was set back: the last amount still waits
           Case{60, 270'000, 0},                // a short break keeps it too
           Case{1e9, 270'000, 1},               // far ahead: still the cap
       }) {
    // Reset for each case, so the count tells whether this very resume opened the welcome.
    welcomeBacks = 0;
    world->ApplicationPause(true);
    clockSource->MoveWall(awaySeconds);
    world->ApplicationPause(false);
    EXPECT_TRUE(Near(hub.lifecycle.awayBonusAmount, static_cast<double>(paid)))
        << awaySeconds << " s: " << hub.lifecycle.awayBonusAmount.ToString();
    EXPECT_EQ(welcomeBacks, opened) << awaySeconds;
  }

  // The doubled claim flies to the counter and lands 1.3 s later, once.
  world->ApplicationPause(true);
  // One hour away is worth 10 × 3600 × 0.75 = 27,000, and the factor 2 makes it 54,000.
  clockSource->MoveWall(3600);
  world->ApplicationPause(false);
  Ombrix before = hub.economy.cash;
  hub.GetAwayBonus(2);
  // The second claim must find nothing left to pay; otherwise the counter would end 108,000
  // higher.
  hub.GetAwayBonus(2);
  RunFor(1.2);
  EXPECT_TRUE(hub.economy.cash == before);
  // 1.2 s plus 0.2 s passes the landing at 1.3 s, so the cash arrives between the two checks.
  RunFor(0.2);
  EXPECT_TRUE(hub.economy.cash == before + Ombrix(54'000)) << hub.economy.cash.ToString();
}

TEST_F(HubTest, TheLoadKeepsTheSavedRoomsForTheNextWrite) {
  // What the store holds before the hub loads: the scene's rooms, none built.
  const std::vector<Cache::GeneratorState> saved = {{true, 10, 2, 1}, {true, 1, 1, 0}};
  cache->generatorStates = saved;
  cache->SaveGeneratorStates();
  // Blanks the rooms in memory after storing them, so the states found after Wake must have been
  // read back from the store.
  cache->generatorStates = std::vector<Cache::GeneratorState>(2);
  Wake();
  EXPECT_EQ(cache->generatorStates, saved);
  world->ApplicationPause(true);
  // Blanked again before the store is reopened, so a match proves that the pause wrote the loaded
  // rooms and not empty ones.
  cache->generatorStates = std::vector<Cache::GeneratorState>(2);
  cache->Reopen();
  cache->LoadGeneratorStates();
  EXPECT_EQ(cache->generatorStates, saved) << "the write on pause stored the rooms as they were loaded";
}

TEST_F(HubTest, RoomsOfLaterLevelsThanTheSavedOneLoadUnbuiltAndTheRestOfTheSaveStays) {
  // A save whose level is below its built rooms' (a soft renovation downward, a cloud copy, an edit).
  tables.rooms.resize(2);
  // The second room belongs to level 3: a save at level 2 loads it as a default state, while level
  // 3 keeps it as 40, 8, 3.
  tables.rooms[1].generatorPrestige = 3;
  const std::vector<Cache::GeneratorState> saved = {{true, 10, 2, 1}, {true, 40, 8, 3}};
  struct Case {
    int level;
    bool laterRoomKept;
  };
  for (const Case& c : {Case{2, false}, Case{3, true}}) {
    // Everything is stored again for each case, because the write on pause in the case before has
    // replaced the saved rooms.
    Cache::SaveInt("Prestige", c.level);
    Cache::SaveCash("Cash", Ombrix(5000));
    cache->generatorStates = saved;
    cache->SaveGeneratorStates();
    GameManager& hub = Wake();
    EXPECT_EQ(hub.economy.currentPrestige, c.level);
    EXPECT_TRUE(hub.economy.cash == Ombrix(5000));
    // The first room and the cash are expected unchanged at both levels, so dropping a later room
    // must not reset the rest of the save.
    const std::vector<Cache::GeneratorState> loaded = {saved[0], c.laterRoomKept ? saved[1] : Cache::GeneratorState{}};
    EXPECT_EQ(cache->generatorStates, loaded) << "level " << c.level;
    // The next write stores the rooms as they were loaded.
    world->ApplicationPause(true);
    cache->generatorStates = std::vector<Cache::GeneratorState>(2);
    cache->Reopen();
    cache->LoadGeneratorStates();
    EXPECT_EQ(cache->generatorStates, loaded) << "level " << c.level;
    world->ApplicationPause(false);
    Unload();
  }
}

TEST_F(HubTest, ReturnsDuringTheTutorialPayNothingButStartANewShowDay) {
  // No level is stored, so the hub starts inside the tutorial. Outside it, twelve hours at 10 per
  // second would pay the full cap of 270,000.
  GameManager& hub = Wake(Ombrix(10));
  EXPECT_EQ(newEventDays, 0);  // the start shows nothing while the tutorial runs
  EXPECT_EQ(attribution.connects, 1);
  world->ApplicationPause(true);
  clockSource->MoveWall(12 * 3600);  // 15:00 UTC to 03:00 the next UTC day
  world->ApplicationPause(false);
  EXPECT_EQ(newEventDays, 1);
  EXPECT_EQ(attribution.connects, 2);  // renewed on every resume
  EXPECT_TRUE(hub.lifecycle.awayBonusAmount == Ombrix(0));
  EXPECT_EQ(welcomeBacks, 0);
}

TEST_F(HubTest, PauseAndQuitStoreTheLastSeenTimeTheReminderAndFlyingCashBeforeTheWrite) {
  GameManager& hub = Wake();
  // The 250 are still on their way when the pause comes. The pause has to credit them before it
  // writes, or they would be lost if the app never came back.
  hub.EarnCashAfterFlight(Ombrix(250));
  world->ApplicationPause(true);
  // Reads the file itself and not the store in memory, so a value set after the write would be
  // missing here.
  engine::SaveFile disk = OnDisk();
  ASSERT_TRUE(disk.Loaded());
  auto lastSeen = disk.LoadDateTime("LastSeenDate");
  ASSERT_TRUE(lastSeen);
  EXPECT_EQ(lastSeen->fields, Now());
  auto reminder = disk.LoadString("NotificationHotelClose");
  ASSERT_TRUE(reminder);
  const auto* scheduled = notifications.Find(*reminder);
  ASSERT_NE(scheduled, nullptr);
  // The reminder fires ten hours after the pause, which is also when the away bonus stops growing.
  EXPECT_EQ(scheduled->fireTime, world->GetClock().NowUtc() + hours(10));
  EXPECT_EQ(scheduled->content.title, "Hey boss! Our earnings are piling up! 💰");
  auto savedCash = LoadTypeOmbrix(disk.LoadRecord("Cash").value_or(engine::SaveRecord{}));
  ASSERT_TRUE(savedCash);
  EXPECT_TRUE(*savedCash == Ombrix(1250));
  // The flight that was credited early adds nothing when it lands.
  world->ApplicationPause(false);
  RunFor(2);
  EXPECT_TRUE(hub.economy.cash == Ombrix(1250));

  // Coins in flight when the scene goes are credited too.
  hub.EarnCashAfterFlight(Ombrix(50));
  Unload();
  EXPECT_TRUE(Cache::LoadCash("Cash", Ombrix()) == Ombrix(1300));

  // Moves the time on, so the date written by the quit can be told from the one written by the
  // pause.
  clockSource->MoveWall(60);
  Wake();
  world->ApplicationQuit();
  EXPECT_EQ(OnDisk().LoadDateTime("LastSeenDate")->fields, Now());
  auto earnings = std::count_if(notifications.pending.begin(), notifications.pending.end(),
                                [](const auto& n) { return n.content.category == "earnings"; });
  EXPECT_EQ(earnings, 1);  // each pause or quit replaces the last one
  // The stored id must belong to the newest reminder, since the next pause or quit needs it to
  // replace that one.
  EXPECT_EQ(OnDisk().LoadString("NotificationHotelClose"), notifications.pending.back().id);
}

TEST_F(HubTest, ASaveLeftInsideTheTutorialLoadsAsAFreshGame) {
  // Level 1 means the tutorial was not finished, so the load drops the 5000 cash and the shown
  // instructions and starts with the usual 1000.
  Cache::SaveInt("Prestige", 1);
  Cache::SaveCash("Cash", Ombrix(5000));
  Cache::SaveStringList("InstructionsShown", std::vector<std::string>{"WELCOME", "WELCOME_4"});
  GameManager& hub = Wake();
  EXPECT_TRUE(hub.economy.cash == Ombrix(1000));
  EXPECT_TRUE(hub.loaded.instructionsShown.empty());
  EXPECT_FALSE(hub.loaded.ftueDone);
  EXPECT_EQ(Cache::LoadInt("GameVersionCodeFirstPlayed", 0), kVersionCode);
  EXPECT_EQ(Cache::LoadInt("UserDaysDistinct", 0), 1);
}

TEST_F(HubTest, TheLoadReadsTheSaveAndBringsLevelsIntoRange) {
  // The fixture sets up six levels, so 99 is brought down to 6; the -4 gems below are raised to 0.
  Cache::SaveInt("Prestige", 99);
  Cache::SaveCash("Cash", Ombrix(5000));
  Cache::SaveInt("Gem", -4);
  Cache::SaveInt("VolumeMusic", 3);
  Cache::SaveBool("DoubleTapToZoom", true);
  Cache::SaveInt("YearBorn", 1971);  // 55 in 2026
  Cache::SaveString("HotelName", "BARKLEY");
  Cache::SaveInt("FrameRateMax", 120);
  auto expiry = Now() + minutes(20);
  Cache::SaveDateTime("MarketingBoostExpiryDate", engine::DateTime::Utc(expiry));
  Cache::SaveDateTime("SpeedBoostExpiryDate", engine::DateTime::Utc(Now() + seconds(90)));
  GameManager& hub = Wake();
  EXPECT_TRUE(hub.loaded.ftueDone);
  EXPECT_EQ(hub.economy.currentPrestige, 6);
  EXPECT_TRUE(hub.economy.cash == Ombrix(5000));
  EXPECT_EQ(hub.economy.gem, 0);
  EXPECT_EQ(hub.economy.permanentX2Boost, 2);
  EXPECT_EQ(staffShown, 1) << "the interface shows the staff as hired";
  // No sound volume was stored and the fallback here is 0, so 10 shows that the load wrote its own
  // default into the store.
  EXPECT_EQ(Cache::LoadInt("VolumeSound", 0), 10);
  EXPECT_EQ(hub.loaded.volumeMusic, 3);
  EXPECT_TRUE(hub.loaded.doubleTapToZoom);
  EXPECT_EQ(hub.loaded.hotelName, "BARKLEY");
  // A rate between two steps takes the lower one: 100 gives 1 although 120 gives 2, and 45 falls
  // to 0.
  EXPECT_EQ(hub.GetRefreshRateIndex(120), 2);
  EXPECT_EQ(hub.GetRefreshRateIndex(100), 1);
  EXPECT_EQ(hub.GetRefreshRateIndex(45), 0);
  EXPECT_EQ(analytics.dimension, "45-54");
  EXPECT_EQ(hub.economy.marketingBoost, 2);
  EXPECT_EQ(hub.boosts.marketingBoostTimeRemaining, minutes(20));
  EXPECT_EQ(hub.boosts.speedBoost, 1.5f);
  // The speed boost of 1.5 is kept out of this product, which would otherwise be 6.
  EXPECT_FLOAT_EQ(hub.economy.multiplierGlobal, 4);  // boost 2 × staff 2
  // 91 s is just past the 90 s left on the speed boost, which then falls back to 1.
  RunFor(91);
  EXPECT_EQ(hub.boosts.speedBoost, 1);
}

TEST_F(HubTest, AMilestoneWithoutABindingPaysItsGemsThroughTheHub) {
  GameManager& hub = Wake();
  engine::Object& o = ActiveScene().CreateObject("Milestones");
  ProgressMilestone& bar = o.AddComponent<ProgressMilestone>();
  engine::Object& bubble = ActiveScene().CreateObject("Bubble", &o);
  bar.milestones.push_back({.requirement = 3, .rewardAmount = 2, .rewardBubble = &bubble});
  // 5 passes the requirement of 3 and pays 2 gems. The step to 6 must not pay again, so the total
  // stays at 2.
  bar.SetProgress(5);
  bar.SetProgress(6);
  EXPECT_EQ(hub.economy.gem, 2);
  EXPECT_FALSE(bubble.ActiveSelf());
  ASSERT_FALSE(analytics.resources.empty());
  EXPECT_EQ(analytics.resources.back().itemType, "Quiz") << "the same tags for every kind of bar";
  EXPECT_EQ(analytics.resources.back().itemId, "CorrectAnswer");
}

TEST_F(HubTest, MarketingBoostGrantsAddUpToTheirCap) {
  GameManager& hub = Wake();
  hub.AddMarketingBoost();
  RunFor(30);
  hub.AddMarketingBoost();
  // Each grant adds 15 minutes to what is left: 15:00 less 30 s, plus 15:00, is 29:30.
  EXPECT_EQ(hub.boosts.marketingBoostTimeRemaining, minutes(29) + seconds(30));
  // Seven more grants would make 134.5 minutes, so the cap of 120 minutes, or 7200 s, takes
  // effect.
  for (int i = 0; i < 7; ++i) hub.AddMarketingBoost();
  EXPECT_EQ(hub.boosts.marketingBoostTimeRemaining, minutes(120));
  EXPECT_EQ(Cache::LoadInt("MaxMarketingBoostTime", 0), 7200);
  EXPECT_EQ(hub.economy.marketingBoost, 2);
  // Moving the wall clock changes nothing by itself; the second that follows lets the hub notice
  // that the boost has run out.
  clockSource->MoveWall(7200);
  RunFor(1);
  EXPECT_EQ(hub.economy.marketingBoost, 1);
}

TEST_F(HubTest, AdditiveMarketingBoostClimbsItsTiersAndFallsBackWhenOver) {
  // Switched before Wake, since the hub is made from these tables.
  tables.boost.marketingBoostIsAdditive = true;
  GameManager& hub = Wake();
  // Each grant climbs one tier, with multipliers 2, 3 and 4, and sets the time to 60 minutes
  // instead of adding to it. The fourth finds no higher tier and stays at 3.
  for (int grant = 1; grant <= 4; ++grant) {
    hub.AddMarketingBoost();
    EXPECT_EQ(hub.boosts.marketingBoostTimeRemaining, minutes(60));
  }
  EXPECT_EQ(Cache::LoadInt("MarketingBoostTier", 0), 3);
  EXPECT_EQ(hub.economy.marketingBoost, 4);
  clockSource->MoveWall(3601);
  RunFor(1);
  // The fallback of -1 tells a stored tier of 0 from a missing key.
  EXPECT_EQ(Cache::LoadInt("MarketingBoostTier", -1), 0);
  EXPECT_EQ(hub.economy.marketingBoost, 1);
}

TEST_F(HubTest, RemoteTuningIsReadAgainAtEveryUpdate) {
  // Spaces around a number, an exponent and a leading plus sign are all accepted.
  analytics.remote = {{"earningSpeed", " 1.5e0 "},
                      {"adTimerNoAds", "+45"},
                      {"mPrestige", "1:2:3"},
                      {"packPrices", "10:20:30"},
                      {"gemCashRatio", "fast"}};
  ASSERT_TRUE(analytics.onRemoteValuesUpdated);
  // The update is fired by hand. No hub is woken: the fixture's RemoteConfig component is enough
  // to take the values in.
  analytics.onRemoteValuesUpdated();
  EXPECT_EQ(RemoteConfig::earningSpeed, 1.5f);
  EXPECT_EQ(RemoteConfig::gemCashRatio, 0);  // a text that is not a number
  EXPECT_EQ(RemoteConfig::adTimerNoAds, 45);
  EXPECT_EQ(RemoteConfig::resetOnRenovation, 1);
  EXPECT_EQ(RemoteConfig::prestigeMultipliers, RemoteConfig::kDefaultPrestigeMultipliers);  // three parts: kept
  EXPECT_EQ(RemoteConfig::packPrices, (std::array<int, 3>{10, 20, 30}));
  // Six parts are the right count, but the x among them selects the broken set. A bad pack price
  // brings back the defaults, and 1.5 is no whole number, so the timer becomes 0.
  analytics.remote = {{"mPrestige", "1:50:x:30:30:30"}, {"packPrices", "1:2:three"}, {"adTimerNoAds", "1.5"}};
  analytics.onRemoteValuesUpdated();
  EXPECT_EQ(RemoteConfig::prestigeMultipliers, RemoteConfig::kBrokenPrestigeMultipliers);
  EXPECT_EQ(RemoteConfig::packPrices, RemoteConfig::kDefaultPackPrices);
  EXPECT_EQ(RemoteConfig::adTimerNoAds, 0);
  EXPECT_EQ(RemoteConfig::earningSpeed, 1);  // absent again: its default text
  // A number too large for a float gives no value rather than infinity.
  EXPECT_FALSE(ParseInvariantFloat("1e999"));
}

}  // namespace
}  // namespace paw::testing
