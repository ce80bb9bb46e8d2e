/*
 * Plays a list of sprites either as a cross-fade between two parts or as a flipbook on one. The
 * mode is not stored: Play and Stop both derive it from the sizes of the sprite and part lists, so
 * those lists should not change while an animation runs. The cross-fade keeps going through tween
 * callbacks and the flipbook through a routine, and both keep their tweens in fades_. Disabling
 * the component stops either one at once.
 */
#include "game/world/sprite_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/random.h"

namespace paw {

namespace {
constexpr int kTiltMin = -25, kTiltMax = 25;  // whole degrees, the upper bound excluded
}

SpriteAnimation::Mode SpriteAnimation::ModeNow() const {
  if (sprites.empty()) return Mode::kNone;
  // Images count only when there are no renderers at all: one renderer beside two images still
  // gives a flipbook.
  if (spriteRenderers.size() >= 2 ||
      (spriteRenderers.size() < 2 && imageComponents.size() >= 2 && spriteRenderers.empty()))
    return Mode::kCrossFade;
  if (spriteRenderers.size() == 1 || (spriteRenderers.empty() && imageComponents.size() == 1)) return Mode::kFlipbook;
  return Mode::kNone;
}

engine::Graphic* SpriteAnimation::Part(size_t i) const {
  if (spriteRenderers.size() >= 2 || spriteRenderers.size() == 1)
    return i < spriteRenderers.size() ? spriteRenderers[i] : nullptr;
  return i < imageComponents.size() ? imageComponents[i] : nullptr;
}

void SpriteAnimation::SetSprite(engine::Graphic* part, int frame) {
  if (part == nullptr || sprites.empty()) return;
  if (auto* image = dynamic_cast<engine::Image*>(part)) image->SetSprite(sprites[frame]);
  for (size_t i = 0; i < 2; ++i)
    if (Part(i) == part) shown_[i] = frame;
}

int SpriteAnimation::ShownFrame(size_t part) const { return part < shown_.size() ? shown_[part] : -1; }

void SpriteAnimation::OnEnable() {
  myTransform = &GetTransform();
  // Renderers start invisible. This has to come before Play, which sets the alphas it needs.
  for (engine::Graphic* part : spriteRenderers)
    if (part != nullptr) part->SetAlpha(0);
  if (playOnEnable) Play();
}

void SpriteAnimation::OnDisable() {
  played = false;
  Stop(true);
}

void SpriteAnimation::Play() {
  played = true;
  if (randomRotation) {
    // Only z is replaced, so tilts do not add up over repeated plays; the range gives -25 to 24.
    const glm::vec3 e = GetTransform().LocalEulerAngles();
    const int tilt = engine::World::Current().GetRandom().Range(kTiltMin, kTiltMax);
    GetTransform().SetLocalEulerAngles({e.x, e.y, static_cast<float>(tilt)});
  }
  if (onPlay) onPlay();
  switch (ModeNow()) {
    case Mode::kCrossFade: {
      // Old fades go first, since the completion of one would advance step_ in the middle of the
      // new run.
      for (engine::Tween& fade : fades_) fade.Kill();
      // The parts start with the frames the scene gave them: 0 and 1.
      SetSprite(Part(0), 0);
      SetSprite(Part(1), sprites.size() > 1 ? 1 : 0);
      Part(0)->SetAlpha(1);
      Part(1)->SetAlpha(0);
      step_ = 0;
      CrossFadeStepRun();
      return;
    }
    case Mode::kFlipbook:
      // A second Play replaces the running routine, so two never flip the same part.
      engine::World::Current().Routines().Kill(animateRoutine);
      animateRoutine = StartRoutine(Flipbook(this));
      return;
    case Mode::kNone: return;
  }
}

void SpriteAnimation::CrossFadeStepRun() {
  const int n = static_cast<int>(sprites.size());
  // The floor avoids dividing by zero: a speed of 0 or below gives steps of 1000 s.
  const float seconds = 1 / std::max(speed, 0.001f);
  // Even steps fade part 0 out and part 1 in; odd steps swap them.
  engine::Graphic* out = Part(step_ % 2);
  engine::Graphic* in = Part((step_ + 1) % 2);
  fades_[0] = engine::Fade(*out, 0, seconds).Ease(engine::Ease::Linear);
  fades_[1] = engine::Fade(*in, 1, seconds).Ease(engine::Ease::Linear).OnComplete([this, out, n] {
    // The part just hidden takes the frame after the visible one. With three sprites, step 0 ends
    // with frame 1 showing and part 0 loaded with frame 2.
    SetSprite(out, (step_ + 2) % n);
    ++step_;
    // With loop set and three sprites, steps 0, 1 and 2 run, and the pass ends with frame 0
    // showing again.
    if (!loop || step_ < n) CrossFadeStepRun();
  });
}

engine::Routine SpriteAnimation::Flipbook(SpriteAnimation* self) {
  co_await engine::Seconds(self->loopOffset);
  engine::Graphic* part = self->Part(0);
  if (part == nullptr) co_return;
  // An earlier Stop may have switched the object off after its fade-out.
  part->GetObject().SetActive(true);
  // Killing that fade-out also drops its callback, which would hide the part during the new play.
  self->fades_[0].Kill();
  self->fades_[0] = engine::Fade(*part, 1, kFlipbookFadeSeconds);
  const int n = static_cast<int>(self->sprites.size());
  int i = 0;
  self->SetSprite(part, i);
  while (true) {
    const float seconds = 1 / std::max(self->speed, 0.001f);
    co_await engine::Seconds(seconds);
    const int next = (i + 1) % n;
    // Without loop, three sprites end the routine after frame 2 has had its full time.
    if (next == 0 && !self->loop) co_return;  // stays on the last frame
    i = next;
    self->SetSprite(part, i);
  }
}

void SpriteAnimation::Stop(bool immediate) {
  switch (ModeNow()) {
    case Mode::kCrossFade:
      for (engine::Tween& fade : fades_) fade.Kill();
      for (size_t i = 0; i < 2; ++i)
        if (engine::Graphic* part = Part(i)) part->SetAlpha(0);
      return;
    case Mode::kFlipbook: {
      engine::World::Current().Routines().Kill(animateRoutine);
      engine::Graphic* part = Part(0);
      if (part == nullptr) return;
      fades_[0].Kill();
      // Only a renderer on a gradual stop fades and then has its object switched off; otherwise
      // the alpha drops to 0 and the object stays active.
      if (immediate || spriteRenderers.empty()) {
        part->SetAlpha(0);
      } else {
        engine::Object* object = &part->GetObject();
        fades_[0] = engine::Fade(*part, 0, kFlipbookFadeSeconds).OnComplete([object] { object->SetActive(false); });
      }
      return;
    }
    case Mode::kNone: return;
  }
}

}  // namespace paw
