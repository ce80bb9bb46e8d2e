// Long music played from its file a little at a time, so that minutes of music cost a second of memory.
// The stream loops without a gap: at the end of the file it carries on from the first sample. Made from an
// Audio and fed by its Update (or Render); it must be gone before the Audio is. Not copied or moved.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

class MusicStream {
 public:
  // Opens assets/audio/<name>.ogg; a missing file logs and leaves a stream that plays nothing.
  MusicStream(Audio& audio, const std::string& name);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  bool IsOpen() const;
  double Seconds() const;  // the length of one pass

  void Play();  // from the start
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;  // false when stopped or paused

  void SetLoop(bool loop);       // on by default
  void SetVolume(float volume);  // clamped to 0..1
  float Volume() const { return volume_; }

  struct State;

 private:
  friend class Audio;
  void Feed();  // refills the queue; called by the Audio
  Audio::Impl* audio_;
  std::unique_ptr<State> state_;
  float volume_ = 1.0f;
};

}  // namespace engine
