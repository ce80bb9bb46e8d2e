/*
 * Plays the real game off screen, sitting by sitting, and keeps when each level, room, breed and
 * mission was first seen. Play starts a game on the same data folder for each sitting; PlaySitting
 * then alternates a second of game time with a Step, which clears the screen, collects, claims and
 * buys. CountingTarget counts the time run, and Run_ moves that count into the played and sitting
 * clocks, from which a moment's times are made. Note polls the game's objects and Record keeps the
 * first sighting of each thing, which is also what ends the run through Done.
 */
#include "pacing/player.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "app/options.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/progression/prestige_manager.h"
#include "game/tables/dog_records.h"
#include "game/tables/game_tables.h"
#include "game/ui/panel.h"
#include "game/ui/panel_missions.h"
#include "game/ui/tutorial.h"
#include "game/ui/ui_manager.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"

namespace pacing {
namespace {

// The wall clock of the first start. A morning, so that the three sittings of a day fall on two local dates
// as a player's would.
constexpr const char* kFirstStart = "2027-01-04T09:00:00Z";
constexpr double kLookSeconds = 1;         // the player glances at the hotel once a second
constexpr double kMissionLookSeconds = 5;  // and at the mission button's look every few seconds
constexpr double kIdleWindow = 30 * 60;    // the first half hour after the tutorial, watched for idle waits
// Bounds the buying in one look: Buy runs no frames between purchases, and an attempt the game
// turns down would leave the same offer on top.
constexpr int kMaxBuysPerLook = 200;
constexpr double kProgressSeconds = 5 * 60;  // how often the progress tells the hotel's money
constexpr int kTopLevel = 6;

// The same taps as the tutorial's play test, with its pauses for reading: a new player answers the age gate
// and follows the host's hand to the main screen.
constexpr const char* kFirstStartScript[] = {
    "until /ageGate true 10",
    "wait 0.6",
    "tap ArrowLeft",
    "wait 0.6",
    "tap Confirm",
    "until /scene \"Game\" 5",
    "until /tutorialStep \"WELCOME\" 2",
    "wait 0.6",
    "tap Tutorial",
    "until /tutorialStep \"WELCOME_2\" 1",
    "wait 0.6",
    "tap Tutorial",
    "until /tutorialStep \"WELCOME_3\" 1",
    "wait 0.6",
    "tap Tutorial",
    "until /tutorialStep \"WELCOME_4\" 1",
    "wait 2",
    "tap Gen 1 Reception Ground",
    "until /tutorialStep \"BUILD\" 2",
    "wait 2",
    "tap ButtonBuildRoom",
    "until /tutorialStep \"BUILD_2\" 2",
    "wait 0.6",
    "until /tutorialStep \"BUILD_3\" 10",
    "wait 1.5",
    "until /tutorialStep \"BUILD_4\" 40",
    "wait 2.8",
    "tap Gen 1 Reception Ground",
    "until /tutorialStep \"UPGRADE\" 3",
    "wait 2",
    "tap ButtonUpgradeLevel",
    "wait 0.3",
    "tap ButtonUpgradeLevel",
    "wait 0.3",
    "tap ButtonUpgradeLevel",
    "wait 0.3",
    "tap ButtonUpgradeLevel",
    "until /tutorialStep \"UPGRADE_2\" 1",
    "wait 0.6",
    "tap Tutorial",
    "until /tutorialStep \"UPGRADE_3\" 1",
    "wait 1.5",
    "tap ButtonUpgradeStack",
    "until /tutorialStep \"UPGRADE_4\" 1",
    "wait 1.5",
    "tap ButtonUpgradeTime",
    "until /tutorialStep \"UPGRADE_5\" 1",
    "wait 1.5",
    "tap Close",
    "until /tutorialStep \"UPGRADE_6\" 1",
    "wait 1.5",
    "until /tutorialStep \"UPGRADE_7\" 40",
    "wait 2",
    "tap Dividend",
    "until /tutorialStep \"UPGRADE_8\" 1",
    "wait 2",
    "tap Tutorial",
    "until /tutorialStep null 1",
};

// Counts the seconds the game runs, whoever runs it (the tutorial's script runs frames of its own).
// Whole seconds of waiting run at the run's frame length; a tap's frames at the driver's.
class CountingTarget : public drive::GameTarget {
 public:
  // Keep notes the raw pointer before the base takes the game, since the argument is empty after
  // the move; `app` is set only once the base is built.
  CountingTarget(std::unique_ptr<paw::app::GameApp> game, double frameSeconds)
      : GameTarget(Keep(std::move(game))), app(kept), frameSeconds(frameSeconds) {}
  // Counts the seconds asked for, whichever path runs them, and adds them up until Run_ takes
  // them.
  void RunFor(double seconds) override {
    if (seconds >= 1)
      app->RunFor(seconds, frameSeconds);
    else
      GameTarget::RunFor(seconds);
    ran += seconds;
  }
  double ran = 0;

