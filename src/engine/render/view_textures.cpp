/*
 * Hands out ascending ids for views and keeps a map from each id to the GL texture name registered
 * for it.
 */
#include "engine/render/view_textures.h"

#include <unordered_map>

namespace engine {
namespace {

std::uint32_t gNextId = kFirstViewTextureId;
std::unordered_map<std::uint32_t, GLuint>& Textures() {
  static std::unordered_map<std::uint32_t, GLuint> textures;
  return textures;
}

}  // namespace

std::uint32_t NewViewTextureId() { return gNextId++; }

// A withdrawn id loses its entry, so lookups treat it like one that never had a texture.
void SetViewTexture(std::uint32_t id, GLuint texture) {
  if (texture == 0)
    Textures().erase(id);
  else
    Textures()[id] = texture;
}

bool IsViewTextureId(std::uint32_t id) { return id >= kFirstViewTextureId; }

GLuint ViewTexture(std::uint32_t id) {
  const auto found = Textures().find(id);
  return found == Textures().end() ? 0 : found->second;
}

}  // namespace engine
