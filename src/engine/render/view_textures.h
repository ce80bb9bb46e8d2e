// The render targets that panels show as 3D views inside the interface (a RawImage's target): each is
// given an id of its own, out of the range of atlas pages, which the app's canvas drawing turns back into
// its GL texture. Ids are handed out for the life of the program; the registry holds no GL objects, only
// the names their owners register and withdraw.
#pragma once

#include <cstdint>

#include "engine/render/gl.h"

namespace engine {

inline constexpr std::uint32_t kFirstViewTextureId = 0x40000000u;

// A new id for a view; 0 is never given.
std::uint32_t NewViewTextureId();
// Points the id at a texture (0 withdraws it, and the view then draws as a plain colour).
void SetViewTexture(std::uint32_t id, GLuint texture);
bool IsViewTextureId(std::uint32_t id);
// The texture an id points at, or 0.
GLuint ViewTexture(std::uint32_t id);

}  // namespace engine