 private:
  static std::unique_ptr<paw::app::GameApp> Keep(std::unique_ptr<paw::app::GameApp> game) {
    kept = game.get();
    return game;
  }
  // Static because Keep runs before this object's members exist. Each new target overwrites it, so
  // only the constructor should read it.
  static inline paw::app::GameApp* kept = nullptr;
  paw::app::GameApp* app;
  double frameSeconds;
};

// Turns the game's amount, a base value and a power of a thousand, into a double: 2.5 with a kPow
// of 2 gives 2,500,000. Not a number counts as 0.
double Cash(const paw::Ombrix& amount) {
  if (amount.isNaN) return 0;
  return amount.baseValue() * std::pow(1000.0, static_cast<double>(amount.kPow));
}

// Walks from the game manager down to the missions panel and gives null where a link on the way is
// not there yet, so callers test the result before use.
paw::PanelMission* Missions() {
  const paw::GameManager* hub = paw::GameManager::instance;
  if (hub == nullptr || hub->uiManager == nullptr || hub->uiManager->panelMissions == nullptr) return nullptr;
  return hub->uiManager->panelMissions->GetObject().GetComponent<paw::PanelMission>();
}

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// What the rooms and the next level offer now.
std::vector<Offer> CurrentOffers(double globalMultiplier) {
  std::vector<Offer> offers;
  const auto& rooms = paw::Generator::generators;
  const paw::PrestigeManager* levels = paw::PrestigeManager::instance;
  const int level = levels != nullptr ? levels->GetCurrentPrestige() : 1;
  bool buildOffered = false;
  for (size_t i = 0; i < rooms.size(); ++i) {
    const paw::Generator& room = *rooms[i];
    const int place = static_cast<int>(i);
    if (!room.unlocked) {
      // Rooms are built in list order, each once the one before it stands, within the hotel's level.
      const bool previousBuilt = i == 0 || rooms[i - 1]->unlocked;
      // Only the first locked room whose predecessor stands can be offered, and not before its own
      // level: with rooms 0 and 1 built, room 2 is looked at and room 3 waits.
      if (!buildOffered && previousBuilt && room.generatorPrestige <= level) {
        // This gain does not sway ChooseOffer, which scores a build by its wait alone.
        const double gain = Cash(room.incomeBase) * 2 * globalMultiplier / room.timespanBase;
        offers.push_back({Offer::Kind::Build, place, Cash(room.costUnlock), gain});
        buildOffered = true;
      }
      continue;
    }
    const double rate = Cash(room.GetCurrentProductionRate());
    if (room.level < paw::Generator::kMaxLevel) {
      // A level that reaches a milestone is worth its multiplier too. If the rate is 10,
      // kIncomeLevel 1.1 and the milestone 2, the gain is 10 times (2.2 - 1), or 12 a second.
      double milestone = 1;
      for (const auto& step : room.levelMilestoneMultipliers)
        if (step.levelRequired == room.level + 1) milestone *= step.multiplier;
      offers.push_back(
          {Offer::Kind::Level, place, Cash(room.GetUpgradeLevelCost()), rate * (room.kIncomeLevel * milestone - 1)});
    }
    // Takes income as proportional to the stack: a rate of 12 at stack 3 means 4 more for the next
    // one.
    if (room.stack < paw::Generator::kMaxStack)
      offers.push_back({Offer::Kind::Stack, place, Cash(room.GetUpgradeStackCost()), rate / room.stack});
    if (room.time < room.SpeedCap()) {
      // The entry at the present `time` gives the span after the next step. Going from 4 seconds
      // to 3.2 raises the rate by 4 / 3.2 - 1, a quarter.
      const float faster = room.timespanBase * room.timeReductionMultipliers[room.time];
      offers.push_back(
          {Offer::Kind::Speed, place, Cash(room.GetUpgradeTimeCost()), rate * (room.timespan / faster - 1)});
    }
  }
  // Levels count from 1 and the setups from 0, so index `level` is the next level's setup; at the
  // last level there is none, and the test against LevelCount keeps the index in range.
  if (levels != nullptr && level < levels->LevelCount() && levels->SiteReady())
    offers.push_back({Offer::Kind::Renovate, 0, Cash(levels->prestigeSetups[level].level.costUnlock), 0});
  return offers;
}

}  // namespace

std::optional<Moment> Player::FirstTime(const std::string& what) const {
  auto found = firstTimes.find(what);
  if (found == firstTimes.end()) return std::nullopt;
  return found->second;
}

// Stops when Done is true or the next sitting would start after the last day allowed: with maxDays
// 1 the starts at 0, 8 and 16 hours are played, and the one at 24 hours, on day 2, is not. Both
// ends give true, whether or not the targets were reached; a game that does not start or a
// tutorial that stops gives false.
bool Player::Play(std::string& error) {
  for (int sitting = 0; !Done(); ++sitting) {
    const Sitting plan = NthSitting(sitting);
    if (DayOf(plan.start) > run.maxDays) break;
    sittingStart = plan.start;
    if (!StartGame(sitting, error)) return false;
    // The tutorial's seconds are part of the first sitting, so PlaySitting plays only what is left
    // of the 90 minutes.
    if (sitting == 0 && !PlayTutorial(error)) {
      EndGame();
      return false;
    }
    PlaySitting(plan.length);
    if (run.progress) {
      const paw::GameManager* hub = paw::GameManager::instance;
      fmt::print(stderr, "sitting {} ends at {}: cash {}, income {}/s, gems {}\n", sitting,
                 WallText(sittingStart + sittingPlayed), hub->economy.cash.ToString(),
                 hub->economy.totalIncomeRate.ToString(), hub->economy.gem);
    }
    EndGame();
    ++sittingsPlayed;
  }
  return true;
}

bool Player::StartGame(int sitting, std::string& error) {
  paw::app::Options options;
  options.dataFolder = run.dataFolder;
  // Each sitting gets a seed of its own that can be repeated from the run's: seed 3 gives 3000,
  // 3001, 3002 and so on.
  options.seed = run.seed * 1000 + static_cast<uint64_t>(sitting);
  options.silent = true;
  // Sets the game's clock to the first start plus the sitting's offset, so sitting 1 begins at
  // 17:00 UTC on the same day.
  options.now = *paw::app::ParseTime(kFirstStart) + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                        std::chrono::duration<double>(sittingStart));
  auto game = paw::app::GameApp::Create(options, paw::app::Display::OffScreen, error);
  if (!game) return false;
  target = std::make_unique<CountingTarget>(std::move(game), 1.0 / run.framesPerSecond);
  // The session is built over the target, so it is made after it and EndGame drops it first.
  session = std::make_unique<drive::Session>(*target);
  sittingPlayed = 0;
  if (sitting > 0) session->Execute("until /scene \"Game\" 30");
  Note();
  return true;
}

