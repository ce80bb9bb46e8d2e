// The statues of the hall of icon dogs in the hotel's world: one for each icon, shown once the icon has a
// card (pale stone, then gold with a shadow once complete), standing in a row on the verge across the
// cross street from the hotel, and their tappable ground
// that opens the hall. Built once with the game scene and bound to the hall, which places them; they live as long as
// the scene.
#pragma once

#include <glm/vec3.hpp>

namespace engine {
class Scene;
}

namespace paw {
class CameraController;
class PanelIcon;
class UIManager;
}  // namespace paw

namespace paw::scenes {

// The middle of the row of statues, on the ground.
inline constexpr glm::vec3 kStatuesMiddle{-20, 0, 27.2f};

// `camera` may be null (no world taps); `ui` opens the hall on a tap of the ground.
void BuildIconStatues(engine::Scene& scene, PanelIcon& hall, CameraController* camera, UIManager& ui);

}  // namespace paw::scenes
