// The batcher's shader sources, kept apart from its bookkeeping so that each reads on its own.
#pragma once

namespace engine {

// Texels of one style row in the batcher's style texture; the shader reads the same layout.
inline constexpr int kStyleTexels = 11;
inline constexpr int kTextStyleTexels = 3;

extern const char* const kBatchVertexShader;
extern const char* const kBatchFragmentShader;

}  // namespace engine
