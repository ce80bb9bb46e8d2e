// What the audio layer's classes share behind Audio's interface: the OpenAL objects and the voice pool.
// Private to src/engine/audio/.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

struct Audio::Impl {
  struct Voice {
    ALuint id = 0;
    const AudioSource* owner = nullptr;
    std::uint64_t started = 0;  // order of starting, to give way oldest first
  };

  AudioSettings settings;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // set on a loopback device
  bool limiter = false;
  int sampleRate = 0;
  float masterVolume = 1.0f;
  std::vector<Voice> voices;
  std::uint64_t voicesStarted = 0;
  std::vector<MusicStream*> streams;
  std::unordered_map<std::string, std::weak_ptr<const AudioClip>> clips;
  std::vector<const AudioSource*> sources;  // every source alive, whose voices may hold a clip's buffer
  double clock = 0;                         // seconds the game has told Update of
  double nextSweep = 0;                     // when to look for clips quiet for long

  ~Impl();
  bool Silent() const { return context == nullptr; }
  // A free voice for a one-shot of `owner`, or the oldest one-shot's, stopped. 0 when silent.
  ALuint TakeVoice(const AudioSource* owner);
  void ReleaseVoices(const AudioSource* owner);
  void FeedStreams();
  // The clip's buffer, read from its file into the device if it is not there; 0 when silent or unreadable.
  ALuint BufferOf(const AudioClip& clip);
  // Takes out of the device the clips read from files that no voice has played for kQuietSeconds.
  void LetQuietClipsGo();
};

// Sets a source up for 2D playback: on the listener, no distance attenuation, no spatial panning.
void MakeFlat(ALuint source);

}  // namespace engine
