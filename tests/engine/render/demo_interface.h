// A small interface drawn through the batcher for the renderer's tests and bench: kit-style buttons in
// their tones and states, a ring, a bar, a distance-field glyph with outline and drop. Positions are game
// screen units on a 1080 x 1920 screen.
#pragma once

#include <cstdint>

#include "engine/render/batch.h"

namespace engine::testing {

glm::vec4 Colour(uint32_t rgb, float alpha = 1);

struct Tone {
  uint32_t top, bottom, lip, line;
};
inline constexpr Tone kGreen{0x8FEB45, 0x32B42E, 0x1E8429, 0x124A20};
inline constexpr Tone kGold{0xFFE259, 0xFFA51F, 0xD26E0C, 0x66300A};
inline constexpr Tone kBlue{0x5CD2FF, 0x2587F2, 0x1A5AC0, 0x142A6B};
inline constexpr Tone kPurple{0xC590FF, 0x8848EE, 0x602EBD, 0x32166E};
inline constexpr Tone kRed{0xFF8678, 0xEE3853, 0xB01E45, 0x5C1132};
inline constexpr Tone kGrey{0xCBC6DA, 0xA09AB8, 0x7A7396, 0x4A4468};
inline constexpr Tone kCream{0xFFFDF6, 0xFFEDCE, 0xE0B586, 0x2A1848};

enum class ButtonState { kRest, kPressed, kLocked };

// The kit's button anatomy for a face of the given height.
ShapeStyle ButtonStyle(const Tone& tone, float height, ButtonState state = ButtonState::kRest);

// A field of a disc `radius` base pixels across a `cell`-pixel square, encoded as the text atlas encodes
// glyphs (48 pixels an em, 12 pixels of spread, 128 on the edge).
std::vector<uint8_t> DiscField(int cell, float radius);

// Draws the kit sheet: three rows of buttons, a ring, a bar and a toggle on a violet ground.
void DrawDemoInterface(Batcher& batcher);

}  // namespace engine::testing
