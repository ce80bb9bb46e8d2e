// The dividend coin: a gold coin that hovers over the office while the hub shows it, bobbing, and pays when
// tapped. In the world it is a tap target named "Dividend" (the camera's tap routing finds it by name); on
// screen its picture follows that point under the panels. Built with the world; lives as long as the scene.
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw {
class CameraController;
class GameManager;
}  // namespace paw

namespace paw::scenes {

void BuildDividendCoin(engine::Scene& scene, engine::Object& canvasRoot, GameManager& hub, CameraController& camera);

}  // namespace paw::scenes
