// A counter that every change which can alter what the canvas shows or where a finger lands raises
// (a rectangle, a graphic's look, a group's alpha, an enable or disable). A canvas compares it with the
// value it last built for, so an unchanged frame costs one comparison. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

void MarkCanvasChanged();
std::uint64_t CanvasChangeCount();

// A counter that a layout controller's coming or going raises (and the making of a rectangle, under which
// one may come), so that a canvas looks for its layouts again only after one.
void MarkCanvasLayoutsChanged();
std::uint64_t CanvasLayoutsCount();

}  // namespace engine
