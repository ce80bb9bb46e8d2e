/*
 * Checks that the services, tables and sprites exist, then registers the two scene builders by
 * name; nothing is registered when the check fails.
 */
#include "scenes/scenes.h"

#include "engine/scene/scene.h"
#include "scenes/game/game_scene.h"
#include "scenes/start/start_scene.h"

namespace paw::scenes {

bool RegisterScenes(engine::SceneManager& scenes, const SceneContext& context, std::string& error) {
  if (!context.services || !context.tables || !context.sprites) {
    error = "the scenes were registered before the services, tables and sprites were made";
    return false;
  }
  // The context is captured by value, so the caller's copy may go away.
  scenes.Register(kFirstScene, [context](engine::Scene& scene) { BuildStartScene(scene, context); });
  scenes.Register(kGameSceneName, [context](engine::Scene& scene) { BuildGameScene(scene, context); });
  return true;
}

}  // namespace paw::scenes
