/*
 * Plain functions of their arguments, with no state, so the overlay's decisions can be checked
 * without a scene.
 */
#include "game/ui/tutorial_rules.h"

#include <algorithm>
#include <array>

namespace paw::tutorial {

namespace {
// The size must match the list: a spare element would be an empty name, and an empty tag would
// count as a later step.
constexpr std::array<std::string_view, 8> kLaterSteps = {"NEWGENERATOR", "PRESTIGE",         "BRANDING",
                                                         "ADDCLIENT",    "FIRST_CARD",       "FIRST_ICON_CARD",
                                                         "FIRST_UNLOCK", "FIRST_UNLOCK_ICON"};
}  // namespace

bool IsLaterStep(std::string_view tag) {
  return std::find(kLaterSteps.begin(), kLaterSteps.end(), tag) != kLaterSteps.end();
}

glm::vec3 HoleScaleFor(glm::vec2 size) {
  // A 150 by 40 element gives 3 across, and 0.8 raised to 2 down.
  return {std::max(kMinHoleScale, size.x / kHoleDesignSize), std::max(kMinHoleScale, size.y / kHoleDesignSize), 1};
}

bool TapActs(float overlayAlpha, bool stepCurrent, bool stepWantsTap) {
  return stepCurrent && stepWantsTap && overlayAlpha > kTapAlpha;
}

int VoiceFor(int avatarSoundIndex, int voices, int random) {
  if (avatarSoundIndex < 0) return -1;
  // Tested before the plain index. The voices check also keeps clamp's upper bound from falling
  // below 0.
  if (avatarSoundIndex == kRandomVoice) return voices > 0 ? std::clamp(random, 0, voices - 1) : -1;
  return avatarSoundIndex < voices ? avatarSoundIndex : -1;
}

bool FingerPops(int loopCount) { return loopCount > 1 && loopCount % 2 == 1; }

}  // namespace paw::tutorial
