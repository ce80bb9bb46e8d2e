// Preferences: a few stored values outside the save file (account ids, flags), kept by key in a JSON
// file in the data folder. Each change is written at once, atomically (a temporary file, flushed and
// renamed over the old one), so a crash never leaves half a file. Lives as long as the app.
//
// A value read with the wrong type gives the default, as a missing one does. A file that does not
// parse is set aside under a ".bad" name and the preferences start empty.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
 public:
  // Reads the file if it exists; it is created with the first change.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const;

  // Each returns false when the file could not be written (the value is kept in memory all the same).
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Values;
  bool Write() const;

  std::filesystem::path file_;
  std::unique_ptr<Values> values_;
};

}  // namespace engine
