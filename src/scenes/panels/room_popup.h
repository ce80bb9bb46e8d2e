// The room upgrade popup as the game scene shows it: a sheet along the bottom of the screen with the
// room's picture, name and income, three cream columns (income level, capacity, speed) with their rings,
// paw stack and price buttons, and arrows to the neighbouring built rooms. Composed from the widget kit
// over a PopupChoice, built once with the game scene and living as long as it.
#pragma once

#include "scenes/kit/kit.h"

namespace engine {
class Object;
}

namespace paw {
class Generator;
class Panel;
class PopupChoice;
class UIManager;
}  // namespace paw

namespace paw::panels {

struct RoomPopup {
  Panel* panel = nullptr;
  PopupChoice* popup = nullptr;
  kit::ButtonParts level, stack, time, previous, next, close;
};

// Builds the popup closed under `canvasRoot`; it becomes the UI manager's panelChoice.
RoomPopup BuildRoomPopup(engine::Object& canvasRoot, UIManager& ui);

// Opens the popup on a built room (a tap on the room in the world): it is filled for the room and shown
// through the UI manager. Does nothing before the popup is built or for a room not yet built.
void OpenRoom(Generator& room);

}  // namespace paw::panels
