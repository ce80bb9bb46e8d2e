// The scene's audio sources, laid out from the baked sound manifest in the order the sound service
// addresses them: one object carrying the effect sources (0 the music, then the effects by index), one the
// dog voices, one the tutorial host's voices, and one object in the world for each ambient loop. Called by
// the game scene's builder; the objects live as long as the scene.
#pragma once

#include "engine/audio/audio.h"
#include "engine/audio/sound_manifest.h"
#include "engine/scene/object.h"

namespace paw {

class AudioManager;

// Creates the source objects below the manager's object and wires the manager's parents, ambient loops
// and music tracks. A clip that the manifest lacks leaves a silent source in its place (logged), so every
// other index keeps its meaning. The manager gathers its lists when it wakes, or at once when it already
// has. The music source streams the first track and starts when the scene wakes.
void BuildAudioSources(AudioManager& manager, engine::Audio& audio, const engine::SoundManifest& manifest);

}  // namespace paw