void Player::EndGame() {
  if (!target) return;
  // Takes in the seconds not yet counted, as the count goes with the target.
  Run_(0);
  session.reset();
  target->Quit();
  target.reset();
}

// Plays the script line by line and stops at the first one answered with "ok":false, as later taps
// rely on the steps before them. The failing line and its answer go into `error`, and Play then
// ends the game.
bool Player::PlayTutorial(std::string& error) {
  for (const char* line : kFirstStartScript) {
    const std::string answer = session->Execute(line);
    Run_(0);
    if (answer.find("\"ok\":false") != std::string::npos) {
      error = std::string("the tutorial stopped at '") + line + "': " + answer;
      return false;
    }
  }
  Note();
  return true;
}

// Takes one look for each second run. A Step runs frames of its own for taps and panels, so a
// sitting can end somewhat past its length; that extra time is counted as well.
void Player::PlaySitting(double seconds) {
  while (sittingPlayed < seconds && !Done()) {
    Run_(kLookSeconds);
    Step();
  }
}

// Runs the game for `seconds` and moves all uncounted time into both clocks. With 0 it only does
// the moving, which is why it follows taps and script lines: without it, a moment recorded next
// would come out too early. The cast holds because StartGame makes no other kind of target.
void Player::Run_(double seconds) {
  auto* counting = static_cast<CountingTarget*>(target.get());
  if (seconds > 0) counting->RunFor(seconds);
  // Frames the session ran on its own are played time too.
  played += counting->ran;
  sittingPlayed += counting->ran;
  counting->ran = 0;
}

