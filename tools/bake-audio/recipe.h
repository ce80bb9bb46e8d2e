// A family of sounds as its recipe file describes it (content/audio/<family>.json): how each clip is made
// from layers of synthesis and sound-font notes, and how it is finished. Read once per bake; plain values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dsp.h"
#include "fluid.h"

namespace bake {

struct FilterSpec {
  FilterType type = FilterType::kLowPass;
  Curve frequency{1000.0};
  double q = 0.707;
};

struct Layer {
  enum class Kind { kTone, kFm, kNoise, kVoice, kFont };
  Kind kind = Kind::kTone;
  double start = 0.0;  // seconds into the clip
  double gain = 1.0;   // linear
  double length = -1;  // seconds it sounds; the envelope's end when negative
  Envelope envelope;
  // tone, fm and voice
  Wave wave = Wave::kSine;
  double width = 0.5;  // pulse width
  Curve frequency{440.0};
  double vibratoRate = 0.0, vibratoDepth = 0.0;  // hertz, semitones
  double vibratoDelay = 0.0;                     // seconds before the vibrato sets in
  int unison = 1;
  double spread = 0.0;  // cents between unison voices
  // fm
  double ratio = 1.0;  // modulator frequency over carrier
  Curve index{1.0};    // modulation index
  // noise
  NoiseColour colour = NoiseColour::kWhite;
  // voice: a throat sound shaped by the mouth's resonances
  std::vector<std::pair<double, std::string>> vowels;
  double formantShift = 1.0;  // above 1 a smaller mouth
  double breath = 0.05;       // noise mixed into the throat sound
  // font
  FontPart part;
  // any kind
  std::vector<FilterSpec> filters;
  int repeat = 1;
  double every = 0.1;        // seconds between repeats
  double repeatPitch = 1.0;  // frequency factor from one repeat to the next
  double repeatGain = 1.0;   // gain factor from one repeat to the next
  double jitter = 0.0;       // random spread of repeat times, seconds
};

struct ReverbSpec {
  double mix = 0.0, size = 0.5, damping = 0.5;
};

struct ClipRecipe {
  int index = 0;
  std::string name;
  std::string file;     // the clip's name in assets/audio/, without extension
  double seconds = -1;  // rendered length; from the layers when negative
  bool stereo = false;
  bool loop = false;       // made to repeat: the render wraps its end into its start
  double crossfade = 0.0;  // seconds of a loop's end laid over its start; 0 adds a rendered tail
  double tail = 0.0;       // seconds rendered past a loop's length for ringing notes
  double fadeIn = 0.003, fadeOut = 0.03;
  bool trim = true;  // drop the silence at the start and the tail below hearing
  std::optional<ReverbSpec> reverb;
  bool fontReverb = false;  // FluidSynth's own reverb on the font layers
  std::vector<Layer> layers;
  std::filesystem::path score;  // music: a score file instead of layers
};

struct FamilyRecipe {
  std::string family;
  double loudnessDb = -20.0;  // every clip is brought to this active loudness
  float quality = 0.5f;       // Vorbis quality
  std::vector<ClipRecipe> clips;
};

// The clip's file name: family, two-digit index and name in lower case with dashes ("effect-03-ding").
std::string ClipFileName(const std::string& family, int index, const std::string& name);

// Reads and checks a recipe file; throws std::runtime_error naming the file, the clip and the rule.
FamilyRecipe ReadFamilyRecipe(const std::filesystem::path& path);

}  // namespace bake
