// How loud a clip is, measured the same way by the bake step (to even out a family) and by the tests (to
// check it). Free functions over a Sound.
#pragma once

#include "engine/audio/sound_file.h"

namespace engine {

// The largest absolute sample, 0..1 for a clip that does not clip.
float PeakLevel(const Sound& sound);

// The level of the clip where it sounds, in dB relative to full scale: the mean power of its 10 ms windows
// that lie within 20 dB of its loudest window, so that a short click and a long loop with a soft tail are
// judged by their body. -120 for silence.
double ActiveLoudnessDb(const Sound& sound);

}  // namespace engine
