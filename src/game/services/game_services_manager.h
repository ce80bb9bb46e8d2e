// GameServicesManager: the platform's game services as the game uses them: sign-in, achievements and
// leaderboards. A screen asked for before sign-in starts the sign-in instead. One component, made and
// destroyed with its scene; while enabled it passes the services' successful sign-ins on to its listeners.
#pragma once

#include <cstdint>
#include <string>

#include "engine/input/listeners.h"
#include "engine/scene/component.h"
#include "platform/game_services.h"

namespace paw {

class GameServicesManager : public engine::Component {
 public:
  explicit GameServicesManager(platform::GameServices& services) : services_(services) {}

  static inline GameServicesManager* instance = nullptr;
  engine::Listeners<> onSignInSucceeded;

  bool IsSignedIn() const { return services_.IsSignedIn(); }

  void Login();
  void ShowAchievements();
  void ShowLeaderboards();
  void ShowLeaderboard(const std::string& leaderboardID);
  void ShowLeaderboard(const std::string& leaderboardID, platform::LeaderboardScope timeScope);
  void UnlockAchievement(const std::string& achievementID);
  void RevealAchievement(const std::string& achievementID);
  void ReportAchievementProgress(const std::string& achievementID, double progress);
  void ReportScore(const std::string& leaderboardID, int64_t score);

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::GameServices& services_;
};

}  // namespace paw
