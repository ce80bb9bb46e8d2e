/*
 * Turns game values into records and back, and passes them through File under their keys. Room
 * states live apart from it in generatorStates: they start as the scene's, take the saved values
 * only when LoadGeneratorStates is called, and are copied back by SyncLocal just before it writes
 * the file. Room and card numbers are clamped as they are read, and entries that cannot be used
 * give way to a default or are skipped.
 */
#include "game/core/cache.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "game/core/cloud.h"
#include "game/core/ombrix_save.h"

namespace paw {

namespace {
constexpr std::string_view kTutorialDoneStep = "UPGRADE_8";
constexpr int kFirstRenovationLevel = 1;

// These names must match the ones LoadTypeGeneratorState looks up, since a field it does not find
// takes its default without notice.
engine::SaveRecord SaveTypeGeneratorState(const Cache::GeneratorState& state) {
  return {{"unlocked", state.unlocked},
          {"level", static_cast<int64_t>(state.level)},
          {"stack", static_cast<int64_t>(state.stack)},
          {"time", static_cast<int64_t>(state.time)}};
}

// Clamps before narrowing, so a saved 3000000000 becomes 2147483647 and does not wrap to a
// negative number.
int ClampedInt(std::optional<int64_t> value, int fallback) {
  if (!value) return fallback;
  return static_cast<int>(
      std::clamp<int64_t>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Cache::GeneratorState LoadTypeGeneratorState(const engine::SaveRecord& record) {
  Cache::GeneratorState defaults;
  // The values are given by position, so they must follow the order of GeneratorState's members.
  return {engine::RecordBool(record, "unlocked").value_or(defaults.unlocked),
          ClampedInt(engine::RecordInt(record, "level"), defaults.level),
          ClampedInt(engine::RecordInt(record, "stack"), defaults.stack),
          ClampedInt(engine::RecordInt(record, "time"), defaults.time)};
}
}  // namespace

Cache::GeneratorState ClampGeneratorState(Cache::GeneratorState state, int speedCap) {
  state.level = std::clamp(state.level, 1, Cache::kMaxRoomLevel);
  state.stack = std::clamp(state.stack, 1, Cache::kMaxRoomStack);
  // A negative cap counts as 0, because std::clamp is undefined when its upper bound lies below
  // its lower one.
  state.time = std::clamp(state.time, 0, std::max(speedCap, 0));
  return state;
}

int ClearRoomsAboveLevel(std::vector<Cache::GeneratorState>& states, std::span<const int> roomLevels, int hotelLevel) {
  int cleared = 0;
  for (size_t i = 0; i < std::min(states.size(), roomLevels.size()); ++i) {
    // Rooms already in the default state are passed over, so the result counts only real changes.
    // With room levels 1, 3 and 5 and a hotel at level 3, only the third room is reset, giving 1,
    // or 0 if it was untouched.
    if (roomLevels[i] <= hotelLevel || states[i] == Cache::GeneratorState{}) continue;
    states[i] = Cache::GeneratorState{};
    ++cleared;
  }
  return cleared;
}

bool IsUnfinishedTutorialSave(int prestige, std::span<const std::string> instructionsShown) {
  // A save with no instruction shown does not count as unfinished, nor does one past the first
  // renovation level, whatever steps it lists.
  if (prestige > kFirstRenovationLevel || instructionsShown.empty()) return false;
  return std::find(instructionsShown.begin(), instructionsShown.end(), kTutorialDoneStep) == instructionsShown.end();
}

Cache::Cache(std::filesystem::path dataFolder, std::vector<GeneratorState> sceneStates, UtcClock utcNow)
    : generatorStates(std::move(sceneStates)), dataFolder_(std::move(dataFolder)), utcNow_(std::move(utcNow)) {
  instance = this;
  // Play time counts from here until the first SyncLocal. The member clock is called because the
  // parameter has been moved from.
  lastLocalSyncTime = utcNow_();
  File = engine::SaveFile::Open(dataFolder_, kFileName);
}

Cache::~Cache() {
  // A newer Cache may have taken over the pointer, and it must then stay.
  if (instance == this) instance = nullptr;
}

std::filesystem::path Cache::SaveFilePath(const std::filesystem::path& dataFolder) {
  return dataFolder / (std::string(kFileName) + std::string(engine::SaveFile::kExtension));
}

void Cache::SaveCash(std::string_view key, const Ombrix& value) {
  if (value.isNaN) {
    spdlog::warn("Not saving a NaN amount under {}; the saved amount stays", key);
    return;
  }
  File.SaveRecord(key, SaveTypeOmbrix(value));
}

Ombrix Cache::LoadCash(std::string_view key, const Ombrix& fallback) {
  auto record = File.LoadRecord(key);
  if (!record) return fallback;
  // The fallback serves twice: for a missing key, and for a record that does not convert to an
  // amount.
  return LoadTypeOmbrix(*record).value_or(fallback);
}

std::string Cache::LoadString(std::string_view key, std::string_view fallback) {
  if (auto value = File.LoadString(key)) return std::move(*value);
  return std::string(fallback);
}

void Cache::SaveCardCollection(const std::map<int, int>& collection) {
  engine::SaveRecord record;
  for (const auto& [card, count] : collection) record.push_back({std::to_string(card), static_cast<int64_t>(count)});
  File.SaveRecord(kCardCollectionKey, record);
}

std::map<int, int> Cache::LoadCardCollection() {
  std::map<int, int> collection;
  auto record = File.LoadRecord(kCardCollectionKey);
  if (!record) return collection;
  for (const engine::SaveField& field : *record) {
    int card;
    auto [end, error] = std::from_chars(field.name.data(), field.name.data() + field.name.size(), card);
    const int64_t* count = std::get_if<int64_t>(&field.value);
    // The whole name must be a number, so a field called "12x" is skipped, as is one whose value
    // is not an integer. The card id is unset when parsing fails, so it is used only after this
    // check.
    if (error != std::errc() || end != field.name.data() + field.name.size() || !count) continue;
    collection[card] = static_cast<int>(std::clamp<int64_t>(*count, 0, std::numeric_limits<int>::max()));
  }
  return collection;
}

void Cache::Wipe() {
  File.DeleteFromDisk();
  // The folder is read before File is replaced. generatorStates is not reset here, and the next
  // SyncLocal saves whatever it holds.
  std::filesystem::path folder = File.Path().parent_path();
  // Empty whatever the disk holds, so that a file that could not be deleted does not come back.
  File = engine::SaveFile::New(folder, kFileName);
}

// The rooms in memory stay as they were until LoadGeneratorStates is called.
void Cache::Reopen() { File = engine::SaveFile::Open(dataFolder_, kFileName); }

// A room is known only by its place in the list, so the order of generatorStates must stay the
// same from one save to the next.
void Cache::SaveGeneratorStates() {
  std::vector<engine::SaveRecord> records;
  records.reserve(generatorStates.size());
  for (const GeneratorState& state : generatorStates) records.push_back(SaveTypeGeneratorState(state));
  File.SaveRecordList(kGeneratorStatesKey, records);
}

void Cache::LoadGeneratorStates() {
  auto records = File.LoadRecordList(kGeneratorStatesKey);
  if (!records) return;
  if (records->size() != generatorStates.size()) {
    spdlog::warn("Saved room list has {} rooms, the hotel {}; copying the rooms both have", records->size(),
                 generatorStates.size());
  }
  size_t common = std::min(records->size(), generatorStates.size());
  for (size_t i = 0; i < common; ++i) {
    // Time has no real upper limit here, only the floor of 0; level and stack get their full
    // ranges. With 3 rooms saved and 5 in the hotel, the last two keep their present states.
    generatorStates[i] = ClampGeneratorState(LoadTypeGeneratorState((*records)[i]), std::numeric_limits<int>::max());
  }
}

bool Cache::SyncLocal() {
  SaveGeneratorStates();
  auto now = utcNow_();
  auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - lastLocalSyncTime).count();
  // A clock set back gives a negative span, which counts as 0. The sum is made in 64 bits so that
  // it can be capped before it is narrowed.
  int64_t total = static_cast<int64_t>(LoadInt(kTotalPlayTimeKey, 0)) + std::max<int64_t>(elapsed, 0);
  SaveInt(kTotalPlayTimeKey, static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max())));
  lastLocalSyncTime = now;
  bool written = File.Write();
  // Cleared even when the write failed; the caller learns of that from the result.
  syncInQueue = false;
  return written;
}

void Cache::SyncCloud() {
  if (Cloud::instance != nullptr) Cloud::instance->Save();
}

bool Cache::CreateBackup() { return File.CreateBackup(); }

void Cache::OnPauseOrQuit(bool inStartupScene) {
  if (inStartupScene) return;
  // This must come first, as it puts the rooms and the play time into the file before the cloud
  // save and the backup.
  SyncLocal();
  SyncCloud();
  CreateBackup();
}

}  // namespace paw
