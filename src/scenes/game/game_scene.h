// Builds the game scene "Game", which the start-up scene hands over to: the platform adapters, the hub
// (which loads the save as it wakes, ticks and saves, and pays for time away), the sound service with its
// sources, a plain backdrop where the hotel will stand, and the interface: the UI manager with the main
// screen, the currency bar, the quit prompt, the toasts and the bonus banner, bound to the hub. Each part
// is a helper of its own, so a part that joins the scene is one more call in BuildGameScene.
#pragma once

namespace engine {
class Scene;
}

namespace paw::scenes {

struct SceneContext;

inline constexpr const char* kGameSceneName = "Game";

void BuildGameScene(engine::Scene& scene, const SceneContext& context);

}  // namespace paw::scenes
