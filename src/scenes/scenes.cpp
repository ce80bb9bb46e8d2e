#include "scenes/scenes.h"

#include "engine/scene/scene.h"
#include "scenes/start/start_scene.h"

namespace paw::scenes {

bool RegisterScenes(engine::SceneManager& scenes, const SceneContext& context, std::string& error) {
  (void)error;
  scenes.Register(kFirstScene, [context](engine::Scene& scene) { BuildStartScene(scene, context); });
  return true;
}

}  // namespace paw::scenes
