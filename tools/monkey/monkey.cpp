#include "monkey/monkey.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <istream>

#include "drive/session.h"

namespace monkey {
namespace {

constexpr float kJitter = 12;         // how far from a control's centre a tap may land
constexpr double kPanelSettle = 0.7;  // seconds for a panel to open or close after a back press
constexpr double kCardSettle = 2;     // seconds for a card pack to show the card a tap popped
// How long the way back holds a finger down in a show's hold game, one after the other: one of them lets
// go in the green.
constexpr std::array kHoldSeconds = {0.3, 0.6, 0.9, 1.2, 1.5};
constexpr double kCameraSettle = 0.5;  // seconds for a dragged camera to glide to a stop
constexpr size_t kRecentKept = 40;
constexpr double kHour = 3600, kDay = 24 * kHour;

// What a player might type into a name field: plain names, the filter's near misses, markup that must
// stay text, emoji, letters that change length when capitalised, bytes that are not UTF-8, and too much.
const std::array<std::string, 14> kTexts = {
    "Rex",
    "Cassie",
    "<b>Bold</b> <color=red>dog",
    "Straße ß",
    "Zoë & Chloë",
    "\xF0\x9F\x90\xB6\xF0\x9F\x90\xBE",
    "12345",
    "\xFF\xFE\xC3",
    "%s %n {} {0}",
    "'; DROP TABLE players; --",
    "\xD8\xA7\xD9\x84\xD9\x83\xD9\x84\xD8\xA8",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "a",
    "\xE2\x80\xAE\xE2\x80\x8B\xCC\x81"};

// The controls that leave a panel, the likeliest first; the card pack's tap area pops its next card.
constexpr std::array kLeaveControls = {
    "ButtonContinue", "ButtonCollect",    "ButtonClaim",     "Close",          "ButtonClose",
    "ButtonBack",     "ButtonResultBack", "ButtonStartBack", "ButtonNoThanks", "ButtonLater",
    "ButtonDone",     "ButtonCancel",     "ButtonStay",      "TapArea",        "Tap",
    "TapTarget"};

constexpr std::string_view kLanePrefix = "Lane";
constexpr int kShowPolls = 1200;     // looks at a show's game in play, a tenth of a second apart, at most
constexpr int kShowScoreToLose = 4;  // from this score on, a miss ends a show's game
constexpr float kShowSwipe = 300;    // the length of a dance move's swipe

bool SameCamera(const json& a, const json& b) {
  return a.value("x", 0.0) == b.value("x", 0.0) && a.value("z", 0.0) == b.value("z", 0.0);
}

// Below zero, or not a number at all (a NaN or an infinity reaches the JSON as null).
bool Negative(const json& value) { return !value.is_number() || value.get<double>() < 0; }

}  // namespace

std::optional<std::string> ShowPlay(const json& show, const json& controls) {
  if (!show.is_object()) return std::nullopt;
  const std::string state = show.value("state", "");
  if (state != "Running" && state != "Jumping" && state != "Singing" && state != "Dancing") return std::nullopt;
  // The dance ends only on a wrong move: the way back makes one, the other way from the one shown.
  if (const json move = show.value("move", json()); move.is_string()) {
    const std::string way = move.get<std::string>();
    const float dx = way == "Left" ? kShowSwipe : way == "Right" ? -kShowSwipe : 0;
    const float dy = way == "Down" ? kShowSwipe : way == "Up" ? -kShowSwipe : 0;
    return fmt::format("swipe 540 960 {:.0f} {:.0f} 0.15", 540 + dx, 960 + dy);
  }
  if (show.value("score", 0) >= kShowScoreToLose) return "wait 1";
  if (const json lane = show.value("lane", json()); lane.is_string())
    for (const json& control : controls)
      if (control.value("name", "") == lane.get<std::string>())
        return fmt::format("tap {:.0f} {:.0f}", control.value("x", 0.f), control.value("y", 0.f));
  if (state == "Running" && show.value("onMark", false)) return "tap 540 960";
  if (state == "Jumping") return std::nullopt;  // the hold game: the way back's holds play it
  return "wait 0.1";
}

std::optional<drive::Point> LeaveControl(const json& controls, int turn) {
  auto at = [](const json& control) { return drive::Point{control.value("x", 0.f), control.value("y", 0.f)}; };
  for (const char* name : kLeaveControls)
    for (const json& control : controls)
      if (control.value("name", "") == name) return at(control);
  // A show's game waits for its player (the singing game holds a note until it is sung): its lanes in
  // turn, until a miss ends the game and its results offer the way out.
  std::vector<drive::Point> lanes;
  for (const json& control : controls)
    if (control.value("name", "").starts_with(kLanePrefix)) lanes.push_back(at(control));
  if (!lanes.empty()) return lanes[size_t(turn) % lanes.size()];
  return std::nullopt;
}

drive::Point Player::AnyPoint() { return {Uniform(0, kScreenWidth), Uniform(0, kScreenHeight)}; }

drive::Point Player::NearControl(const json& control) {
  return {control.value("x", 0.f) + Uniform(-kJitter, kJitter), control.value("y", 0.f) + Uniform(-kJitter, kJitter)};
}

std::string Player::Text() {
  std::string text = kTexts[size_t(Index(kTexts.size()))];
  if (Chance(0.2)) text += kTexts[size_t(Index(kTexts.size()))];
  return text;
}

// A minimise and a return after anything from seconds to weeks, and now and then a clock set back.
std::string Player::Away() {
  const double pick = Uniform(0, 1);
  double seconds;
  if (pick < 0.35)
    seconds = Uniform(1, 120);
  else if (pick < 0.6)
    seconds = Uniform(1, 12) * kHour;
  else if (pick < 0.75)
    seconds = Uniform(1, 3) * kDay;
  else if (pick < 0.8)
    seconds = Uniform(5, 40) * kDay;
  else if (pick < 0.92)
    seconds = -Uniform(60, 6 * kHour);
  else
    seconds = -Uniform(1, 3) * kDay;
  return fmt::format("away {:.0f}", seconds);
}

// Mostly a moment, sometimes long enough for guests to come and go.
std::string Player::Wait() {
  const double pick = Uniform(0, 1);
  const double seconds = pick < 0.7 ? Uniform(0.05f, 1.5f) : pick < 0.95 ? Uniform(1.5f, 8) : Uniform(8, 30);
  return fmt::format("wait {:.2f}", seconds);
}

std::string Player::Next(const json& controls) {
  const std::array<double, 12> weights = {mix.tapControl, mix.tapAnywhere, mix.doubleTap, mix.hold,
                                          mix.swipe,      mix.dragControl, mix.type,      mix.back,
                                          mix.wait,       mix.away,        mix.probe,     mix.quitAndReturn};
  const int kind = std::discrete_distribution<int>(weights.begin(), weights.end())(random);
  const bool anyControl = controls.is_array() && !controls.empty();
  auto tapAt = [this](drive::Point at) {
    lastTap = at;
    return fmt::format("tap {:.0f} {:.0f}", at.x, at.y);
  };
  switch (kind) {
    case 0: return tapAt(anyControl ? NearControl(controls[size_t(Index(controls.size()))]) : AnyPoint());
    case 1: return tapAt(AnyPoint());
    case 2: return tapAt(lastTap);
    case 3: {
      const drive::Point at = anyControl ? NearControl(controls[size_t(Index(controls.size()))]) : AnyPoint();
      return fmt::format("swipe {0:.0f} {1:.0f} {0:.0f} {1:.0f} {2:.2f}", at.x, at.y, Uniform(0.5f, 1.5f));
    }
    case 4: {
      const drive::Point from = AnyPoint(), to = AnyPoint();
      return fmt::format("swipe {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, Uniform(0.03f, 0.5f));
    }
    case 5: {
      const drive::Point from = anyControl ? NearControl(controls[size_t(Index(controls.size()))]) : AnyPoint();
      const drive::Point to{from.x + Uniform(-400, 400), from.y + Uniform(-400, 400)};
      return fmt::format("swipe {:.0f} {:.0f} {:.0f} {:.0f} {:.2f}", from.x, from.y, to.x, to.y, Uniform(0.05f, 0.4f));
    }
    case 6: return "type " + Text();
    case 7: return "back";
    case 8: return Wait();
    case 9: return Away();
    case 10: return "probe";
    default: return "quit";
  }
}

std::string BalanceFault(const json& state) {
  std::string fault;
  auto flag = [&fault](const std::string& what, const json& value) {
    fault += fmt::format("{}{} is {}", fault.empty() ? "" : "; ", what, value.dump());
  };
  for (const char* amount : {"cash", "incomeRate", "awayBonus"}) {
    if (!state.contains(amount)) continue;
    const json& value = state[amount];
    if (Negative(value.value("baseVal", json())) || Negative(value.value("kPow", json()))) flag(amount, value);
  }
  for (const char* count : {"gems", "tickets", "prestige"})
    if (state.contains(count) && Negative(state[count])) flag(count, state[count]);
  if (state.contains("cards"))
    for (const auto& [card, count] : state["cards"].items())
      if (Negative(count)) flag("card " + card, count);
  return fault;
}

bool AtMainScreen(const json& state) {
  if (state.value("scene", "") != "Game" || !state.value("canDrag", false)) return false;
  if (state.contains("tutorialStep") && !state["tutorialStep"].is_null()) return false;
  const json panels = state.value("panels", json::array());
  return panels.empty() || panels == json::array({"panelInGame"});
}

bool MainScreenExempt(const json& state) {
  if (state.value("scene", "") != "Game") return true;
  return state.contains("tutorialStep") && !state["tutorialStep"].is_null();
}

Run::Run(Settings settings, Launch launch, std::ostream& log)
    : settings(std::move(settings)),
      launch(std::move(launch)),
      log(log),
      player(this->settings.seed, this->settings.mix) {}

Run::~Run() = default;

std::string Run::Execute(const std::string& command) {
  if (onCommand) onCommand(command);
  log << command << '\n' << std::flush;
  recent.push_back(command);
  if (recent.size() > kRecentKept) recent.erase(recent.begin());
  const std::string answer = session->Execute(command);
  if (onCommand) onCommand("");
  const json parsed = json::parse(answer, nullptr, false);
  if (parsed.is_discarded() || !parsed.value("ok", false)) return fmt::format("'{}' failed: {}", command, answer);
  return "";
}

// From wherever the player is, back presses lead to the main screen, and there a drag moves the camera.
// A panel that the back key may not close (a card pack, the daily reward, a result) is left by its own
// control, as a player would: the first of kLeaveControls on screen.
std::string Run::Probe() {
  log << "# probe: the way back to the main screen\n";
  // A tap of the last actions may still wait to act (with double tap to zoom a single tap acts only once no
  // second touch followed): it opens its room or panel first, so that the drag below is not taken by it.
  if (std::string fault = Execute(fmt::format("wait {}", kPanelSettle)); !fault.empty()) return fault;
  json panelsBefore;
  int showPolls = 0;
  for (int step = 0;;) {
    const json state = target->State();
    if (MainScreenExempt(state)) {
      ++counts.probesExempt;
      return "";
    }
    if (AtMainScreen(state)) break;
    // A show's game in play waits for its player: played as a sharp player would until it can be lost,
    // then left alone until a miss ends it and its results offer the way out.
    if (const auto play = ShowPlay(state.value("show", json()), target->Controls()); play && showPolls < kShowPolls) {
      ++showPolls;
      if (std::string fault = Execute(*play); !fault.empty()) return fault;
      continue;
    }
    const json panels = state.value("panels", json());
    if (step == settings.backLimit)
      return fmt::format("no way back to the main screen: after {} steps the panels are {}, canDrag {}", step,
                         panels.dump(), state.value("canDrag", json()).dump());
    // The last step changed nothing: this panel is left by its own control (and a card pack by taps).
    const bool stuck = step > 0 && panels == panelsBefore;
    panelsBefore = panels;
    std::string command = "back";
    double settle = kPanelSettle;
    if (stuck) {
      settle = kCardSettle;
      if (const auto leave = LeaveControl(target->Controls(), step))
        command = fmt::format("tap {:.0f} {:.0f}", leave->x, leave->y);
      else if (step % 2 == 1)
        // The show's tap and hold games are played anywhere on the screen: a hold, let go at some moment.
        command = fmt::format("swipe 540 960 540 960 {:.2f}", kHoldSeconds[size_t(step / 2) % kHoldSeconds.size()]);
    }
    if (std::string fault = Execute(command); !fault.empty()) return fault;
    if (std::string fault = Execute(fmt::format("wait {}", settle)); !fault.empty()) return fault;
    ++step;
  }
  const json before = target->State().value("camera", json());
  if (before.is_null()) return "the main screen has no camera";
  // Across the middle of the screen, one way and then the other, in case the view already rests at a bound.
  for (const char* swipe : {"swipe 340 800 740 1100 0.25", "swipe 740 1100 340 800 0.25"}) {
    if (std::string fault = Execute(swipe); !fault.empty()) return fault;
    if (std::string fault = Execute(fmt::format("wait {}", kCameraSettle)); !fault.empty()) return fault;
    if (!SameCamera(before, target->State().value("camera", json()))) {
      ++counts.mainReached;
      return "";
    }
  }
  return fmt::format("the camera does not drag on the main screen: it stays at {}", before.dump());
}

// The game quit (by the monkey's "quit" or its own prompt): a player who comes back starts it again.
std::string Run::Restart() {
  log << "# restart\n" << std::flush;
  ++counts.restarts;
  scene.clear();
  session.reset();
  target.reset();
  target = launch();
  if (!target) return "the game does not start again after it quit";
  session = std::make_unique<drive::Session>(*target);
  return "";
}

std::string Run::Context(const std::string& shot) {
  if (!target || target->HasQuit()) return "the game has quit";
  std::string error;
  if (!shot.empty() && !target->Shot(shot, error)) error = "\nno picture: " + error;
  json state = target->State();
  for (const char* list : {"guests", "cards", "rooms", "cars", "signs", "missionsClaimed"}) state.erase(list);
  return "state " + state.dump() + "\ncontrols " + target->Controls().dump() + error;
}

std::string Run::Check() {
  const json state = target->State();
  if (const std::string now = state.value("scene", ""); now != scene) {
    log << "# scene " << now << '\n';
    scene = now;
  }
  counts.inGame += state.value("scene", "") == "Game" ? 1 : 0;
  if (std::string fault = BalanceFault(state); !fault.empty()) return "an amount went wrong: " + fault;
  return "";
}

std::string Run::Play() {
  target = launch();
  if (!target) return "the game does not start";
  session = std::make_unique<drive::Session>(*target);
  for (done = 0; settings.actions < 0 || done < settings.actions; ++done) {
    const std::string command = player.Next(target->Controls());
    std::string fault;
    if (command == "probe")
      fault = Probe();
    else if (command == "quit")
      fault = Execute("quit");
    else
      fault = Execute(command);
    if (fault.empty() && target->HasQuit()) fault = Restart();
    if (fault.empty()) fault = Check();
    if (!fault.empty()) return fault;
  }
  return Probe();
}

bool Run::Replay(std::istream& script, std::istream& more, std::ostream& answers) {
  target = launch();
  if (!target) return false;
  session = std::make_unique<drive::Session>(*target);
  std::string line;
  // The monkey looks at the screen before each action and at the state after it: so does its replay, as
  // looking lays out what it looks at.
  auto execute = [&](const std::string& command) {
    if (command == "# restart") return Restart().empty();
    const bool action = !command.empty() && command[0] != '#';
    if (action) target->Controls();
    if (const std::string answer = session->Execute(command); !answer.empty()) answers << answer << std::endl;
    if (action && !target->HasQuit()) target->State();
    return true;
  };
  while (std::getline(script, line))
    if (!execute(line)) return false;
  while (std::getline(more, line))
    if (!execute(line)) return false;
  return true;
}

}  // namespace monkey
