/*
 * Keeps a player's id, unlocked achievements and best scores in files under one folder. The
 * constructor loads achievements and scores, but the id is read or made only when the callback
 * posted by StartSignIn runs, so signedIn and playerId change during a pump. Unlocks and scores
 * are taken whether or not the player is signed in, and each new unlock or better score rewrites
 * the whole JSON file at once.
 */
#include "platform/game_services.h"

#include <sodium.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <unistd.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

using nlohmann::json;

constexpr size_t kPlayerIdBytes = 24;  // 192 random bits: never guessed, never repeated

// Exactly 48 hex digits, two for each byte. Text of another length, or with any other character,
// counts as no id, and a new one is made.
bool IsPlayerId(const std::string& text) {
  if (text.size() != 2 * kPlayerIdBytes) return false;
  for (char c : text)
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

std::string LoadOrCreatePlayerId(const std::filesystem::path& file) {
  {
    std::ifstream in(file);
    std::string text;
    if (in >> text && IsPlayerId(text)) {
      // A copy brought from another device may have come with looser rights: the id is a secret.
      struct stat info {};
      if (::stat(file.c_str(), &info) == 0 && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
      return text;
    }
  }
  // A result of 1 means the library was already initialised, so only a negative one is a failure.
  if (sodium_init() < 0) return "";
  unsigned char bytes[kPlayerIdBytes];
  randombytes_buf(bytes, sizeof bytes);
  char hex[2 * kPlayerIdBytes + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  std::string id = hex;

  // Written to a private temporary file first, so that a reader never sees half an id.
  const std::string temporary = file.string() + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
  if (fd < 0) return "";
  const std::string line = id + "\n";
  // The data is flushed before the rename, so that the final name does not come to stand for
  // contents still unwritten. A short write counts as a failure.
  const bool written = ::write(fd, line.data(), line.size()) == ssize_t(line.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || std::rename(temporary.c_str(), file.c_str()) != 0) {
    std::remove(temporary.c_str());
    return "";
  }
  return id;
}

DesktopGameServices::DesktopGameServices(std::filesystem::path folder, CallbackQueue& queue)
    : folder(std::move(folder)), queue(queue) {
  std::ifstream in(this->folder / "achievements.json");
  // With exceptions off, malformed text parses to a discarded value, which is not an object, so
  // the player starts with empty records.
  const json saved = in ? json::parse(in, nullptr, false) : json();
  if (!saved.is_object()) return;
  if (auto ids = saved.find("unlocked"); ids != saved.end() && ids->is_array())
    for (const json& id : *ids)
      if (id.is_string()) unlocked.insert(id.get<std::string>());
  if (auto best = saved.find("best"); best != saved.end() && best->is_object())
    for (auto entry = best->begin(); entry != best->end(); ++entry)
      if (entry->is_number_integer()) bestScores[entry.key()] = entry->get<int64_t>();
}

void DesktopGameServices::StartSignIn() {
  queue.Post([this] {
    // Signing in again keeps the id already held; after a failure it is empty, and the next call
    // tries the file again.
    if (!signedIn) playerId = LoadOrCreatePlayerId(folder / "player-id");
    signedIn = !playerId.empty();
    const auto& event = signedIn ? events.signInSucceeded : events.signInFailed;
    if (event) event();
  });
}

void DesktopGameServices::UnlockAchievement(const std::string& id) {
  if (unlocked.insert(id).second) Write();
}

void DesktopGameServices::RevealAchievement(const std::string& id) { revealed.insert(id); }

void DesktopGameServices::ReportAchievementProgress(const std::string& id, double progress) {
  if (progress >= 100) UnlockAchievement(id);
}

void DesktopGameServices::ShowAchievements() {
  if (!signedIn) return StartSignIn();
  if (showSheet) showSheet("achievements", "");
}

void DesktopGameServices::ShowLeaderboard(const std::string& id, LeaderboardScope) {
  if (!signedIn) return StartSignIn();
  if (showSheet) showSheet("leaderboard", id);
}

void DesktopGameServices::ReportScore(const std::string& leaderboardId, int64_t score) {
  // A first score is stored even when it is zero or negative. With 50 kept, 50 and 40 return early
  // and 60 is written.
  auto [entry, added] = bestScores.try_emplace(leaderboardId, score);
  if (!added && score <= entry->second) return;
  entry->second = score;
  Write();
}

void DesktopGameServices::Write() const {
  json best = json::object();
  for (const auto& [id, score] : bestScores) best[id] = score;
  std::ofstream out(folder / "achievements.json", std::ios::trunc);
  out << json{{"unlocked", unlocked}, {"best", best}}.dump(1) << '\n';
  if (!out) spdlog::warn("could not keep the achievements in {}", folder.string());
}

}  // namespace platform
