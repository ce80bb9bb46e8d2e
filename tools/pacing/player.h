// The reference player at the real game: starts it fresh, plays the tutorial by touch, then sits down for
// the sittings of the design and does what that player does (collects the dividend coin, buys the best
// value, builds, renovates, claims missions, opens packs, takes the calendar and the welcome back, and no
// reward button). It notes when each thing was first reached. Lives for one pacing run.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drive/game_target.h"
#include "drive/session.h"
#include "pacing/pacing_rules.h"

namespace pacing {

// One thing first reached, in the order it happened.
struct Event {
  std::string what;
  Moment when;
};

struct Run {
  uint64_t seed = 1;
  std::filesystem::path dataFolder;
  int stopAtLevel = 7;       // stops once this level is reached (7: never, the last room ends the run)
  int maxDays = 30;          // a run that has not ended by then stops
  int framesPerSecond = 60;  // the frames of waiting; fewer play days of the game sooner
  bool progress = false;     // tells each thing reached on the error stream as it comes
};

class Player {
 public:
  explicit Player(Run run) : run(std::move(run)) {}

  // Plays sittings until the last room is built, the stop level is reached or the days run out. False with
  // a reason when the game could not be started or a step of the tutorial failed.
  bool Play(std::string& error);

  const std::vector<Event>& Events() const { return events; }
  std::optional<Moment> FirstTime(const std::string& what) const;
  // The longest stretch of the first 30 minutes played after the tutorial with nothing affordable.
  double LongestIdle() const { return longestIdle; }
  int PacksOpened() const { return packsOpened; }
  int GemsEarned() const { return gemsEarned; }
  int Sittings() const { return sittingsPlayed; }
  // Each mission's wait: seconds of play from its entering the active four to its claim.
  const std::map<int, double>& MissionWaits() const { return missionWaits; }

 private:
  bool StartGame(int sitting, std::string& error);
  void EndGame();
  bool PlayTutorial(std::string& error);
  void PlaySitting(double seconds);

  // One look at the game a second, and the player's answer.
  void Step();
  // Answers whatever covers the main screen: the host's words, the pack screen, the calendar, the welcome
  // back, the rating ask, the renovation. True when the main screen is the player's.
  bool Tidy();
  void CollectDividend();
  void ClaimMissions();
  void BuyPacks();
  void Buy();
  void OpenPack();
  void Note();

  // Runs the game for this many seconds of play, keeping the clocks.
  void Run_(double seconds);
  // Taps a control a finger can reach now; false when there is none of that name.
  bool Tap(const std::string& name);
  bool Reachable(const std::string& name);
  std::vector<std::string> OpenPanels() const;
  bool Done() const;
  void Record(const std::string& what);

  Run run;
  std::unique_ptr<drive::GameTarget> target;
  std::unique_ptr<drive::Session> session;
  double sittingStart = 0;  // wall seconds at the sitting's start
  double sittingPlayed = 0;
  double played = 0;  // play seconds over all sittings
  int sittingsPlayed = 0;
  std::map<std::string, Moment> firstTimes;
  std::vector<Event> events;
  double lastAffordable = 0;  // play seconds when something could last be bought
  double longestIdle = 0;
  bool tutorialDone = false;
  int packsOpened = 0;
  int gemsEarned = 0;
  int lastGems = 0;
  std::map<int, double> missionEntered, missionWaits;
  double nextMissionLook = 0;
};

}  // namespace pacing
