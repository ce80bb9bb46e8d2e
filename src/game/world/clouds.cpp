/*
 * Keeps each cloud in an endless chain: a move to the end, a jump to the start, then Drift again.
 */
#include "game/world/clouds.h"

#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"

namespace paw {

// At z 10, 120 of 240 units remain: 10 s.
float CloudManager::SecondsToEnd(float z) { return (kEnd - z) * kCrossingSeconds / (kEnd - kStart); }

void CloudManager::Start() {
  for (engine::Transform* cloud : clouds) Drift(*cloud);
}

void CloudManager::Drift(engine::Transform& cloud) {
  engine::LocalMoveZ(cloud, kEnd, SecondsToEnd(cloud.LocalPosition().z)).Then([this, &cloud] {
    glm::vec3 at = cloud.LocalPosition();
    at.z = kStart;
    cloud.SetLocalPosition(at);
    Drift(cloud);
  });
}

}  // namespace paw
