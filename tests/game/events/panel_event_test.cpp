// The dog show on a small stand-in of its panel: the calendar written anew on every new UTC date, a game that
// stops with everything it started when the show closes, note images taken in turn across passes, a won dance
// that ends through the run's one offer like any other game, the game's group shown again by its second
// chance, a run that outlasts its day counting only toward the best ever of its own challenge, a new show
// day's tickets and bests, the boards' tabs following the live challenge, and a run's bests sent to them only
// on the day it started.
#include "game/events/panel_event.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/save/temp_folder.h"
#include "engine/scene/object.h"
#include "engine/scene/world_fixture.h"
#include "engine/tween/tween.h"
#include "game/core/cache.h"
#include "game/services/live_ops_manager.h"
#include "game/ui/leaderboard.h"
#include "platform/backend_client.h"

namespace paw {
namespace {

using namespace std::chrono;

constexpr const char* kChallenges[][2] = {
    {"running", "StartRun"}, {"jumping", "StartJump"}, {"singing", "StartSing"}, {"dancing", "StartDance"}};

class PanelEventTest : public engine::testing::WorldTest {
 protected:
  PanelEventTest() {
    Cache::File = engine::SaveFile();
    SetDay(2026y / 12 / 29);  // a running day
    root = &ActiveScene().CreateObject("Show");
    root->ReplaceTransform<engine::RectTransform>();
    root->SetActive(false);
    show = &root->AddComponent<PanelEvent>();
    for (const auto& [name, action] : kChallenges) {
      PanelEvent::Category c;
      c.rules.name = name;
      c.rules.action = action;
      c.textDate = &Text(*root);
      show->intro.categories.push_back(c);
    }
    show->intro.textEventDates = &Text(*root);
    show->run.groupResult = &Node(*root).GetObject();
    show->run.popupSecondChanceRT = &Node(*root);
    show->tap.parts = Game();
    show->tap.tapMeterRT = &Node(*show->tap.parts.group, {800, 100});
    show->tap.tapTargetRT = &Node(*show->tap.parts.group, {160, 90});
    show->tap.tapTargetImage = &show->tap.tapTargetRT->GetObject().AddComponent<engine::Image>();
    show->sing.parts = Game();
    show->sing.singPressLine = &Node(*show->sing.parts.group);
    show->sing.singPressLine->SetAnchoredPosition({0, -75});
    for (int i = 0; i < 3; ++i) {
      show->sing.noteButtons[static_cast<size_t>(i)].rect = &Node(*show->sing.parts.group);
      engine::RectTransform& note = Node(*show->sing.parts.group, {110, 110});
      note.GetObject().AddComponent<engine::Image>();
      show->sing.noteRTs.push_back(&note);
    }
    show->hold.parts = Game();
    show->hold.holdMeterRT = &Node(*show->hold.parts.group, {130, 500});
    show->hold.holdTargetRT = &Node(*show->hold.parts.group, {75, 75});
    show->hold.holdIndicatorZone = &Node(*show->hold.parts.group, {150, 70});
    show->hold.holdIndicatorZone->SetAnchoredPosition({0, 300});
    show->dance.parts = Game();
    show->intro.categories[0].group = show->tap.parts.group;
    show->intro.categories[2].group = show->sing.parts.group;
    show->intro.categories[3].group = show->dance.parts.group;
    show->hooks.tickets = [] { return 2; };
    root->SetActive(true);
  }

  void SetDay(year_month_day day, minutes at = hours(10)) { clockSource->SetWall(sys_days(day) + at); }

  engine::RectTransform& Node(engine::Object& parent, glm::vec2 size = {100, 100}) {
    engine::Object& o = ActiveScene().CreateObject("Part", &parent);
    auto& rect = o.ReplaceTransform<engine::RectTransform>();
    rect.SetSizeDelta(size);
    return rect;
  }
  engine::Text& Text(engine::Object& parent) { return Node(parent).GetObject().AddComponent<engine::Text>(); }
  PanelEvent::GameParts Game() {
    PanelEvent::GameParts parts;
    parts.group = &Node(*root).GetObject();
    parts.groupCG = &parts.group->AddComponent<engine::CanvasGroup>();
    parts.group->SetActive(false);
    return parts;
  }
  // Taps off the mark until the tap game is lost.
  void Lose() {
    while (show->state == PanelEvent::State::Running) show->TapJudgement(), RunFor(0.6);
  }

