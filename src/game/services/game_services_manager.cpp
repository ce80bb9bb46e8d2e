/*
 * Passes the game's achievement, leaderboard and score calls to the platform's game services,
 * turning a request for a screen into a sign-in when the player is not signed in. The sign-in's
 * success comes back through a handler that is installed only between OnEnable and OnDisable, and
 * is handed on to the listeners.
 */
#include "game/services/game_services_manager.h"

namespace paw {

void GameServicesManager::OnEnable() {
  // The handler captures `this`, so OnDisable has to remove it before the component goes away.
  services_.events.signInSucceeded = [this] { onSignInSucceeded.Invoke(); };
}

void GameServicesManager::OnDisable() { services_.events.signInSucceeded = nullptr; }

void GameServicesManager::Login() { services_.StartSignIn(); }

void GameServicesManager::ShowAchievements() {
  // The request is not remembered: after signing in, the player has to ask for the screen again.
  if (!services_.IsSignedIn()) return Login();
  services_.ShowAchievements();
}

// The service shows every leaderboard for an empty id.
void GameServicesManager::ShowLeaderboards() { ShowLeaderboard("", platform::LeaderboardScope::AllTime); }

void GameServicesManager::ShowLeaderboard(const std::string& leaderboardID) {
  ShowLeaderboard(leaderboardID, platform::LeaderboardScope::AllTime);
}

void GameServicesManager::ShowLeaderboard(const std::string& leaderboardID, platform::LeaderboardScope timeScope) {
  if (!services_.IsSignedIn()) return Login();
  services_.ShowLeaderboard(leaderboardID, timeScope);
}

void GameServicesManager::UnlockAchievement(const std::string& achievementID) {
  services_.UnlockAchievement(achievementID);
}

void GameServicesManager::RevealAchievement(const std::string& achievementID) {
  services_.RevealAchievement(achievementID);
}

void GameServicesManager::ReportAchievementProgress(const std::string& achievementID, double progress) {
  services_.ReportAchievementProgress(achievementID, progress);
}

void GameServicesManager::ReportScore(const std::string& leaderboardID, int64_t score) {
  services_.ReportScore(leaderboardID, score);
}

}  // namespace paw