// One look at the hotel. Note comes first, so that what happened since the last look is recorded
// before panels take up time. Claiming and buying start from the main screen, so one that stays
// covered ends the look, and the last Note records what the purchases reached.
void Player::Step() {
  Note();
  // True in the look that crosses a five-minute mark: at 300.4 seconds played, 300.4 / 300 rounds
  // down to 1 and 299.4 / 300 to 0.
  if (run.progress && std::floor(played / kProgressSeconds) > std::floor((played - kLookSeconds) / kProgressSeconds)) {
    const paw::GameManager* hub = paw::GameManager::instance;
    fmt::print(stderr, "{:>13} {:>13}  level {}, cash {}, income {}/s\n", PlayText(played),
               WallText(sittingStart + sittingPlayed), hub->economy.currentPrestige, hub->economy.cash.ToString(),
               hub->economy.totalIncomeRate.ToString());
  }
  if (!Tidy()) return;
  CollectDividend();
  if (played >= nextMissionLook) {
    nextMissionLook = played + kMissionLookSeconds;
    ClaimMissions();
  }
  BuyPacks();
  Buy();
  Note();
}

// Gives the names of UIManager's panel fields, such as panelInGame; Tidy and OpenPack compare
// against these exact words. Empty while there is no UI manager.
std::vector<std::string> Player::OpenPanels() const {
  std::vector<std::string> names;
  const paw::GameManager* hub = paw::GameManager::instance;
  if (hub == nullptr || hub->uiManager == nullptr) return names;
  hub->uiManager->ForEachPanelField([&names](std::string_view name, const paw::Panel* panel) {
    if (paw::UIManager::IsOpen(panel)) names.emplace_back(name);
  });
  return names;
}

bool Player::Reachable(const std::string& name) {
  for (const auto& control : target->Controls())
    if (control.value("name", "") == name) return true;
  return false;
}

// Taps the first control listed under this name, at its place on screen. False means there was
// none and no time was run, so callers can try another name; true says only that the tap was sent.
bool Player::Tap(const std::string& name) {
  for (const auto& control : target->Controls()) {
    if (control.value("name", "") != name) continue;
    session->Execute("tap " + std::to_string(control.value("x", 0.f)) + " " + std::to_string(control.value("y", 0.f)));
    Run_(0);
    return true;
  }
  return false;
}

// Deals with one cover at a time and then looks again, since closing one can bring up the next.
// True only when no words of the host show and panelInGame is the one open panel; false after 40
// tries or without a game manager, on which Step gives up the look.
bool Player::Tidy() {
  for (int attempt = 0; attempt < 40; ++attempt) {
    const paw::GameManager* hub = paw::GameManager::instance;
    if (hub == nullptr) return false;
    // The host's words are answered before any panel is, even one that is open at the same time.
    if (hub->tutorial != nullptr && hub->tutorial->currentInstruction) {
      // The host's later words close with a tap; the new room's points at the room.
      if (!Tap("Tutorial") && hub->tutorial->CurrentTag() == "NEWGENERATOR") Tap("Gen 2 Restaurant Ground");
      Run_(0.8);
      continue;
    }
    const auto panels = OpenPanels();
    auto open = [&panels](std::string_view name) {
      return std::find(panels.begin(), panels.end(), name) != panels.end();
    };
    if (open("panelCardPack")) {
      OpenPack();
    } else if (open("panelRenovation")) {
      Run_(1);
    } else if (open("panelDailyReward")) {
      // One button a pass: ButtonClaim while it is there, and ButtonContinue once it is not.
      if (!Tap("ButtonClaim")) Tap("ButtonContinue");
      Run_(2);
    } else if (open("panelWelcome")) {
      Tap("ButtonCollect");  // the single amount: no reward button
      Run_(1);
    } else if (open("panelRate")) {
      Tap("ButtonLater");
      Run_(0.6);
    } else if (panels.size() == 1 && panels.front() == "panelInGame") {
      return true;
    } else if (panels.empty()) {
      Run_(1);  // a sequence holds the screen
    } else {
      // The back key is used only when no control named Close is on screen.
      if (!Tap("Close")) {
        session->Execute("back");
        Run_(0);
      }
      Run_(0.8);
    }
  }
  if (run.progress) {
    std::string names;
    for (const auto& name : OpenPanels()) names += name + " ";
    const paw::GameManager* hub = paw::GameManager::instance;
    fmt::print(stderr, "{:>13} {:>13}  the main screen stays covered: {}{}\n", PlayText(played),
               WallText(sittingStart + sittingPlayed), names, hub->tutorial ? hub->tutorial->CurrentTag() : "");
  }
  return false;
}

