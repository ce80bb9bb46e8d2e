// The last step of a bake: every clip of a family brought to the family's loudness, with a limiter that
// keeps the peaks under full scale, so that loud and quiet recipes come out even and none clips.
#pragma once

#include <vector>

#include "engine/audio/sound_file.h"

namespace bake {

constexpr float kPeakCeiling = 0.89f;  // leaves room for the Vorbis encoder's small overshoots

// Scales `sound` to `targetDb` of active loudness (engine::ActiveLoudnessDb), limiting peaks to the ceiling.
// A limited clip is raised again until it meets the target or the limiter would flatten it. A loop is
// limited as if it went round, so that its gain at the end leads into its gain at the start.
void Normalise(engine::Sound& sound, double targetDb, bool loop);

}  // namespace bake
