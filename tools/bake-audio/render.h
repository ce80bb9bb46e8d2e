// Turns one clip's recipe into samples: renders its layers (or its score), adds its reverb, wraps a loop's
// end into its start, trims and fades. Loudness is evened out later, across the family (finish.h).
#pragma once

#include <cstdint>

#include "engine/audio/sound_file.h"
#include "fluid.h"
#include "recipe.h"

namespace bake {

// `seed` makes every random choice of the clip, so that a bake repeats exactly.
engine::Sound RenderClip(const ClipRecipe& clip, FontPlayer& fonts, std::uint32_t seed);

}  // namespace bake
