/*
 * Plays clips through OpenAL, on a real device, on one that mixes into memory, or on none. The
 * state lives in one Impl, which the Audio owns and each source points to. A source has a voice of
 * its own for Play and borrows pool voices for PlayOneShot; both get their clip through Load and
 * BufferOf, which read a file into the device at the first play. Update advances the clock by
 * which LetQuietClipsGo later deletes the buffers of clips that fell quiet. Without a device the
 * voice ids stay 0, and the source methods test for that before they play or query anything.
 */
#include "engine/audio/audio.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

#include "engine/audio/audio_internal.h"
#include "engine/audio/music_stream.h"

namespace engine {
namespace {

constexpr int kLoopbackChunkFrames = 1024;  // streams are fed between chunks, as a frame loop would

std::vector<std::int16_t> ToShorts(const std::vector<float>& samples) {
  std::vector<std::int16_t> shorts(samples.size());
  std::transform(samples.begin(), samples.end(), shorts.begin(), [](float s) {
    // Half away from zero, as lround, without its call for every sample.
    const float scaled = std::clamp(s, -1.0f, 1.0f) * 32767.0f;
    // The cast cuts toward zero, so the half added first makes it round: 0.5 becomes 16383.5, then
    // 16384, and -0.5 becomes -16384. Full scale is 32767 on both sides, so -32768 does not occur.
    return static_cast<std::int16_t>(scaled + (scaled < 0 ? -0.5f : 0.5f));
  });
  return shorts;
}

// A new device buffer holding the sound (mono or stereo); 0, with the reason logged, when the device refuses it.
ALuint Upload(const std::string& name, const Sound& sound) {
  // Any channel count other than 1 is uploaded as stereo, so callers check for 1 or 2 beforehand.
  const std::vector<std::int16_t> shorts = ToShorts(sound.samples);
  alGetError();  // clears an error left by an earlier call, which would be read as this clip's
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, sound.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, shorts.data(),
               static_cast<ALsizei>(shorts.size() * sizeof(std::int16_t)), sound.sampleRate);
  if (alGetError() != AL_NO_ERROR) {
    spdlog::error("Sound: the device refused clip {}", name);
    // If no buffer was made the id is still 0, which OpenAL ignores here.
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  return buffer;
}

// Moves every voice of `owner` (its own, `own`, and the one-shots it plays) that is in state `from` on with
// `to`.
template <typename To>
void SwitchVoices(const Audio::Impl& audio, const AudioSource* owner, ALuint own, ALint from, To to) {
  auto one = [from, &to](ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // The test on the state matters most for Resume: playing a voice that had finished would start
    // it again from the beginning.
    if (state == from) to(voice);
  };
  one(own);
  for (const Audio::Impl::Voice& voice : audio.voices) {
    if (voice.owner == owner) one(voice.id);
  }
}

}  // namespace

void MakeFlat(ALuint source) {
  // The source sits exactly on the listener and moves with it, so neither panning nor distance
  // changes the sound.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
}

AudioClip::~AudioClip() {
  if (buffer_ != 0) alDeleteBuffers(1, &buffer_);
}

// Takes things down in the reverse order of their making. Voices can be deleted only while the
// context is current, the context must be released before it is destroyed, and a device does not
// close while it still has a context.
Audio::Impl::~Impl() {
  for (Voice& voice : voices) {
    alSourceStop(voice.id);
    alDeleteSources(1, &voice.id);
  }
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

// Lends a pool voice to the owner. The first one that is unowned or has finished is taken; when
// all are busy, the one started longest ago is cut off. With three busy voices started as 7, 5 and
// 9, the second goes. Returns 0 when there is nothing to lend.
ALuint Audio::Impl::TakeVoice(const AudioSource* owner) {
  if (Silent()) return 0;
  Voice* chosen = nullptr;
  for (Voice& voice : voices) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.id, AL_SOURCE_STATE, &state);
    if (voice.owner == nullptr || (state != AL_PLAYING && state != AL_PAUSED)) {
      chosen = &voice;
      break;
    }
    if (!chosen || voice.started < chosen->started) chosen = &voice;
  }
  if (!chosen) return 0;
  // OpenAL refuses to change the buffer of a playing or paused voice, so the stop comes first.
  // Detaching the old buffer also lets its clip delete it.
  alSourceStop(chosen->id);
  alSourcei(chosen->id, AL_BUFFER, 0);
  chosen->owner = owner;
  // A running count orders the voices even when several start in the same frame.
  chosen->started = ++voicesStarted;
  return chosen->id;
}

