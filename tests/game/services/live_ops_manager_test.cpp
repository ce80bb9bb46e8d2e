#include "game/services/live_ops_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/prefs/preferences.h"
#include "platform/backend_client.h"
#include "platform/callback_queue.h"

namespace paw {
namespace {

TEST(LiveOpsManagerTest, ANameIsSentInCapitalsOnlyWhenLoggedInAndNew) {
  struct Case {
    bool loggedIn;
    const char* requested;
    const char* registered;
    std::optional<std::string> sent;
  };
  const Case cases[] = {
      {true, "biscuit lodge", "", "BISCUIT LODGE"},
      {true, "Größe", "", "GRÖSSE"},  // Unicode's capitals
      {true, "biscuit lodge", "BISCUIT LODGE", std::nullopt},
      {false, "biscuit lodge", "", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DisplayNameToSend(c.loggedIn, c.requested, c.registered), c.sent) << c.requested;
}

// Against the embedded backend: nothing goes before login; after it, the name as stored is registered.
TEST(LiveOpsManagerTest, TheNameTheBackendStoredBecomesTheRegisteredOne) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("pawtallow-liveops-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  platform::CallbackQueue queue;
  platform::BackendClient client(platform::MakeEmbeddedBackendTransport((folder / "backend.db").string()), queue);
  engine::Preferences preferences(folder / "preferences.json");
  auto until = [&](const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
      client.Update();
      queue.Pump();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  LiveOpsManager manager(client, preferences);
  manager.SetDisplayName("before login");  // nothing to send to
  bool loggedIn = false;
  client.LoginWithCustomId("a-custom-id-for-the-hotel-0123",
                           [&loggedIn](const auto& result) { loggedIn = static_cast<bool>(result); });
  ASSERT_TRUE(until([&] { return loggedIn; }));
  EXPECT_EQ(preferences.GetString(LiveOpsManager::kNameRegisteredKey), "");
  LiveOpsManager::instance->SetDisplayName("biscuit lodge");
  ASSERT_TRUE(until([&] { return !preferences.GetString(LiveOpsManager::kNameRegisteredKey).empty(); }));
  EXPECT_EQ(preferences.GetString(LiveOpsManager::kNameRegisteredKey), "BISCUIT LODGE");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace paw
