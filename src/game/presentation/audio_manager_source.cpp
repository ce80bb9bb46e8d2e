/*
 * Routes every playback call to one of two players, a clip player or a music stream. SetClip and
 * SetTrack drop one before making the other, so only one exists at a time. Volume, pitch and loop
 * live in the source's own fields and are written to the new player on a switch, so they outlast
 * it. The calls below test for the stream first and otherwise rely on the clip player, which the
 * constructor makes.
 */
#include "game/presentation/audio_manager_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paw {

SoundSource::SoundSource(engine::Audio& audio, std::shared_ptr<const engine::AudioClip> clip)
    : audio_(&audio), clip_(std::make_unique<engine::AudioSource>(audio, std::move(clip))) {}

void SoundSource::SetClip(std::shared_ptr<const engine::AudioClip> clip) {
  stream_.reset();
  if (!clip_) clip_ = std::make_unique<engine::AudioSource>(*audio_, nullptr);
  clip_->SetClip(std::move(clip));
  clip_->SetVolume(volume_);
  clip_->SetPitch(pitch_);
  clip_->SetLoop(loop_);
}

void SoundSource::SetTrack(const std::string& track) {
  clip_.reset();
  stream_.reset();  // one stream at a time: the old one closes its file first
  stream_ = std::make_unique<engine::MusicStream>(*audio_, track);
  stream_->SetVolume(volume_);
  stream_->SetLoop(loop_);
}

void SoundSource::Play() {
  if (stream_) {
    stream_->Play();
  } else {
    clip_->Play();
  }
}

void SoundSource::PlayOneShot() {
  if (stream_) {
    stream_->Play();
  } else {
    clip_->PlayOneShot();
  }
}

void SoundSource::Stop() {
  if (stream_) {
    stream_->Stop();
  } else {
    clip_->Stop();
  }
}

bool SoundSource::IsPlaying() const { return stream_ ? stream_->IsPlaying() : clip_->IsPlaying(); }

void SoundSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (stream_) {
    stream_->SetVolume(volume_);
  } else {
    clip_->SetVolume(volume_);
  }
}

void SoundSource::SetPitch(float pitch) {
  // Clamping would let a NaN through, so it is dropped and the old pitch stays.
  if (std::isnan(pitch)) return;
  pitch_ = std::clamp(pitch, engine::AudioSource::kMinPitch, engine::AudioSource::kMaxPitch);
  // While streaming, the pitch is only stored; the next SetClip applies it.
  if (clip_) clip_->SetPitch(pitch_);
}

void SoundSource::SetLoop(bool loop) {
  loop_ = loop;
  if (stream_) {
    stream_->SetLoop(loop);
  } else {
    clip_->SetLoop(loop);
  }
}

void SoundSource::OnEnable() {
  if (playOnEnable) Play();
}

void SoundSource::OnDisable() { Stop(); }

}  // namespace paw
