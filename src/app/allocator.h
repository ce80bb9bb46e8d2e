// The game's use of the C library's allocator. A load frees much of what it built with, and the allocator
// holds on to those pages unless asked to give them back; the game asks once a scene has loaded and drawn,
// and once a minute after.
#pragma once

namespace paw::app {

// Keeps the allocator to two arenas for all the threads: the loaders' and the graphics driver's workers would
// each hold an arena of their own, with free pages in each that the game never reuses. Call it before any
// thread is started.
void LimitAllocatorArenas();

// Hands the free pages the allocator holds back to the system: a few milliseconds, for after a load and now and
// then after.
void TrimAllocator();

}  // namespace paw::app
