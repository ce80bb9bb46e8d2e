#include "engine/audio/music_stream.h"

#include <spdlog/spdlog.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/audio_internal.h"

namespace engine {
namespace {

constexpr int kBufferCount = 4;
constexpr double kBufferSeconds = 0.25;  // four of them ride out a frame of up to a second

}  // namespace

struct MusicStream::State {
  OggVorbis_File file{};
  bool open = false;
  ALuint source = 0;
  std::array<ALuint, kBufferCount> buffers{};
  std::vector<char> chunk;
  int channels = 1;
  int sampleRate = 44100;
  double seconds = 0.0;
  bool loop = true;
  bool playing = false;
  bool paused = false;
  bool ended = false;  // the file ran out and does not loop: the queue only drains

  // Fills `buffer` with the next stretch of the file; false when there is nothing left to give.
  bool Fill(ALuint buffer) {
    std::size_t filled = 0;
    bool rewound = false;  // since the last samples read: a file that gives none after it is unreadable
    while (filled < chunk.size() && !ended) {
      int section = 0;
      const long got =
          ov_read(&file, chunk.data() + filled, static_cast<int>(chunk.size() - filled), 0, 2, 1, &section);
      if (got == OV_HOLE) continue;
      if (got > 0) {
        filled += static_cast<std::size_t>(got);
        rewound = false;
      } else if (got == 0 && loop && !rewound && ov_pcm_seek(&file, 0) == 0) {
        rewound = true;  // carries on from the first sample: the file is made to join without a seam
      } else {
        ended = true;  // the end, or a file that can no longer be read (changed or cut short under it)
      }
    }
    if (filled == 0) return false;
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk.data(),
                 static_cast<ALsizei>(filled), sampleRate);
    return true;
  }

  void Rewind() {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);  // unqueues everything
    ov_pcm_seek(&file, 0);
    ended = false;
  }
};

MusicStream::MusicStream(Audio& audio, const std::string& name)
    : audio_(audio.impl_.get()), state_(std::make_unique<State>()) {
  const std::filesystem::path path = audio.ClipPath(name);
  if (ov_fopen(path.c_str(), &state_->file) != 0) {
    spdlog::error("Sound: music {} is missing or not Ogg Vorbis", path.string());
    return;
  }
  state_->open = true;
  const vorbis_info* info = ov_info(&state_->file, -1);
  state_->channels = std::clamp(info->channels, 1, 2);
  state_->sampleRate = static_cast<int>(info->rate);
  state_->seconds = ov_time_total(&state_->file, -1);
  if (info->channels > 2) {
    spdlog::error("Sound: music {} has {} channels; only mono and stereo play", name, info->channels);
    ov_clear(&state_->file);
    state_->open = false;
    return;
  }
  const std::size_t frames = static_cast<std::size_t>(std::lround(kBufferSeconds * state_->sampleRate));
  state_->chunk.resize(frames * static_cast<std::size_t>(state_->channels) * sizeof(std::int16_t));
  if (audio_->Silent()) return;
  alGenSources(1, &state_->source);
  MakeFlat(state_->source);
  alGenBuffers(kBufferCount, state_->buffers.data());
  audio_->streams.push_back(this);
}

MusicStream::~MusicStream() {
  auto& streams = audio_->streams;
  streams.erase(std::remove(streams.begin(), streams.end(), this), streams.end());
  if (state_->source != 0) {
    alSourceStop(state_->source);
    alSourcei(state_->source, AL_BUFFER, 0);
    alDeleteSources(1, &state_->source);
    alDeleteBuffers(kBufferCount, state_->buffers.data());
  }
  if (state_->open) ov_clear(&state_->file);
}

bool MusicStream::IsOpen() const { return state_->open; }
double MusicStream::Seconds() const { return state_->seconds; }

void MusicStream::Play() {
  if (!state_->open || state_->source == 0) return;
  State& s = *state_;
  s.Rewind();
  for (ALuint buffer : s.buffers) {
    if (!s.Fill(buffer)) break;
    alSourceQueueBuffers(s.source, 1, &buffer);
  }
  alSourcef(s.source, AL_GAIN, volume_);
  alSourcePlay(s.source);
  s.playing = true;
  s.paused = false;
}

void MusicStream::Stop() {
  if (state_->source == 0) return;
  state_->Rewind();
  state_->playing = false;
  state_->paused = false;
}

void MusicStream::Pause() {
  if (state_->source == 0 || !state_->playing) return;
  alSourcePause(state_->source);
  state_->paused = true;
}

void MusicStream::Resume() {
  if (state_->source == 0 || !state_->playing || !state_->paused) return;
  alSourcePlay(state_->source);
  state_->paused = false;
}

bool MusicStream::IsPlaying() const { return state_->playing && !state_->paused; }

void MusicStream::SetLoop(bool loop) { state_->loop = loop; }

void MusicStream::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (state_->source != 0) alSourcef(state_->source, AL_GAIN, volume_);
}

void MusicStream::Feed() {
  State& s = *state_;
  if (!s.playing || s.paused) return;
  ALint processed = 0;
  alGetSourcei(s.source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(s.source, 1, &buffer);
    if (s.Fill(buffer)) alSourceQueueBuffers(s.source, 1, &buffer);
  }
  ALint queued = 0, state = AL_STOPPED;
  alGetSourcei(s.source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(s.source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) {
    if (queued > 0) {
      alSourcePlay(s.source);  // it ran dry while the game stalled; pick up where the queue is
    } else {
      s.playing = false;  // a stream that does not loop has played out
    }
  }
}

}  // namespace engine
