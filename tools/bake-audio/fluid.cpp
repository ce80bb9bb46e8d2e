/*
 * Renders lists of notes to stereo sound through one FluidSynth synthesizer that is kept from clip
 * to clip. Render gives each part the channel of its index, loads its font through FontId, and
 * turns its notes into strikes and releases sorted by frame. It then alternates between sending
 * the events that are due and writing audio up to the next one. Fonts stay loaded between clips,
 * while notes and controllers are reset.
 */
#include "fluid.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "dsp.h"

namespace bake {
namespace {

constexpr int kMaxChannels = 16;
constexpr int kBlockFrames = 64;
constexpr int kControlVolume = 7, kControlPan = 10, kControlReverb = 91, kControlChorus = 93;

struct Event {
  std::size_t frame;
  int order;  // releases before strikes at the same moment, so a repeated key sounds again
  int channel, key, velocity;
};

}  // namespace

struct FontPlayer::Synth {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  // The synth goes first because it was made from the settings and still refers to them.
  ~Synth() {
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

FontPlayer::FontPlayer(std::map<std::string, std::string> fonts)
    : synth_(std::make_unique<Synth>()), fonts_(std::move(fonts)) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);  // FluidSynth's chatter is no part of a bake's output
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  synth_->settings = new_fluid_settings();
  // The settings have to be in place before new_fluid_synth, which reads them as it builds the
  // synth.
  fluid_settings_setnum(synth_->settings, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(synth_->settings, "synth.polyphony", 256);
  fluid_settings_setint(synth_->settings, "synth.midi-channels", kMaxChannels);
  fluid_settings_setnum(synth_->settings, "synth.gain", 0.5);
  fluid_settings_setnum(synth_->settings, "synth.reverb.room-size", 0.6);
  fluid_settings_setnum(synth_->settings, "synth.reverb.damp", 0.4);
  fluid_settings_setnum(synth_->settings, "synth.reverb.width", 0.7);
  fluid_settings_setnum(synth_->settings, "synth.reverb.level", 0.9);
  synth_->synth = new_fluid_synth(synth_->settings);
}

// Defined here, where Synth is complete, because unique_ptr needs the whole type to delete it.
FontPlayer::~FontPlayer() = default;

// Loads a font the first time its key is asked for and returns the remembered id after that. A
// failed load throws before anything is remembered, so a later call tries again.
int FontPlayer::FontId(const std::string& key) {
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
  auto file = fonts_.find(key);
  if (file == fonts_.end()) throw std::runtime_error("no sound font called \"" + key + "\"");
  const int id = fluid_synth_sfload(synth_->synth, file->second.c_str(), 0);
  if (id == FLUID_FAILED) throw std::runtime_error("sound font " + file->second + " did not load");
  loaded_[key] = id;
  return id;
}

engine::Sound FontPlayer::Render(const std::vector<FontPart>& parts, double seconds, bool reverb) {
  if (parts.size() > kMaxChannels) throw std::runtime_error("more than 16 instruments in one clip");
  fluid_synth_t* synth = synth_->synth;
  fluid_synth_system_reset(synth);  // no note, controller or reverb tail from the last clip
  fluid_synth_reverb_on(synth, -1, reverb ? 1 : 0);
  fluid_synth_chorus_on(synth, -1, 1);
  std::vector<Event> events;
  for (std::size_t channel = 0; channel < parts.size(); ++channel) {
    const FontPart& part = parts[channel];
    const int chan = static_cast<int>(channel);
    if (fluid_synth_program_select(synth, chan, FontId(part.font), part.bank, part.program) != FLUID_OK) {
      throw std::runtime_error("font \"" + part.font + "\" has no preset " + std::to_string(part.bank) + ":" +
                               std::to_string(part.program));
    }
    fluid_synth_cc(synth, chan, kControlVolume, std::clamp(part.volume, 0, 127));
    fluid_synth_cc(synth, chan, kControlPan, std::clamp(part.pan, 0, 127));
    fluid_synth_cc(synth, chan, kControlReverb, std::clamp(part.reverb, 0, 127));
    fluid_synth_cc(synth, chan, kControlChorus, std::clamp(part.chorus, 0, 127));
    for (const FontNote& note : part.notes) {
      const auto on = static_cast<std::size_t>(std::lround(note.time * kSampleRate));
      const auto off = static_cast<std::size_t>(std::lround((note.time + note.length) * kSampleRate));
      // A velocity of 0 marks a release in the loop below, so a strike is kept to at least 1. A
      // note at 0.5 s lasting 0.25 s gives a strike at frame 22050 and a release at 33075.
      events.push_back({on, 1, chan, note.key, std::clamp(note.velocity, 1, 127)});
      events.push_back({off, 0, chan, note.key, 0});
    }
  }
  std::sort(events.begin(), events.end(),
            [](const Event& a, const Event& b) { return std::tie(a.frame, a.order) < std::tie(b.frame, b.order); });

  engine::Sound sound;
  sound.channels = 2;
  sound.sampleRate = kSampleRate;
  // The clip has exactly this length: notes still sounding at the end are cut, and events from
  // this frame on are not sent.
  const auto frames = static_cast<std::size_t>(std::lround(seconds * kSampleRate));
  sound.samples.assign(frames * 2, 0.0f);
  std::size_t next = 0, frame = 0;
  while (frame < frames) {
    while (next < events.size() && events[next].frame <= frame) {
      const Event& e = events[next++];
      if (e.velocity > 0) {
        fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
      } else {
        fluid_synth_noteoff(synth, e.channel, e.key);
      }
    }
    std::size_t until = std::min(frames, frame + kBlockFrames);
    // Ends the block early where the next event is due, so that it is sent before the audio that
    // follows it. From frame 22016 with a strike at 22050, the block is 34 frames instead of 64.
    // The frame + 1 keeps each block at least one frame long, so the loop always moves on.
    if (next < events.size()) until = std::min(until, std::max(events[next].frame, frame + 1));
    const int count = static_cast<int>(until - frame);
    // Both channels go into the same interleaved buffer with a stride of 2: frame 100 fills
    // samples 200 and 201.
    fluid_synth_write_float(synth, count, sound.samples.data(), static_cast<int>(frame * 2), 2, sound.samples.data(),
                            static_cast<int>(frame * 2 + 1), 2);
    frame = until;
  }
  return sound;
}

}  // namespace bake
