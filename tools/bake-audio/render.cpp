/*
 * Renders one clip recipe to finished samples. Layers are mixed into a mono buffer, strike by
 * strike, by RenderSynth or, for sound fonts, RenderFont; then come reverb, the copy to one or two
 * channels, WrapLoop for loops and TrimAndFade. A clip with a score skips the layers and takes its
 * stereo sound straight from the FontPlayer. Random choices flow from the one seed, so their order
 * is part of the result. The buffer's length is fixed before mixing, and what would ring past its
 * end is cut.
 */
#include "render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

#include "score.h"

namespace bake {
namespace {

constexpr int kControlFrames = 32;  // filters and formants move this often: smooth, and cheap
constexpr double kTrimFloorDb = -60.0;
constexpr double kLeadSeconds = 0.004;

// Three resonances side by side: centres in hertz and linear weights. RenderSynth gives each its
// own band-pass filter.
struct Formants {
  std::array<double, 3> frequency;
  std::array<double, 3> amplitude;
};

// Resonances of a mouth for each vowel, in hertz; "w" is the rounded onset of a woof, "r" a throaty growl.
const std::map<std::string, Formants>& VowelTable() {
  static const std::map<std::string, Formants> kTable = {
      {"a", {{800, 1200, 2600}, {1.0, 0.5, 0.25}}}, {"o", {{500, 850, 2500}, {1.0, 0.45, 0.15}}},
      {"u", {{330, 750, 2300}, {1.0, 0.25, 0.08}}}, {"e", {{500, 1750, 2500}, {1.0, 0.5, 0.3}}},
      {"i", {{300, 2200, 3000}, {1.0, 0.35, 0.3}}}, {"w", {{280, 620, 2200}, {1.0, 0.2, 0.05}}},
      {"r", {{450, 1100, 1600}, {1.0, 0.7, 0.4}}},  {"m", {{250, 1100, 2400}, {1.0, 0.08, 0.04}}},
  };
  return kTable;
}

// The first vowel holds before its time and the last one after its own; in between the mouth
// glides. Needs a list that is not empty, with times in rising order.
Formants VowelAt(const std::vector<std::pair<double, std::string>>& vowels, double t) {
  auto lookup = [](const std::string& name) {
    const auto it = VowelTable().find(name);
    if (it == VowelTable().end()) throw std::runtime_error("unknown vowel \"" + name + "\"");
    return it->second;
  };
  if (t <= vowels.front().first) return lookup(vowels.front().second);
  for (std::size_t i = 1; i < vowels.size(); ++i) {
    if (t < vowels[i].first) {
      const Formants a = lookup(vowels[i - 1].second), b = lookup(vowels[i].second);
      // In a list in time order, t is at or past the earlier vowel and before this one, so the
      // divisor is above 0 even where other vowels share a time.
      const double f = (t - vowels[i - 1].first) / (vowels[i].first - vowels[i - 1].first);
      Formants mixed;
      for (int k = 0; k < 3; ++k) {
        // Frequency moves by equal ratios, as pitch is heard, and amplitude in a straight line.
        // Halfway from "a" to "o" the first resonance is 800 * 0.625^0.5, about 632 Hz, and the
        // second amplitude is 0.475.
        mixed.frequency[k] = a.frequency[k] * std::pow(b.frequency[k] / a.frequency[k], f);
        mixed.amplitude[k] = a.amplitude[k] + (b.amplitude[k] - a.amplitude[k]) * f;
      }
      return mixed;
    }
  }
  return lookup(vowels.back().second);
}

double LayerLength(const Layer& layer) { return layer.length >= 0 ? layer.length : layer.envelope.End(); }

double LayerEnd(const Layer& layer) {
  if (layer.kind == Layer::Kind::kFont) {
    double end = 0;
    for (const FontNote& note : layer.part.notes) end = std::max(end, note.time + note.length + 1.5);
    return layer.start + end + (layer.repeat - 1) * layer.every;
  }
  return layer.start + LayerLength(layer) + (layer.repeat - 1) * layer.every;
}

// One strike of a synthesised layer, `frequencyFactor` times its written pitch, added into `out` (mono).
void RenderSynth(const Layer& layer, double start, double frequencyFactor, double gain, std::uint32_t seed,
                 std::vector<float>& out) {
  const double length = LayerLength(layer);
  // Jitter can push a strike before 0. It is moved to the clip's start, because converting a
  // negative double to an unsigned size is undefined.
  const auto first = static_cast<std::size_t>(std::max(0.0, start) * kSampleRate);
  const auto count = static_cast<std::size_t>(length * kSampleRate);
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> phase(0.0, 1.0);
  std::vector<Oscillator> carriers, modulators;
  // A voice's throat is always a buzz rich in harmonics, for the mouth's resonances to shape.
  const Wave wave = layer.kind == Layer::Kind::kVoice ? Wave::kSaw : layer.wave;
  for (int u = 0; u < layer.unison; ++u) {
    // Voices in unison start at random phases so that their peaks do not line up at the onset; a
    // lone voice starts at 0.
    carriers.emplace_back(wave, layer.unison > 1 ? phase(random) : 0.0, layer.width);
    modulators.emplace_back(Wave::kSine, 0.0, 0.5);
  }
  std::vector<double> fmPhases(layer.unison, 0.0);
  Oscillator vibrato(Wave::kSine, 0.0, 0.5);
  // Noise gets a seed derived from the strike's, apart from the generator that draws the phases.
  Noise noise(layer.colour, seed * 2654435761u + 1);
  std::vector<Biquad> filters(layer.filters.size());
  std::array<Biquad, 3> formants;
  Formants shape{};
  Biquad tilt;  // the throat's own roll-off above the mouth
  tilt.Set(FilterType::kLowPass, 2400.0 * layer.formantShift, 0.6);

  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // True at i = 0 as well, so the filters are set before their first sample.
    if (i % kControlFrames == 0) {
      for (std::size_t f = 0; f < filters.size(); ++f) {
        // The cutoff moves with the strike's pitch, so a repeat played higher keeps its tone
        // colour.
        filters[f].Set(layer.filters[f].type, layer.filters[f].frequency.At(t) * frequencyFactor, layer.filters[f].q);
      }
      if (layer.kind == Layer::Kind::kVoice) {
        shape = VowelAt(layer.vowels, t);
        for (int k = 0; k < 3; ++k) {
          const double centre = shape.frequency[k] * layer.formantShift;
          // Centre over bandwidth, the bandwidth being 60 Hz plus 6% of the centre: 800 Hz gets
          // 108 Hz and a q of about 7.4, 2600 Hz gets 216 Hz and about 12.
          formants[k].Set(FilterType::kBandPass, centre, centre / (60.0 + 0.06 * centre));
        }
      }
    }
    double frequency = layer.frequency.At(t) * frequencyFactor;
    if (layer.vibratoDepth > 0 && t > layer.vibratoDelay) {
      // The depth grows over 0.15 s once the delay is past. The vibrato oscillator only advances
      // in here, so it begins at phase 0 and the pitch does not jump.
      const double fadeIn = std::min(1.0, (t - layer.vibratoDelay) / 0.15);
      frequency *= std::pow(2.0, layer.vibratoDepth * fadeIn * vibrato.Next(layer.vibratoRate) / 12.0);
    }
    double value = 0.0;
    switch (layer.kind) {
      case Layer::Kind::kTone:
        for (int u = 0; u < layer.unison; ++u) {
          // Spreads the voices evenly about the written pitch: three voices with a spread of 20
          // sit at -10, 0 and 10 cents. A single voice is kept out, as it would divide by 0.
          const double cents = layer.unison > 1 ? layer.spread * (u / (layer.unison - 1.0) - 0.5) : 0.0;
          value += carriers[u].Next(frequency * std::pow(2.0, cents / 1200.0));
        }
        // Voices with unrelated phases add in power, so four are about twice as loud in amplitude
        // as one; the root brings the level back.
        value /= std::sqrt(static_cast<double>(layer.unison));
        break;
      case Layer::Kind::kFm: {
        // Phase modulation, as the classic FM bells do it: the index is the modulator's swing in radians.
        const double index = layer.index.At(t);
        for (int u = 0; u < layer.unison; ++u) {
          const double cents = layer.unison > 1 ? layer.spread * (u / (layer.unison - 1.0) - 0.5) : 0.0;
          const double f = frequency * std::pow(2.0, cents / 1200.0);
          // The modulator follows the detuned voice, so each voice keeps the same ratio and the
          // same timbre.
          const double modulation = modulators[u].Next(f * layer.ratio) * index;
          value += std::sin(2.0 * kPi * fmPhases[u] + modulation);
          // Kept below one cycle so that the phase does not lose precision as it grows.
          fmPhases[u] = std::fmod(fmPhases[u] + f / kSampleRate, 1.0);
        }
        value /= std::sqrt(static_cast<double>(layer.unison));
        break;
      }
      case Layer::Kind::kNoise: value = noise.Next(); break;
      case Layer::Kind::kVoice: {
        // Only the first carrier is heard, so unison does not thicken a voice. The buzz and breath
        // pass the roll-off together, then feed the three resonances in parallel.
        const double throat = tilt.Process(carriers[0].Next(frequency) + layer.breath * noise.Next());
        for (int k = 0; k < 3; ++k) value += shape.amplitude[k] * formants[k].Process(throat);
        value *= 2.0;
        break;
      }
      case Layer::Kind::kFont: break;
    }
    for (Biquad& filter : filters) value = filter.Process(value);
    // The envelope comes after the filters, so it also shapes their ringing.
    out[first + i] += static_cast<float>(value * gain * layer.envelope.At(t));
  }
}

void RenderFont(const Layer& layer, double start, int keyShift, double gain, FontPlayer& fonts, std::vector<float>& out,
                bool reverb) {
  // A copy, because the recipe's layer stays unchanged and each strike shifts the keys by its own
  // amount.
  FontPart part = layer.part;
  for (FontNote& note : part.notes) note.key += keyShift;
  const double seconds = LayerEnd(layer) - layer.start;
  const engine::Sound rendered = fonts.Render({part}, seconds, reverb);
  const auto first = static_cast<std::size_t>(std::max(0.0, start) * kSampleRate);
  std::vector<Biquad> filters(layer.filters.size());
  for (std::size_t i = 0; i < rendered.Frames() && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (i % kControlFrames == 0) {
      for (std::size_t f = 0; f < filters.size(); ++f) {
        filters[f].Set(layer.filters[f].type, layer.filters[f].frequency.At(t), layer.filters[f].q);
      }
    }
    // Folded to mono, so pan does not place a font layer left or right in the clip; only scores
    // keep their stereo image.
    double value = 0.5 * (rendered.samples[2 * i] + rendered.samples[2 * i + 1]);
    for (Biquad& filter : filters) value = filter.Process(value);
    out[first + i] += static_cast<float>(value * gain);
  }
}

// Adds a loop's end into its start so that the last sample leads into the first: with a crossfade the two
// are blended with equal power; without, the rendered tail (ringing notes, reverb) is simply added, as the
// next pass would hear it.
void WrapLoop(engine::Sound& sound, double loopSeconds, double crossfade) {
  const std::size_t channels = sound.channels;
  const auto loopFrames = static_cast<std::size_t>(std::lround(loopSeconds * kSampleRate));
  const std::size_t frames = sound.Frames();
  // With nothing rendered past the loop's length there is nothing to fold in.
  if (frames <= loopFrames) return;
  const std::size_t extra = frames - loopFrames;
  const auto fadeFrames = static_cast<std::size_t>(crossfade * kSampleRate);
  for (std::size_t i = 0; i < extra && i < loopFrames; ++i) {
    double keep = 1.0, add = 1.0;
    if (fadeFrames > 0) {
      // Past the fade the rest of the extra material is dropped by the resize below, so a tail
      // longer than the crossfade is not heard.
      if (i >= fadeFrames) break;
      const double f = (i + 0.5) / fadeFrames;
      // The squares of the two gains add up to 1: halfway, both are about 0.707. At the start the
      // old end dominates, which carries straight on from the loop's last sample.
      keep = std::sin(0.5 * kPi * f);
      add = std::cos(0.5 * kPi * f);
    }
    for (std::size_t c = 0; c < channels; ++c) {
      float& head = sound.samples[i * channels + c];
      head = static_cast<float>(head * keep + sound.samples[(loopFrames + i) * channels + c] * add);
    }
  }
  sound.samples.resize(loopFrames * channels);
}

void TrimAndFade(engine::Sound& sound, const ClipRecipe& clip) {
  const std::size_t channels = sound.channels;
  if (clip.trim) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::fabs(s));
    // The floor is relative to the clip's own peak: -60 dB is a factor of 0.001, so a peak of 0.5
    // gives 0.0005. The test below is strict, so an all-zero clip finds nothing and stays whole.
    const float floor = peak * static_cast<float>(std::pow(10.0, kTrimFloorDb / 20.0));
    std::size_t first = 0, last = 0;
    bool found = false;
    for (std::size_t i = 0; i < sound.samples.size(); ++i) {
      if (std::fabs(sound.samples[i]) > floor) {
        // Counted in frames, so that the cut never separates the channels of one moment: sample 7
        // of a stereo sound is in frame 3.
        if (!found) first = i / channels;
        last = i / channels;
        found = true;
      }
    }
    if (found) {
      const std::size_t end = std::min(sound.Frames(), last + 1);
      sound.samples =
          std::vector<float>(sound.samples.begin() + first * channels, sound.samples.begin() + end * channels);
    }
  }
  if (clip.loop) return;  // a loop's ends meet each other, not silence
  // A little silence ahead of the onset, where the codec's smearing of a sharp attack can fall unheard.
  sound.samples.insert(sound.samples.begin(), static_cast<std::size_t>(kLeadSeconds * kSampleRate) * channels, 0.0f);
  const std::size_t frames = sound.Frames();
  // Each fade takes at most half the clip, so the two cannot overlap. The lead counts as part of
  // the fade-in, so only a fadeIn longer than 0.004 s reaches the sound itself.
  const auto fadeIn = std::min(frames / 2, static_cast<std::size_t>(clip.fadeIn * kSampleRate));
  const auto fadeOut = std::min(frames / 2, static_cast<std::size_t>(clip.fadeOut * kSampleRate));
  for (std::size_t i = 0; i < fadeIn; ++i) {
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
    for (std::size_t c = 0; c < channels; ++c) sound.samples[i * channels + c] *= g;
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    const float g = static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeOut));
    for (std::size_t c = 0; c < channels; ++c) sound.samples[(frames - 1 - i) * channels + c] *= g;
  }
}

}  // namespace

