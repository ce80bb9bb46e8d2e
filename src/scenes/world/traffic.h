// The road traffic in the game scene: the car manager with its engine and horn sources, the cars' looks,
// and the layer that draws both cars. Built once with the game scene, after the guests, and destroyed with it.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

void BuildTraffic(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
