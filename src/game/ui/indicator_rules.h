// The scene-free rules of the world signs (indicators over rooms and guests) and of the short world effects:
// how each kind looks a given number of seconds after it was shown, which pooled sign a new one takes, the
// insufficient-cash bar, and how the signs sit on the interface over the world at any zoom. Each look is a
// pure function of the time since the sign was shown, so a sign needs no tweens of its own and a frame
// allocates nothing.
#pragma once

#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace paw {

enum class IndicatorType {
  Cash = 0,
  Renovation = 1,
  Building = 2,
  Dividend = 3,
  Emoji = 4,
  RenovationInsufficient = 5
};
enum class EmojiType { Heart = 0, Wave = 1 };

// What a sign shows at one moment. Alphas are 0..1; `rise` is in world units above where it was shown;
// `iconTurn` is degrees (clockwise on screen); `highlightY` is the rising light's world height.
struct IndicatorLook {
  float scale = 1;
  float rise = 0;
  float iconAlpha = 1, textAlpha = 1, glowAlpha = 0, coverAlpha = 0;
  float iconTurn = 0;
  float highlightY = 0;
  bool done = false;  // the sign has played out and is free again
};

inline constexpr float kMinTimeScale = 1, kMaxTimeScale = 3;
// Callers' time scale (2 ÷ a room's use time) held to 1..3, so quick rooms do not pile up signs.
float ClampIndicatorTimeScale(float timeScale);

// The look of a kind `seconds` after it was shown, with the clamped time scale (only the cash kind reads it).
IndicatorLook LookAt(IndicatorType type, float seconds, float timeScale);

// A pooled sign as the choice sees it.
struct PoolEntry {
  IndicatorType type;
  bool active;
};
// The first inactive entry of the kind (for the dividend coin the first of its kind, shown or not), or -1.
int ChooseFromPool(std::span<const PoolEntry> pool, IndicatorType type);
// Whether a kind makes a new sign when the pool has none free (cash, building, emoji; the renovation
// markers and the dividend coin are never made).
bool CreatedWhenNoneFree(IndicatorType type);

// The insufficient-cash bar: `value` held to 0.1..1, the bar's x and width in its 7-unit track.
struct ProgressPlacement {
  float x, width;
};
ProgressPlacement ProgressBarPlacement(float value);

// The world's effects, each `seconds` after it began.
struct EffectLook {
  glm::vec3 offset{0};  // world units from where it began (hearts: up, right, toward the camera)
  float scale = 1, alpha = 1, turn = 0;
  bool done = false;
};
// One stroke heart drifting `sideways` (-1.5..1.5) and rising to `height` (5..6).
EffectLook HeartLook(float seconds, float sideways, float height);
// The tap ring: quick on the ground, slower on a tapped object.
EffectLook TapRingLook(float seconds, bool onObject);
// The white glow over a slot that reached a milestone.
EffectLook MilestoneGlowLook(float seconds);
// One confetti piece shot with `velocity` (world units a second) and `spin` (degrees a second).
EffectLook ConfettiLook(float seconds, glm::vec3 velocity, float spin);
inline constexpr float kConfettiSeconds = 2.2f;

// How large the signs are drawn at the camera's orthographic size: a little larger close up and a little
// smaller far away, never so small that a cash amount cannot be read.
float SignZoomScale(float orthographicSize);

// A viewport point (0..1 across, z the distance in front of the camera) in the interface root's centred
// coordinates of that size, and whether a sign there is worth drawing (in front and near the view).
glm::vec2 ViewportToRoot(glm::vec3 viewport, glm::vec2 rootSize);
bool SignOnScreen(glm::vec3 viewport);

}  // namespace paw
