// The sky's pieces: clouds of a few shapes (props, flat-bottomed, to drift along z), and the particle atlas of
// the weather and the road: a raindrop, a snowflake, a splash, an exhaust puff, a headlight's beam and a soft
// glow (a lit window's halo), white, to be tinted.
#pragma once

#include <string>
#include <vector>

#include "gfx.h"
#include "hotel_kit.h"

namespace bake {

// Cloud `shape` 0 (the round one, about 6 units wide), 1 (long, about 10) or 2 (small, about 4).
void CloudShape(Kit& k, int shape);
inline constexpr int kCloudShapes = 3;

struct AtlasCell {
  const char* name;
  int x, y, size;  // pixels from the top left
};

// The cells of the particle atlas, in the order drawn; every cell is square.
const std::vector<AtlasCell>& WeatherCells();
inline constexpr int kWeatherAtlasWidth = 384, kWeatherAtlasHeight = 256;
// The atlas, premultiplied RGBA (white times coverage), as the particle renderer blends it.
Image WeatherAtlas();
// The atlas as weather.png and its index weather.json (its size, each cell's uv rectangle, v from the top) in
// `folder`.
void WriteWeatherAtlas(const std::string& folder);

}  // namespace bake
