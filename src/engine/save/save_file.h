// SaveFile: one key-value save file, opened into memory and written back whole. It knows nothing of what
// the keys mean. The file is one JSON object from key to plain value; records are objects whose fields
// keep the order they were written in; keys nobody asks for are kept and written back.
//
// Lifetime: opened when the game starts (or reopened after a wipe or a replaced file) and kept until exit.
// Nothing reaches the disk before Write(). Single-threaded; one process per folder (see FolderLock).
//
// Safety: Write() goes to a temporary file, is flushed to the disk and renamed over the old file, so a
// crash or a full disk leaves the old file whole; a failed write is logged and the next Write() tries
// again. Opening a file that does not parse sets it aside under a new name (never overwritten) and the
// backup takes its place; a missing file is a new, empty store.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/save/date_time.h"

namespace engine {

// A plain value of a record's field.
using SaveValue = std::variant<bool, int64_t, double, std::string>;
struct SaveField {
  std::string name;
  SaveValue value;
};
// A record's fields, in the order they are written and read.
using SaveRecord = std::vector<SaveField>;

// The field of that name when it holds that type.
std::optional<int64_t> RecordInt(const SaveRecord& record, std::string_view name);
std::optional<bool> RecordBool(const SaveRecord& record, std::string_view name);

class SaveFile {
 public:
  static constexpr std::string_view kExtension = ".json";

  // An empty store that belongs to no file (Write fails).
  SaveFile();
  ~SaveFile();
  SaveFile(SaveFile&&) noexcept;
  SaveFile& operator=(SaveFile&&) noexcept;

  // Opens `folder`/`name`.json, repairing as described above.
  static SaveFile Open(const std::filesystem::path& folder, std::string_view name);
  // An empty store for `folder`/`name`.json that ignores what is on disk (after a wipe).
  static SaveFile New(const std::filesystem::path& folder, std::string_view name);
  // Reads any file as it stands, repairing nothing: a missing or unreadable file, or one that does not parse,
  // gives an empty store. For looking into another copy (a download, the file on disk).
  static SaveFile Peek(const std::filesystem::path& file);
  // Whether the file opened or peeked at was present and parsed.
  bool Loaded() const;

  const std::filesystem::path& Path() const;
  std::filesystem::path BackupPath() const;

  void SaveInt(std::string_view key, int value);
  void SaveBool(std::string_view key, bool value);
  void SaveFloat(std::string_view key, float value);
  void SaveString(std::string_view key, std::string_view value);
  void SaveDateTime(std::string_view key, const DateTime& value);
  void SaveStringList(std::string_view key, std::span<const std::string> values);
  void SaveIntList(std::string_view key, std::span<const int> values);
  void SaveRecord(std::string_view key, const engine::SaveRecord& record);
  void SaveRecordList(std::string_view key, std::span<const engine::SaveRecord> records);

  // A key that is absent or holds another type gives nothing. An int is a whole number, held at the ends of 32 bits; a
  // float may be stored as a whole number; a list is absent when any element has the wrong type.
  std::optional<int> LoadInt(std::string_view key) const;
  std::optional<bool> LoadBool(std::string_view key) const;
  std::optional<float> LoadFloat(std::string_view key) const;
  std::optional<std::string> LoadString(std::string_view key) const;
  std::optional<DateTime> LoadDateTime(std::string_view key) const;
  std::optional<std::vector<std::string>> LoadStringList(std::string_view key) const;
  std::optional<std::vector<int>> LoadIntList(std::string_view key) const;
  // Fields of other types (nested lists or objects) are left out.
  std::optional<engine::SaveRecord> LoadRecord(std::string_view key) const;
  // Elements that are not records are left out.
  std::optional<std::vector<engine::SaveRecord>> LoadRecordList(std::string_view key) const;

  bool KeyExists(std::string_view key) const;
  void DeleteKey(std::string_view key);

  // The whole store to disk; false (and logged) when it failed, the old file then being whole.
  bool Write();
  // Removes the file from disk (the store in memory stays as it is).
  bool DeleteFromDisk();
  // Copies the file on disk to the backup, when it parses.
  bool CreateBackup() const;

  // Raw file access for copies that travel elsewhere. WriteBytes is atomic like Write.
  static bool Exists(const std::filesystem::path& file);
  static std::optional<std::vector<std::byte>> ReadBytes(const std::filesystem::path& file);
  static bool WriteBytes(const std::filesystem::path& file, std::span<const std::byte> bytes);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
