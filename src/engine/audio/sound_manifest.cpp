/*
 * Parses the JSON list of clips into a flat vector and answers lookups by scanning it from the
 * front. Reading is all or nothing: one clip that lacks a required key, or holds a value of the
 * wrong type, discards the whole list.
 */
#include "engine/audio/sound_manifest.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

std::vector<SoundEntry> SoundManifest::Family(const std::string& family) const {
  std::vector<SoundEntry> found;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(found),
               [&](const SoundEntry& entry) { return entry.family == family; });
  std::sort(found.begin(), found.end(), [](const SoundEntry& a, const SoundEntry& b) { return a.index < b.index; });
  return found;
}

// The pointer aims into entries, so it lasts only until that vector is changed or destroyed. Of
// two entries with the same family and index the first in the file wins.
const SoundEntry* SoundManifest::Find(const std::string& family, int index) const {
  auto it = std::find_if(entries.begin(), entries.end(),
                         [&](const SoundEntry& entry) { return entry.family == family && entry.index == index; });
  return it == entries.end() ? nullptr : &*it;
}

std::optional<SoundManifest> ReadSoundManifest(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    spdlog::error("Sound list {} is missing", path.string());
    return std::nullopt;
  }
  try {
    const nlohmann::json json = nlohmann::json::parse(in);
    SoundManifest manifest;
    for (const nlohmann::json& clip : json.at("clips")) {
      SoundEntry entry;
      entry.family = clip.at("family").get<std::string>();
      entry.index = clip.at("index").get<int>();
      entry.name = clip.at("name").get<std::string>();
      entry.clip = clip.at("clip").get<std::string>();
      // These two keys may be left out, but a present value of the wrong type still throws and
      // fails the read.
      entry.seconds = clip.value("seconds", 0.0);
      entry.loop = clip.value("loop", false);
      manifest.entries.push_back(std::move(entry));
    }
    return manifest;
  } catch (const nlohmann::json::exception& error) {
    spdlog::error("Sound list {}: {}", path.string(), error.what());
    return std::nullopt;
  }
}

}  // namespace engine