// Returns as soon as the pack panel is not open, so callers need not check that a pack came up; if
// none did, nothing is counted. Sixty tries bound a panel that does not close.
void Player::OpenPack() {
  bool counted = false;
  for (int tap = 0; tap < 60; ++tap) {
    const auto panels = OpenPanels();
    if (std::find(panels.begin(), panels.end(), "panelCardPack") == panels.end()) return;
    if (!counted) ++packsOpened;  // once a pack, however many pages it shows
    counted = true;
    const paw::GameManager* hub = paw::GameManager::instance;
    if (hub->tutorial != nullptr && hub->tutorial->currentInstruction) {
      Tap("Tutorial");
      Run_(0.8);
      continue;
    }
    // The last page collects the cards, or, after a new breed's reveal, continues.
    if (Tap("ButtonCollect") || Tap("ButtonContinue")) {
      Run_(1.5);
      continue;
    }
    Tap("TapArea");
    Run_(1.5);
  }
}

void Player::CollectDividend() {
  const paw::GameManager* hub = paw::GameManager::instance;
  if (!hub->rewards.dividendShown) return;
  if (Tap("Dividend")) Run_(0.5);
}

void Player::ClaimMissions() {
  paw::PanelMission* missions = Missions();
  if (missions == nullptr) return;
  int claimable = 0;
  // Counts the current missions that are also on the completed list, so the panel is opened, and
  // played time spent on it, only when there is something to claim.
  for (const paw::Mission* mission : missions->missionsCurrent)
    claimable += Contains(missions->missionsCompleted, mission->id) ? 1 : 0;
  // Only four active missions have boxes; with fewer the panel shows that none are left.
  if (claimable == 0 || missions->missionsCurrent.size() < 4) return;
  if (!Tap("ButtonMissions")) return;
  Run_(1.5);
  // Where the pack button is up, it is tapped and no box is; otherwise boxes are claimed until no
  // ButtonClaim is left, four at most.
  if (Tap("ButtonMissionPack")) {
    Run_(3);
    OpenPack();
  } else {
    for (int box = 0; box < 4 && Tap("ButtonClaim"); ++box) Run_(1);
  }
  Tidy();
}

// Buys at most one pack a look, and only when the gems cover the first price in the list. Each tap
// depends on the one before having found its control, and Tidy closes whatever was opened.
void Player::BuyPacks() {
  const paw::GameManager* hub = paw::GameManager::instance;
  const int price = paw::RemoteConfig::packPrices[0];
  if (hub->economy.gem < price) return;
  // The gems earned since the last look are counted before the price is paid, and the price is not taken
  // from them: the count follows what the game paid out, not the balance.
  Note();
  if (!Tap("ButtonStore")) return;
  Run_(1.5);
  if (Tap("ButtonBuy STANDARD PACK")) {
    Run_(0.5);
    if (Tap("ButtonConfirm")) {
      // Makes the balance after the confirming tap the new baseline, since Note counts rises only.
      // If 120 gems fell to 20 and the pack then paid 30, those 30 count; against the old 120 they
      // would be lost.
      lastGems = hub->economy.gem;
      Run_(3);
      OpenPack();
    }
  }
  Tidy();
}

// Buys through the rooms' own methods, not by taps. Offers, cash and income are read again on each
// pass because a purchase changes them. The loop ends when the best choice is to save up, even if
// a lesser offer could be paid.
void Player::Buy() {
  paw::GameManager* hub = paw::GameManager::instance;
  for (int buy = 0; buy < kMaxBuysPerLook; ++buy) {
    const std::vector<Offer> offers = CurrentOffers(hub->economy.multiplierGlobal);
    const double cash = Cash(hub->economy.cash);
    const bool anyAffordable =
        std::any_of(offers.begin(), offers.end(), [cash](const Offer& o) { return o.cost <= cash; });
    // Idle time runs from the last look at which anything could be paid, bought or not: something
    // affordable at 400 seconds and nothing up to 445 makes 45. Saving up for a room while an
    // upgrade is affordable is therefore not idling.
    if (anyAffordable) lastAffordable = played;
    if (const auto start = FirstTime("End of the tutorial"); start && played - start->play <= kIdleWindow)
      longestIdle = std::max(longestIdle, played - lastAffordable);
    const Choice choice = ChooseOffer(offers, cash, Cash(hub->economy.totalIncomeRate));
    if (!choice.offer || !choice.buyNow) return;
    const Offer& offer = offers[*choice.offer];
    // A renovation carries place 0, and its case leaves `room` unused.
    paw::Generator* room = paw::Generator::generators[static_cast<size_t>(offer.room)];
    switch (offer.kind) {
      case Offer::Kind::Build: room->AttemptUnlock(); break;
      case Offer::Kind::Level: room->AttemptUpgradeLevel(); break;
      case Offer::Kind::Stack: room->AttemptUpgradeStack(); break;
      case Offer::Kind::Speed: room->AttemptUpgradeTime(); break;
      case Offer::Kind::Renovate:
        paw::PrestigeManager::instance->AttemptPrestigeUpgradeNoReference();
        Note();
        return;  // the sequence takes the screen
    }
  }
}

