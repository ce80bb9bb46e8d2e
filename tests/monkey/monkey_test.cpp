/*
 * Tests the random player, from its separate judgements up to whole runs on a small fake hotel.
 * FakeGame implements drive::DriveTarget: fingers and Back change its panels, camera and cash, and
 * Controls and State report these as JSON, which is what the player has to go by. Fixture gives
 * monkey::Run a factory for such games, lets it play a number of actions and returns the fault it
 * found as text, empty when everything held.
 */
#include "monkey/monkey.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drive/session.h"

namespace monkey {
namespace {

// A hotel of one screen: panels on a stack, some of which only their "ButtonContinue" closes, a camera
// that a drag moves (unless it is stuck), and cash that a tap may spend.
class FakeGame : public drive::DriveTarget {
 public:
  struct Panel {
    std::string name;
    bool dismissable = true;
  };
  // The last entry is the topmost panel, and the only one that Back or the continue button can
  // close.
  std::vector<Panel> panels;
  bool cameraStuck = false;
  double cash = 100;
  // Added at each finger down, wherever it lands. With -30 the starting 100 goes to 70, 40, 10 and
  // then -20, so the fourth tap takes the balance below zero.
  double cashPerTap = 0;
  bool quit = false;
  int frames = 0;

  // Time is only counted, in frames of a sixtieth of a second rounded to the nearest: 0.7 s adds
  // 42.
  void RunFor(double seconds) override { frames += int(seconds * 60 + 0.5); }
  void FingerDown(drive::Point at) override {
    down = at;
    cash += cashPerTap;
    // The counterpart of Back: a panel that is not dismissable closes only by a finger within 20
    // units of its button, and a dismissable one only by Back.
    if (!panels.empty() && !panels.back().dismissable && Near(at, kContinue)) panels.pop_back();
  }
  void FingerMove(drive::Point to) override {
    // An open panel blocks the drag, in step with canDrag in State. A stuck camera is not reported
    // there, so it shows only as a position that stays the same after a drag.
    if (panels.empty() && !cameraStuck) camera += to.x - down.x;
  }
  void FingerUp() override {}
  void Back() override {
    if (!panels.empty() && panels.back().dismissable) panels.pop_back();
  }
  void Type(const std::string&) override {}
  void Away(double) override {}
  json Controls() override {
    json controls = json::array({{{"name", "ButtonStore"}, {"x", 100}, {"y", 100}}});
    // The button is listed only while its panel is on top. With a popup over that panel, the
    // player has to close the popup with Back before it can find the button.
    if (!panels.empty() && !panels.back().dismissable)
      controls.push_back({{"name", "ButtonContinue"}, {"x", kContinue.x}, {"y", kContinue.y}});
    return controls;
  }
  json Texts() override { return json::array(); }
  // With no panel open this meets what AtMainScreen asks for: the Game scene, panelInGame among
  // the panels, canDrag true and no tutorial step.
  json State() override {
    // The in-game bar hides while a panel is open.
    json names = json::array();
    for (const Panel& panel : panels) names.push_back(panel.name);
    if (panels.empty()) names.push_back("panelInGame");
    return {{"scene", "Game"},
            {"panels", names},
            {"tutorialStep", nullptr},
            {"canDrag", panels.empty()},
            {"cash", {{"kPow", 0}, {"baseVal", cash}}},
            {"gems", 5},
            {"camera", {{"x", camera}, {"z", 0}}}};
  }
  bool Shot(const std::string&, std::string&) override { return false; }
  void Quit() override { quit = true; }
  bool HasQuit() const override { return quit; }