void Audio::Impl::ReleaseVoices(const AudioSource* owner) {
  for (Voice& voice : voices) {
    // Finished one-shots keep their owner until they are reused or released here, so this also
    // clears pointers to a source about to be destroyed.
    if (voice.owner != owner) continue;
    alSourceStop(voice.id);
    alSourcei(voice.id, AL_BUFFER, 0);
    voice.owner = nullptr;
  }
}

void Audio::Impl::FeedStreams() {
  for (MusicStream* stream : streams) stream->Feed();
}

ALuint Audio::Impl::BufferOf(const AudioClip& clip) {
  // Marked before the file is read, so that a clip loaded after a long silence is not dropped by
  // the next sweep.
  clip.heard_ = clock;
  if (clip.buffer_ != 0 || Silent() || clip.file_.empty()) return clip.buffer_;
  const std::optional<Sound> sound = ReadSoundFile(clip.file_);
  // Nothing is stored on failure, so the next play tries the file again.
  if (!sound || (sound->channels != 1 && sound->channels != 2)) return 0;
  return clip.buffer_ = Upload(clip.name_, *sound);
}

// Deletes the buffers of file clips not heard for kQuietSeconds; the clip objects stay, and
// BufferOf reads the file again when needed. The voices are gathered once up front, so that OpenAL
// is not asked again for each clip.
void Audio::Impl::LetQuietClipsGo() {
  // Every voice that holds a buffer, and whether it sounds; a clip that sounds now was heard now.
  struct Held {
    ALuint voice;
    ALuint buffer;
    bool sounding;
  };
  std::vector<Held> held;
  const auto look = [&held](ALuint voice) {
    ALint buffer = 0, state = AL_STOPPED;
    alGetSourcei(voice, AL_BUFFER, &buffer);
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    // Stopped voices are listed too, because a voice keeps its buffer attached after the sound
    // ends.
    if (buffer != 0) held.push_back({voice, static_cast<ALuint>(buffer), state == AL_PLAYING || state == AL_PAUSED});
  };
  for (const Voice& voice : voices) look(voice.id);
  for (const AudioSource* source : sources)
    if (source->voice_ != 0) look(source->voice_);
  for (auto& [name, weak] : clips) {
    const std::shared_ptr<const AudioClip> clip = weak.lock();
    // A clip made in code has no file to come back from, so its buffer is left alone.
    if (!clip || clip->buffer_ == 0 || clip->file_.empty()) continue;
    for (const Held& h : held)
      if (h.buffer == clip->buffer_ && h.sounding) clip->heard_ = clock;
    // A clip last found sounding at clock 100 is kept by a sweep at 129.5 and let go by one at
    // 130.
    if (clock - clip->heard_ < AudioClip::kQuietSeconds) continue;
    // The voices detached here have all stopped, since a sounding one would have set heard_ to the
    // present clock. OpenAL does not delete a buffer that is still attached to a source.
    for (const Held& h : held)
      if (h.buffer == clip->buffer_) alSourcei(h.voice, AL_BUFFER, 0);
    alDeleteBuffers(1, &clip->buffer_);
    clip->buffer_ = 0;
  }
}

Audio::Audio(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  if (impl_->Silent()) return;
  // The al calls below act on the current context, so this must come before them.
  alcMakeContextCurrent(impl_->context);
  alDistanceModel(AL_NONE);  // the game computes loudness by distance itself
  ALCint value = 0;
  alcGetIntegerv(impl_->device, ALC_FREQUENCY, 1, &value);
  impl_->sampleRate = value;
  value = ALC_FALSE;
  // The limiter is requested when the context is made, but the device may not grant it, so the
  // actual state is read back. Without the extension it is reported as off.
  if (alcIsExtensionPresent(impl_->device, "ALC_SOFT_output_limiter")) {
    alcGetIntegerv(impl_->device, ALC_OUTPUT_LIMITER_SOFT, 1, &value);
  }
  impl_->limiter = value == ALC_TRUE;
  // At least one voice is made, even when the settings ask for zero or fewer.
  impl_->voices.resize(static_cast<std::size_t>(std::max(impl_->settings.oneShotVoices, 1)));
  for (Impl::Voice& voice : impl_->voices) {
    alGenSources(1, &voice.id);
    MakeFlat(voice.id);
  }
  if (alGetError() != AL_NO_ERROR) spdlog::warn("Sound: the device gave fewer voices than asked");
}

