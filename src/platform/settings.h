// The player's settings file, settings.json in the data folder, laid over the defaults that ship with the
// game: service addresses and keys that are not the game's rules. Read once at start-up.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class Settings {
 public:
  // Reads the shipped defaults, then the player's file over them. A missing or broken file leaves the
  // values before it, and its problem is kept in `problems` (one line each) for the log.
  static Settings Load(const std::filesystem::path& shipped, const std::filesystem::path& player);

  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  int GetInt(const std::string& key, int fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  void Set(const std::string& key, const std::string& value) { values[key] = value; }

  std::string problems;

 private:
  std::map<std::string, std::string> values;  // numbers and booleans are kept as their JSON text
};

}  // namespace platform
