// Cache: the save store. Opens the save file into memory when it wakes (in the start-up scene) and lives
// until the game quits, across the change of scene. Every subsystem reads and writes keys through its
// static operations; only SyncLocal() writes the file to disk.
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/date_time.h"
#include "engine/save/save_file.h"
#include "game/core/ombrix.h"

namespace paw {

class Cache {
 public:
  // The saved state of one room, its fields written in this order.
  struct GeneratorState {
    bool unlocked = false;
    int level = 1;
    int stack = 1;
    int time = 0;  // speed level
    bool operator==(const GeneratorState&) const = default;
  };
  static constexpr int kMaxRoomLevel = 1000;
  static constexpr int kMaxRoomStack = 8;

  static constexpr std::string_view kFileName = "QuorrinPawtallow";
  static constexpr std::string_view kCloudDownloadName = "tempPawtallow";
  static constexpr std::string_view kGeneratorStatesKey = "GeneratorStates";
  static constexpr std::string_view kCardCollectionKey = "CardCollection";
  static constexpr std::string_view kTotalPlayTimeKey = "TotalPlayTime";

  using UtcClock = std::function<std::chrono::sys_time<std::chrono::microseconds>()>;

  // Wakes the store: opens the save file of `dataFolder`. `sceneStates` holds one entry per room, as the
  // scene authors them; they stand for rooms that the save does not mention.
  Cache(std::filesystem::path dataFolder, std::vector<GeneratorState> sceneStates, UtcClock utcNow);
  ~Cache();
  Cache(const Cache&) = delete;
  Cache& operator=(const Cache&) = delete;

  static inline Cache* instance = nullptr;
  static inline engine::SaveFile File;

  static void SaveInt(std::string_view key, int value) { File.SaveInt(key, value); }
  static void SaveBool(std::string_view key, bool value) { File.SaveBool(key, value); }
  static void SaveFloat(std::string_view key, float value) { File.SaveFloat(key, value); }
  static void SaveString(std::string_view key, std::string_view value) { File.SaveString(key, value); }
  // A NaN is not stored: the amount saved before stays.
  static void SaveCash(std::string_view key, const Ombrix& value);
  static void SaveDateTime(std::string_view key, const engine::DateTime& value) { File.SaveDateTime(key, value); }
  static void SaveStringList(std::string_view key, std::span<const std::string> values) {
    File.SaveStringList(key, values);
  }
  static void SaveIntList(std::string_view key, std::span<const int> values) { File.SaveIntList(key, values); }
  // Card identity (its 32-bit value) to the number collected.
  static void SaveCardCollection(const std::map<int, int>& collection);

  static int LoadInt(std::string_view key, int fallback) { return File.LoadInt(key).value_or(fallback); }
  // A stored value outside low..high is brought to the nearest end (levels, indices, counts).
  static int LoadIntInRange(std::string_view key, int fallback, int low, int high) {
    return std::clamp(LoadInt(key, fallback), low, high);
  }
  static bool LoadBool(std::string_view key, bool fallback) { return File.LoadBool(key).value_or(fallback); }
  static float LoadFloat(std::string_view key, float fallback) { return File.LoadFloat(key).value_or(fallback); }
  static std::string LoadString(std::string_view key, std::string_view fallback);
  static Ombrix LoadCash(std::string_view key, const Ombrix& fallback);
  static engine::DateTime LoadDateTime(std::string_view key, const engine::DateTime& fallback) {
    return File.LoadDateTime(key).value_or(fallback);
  }
  static std::vector<std::string> LoadStringList(std::string_view key) {
    return File.LoadStringList(key).value_or(std::vector<std::string>{});
  }
  static std::vector<int> LoadIntList(std::string_view key) {
    return File.LoadIntList(key).value_or(std::vector<int>{});
  }
  static std::map<int, int> LoadCardCollection();

  static bool KeyExists(std::string_view key) { return File.KeyExists(key); }
  static void DeleteKey(std::string_view key) { File.DeleteKey(key); }
  // Deletes the save file on disk and starts an empty store; the caller reloads.
  static void Wipe();

  static std::filesystem::path SaveFilePath(const std::filesystem::path& dataFolder);
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  // Opens the file on disk into memory again (after it was replaced by a cloud copy).
  void Reopen();

  // Stores generatorStates under "GeneratorStates".
  void SaveGeneratorStates();
  // generatorStates := the stored records, copied as far as both lists go, each brought into range.
  void LoadGeneratorStates();
  // The only write to disk: room states, play time, then the file. False when the write failed (it is
  // tried again at the next sync).
  bool SyncLocal();
  void SyncCloud();
  bool CreateBackup();
  // The app paused or is quitting: write, upload and back up, except in the start-up scene.
  void OnPauseOrQuit(bool inStartupScene);

  bool syncInQueue = false;
  std::vector<GeneratorState> generatorStates;
  std::chrono::sys_time<std::chrono::microseconds> lastLocalSyncTime;

 private:
  std::filesystem::path dataFolder_;
  UtcClock utcNow_;
};

// The state brought into range: level 1..1000, stack 1..8, speed level 0..speedCap.
Cache::GeneratorState ClampGeneratorState(Cache::GeneratorState state, int speedCap);

// Makes the rooms' states fit a hotel at renovation level `hotelLevel`: a room of a later level (its level in
// `roomLevels`, in the room list's order) is not built, as a renovation downward leaves it. A save can hold
// such rooms (a soft renovation downward in an older version, a cloud copy, an edit by hand); built, they
// would earn and take guests while their floor stands aside. Answers how many rooms it cleared.
int ClearRoomsAboveLevel(std::vector<Cache::GeneratorState>& states, std::span<const int> roomLevels, int hotelLevel);

// Whether a save at this renovation level with these tutorial steps shown was left inside the first-time
// tutorial, so that the next start wipes it.
bool IsUnfinishedTutorialSave(int prestige, std::span<const std::string> instructionsShown);

}  // namespace paw
