/*
 * Turns the seconds since a sign or effect began into its scale, alpha, turn and offset, keeping
 * no state between calls. The looks are built from ramps that hold their end values outside their
 * span, so a delay or a hold is just a later start, and repeating motions feed the same ramps a
 * wrapped time. Only cash and emoji signs report that they are done; the other kinds run on until
 * something hides them. The remaining functions choose a pooled sign, size the cash bar and map
 * signs onto the interface.
 */
#include "game/ui/indicator_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/ease.h"

namespace paw {

namespace {

using engine::Ease;

// A value tweened from `from` to `to` over `duration` seconds beginning at `start`.
float Ramp(float t, float start, float duration, float from, float to, Ease ease) {
  // The start test comes first, so a ramp that has not begun gives `from` even with no duration;
  // the second test keeps the division away from zero. Inside the span, OutBack and OutElastic may
  // pass beyond `to` before settling on it.
  if (t <= start) return from;
  if (duration <= 0 || t >= start + duration) return to;
  return from + (to - from) * engine::EaseValue(ease, (t - start) / duration);
}

// A loop of `period` seconds restarting from its start: the time within the current loop.
float InLoop(float t, float period) { return period > 0 ? std::fmod(std::max(t, 0.0f), period) : 0; }

// The pop is in real seconds while the cash phases shrink with the time scale. At the largest
// scale, 3, a phase lasts 0.333 s, just over the 0.3 s pop; a longer pop would be cut short and
// the scale would jump.
constexpr float kCashStartScale = 0.5f, kCashPopSeconds = 0.3f, kCashRise = 2, kCashEndScale = 0.85f;
constexpr float kCashGlow = 0.5f;
// Hold and shrink must add up to kEmojiSeconds (1.5 + 0.5 = 2), or the sign is freed before its
// fade ends or lingers after it.
constexpr float kEmojiStartScale = 0.5f, kEmojiPopSeconds = 0.6f, kEmojiHold = 1.5f, kEmojiShrinkSeconds = 0.5f;
constexpr float kEmojiEndScale = 0.6f, kEmojiSeconds = 2;
constexpr float kDividendBob = 1, kDividendBobSeconds = 1.5f, kDividendPopSeconds = 0.75f;
constexpr float kDividendStartScale = 0.01f, kDividendTurnSeconds = 1.5f;
constexpr float kRisingDelay = 0.7f, kRisingSeconds = 1, kRisingStartScale = 0.5f;
constexpr float kRisingGlow = 0.6f, kRisingCover = 0.5f, kHighlightFrom = -2.5f, kHighlightTo = 2.5f;
constexpr float kHammerUpSeconds = 1.5f, kHammerDownSeconds = 0.75f, kHammerAngle = 90;
constexpr float kRenovationTurnSeconds = 1.5f;

// Until 0.7 s every ramp holds its start, so all alphas are 0 and nothing shows; the look is
// complete at 1.7 s.
IndicatorLook RisingLight(float t) {
  IndicatorLook look;
  look.scale = Ramp(t, kRisingDelay, kRisingSeconds, kRisingStartScale, 1, Ease::OutBack);
  look.textAlpha = Ramp(t, kRisingDelay, kRisingSeconds, 0, 1, Ease::OutCubic);
  look.iconAlpha = Ramp(t, kRisingDelay, kRisingSeconds, 0, 1, Ease::OutCubic);
  look.glowAlpha = Ramp(t, kRisingDelay, kRisingSeconds, 0, kRisingGlow, Ease::OutCubic);
  look.coverAlpha = Ramp(t, kRisingDelay, kRisingSeconds, 0, kRisingCover, Ease::OutBack);
  look.highlightY = Ramp(t, kRisingDelay, kRisingSeconds, kHighlightFrom, kHighlightTo, Ease::OutCubic);
  return look;
}

}  // namespace

float ClampIndicatorTimeScale(float timeScale) {
  // std::clamp would hand a NaN straight back, as both its comparisons are false.
  if (!(timeScale == timeScale)) return kMinTimeScale;  // not a number (a use time of 0)
  return std::clamp(timeScale, kMinTimeScale, kMaxTimeScale);
}

IndicatorLook LookAt(IndicatorType type, float t, float timeScale) {
  IndicatorLook look;
  switch (type) {
    case IndicatorType::Cash: {
      // At time scale 2 a unit is 0.5 s: the sign pops and holds for one unit, fades over the next
      // and is done at 1 s. At 0.75 s its text alpha is 0.125.
      const float unit = 1 / ClampIndicatorTimeScale(timeScale);  // 1/t seconds
      look.scale = t < unit ? Ramp(t, 0, kCashPopSeconds, kCashStartScale, 1, Ease::OutBack)
                            : Ramp(t, unit, unit, 1, kCashEndScale, Ease::OutCubic);
      look.rise = Ramp(t, 0, 2 * unit, 0, kCashRise, Ease::OutBack);
      look.iconAlpha = look.textAlpha = Ramp(t, unit, unit, 1, 0, Ease::OutCubic);
      look.glowAlpha = Ramp(t, 0, 2 * unit, kCashGlow, 0, Ease::OutCubic);
      look.done = t >= 2 * unit;
      return look;
    }
    case IndicatorType::Emoji: {
      look.scale = t < kEmojiHold ? Ramp(t, 0, kEmojiPopSeconds, kEmojiStartScale, 1, Ease::OutElastic)
                                  : Ramp(t, kEmojiHold, kEmojiShrinkSeconds, 1, kEmojiEndScale, Ease::OutCubic);
      look.iconAlpha = look.textAlpha = t < kEmojiHold ? Ramp(t, 0, kEmojiPopSeconds, 0, 1, Ease::OutCubic)
                                                       : Ramp(t, kEmojiHold, kEmojiShrinkSeconds, 1, 0, Ease::OutCubic);
      // The glow's fade toward 0, started last, wins over its rise: it stays clear.
      look.glowAlpha = 0;
      look.done = t >= kEmojiSeconds;
      return look;
    }
    case IndicatorType::Dividend: {
      // Only the bob and the turn use wrapped time; the pop and fades read `t` itself, so they
      // play once. At 2.25 s the coin is halfway down, at rise 0.5.
      const float half = InLoop(t, 2 * kDividendBobSeconds);
      look.rise = half < kDividendBobSeconds
                      ? Ramp(half, 0, kDividendBobSeconds, 0, kDividendBob, Ease::InOutSine)
                      : Ramp(half, kDividendBobSeconds, kDividendBobSeconds, kDividendBob, 0, Ease::InOutSine);
      look.scale = Ramp(t, 0, kDividendPopSeconds, kDividendStartScale, 1, Ease::OutBack);
      look.iconTurn = Ramp(InLoop(t, kDividendTurnSeconds), 0, kDividendTurnSeconds, 0, 360, Ease::OutBack);
      look.glowAlpha = Ramp(t, 0, kDividendPopSeconds, 0, 1, Ease::OutCubic);
      look.coverAlpha = Ramp(t, 0, kDividendPopSeconds, 0, 1, Ease::OutBack);
      return look;
    }
    case IndicatorType::Building: {
      look = RisingLight(t);
      // The swing starts at once, not after the light's delay, so the hammer is already moving
      // when it becomes visible. At 5 s the loop time is 0.5 s and the angle 22.5 degrees.
      const float swing = InLoop(t, kHammerUpSeconds + kHammerDownSeconds);
      look.iconTurn = swing < kHammerUpSeconds
                          ? Ramp(swing, 0, kHammerUpSeconds, 0, kHammerAngle, Ease::InOutSine)
                          : Ramp(swing, kHammerUpSeconds, kHammerDownSeconds, kHammerAngle, 0, Ease::OutBounce);
      return look;
    }
    case IndicatorType::Renovation: {
      look = RisingLight(t);
      look.iconTurn = Ramp(InLoop(t, kRenovationTurnSeconds), 0, kRenovationTurnSeconds, 0, 360, Ease::OutBack);
      return look;
    }
    case IndicatorType::RenovationInsufficient: return RisingLight(t);
  }
  return look;
}

int ChooseFromPool(std::span<const PoolEntry> pool, IndicatorType type) {
  for (size_t i = 0; i < pool.size(); ++i) {
    if (pool[i].type != type) continue;
    // A shown dividend coin is returned as well, so a caller gets the same coin again instead of
    // -1.
    if (!pool[i].active || type == IndicatorType::Dividend) return static_cast<int>(i);
  }
  return -1;
}

bool CreatedWhenNoneFree(IndicatorType type) {
  return type == IndicatorType::Cash || type == IndicatorType::Building || type == IndicatorType::Emoji;
}

ProgressPlacement ProgressBarPlacement(float value) {
  constexpr float kTrack = 7, kLeast = 0.1f;
  // A NaN becomes 0 and is then raised to the least value, 0.1.
  const float v = std::clamp(value == value ? value : 0.0f, kLeast, 1.0f);
  // With x as the bar's centre, the left end stays at -3.5 while the bar grows: 0.5 gives x -1.75
  // and width 3.5.
  return {kTrack / 2 * v - kTrack / 2, kTrack * v};
}

EffectLook HeartLook(float t, float sideways, float height) {
  constexpr float kStartUp = 1.5f, kSeconds = 1, kFadeIn = 0.25f, kHold = 0.25f, kFadeOut = 0.5f;
  constexpr float kStartScale = 0.5f, kEndScale = 1.75f, kGrowSeconds = 0.5f, kLean = -10;
  EffectLook look;
  const float along = Ramp(t, 0, kSeconds, 0, 1, Ease::OutCubic);
  look.offset = {sideways * along, kStartUp + (height - kStartUp) * along, 0};
  // The second ramp starts at 0.5 s and returns 1 before that, which makes the hold; it ends at 1
  // s together with the drift.
  look.alpha = t < kFadeIn ? Ramp(t, 0, kFadeIn, 0, 1, Ease::OutCubic)
                           : Ramp(t, kFadeIn + kHold, kFadeOut, 1, 0, Ease::OutCubic);
  look.scale = Ramp(t, 0, kGrowSeconds, kStartScale, kEndScale, Ease::OutCubic);
  look.turn = kLean * sideways * along;
  look.done = t >= kSeconds;
  return look;
}

EffectLook TapRingLook(float t, bool onObject) {
  EffectLook look;
  if (onObject) {
    look.scale = Ramp(t, 0, 0.75f, 1, 2.5f, Ease::OutCubic);
    // On an object the ring stays opaque for the first second, after its growth has ended at 0.75
    // s, then fades.
    look.alpha = Ramp(t, 1, 1, 1, 0, Ease::OutQuad);
    look.done = t >= 2;
  } else {
    look.scale = Ramp(t, 0, 0.4f, 1, 2, Ease::OutQuad);
    look.alpha = Ramp(t, 0, 0.4f, 1, 0, Ease::OutQuad);
    look.done = t >= 0.4f;
  }
  return look;
}

EffectLook MilestoneGlowLook(float t) {
  EffectLook look;
  look.alpha = Ramp(t, 0, 1, 1, 0, Ease::OutQuad);
  look.scale = Ramp(t, 0, 1, 0.8f, 1.3f, Ease::OutCubic);
  look.done = t >= 1;
  return look;
}

EffectLook ConfettiLook(float t, glm::vec3 velocity, float spin) {
  constexpr float kGravity = -9, kDrag = 1.2f, kFade = 0.6f;
  EffectLook look;
  // Air slows the burst: the distance of a body under drag k is v (1 - e^(-k t)) / k.
  const float spread = (1 - std::exp(-kDrag * t)) / kDrag;
  // Dividing by 1 + t makes the fall approach a steady speed instead of gaining speed forever:
  // -2.25 at 1 s, about -6.8 at 2.2 s.
  look.offset = velocity * spread + glm::vec3(0, 0.5f * kGravity * t * t / (1 + t), 0);
  look.turn = spin * t;
  look.alpha = Ramp(t, kConfettiSeconds - kFade, kFade, 1, 0, Ease::Linear);
  look.scale = Ramp(t, 0, 0.15f, 0.3f, 1, Ease::OutBack);
  look.done = t >= kConfettiSeconds;
  return look;
}

float SignZoomScale(float orthographicSize) {
  constexpr float kReference = 20, kPower = 0.35f, kLeast = 0.8f, kMost = 1.25f;
  // Zero would divide by zero, and a negative size would give pow a negative base with a
  // fractional power, which is NaN.
  if (orthographicSize <= 0) return 1;
  // Size 20 gives 1; sizes 10 and 40 already meet the limits, 1.25 and 0.8.
  return std::clamp(std::pow(kReference / orthographicSize, kPower), kLeast, kMost);
}

glm::vec2 ViewportToRoot(glm::vec3 viewport, glm::vec2 rootSize) {
  return {(viewport.x - 0.5f) * rootSize.x, (viewport.y - 0.5f) * rootSize.y};
}

bool SignOnScreen(glm::vec3 viewport) {
  constexpr float kMargin = 0.15f;  // a sign's width beyond the edge still shows its half
  // A point behind the camera can still have x and y within the view, hence the test on z.
  return viewport.z > 0 && viewport.x > -kMargin && viewport.x < 1 + kMargin && viewport.y > -kMargin &&
         viewport.y < 1 + kMargin;
}

}  // namespace paw
