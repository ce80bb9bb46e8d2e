// The ambient loops: once a second each active loop fades toward a loudness that grows as the camera's
// focus comes near it and is cut once the focus is far away.
#include <glm/glm.hpp>

#include "engine/audio/distance_volume.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/presentation/audio_manager.h"

namespace paw {
namespace {

constexpr float kFocusAhead = 100.0f;  // the rig's forward reaches the ground at the screen's middle there
constexpr float kAudibleDistance = 40.0f;
constexpr float kFadeSeconds = 1.0f;    // one tick, so each fade ends as the next begins
constexpr float kSilentVolume = 0.05f;  // a far loop this quiet is left as it is
constexpr int kSoftLoop = 1;            // this loop is quieter than the rest
constexpr float kSoftLoudness = 3.0f;
constexpr float kLoudness = 10.0f;

}  // namespace

void AudioManager::HandleBackgroundSounds() {
  if (!cameraRig) return;
  const glm::vec3 focus = cameraRig->Position() + kFocusAhead * cameraRig->Forward();
  for (int index = 0; index < static_cast<int>(backgroundSounds.size()); ++index) {
    SoundSource* loop = backgroundSounds[index];
    if (!loop->GetObject().ActiveInHierarchy()) continue;
    const float distance = glm::distance(loop->GetTransform().Position(), focus);
    if (distance < kAudibleDistance) {
      const float loudness = index == kSoftLoop ? kSoftLoudness : kLoudness;
      // Finite and within the source's range however near the focus is.
      const float volume = engine::DistanceVolume(loudness * volumeSound, distance);
      engine::KillTweens(*loop);
      engine::To<float>(
          *loop, [loop] { return loop->Volume(); }, [loop](float v) { loop->SetVolume(v); }, volume, kFadeSeconds)
          .Ease(engine::Ease::Linear);
    } else if (loop->Volume() > kSilentVolume) {
      engine::KillTweens(*loop);
      loop->SetVolume(0.0f);
    }
  }
}

}  // namespace paw
