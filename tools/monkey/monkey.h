// The monkey: a seeded random player on top of the driver. It taps (mostly where the controls are),
// swipes, holds, types, presses back, minimises and comes back after a jump of the wall clock, forwards or
// backwards, and after every action checks what must always hold: no amount below zero, no command that
// fails, and now and then that back presses lead to the main screen, where the camera drags.
//
// Every action is a driver command, so the log of a run is a script that pawtallow-drive replays.
// A Run lives for one run of the tool; the Player and the checks are plain values with no game behind them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "drive/drive_target.h"

namespace drive {
class Session;
}

namespace monkey {

using nlohmann::json;

// The game's screen in its own units (540×960 and every 9:16 size).
constexpr float kScreenWidth = 1080;
constexpr float kScreenHeight = 1920;

// How often each kind of action comes, out of their sum. A quit is rare: the start that follows is slow.
struct Mix {
  double tapControl = 44;
  double tapAnywhere = 10;
  double doubleTap = 3;
  double hold = 2;
  double swipe = 9;
  double dragControl = 3;
  double type = 4;
  double back = 8;
  double wait = 8;
  double away = 5;
  double probe = 2;
  double quitAndReturn = 0.2;
};

// Picks the player's next command from what is on screen. The same seed and the same screens give the
// same commands.
class Player {
 public:
  explicit Player(uint64_t seed, Mix mix = {}) : random(seed), mix(mix) {}

  // `controls` as the driver lists them ([{"name","x","y"}]). "probe" and "quit" are the monkey's own
  // words: the run checks the way back, or quits and starts the game again.
  std::string Next(const json& controls);

 private:
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  int Index(size_t count) { return std::uniform_int_distribution<int>(0, int(count) - 1)(random); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random); }
  drive::Point AnyPoint();
  drive::Point NearControl(const json& control);
  std::string Text();
  std::string Away();
  std::string Wait();

  std::mt19937_64 random;
  Mix mix;
  drive::Point lastTap{kScreenWidth / 2, kScreenHeight / 2};
};

// What is wrong with the amounts of a driver state: one below zero or not a number. Empty when all is well.
std::string BalanceFault(const json& state);

// The main screen: the game scene, no step of the host on show, at most the in-game bar open, and a
// finger in the middle would drag the hotel.
bool AtMainScreen(const json& state);

// Where to tap to leave a panel that the back key does not close, of the controls on screen; `turn`
// counts the taps, for controls that are tried in turn.
std::optional<drive::Point> LeaveControl(const json& controls, int turn);

// The command that brings a show's game in play (its "show" state) to its end: a wrong dance move, or
// the lane or tap a sharp player would make while a miss would not end the game and a wait after; nothing
// when no game is in play or the hold game is (the way back's holds play that one).
std::optional<std::string> ShowPlay(const json& show, const json& controls);

// Where the main screen is not what back presses must reach: before the game scene, or while the host
// leads a step (only the step's own target moves it on).
bool MainScreenExempt(const json& state);

struct Settings {
  uint64_t seed = 1;
  long actions = 1000;  // a negative count runs until killed
  int backLimit = 40;   // back presses, or taps on a panel's own way out, that must reach the main screen
  std::string from;     // the prepared save played from, or empty for a new player (for the log only)
  Mix mix = {};
};

// One run of the monkey against a game. `launch` makes the game (again, after a quit); the log gets one
// driver command a line, with "# restart" where the game was quit and started again.
class Run {
 public:
  using Launch = std::function<std::unique_ptr<drive::DriveTarget>()>;
  Run(Settings settings, Launch launch, std::ostream& log);
  ~Run();

  // Plays until the count of actions is reached or a check fails. Empty when all held, else the fault.
  std::string Play();
  // Runs a log again, then more commands from `more`, writing the driver's answer to each on `answers`:
  // how a fault is looked into. False when the game did not start (again).
  bool Replay(std::istream& script, std::istream& more, std::ostream& answers);

  long ActionsDone() const { return done; }
  // What the player sees now, for a fault's report: the state without its long lists, and the controls.
  // With a file name, a picture of the screen is written there too.
  std::string Context(const std::string& shot = "");
  // What the run went through, for its summary.
  struct Counts {
    long inGame = 0;        // actions taken in the game scene
    long mainReached = 0;   // probes that came back to the main screen and dragged the camera there
    long probesExempt = 0;  // probes before the game scene or during a step of the host
    long restarts = 0;      // quits after which the game started again
  };
  const Counts& Tally() const { return counts; }
  // The last commands executed, oldest first, for a report.
  const std::vector<std::string>& Recent() const { return recent; }
  // Called before each command with its text, and after with an empty one: the hang watch.
  std::function<void(const std::string&)> onCommand;

 private:
  // Executes one driver command, logging it; the fault when it failed.
  std::string Execute(const std::string& command);
  std::string Probe();
  std::string Restart();
  std::string Check();

  Settings settings;
  Launch launch;
  std::ostream& log;
  Player player;
  std::unique_ptr<drive::DriveTarget> target;
  std::unique_ptr<drive::Session> session;  // over `target`, so made after it and gone before it
  long done = 0;
  Counts counts;
  std::string scene;  // the last scene seen, so that the log notes each change
  std::vector<std::string> recent;
};

}  // namespace monkey