Audio Audio::Open(AudioSettings settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = std::move(settings);
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    spdlog::info("Sound: no output device, playing silently");
    return Audio(std::move(impl));
  }
  // No effect sends: the game has no reverb or other effects, and each of the mixer's voices keeps room for them.
  const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context) {
    spdlog::warn("Sound: the device {} has no context, playing silently",
                 alcGetString(impl->device, ALC_DEVICE_SPECIFIER));
    alcCloseDevice(impl->device);
    // Cleared so that the destructor does not close the device a second time.
    impl->device = nullptr;
  }
  return Audio(std::move(impl));
}

Audio Audio::OpenSilent(AudioSettings settings) {
  auto impl = std::make_unique<Impl>();
  impl->settings = std::move(settings);
  return Audio(std::move(impl));
}

Audio Audio::OpenLoopback(AudioSettings settings, int sampleRate) {
  auto impl = std::make_unique<Impl>();
  impl->settings = std::move(settings);
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    spdlog::warn("Sound: this OpenAL has no loopback device");
    return Audio(std::move(impl));
  }
  auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  // Extension functions are not linked directly, so their addresses are looked up while running.
  impl->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  impl->device = openLoopback ? openLoopback(nullptr) : nullptr;
  if (!impl->device || !impl->renderSamples) {
    spdlog::warn("Sound: the loopback device did not open");
    impl->device = nullptr;
    return Audio(std::move(impl));
  }
  // A loopback device has no output format of its own: channels, sample type and rate must all be
  // given, or no context is made. HRTF is off so that the stereo mix is not filtered for
  // headphones.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_TRUE,
                               ALC_MAX_AUXILIARY_SENDS,
                               0,
                               0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->context) {
    spdlog::warn("Sound: the loopback device refuses stereo float at {} Hz", sampleRate);
    alcCloseDevice(impl->device);
    impl->device = nullptr;
  }
  return Audio(std::move(impl));
}

// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it. A move hands
// over the pointer and leaves the Impl at its address, so sources that point to it stay valid.
Audio::Audio(Audio&&) noexcept = default;
Audio& Audio::operator=(Audio&&) noexcept = default;
Audio::~Audio() = default;

bool Audio::IsSilent() const { return impl_->Silent(); }
// The render function may have been found although the context then failed, so both are tested.
bool Audio::IsLoopback() const { return impl_->renderSamples != nullptr && !impl_->Silent(); }
bool Audio::LimiterOn() const { return impl_->limiter; }
int Audio::SampleRate() const { return impl_->sampleRate; }

std::filesystem::path Audio::ClipPath(const std::string& name) const {
  const std::filesystem::path folder = impl_->settings.assetDir / "audio";
  // The bake leaves short clips as WAV beside their Ogg, which reads without decoding.
  std::filesystem::path path = folder / (name + ".wav");
  // The Ogg path is returned even if that file does not exist either; the failure shows when it is
  // read.
  if (!std::filesystem::exists(path)) path = folder / (name + ".ogg");
  return path;
}

std::shared_ptr<const AudioClip> Audio::LoadClip(const std::string& name) {
  // The map holds weak pointers, so a clip that all its holders have dropped is loaded afresh.
  if (auto known = impl_->clips[name].lock()) return known;
  const std::filesystem::path path = ClipPath(name);
  const std::optional<SoundShape> shape = ReadSoundShape(path);
  if (!shape) return nullptr;
  return MakeClip(name, shape->channels, shape->seconds, path);
}

