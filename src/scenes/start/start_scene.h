// Builds the start-up scene "LoadingScreen": its background, the game's name and the loading indicator.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

void BuildStartScene(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