  engine::Object* root = nullptr;
  PanelEvent* show = nullptr;
};

TEST_F(PanelEventTest, TheCalendarIsWrittenAnewOnANewDateEvenWhenTheRotationBringsTheSameChallenge) {
  Frames(1);
  EXPECT_EQ(show->intro.currentEventDay, 0);
  EXPECT_EQ(show->intro.textEventDates->String(), "LIVE   <color=white><alpha=#aa>|   DEC 29 - JAN 1");
  EXPECT_EQ(show->intro.categories[1].textDate->String(), "DEC 30");
  SetDay(2027y / 1 / 2);  // four days on: the same index, a new rotation
  RunFor(2.1);            // the refresh runs once a second from 2 s after opening
  EXPECT_EQ(show->intro.currentEventDay, 0);
  EXPECT_EQ(show->intro.textEventDates->String(), "LIVE   <color=white><alpha=#aa>|   JAN 2 - JAN 5");
  EXPECT_EQ(show->intro.categories[1].textDate->String(), "JAN 3");
  EXPECT_EQ(show->intro.categories[0].date, sys_days(2027y / 1 / 2));
}

TEST_F(PanelEventTest, ClosingTheShowStopsTheGameWithItsRoutinesAndTweens) {
  show->StartGame();
  show->TapJudgement();  // the waiting first target: perfect
  RunFor(0.6);           // the next one slides from the track's left end
  ASSERT_TRUE(engine::IsTweening(*show->tap.tapTargetRT));
  root->SetActive(false);
  EXPECT_FALSE(engine::IsTweening(*show->tap.tapTargetRT));
  EXPECT_FALSE(show->tap.parts.group->ActiveSelf());
  EXPECT_EQ(show->state, PanelEvent::State::None);
  root->SetActive(true);
  show->intro.categories[0].rules.action = "StartSing";
  show->sing.songs = {{"Scale", {{39, 0, 1, 0.4f}, {41, 1, 1, 0.4f}}}};
  show->StartGame();
  const engine::RoutineHandle song = show->sing.songRoutine;
  ASSERT_TRUE(world->Routines().IsRunning(song));
  root->SetActive(false);
  EXPECT_FALSE(world->Routines().IsRunning(song));
  for (engine::RectTransform* note : show->sing.noteRTs) EXPECT_FALSE(engine::IsTweening(*note));
  RunFor(10);  // nothing of the run finishes behind the hotel
  EXPECT_FALSE(show->run.popupSecondChanceRT->GetObject().ActiveSelf());
  EXPECT_FALSE(show->run.groupResult->ActiveSelf());
}

TEST_F(PanelEventTest, NoteImagesAreTakenInTurnAcrossThePassesOfASong) {
  // A song of two notes with a pool of three: the second pass's first note takes the third image, not the
  // first, which is still falling.
  show->sing.songs = {{"Two", {{39, 0, 1, 0.4f}, {41, 0, 1, 0.4f}}}};
  show->run.score.score = 10;  // past the learning pace, so no note waits on the line
  show->intro.categories[0].rules.action = "StartSing";
  show->StartSing(true);
  RunFor(1.3);  // three notes at 0.6 s intervals
  const auto& pending = show->sing.noteButtons[0].targetNoteGroups;
  ASSERT_EQ(pending.size(), 3u);
  std::set<engine::RectTransform*> images{pending[0].noteRT, pending[1].noteRT, pending[2].noteRT};
  EXPECT_EQ(images.size(), 3u);
  EXPECT_FLOAT_EQ(show->CurrentSpeed(), 1.25f);  // the second pass is faster
}

TEST_F(PanelEventTest, AFlawlessDanceScores702AndIsOfferedTheRunsSecondChanceLikeAnyOtherEnd) {
  show->intro.categories[0].rules.action = "StartDance";
  show->StartGame();
  while (show->state == PanelEvent::State::Dancing) {
    const int step = show->dance.dancingSequenceStep;
    show->DoDanceMove(show->dance.dancingSequence[static_cast<size_t>(step)]);
  }
  EXPECT_EQ(show->CurrentScore(), 702);
  EXPECT_EQ(show->dance.dancingStep, kDanceLongest);
  RunFor(1.1);
  EXPECT_EQ(show->state, PanelEvent::State::SecondChance);
  show->HidePopUpSecondChance();
  EXPECT_TRUE(show->run.groupResult->ActiveSelf());
  EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kBestKey, "running"), 702);  // under the live challenge's keys
}

