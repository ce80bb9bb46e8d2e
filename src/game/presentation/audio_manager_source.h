// SoundSource: one audio source placed on a scene object, the unit that the sound service addresses by
// its position in a list. It holds either a clip in memory (effects, voices, ambient loops) or a music
// track streamed from its file (the music source), behind one set of operations, so that the music
// source can sit at the head of the effect list and be faded like any other source.
//
// Made with the scene and destroyed with its object; the Audio it plays on must outlive it. Going quiet
// is part of being disabled: a source on an object that is deactivated stops, and one marked
// `playOnEnable` starts its own sound again each time it is enabled (the ambient loops, the music).
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/music_stream.h"
#include "engine/scene/component.h"

namespace paw {

class SoundSource : public engine::Component {
 public:
  // A source of a clip held in memory; a null clip plays nothing (the clip failed to load).
  SoundSource(engine::Audio& audio, std::shared_ptr<const engine::AudioClip> clip);

  // Plays a clip from memory from now on; stops what is playing.
  void SetClip(std::shared_ptr<const engine::AudioClip> clip);
  // Streams a music track (a baked clip's name) from now on; stops what is playing.
  void SetTrack(const std::string& track);
  bool IsStream() const { return stream_ != nullptr; }
  // The clip in memory; null while streaming or when there is none.
  const engine::AudioClip* Clip() const { return clip_ ? clip_->Clip().get() : nullptr; }

  // Starts the source's own sound from the beginning, looping when Loop() is set.
  void Play();
  // Adds an overlapping play of the clip with this moment's volume and pitch; not cut by the next one.
  // A stream has one voice only, so there it is the same as Play.
  void PlayOneShot();
  // The own sound and every one-shot.
  void Stop();
  // True while the own sound or any one-shot sounds; always false on a silent Audio.
  bool IsPlaying() const;

  // 0..1; values outside are clamped, and a value that is not a number is silence.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  // Playback speed, 1 = as recorded, within engine::AudioSource's limits. A stream keeps its recorded
  // speed whatever is set here.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  void SetLoop(bool loop);
  bool Loop() const { return loop_; }

  // Starts the own sound whenever the source is enabled on an active object.
  bool playOnEnable = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Audio* audio_;
  std::unique_ptr<engine::AudioSource> clip_;    // null while streaming
  std::unique_ptr<engine::MusicStream> stream_;  // null while playing a clip
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
};

}  // namespace paw
