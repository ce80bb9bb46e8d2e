/*
 * Runs each drop as its own endless cycle of tweens. StartWeather sends every drop either to
 * StartDrop, which waits out a lead-in, sets the drop's kind and calls Fall, or to StopDrop. Fall
 * places the drop at the top and calls itself again when the descent ends, until StopDrop's fade
 * finishes and kills the motion. Visibility is tweened on the WeatherDrop's alpha, apart from the
 * movement on the transform.
 */
#include "game/world/weather.h"

#include <string>

#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/world/day_night_rules.h"

namespace paw {
namespace {

// Drops start this far ahead of the camera, and this far above the top edge of the view.
constexpr float kDropAhead = 50, kDropAboveEdge = 2;
constexpr float kFallSpan = 2;     // view heights (plus the margin) a drop falls
constexpr float kShrinkTime = 15;  // seconds times the scale for a drop to shrink to a third
constexpr float kShrunk = 1.0f / 3;
constexpr float kStopLow = 2.5f, kStopHigh = 4.5f;

// Dereferences without a check, so each entry in drops must carry a WeatherDrop, as those from
// MakeDrops do.
WeatherDrop& DropOf(engine::Transform& drop) { return *drop.GetObject().GetComponent<WeatherDrop>(); }

engine::Tween FadeDrop(engine::Transform& drop, float to, float seconds) {
  WeatherDrop* d = &DropOf(drop);
  // Starting and stopping share this one target, so the latest request replaces a fade still
  // running.
  engine::Tweens().Kill(&d->alpha);
  return engine::To<float>(
      engine::TweenTarget(&d->alpha, &drop.GetObject()), [d] { return d->alpha; }, [d](float v) { d->alpha = v; }, to,
      seconds);
}

}  // namespace

void Weather::MakeDrops(int count) {
  engine::Object& owner = GetObject();
  for (int i = 0; i < count; ++i) {
    engine::Object& drop = owner.GetScene().CreateObject("Drop " + std::to_string(i), &owner);
    drop.AddComponent<WeatherDrop>();
    drop.SetActive(false);
    drops.push_back(&drop.GetTransform());
  }
}

void Weather::StartWeather(const std::string& weatherName) {
  if (weatherName != currentWeatherName) {
    const bool snow = weatherName == kSnowy, rain = weatherName == kRainy;
    // Going straight from rain to snow skips StopDrop: a falling drop fades out during its
    // lead-in, then returns as the other kind.
    for (size_t i = 0; i < drops.size(); ++i) {
      if (snow || rain)
        StartDrop(*drops[i], snow ? snowFlake : rainDrop, daynight::DropLeadIn(static_cast<int>(i)));
      else
        StopDrop(*drops[i]);
    }
  }
  currentWeatherName = weatherName;
}

void Weather::StartDrop(engine::Transform& drop, const DropType& type, float leadIn) {
  // The type is copied: the callback outlives this call.
  FadeDrop(drop, 0, leadIn).Then([this, &drop, type] {
    WeatherDrop& d = DropOf(drop);
    d.sprite = type.sprite;
    d.alpha = 1;
    Fall(drop, type);
  });
}

void Weather::Fall(engine::Transform& drop, const DropType& type) {
  // Clears the last round's sway, which loops without end, and its unfinished shrinking.
  engine::KillTweens(drop);
  engine::RandomGenerator& random = GetWorld().GetRandom();
  const float s = random.Range(type.sizeRange.x, type.sizeRange.y);
  drop.SetLocalScale(glm::vec3(s));
  // orthographicSize is half the view's height, so times the aspect it is half the width.
  const float a = cam ? cam->orthographicSize : 1;
  const float r = cam ? cam->Aspect() : 1;
  // In the rig's own axes: right, up the view, ahead.
  const glm::vec3 start{random.Range(-a * r, a * r), a + kDropAboveEdge, kDropAhead};
  drop.SetLocalPosition(start);
  const float pace = s * type.speed;
  if (type.sway > std::numeric_limits<float>::min()) {
    engine::LocalMoveX(drop, start.x + type.sway, 1 / pace).Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::Yoyo);
  }
  // With a half height of 5 the drop starts at 7 and falls 14, to -7. A raindrop of scale 2 has
  // pace 2 * 1.3 = 2.6 and takes 2 / 2.6, about 0.77 seconds.
  engine::LocalMoveY(drop, start.y - kFallSpan * (a + kDropAboveEdge), kFallSpan / pace)
      .OnStart([&drop] { drop.GetObject().SetActive(true); })
      .Then([this, &drop, type] { Fall(drop, type); });
  engine::Scale(drop, s * kShrunk, kShrinkTime / s).Ease(engine::Ease::InCubic);
}

// The random length makes the drops vanish one by one; they go on falling meanwhile.
void Weather::StopDrop(engine::Transform& drop) {
  const float seconds = GetWorld().GetRandom().Range(kStopLow, kStopHigh);
  FadeDrop(drop, 0, seconds).Then([&drop] {
    engine::KillTweens(drop);
    drop.GetObject().SetActive(false);
  });
}

}  // namespace paw