TEST_F(PanelEventTest, TheSecondChanceShowsTheGameAgainWithTheScoreKeptAndOnlyOnce) {
  show->StartGame();
  show->TapJudgement();
  RunFor(0.6);
  show->TapJudgement();
  RunFor(0.6);
  Lose();
  RunFor(6);  // the target slides past and blinks out; then the offer
  ASSERT_EQ(show->state, PanelEvent::State::SecondChance);
  EXPECT_FALSE(show->tap.parts.group->ActiveSelf());
  const int score = show->CurrentScore();
  show->ActivateSecondChance();
  EXPECT_TRUE(show->tap.parts.group->ActiveSelf());
  EXPECT_EQ(show->state, PanelEvent::State::Running);
  EXPECT_EQ(show->CurrentScore(), score);
  EXPECT_NEAR(show->CurrentSpeed(), 1.2f, 1e-5f);  // halfway back from 1.4
  show->ActivateSecondChance();                    // a reward that comes late changes nothing
  EXPECT_EQ(show->state, PanelEvent::State::Running);
  RunFor(4.5);  // at pace 1.2 the target stops on the mark
  show->TapJudgement();
  RunFor(0.6);
  Lose();
  RunFor(8);
  EXPECT_TRUE(show->run.groupResult->ActiveSelf()) << "the second loss goes straight to the results";
  EXPECT_FALSE(show->run.popupSecondChanceRT->GetObject().ActiveSelf());
}

TEST_F(PanelEventTest, ARunThatOutlastsItsDayCountsOnlyTowardItsOwnBestEver) {
  Frames(1);
  show->StartGame();  // running
  show->TapJudgement();
  SetDay(2026y / 12 / 30, hours(0) + minutes(1));  // jumping is live now
  RunFor(2.1);
  ASSERT_EQ(show->intro.currentEventDay, 1);
  engine::RectTransform& today = Node(*show->run.groupResult);
  engine::RectTransform& ever = Node(*show->run.groupResult);
  show->run.bannerBestTodayResult = &today;
  show->run.bannerBestOverallResult = &ever;
  show->run.bestScoreTextResult = &Text(*show->run.groupResult);
  show->run.canOfferSecondChance = false;
  show->FinishGame();
  EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kBestKey, "running"), 2);
  EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kTodayKey, "running"), 0);
  EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kBestKey, "jumping"), 0);
  EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kTodayKey, "jumping"), 0);
  // The results celebrate what was stored: a new best ever of running, and no best of the day.
  RunFor(5);
  EXPECT_FALSE(today.GetObject().ActiveSelf());
  EXPECT_TRUE(ever.GetObject().ActiveSelf());
  EXPECT_EQ(show->run.bestScoreTextResult->String(), "<alpha=#66><size=75%>YOUR BEST</size> <alpha=#ff>2");
}

TEST_F(PanelEventTest, ASecondTapOnStartWhileTheOverlayFadesStartsNoSecondRun) {
  engine::Object& overlay = Node(*root).GetObject();
  show->intro.groupIntroduction = &overlay.AddComponent<engine::CanvasGroup>();
  int spent = 0;
  show->hooks.spendTicket = [&spent](int amount, const std::string&, const std::string&) { spent += amount; };
  show->Prepare();
  show->PressIntroductionNext();
  RunFor(0.1);
  show->PressIntroductionNext();
  EXPECT_EQ(spent, 1);
  RunFor(0.5);
  EXPECT_FALSE(overlay.ActiveSelf());
  show->Prepare();  // back to the intro: START works again
  show->PressIntroductionNext();
  EXPECT_EQ(spent, 2);
}

TEST_F(PanelEventTest, TheGamesMoveByTimeSoTheyPlayTheSameAtThirtySixtyAndAHundredTwentyFrames) {
  for (int fps : {30, 60, 120}) {
    const double frame = 1.0 / fps;
    // A held bar past the learning pace, and a tap target on its way to the mark, half a second in.
    show->run.currentSpeed = 1.4f;
    show->run.score.score = 5;
    show->StartJump(true);
    engine::Finger finger;
    show->HandleFingerDown(finger);
    Frames(fps / 2, frame);
    for (int i = 0; i < fps / 2; ++i) {
      Frames(1, frame);
      show->HandleFingerUpdate(finger);
    }
    EXPECT_NEAR(show->hold.holdTargetRT->SizeDelta().y, 75 + 0.5f * 200 * 1.4f, 0.5f) << fps;
    show->StopGames();
    show->StartRun(true);
    Frames(fps / 2, frame);
    EXPECT_NEAR(show->tap.tapTargetRT->AnchoredPosition().x, -400 + 550 * 0.5f / (5 / 1.4f), 1) << fps;
    show->StopGames();
  }
}

