// Builds the hotel's world into the game scene: the camera on the game manager's object (which is the camera
// rig), the world view that draws behind the interface, the camera's controller with its touch input, the day
// and the weather, the baked scenery of the level that the renovation level names, the rooms' props, and the
// drawing of the drops and the light ray. Called once by the game scene's builder; everything lives as long as the
// scene.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace paw::scenes {

struct SceneContext;

// Where the camera looks when the scene opens: the middle of the first level's rooms.
inline constexpr glm::vec3 kHotelRestPoint{-20, 0, -16};
// The drops that rain and snow are made of.
inline constexpr int kWeatherDrops = 90;

// `hub` is the object that carries the game manager.
void BuildHotelWorld(engine::Scene& scene, const SceneContext& context, engine::Object& hub);

}  // namespace paw::scenes
