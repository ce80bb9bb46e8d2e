// The hotel's guests in the game scene: the client manager, the pool of dog objects (three of each breed and
// coat, each with its animator on the breed's baked clips) and the navigation crowd they walk in, on the mesh
// of the hotel level being played. Built once with the game scene and destroyed with it.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

void BuildGuests(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
