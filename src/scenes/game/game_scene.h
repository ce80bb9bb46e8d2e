// Builds the game scene "Game", which the start-up scene hands over to: the hub (which loads the save as it
// wakes), the sound service with its sources, the platform adapters and, for now, a plain backdrop where
// the hotel will stand.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

inline constexpr const char* kGameSceneName = "Game";

void BuildGameScene(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
