// The rooms and the world camera: a tap on a room's floor frames the room by its camera profile and opens
// its upgrade popup, and a tap on the office's floor opens the statistics; the popup's arrows and closing
// move the camera between rooms; a room that has just become affordable is shown once with the spotlight.
// Wired once by the game scene's builder, after the rooms and the hotel's world are built; the bindings
// live as long as the scene.
#pragma once

#include <glm/vec3.hpp>

namespace paw {
class CameraController;
class Generator;
class GameManager;
class UIManager;
struct CameraProfile;
}  // namespace paw

namespace paw::scenes {

// The zoom a room's framing is authored at: the profile's offset is scaled by size / this.
inline constexpr float kProfileReferenceSize = 23;
// The room popup's framing leans toward the camera by this much, before the profile's own offset.
inline constexpr glm::vec3 kRoomFrameLean{-12, 0, 12};

// Where the rig stands off a tapped room's floor: the lean plus the profile's offset, scaled by the
// profile's size over the reference size (a closer frame moves the rig less).
glm::vec3 RoomFocusOffset(const CameraProfile& profile);

// Whether a tap on a built room waits for the first-time tutorial: at renovation level 1, the room's stack
// still 1, before the tutorial has shown the step that teaches the tap.
bool TapWaitsForTutorial(const Generator& room, int renovationLevel, bool tapStepShown);

// Routes the camera's taps on rooms and on the office (whose floor it builds), and binds the rooms' and the popup's
// camera moves. `ui` may be null (no interface: the taps then only frame the room).
void BindRoomTaps(CameraController& camera, GameManager& hub, UIManager* ui);

// What a tap on room `generatorNo` does (the camera's route calls it); true when it framed a built room.
bool TapRoom(CameraController& camera, GameManager& hub, UIManager* ui, int generatorNo);

// A tap on the office's floor opens the statistics panel on its statistics tab, once the first room is
// built and the first-time tutorial done; true when it did.
bool TapOffice(UIManager* ui);

}  // namespace paw::scenes