std::vector<std::shared_ptr<const AudioClip>> Audio::LoadClips(std::span<const std::string> names) {
  constexpr unsigned kMostDecoders = 4;
  std::vector<std::shared_ptr<const AudioClip>> held;
  std::vector<std::string> wanted;
  for (const std::string& name : names) {
    if (auto known = impl_->clips[name].lock()) {
      // Clips already loaded come first in the result, so its order need not match that of the
      // names.
      held.push_back(std::move(known));
    } else if (std::find(wanted.begin(), wanted.end(), name) == wanted.end()) {
      wanted.push_back(name);
    }
  }
  std::vector<std::filesystem::path> paths;
  paths.reserve(wanted.size());
  for (const std::string& name : wanted) paths.push_back(ClipPath(name));
  // Each check reads only its own file and writes only its own slot.
  struct Ready {
    int channels = 0;
    double seconds = 0;
  };
  // Sized before the threads start, so no slot moves while workers write. The atomic counter hands
  // each index to one worker.
  std::vector<std::optional<Ready>> sounds(wanted.size());
  std::atomic<size_t> next{0};
  const auto decode = [&] {
    for (size_t i = next++; i < wanted.size(); i = next++) {
      const std::optional<SoundShape> shape = ReadSoundShape(paths[i]);
      if (shape) sounds[i] = Ready{shape->channels, shape->seconds};
    }
  };
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound of 1.
  const unsigned decoders = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
  std::vector<std::thread> workers;
  // This thread checks files too, so the count starts at 1: three files with four decoders allowed
  // start two extra threads, and an empty list starts none.
  for (unsigned i = 1; i < decoders && i < wanted.size(); ++i) workers.emplace_back(decode);
  decode();
  // Joining makes the workers' results visible here. MakeClip is called only afterwards, because
  // it writes to the clip map, which has no lock.
  for (std::thread& worker : workers) worker.join();
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (!sounds[i]) continue;
    const Ready& ready = *sounds[i];
    if (auto clip = MakeClip(wanted[i], ready.channels, ready.seconds, paths[i])) held.push_back(std::move(clip));
  }
  return held;
}

std::shared_ptr<const AudioClip> Audio::MakeClip(const std::string& name, const Sound& sound) {
  if (sound.channels != 1 && sound.channels != 2) {
    spdlog::error("Sound: clip {} has {} channels; only mono and stereo play", name, sound.channels);
    return nullptr;
  }
  ALuint buffer = 0;
  if (!impl_->Silent()) {
    buffer = Upload(name, sound);
    if (buffer == 0) return nullptr;
  }
  // The empty path marks the clip as made in code. The constructor is private, so make_shared
  // could not call it.
  std::shared_ptr<const AudioClip> clip(new AudioClip(name, sound.Seconds(), sound.channels, buffer, {}));
  impl_->clips[name] = clip;
  return clip;
}

std::shared_ptr<const AudioClip> Audio::MakeClip(const std::string& name, int channels, double seconds,
                                                 std::filesystem::path file) {
  if (channels != 1 && channels != 2) {
    spdlog::error("Sound: clip {} has {} channels; only mono and stereo play", name, channels);
    return nullptr;
  }
  // Buffer 0 means not in the device yet; BufferOf fills it in when a source plays the clip.
  std::shared_ptr<const AudioClip> clip(new AudioClip(name, seconds, channels, 0, std::move(file)));
  impl_->clips[name] = clip;
  return clip;
}

void Audio::SetMasterVolume(float volume) {
  // clamp would let a NaN through, so it is caught first and becomes silence. The value is kept on
  // a silent Audio as well.
  impl_->masterVolume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (!impl_->Silent()) alListenerf(AL_GAIN, impl_->masterVolume);
}

float Audio::MasterVolume() const { return impl_->masterVolume; }

void Audio::Update(double seconds) {
  impl_->FeedStreams();
  // A negative frame time does not turn the clock back.
  impl_->clock += std::max(seconds, 0.0);
  if (impl_->Silent() || impl_->clock < impl_->nextSweep) return;
  constexpr double kSweepEvery = 1;  // seconds: looking at every voice costs a little
  impl_->nextSweep = impl_->clock + kSweepEvery;
  impl_->LetQuietClipsGo();
}

