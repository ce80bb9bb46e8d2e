// The scene-free rules of the tutorial overlay: which steps belong to the first-time tutorial and which come
// later once each, when a tap on the overlay may act, how big the spotlight's hole is for a target, where a
// step's voice comes from and when the tapping finger pops. Used by Tutorial, HoleEffect and TapAnimation.
#pragma once

#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace paw::tutorial {

// The step whose showing finishes the first-time tutorial.
inline constexpr std::string_view kLastStep = "UPGRADE_8";
// The steps that the first-time tutorial's chain shows; once "WELCOME_4" has been shown the game never
// starts the chain again.
inline constexpr std::string_view kFirstStep = "WELCOME", kRevealedStep = "WELCOME_4";

// The hole's artwork is this many canvas units wide at scale 1.
inline constexpr float kHoleDesignSize = 50;
inline constexpr float kMinHoleScale = 2;
inline constexpr float kWorldHoleScale = 4;
// The overlay takes taps only when it has faded in at least this far.
inline constexpr float kTapAlpha = 0.9f;
// A voice index that stands for a random one of the dog voices; below 0 a step is silent.
inline constexpr int kRandomVoice = 1000;

// The later steps, shown once each after the first-time tutorial whenever their moment comes.
bool IsLaterStep(std::string_view tag);

// The spotlight's scale around an interface element of this size (canvas units): wide enough for the
// element each way, and never narrower than twice the artwork.
glm::vec3 HoleScaleFor(glm::vec2 size);

// Whether a tap on the overlay acts: a step is current, the step asks for this kind of tap and the
// overlay has faded in past kTapAlpha.
bool TapActs(float overlayAlpha, bool stepCurrent, bool stepWantsTap);

// The dog voice a step plays: none (-1) below 0, `random` (a draw from 0..voices-1) for kRandomVoice, and
// the index itself otherwise (-1 when it names no voice).
int VoiceFor(int avatarSoundIndex, int voices, int random);

// The finger has just pressed at the end of half-cycle `loopCount` (counted from 1) of its animation: the
// odd counts from 3 on, so the first press of a freshly shown finger makes no pop.
bool FingerPops(int loopCount);

}  // namespace paw::tutorial
