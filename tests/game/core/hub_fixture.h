// A game scene's hub on a virtual clock: the save store in a fresh folder, the service adapters over
// scripted fakes, and the hub itself, which can be woken, destroyed and woken again as a new load would.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/save/temp_folder.h"
#include "engine/scene/world_fixture.h"
#include "game/core/cache.h"
#include "game/core/game_manager.h"
#include "game/core/remote_config.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/attribution_manager.h"
#include "game/services/fake_platform.h"
#include "game/services/notification_manager.h"
#include "game/tables/game_tables.h"
#include "game/ui/ui_manager.h"

namespace paw::testing {

class HubTest : public engine::testing::WorldTest {
 protected:
  // The local zone lies five hours behind UTC, so local and UTC dates differ in the evening.
  static constexpr std::chrono::hours kLocalOffset{-5};

  HubTest() {
    using namespace std::chrono;
    world->GetClock().SetLocalOffset(kLocalOffset);
    SetUtc(sys_days(year(2026) / 12 / 29) + hours(15));
    RemoteConfig::ResetToDefaults();
    cache = std::make_unique<Cache>(folder.Path(), std::vector<Cache::GeneratorState>(2),
                                    [this] { return floor<microseconds>(world->GetClock().NowUtc()); });
    tables.levels.resize(6);
    tables.rewardElements.resize(7);
    tables.boost.marketingBoostIsAdditive = false;
    tables.boost.multiplierTiers = {{2}, {3}, {4}};
    services = &ActiveScene().CreateObject("services");
    services->AddComponent<RemoteConfig>(analytics);
    services->AddComponent<AnalyticsManager>(analytics, ads);
    services->AddComponent<AttributionManager>(attribution, "KEY");
    notificationManager = &services->AddComponent<NotificationManager>(notifications);
    adsManager = &services->AddComponent<AdsManager>(ads);
  }
  ~HubTest() override {
    world.reset();  // the components let go of the fakes and the store while they still exist
    RemoteConfig::ResetToDefaults();
  }

  void SetUtc(std::chrono::sys_time<std::chrono::seconds> now) { clockSource->SetWall(now); }
  std::chrono::sys_time<std::chrono::microseconds> Now() const {
    return std::chrono::floor<std::chrono::microseconds>(world->GetClock().NowUtc());
  }

  // Wakes a hub (a load of the save) with the given rooms' income per second, wired as the scene wires it
  // before it wakes (with the interface `ui`, when given); it starts on the next frame.
  // `wire` binds more of the scene before the wake.
  GameManager& Wake(Ombrix incomePerSecond = Ombrix(), UIManager* ui = nullptr,
                    const std::function<void(GameManager&)>& wire = {}) {
    hubObject = &ActiveScene().CreateObject("hub");
    GameManager* made = nullptr;
    {
      engine::WakeHold hold(*world);  // the hooks are in place before the hub wakes and loads
      made = &hubObject->AddComponent<GameManager>(tables, kVersionCode);
      made->hooks.roomsIncomeRate = [incomePerSecond] { return incomePerSecond; };
      made->hooks.openWelcomeBack = [this] { ++welcomeBacks; };
      made->hooks.startNewEventDay = [this] { ++newEventDays; };
      made->hooks.showStaffHired = [this] { ++staffShown; };
      made->uiManager = ui;
      if (wire) wire(*made);
    }
    GameManager& hub = *made;
    hub.Refresh();
    Frames(1);
    return hub;
  }
  // The scene goes, as before another load.
  void Unload() {
    engine::Destroy(*hubObject);
    Frames(1);
  }
  // Within a thousandth, for amounts that went through single-precision hours.
  static bool Near(const Ombrix& amount, double expected) {
    return !amount.isNaN &&
           std::abs((amount.kPow == 0 ? amount.baseValue()
                                      : amount.baseValue() * std::pow(1000.0, static_cast<double>(amount.kPow))) -
                    expected) < 1e-3;
  }
  engine::SaveFile OnDisk() const { return engine::SaveFile::Peek(Cache::SaveFilePath(folder.Path())); }

  static constexpr int kVersionCode = 42;
  engine::testing::TempFolder folder;
  FakeAds ads;
  FakeAnalytics analytics;
  FakeAttribution attribution;
  FakeNotifications notifications;
  GameTables tables;
  std::unique_ptr<Cache> cache;
  engine::Object* services = nullptr;
  engine::Object* hubObject = nullptr;
  NotificationManager* notificationManager = nullptr;
  AdsManager* adsManager = nullptr;
  int welcomeBacks = 0, newEventDays = 0, staffShown = 0;
};

}  // namespace paw::testing
