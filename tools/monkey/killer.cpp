// pawtallow-killer: starts the monkey on one data folder again and again and kills it with SIGKILL at a
// random moment each time, as a phone that runs out of power or a system that ends the app. After every
// kill the save on disk must load, and must be the file of the last write that had finished: the kernel
// tells of each finished write by the rename that ends it, and the killer reads the file at each one.
// The played time in the save never goes back, so no start ever took an older copy (the backup) for it.
// Exits 0 when every kill left a good save, 1 on a fault.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/save/save_file.h"

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::byte>;

constexpr std::string_view kSaveName = "QuorrinPawtallow";
constexpr std::string_view kSaveFile = "QuorrinPawtallow.json";
constexpr std::string_view kSetAside = ".unreadable-";  // what the store names a file it could not read
constexpr const char* kPlayTimeKey = "TotalPlayTime";
constexpr long kClosingActions = 40;  // the last start, played to its end, that must load the save

struct Tally {
  int kills = 0;
  int writesSeen = 0;
  int killsAfterAWrite = 0;  // kills in a start that had written at least once
  int leftTemporaries = 0;   // kills that left a half-written temporary file beside the save
  int monkeyFaults = 0;      // starts that stopped by themselves: the monkey found something
};

class Killer {
 public:
  Killer(std::string monkey, fs::path work) : monkey(std::move(monkey)), work(std::move(work)) {}

  // Everything the save must be, after one kill. Empty when it is.
  std::string CheckSave() {
    const fs::path path = Data() / kSaveFile;
    const auto bytes = engine::SaveFile::ReadBytes(path);
    if (!bytes) return lastFinished ? "the save is gone after a kill" : "";
    const engine::SaveFile file = engine::SaveFile::Peek(path);
    if (!file.Loaded()) return "the save does not load after a kill";
    if (lastFinished && *bytes != *lastFinished) return "the save is not the file of the last finished write";
    const int played = file.LoadInt(kPlayTimeKey).value_or(0);
    if (played < mostPlayed)
      return "the save is older than one written before: " + std::string(kPlayTimeKey) + " went back from " +
             std::to_string(mostPlayed) + " to " + std::to_string(played);
    mostPlayed = played;
    for (const auto& entry : fs::directory_iterator(Data()))
      if (entry.path().filename().string().find(kSetAside) != std::string::npos)
        return "a start found a save it could not read and set it aside as " + entry.path().filename().string();
    return "";
  }

  // Reads what the kernel told of the data folder: every rename onto the save is a write that finished.
  void Drain(Tally& tally, bool& wroteThisStart) {
    alignas(inotify_event) char buffer[4096];
    while (true) {
      const ssize_t got = ::read(watch, buffer, sizeof buffer);
      if (got <= 0) return;
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += ssize_t(sizeof(inotify_event) + event->len);
        if (event->len == 0 || std::string_view(event->name) != kSaveFile) continue;
        if (event->mask & IN_MOVED_TO) {
          ++tally.writesSeen;
          wroteThisStart = true;
          lastFinished = engine::SaveFile::ReadBytes(Data() / kSaveFile);
        }
        if (event->mask & IN_DELETE) {
          // A wipe from the settings: a new game, whose played time starts again.
          lastFinished.reset();
          mostPlayed = 0;
        }
      }
    }
  }

  pid_t Start(uint64_t seed, long actions) {
    const std::string data = Data().string(), log = (work / "monkey.txt").string(),
                      output = (work / "monkey-output.txt").string(), seedText = std::to_string(seed),
                      count = std::to_string(actions);
    const pid_t child = ::fork();
    if (child != 0) return child;
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
    }
    ::execl(monkey.c_str(), monkey.c_str(), "--data", data.c_str(), "--seed", seedText.c_str(), "--actions",
            count.c_str(), "--log", log.c_str(), "--hang", "600", static_cast<char*>(nullptr));
    std::_Exit(127);
  }

  std::string Output() const {
    const auto bytes = engine::SaveFile::ReadBytes(work / "monkey-output.txt");
    std::string text = bytes ? std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()) : "";
    constexpr size_t kTail = 3000;
    return text.size() > kTail ? text.substr(text.size() - kTail) : text;
  }

  std::string Prepare(const std::string& from) {
    std::error_code error;
    fs::remove_all(work, error);
    fs::create_directories(Data(), error);
    if (!from.empty()) fs::copy(from, Data(), fs::copy_options::recursive, error);
    if (error) return "cannot prepare " + Data().string() + ": " + error.message();
    lastFinished = engine::SaveFile::ReadBytes(Data() / kSaveFile);
    mostPlayed = engine::SaveFile::Peek(Data() / kSaveFile).LoadInt(kPlayTimeKey).value_or(0);
    watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, Data().c_str(), IN_MOVED_TO | IN_DELETE) < 0)
      return "cannot watch " + Data().string();
    return "";
  }

  fs::path Data() const { return work / "data"; }
  int Watch() const { return watch; }

 private:
  std::string monkey;
  fs::path work;
  int watch = -1;
  std::optional<Bytes> lastFinished;
  int mostPlayed = 0;
};

