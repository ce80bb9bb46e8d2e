// GameManager's life in the scene: the wake and start sequences, the once-a-second tick with its saving
// rule, and pause, resume and quit.
#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/notification_manager.h"
#include "game/ui/hole_effect.h"
#include "game/ui/tutorial.h"
#include "game/ui/tutorial_rules.h"
#include "game/ui/ui_manager.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr int64_t kTicksPerSave = 60;
constexpr std::string_view kLastSeenKey = "LastSeenDate";

}  // namespace

GameManager::GameManager(const GameTables& tables, int versionCode) : tables_(tables) {
  lifecycle.versionCode = versionCode;
}

GameManager::~GameManager() {
  if (instance == this) instance = nullptr;
}

GameManager::UtcTime GameManager::UtcNow() const { return floor<microseconds>(GetWorld().GetClock().NowUtc()); }

local_seconds GameManager::LocalNow() const {
  return local_seconds(floor<seconds>(GetWorld().GetClock().NowLocal().time_since_epoch()));
}

void GameManager::Awake() {
  instance = this;
  // One finger plays the game; a second one is left to the gestures (pinch).
  if (hooks.setMultiTouch) hooks.setMultiTouch(false);
  LoadSaveGame();
  lifecycle.everySecond = StartRoutine(EverySecond(), engine::RoutineLife::kKeepOnDisable);
  StartInstantRewardTimers();
  Refresh();
}

void GameManager::Start() {
  // The overlay takes over the tutorial's progress as the load found it.
  if (tutorial != nullptr) {
    tutorial->instructionsShown = loaded.instructionsShown;
    tutorial->ftueDone = loaded.ftueDone;
  }
  if (loaded.ftueDone) {
    if (calendar.dailyRewardPending && hooks.showDailyReward) {
      ShowDailyReward(true);
    } else {
      ShowAwayBonus();
    }
  }
  if (holeEffect != nullptr) holeEffect->Reveal();
  // The first-time tutorial opens with the host until the step that reveals the hotel has been shown.
  if (tutorial != nullptr && !tutorial->HasShown(tutorial::kRevealedStep)) tutorial->Show(tutorial::kFirstStep);
  if (AdsManager::instance) AdsManager::instance->GetOfferwallCredits();
}

void GameManager::OnDestroy() {
  // Coins still flying when the scene goes are not lost. The rooms may be gone already, so nothing is
  // re-derived from them.
  if (!flyingCash.flights.empty()) {
    economy.cash = economy.cash + TakeFlyingCash();
    StoreCash();
  }
  if (instance == this) instance = nullptr;
}

engine::Routine GameManager::EverySecond() {
  while (true) {
    co_await engine::Seconds(1);
    Tick();
  }
}

void GameManager::Tick() {
  ++lifecycle.ticks;
  RefreshMarketingBoost();
  RefreshSpeedBoost();
  CalculateUserTime(false);
  if (hooks.checkMissions) hooks.checkMissions();
  if (AudioManager::instance != nullptr) AudioManager::instance->HandleBackgroundSounds();
  // The reward buttons of the welcome back and the marketing campaign follow the adverts' availability.
  if (uiManager != nullptr &&
      (UIManager::IsActive(uiManager->panelWelcome) || UIManager::IsActive(uiManager->panelMarketingCampaign)))
    uiManager->SwitchAdWatchButtonsAsync();
  Cache* cache = Cache::instance;
  if (cache && (lifecycle.ticks % kTicksPerSave == 0 || cache->syncInQueue)) cache->SyncLocal();
}

void GameManager::StoreAndWrite() {
  CreditFlyingCash();
  Cache::SaveDateTime(kLastSeenKey, engine::DateTime::Utc(UtcNow()));
  if (NotificationManager::instance) NotificationManager::instance->ScheduleHotelCloseNotification();
  if (Cache::instance) Cache::instance->OnPauseOrQuit(false);
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    StoreAndWrite();
    return;
  }
  ShowAwayBonus();
  Cache::SaveDateTime(kLastSeenKey, engine::DateTime::Utc(UtcNow()));
}

void GameManager::OnApplicationQuit() { StoreAndWrite(); }

}  // namespace paw