TEST_F(PanelEventTest, ANewShowDayTopsTheTicketsUpAndClearsEveryBestOfTheDay) {
  struct Case {
    int tickets, earned;
  };
  for (const Case c : {Case{0, 2}, Case{1, 1}, Case{3, 0}}) {
    int earned = 0;
    show->hooks.tickets = [c] { return c.tickets; };
    show->hooks.earnTicket = [&earned](int amount, const std::string&, const std::string&) { earned += amount; };
    Cache::SaveInt("DogShowTodayScorerunning", 40);
    Cache::SaveInt("DogShowTodayScoredancing", 12);
    Cache::SaveInt("DogShowHighScorerunning", 90);
    show->StartNewEventDay();
    EXPECT_EQ(earned, c.earned) << c.tickets;
    EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kTodayKey, "running"), 0);
    EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kTodayKey, "dancing"), 0);
    EXPECT_EQ(PanelEvent::StoredBest(PanelEvent::kBestKey, "running"), 90);
  }
}

// Keeps the requests the game sends; the sign-in is answered at once.
class SentRequests : public platform::BackendTransport {
 public:
  explicit SentRequests(std::vector<std::pair<std::string, nlohmann::json>>* sent) : sent_(sent) {}
  void Send(const std::string& request, const std::string&, std::string body, Done done) override {
    if (request == "login") {
      done(200, nlohmann::json{{"playerId", "me"}, {"token", "t"}, {"expiresAt", 1}, {"created", false}}.dump());
      return;
    }
    sent_->emplace_back(request, nlohmann::json::parse(body));
  }
  void Poll() override {}

 private:
  std::vector<std::pair<std::string, nlohmann::json>>* sent_;
};

TEST_F(PanelEventTest, ARunSendsTheResultBoardsBestsOnlyOnTheDayItStarted) {
  struct Case {
    bool crossesMidnight;
    const char* why;
  };
  for (const Case c : {Case{false, "the day's run"}, Case{true, "a run still going at 00:00 UTC"}}) {
    Cache::File = engine::SaveFile();
    SetDay(2026y / 12 / 29);
    std::vector<std::pair<std::string, nlohmann::json>> sent;
    platform::CallbackQueue queue;
    platform::BackendClient client(std::make_unique<SentRequests>(&sent), queue);
    client.LoginWithCustomId("0123456789abcdef0123", [](const auto&) {});
    client.Update();
    queue.Pump();
    engine::testing::TempFolder folder;
    auto& online = ActiveScene().CreateObject("Online").AddComponent<LiveOpsManager>(&client, nullptr, folder.Path());
    engine::Object& boardObject = Node(*root).GetObject();
    boardObject.SetActive(false);
    auto& board = boardObject.AddComponent<LeaderboardGroup>();
    board.refreshOnEnable = false;
    board.leaderboardInfo.resize(2);
    show->intro.leaderboardGroupResult = &board;
    show->intro.currentEventDay = -1;
    show->CalculateEventDateTime();
    Frames(1);
    ASSERT_EQ(board.leaderboardInfo[0].leaderboardStatName, "DogShowTodayScorerunning");
    EXPECT_EQ(board.leaderboardInfo[0].scope, platform::BackendScope::Today);
    EXPECT_EQ(board.leaderboardInfo[1].saveKey, "DogShowHighScorerunning");
    EXPECT_EQ(board.leaderboardInfo[1].scope, platform::BackendScope::AllTime);
    Cache::SaveInt("DogShowHighScorerunning", 30);

    show->StartGame();
    show->TapJudgement();
    if (c.crossesMidnight) {
      SetDay(2026y / 12 / 30, minutes(1));
      RunFor(2.1);
      ASSERT_EQ(board.leaderboardInfo[0].leaderboardStatName, "DogShowTodayScorejumping") << "the tabs follow";
    }
    show->run.canOfferSecondChance = false;
    show->FinishGame();
    if (c.crossesMidnight) {
      EXPECT_TRUE(sent.empty()) << c.why;
    } else {
      ASSERT_EQ(sent.size(), 1u) << c.why;
      EXPECT_EQ(sent[0].first, "statistics");
      EXPECT_EQ(sent[0].second["statistics"], (nlohmann::json{{{"name", "DogShowTodayScorerunning"}, {"value", 2}},
                                                              {{"name", "DogShowHighScorerunning"}, {"value", 30}}}))
          << "the new best of the day, and the best ever it did not beat";
    }
    show->StopGames();
    show->intro.leaderboardGroupResult = nullptr;
    engine::Destroy(boardObject);
    engine::Destroy(online.GetObject());
    Frames(1);  // gone before the client it holds
  }
}

}  // namespace
}  // namespace paw
