/*
 * Stores values through one Preferences object and reads them through another opened on the same
 * path, so the checks depend on what reached the disk. The fixture gives each test its own folder
 * and removes it before and after.
 */
#include "engine/prefs/preferences.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace engine {
namespace {

class PreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name keeps tests running side by side out of each other's files. The folder is
    // only named, not created, so the first test also needs saving to create it.
    folder = std::filesystem::temp_directory_path() /
             ("pawtallow-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(PreferencesTest, ValuesSurviveAReloadAndWrongTypesReadAsDefault) {
  {
    Preferences p(folder / "prefs.json");
    EXPECT_TRUE(p.SetString("BackendID", "abc"));
    EXPECT_TRUE(p.SetInt("BackendPushNotificationRegistered", 1));
    EXPECT_TRUE(p.SetFloat("Whole", 2.0f));
  }
  Preferences p(folder / "prefs.json");
  EXPECT_EQ(p.GetString("BackendID"), "abc");
  EXPECT_EQ(p.GetInt("BackendPushNotificationRegistered"), 1);
  EXPECT_EQ(p.GetFloat("Whole", -1), 2.0f);
  // The key exists but holds a string, so the caller's default comes back.
  EXPECT_EQ(p.GetInt("BackendID", -1), -1);
  EXPECT_EQ(p.GetString("Missing", "none"), "none");
  EXPECT_TRUE(p.DeleteKey("BackendID"));
  EXPECT_FALSE(Preferences(folder / "prefs.json").HasKey("BackendID"));
  EXPECT_FALSE(std::filesystem::exists(folder / "prefs.json.tmp"));
}

TEST_F(PreferencesTest, UnreadableFileIsSetAsideNotOverwritten) {
  std::filesystem::create_directories(folder);
  // The unnamed stream closes at the end of this statement, so the text is on disk before
  // Preferences opens it.
  std::ofstream(folder / "prefs.json") << "{ not json";
  Preferences p(folder / "prefs.json");
  EXPECT_FALSE(p.HasKey("x"));
  EXPECT_TRUE(std::filesystem::exists(folder / "prefs.json.bad"));
  EXPECT_TRUE(p.SetInt("x", 3));
  EXPECT_EQ(Preferences(folder / "prefs.json").GetInt("x"), 3);
}

TEST_F(PreferencesTest, UnwritableFolderReportsFailure) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "file") << "";
  Preferences p(folder / "file" / "prefs.json");  // a file stands where the folder would be
  EXPECT_FALSE(p.SetInt("x", 1));
  // The failed save is reported, yet the value stays readable from memory.
  EXPECT_EQ(p.GetInt("x"), 1);
}

}  // namespace
}  // namespace engine
