// pawtallow-monkey: the real game off screen, played by the monkey (see monkey.h) from a prepared save or
// from nothing, until its count of actions is done or a check fails. Prints the seed and where the log
// is on a fault; exits 0 when all held, 1 on a fault, 2 when it cannot start, 3 on a hang.
#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/game_app.h"
#include "app/options.h"
#include "drive/game_target.h"
#include "monkey/monkey.h"

// As in the driver: the system's OpenGL driver keeps its set-up memory to the end, with no stack that a
// suppression could name. Without the sanitizers nothing calls this.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The play tests' clock, so that the prepared saves are as their README tells.
constexpr const char* kDefaultNow = "2026-12-29T10:00:00Z";
constexpr int kExitFault = 1, kExitCannotStart = 2, kExitHang = 3;

// Watches the command that runs now: one that has not returned within the limit is a hang, reported with
// the seed and the log, and the process ends there (the stuck game cannot be asked to stop).
class HangWatch {
 public:
  HangWatch(double limitSeconds, std::string report) : limit(limitSeconds), report(std::move(report)) {
    thread = std::thread([this] { Watch(); });
  }
  ~HangWatch() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    woken.notify_all();
    thread.join();
  }
  void Begin(const std::string& command) {
    std::lock_guard lock(mutex);
    current = command;
    started = Clock::now();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex);
    while (!woken.wait_for(lock, std::chrono::seconds(1), [this] { return stop; })) {
      if (current.empty()) continue;
      const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
      if (seconds < limit) continue;
      std::fprintf(stderr, "monkey: HANG: '%s' has not returned after %.0f s. %s\n", current.c_str(), seconds,
                   report.c_str());
      std::fflush(stderr);
      std::_Exit(kExitHang);
    }
  }

  double limit;
  std::string report;
  std::mutex mutex;
  std::condition_variable woken;
  std::string current;
  Clock::time_point started;
  bool stop = false;
  std::thread thread;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Plays Pawtallow off screen at random and checks that nothing breaks.", "pawtallow-monkey");
  std::string data, from, logFile, now = kDefaultNow;
  uint64_t seed = 1;
  long actions = 1000;
  double hangSeconds = 300;
  int backLimit = 40;
  bool fresh = false;
  std::string replay;
  cli.add_option("--data", data, "the data folder played in")->required();
  cli.add_option("--from", from, "a prepared save's folder, copied into the data folder first");
  cli.add_flag("--fresh", fresh, "empty the data folder first: a new player");
  cli.add_option("--seed", seed, "fixes the monkey's and the game's random draws");
  cli.add_option("--actions", actions, "how many actions; a negative count plays until killed");
  cli.add_option("--log", logFile, "the log of commands, a driver script (default monkey-SEED.txt)");
  cli.add_option("--now", now, "the wall clock at the start");
  cli.add_option("--hang", hangSeconds, "real seconds after which a command that has not returned is a hang");
  cli.add_option("--back-limit", backLimit, "back presses or taps on a way out that must reach the main screen");
  cli.add_option("--replay", replay,
                 "runs this log again, then commands from standard input, answering each as the driver does");
  CLI11_PARSE(cli, argc, argv);

  const auto start = paw::app::ParseTime(now);
  if (!start) {
    std::fprintf(stderr, "pawtallow-monkey: --now wants a time like %s\n", kDefaultNow);
    return kExitCannotStart;
  }
  std::error_code error;
  if (fresh || !from.empty()) fs::remove_all(data, error);
  fs::create_directories(data, error);
  if (!from.empty()) fs::copy(from, data, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
  if (error) {
    std::fprintf(stderr, "pawtallow-monkey: cannot prepare %s: %s\n", data.c_str(), error.message().c_str());
    return kExitCannotStart;
  }
  paw::app::Options options;
  options.dataFolder = data;
  options.seed = seed;
  options.now = *start;
  std::string startError;
  auto launch = [&]() -> std::unique_ptr<drive::DriveTarget> {
    auto game = paw::app::GameApp::Create(options, paw::app::Display::OffScreen, startError);
    if (!game) return nullptr;
    return std::make_unique<drive::GameTarget>(std::move(game));
  };
  if (!replay.empty()) {
    std::ifstream script(replay);
    std::ostringstream ignored;
    monkey::Run again({seed, 0, backLimit, from}, launch, ignored);
    if (!script || !again.Replay(script, std::cin, std::cout)) {
      std::fprintf(stderr, "pawtallow-monkey: cannot replay %s %s\n", replay.c_str(), startError.c_str());
      return kExitCannotStart;
    }
    return 0;
  }
  if (logFile.empty()) logFile = "monkey-" + std::to_string(seed) + ".txt";
  std::ofstream log(logFile);
  if (!log) {
    std::fprintf(stderr, "pawtallow-monkey: cannot write %s\n", logFile.c_str());
    return kExitCannotStart;
  }
  const std::string origin = from.empty() ? "a new player" : fs::path(from).filename().string();
  // The log replays as a play test: its first line names the save, the next how to run it by hand.
  if (!from.empty()) log << "# save: " << origin << '\n';
  log << "# monkey seed " << seed << " from " << origin << "; replay: pawtallow-drive --data COPY --seed " << seed
      << " --now " << now << " THIS_FILE\n";

  const std::string report =
      "Seed " + std::to_string(seed) + " from " + origin + "; the commands so far are in " + logFile;
  HangWatch watch(hangSeconds, report);
  monkey::Run run({seed, actions, backLimit, origin}, launch, log);
  run.onCommand = [&watch](const std::string& command) { watch.Begin(command); };

  const auto began = Clock::now();
  std::string fault;
  try {
    fault = run.Play();
  } catch (const std::exception& failure) {
    fault = std::string("the game threw: ") + failure.what();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  if (!startError.empty()) fault += " (" + startError + ")";
  if (fault.empty()) {
    const monkey::Run::Counts& counts = run.Tally();
    std::printf(
        "monkey: seed %llu from %s: %ld actions in %.0f s, all held (%ld in the game scene, %ld probes back to a "
        "main screen that drags, %ld probes not due, %ld restarts)\n",
        static_cast<unsigned long long>(seed), origin.c_str(), run.ActionsDone(), seconds, counts.inGame,
        counts.mainReached, counts.probesExempt, counts.restarts);
    return 0;
  }
  std::fprintf(stderr, "monkey: FAULT after %ld actions in %.0f s: %s\n%s. The last commands:\n", run.ActionsDone(),
               seconds, fault.c_str(), report.c_str());
  for (const std::string& command : run.Recent()) std::fprintf(stderr, "  %s\n", command.c_str());
  std::string context;
  try {
    context = run.Context(logFile + ".png");
  } catch (const std::exception& failure) {
    context = std::string("the game cannot be looked at: ") + failure.what();
  }
  std::fprintf(stderr, "What the player sees:\n%s\n", context.c_str());
  return run.ActionsDone() == 0 && !startError.empty() ? kExitCannotStart : kExitFault;
}
