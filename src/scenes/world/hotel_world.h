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
class Transform;
}  // namespace engine

namespace paw::scenes {

struct SceneContext;

// The camera looks down 35 degrees, along the hotel's diagonal.
inline constexpr glm::vec3 kCameraAngles{35, 135, 0};
// The middle of the first level's rooms.
inline constexpr glm::vec3 kHotelRestPoint{-20, 0, -16};
// The drops that rain and snow are made of.
inline constexpr int kWeatherDrops = 90;

// The hotel's sign, at the front beside the entrance.
inline constexpr glm::vec3 kHotelSignPosition{-36.3f, 0, 8.6f};

// Where the camera rig rests, for a rig at the tilt of `rig` and a view of orthographic `size`: over the
// hotel's middle, drawn toward the viewer or away so that the sign stands a fixed height above the bottom of
// the screen, clear of the buttons there, with as much of the hotel above it as the screen has room for.
glm::vec3 HomeRigPosition(const engine::Transform& rig, float size);
// The camera glides there after `delay` seconds, out-cubic over `seconds`, and zooms to `size` meanwhile.
void PanCameraHome(float size, float seconds, float delay = 0);

// `hub` is the object that carries the game manager.
void BuildHotelWorld(engine::Scene& scene, const SceneContext& context, engine::Object& hub);

}  // namespace paw::scenes
