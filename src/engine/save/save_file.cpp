/*
 * Keeps a save as one JSON object in memory and moves it whole between memory and disk. Open
 * parses the main file or falls back on the backup; the typed Save and Load methods then work on
 * the object in memory alone, until Write serialises it. Write and WriteBytes both go through
 * WriteAtomically, so a file is replaced by rename and not edited in place. A broken main file
 * that could not be renamed is remembered in the state, and Write refuses to replace it until it
 * has been moved or is gone.
 */
#include "engine/save/save_file.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

// Held through a pointer, which keeps the JSON library out of the header. Moving a SaveFile leaves
// the source without a state, so it may then only be assigned to or destroyed.
struct SaveFile::State {
  // Always an object, since ParseObject refuses arrays and bare values; lookup and insertion by
  // key rely on that.
  Json root = Json::object();
  fs::path path;
  fs::path backup;
  // True when the content came from the main file or from the backup, false for an empty store.
  bool loaded = false;
  // Lets Write log the first success after a failure, and stay quiet on ordinary successes.
  bool lastWriteFailed = false;
  // A broken file that could not be moved aside yet: no write may replace it until it is.
  std::optional<fs::path> blockedBy;
};

namespace {

constexpr std::string_view kBackupSuffix = ".backup";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kSetAsideSuffix = ".unreadable-";
constexpr int kIndent = 1;

std::string ErrorText(int error) { return std::strerror(error); }

// Writes everything, retrying interrupted and partial writes; errno tells the failure.
bool WriteAll(int fd, const std::byte* data, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A write may take only part of the data: if 4 of 10 bytes went out, the next pass sends the
    // other 6 from data + 4.
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Temporary file, flushed to the disk, renamed over the target, and the folder flushed so that the
// rename itself survives a power cut. On failure the target is untouched and the error is returned.
int WriteAtomically(const fs::path& file, std::span<const std::byte> bytes) {
  std::error_code ignored;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ignored);
  // The temporary file sits in the target's own folder because rename cannot cross file systems.
  // For "slot.json" it is "slot.json.tmp", and a leftover from an earlier crash is truncated by
  // the open.
  fs::path temp = file;
  temp += kTempSuffix;
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int error = 0;
  // The data must be on the disk before the rename; otherwise a power cut could leave the new name
  // pointing at incomplete content.
  if (!WriteAll(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) error = errno;
  // Close runs even after a failure so that the descriptor is not leaked, but an earlier error is
  // the one kept.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return error;
  }
  // A bare file name has an empty parent, which stands for the current folder. From here on the
  // new file is already in place, so trouble flushing the folder does not turn the result into a
  // failure.
  fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
  int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return 0;
}

// Gives nothing for empty input, malformed JSON, or valid JSON whose top level is not an object.
std::optional<Json> ParseObject(std::span<const std::byte> bytes) {
  auto begin = reinterpret_cast<const char*>(bytes.data());
  // The final false turns exceptions off, so bad input comes back as a discarded value, tested
  // below.
  Json parsed = Json::parse(begin, begin + bytes.size(), nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

// A name beside `file` that no file has yet.
fs::path SetAsideName(const fs::path& file) {
  auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::string stem = file.stem().string() + std::string(kSetAsideSuffix) + fmt::format("{:%Y%m%dT%H%M%SZ}", now);
  fs::path candidate = file.parent_path() / (stem + file.extension().string());
  // rename silently replaces an existing target, so the name has to be free. A second broken
  // "slot.json" within the same second gets "-2" after the time, the next one "-3".
  for (int n = 2; fs::exists(candidate); ++n) {
    candidate = file.parent_path() / fmt::format("{}-{}{}", stem, n, file.extension().string());
  }
  return candidate;
}

// Renames the file out of the way and logs the outcome. False means it still stands under its old
// name, and the caller must not write over it.
bool SetAside(const fs::path& file) {
  fs::path aside = SetAsideName(file);
  if (::rename(file.c_str(), aside.c_str()) != 0) {
    spdlog::error("Save file {} does not parse and cannot be moved aside: {}", file.string(), ErrorText(errno));
    return false;
  }
  spdlog::error("Save file {} does not parse; kept as {}", file.string(), aside.string());
  return true;
}

// The pointer leads into the store itself and may dangle once the store is changed, so callers use
// it at once. Null means the key is absent.
const Json* Find(const Json& root, std::string_view key) {
  auto found = root.find(key);
  return found == root.end() ? nullptr : &*found;
}

// The parser holds non-negative whole numbers as unsigned and negative ones as signed, and
// is_number_integer is true for both, hence the two branches. A number above the signed 64-bit
// maximum gives nothing here, and ToValue then takes it as a double.
std::optional<int64_t> AsInt64(const Json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<int64_t>();
  if (value.is_number_unsigned() &&
      value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    return static_cast<int64_t>(value.get<uint64_t>());
  }
  return std::nullopt;
}

// A whole number beyond 32 bits is still a whole number: it is held at the nearest end.
std::optional<int> AsInt(const Json& value) {
  // Clamped while still unsigned, because a huge value converted to signed first could turn
  // negative. 3000000000 becomes 2147483647.
  if (value.is_number_unsigned()) {
    return static_cast<int>(std::min<uint64_t>(value.get<uint64_t>(), std::numeric_limits<int>::max()));
  }
  // A number written with a fraction or exponent, even 2.0, is held as floating point and is
  // refused.
  if (!value.is_number_integer()) return std::nullopt;
  return static_cast<int>(
      std::clamp<int64_t>(value.get<int64_t>(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Json FromValue(const SaveValue& value) {
  return std::visit([](const auto& v) { return Json(v); }, value);
}

// Whole numbers are tried before is_number, which is true for them as well; in the other order 5
// would become the double 5.0 and RecordInt would no longer find it. Null, arrays and objects give
// nothing.
std::optional<SaveValue> ToValue(const Json& value) {
  if (value.is_boolean()) return SaveValue(value.get<bool>());
  if (auto whole = AsInt64(value)) return SaveValue(*whole);
  if (value.is_number()) return SaveValue(value.get<double>());
  if (value.is_string()) return SaveValue(value.get<std::string>());
  return std::nullopt;
}

Json FromRecord(const SaveRecord& record) {
  Json object = Json::object();
  // If two fields share a name, the object keeps the place of the first and the value of the last.
  for (const SaveField& field : record) object[field.name] = FromValue(field.value);
  return object;
}

SaveRecord ToRecord(const Json& object) {
  SaveRecord record;
  for (const auto& [name, value] : object.items()) {
    if (auto plain = ToValue(value)) record.push_back({name, std::move(*plain)});
  }
  return record;
}

std::vector<std::byte> Serialise(const Json& root) {
  // Text the player typed may not be valid UTF-8; it is written with replacement characters, not lost.
  std::string text = root.dump(kIndent, ' ', false, Json::error_handler_t::replace);
  text += '\n';
  auto begin = reinterpret_cast<const std::byte*>(text.data());
  return {begin, begin + text.size()};
}

}  // namespace

// The first field with the name decides: if it holds another type the result is nothing, even when
// a later field of that name holds an int.
std::optional<int64_t> RecordInt(const SaveRecord& record, std::string_view name) {
  for (const SaveField& field : record) {
    if (field.name == name) {
      if (auto value = std::get_if<int64_t>(&field.value)) return *value;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

// Follows the same first-match rule as RecordInt. Types are not converted, so an integer 1 is not
// read as true.
std::optional<bool> RecordBool(const SaveRecord& record, std::string_view name) {
  for (const SaveField& field : record) {
    if (field.name == name) {
      if (auto value = std::get_if<bool>(&field.value)) return *value;
      return std::nullopt;
    }
  }
  return std::nullopt;
}

SaveFile::SaveFile() : state_(std::make_unique<State>()) {}
SaveFile::~SaveFile() = default;
SaveFile::SaveFile(SaveFile&&) noexcept = default;
SaveFile& SaveFile::operator=(SaveFile&&) noexcept = default;

// Only works out the two paths and does not touch the disk. The name "slot" gives "slot.json" and
// "slot.backup.json".
SaveFile SaveFile::New(const fs::path& folder, std::string_view name) {
  SaveFile file;
  file.state_->path = folder / (std::string(name) + std::string(kExtension));
  file.state_->backup = folder / (std::string(name) + std::string(kBackupSuffix) + std::string(kExtension));
  return file;
}

SaveFile SaveFile::Open(const fs::path& folder, std::string_view name) {
  SaveFile file = New(folder, name);
  State& state = *file.state_;
  // Returns before the backup is considered, so a save removed by DeleteFromDisk does not come
  // back from its backup.
  if (!Exists(state.path)) return file;  // a new game
  // A file that exists but cannot be read falls through to the same repair as one that does not
  // parse.
  if (auto bytes = ReadBytes(state.path)) {
    if (auto parsed = ParseObject(*bytes)) {
      state.root = std::move(*parsed);
      state.loaded = true;
      return file;
    }
  }
  // If the rename failed, the broken file is still at the save path; remembering it makes Write
  // try again before replacing anything.
  if (!SetAside(state.path)) state.blockedBy = state.path;
  auto backupBytes = ReadBytes(state.backup);
  std::optional<Json> backup = backupBytes ? ParseObject(*backupBytes) : std::nullopt;
  if (!backup) {
    // A broken backup is moved aside as well, so a later CreateBackup does not overwrite it.
    if (Exists(state.backup)) SetAside(state.backup);
    spdlog::error("No usable backup of {}; starting a new game", state.path.string());
    return file;
  }
  spdlog::warn("Save file {} restored from its backup", state.path.string());
  state.root = std::move(*backup);
  state.loaded = true;
  // Puts the backup's exact bytes back as the main file, without waiting for the next Write.
  // Skipped while the broken file is still there, because the rename would destroy it. If this
  // write fails, the restored content is still in memory.
  if (!state.blockedBy) WriteBytes(state.path, *backupBytes);
  return file;
}

// Leaves the backup path empty and does not look for a backup. Loaded tells an empty store caused
// by failure from a file that really holds an empty object.
SaveFile SaveFile::Peek(const fs::path& path) {
  SaveFile file;
  file.state_->path = path;
  if (auto bytes = ReadBytes(path)) {
    if (auto parsed = ParseObject(*bytes)) {
      file.state_->root = std::move(*parsed);
      file.state_->loaded = true;
    }
  }
  return file;
}

bool SaveFile::Loaded() const { return state_->loaded; }
const fs::path& SaveFile::Path() const { return state_->path; }
fs::path SaveFile::BackupPath() const { return state_->backup; }

void SaveFile::SaveInt(std::string_view key, int value) { state_->root[key] = value; }
void SaveFile::SaveBool(std::string_view key, bool value) { state_->root[key] = value; }
void SaveFile::SaveFloat(std::string_view key, float value) {
  // Through the float's shortest text, so that 0.1f is written as 0.1 and reads back as the same float.
  state_->root[key] = std::stod(fmt::format("{}", value));
}
void SaveFile::SaveString(std::string_view key, std::string_view value) { state_->root[key] = value; }
void SaveFile::SaveDateTime(std::string_view key, const DateTime& value) { state_->root[key] = FormatIso8601(value); }
void SaveFile::SaveStringList(std::string_view key, std::span<const std::string> values) {
  state_->root[key] = Json(std::vector<std::string>(values.begin(), values.end()));
}
void SaveFile::SaveIntList(std::string_view key, std::span<const int> values) {
  state_->root[key] = Json(std::vector<int>(values.begin(), values.end()));
}
// The record type carries its namespace because inside the class the plain name means this method.
void SaveFile::SaveRecord(std::string_view key, const engine::SaveRecord& record) {
  state_->root[key] = FromRecord(record);
}
void SaveFile::SaveRecordList(std::string_view key, std::span<const engine::SaveRecord> records) {
  Json list = Json::array();
  for (const auto& record : records) list.push_back(FromRecord(record));
  state_->root[key] = std::move(list);
}

std::optional<int> SaveFile::LoadInt(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  return value ? AsInt(*value) : std::nullopt;
}
std::optional<bool> SaveFile::LoadBool(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}
std::optional<float> SaveFile::LoadFloat(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_number()) return std::nullopt;
  double wide = value->get<double>();
  // Checked before narrowing, since converting a double outside float's range is undefined. A
  // stored 1e300 gives nothing.
  if (!std::isfinite(wide) || std::fabs(wide) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(wide);
}
std::optional<std::string> SaveFile::LoadString(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}
std::optional<DateTime> SaveFile::LoadDateTime(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_string()) return std::nullopt;
  return ParseIso8601(value->get_ref<const std::string&>());
}
// One element of the wrong type rejects the whole list, so positions never shift. An empty array
// is a valid, empty list, distinct from nothing.
std::optional<std::vector<std::string>> SaveFile::LoadStringList(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<std::string> list;
  for (const Json& element : *value) {
    if (!element.is_string()) return std::nullopt;
    list.push_back(element.get<std::string>());
  }
  return list;
}
std::optional<std::vector<int>> SaveFile::LoadIntList(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<int> list;
  for (const Json& element : *value) {
    auto whole = AsInt(element);
    if (!whole) return std::nullopt;
    list.push_back(*whole);
  }
  return list;
}
std::optional<engine::SaveRecord> SaveFile::LoadRecord(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_object()) return std::nullopt;
  return ToRecord(*value);
}
std::optional<std::vector<engine::SaveRecord>> SaveFile::LoadRecordList(std::string_view key) const {
  const Json* value = Find(state_->root, key);
  if (!value || !value->is_array()) return std::nullopt;
  std::vector<engine::SaveRecord> records;
  for (const Json& element : *value) {
    // Unlike the string and int lists, a wrong element is skipped here, so an index in the result
    // may differ from the one in the file.
    if (element.is_object()) records.push_back(ToRecord(element));
  }
  return records;
}

// True whatever the value's type, null included, so a key can exist while the typed Load for it
// gives nothing.
bool SaveFile::KeyExists(std::string_view key) const { return Find(state_->root, key) != nullptr; }
void SaveFile::DeleteKey(std::string_view key) { state_->root.erase(std::string(key)); }

bool SaveFile::Write() {
  State& state = *state_;
  if (state.path.empty()) return false;
  // Each Write retries the move that failed in Open. If the broken file has disappeared meanwhile,
  // there is nothing left to protect and the block is lifted.
  if (state.blockedBy) {
    if (Exists(*state.blockedBy) && !SetAside(*state.blockedBy)) return false;
    state.blockedBy.reset();
  }
  int error = WriteAtomically(state.path, Serialise(state.root));
  if (error != 0) {
    spdlog::error("Cannot write the save file {} ({}); the previous file is kept and the next save tries again",
                  state.path.string(), ErrorText(error));
    state.lastWriteFailed = true;
    return false;
  }
  if (state.lastWriteFailed) spdlog::info("Save file {} written again", state.path.string());
  state.lastWriteFailed = false;
  return true;
}

// False covers both a file that was not there and a failed removal; only the failure is logged.
// The backup stays, and a later Write creates the file again.
bool SaveFile::DeleteFromDisk() {
  std::error_code error;
  bool removed = fs::remove(state_->path, error);
  if (error) spdlog::error("Cannot delete the save file {}: {}", state_->path.string(), error.message());
  return removed;
}

// Works from the file on disk, not from memory, so changes made since the last Write are not in
// the backup.
bool SaveFile::CreateBackup() const {
  auto bytes = ReadBytes(state_->path);
  if (!bytes || !ParseObject(*bytes)) return false;  // never back up a file that would not load
  return WriteBytes(state_->backup, *bytes);
}

// Folders count as absent, and so does a path that cannot be examined.
bool SaveFile::Exists(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

// An empty file gives an empty vector; nothing is returned only when opening or reading fails.
std::optional<std::vector<std::byte>> SaveFile::ReadBytes(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::vector<std::byte> bytes;
  constexpr size_t kChunk = 1 << 16;
  while (true) {
    size_t used = bytes.size();
    // The buffer grows by a full chunk before each read and is cut back to what arrived. A file of
    // 70000 bytes typically takes reads of 65536 and 4464, then one of 0 that marks the end.
    bytes.resize(used + kChunk);
    ssize_t got = ::read(fd, bytes.data() + used, kChunk);
    if (got < 0 && errno == EINTR) {
      bytes.resize(used);
      continue;
    }
    if (got <= 0) {
      bytes.resize(used);
      bool failed = got < 0;
      ::close(fd);
      // What was read before an error is dropped, so a caller cannot take a truncated file for a
      // whole one.
      if (failed) return std::nullopt;
      return bytes;
    }
    bytes.resize(used + static_cast<size_t>(got));
  }
}

bool SaveFile::WriteBytes(const fs::path& file, std::span<const std::byte> bytes) {
  int error = WriteAtomically(file, bytes);
  if (error != 0) spdlog::error("Cannot write {}: {}", file.string(), ErrorText(error));
  return error == 0;
}

}  // namespace engine
