/*
 * Feeds command lines to a session that drives a fake target, and checks the answers, the touches
 * that reach the target and the time that passes. Time is simulated: the fake's clock moves only
 * when the session runs it, so waits of seconds finish at once and can be measured. A session
 * remembers a failure, so the tests read its flags after the commands as well as the answer to
 * each.
 */
#include "drive/session.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using nlohmann::json;

// Records what the session asked for, and serves a small state whose "cash" grows with time.
class FakeTarget : public DriveTarget {
 public:
  double clock = 0;
  std::vector<std::string> log;

  void RunFor(double seconds) override { clock += seconds; }
  void FingerDown(Point at) override { log.push_back(fmt("down", at)); }
  void FingerMove(Point to) override { log.push_back(fmt("move", to)); }
  void FingerUp() override { log.push_back("up"); }
  void Back() override { log.push_back("back"); }
  void Type(const std::string& text) override { log.push_back("type " + text); }
  void Away(double seconds) override { log.push_back("away " + std::to_string(int(seconds))); }
  json Controls() override { return json::array({{{"name", "Build"}, {"x", 540}, {"y", 120}}}); }
  json Texts() override { return json::array({{{"text", "PAWTALLOW"}, {"clipped", false}}}); }
  // The cash is the clock cut to whole seconds, so it first reads 3 when the clock reaches 3.
  // "kPow" stays 0.
  json State() override { return {{"scene", "Game"}, {"cash", {{"kPow", 0}, {"baseVal", int(clock)}}}}; }
  bool Shot(const std::string&, std::string& error) override {
    error = "no renderer";
    return false;
  }
  void Quit() override { log.push_back("quit"); }
  bool HasQuit() const override { return quitByItself; }
  bool quitByItself = false;

 private:
  static std::string fmt(const char* what, Point p) {
    return std::string(what) + " " + std::to_string(int(p.x)) + " " + std::to_string(int(p.y));
  }
};

TEST(DriveSession, AnswersEachCommandWithOneLineOfJson) {
  FakeTarget target;
  Session session(target);
  struct Case {
    std::string line;
    bool ok;
  };
  // One session runs the whole list, so the successes after a failure show that a failed command
  // does not stop the next. The final quit succeeds, yet AnyFailed must still be true: a later
  // success does not clear it.
  for (const Case& c : std::vector<Case>{{"wait 2", true},
                                         {"tap Build", true},
                                         {"tap 10 20", true},
                                         {"tap Missions", false},
                                         {"state", true},
                                         {"expect /scene \"Game\"", true},
                                         {"expect /scene \"Loading\"", false},
                                         {"expect /nothing/here 1", false},
                                         {"expect /scene {broken", false},
                                         {"wait -1", false},
                                         {"swipe 0 0 100 100 0.1", true},
                                         {"shot a.png", false},
                                         {"frobnicate", false},
                                         {"quit", true}}) {
    const json answer = json::parse(session.Execute(c.line));
    EXPECT_EQ(answer.at("ok"), c.ok) << c.line << " -> " << answer.dump();
    if (!c.ok) {
      EXPECT_TRUE(answer.at("error").is_string()) << c.line;
    }
  }
  EXPECT_TRUE(session.AnyFailed());
  EXPECT_TRUE(session.QuitAsked());
}

TEST(DriveSession, TapsReachTheNamedControlAndSwipesMoveEveryFrame) {
  FakeTarget target;
  Session session(target);
  session.Execute("tap Build");
  // An assertion that stops the test, since the lines below index the log.
  ASSERT_GE(target.log.size(), 2u);
  EXPECT_EQ(target.log[0], "down 540 120");
  EXPECT_EQ(target.log[1], "up");
  target.log.clear();
  // At 60 frames a second 0.05 seconds are three frames, so the 60 units are covered in steps of
  // 20, and the last move lands on the end point before the finger lifts.
  session.Execute("swipe 0 0 60 0 0.05");  // three frames
  EXPECT_EQ(target.log, (std::vector<std::string>{"down 0 0", "move 20 0", "move 40 0", "move 60 0", "up"}));
  EXPECT_FALSE(session.AnyFailed());
}

TEST(DriveSession, UntilWaitsForTheValueOrFailsAtItsLimit) {
  FakeTarget target;
  Session session(target);
  json answer = json::parse(session.Execute("until /cash/baseVal 3 10"));
  EXPECT_TRUE(answer.at("ok"));
  EXPECT_NEAR(target.clock, 3, 0.05);
  // The value is already 3 and only grows, so it never equals 1. The command uses up its limit of
  // 2 seconds, which takes the clock from 3 to 5; being past the value does not count as reaching
  // it.
  answer = json::parse(session.Execute("until /cash/baseVal 1 2"));
  EXPECT_FALSE(answer.at("ok"));
  EXPECT_NEAR(target.clock, 5, 0.05);
}

TEST(DriveSession, AnswersBeginWithOkAndNameANullValue) {
  FakeTarget target;
  Session session(target);
  // Compares the raw text because parsing would lose the order of the keys. The json type used
  // here sorts its keys, which would put "controls" and "error" before "ok".
  EXPECT_EQ(session.Execute("tap 1 2").rfind("{\"ok\":true", 0), 0u);
  EXPECT_EQ(session.Execute("controls").rfind("{\"ok\":true,\"controls\":", 0), 0u);
  EXPECT_EQ(session.Execute("frobnicate").rfind("{\"ok\":false,\"error\":", 0), 0u);
  // Null is a value to compare with like the others: the 0 found there does not match it, and the
  // error must name the path and what it holds.
  const json answer = json::parse(session.Execute("expect /cash/kPow null"));
  EXPECT_NE(answer.at("error").get<std::string>().find("/cash/kPow is 0"), std::string::npos) << answer.dump();
}

TEST(DriveSession, RefusesEveryCommandButQuitOnceTheGameHasQuitByItself) {
  FakeTarget target;
  Session session(target);
  // Set without any quit command, as when the game ends on its own. "state" then fails, but "quit"
  // still has to succeed so that a script can end normally.
  target.quitByItself = true;
  EXPECT_EQ(json::parse(session.Execute("state")).at("error"), "the game has quit");
  EXPECT_TRUE(session.AnyFailed());
  EXPECT_TRUE(json::parse(session.Execute("quit")).at("ok").get<bool>());
}

TEST(DriveSession, SkipsBlankAndCommentLines) {
  FakeTarget target;
  Session session(target);
  // A skipped line gives no answer at all, not even an empty JSON object, and leaves the failure
  // flag alone.
  EXPECT_EQ(session.Execute(""), "");
  EXPECT_EQ(session.Execute("   # a note"), "");
  EXPECT_FALSE(session.AnyFailed());
}

}  // namespace
}  // namespace drive
