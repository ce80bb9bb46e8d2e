// The game's sound output: one OpenAL Soft device and context for the whole run, the clips loaded from
// assets/audio/, a pool of voices for overlapping one-shots, the music streams and the master gain.
//
// Create one Audio when the app starts and keep it until the app ends; every AudioClip, AudioSource and
// MusicStream made from it must be gone before it is. Everything here runs on the game's thread.
//
//   engine::Audio audio = engine::Audio::Open({.assetDir = "assets"});
//   engine::AudioSource ding(audio, audio.LoadClip("effect-03-ding"));
//   ding.SetVolume(0.6f);
//   ding.PlayOneShot();                    // overlaps any earlier ding
//   engine::MusicStream music(audio, "music-00-hotel");
//   music.Play();
//   ...each frame: audio.Update();         // keeps the streams fed
//
// Sound is 2D: sources sit on the listener, and the game works out loudness by distance itself
// (DistanceVolume in distance_volume.h). A machine without a sound device gets a silent Audio: every call
// works and keeps its state, and nothing is heard; that is not an error. The output limiter is on, so a
// loud moment is compressed instead of clipping.
//
// For tests and the driver, OpenLoopback renders the real mix into memory instead of a sound card.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/sound_file.h"

namespace engine {

class MusicStream;

// A sound the device plays, shared by every source that plays it. Made by Audio::LoadClip or
// Audio::MakeClip; it may outlive nothing: drop it before the Audio. A clip made in code is held in the
// device for its life; one loaded from its file is read into the device when a source plays it, and let go
// again once it has been quiet for kQuietSeconds, so only the sounds heard lately are held.
class AudioClip {
 public:
  static constexpr double kQuietSeconds = 30;

  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& Name() const { return name_; }
  double Seconds() const { return seconds_; }
  int Channels() const { return channels_; }
  // The device's buffer while the clip is in it; 0 when it is not (or the Audio is silent).
  unsigned BufferId() const { return buffer_; }

 private:
  friend class Audio;
  AudioClip(std::string name, double seconds, int channels, unsigned buffer, std::filesystem::path file)
      : name_(std::move(name)), seconds_(seconds), channels_(channels), file_(std::move(file)), buffer_(buffer) {}
  std::string name_;
  double seconds_;
  int channels_;
  std::filesystem::path file_;  // read again when wanted; empty for a clip made in code
  mutable unsigned buffer_;
  mutable double heard_ = 0;  // when a source last played it or was found playing it, on the Audio's clock
};

struct AudioSettings {
  std::filesystem::path assetDir = "assets";  // clips are read from assetDir / "audio"
  int oneShotVoices = 48;                     // one-shots that may sound at once; the oldest gives way
};

class Audio {
 public:
  // The default output device; a silent Audio when there is none.
  static Audio Open(AudioSettings settings);
  // A device that mixes into memory, stereo float at `sampleRate`, read with Render. Silent only when the
  // OpenAL library lacks loopback support.
  static Audio OpenLoopback(AudioSettings settings, int sampleRate);
  // No device at all: every call does what it does without sound, and nothing is mixed or decoded.
  static Audio OpenSilent(AudioSettings settings);

  Audio(Audio&&) noexcept;
  Audio& operator=(Audio&&) noexcept;
  ~Audio();

  bool IsSilent() const;
  bool IsLoopback() const;
  bool LimiterOn() const;
  int SampleRate() const;

  // Loads assets/audio/<name>.ogg (or .wav) once; later calls share the same clip. Null, with the reason
  // logged, when the file is missing or broken. The file is checked here and read into the device when the
  // clip is played.
  std::shared_ptr<const AudioClip> LoadClip(const std::string& name);
  // Loads every named clip not loaded yet, the files checked side by side by a few workers. The clips stay
  // loaded while the returned list is held, so that LoadClip finds them at once; a missing or broken file
  // is left out.
  std::vector<std::shared_ptr<const AudioClip>> LoadClips(std::span<const std::string> names);
  // A clip from samples made in code (tests, generated tones). Mono or stereo.
  std::shared_ptr<const AudioClip> MakeClip(const std::string& name, const Sound& sound);
  std::filesystem::path ClipPath(const std::string& name) const;

  // The gain of everything heard, 0..1 (values outside are clamped).
  void SetMasterVolume(float volume);
  float MasterVolume() const;

  // Feeds the music streams, and lets go of the clips quiet for long; call once a frame with the seconds it
  // took. Cheap when nothing needs refilling.
  void Update(double seconds = 0);

  // Loopback only: mixes the next frames into `stereo` (two floats a frame), feeding the streams as it
  // goes. Does nothing on a real or silent device.
  void Render(std::span<float> stereo);

  struct Impl;  // the device, the voice pool and the streams; shared with sources and streams

 private:
  explicit Audio(std::unique_ptr<Impl> impl);
  // A clip of a file checked (off the game's thread by LoadClips), read into the device when played.
  std::shared_ptr<const AudioClip> MakeClip(const std::string& name, int channels, double seconds,
                                            std::filesystem::path file);
  std::unique_ptr<Impl> impl_;
  friend class AudioSource;
  friend class MusicStream;
};

// One sound of the game: a clip with its own volume, pitch and looping. Play restarts the clip on the
// source's own voice; PlayOneShot adds an overlapping voice that keeps the volume and pitch of that moment
// and is not cut by the next one. Lives as long as its owner, within the Audio's life; not copied or moved
// (hold it by unique_ptr), because its one-shot voices point back at it.
class AudioSource {
 public:
  static constexpr float kMinPitch = 0.01f;  // OpenAL refuses 0; below this nothing is audible anyway
  static constexpr float kMaxPitch = 32.0f;  // a piano's top key on a 200 Hz voice needs about 21

  AudioSource(Audio& audio, std::shared_ptr<const AudioClip> clip);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  void SetClip(std::shared_ptr<const AudioClip> clip);  // stops what is playing
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

  void Play();
  void PlayOneShot();
  void Stop();   // the own voice and every one-shot
  void Pause();  // the own voice and every one-shot, to resume where they were
  void Resume();

  void SetLoop(bool loop);  // the own voice only; one-shots never loop
  bool Loop() const { return loop_; }
  void SetVolume(float volume);  // clamped to 0..1; applies to the own voice at once
  float Volume() const { return volume_; }
  void SetPitch(float pitch);  // playback speed, 1 = as recorded; clamped to kMinPitch..kMaxPitch
  float Pitch() const { return pitch_; }

  // True while the own voice or any of its one-shots sounds (paused counts as playing). Always false on a
  // silent Audio, where nothing sounds.
  bool IsPlaying() const;

 private:
  void Apply(unsigned voice) const;
  // Puts the clip on a voice, reading it into the device if it is not there; false when there is none.
  bool Load(unsigned voice) const;
  Audio::Impl* audio_;
  std::shared_ptr<const AudioClip> clip_;
  friend struct Audio::Impl;
  unsigned voice_ = 0;  // 0 when silent
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
};

}  // namespace engine
