// pawtallow-pacing: plays the real game off screen as the design's reference player and prints when each
// level, room, breed and mission was first reached, against the design's targets.
//
//   pawtallow-pacing [--seed N] [--data DIR] [--until-level N] [--days N] [--slack SHARE] [--fps N] [--progress]
//
// Exits 0 when every target reached holds (within the slack) and every target up to the stop was reached,
// 1 when one does not, 2 on a usage error or when the game could not be played.
#include <fmt/format.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pacing/pacing_rules.h"
#include "pacing/player.h"

namespace {

constexpr double kDefaultSlack = 0.1;

int Usage() {
  std::fprintf(stderr,
               "usage: pawtallow-pacing [--seed N] [--data DIR] [--until-level N] [--days N] [--slack SHARE] [--fps N] "
               "[--progress]\n");
  return 2;
}

// The level a target belongs to: it is checked only in runs that go that far.
int LevelOf(const std::string& what) {
  if (what.starts_with("Level ")) return std::atoi(what.c_str() + 6);
  if (what == "Last room") return 6;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  pacing::Run run;
  double slack = kDefaultSlack;
  std::string data;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--seed" && hasValue) {
      run.seed = std::stoull(args[++i]);
    } else if (args[i] == "--data" && hasValue) {
      data = args[++i];
    } else if (args[i] == "--until-level" && hasValue) {
      run.stopAtLevel = std::stoi(args[++i]);
    } else if (args[i] == "--days" && hasValue) {
      run.maxDays = std::stoi(args[++i]);
    } else if (args[i] == "--fps" && hasValue) {
      run.framesPerSecond = std::clamp(std::stoi(args[++i]), 3, 60);
    } else if (args[i] == "--progress") {
      run.progress = true;
    } else if (args[i] == "--slack" && hasValue) {
      slack = std::stod(args[++i]);
    } else {
      return Usage();
    }
  }
  namespace fs = std::filesystem;
  fs::path folder = data.empty()
                        ? fs::temp_directory_path() / fmt::format("pawtallow-pacing-{}-{}", run.seed, ::getpid())
                        : fs::path(data);
  std::error_code ignored;
  fs::remove_all(folder, ignored);  // a first start: no save
  fs::create_directories(folder);
  run.dataFolder = folder;

  pacing::Player player(run);
  std::string error;
  const bool played = player.Play(error);
  if (data.empty()) fs::remove_all(folder, ignored);
  if (!played) {
    std::fprintf(stderr, "pawtallow-pacing: %s\n", error.c_str());
    return 2;
  }

  bool holds = true;
  fmt::print("Pacing, seed {}: {} sittings, {} played, slack {:.0f} %\n\n", run.seed, player.Sittings(),
             pacing::PlayText(player.Events().empty() ? 0 : player.Events().back().when.play), slack * 100);
  fmt::print("{:<26} {:>13} {:>13}   {:<32} {}\n", "Reached", "played", "wall clock", "target", "");
  for (const pacing::Target& target : pacing::DesignTargets()) {
    if (LevelOf(target.what) >= run.stopAtLevel && target.what != "Level " + std::to_string(run.stopAtLevel)) continue;
    const auto when = player.FirstTime(target.what);
    const std::string verdict = when ? pacing::Verdict(target, *when, slack) : "not reached";
    holds = holds && verdict == "ok";
    fmt::print("{:<26} {:>13} {:>13}   {:<32} {}\n", target.what, when ? pacing::PlayText(when->play) : "-",
               when ? pacing::WallText(when->wall) : "-", target.text, verdict);
  }
  const bool idleHolds = player.LongestIdle() < 60;
  holds = holds && idleHolds;
  fmt::print("{:<26} {:>13} {:>13}   {:<32} {}\n", "Longest wait to buy", pacing::PlayText(player.LongestIdle()), "",
             "under 60 s in the first 30 min", idleHolds ? "ok" : "late");

  fmt::print("\nIn order:\n");
  std::string missions;
  for (const pacing::Event& event : player.Events()) {
    if (event.what.starts_with("Mission ")) continue;
    fmt::print("  {:>13} {:>13}  {}\n", pacing::PlayText(event.when.play), pacing::WallText(event.when.wall),
               event.what);
  }
  const double days = std::max(1.0, player.Events().empty() ? 1.0 : player.Events().back().when.wall / 86400);
  fmt::print("\nGems earned {} ({:.0f} a day), packs opened {}\n", player.GemsEarned(), player.GemsEarned() / days,
             player.PacksOpened());
  fmt::print("Missions claimed {}; the longest waits between entering the four and the claim:\n",
             player.MissionWaits().size());
  std::vector<std::pair<double, int>> waits;
  for (const auto& [id, wait] : player.MissionWaits()) waits.push_back({wait, id});
  std::sort(waits.rbegin(), waits.rend());
  for (size_t i = 0; i < std::min<size_t>(8, waits.size()); ++i)
    fmt::print("  mission {:>3}  {}\n", waits[i].second, pacing::PlayText(waits[i].first));
  return holds ? 0 : 1;
}
