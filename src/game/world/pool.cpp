/*
 * Sends every wave along its lane in repeated passes: Run starts the movement and the alpha tween,
 * and the movement's end puts the wave back and calls Run again.
 */
#include "game/world/pool.h"

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace paw {

namespace {

PoolWave* WaveOf(engine::Transform& wave) { return wave.GetObject().GetComponent<PoolWave>(); }

}  // namespace

// At y = 0 this gives 7.5 / 15 × 2 = 1 s, so a wave keeps the same speed wherever it starts.
float Pool::SecondsToEnd(float y) { return (kEnd - y) / (kEnd - kStart) * kPassSeconds; }

void Pool::OnEnable() {
  for (engine::Transform* wave : poolWaves) {
    engine::KillTweens(*wave);
    Run(*wave);
  }
}

void Pool::OnDisable() {
  for (engine::Transform* wave : poolWaves) engine::KillTweens(*wave);
}

void Pool::Run(engine::Transform& wave) {
  const float seconds = SecondsToEnd(wave.LocalPosition().y);
  if (PoolWave* shown = WaveOf(wave)) {
    // The wave brightens over the first half of its way and dies out over the second.
    engine::KillTweens(engine::TweenTarget(&shown->alpha, &wave.GetObject()));
    shown->alpha = 0;
    engine::To<float>(engine::TweenTarget(&shown->alpha, &wave.GetObject()), &shown->alpha, kBrightest, seconds / 2)
        .Loops(2, engine::Loop::Yoyo);
  }
  engine::LocalMoveY(wave, kEnd, seconds).Then([this, &wave] {
    // The wave must be back at kStart before Run, which would otherwise compute a pass of 0
    // seconds.
    glm::vec3 at = wave.LocalPosition();
    at.y = kStart;
    wave.SetLocalPosition(at);
    Run(wave);
  });
}

}  // namespace paw
