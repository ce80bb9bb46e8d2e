/*
 * Drives the game's service adapters through the hub fixture, with recording fakes in place of the
 * platform services. A test sets up a fake's answers, then either calls an adapter or raises a
 * platform event through the fake, and compares what the fakes recorded with the state left in the
 * cache and the hub. Start-up work runs in Wake or in the first Frames call, so whatever the
 * adapters read at start has to be set before that. Expected strings such as "Show DogShow" are
 * the fakes' own joined form of the call's arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>

#include "game/core/hub_fixture.h"
#include "game/services/game_services_manager.h"
#include "game/ui/ui_manager.h"

namespace paw::testing {
namespace {

using namespace std::chrono;
using platform::ProgressionStatus;

TEST_F(HubTest, EachPlacementGrantsItsOwnReward) {
  GameManager& hub = Wake();
  EXPECT_EQ(ads.creditRequests, 1);  // the hub asks for offerwall credits when the scene starts
  std::vector<std::string> granted;
  // The returned closure owns a copy of the name, because the parameter is gone by the time the
  // hook runs; the list is shared by reference and outlives the hook calls below.
  auto record = [&granted](std::string name) { return [&granted, name] { granted.push_back(name); }; };
  adsManager->hooks.instantCash = record("cash");
  adsManager->hooks.instantGuest = record("guests");
  adsManager->hooks.instantComplete = record("complete");
  adsManager->hooks.quizPrepare = record("quiz");
  adsManager->hooks.dogShowFreeTry = record("show");
  adsManager->hooks.dogShowSecondChance = record("second chance");
  struct Case {
    const char* placement;
    const char* reward;  // the hook called, or empty for none
  };
  for (const auto& [placement, reward] : {
           Case{"InstantCash", "cash"}, Case{"InstantGuest", "guests"}, Case{"InstantComplete", "complete"},
           Case{"Quiz", "quiz"}, Case{"DogShow", "show"}, Case{"DogShowSecondChance", "second chance"},
           Case{"Boost2x", ""}, Case{"MarketingBoost", ""}, Case{"AwayBonus2x", ""},
           Case{"instantcash", ""},  // names are compared exactly
       }) {
    granted.clear();
    adsManager->RewardForAd(placement);
    // Comparing the whole list catches a missing grant as well as a second hook fired by the same
    // placement.
    EXPECT_EQ(granted, *reward ? std::vector<std::string>{reward} : std::vector<std::string>{}) << placement;
    // The reward is reported even for a placement that calls no hook, such as the misspelt
    // "instantcash".
    EXPECT_EQ(analytics.ads.back(), std::string("RewardReceived ") + placement);
  }
  // Two boost grants: 30 minutes.
  EXPECT_EQ(hub.boosts.marketingBoostTimeRemaining, minutes(30));
  // The quiz opens at once: its date lies a day in the past, in local time.
  auto quiz = Cache::LoadDateTime("QuizNextDate", engine::MinDateTime(engine::DateTimeKind::Utc));
  // The fallback passed to the load has the Utc kind, so a missing cache entry would fail here
  // instead of passing as a date.
  EXPECT_EQ(quiz.kind, engine::DateTimeKind::Local);
  auto localNow = floor<microseconds>(world->GetClock().NowLocal());
  EXPECT_EQ(quiz.fields, localNow - days(1));
  EXPECT_EQ(hub.loaded.quizNextDate, quiz);
}

// Amounts are percentages: 150 becomes a factor of 1.5. Reading runs through the groups in order
// and stops at "Mystery", which has no amount, so "Boost2x" keeps its 3 although its 200 would
// have given 2.
TEST_F(HubTest, RewardFactorsComeFromThePlacementsUntilOneIsUnknown) {
  UIManager& ui = ActiveScene().CreateObject("UI Manager").AddComponent<UIManager>();
  ui.rewardButtonGroups = {{"InstantCash"}, {"Mystery"}, {"Boost2x", 3}};
  ads.amounts = {{"InstantCash", 150}, {"Boost2x", 200}};
  // Must be set before the first frame, since the adapter fills in the factors when it starts.
  adsManager->uiManager = &ui;
  Frames(1);  // the adapter's start
  EXPECT_FLOAT_EQ(ui.rewardButtonGroups[0].rewardFactor, 1.5f) << "written into the UI manager's own group";
  EXPECT_FLOAT_EQ(adsManager->GetRewardFactor("InstantCash"), 1.5f);
  EXPECT_FLOAT_EQ(adsManager->GetRewardFactor("Boost2x"), 3);  // after the unknown one: kept
  ui.rewardButtonGroups[2].rewardFactor = 4;
  EXPECT_FLOAT_EQ(adsManager->GetRewardFactor("Boost2x"), 4) << "one source: the group itself";
  // A placement without a group gets the neutral factor 1.
  EXPECT_FLOAT_EQ(adsManager->GetRewardFactor("Nowhere"), 1);

  // Videos count as available in the fake by default, so the cap alone stops the quiz ad; it is
  // logged as a failed show and never reaches the ad service.
  ads.capped = {"Quiz"};
  adsManager->ShowRewardedAd("Quiz");
  adsManager->ShowRewardedAd("DogShow");
  EXPECT_EQ(ads.shown, std::vector<std::string>{"DogShow"});
  EXPECT_EQ(analytics.ads, (std::vector<std::string>{"FailedShow Quiz", "Show DogShow"}));
}

// 21 videos cross the threshold twice, at 10 and 20. Each crossing sends two events: one with the
// running total in its name, and one plain "AdView" whose value stays 10.
TEST_F(HubTest, EveryTenthVideoIsReportedAsAnAdView) {
  Wake();
  for (int video = 1; video <= 21; ++video) {
    ads.events.rewarded("Nothing");
    // Checking after the 11th video too shows that the event is sent on the tenth itself and not
    // repeated by the next one.
    if (video == 10 || video == 11) {
      EXPECT_EQ(attribution.events, (std::vector<std::string>{"AdView10", "AdView=10"})) << video;
    }
  }
  EXPECT_EQ(attribution.events, (std::vector<std::string>{"AdView10", "AdView=10", "AdView20", "AdView=10"}));
  EXPECT_EQ(Cache::LoadInt("TotalRewardedAdsWatched", 0), 21);
  EXPECT_EQ(Cache::LoadInt("TodayRewardedAdsWatched", 0), 21);

  std::string toast;
  adsManager->hooks.showMessage = [&toast](std::string_view text) { toast = text; };
  ads.events.showFailed();
  EXPECT_EQ(toast, "<size=125%>NO REWARD</size>\n<alpha=#aa>Make sure you finish the video!");
  ads.events.segmentReceived("whales");
  EXPECT_EQ(Cache::LoadString("AdSegment", ""), "whales");
}

// An unreadable amount ("x") and a zero give neither gems nor a banner. After that 25 and 5 add up
// to 30, with the second event carrying no total of its own.
TEST_F(HubTest, OfferwallCreditsBecomeGemsOnlyWhenReadable) {
  GameManager& hub = Wake();
  std::string banner;
  adsManager->hooks.showOfferwallBonus = [&banner](std::string_view text, float) { banner = text; };
  ads.events.offerwallCredited({{"credits", "x"}, {"totalCredits", "9"}});
  ads.events.offerwallCredited({{"credits", "0"}});
  EXPECT_EQ(hub.economy.gem, 0);
  EXPECT_TRUE(banner.empty());
  ads.events.offerwallCredited({{"credits", "25"}, {"totalCredits", "25"}});
  ads.events.offerwallCredited({{"credits", "5"}});
  EXPECT_EQ(hub.economy.gem, 30);
  EXPECT_EQ(Cache::LoadInt("OfferwallCreditsTotal", 0), 30);
  // The banner shows the latest credit, 5, and not the running total of 30.
  EXPECT_EQ(
      banner,
      "<sprite name=gem> <size=150%><color=#FFFFFF>5<size=1>\n\n<size=100%><color=#FFFFFF><alpha=#aa>FROM OFFERS");
  EXPECT_EQ(analytics.resources.back().itemType, "Offerwall");
  EXPECT_EQ(analytics.designs.back(), "Offerwall:OfferComplete");
}

TEST(AnalyticsManagerTest, AgeBandsMeetAtTheirEdges) {
  struct Case {
    int age;
    const char* band;
  };
  // Neighbouring ages such as 10 and 11 or 25 and 26 pin both sides of a switch, so moving that
  // boundary by one year fails. Ages beyond the scale, -3 and 120, fall into the outermost bands.
  for (const auto& [age, band] :
       {Case{-3, "0-9"}, Case{10, "0-9"}, Case{11, "10-13"}, Case{14, "10-13"}, Case{15, "14-17"}, Case{18, "14-17"},
        Case{19, "18-24"}, Case{25, "18-24"}, Case{26, "25-34"}, Case{45, "35-44"}, Case{46, "45-54"},
        Case{55, "45-54"}, Case{56, "55-95"}, Case{120, "55-95"}}) {
    EXPECT_EQ(AgeBand(age), band) << age;
  }
}

// The first empty level ends the list: with level two empty, "Step" is dropped. A score of -1
// means no score, while 0 is sent as a real one.
TEST_F(HubTest, ProgressionEventsSendTheLevelsUpToTheFirstEmptyOne) {
  AnalyticsManager::EventProgression(ProgressionStatus::Start, "Tutorial", "", "Step", -1);
  AnalyticsManager::EventProgression(ProgressionStatus::Complete, "Show", "Hold", "", 0);
  AnalyticsManager::EventProgression(ProgressionStatus::Fail, "Show", "Hold", "Round2", 17);
  ASSERT_EQ(analytics.progressions.size(), 3u);
  // Refers into the fake's vector, so it must not be used once another progression event has been
  // recorded, which may move the elements.
  const auto& one = analytics.progressions[0];
  EXPECT_EQ(one.level1, "Tutorial");
  EXPECT_TRUE(one.level2.empty() && one.level3.empty());
  EXPECT_FALSE(one.score);
  EXPECT_EQ(analytics.progressions[1].level2, "Hold");
  EXPECT_TRUE(analytics.progressions[1].level3.empty());
  EXPECT_EQ(analytics.progressions[1].score, 0);
  EXPECT_EQ(analytics.progressions[2].level3, "Round2");
  EXPECT_EQ(analytics.progressions[2].score, 17);
  // The completed "Show" above sent nothing to attribution; completing "UPGRADE_8" does, under the
  // name "TutorialComplete".
  EXPECT_TRUE(attribution.events.empty());
  AnalyticsManager::EventProgression(ProgressionStatus::Complete, "UPGRADE_8", "", "", -1);
  EXPECT_EQ(attribution.events, std::vector<std::string>{"TutorialComplete"});
}

TEST_F(HubTest, DayRemindersAreRebuiltAtStartWithTextsForThePlayersDays) {
  // The cache maps a reminder's key to the id it was scheduled under, so this finds the latest
  // reminder for a key even when older ones are still pending.
  auto find = [this](std::string_view key) { return notifications.Find(Cache::LoadString(key, "")); };
  // Saved before the first frame because the reminders are scheduled, and their texts picked, when
  // the adapters start.
  Cache::SaveInt("UserDaysDistinct", 1);
  Frames(1);  // the adapters start
  ASSERT_EQ(notifications.pending.size(), 12u);
  const auto* first = find("NotificationDay1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->content.title, "New dog breed at the hotel! 🤯");
  EXPECT_EQ(first->content.body, "Tap to see which one! 🐶");
  EXPECT_EQ(first->content.category, "day");
  // Exact equality relies on the world's clock not being advanced between scheduling and this
  // check.
  EXPECT_EQ(first->fireTime, world->GetClock().NowUtc() + days(1));
  const auto* last = find("NotificationDay15");
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->fireTime, world->GetClock().NowUtc() + days(15));
  EXPECT_EQ(last->content.title, "Boss! We have a lot of cash now! 💰");
  // The quiz at the next local noon: 10:00 local now, so 12:00 local today, 17:00 UTC.
  const auto* quiz = find("NotificationQuiz");
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->fireTime, sys_days(year(2026) / 12 / 29) + hours(17));
  EXPECT_EQ(quiz->content.title, "Hey boss! We have a new dog quiz waiting for you! 💡");

  Cache::SaveInt("UserDaysDistinct", 2);
  notificationManager->ScheduleDayNotifications();
  EXPECT_EQ(find("NotificationDay1")->content.title, "Hey boss! We need your opinion on something! 💡");
  EXPECT_EQ(find("NotificationDay1")->content.body, "What should we add to our hotel next? 🤔");
  EXPECT_EQ(notifications.pending.size(), 12u + 6u);  // the five with their own cancel are replaced
}

TEST_F(HubTest, RepeatingRemindersKeepTheirIdAndAreListedUntilCancelled) {
  auto content = NotificationManager::NotificationContent("Weekly", "Come back", "day");
  // The interval of seven days is kept as given, whereas the five seconds below are raised to one
  // minute.
  notificationManager->ScheduleRepeatLocalNotification("NotificationWeekly", content, hours(2), days(7));
  notificationManager->ScheduleRepeatLocalNotification("NotificationOften", content, hours(1), seconds(5));
  auto pending = notificationManager->GetPendingLocalNotifications();
  ASSERT_GE(pending.size(), 2u);
  const auto weekly = std::find_if(pending.begin(), pending.end(),
                                   [](const auto& n) { return n.id == Cache::LoadString("NotificationWeekly", ""); });
  ASSERT_NE(weekly, pending.end());
  EXPECT_EQ(weekly->fireTime, world->GetClock().NowUtc() + hours(2));
  EXPECT_EQ(weekly->repeatEvery, days(7));
  EXPECT_EQ(notifications.Find(Cache::LoadString("NotificationOften", ""))->repeatEvery, minutes(1))
      << "no system repeats more often than once a minute";
  notificationManager->CancelLocalNotification("NotificationWeekly");
  // The earlier list is a copy, so its size is still the count before the cancel; exactly one
  // entry may go.
  EXPECT_EQ(notificationManager->GetPendingLocalNotifications().size(), pending.size() - 1);
}

// A request made before sign-in turns into a sign-in call, one for each request.
TEST_F(HubTest, GameServiceScreensBeforeSignInStartTheSignInInstead) {
  FakeGameServices gameServices;
  auto& manager = ActiveScene().CreateObject("game services").AddComponent<GameServicesManager>(gameServices);
  manager.ShowAchievements();
  manager.ShowLeaderboard("Dog Show", platform::LeaderboardScope::Week);
  EXPECT_EQ(gameServices.calls, (std::vector<std::string>{"sign in", "sign in"}));
  gameServices.signedIn = true;
  gameServices.calls.clear();
  manager.ShowAchievements();
  manager.ShowLeaderboards();
  manager.ReportScore("Dog Trivia Quiz", 7);
  // The middle entry ends in a space because the general leaderboard screen passes an empty id,
  // which the fake appends as it is.
  EXPECT_EQ(gameServices.calls, (std::vector<std::string>{"achievements", "leaderboard ", "score Dog Trivia Quiz 7"}));
  // The manager lives in the scene but was given a fake local to this test, so it is destroyed,
  // and a frame run, before the fake goes out of scope.
  engine::Destroy(manager.GetObject());
  Frames(1);
}

}  // namespace
}  // namespace paw::testing
