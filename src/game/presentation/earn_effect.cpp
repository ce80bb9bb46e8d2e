/*
 * Throws icons from a point to random spots and draws them in to the layer's own origin. Animate
 * builds one sequence per icon, and the end of each calls Land, which pops the counter and
 * restarts the clean-up timer, so FinishUp hides the layer only after the last landing. The credit
 * runs on its own routine, started by EarnAndAnimate, and does not wait for the flights.
 */
#include "game/presentation/earn_effect.h"

#include <cmath>
#include <numbers>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/canvas_space.h"

namespace paw {

namespace {
constexpr float kGlowSize = 900, kGlowFade = 1.5f;
constexpr float kLandGlowSize = 350, kLandSeconds = 0.5f, kLandPop = 1.25f;
constexpr float kIconSize = 100, kIconGrown = 125, kIconLanded = 55;
constexpr float kScatter = 250;
constexpr glm::vec2 kRise{0, 200};

engine::Routine CreditLater(EarnEffect* self, Ombrix amount) {
  // The callback is looked up after the wait, so the one set at that moment gets the amount; with
  // none set, nothing is credited.
  co_await engine::Seconds(EarnEffect::kCreditDelay);
  if (self->earnCash) self->earnCash(amount);
}

engine::Routine CleanUpLater(EarnEffect* self) {
  co_await engine::Seconds(EarnEffect::kCleanUpDelay);
  self->FinishUp();
}

glm::vec2 InsideUnitCircle(engine::RandomGenerator& random) {
  const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
  // The square root spreads points evenly over the disc, where a plain uniform radius would crowd
  // the centre. A draw of 0.25 gives radius 0.5, the circle that holds a quarter of the area.
  const float radius = std::sqrt(random.Value());
  return {radius * std::cos(angle), radius * std::sin(angle)};
}
}  // namespace

void EarnEffect::Animate(std::optional<glm::vec2> originPos) {
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundCollect();
  // A clean-up left from an earlier burst would hide the icons in the middle of this one.
  if (finishUpRoutine) engine::World::Current().Routines().Kill(finishUpRoutine);
  finishUpRoutine = {};
  glm::vec2 self(0);
  if (const engine::RectTransform* root = UiRoot(GetObject())) self = ToRootSpace(*root, GetTransform().Position());
  // Anchored positions count from this layer, so the origin is made relative to it: (100, 0) with
  // the layer at (300, 800) gives (-200, -800).
  const glm::vec2 o = originPos.value_or(glm::vec2(0)) - self;

  if (glow != nullptr && glowRT != nullptr) {
    engine::KillTweens(*glowRT, *glow);
    glow->GetObject().SetActive(true);
    glowRT->SetSizeDelta(glm::vec2(kGlowSize));
    glowRT->SetAnchoredPosition(o);
    glow->SetAlpha(1);
    engine::Fade(*glow, 0, kGlowFade);
  }

  animationSequences.resize(earningTransforms.size());
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  for (size_t i = 0; i < earningTransforms.size(); ++i) {
    engine::RectTransform& icon = *earningTransforms[i];
    auto* image = icon.GetObject().GetComponent<engine::Graphic>();
    icon.GetObject().SetActive(true);
    engine::KillTweens(icon);
    if (image != nullptr) engine::KillTweens(*image);
    // The sequence of an unfinished flight must go before the icon is placed again, or two flights
    // would pull at it.
    animationSequences[i].Kill();
    icon.SetSizeDelta(glm::vec2(kIconSize));
    icon.SetAnchoredPosition(o);
    icon.SetLocalEulerAngles(glm::vec3(0));
    if (image != nullptr) image->SetColor(glm::vec4(1));
    // A spot within 250 of the origin, with the whole disc shifted up by 200.
    const glm::vec2 p = o + kScatter * InsideUnitCircle(random) + kRise;
    const float d1 = random.Range(0.3f, 0.5f);
    const float d2 = random.Range(0.4f, 0.7f);
    // A tilt against its travel.
    engine::LocalRotate(icon, {o.y - p.y, o.x - p.x, 0}, d1).Ease(engine::Ease::OutCubic);
    // Out to p, a third of the way in, then the rest. With d1 = 0.4 and d2 = 0.5 the flight takes
    // 1.4 s, the shrinking starts at 0.9 s and the fade at 1.15 s, so the icon vanishes just as it
    // lands. Each icon draws its own times, so landings are spread between about 1.1 and 1.9 s.
    engine::Sequence flight = engine::MakeSequence();
    flight.Append(engine::AnchorMove(icon, p, d1).Ease(engine::Ease::OutCubic))
        .Append(engine::AnchorMove(icon, p * (2.0f / 3.0f), d2).Ease(engine::Ease::InCubic))
        .Append(engine::AnchorMove(icon, glm::vec2(0), d2).Ease(engine::Ease::OutCubic))
        .Insert(0, engine::SizeTo(icon, glm::vec2(kIconGrown), d2).Ease(engine::Ease::OutCubic))
        .Insert(d1 + d2, engine::SizeTo(icon, glm::vec2(kIconLanded), d2).Ease(engine::Ease::OutCubic))
        .Insert(d1 + d2, engine::LocalRotate(icon, glm::vec3(0), d2).Ease(engine::Ease::OutCubic));
    if (image != nullptr) flight.Insert(d1 + 1.5f * d2, engine::Fade(*image, 0, d2 / 2).Ease(engine::Ease::OutCubic));
    flight.OnComplete([this] { Land(); });
    animationSequences[i] = flight;
  }
}

void EarnEffect::Land() {
  if (targetMainRT != nullptr) {
    engine::KillTweens(*targetMainRT);
    targetMainRT->SetLocalScale(glm::vec3(kLandPop));
    engine::Scale(*targetMainRT, 1, kLandSeconds);
  }
  if (glow != nullptr && glowRT != nullptr) {
    // The burst's glow fades for 1.5 s and can still be running at the first landing, which takes
    // the same glow over for the counter.
    engine::KillTweens(*glowRT, *glow);
    glowRT->SetSizeDelta(glm::vec2(kLandGlowSize));
    glowRT->SetAnchoredPosition(glm::vec2(0));
    glow->SetAlpha(1);
    engine::Fade(*glow, 0, kLandSeconds);
  }
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundCoins();
  // Only the newest timer survives: landings at 1.2 and 1.8 s clear the layer at 2.8 s.
  if (finishUpRoutine) engine::World::Current().Routines().Kill(finishUpRoutine);
  finishUpRoutine = StartRoutine(CleanUpLater(this));
}

void EarnEffect::FinishUp() {
  for (engine::RectTransform* icon : earningTransforms) icon->GetObject().SetActive(false);
  if (glow != nullptr) glow->GetObject().SetActive(false);
}

void EarnEffect::EarnAndAnimate(Ombrix amount, std::optional<glm::vec2> originPos) {
  Animate(originPos);
  // Kept through a disable, so that hiding the layer within the delay does not lose the amount.
  // Each call has its own routine, so quick successive bursts each credit theirs.
  StartRoutine(CreditLater(this, amount), engine::RoutineLife::kKeepOnDisable);
}

}  // namespace paw
