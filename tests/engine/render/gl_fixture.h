// One off-screen GL context for all the renderer's tests, made on first use, and where their pictures go.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <glm/vec4.hpp>

#include "engine/render/image.h"
#include "engine/window/offscreen_context.h"

namespace engine::testing {

// Null when the machine has no GLES 3 off screen; the error is in `Error()`.
inline OffscreenContext* Context() {
  static std::string error;
  static std::unique_ptr<OffscreenContext> context = OffscreenContext::Create(error);
  if (context) context->MakeCurrent();
  return context.get();
}

class GlTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(Context(), nullptr) << "the renderer's tests need an off-screen GLES 3 context"; }
};

// Pictures the tests draw, kept in the build folder so a person can look at them.
inline std::string PicturePath(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(PAWTALLOW_ASSET_DIR).parent_path() / "test-pictures";
  std::filesystem::create_directories(folder);
  return (folder / (name + ".png")).string();
}

inline glm::ivec4 Rgba(glm::u8vec4 pixel) { return glm::ivec4(pixel); }

// Hex colour as 0..255 channels.
inline glm::ivec4 Hex(uint32_t rgb, int alpha = 255) {
  return {static_cast<int>(rgb >> 16 & 255), static_cast<int>(rgb >> 8 & 255), static_cast<int>(rgb & 255), alpha};
}

// Whether two colours are within `tolerance` on every channel.
inline ::testing::AssertionResult Near(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 3) {
  glm::ivec4 d = glm::abs(actual - expected);
  if (d.r <= tolerance && d.g <= tolerance && d.b <= tolerance && d.a <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << "), wanted (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ") within " << tolerance;
}

}  // namespace engine::testing
