/*
 * Runs two effects on tweens. A twinkling star is a chain of callbacks: AnimateStar places it,
 * grows it and shrinks it, and the end of the shrinking calls AnimateStar again, while a burst
 * star goes through once. The sheen is a single looping sequence that Sweep builds, at once or
 * after a first delay. One index serves both star lists, so there must be a rectangle for each
 * image.
 */
#include "game/presentation/sparkle.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"

namespace paw {

namespace {
constexpr float kBurstReach = 50;                  // how far beyond its start a burst star flies
constexpr float kDriftReach = 20;                  // how far a twinkling star drifts
constexpr int kBurstTurn = 20, kTwinkleTurn = 35;  // degrees either way
constexpr float kFadeInShare = 0.2f, kGrowShare = 0.3f, kShrinkShare = 0.7f;
constexpr float kTwinkleFade = 0.5f;
constexpr float kSheenFadeInShare = 0.2f, kSheenFadeOutShare = 0.8f;

engine::RandomGenerator& Random() { return engine::World::Current().GetRandom(); }

glm::vec2 Direction(glm::vec2 p) {
  // A point exactly at the centre has no direction, and dividing by its zero length would give NaN
  // positions.
  const float length = glm::length(p);
  return length > 0 ? p / length : glm::vec2(0);
}
}  // namespace

// --- Stars ----------------------------------------------------------------------------------------------

void StarAnimation::OnEnable() {
  if (playOnEnable) Animate();
}

void StarAnimation::OnDisable() {
  for (size_t i = 0; i < starImages.size(); ++i) StopStar(static_cast<int>(i));
}

void StarAnimation::StopStar(int i) {
  engine::KillTweens(*starImages[i]);
  // The scale tween on the rectangle carries the callback that starts the next twinkle, so killing
  // it breaks the cycle.
  engine::KillTweens(*starImageRTs[i]);
}

glm::vec2 StarAnimation::RandomPoint() const {
  // Without a rectangle the size is zero and the stars start at the centre.
  const glm::vec2 size = RT != nullptr ? RT->Size() : glm::vec2(0);
  return {Random().Range(-size.x / 2, size.x / 2), Random().Range(-size.y / 2, size.y / 2)};
}

void StarAnimation::Animate() {
  for (size_t i = 0; i < starImages.size(); ++i) {
    if (burst) {
      BurstStar(static_cast<int>(i));
    } else {
      AnimateStar(static_cast<int>(i), false);
    }
  }
}

void StarAnimation::BurstStar(int i) {
  StopStar(i);
  engine::RectTransform& star = *starImageRTs[i];
  engine::Graphic& image = *starImages[i];
  const glm::vec2 p = RandomPoint();
  star.SetAnchoredPosition(p);
  star.SetLocalScale(glm::vec3(kSmallShare * scaleFactor));
  star.SetLocalEulerAngles(glm::vec3(0));
  image.SetColor({color.r, color.g, color.b, 1});
  // Between 0.1 and 0.25 s, drawn for each star.
  const float d = 0.15f + Random().Range(-0.05f, 0.1f);
  // From (30, 40) the direction is (0.6, 0.8), so the star flies on by (30, 40) to (60, 80), plus
  // the force. A star at the centre moves by the force alone.
  engine::AnchorMove(star, p + kBurstReach * Direction(p) + force, d);
  engine::LocalRotate(star, {0, 0, static_cast<float>(Random().Range(-kBurstTurn, kBurstTurn))}, d);
  engine::RectTransform* rect = &star;
  engine::Graphic* graphic = &image;
  // Worked out now, so a later change of scaleFactor does not reach a burst already in flight.
  const float small = kSmallShare * scaleFactor;
  engine::Scale(star, scaleFactor, d).OnComplete([rect, graphic, small] {
    engine::Fade(*graphic, 0, 0.25f + Random().Range(-0.1f, 0.2f));
    engine::Scale(*rect, small, 0.25f + Random().Range(-0.1f, 0.2f));
  });
}

void StarAnimation::AnimateStar(int i, bool repeat) {
  StopStar(i);
  engine::RectTransform& star = *starImageRTs[i];
  engine::Graphic& image = *starImages[i];
  const glm::vec2 p = RandomPoint();
  star.SetAnchoredPosition(p);
  star.SetLocalScale(glm::vec3(kSmallShare * scaleFactor));
  star.SetLocalEulerAngles(glm::vec3(0));
  image.SetColor({color.r, color.g, color.b, 0});
  // With 10 stars, 0.2 s between them and a lifetime of 1 s, star 3 first waits 0.6 s, and a
  // repeat waits 0.2 * 10 - 1 = 1 s, which makes each star's cycle 2 s.
  const float n = static_cast<float>(starImages.size());
  // A negative delay on repeats (a short cycle) means no delay.
  const float delay = std::max(0.0f, repeat ? delayBetween * n - sparkLifetime : delayBetween * static_cast<float>(i));
  engine::Fade(image, 1, kFadeInShare * sparkLifetime).Delay(delay);
  engine::AnchorMove(star, p + kDriftReach * Direction(p), sparkLifetime);
  engine::LocalRotate(star, {0, 0, static_cast<float>(Random().Range(-kTwinkleTurn, kTwinkleTurn))}, sparkLifetime);
  engine::Graphic* graphic = &image;
  engine::RectTransform* rect = &star;
  // Growing takes 0.3 of the lifetime and shrinking 0.7, so a cycle is the delay plus one
  // lifetime.
  engine::Scale(star, scaleFactor, kGrowShare * sparkLifetime).Delay(delay).OnComplete([this, i, graphic, rect] {
    // Clears the fade in, so that two fades never write one image's alpha.
    engine::KillTweens(*graphic);
    engine::Fade(*graphic, 0, kTwinkleFade);
    engine::Scale(*rect, kSmallShare * scaleFactor, kShrinkShare * sparkLifetime).OnComplete([this, i] {
      // Position and turn are drawn again and the public settings read again, so changed settings
      // show from the next cycle.
      AnimateStar(i, true);
    });
  });
}

// --- Sheen ----------------------------------------------------------------------------------------------

void SheenAnimation::Stop() {
  engine::KillTweens(*sheenRT);
  // Sweep's fade out is a tween of its own on the image, outside the sequence, so killing the
  // sequence alone would leave it running.
  engine::KillTweens(*sheenImage);
  timerTween.Kill();
  sheenSequence.Kill();
}

void SheenAnimation::OnEnable() {
  engine::KillTweens(*sheenRT);
  engine::KillTweens(*sheenImage);
  engine::RectTransform* parent = sheenRT->ParentRectTransform();
  // A parent 300 wide and a shine 90 wide give 150 - 30 = 120.
  const float x0 = StartX(parent != nullptr ? parent->Size().x : 0, sheenRT->Size().x);
  sheenRT->SetAnchoredPosition({x0, 0});
  sheenImage->SetAlpha(0);
  sheenSequence.Kill();
  timerTween.Kill();
  // The limit is the smallest positive normal float, so in effect this asks for a delay above
  // zero.
  if (delayInitial > std::numeric_limits<float>::min()) {
    timer = 0;
    // The timer field is tweened from 0 to the delay just to let the time pass; its completion
    // starts the sweep.
    timerTween = engine::To(*this, &timer, delayInitial, delayInitial).Ease(engine::Ease::Linear).OnComplete([this] {
      Sweep();
    });
  } else {
    Sweep();
  }
}

void SheenAnimation::Sweep() {
  // The end is the start mirrored about zero, 120 to -120, so OnEnable must have placed the shine
  // first.
  const float x0 = sheenRT->AnchoredPosition().x;
  engine::Graphic* image = sheenImage;
  const float fadeOut = kSheenFadeOutShare * lifetime;
  sheenSequence = engine::MakeSequence();
  // With a lifetime of 1 and a pause of 2 the shine fades in until 0.2 s, fades out until 1 s as
  // the move ends, and starts again at 3 s. The loop restarts the move from its first position.
  sheenSequence.Append(engine::AnchorMoveX(*sheenRT, -x0, lifetime).Ease(engine::Ease::OutSine))
      .Join(engine::Fade(*sheenImage, alphaPeak, kSheenFadeInShare * lifetime)
                .Ease(engine::Ease::InSine)
                .OnComplete([image, fadeOut] { engine::Fade(*image, 0, fadeOut).Ease(engine::Ease::InOutSine); }))
      .AppendInterval(delayBetween)
      .Loops(-1, engine::Loop::Restart);
}

void SheenAnimation::OnDisable() { Stop(); }

void SheenAnimation::Restart() {
  // OnEnable then measures the sizes afresh and applies the initial delay again.
  Stop();
  OnEnable();
}

}  // namespace paw
