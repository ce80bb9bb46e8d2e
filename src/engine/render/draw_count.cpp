#include "engine/render/draw_count.h"

namespace engine {
namespace {

// Drawing happens on the GL context's one thread.
std::uint64_t drawCalls = 0;

}  // namespace

void CountDrawCall() { ++drawCalls; }

std::uint64_t DrawCalls() { return drawCalls; }

}  // namespace engine
