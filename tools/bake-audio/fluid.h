// Renders notes on the sound fonts with FluidSynth, for the bake. One FontPlayer lives for a bake run and
// loads each font once, when a part first asks for it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_file.h"

namespace bake {

struct FontNote {
  double time = 0.0;    // seconds from the start
  int key = 60;         // MIDI key, 60 = middle C
  int velocity = 100;   // 1..127
  double length = 0.5;  // seconds held before release
};

// The notes of one instrument: a preset of a font, its level and place.
struct FontPart {
  std::string font;  // a key of the fonts the player was given
  int bank = 0;
  int program = 0;
  int volume = 100;  // MIDI channel volume, 0..127
  int pan = 64;      // 0 left .. 127 right
  int reverb = 0;    // reverb send, 0..127
  int chorus = 0;    // chorus send, 0..127
  std::vector<FontNote> notes;
};

class FontPlayer {
 public:
  // `fonts` maps a font's key (as recipes name it) to its file.
  explicit FontPlayer(std::map<std::string, std::string> fonts);
  ~FontPlayer();
  FontPlayer(const FontPlayer&) = delete;
  FontPlayer& operator=(const FontPlayer&) = delete;

  // Stereo at the bake's rate, `seconds` long. Throws std::runtime_error naming a missing font or preset.
  engine::Sound Render(const std::vector<FontPart>& parts, double seconds, bool reverb);

 private:
  int FontId(const std::string& key);
  struct Synth;
  std::unique_ptr<Synth> synth_;
  std::map<std::string, std::string> fonts_;
  std::map<std::string, int> loaded_;
};

}  // namespace bake