bool HasTemporary(const fs::path& data) {
  for (const auto& entry : fs::directory_iterator(data))
    if (entry.path().extension() == ".tmp") return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Kills the game at random moments and checks the save it leaves.", "pawtallow-killer");
  std::string monkey, work, from;
  int kills = 30;
  uint64_t seed = 1;
  double longest = 6;
  cli.add_option("--monkey", monkey, "the pawtallow-monkey to run")->required();
  cli.add_option("--work", work, "a folder of the killer's own; the data folder is made in it")->required();
  cli.add_option("--from", from, "a prepared save's folder to start from; a new player otherwise");
  cli.add_option("--kills", kills, "how many kills");
  cli.add_option("--seed", seed, "fixes the moments of the kills and the monkey's seeds");
  cli.add_option("--longest", longest, "the longest a start lives before its kill, in real seconds");
  CLI11_PARSE(cli, argc, argv);

  Killer killer(monkey, work);
  if (std::string error = killer.Prepare(from); !error.empty()) {
    std::fprintf(stderr, "pawtallow-killer: %s\n", error.c_str());
    return 1;
  }
  std::mt19937_64 random(seed);
  Tally tally;
  const auto began = Clock::now();
  auto fail = [&](const std::string& fault) {
    std::fprintf(stderr, "killer: FAULT at kill %d (seed %llu): %s\nThe monkey's last output:\n%s\n", tally.kills + 1,
                 static_cast<unsigned long long>(seed), fault.c_str(), killer.Output().c_str());
    return 1;
  };
  for (; tally.kills < kills; ++tally.kills) {
    const double delay = std::uniform_real_distribution<double>(0, longest)(random);
    const pid_t child = killer.Start(seed * 100000 + uint64_t(tally.kills), -1);
    if (child < 0) return fail("cannot start the monkey");
    bool wrote = false, ended = false;
    int status = 0;
    for (const auto deadline = Clock::now() + std::chrono::duration<double>(delay); Clock::now() < deadline;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
      pollfd ready{killer.Watch(), POLLIN, 0};
      ::poll(&ready, 1, int(std::min<long>(left.count() + 1, 50)));
      killer.Drain(tally, wrote);
      if (::waitpid(child, &status, WNOHANG) == child) {
        ended = true;
        break;
      }
    }
    if (!ended) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    }
    killer.Drain(tally, wrote);
    if (ended) {
      // Only the monkey's own finding ends a start before its kill; a start that cannot load is the killer's.
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 1)
        return fail("the game ended by itself with status " + std::to_string(status));
      ++tally.monkeyFaults;
      std::fprintf(stderr, "killer: the monkey stopped by itself before kill %d:\n%s\n", tally.kills + 1,
                   killer.Output().c_str());
    }
    tally.killsAfterAWrite += wrote ? 1 : 0;
    tally.leftTemporaries += HasTemporary(killer.Data()) ? 1 : 0;
    if (std::string fault = killer.CheckSave(); !fault.empty()) return fail(fault);
  }
  // The last start plays to its end: the save the kills left loads in the game itself.
  const pid_t last = killer.Start(seed * 100000 + uint64_t(kills), kClosingActions);
  int status = 0;
  bool wrote = false;
  ::waitpid(last, &status, 0);
  killer.Drain(tally, wrote);
  if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
    return fail("the game does not play on the save the kills left (status " + std::to_string(status) + ")");
  if (std::string fault = killer.CheckSave(); !fault.empty()) return fail(fault);
  const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
  std::printf(
      "killer: %d kills in %.0f s, every save loaded and was the last finished write; %d writes seen, %d kills "
      "after a write of their start, %d left a temporary file, %d starts stopped by the monkey\n",
      tally.kills, seconds, tally.writesSeen, tally.killsAfterAWrite, tally.leftTemporaries, tally.monkeyFaults);
  return 0;
}
