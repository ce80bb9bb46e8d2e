/*
 * Merges two JSON files into one map of text values, converted when asked for. Load lays down the
 * shipped file and then the player's, so the player's value wins; problems are gathered as text
 * without stopping the load.
 */
#include "platform/settings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

void Overlay(const std::filesystem::path& path, std::map<std::string, std::string>& values, std::string& problems) {
  std::ifstream in(path);
  if (!in) return;  // an absent file adds nothing
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  // Broken JSON ends here too, since a failed parse gives a discarded value and not an object.
  if (!file.is_object()) {
    problems += path.string() + ": not a JSON object of settings\n";
    return;
  }
  for (const auto& [key, value] : file.items()) {
    // Numbers and booleans are kept as their JSON text, so 5 becomes "5" and true becomes "true",
    // the forms GetInt and GetBool read.
    if (value.is_string())
      values[key] = value.get<std::string>();
    else if (value.is_number() || value.is_boolean())
      values[key] = value.dump();
    else
      problems += path.string() + ": " + key + " is not a string, number or boolean\n";
  }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& shipped, const std::filesystem::path& player) {
  Settings settings;
  Overlay(shipped, settings.values, settings.problems);
  Overlay(player, settings.values, settings.problems);
  return settings;
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) const {
  auto found = values.find(key);
  return found == values.end() ? fallback : found->second;
}

int Settings::GetInt(const std::string& key, int fallback) const {
  auto found = values.find(key);
  if (found == values.end()) return fallback;
  int value = 0;
  const auto& text = found->second;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be an integer that fits: "12" gives 12, while "12px", "1.5" and empty text
  // give the fallback.
  return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

bool Settings::GetBool(const std::string& key, bool fallback) const {
  auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (found->second == "true") return true;
  if (found->second == "false") return false;
  return fallback;
}

}  // namespace platform
