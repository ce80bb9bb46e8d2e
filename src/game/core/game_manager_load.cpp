// GameManager's load of the save into the scene, in its fixed order. Every absent key gives its default;
// stored values out of range are brought into range.
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/scene/object.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/services/analytics_manager.h"
#include "game/tables/game_tables.h"

namespace paw {

using namespace std::chrono;

namespace {

constexpr std::string_view kTutorialDoneStep = "UPGRADE_8";
constexpr int kDefaultVolume = 10, kMaxVolume = 10;
constexpr int kDefaultFrameRate = 60;
constexpr int kHighFrameRate = 100, kMiddleFrameRate = 45;  // frames per second
constexpr int kDefaultYearBorn = 2000;
constexpr int kPermanentStaffFactor = 2;  // both staff features are always hired
// Where the two staff figures stand, in world units (the scene keeps them at its root): on the lawn between the
// street and the reception, either side of the guests' way in, off the paths the guests walk.
constexpr glm::vec3 kPermanentX2BoostEmployeePlace{-37.5f, 0, -11};
constexpr glm::vec3 kAwayProfitsBoostEmployeePlace{-37.5f, 0, -1.5f};

void PlaceStaff(engine::Object* figure, glm::vec3 place) {
  if (figure == nullptr) return;
  figure->GetTransform().SetLocalPosition(place);
  figure->SetActive(true);
}

}  // namespace

void GameManager::LoadSaveGame() {
  UtcTime now = UtcNow();
  calendar.userCreationDate = Cache::LoadDateTime("UserCreationDateUtc", engine::DateTime::Utc(now)).fields;
  calendar.userLastLoginDay = Cache::LoadDateTime("UserLastLoginDay", engine::MinDateTime(engine::DateTimeKind::Local));
  if (!Cache::KeyExists("GameVersionCodeFirstPlayed"))
    Cache::SaveInt("GameVersionCodeFirstPlayed", lifecycle.versionCode);
  CalculateUserTime(true);
  local_days today = floor<std::chrono::days>(LocalNow());
  Cache::SaveDateTime("UserLastLoginDay", engine::DateTime::Local(local_time<engine::DateTime::Micros>(today)));

  loaded.instructionsShown = Cache::LoadStringList("InstructionsShown");
  if (!loaded.ftueStatusChecked) {
    loaded.ftueStatusChecked = true;
    int prestige = Cache::LoadInt("Prestige", 1);
    if (prestige > 1) {
      loaded.ftueDone = true;
    } else if (IsUnfinishedTutorialSave(prestige, loaded.instructionsShown)) {
      // Left inside the tutorial: start again from an empty save.
      Cache::Wipe();
      LoadSaveGame();
      return;
    } else {
      const auto& shown = loaded.instructionsShown;
      loaded.ftueDone = std::find(shown.begin(), shown.end(), kTutorialDoneStep) != shown.end();
    }
  }

  economy.cash = Cache::LoadCash("Cash", Ombrix(1000));
  if (economy.cash.isNaN || economy.cash.baseVal < 0) economy.cash = Ombrix(1000);
  economy.gem = std::max(Cache::LoadInt("Gem", 0), 0);

  int levelCount = std::max(1, static_cast<int>(tables_.levels.size()));
  economy.currentPrestige = Cache::LoadIntInRange("Prestige", 1, 1, levelCount);
  if (hooks.markReachedLevels) hooks.markReachedLevels(economy.currentPrestige);

  // The rooms' saved states, which the rooms take from the store; without them the next write would
  // store the scene's unbuilt rooms over the saved ones.
  if (Cache::instance != nullptr) {
    Cache::instance->LoadGeneratorStates();
    std::vector<int> roomLevels;
    for (const RoomType& room : tables_.rooms) roomLevels.push_back(room.generatorPrestige);
    const int cleared = ClearRoomsAboveLevel(Cache::instance->generatorStates, roomLevels, economy.currentPrestige);
    if (cleared > 0) {
      spdlog::warn("The save at renovation level {} held {} built rooms of later levels; they load unbuilt",
                   economy.currentPrestige, cleared);
    }
  }

  boosts.marketingBoostExpiry =
      Cache::LoadDateTime("MarketingBoostExpiryDate", engine::MinDateTime(engine::DateTimeKind::Utc)).fields;
  boosts.speedBoostExpiry =
      Cache::LoadDateTime("SpeedBoostExpiryDate", engine::MinDateTime(engine::DateTimeKind::Utc)).fields;
  RefreshMarketingBoost();
  RefreshSpeedBoost();

  economy.permanentX2Boost = kPermanentStaffFactor;
  PlaceStaff(scenery.permanentX2BoostEmployee, kPermanentX2BoostEmployeePlace);
  PlaceStaff(scenery.awayProfitsBoostEmployee, kAwayProfitsBoostEmployeePlace);
  if (hooks.showStaffHired) hooks.showStaffHired();

  if (!Cache::KeyExists("VolumeSound")) Cache::SaveInt("VolumeSound", kDefaultVolume);
  if (!Cache::KeyExists("VolumeMusic")) Cache::SaveInt("VolumeMusic", kDefaultVolume);
  // Without a stored maximum the display's own rate decides (the start-up scene stores it normally).
  const int displayRate = hooks.displayRefreshRate ? hooks.displayRefreshRate() : 0;
  loaded.frameRateMax = Cache::LoadInt("FrameRateMax", displayRate > 0 ? displayRate : kDefaultFrameRate);
  loaded.refreshRateSliderMax = loaded.frameRateMax > kHighFrameRate ? 2 : 1;
  loaded.vibration = Cache::LoadBool("Vibration", true);
  loaded.targetedAds = Cache::LoadBool("TargetedAds", true);
  loaded.tapDogsToViewProfile = Cache::LoadBool("TapDogsToViewProfile", true);
  loaded.doubleTapToZoom = Cache::LoadBool("DoubleTapToZoom", false);
  loaded.frameRate = Cache::LoadInt("FrameRate", kDefaultFrameRate);
  loaded.volumeSound = Cache::LoadIntInRange("VolumeSound", kDefaultVolume, 0, kMaxVolume);
  loaded.volumeMusic = Cache::LoadIntInRange("VolumeMusic", kDefaultVolume, 0, kMaxVolume);
  if (hooks.applySettings) hooks.applySettings();

  loaded.quizNextDate = Cache::LoadDateTime("QuizNextDate", engine::MinDateTime(engine::DateTimeKind::Local));
  loaded.hotelName = Cache::LoadString("HotelName", "PAWTALLOW");

  int year = static_cast<int>(year_month_day(floor<std::chrono::days>(LocalNow())).year());
  AnalyticsManager::SetAgeGroup(year - Cache::LoadInt("YearBorn", kDefaultYearBorn));
}

int GameManager::GetRefreshRateIndex(int refreshRateInput) const {
  if (refreshRateInput > kHighFrameRate && loaded.refreshRateSliderMax >= 2) return 2;
  return refreshRateInput > kMiddleFrameRate ? 1 : 0;
}

}  // namespace paw
