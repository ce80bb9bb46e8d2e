// A counter that every change which can alter what the canvas shows or where a finger lands raises
// (a rectangle, a graphic's look, a group's alpha, an enable or disable). A canvas compares it with the
// value it last built for, so an unchanged frame costs one comparison. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

void MarkCanvasChanged();
std::uint64_t CanvasChangeCount();

}  // namespace engine
