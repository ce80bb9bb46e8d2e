/*
 * Starts endless tweens on several groups of light images when the object is enabled and kills
 * them when it is disabled. Each group is a pair of parallel lists walked by the rectangles, so
 * its image list must be at least as long. Many periods grow with an item's index, which keeps the
 * layers from moving in step. SetColor may be called while the tweens run, because the main colour
 * leaves alpha to the fades.
 */
#include "game/presentation/glow_animation.h"

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"

namespace paw {

namespace {

engine::RandomGenerator& Random() { return engine::World::Current().GetRandom(); }
// A whole number from a to b - 1, as a size.
float Whole(int a, int b) { return static_cast<float>(Random().Range(a, b)); }

void Tint(const std::vector<engine::Graphic*>& images, bool custom, glm::vec4 customColour, glm::vec4 main) {
  for (engine::Graphic* image : images) {
    // A custom colour replaces the alpha as well, unlike the main colour.
    image->SetColor(custom ? customColour : glm::vec4(main.r, main.g, main.b, image->Alpha()));
  }
}

template <class T>
void Stop(const std::vector<T*>& targets) {
  for (T* t : targets) engine::KillTweens(*t);
}

// Swings for ever between the value at the start and the tween's target.
engine::Tween Breathe(engine::Tween tween) { return tween.Ease(engine::Ease::InOutSine).Loops(-1, engine::Loop::Yoyo); }

}  // namespace

void GlowAnimation::SetColor(glm::vec4 clr) {
  mainColor = clr;
  Tint(beamRoundSpikeImages, hasCustomRoundSpikeColor, customRoundSpikeColor, clr);
  Tint(beamCircleImages, hasCustomCircleColor, customCircleColor, clr);
  Tint(beamStarLightImages, hasCustomStarLightColor, customStarLightColor, clr);
  Tint(beamLineImages, hasCustomLineColor, customLineColor, clr);
  Tint(beamGlowCircleImages, hasCustomGlowCircleColor, customGlowCircleColor, clr);
  if (beamGlowImage != nullptr) Tint({beamGlowImage}, hasCustomGlowColor, customGlowColor, clr);
}

void GlowAnimation::StopAll() {
  for (const auto* rects : {&beamRoundSpikeRTs, &beamCircleRTs, &beamStarLightRTs, &beamLineRTs, &beamGlowCircleRTs}) {
    Stop(*rects);
  }
  for (const auto* images :
       {&beamRoundSpikeImages, &beamCircleImages, &beamStarLightImages, &beamLineImages, &beamGlowCircleImages}) {
    Stop(*images);
  }
  if (beamGlowRT != nullptr) engine::KillTweens(*beamGlowRT);
  if (beamGlowImage != nullptr) engine::KillTweens(*beamGlowImage);
}

void GlowAnimation::OnDisable() { StopAll(); }

void GlowAnimation::OnEnable() {
  // The tweens never end by themselves, so starting without this would stack a second set on the
  // same targets.
  StopAll();
  constexpr float kTurn = 360;
  for (size_t i = 0; i < beamRoundSpikeRTs.size(); ++i) {
    const float k = static_cast<float>(i);
    // Spike 0 takes 10 s a turn, spike 1 20 s, spike 2 30 s. Linear easing and incremental loops
    // keep the speed even, with no jump between turns.
    engine::LocalRotate(*beamRoundSpikeRTs[i], {0, 0, kTurn}, 10 + 10 * k, engine::RotateMode::LocalAxisAdd)
        .Ease(engine::Ease::Linear)
        .Loops(-1, engine::Loop::Incremental);
    Breathe(engine::Fade(*beamRoundSpikeImages[i], 0.45f, Random().Range(1.5f, 2.5f)));
  }
  for (size_t i = 0; i < beamCircleRTs.size(); ++i) {
    const int k = static_cast<int>(i);
    // Circle 0 draws its sides from 650 to 849, circle 1 from 550 to 749. The lower end stays
    // above zero for up to seven circles.
    const int high = 850 - 100 * k;
    Breathe(engine::SizeTo(*beamCircleRTs[i], {Whole(high - 200, high), Whole(high - 200, high)},
                           static_cast<float>(k + 1)));
    // With the yoyo loop a circle turns once forwards and then back, while the spikes keep one
    // direction.
    engine::LocalRotate(*beamCircleRTs[i], {0, 0, kTurn}, 15 + 15 * static_cast<float>(k),
                        engine::RotateMode::LocalAxisAdd)
        .Ease(engine::Ease::Linear)
        .Loops(-1, engine::Loop::Yoyo);
    Breathe(engine::Fade(*beamCircleImages[i], 0.25f, Random().Range(1.5f, 2.5f)));
  }
  // Shared by the star lights and the lines: sizes holds the width range in x and y and the height
  // range in z and w, upper ends excluded.
  auto beams = [](const std::vector<engine::RectTransform*>& rects, const std::vector<engine::Graphic*>& images,
                  glm::ivec4 sizes, float firstAlpha) {
    for (size_t i = 0; i < rects.size(); ++i) {
      const float k = static_cast<float>(i);
      Breathe(engine::SizeTo(*rects[i], {Whole(sizes.x, sizes.y), Whole(sizes.z, sizes.w)}, k + 1));
      // Beam 0 swings to 5 degrees in 2 s, beam 1 to -15 in 4 s, beam 2 to -35 in 6 s.
      Breathe(engine::LocalRotate(*rects[i], {0, 0, 5 - 20 * k}, 2 + 2 * k));
      Breathe(engine::Fade(*images[i], i == 0 ? firstAlpha : 1, 1));
    }
  };
  beams(beamStarLightRTs, beamStarLightImages, {1200, 1300, 750, 850}, 0.25f);
  beams(beamLineRTs, beamLineImages, {1400, 1600, 350, 450}, 0.5f);
  if (beamGlowRT != nullptr && beamGlowImage != nullptr) {
    Breathe(engine::SizeTo(*beamGlowRT, {Whole(1150, 1300), Whole(900, 1100)}, 5));
    Breathe(engine::Fade(*beamGlowImage, 1, 3.5f));
  }
  for (size_t i = 0; i < beamGlowCircleRTs.size(); ++i) {
    engine::RectTransform& dot = *beamGlowCircleRTs[i];
    engine::Graphic& image = *beamGlowCircleImages[i];
    const float t = Random().Range(1.5f, 2.5f);
    // Size and time come from one draw, so quick dots start larger: 1.6 s gives about 312, 2.5 s
    // gives 200.
    dot.SetSizeDelta(glm::vec2(500 / t));
    // A dot stopped in mid-flight would otherwise start its new path from there.
    dot.SetAnchoredPosition({0, 0});
    constexpr int kReach = 350;
    // Drawn once per enable, so a dot repeats the same path until the object is enabled again.
    const glm::vec2 to{Whole(-kReach, kReach), Whole(-kReach, kReach)};
    const float delay = 0.2f * static_cast<float>(i);
    // The step callback runs long after this pass of the loop, so it copies pointers and does not
    // refer to the local references.
    engine::RectTransform* rect = &dot;
    engine::Graphic* graphic = &image;
    engine::SizeTo(dot, glm::vec2(35), t).Delay(delay).Loops(-1, engine::Loop::Restart);
    engine::AnchorMove(dot, to, t).Delay(delay).Loops(-1, engine::Loop::Restart).OnStepComplete([rect, graphic] {
      rect->SetAnchoredPosition({0, 0});
      graphic->SetAlpha(1);
    });
    engine::Fade(image, 0, t).Ease(engine::Ease::InCubic).Delay(delay).Loops(-1, engine::Loop::Restart);
  }
}

}  // namespace paw
