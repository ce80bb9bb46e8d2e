// The list of baked clips, assets/audio/sounds.json: every clip with its family and its index in that
// family, so that the game can lay out its lists of sounds in the order its rules address them. Read once
// at start; a plain value.
//
// Families: "effect" (index 1..41; index 0 of the game's effect list is the music source), "dog", "host",
// "room" (index = room number × 10 + variant), "car", "ambient" and "music".
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SoundEntry {
  std::string family;
  int index = 0;
  std::string name;  // what the sound is, as the recipe calls it
  std::string clip;  // the file's name without extension, for Audio::LoadClip or MusicStream
  double seconds = 0.0;
  bool loop = false;  // made to repeat without a seam
};

struct SoundManifest {
  std::vector<SoundEntry> entries;

  // The entries of one family in index order.
  std::vector<SoundEntry> Family(const std::string& family) const;
  const SoundEntry* Find(const std::string& family, int index) const;
};

// Reads the manifest; logs and returns nothing when it is missing or malformed.
std::optional<SoundManifest> ReadSoundManifest(const std::filesystem::path& path);

}  // namespace engine