void Audio::Render(std::span<float> stereo) {
  if (!IsLoopback()) return;
  const std::size_t frames = stereo.size() / 2;
  // A request for 2500 frames is mixed as 1024, 1024 and 452, with the streams refilled before
  // each part so that they do not run dry within a long request. In an odd-sized span the last
  // float is left untouched.
  for (std::size_t done = 0; done < frames;) {
    impl_->FeedStreams();
    const std::size_t count = std::min<std::size_t>(kLoopbackChunkFrames, frames - done);
    impl_->renderSamples(impl_->device, stereo.data() + done * 2, static_cast<ALCsizei>(count));
    done += count;
  }
}

AudioSource::AudioSource(Audio& audio, std::shared_ptr<const AudioClip> clip) : audio_(audio.impl_.get()) {
  if (!audio_->Silent()) {
    alGenSources(1, &voice_);
    MakeFlat(voice_);
  }
  // The registration lets LetQuietClipsGo see the source's own voice, which is not part of the
  // pool.
  audio_->sources.push_back(this);
  SetClip(std::move(clip));
}

// The voices are let go in the body, before the clip_ member is destroyed, so that a clip dropped
// with its last source is no longer attached to them when it deletes its buffer.
AudioSource::~AudioSource() {
  std::erase(audio_->sources, this);
  audio_->ReleaseVoices(this);
  if (voice_ != 0) {
    alSourceStop(voice_);
    alDeleteSources(1, &voice_);
  }
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  Stop();
  clip_ = std::move(clip);
  if (voice_ != 0) alSourcei(voice_, AL_BUFFER, 0);  // the clip goes on when it plays
}

// Needs a clip that is set and a voice that is already stopped, which Play and TakeVoice see to.
bool AudioSource::Load(unsigned voice) const {
  const ALuint buffer = audio_->BufferOf(*clip_);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  return buffer != 0;
}

void AudioSource::Apply(unsigned voice) const {
  // A pool voice still has the volume and pitch of its last borrower, so both are set for each
  // play.
  alSourcef(voice, AL_GAIN, volume_);
  alSourcef(voice, AL_PITCH, pitch_);
}

void AudioSource::Play() {
  if (voice_ == 0 || !clip_) return;
  // Stopping also rewinds, so a paused clip starts from its beginning. One-shots of this source
  // play on.
  alSourceStop(voice_);
  if (!Load(voice_)) return;
  Apply(voice_);
  alSourcei(voice_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
  alSourcePlay(voice_);
}

void AudioSource::PlayOneShot() {
  if (voice_ == 0 || !clip_) return;
  const ALuint voice = audio_->TakeVoice(this);
  if (voice == 0 || !Load(voice)) return;
  alSourcei(voice, AL_LOOPING, AL_FALSE);
  Apply(voice);
  alSourcePlay(voice);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  alSourceStop(voice_);
  audio_->ReleaseVoices(this);
}

void AudioSource::Pause() {
  if (voice_ != 0) SwitchVoices(*audio_, this, voice_, AL_PLAYING, [](ALuint voice) { alSourcePause(voice); });
}

void AudioSource::Resume() {
  if (voice_ != 0) SwitchVoices(*audio_, this, voice_, AL_PAUSED, [](ALuint voice) { alSourcePlay(voice); });
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (voice_ != 0) alSourcei(voice_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  if (voice_ != 0) alSourcef(voice_, AL_GAIN, volume_);
}

void AudioSource::SetPitch(float pitch) {
  // A request for 40 gives 32 and one for 0 gives 0.01, while NaN falls back to normal speed.
  pitch_ = std::isnan(pitch) ? 1.0f : std::clamp(pitch, kMinPitch, kMaxPitch);
  if (voice_ != 0) alSourcef(voice_, AL_PITCH, pitch_);
}

bool AudioSource::IsPlaying() const {
  if (voice_ == 0) return false;
  auto sounding = [](ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
  };
  if (sounding(voice_)) return true;
  for (const Audio::Impl::Voice& voice : audio_->voices) {
    // Owning a voice is not enough, since a one-shot that has ended keeps its owner; its state
    // must be asked as well.
    if (voice.owner == this && sounding(voice.id)) return true;
  }
  return false;
}

}  // namespace engine