// The loop asks for the stop level and those above it. With a stop of 1 it is Level 2 that ends
// the run, as Note records no Level 1; with a stop above 6 the loop is empty, and only the last
// room or Play's day limit ends it.
bool Player::Done() const {
  if (const auto last = FirstTime("Last room"); last) return true;
  for (int level = run.stopAtLevel; level <= kTopLevel; ++level)
    if (FirstTime("Level " + std::to_string(level))) return true;
  return false;
}

// Keeps the first sighting and drops repeats, so Note can report all it sees each time. The texts
// are keys: Done and the report look moments up by the same words, so a change here must be made
// there too.
void Player::Record(const std::string& what) {
  if (firstTimes.contains(what)) return;
  // A minute into sitting 1 the wall time is 28,860 seconds, gap included, while the play time is
  // only what the two sittings ran.
  const Moment now{sittingStart + sittingPlayed, played};
  firstTimes[what] = now;
  events.push_back({what, now});
  if (run.progress) fmt::print(stderr, "{:>13} {:>13}  {}\n", PlayText(now.play), WallText(now.wall), what);
}

void Player::Note() {
  const paw::GameManager* hub = paw::GameManager::instance;
  if (hub == nullptr || !target) return;
  const paw::PrestigeManager* levels = paw::PrestigeManager::instance;
  const int level = levels != nullptr ? levels->GetCurrentPrestige() : 1;
  // Covers each level up to the present one, so a level passed between two looks is recorded too.
  for (int reached = 2; reached <= level; ++reached) Record("Level " + std::to_string(reached));
  const bool tutorialShowing = hub->tutorial != nullptr && hub->tutorial->currentInstruction;
  if (hub->loaded.ftueDone && !tutorialShowing) Record("End of the tutorial");
  const auto& rooms = paw::Generator::generators;
  for (const paw::Generator* room : rooms)
    if (room->unlocked) Record("Built " + room->name);
  if (level == kTopLevel && !rooms.empty() && rooms.back()->unlocked) Record("Last room");
  if (const paw::ClientManager* guests = paw::ClientManager::instance) {
    const auto& types = guests->tables.types;
    // Starts at 1, so type 0 is never reported.
    for (size_t type = 1; type < types.size(); ++type) {
      if (!guests->IsUnlocked(static_cast<int>(type))) continue;
      Record("Breed " + types[type].name);
      if (types[type].unlockMethod == paw::UnlockMethod::Card) Record("First breed from a card");
    }
  }
  if (const paw::PanelMission* missions = Missions()) {
    // Must come before the claimed list is read, since waits are measured from this time: entered
    // at 600 seconds and claimed at 1,500 gives 900. A claimed mission that was never seen among
    // the current ones gets a wait of 0.
    for (const paw::Mission* mission : missions->missionsCurrent)
      if (!missionEntered.contains(mission->id)) missionEntered[mission->id] = played;
    for (int id : missions->missionsClaimed) {
      if (missionWaits.contains(id)) continue;
      missionWaits[id] = missionEntered.contains(id) ? played - missionEntered[id] : 0;
      Record("Mission " + std::to_string(id));
    }
  }
  // Only rises count: going from 120 to 90 adds nothing, and from 90 to 110 adds 20. Gains and
  // spending between two calls cancel out, so a purchase needs a call just before it.
  if (hub->economy.gem > lastGems) gemsEarned += hub->economy.gem - lastGems;
  lastGems = hub->economy.gem;
}

}  // namespace pacing
