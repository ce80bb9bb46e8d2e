// Builds the start-up scene "LoadingScreen": its background and the game's name, the loading panel (dots, bar,
// tip, update offer), the year-of-birth panel, and the object that keeps the save store across scenes.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

void BuildStartScene(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
