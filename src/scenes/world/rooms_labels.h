// The rooms' names over the world: a screen-space layer under the panels with, for every room, its name in
// capitals and, while it waits to be built, its build price, each kept over the room's floor by the main
// camera every frame. Built with the rooms; lives as long as the scene.
#pragma once

#include <vector>

namespace engine {
class Object;
}

namespace paw {
class Generator;
}

namespace paw::rooms {

// Under `canvasRoot` (the root canvas's object), first among its children so the panels cover it.
void BuildRoomLabels(engine::Object& canvasRoot, const std::vector<Generator*>& rooms);

}  // namespace paw::rooms