engine::Sound RenderClip(const ClipRecipe& clip, FontPlayer& fonts, std::uint32_t seed) {
  engine::Sound sound;
  sound.sampleRate = kSampleRate;
  if (!clip.score.empty()) {
    const Score score = ReadScore(clip.score);
    // The score sets the length, and font reverb is always on; the clip's seconds, stereo,
    // fontReverb, reverb and crossfade are not used on this path. The tail gives last notes room
    // to ring, and in a loop WrapLoop adds it onto the start.
    sound = fonts.Render(score.parts, score.seconds + clip.tail, true);
    if (clip.loop) WrapLoop(sound, score.seconds, 0.0);
    TrimAndFade(sound, clip);
    return sound;
  }
  double end = 0;
  for (const Layer& layer : clip.layers) end = std::max(end, LayerEnd(layer));
  double seconds = clip.seconds > 0 ? clip.seconds : end;
  // A loop is rendered past its length by the longer of the two, not their sum: 4 s with a
  // crossfade of 0.5 and no tail renders 4.5 s, and WrapLoop folds the last 0.5 back.
  if (clip.loop) seconds = clip.seconds + std::max(clip.crossfade, clip.tail);
  std::vector<float> mono(static_cast<std::size_t>(seconds * kSampleRate) + 1, 0.0f);
  // One generator serves all layers in turn, so adding, removing or moving a layer can change the
  // random draws of those after it.
  std::mt19937 random(seed);
  for (std::size_t l = 0; l < clip.layers.size(); ++l) {
    const Layer& layer = clip.layers[l];
    double gain = layer.gain, factor = 1.0;
    std::uniform_real_distribution<double> jitter(-layer.jitter, layer.jitter);
    for (int r = 0; r < layer.repeat; ++r) {
      // The first strike is never jittered, so the layer starts where the recipe puts it.
      const double start = layer.start + r * layer.every + (r > 0 ? jitter(random) : 0.0);
      if (layer.kind == Layer::Kind::kFont) {
        // A font can only shift by whole keys. Rounding starts from the total factor, so errors do
        // not pile up: with a pitch of 1.02 the strikes lie 0, 0.34 and 0.69 semitones up and play
        // 0, 0 and 1 keys higher.
        RenderFont(layer, start, static_cast<int>(std::lround(12.0 * std::log2(factor))), gain, fonts, mono,
                   clip.fontReverb);
      } else {
        RenderSynth(layer, start, factor, gain, random(), mono);
      }
      gain *= layer.repeatGain;
      factor *= layer.repeatPitch;
    }
  }
  if (clip.reverb && clip.reverb->mix > 0) {
    Reverb reverb(clip.reverb->size, clip.reverb->damping);
    // Runs over the whole mix before a loop is wrapped, so the reverb in the extra part is folded
    // into the start too.
    for (float& s : mono) s = static_cast<float>(s * (1.0 - clip.reverb->mix) + reverb.Process(s) * clip.reverb->mix);
  }
  sound.channels = clip.stereo ? 2 : 1;
  if (clip.stereo) {
    sound.samples.resize(mono.size() * 2);
    // Both channels get the same samples; stereo here sets the format, not a width.
    for (std::size_t i = 0; i < mono.size(); ++i) sound.samples[2 * i] = sound.samples[2 * i + 1] = mono[i];
  } else {
    sound.samples = std::move(mono);
  }
  // Wrapping comes first because it counts from the untouched start to find where the loop ends;
  // trimming earlier would shift that point.
  if (clip.loop) WrapLoop(sound, clip.seconds, clip.crossfade);
  TrimAndFade(sound, clip);
  return sound;
}

}  // namespace bake
