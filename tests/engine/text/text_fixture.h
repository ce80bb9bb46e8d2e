// The game's fonts and icon sheet, opened once for all text tests from the baked assets.
#pragma once

#include <gtest/gtest.h>

#include "engine/text/font_library.h"

namespace engine {

class TextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fonts_ = new FontLibrary();
    ASSERT_TRUE(fonts_->Open(PAWTALLOW_ASSET_DIR));
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }

  // A left-aligned text of `size` px, Bold, no tracking, unless the test changes it.
  static TextSettings Settings(float size = 40) {
    TextSettings settings;
    settings.size = size;
    settings.tracking = 0;
    return settings;
  }
  LaidOutText Lay(std::string_view text, const TextSettings& settings, float width, float height) {
    LaidOutText layout;
    LayOutText(*fonts_, text, settings, width, height, layout);
    return layout;
  }

  static inline FontLibrary* fonts_ = nullptr;
};

}  // namespace engine
