/*
 * Opens the first game controller that SDL can open and turns intensity and sharpness into the
 * strengths of its two rumble motors.
 */
#include "platform/haptics.h"

#include <SDL.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float kLightImpactSeconds = 0.02f;
constexpr float kLightImpactStrength = 0.35f;

}  // namespace

DesktopHaptics::DesktopHaptics() {
  // SDL's controller subsystem must be up before this object is made, because controllers are
  // looked for only here.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
    if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
}

DesktopHaptics::~DesktopHaptics() {
  if (controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

void DesktopHaptics::LightImpact() { Continuous(kLightImpactStrength, 1, kLightImpactSeconds); }

void DesktopHaptics::Continuous(float intensity, float sharpness, float seconds) {
  if (!controller) return;
  // Low frequencies carry the weight, high ones the sharpness.
  const float strength = std::clamp(intensity, 0.f, 1.f);
  // At full intensity, sharpness 0 gives low 65535 and high 0; sharpness 1 gives low 32767 and
  // high 65535.
  const auto low = Uint16(0xffff * strength * (1 - std::clamp(sharpness, 0.f, 1.f) * 0.5f));
  const auto high = Uint16(0xffff * strength * std::clamp(sharpness, 0.f, 1.f));
  const auto ms = Uint32(std::clamp(seconds, 0.f, 10.f) * 1000);
  SDL_GameControllerRumble(static_cast<SDL_GameController*>(controller), low, high, ms);
}

}  // namespace platform
