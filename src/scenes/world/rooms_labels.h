// The rooms' names over the world: a screen-space layer under the panels with, for every room, its name in
// capitals over its far corner once it is built, and its name and build price over its middle while it waits
// to be built, each kept in place by the main camera every frame, and whole inside the screen's sides while its
// point is on the screen. Built with the rooms; lives as long as the scene.
#pragma once

#include <vector>

namespace engine {
class Object;
}

namespace paw {
class Generator;
class UIManager;
}  // namespace paw

namespace paw::rooms {

// Under `canvasRoot` (the root canvas's object), first among its children so the panels cover it. While the
// renovation banner of `ui` shows, the names are hidden.
void BuildRoomLabels(engine::Object& canvasRoot, const std::vector<Generator*>& rooms, const UIManager* ui = nullptr);

}  // namespace paw::rooms
