// Every outside service the game reaches, in one place: made once at start-up (the desktop's forms, or
// scripted fakes in tests) and handed to the game, which never names an implementation.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/backend_client.h"
#include "platform/callback_queue.h"
#include "platform/game_services.h"
#include "platform/haptics.h"
#include "platform/notifications.h"
#include "platform/settings.h"
#include "platform/store_updates.h"
#include "platform/system.h"

namespace platform {

struct Services {
  CallbackQueue queue;  // answers reach the game through it, on the main thread
  Settings settings;
  std::unique_ptr<AdMediation> ads;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<Attribution> attribution;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<GameServices> gameServices;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<System> system;
  std::unique_ptr<StoreUpdates> updates;   // none: no update is ever offered
  std::unique_ptr<BackendClient> backend;  // none: the game plays offline; pumped once a frame by the app
};

struct DesktopOptions {
  std::filesystem::path dataFolder;
  std::filesystem::path shippedSettings;  // settings.json among the baked assets
  bool logLinksOnly = false;              // the driver records links and mail instead of opening them
  bool networkNamed = false;              // a server was named on the command line
  std::string serverUrl;                  // that server; empty: the embedded backend in the data folder
  bool steadyBackend = false;             // the driver: the embedded backend answers by the next frame, so runs repeat
};

// The services as the desktop has them (see each header). The queue lives inside the result, so the
// result must not move once made: it is returned on the heap.
std::unique_ptr<Services> MakeDesktopServices(const DesktopOptions& options);

// Caps of the analytics and attribution files.
constexpr uintmax_t kEventLogCapBytes = 4 << 20;

}  // namespace platform
