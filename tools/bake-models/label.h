// Captions for the contact sheets, drawn with the game's own font when it is installed.
#pragma once

#include <string>

#include "gfx.h"

namespace bake {

// Draws `text` centred on x with its baseline at y, `pixels` high. Does nothing without the font.
void DrawLabel(Image& image, const std::string& text, int x, int y, float pixels, glm::u8vec4 colour);

}  // namespace bake
