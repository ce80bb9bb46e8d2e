// A hotel level's navigation input as the bake writes it: the walkable floor as triangles and the boxes that
// nobody walks through, in world units. The game reads a level's file when it builds that level's NavMesh and
// keeps nothing of it afterwards. The file opens with kNavInputMagic and kNavInputVersion, then the vertices
// (x, y, z floats), the triangle indices and the obstacles (min and max corners), each as a counted array.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/nav/nav_mesh.h"

namespace engine {

inline constexpr uint32_t kNavInputMagic = 0x4e574150;  // "PAWN"
inline constexpr uint32_t kNavInputVersion = 1;

// Only the geometry travels; the agent's sizes stay those of NavBuildInput's defaults or the caller's.
std::vector<uint8_t> EncodeNavInput(const NavBuildInput& input);
// Throws ModelFormatError when the bytes are not a navigation input of this version, end early, carry more, or
// index a vertex that is not there.
NavBuildInput DecodeNavInput(std::span<const uint8_t> bytes);

NavBuildInput ReadNavInput(const std::string& path);
void WriteNavInput(const std::string& path, const NavBuildInput& input);

}  // namespace engine
