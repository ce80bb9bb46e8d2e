/*
 * Fills one Services object with its desktop forms, passing down the data folder, the shared queue
 * and the caller's options. Settings are loaded before the system service is made, because it
 * takes the store page from them.
 */
#include "platform/services.h"

namespace platform {

std::unique_ptr<Services> MakeDesktopServices(const DesktopOptions& options) {
  auto services = std::make_unique<Services>();
  const auto& folder = options.dataFolder;
  services->settings = Settings::Load(options.shippedSettings, folder / "settings.json");
  services->ads = std::make_unique<DesktopAds>(services->queue);
  services->analytics =
      std::make_unique<DesktopAnalytics>(EventLog(folder / "analytics.jsonl", kEventLogCapBytes), services->queue);
  // A separate log, so its size is counted apart from that of analytics.
  services->attribution =
      std::make_unique<DesktopAttribution>(EventLog(folder / "attribution.jsonl", kEventLogCapBytes));
  services->notifications = std::make_unique<DesktopNotifications>(folder / "notifications.json", services->queue);
  services->gameServices = std::make_unique<DesktopGameServices>(folder, services->queue);
  services->haptics = std::make_unique<DesktopHaptics>();
  // Kept as a DesktopSystem until networkReachable is set; ownership then moves into the struct.
  auto system = std::make_unique<DesktopSystem>(services->settings.GetString("storePage"), options.logLinksOnly);
  system->networkReachable = options.networkNamed;
  services->system = std::move(system);
  services->updates = std::make_unique<DesktopStoreUpdates>();
  services->backend = MakeDesktopBackendClient(folder, options.serverUrl, services->queue, options.steadyBackend);
  return services;
}

}  // namespace platform
