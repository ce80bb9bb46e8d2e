// Reading and writing sound files as plain floating-point samples: Ogg Vorbis (what the bake writes and the
// game ships) and uncompressed WAV. The audio layer uploads what it reads here; the bake step and the tests
// use the same forms to write and to measure clips. A Sound is a value and lives as long as its owner.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Interleaved samples in -1..1, `channels` of them for each frame.
struct Sound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<float> samples;

  std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
  double Seconds() const { return sampleRate > 0 ? static_cast<double>(Frames()) / sampleRate : 0.0; }
};

// Decodes an .ogg (Vorbis) or .wav (16-bit PCM or 32-bit float) file, chosen by its contents. Logs and
// returns nothing when the file is missing or not a sound.
std::optional<Sound> ReadSoundFile(const std::filesystem::path& path);

// What a sound file holds without its samples: its rate, channels and length. Checks the file as
// ReadSoundFile would, short of decoding it (a damaged Vorbis stream past its headers reads here).
struct SoundShape {
  int sampleRate = 0;
  int channels = 0;
  double seconds = 0;
};
std::optional<SoundShape> ReadSoundShape(const std::filesystem::path& path);

// Encodes a sound as Ogg Vorbis at a variable bit rate; `quality` runs from -0.1 (smallest) to 1 (best).
// Returns false, with `error` set, when the file cannot be written.
bool WriteOggVorbis(const std::filesystem::path& path, const Sound& sound, float quality, std::string& error);

// Writes a sound as 16-bit PCM WAV (samples clamped to -1..1), the form the game reads back fastest.
// Returns false, with `error` set, when the file cannot be written.
bool WriteWav(const std::filesystem::path& path, const Sound& sound, std::string& error);

}  // namespace engine
