// The platform's game services: sign-in, achievements, leaderboards and scores. On the desktop the player
// is identified by a random secret id kept in a file that only its user can read (copying that file to
// another device brings the account along); achievements and scores are kept in the data folder and shown
// on a plain sheet that the game draws. One instance for the life of the app.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/callback_queue.h"

namespace platform {

enum class LeaderboardScope { AllTime, Week, Today };

struct GameServiceEvents {
  std::function<void()> signInSucceeded;
  std::function<void()> signInFailed;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  virtual void StartSignIn() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual std::string PlayerId() const = 0;
  virtual void UnlockAchievement(const std::string& id) = 0;
  virtual void RevealAchievement(const std::string& id) = 0;
  virtual void ReportAchievementProgress(const std::string& id, double progress) = 0;
  virtual void ShowAchievements() = 0;
  // An empty id shows every leaderboard.
  virtual void ShowLeaderboard(const std::string& id, LeaderboardScope scope) = 0;
  virtual void ReportScore(const std::string& leaderboardId, int64_t score) = 0;

  GameServiceEvents events;
};

class DesktopGameServices : public GameServices {
 public:
  // `folder` holds player-id, achievements.json and scores.json.
  DesktopGameServices(std::filesystem::path folder, CallbackQueue& queue);

  void StartSignIn() override;
  bool IsSignedIn() const override { return signedIn; }
  std::string PlayerId() const override { return playerId; }
  void UnlockAchievement(const std::string& id) override;
  void RevealAchievement(const std::string& id) override;
  void ReportAchievementProgress(const std::string& id, double progress) override;
  void ShowAchievements() override;
  void ShowLeaderboard(const std::string& id, LeaderboardScope scope) override;
  void ReportScore(const std::string& leaderboardId, int64_t score) override;

  // Draws the plain sheet of achievements ("achievements", "") or of a leaderboard ("leaderboard", id).
  std::function<void(const std::string& kind, const std::string& id)> showSheet;

  const std::set<std::string>& Unlocked() const { return unlocked; }
  const std::map<std::string, int64_t>& BestScores() const { return bestScores; }

 private:
  void Write() const;

  std::filesystem::path folder;
  CallbackQueue& queue;
  bool signedIn = false;
  std::string playerId;
  std::set<std::string> unlocked, revealed;
  std::map<std::string, int64_t> bestScores;
};

// Reads the player id kept in `file`, or makes a new random one and keeps it there, readable by its user
// only. Empty when the file can be neither read nor written.
std::string LoadOrCreatePlayerId(const std::filesystem::path& file);

}  // namespace platform
