// Constants: the rich-text fragments, unit vectors and named colours that every part of the game shares.
// Fixed for the life of the program.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace paw {

struct Constants {
  // Sprite 0 of a text's sprite sheet is the cash icon drawn in the text colour; sprite 1 is drawn tinted.
  static constexpr std::string_view cashSprite = "<sprite index=0> ";
  static constexpr std::string_view cashSpriteNoColor = "<sprite index=1 tint> ";
  static constexpr std::string_view stringSpace = " ";
  static constexpr std::string_view stringZero = "0";
  static constexpr std::string_view stringEmpty = "";
  static constexpr std::string_view stringCashSplitter = "<size=75%>.";
  static constexpr std::string_view stringCashCurrency = "<size=100%> ";
  static constexpr std::string_view stringDash = "-";
  static constexpr std::string_view stringDashSpaced = " - ";
  static constexpr std::string_view stringNewLine = "\n";

  // Left-handed, y up, +z forward.
  static constexpr glm::vec3 V3_one{1, 1, 1};
  static constexpr glm::vec3 V3_zero{0, 0, 0};
  static constexpr glm::vec3 V3_up{0, 1, 0};
  static constexpr glm::vec3 V3_down{0, -1, 0};
  static constexpr glm::vec3 V3_left{-1, 0, 0};
  static constexpr glm::vec3 V3_right{1, 0, 0};
  static constexpr glm::vec3 V3_back{0, 0, -1};
  static constexpr glm::vec3 V3_forward{0, 0, 1};
  static constexpr glm::vec2 V2_one{1, 1};
  static constexpr glm::vec2 V2_zero{0, 0};
  static constexpr glm::vec2 V2_up{0, 1};
  static constexpr glm::vec2 V2_down{0, -1};
  static constexpr glm::vec2 V2_left{-1, 0};
  static constexpr glm::vec2 V2_right{1, 0};

  // Colours are RGBA in 0..1.
  static constexpr glm::vec4 Color_black{0, 0, 0, 1};
  static constexpr glm::vec4 Color_clear{0, 0, 0, 0};
  static constexpr glm::vec4 Color_green{0, 1, 0, 1};
  static constexpr glm::vec4 Color_red{1, 0, 0, 1};
  static constexpr glm::vec4 Color_white{1, 1, 1, 1};
  static constexpr glm::vec4 Color_blue{0, 0, 1, 1};
  static constexpr glm::vec4 Color_cyan{0, 1, 1, 1};
  static constexpr glm::vec4 Color_gray{0.5f, 0.5f, 0.5f, 1};
  static constexpr glm::vec4 Color_grey{0.5f, 0.5f, 0.5f, 1};
  static constexpr glm::vec4 Color_magenta{1, 0, 1, 1};
  static constexpr glm::vec4 Color_yellow{1, 0.92f, 0.016f, 1};
};

}  // namespace paw