 private:
  static constexpr drive::Point kContinue{540, 300};
  static bool Near(drive::Point a, drive::Point b) { return std::abs(a.x - b.x) < 20 && std::abs(a.y - b.y) < 20; }
  drive::Point down;
  double camera = 0;
};

// Runs the monkey on games made by `make`, counting the starts.
struct Fixture {
  // Applied to each game the run starts, so a game started after a quit begins in the same
  // condition as the first.
  std::function<void(FakeGame&)> make = [](FakeGame&) {};
  int starts = 0;
  std::ostringstream log;
  std::string Play(long actions, Mix mix = {}) {
    monkey::Run run(
        {7, actions, 20, "", mix},
        [this] {
          auto game = std::make_unique<FakeGame>();
          make(*game);
          ++starts;
          return game;
        },
        log);
    return run.Play();
  }
};

TEST(MonkeyChecks, FlagsAmountsBelowZeroOrNotNumbers) {
  const json good = {{"cash", {{"kPow", 3}, {"baseVal", 12.5}}}, {"gems", 0}, {"tickets", 2}, {"cards", {{"Pug", 1}}}};
  EXPECT_EQ(BalanceFault(good), "");
  // A state without any balances, as while loading, is no fault.
  EXPECT_EQ(BalanceFault({{"scene", "LoadingScreen"}}), "");
  struct Case {
    const char* pointer;
    json value;
    const char* named;
  };
  for (const Case& c : std::vector<Case>{{"/cash/baseVal", -1, "cash"},
                                         {"/cash/kPow", -2, "cash"},
                                         {"/gems", -5, "gems"},
                                         {"/gems", nullptr, "gems"},  // a NaN reaches the JSON as null
                                         {"/tickets", -1, "tickets"},
                                         {"/cards/Pug", -1, "card Pug"}}) {
    // One amount is spoilt at a time in a fresh copy, so the fault has to name that very amount.
    json state = good;
    state[json::json_pointer(c.pointer)] = c.value;
    EXPECT_NE(BalanceFault(state).find(c.named), std::string::npos) << c.pointer;
  }
}

TEST(MonkeyChecks, KnowsTheMainScreen) {
  const json main = {{"scene", "Game"}, {"panels", {"panelInGame"}}, {"canDrag", true}, {"tutorialStep", nullptr}};
  EXPECT_TRUE(AtMainScreen(main));
  EXPECT_FALSE(MainScreenExempt(main));
  // Each of these differs from the main screen in one way that must be enough to rule it out. Only
  // the tutorial step and the loading scene also excuse the player from having to reach it.
  json store = main, covered = main, host = main, loading = {{"scene", "LoadingScreen"}};
  store["panels"] = {"panelStore"};
  covered["canDrag"] = false;
  host["tutorialStep"] = "BUILD";
  for (const json& state : {store, covered, host, loading}) EXPECT_FALSE(AtMainScreen(state)) << state.dump();
  EXPECT_TRUE(MainScreenExempt(host));
  EXPECT_TRUE(MainScreenExempt(loading));
}

TEST(MonkeyPlayer, RepeatsItselfForASeedAndSpeaksTheDriversLanguage) {
  const json controls = json::array({{{"name", "ButtonStore"}, {"x", 100}, {"y", 100}}});
  Player one(42), two(42), other(43);
  FakeGame game;
  drive::Session session(game);
  int same = 0, nearControl = 0;
  constexpr int kCommands = 2000;
  for (int i = 0; i < kCommands; ++i) {
    const std::string command = one.Next(controls);
    // Both players are given the same controls at each step; equal seeds promise equal commands
    // only then.
    ASSERT_EQ(command, two.Next(controls));
    same += command == other.Next(controls) ? 1 : 0;
    float x = 0, y = 0;
    // Only a command of the form "tap x y" yields two numbers here, so swipes and other gestures
    // do not count as taps near the button.
    if (std::sscanf(command.c_str(), "tap %f %f", &x, &y) == 2 && std::abs(x - 100) < 20 && std::abs(y - 100) < 20)
      ++nearControl;
    // These two are not passed to the session; the comparison of the two players has covered them
    // already.
    if (command == "probe" || command == "quit") continue;
    const json answer = json::parse(session.Execute(command));
    ASSERT_TRUE(answer.value("ok", false)) << command << " → " << answer.dump();
  }
  // Two seeds may still agree by chance, as on commands without coordinates, so up to a quarter,
  // 500 of 2000, is let through.
  EXPECT_LT(same, kCommands / 4);
  // Taps go mostly where the buttons are.
  EXPECT_GT(nearControl, kCommands * 2 / 5);
}

TEST(MonkeyChecks, BringsAShowsGameToItsEnd) {
  const json lanes =
      json::array({{{"name", "Lane0"}, {"x", 180}, {"y", 100}}, {{"name", "Lane2"}, {"x", 900}, {"y", 100}}});
  struct Case {
    json show;
    std::optional<std::string> play;
  };
  // The swipe for Left runs towards larger x, from 540 to 840, and the one for Up towards smaller
  // y. A lane is looked up by name among the controls, so Lane2 becomes a tap at 900 100. At a
  // score of 4 the singer waits although a lane is given, while the dancer still moves at 9. No
  // value means there is nothing to play.
  for (const Case& c : std::vector<Case>{
           {{{"state", "None"}}, std::nullopt},
           {{{"state", "ScoreDancing"}, {"move", "Left"}}, std::nullopt},
           {{{"state", "Dancing"}, {"score", 0}, {"move", "Left"}}, "swipe 540 960 840 960 0.15"},
           {{{"state", "Dancing"}, {"score", 9}, {"move", "Up"}}, "swipe 540 960 540 660 0.15"},
           {{{"state", "Dancing"}, {"score", 0}, {"move", nullptr}}, "wait 0.1"},
           {{{"state", "Singing"}, {"score", 3}, {"lane", "Lane2"}}, "tap 900 100"},
           {{{"state", "Singing"}, {"score", 1}, {"lane", nullptr}}, "wait 0.1"},
           {{{"state", "Running"}, {"score", 0}, {"onMark", true}}, "tap 540 960"},
           {{{"state", "Jumping"}, {"score", 0}}, std::nullopt},
           {{{"state", "Singing"}, {"score", 4}, {"lane", "Lane0"}}, "wait 1"},
       })
    EXPECT_EQ(ShowPlay(c.show, lanes), c.play) << c.show.dump();
}

TEST(MonkeyRun, FindsTheWayBackAndTheDragOrSaysWhyNot) {
  struct Case {
    const char* what;
    std::function<void(FakeGame&)> make;
    const char* fault;  // empty when all must hold
  };
  const std::vector<Case> cases = {
      {"a store over the main screen", [](FakeGame& g) { g.panels = {{"panelStore"}}; }, ""},
      {"a reward that only its continue closes, under a popup",
       [](FakeGame& g) {
         // The store is last and so on top: Back closes it, and only then does the continue button
         // of the reward appear.
         g.panels = {{"panelDailyReward", false}, {"panelStore"}};
       },
       ""},
      {"a camera that does not drag", [](FakeGame& g) { g.cameraStuck = true; }, "the camera does not drag"},
      {"cash spent below zero", [](FakeGame& g) { g.cashPerTap = -30; }, "an amount went wrong: cash"},
  };
  for (const Case& c : cases) {
    Fixture fixture;
    fixture.make = c.make;
    const std::string fault = fixture.Play(50);
    if (*c.fault == 0)
      EXPECT_EQ(fault, "") << c.what;
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
  }
}

TEST(MonkeyRun, ReportsAPanelWithNoWayOutAndLogsAReplayableScript) {
  // Only the continue of this panel closes it, and its continue is not on screen.
  class Trapped : public FakeGame {
   public:
    // The inherited FingerDown would still close the panel at the button's place, but without a
    // control listed there the player has nothing to aim at.
    json Controls() override { return json::array(); }
  };
  std::ostringstream log;
  // No random actions are asked for, so no stray tap can hit the hidden button. The 6 is the limit
  // on steps back that the fault text repeats.
  monkey::Run run(
      {7, 0, 6, ""},
      [] {
        auto game = std::make_unique<Trapped>();
        game->panels = {{"panelCardPack", false}};
        return game;
      },
      log);
  const std::string fault = run.Play();
  EXPECT_NE(fault.find("no way back to the main screen: after 6 steps the panels are [\"panelCardPack\"]"),
            std::string::npos)
      << fault;
  EXPECT_NE(log.str().find("back\nwait 0.7\n"), std::string::npos);
}

TEST(MonkeyRun, StartsTheGameAgainAfterAQuit) {
  Fixture fixture;
  // Taps and quits have equal weight, so about half of the 40 actions should be quits; asking for
  // more than 5 restarts leaves ample room for chance.
  const Mix tapsAndQuits = {.tapControl = 1,
                            .tapAnywhere = 0,
                            .doubleTap = 0,
                            .hold = 0,
                            .swipe = 0,
                            .dragControl = 0,
                            .type = 0,
                            .back = 0,
                            .wait = 0,
                            .away = 0,
                            .probe = 0,
                            .quitAndReturn = 1};
  EXPECT_EQ(fixture.Play(40, tapsAndQuits), "");
  const std::string log = fixture.log.str();
  int restarts = 0;
  for (auto at = log.find("# restart"); at != std::string::npos; at = log.find("# restart", at + 1)) ++restarts;
  EXPECT_GT(restarts, 5);
  // The first start is not a restart, hence the one more.
  EXPECT_EQ(fixture.starts, restarts + 1);
  EXPECT_NE(log.find("quit\n# restart\n"), std::string::npos);
}

}  // namespace
}  // namespace monkey
