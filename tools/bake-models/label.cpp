/*
 * Draws a caption glyph by glyph with stb_truetype: one pass over the text measures its width, a
 * second pastes each glyph's coverage as the alpha of a tile in the label's colour. The font is
 * read at the first call and kept for later ones.
 */
#include "label.h"

#include <fstream>
#include <iterator>
#include <vector>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace bake {

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

struct Font {
  std::vector<unsigned char> bytes;
  // Points into `bytes`, which must therefore stay unchanged after the constructor.
  stbtt_fontinfo info{};
  bool ready = false;
  Font() {
    std::ifstream in(kFontPath, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    ready = !bytes.empty() && stbtt_InitFont(&info, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0));
  }
};

}  // namespace

void DrawLabel(Image& image, const std::string& text, int x, int y, float pixels, glm::u8vec4 colour) {
  static const Font font;
  if (!font.ready) return;
  const float scale = stbtt_ScaleForPixelHeight(&font.info, pixels);
  float width = 0;
  for (unsigned char c : text) {
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&font.info, c, &advance, &bearing);
    width += advance * scale;
  }
  // Centred: a text 80 wide at x 200 starts at 160.
  float pen = x - width / 2;
  for (unsigned char c : text) {
    int advance, bearing, w, h, dx, dy;
    stbtt_GetCodepointHMetrics(&font.info, c, &advance, &bearing);
    unsigned char* glyph = stbtt_GetCodepointBitmap(&font.info, scale, scale, c, &w, &h, &dx, &dy);
    Image tile(w, h, {0, 0, 0, 0});
    for (int i = 0; i < w * h; ++i) tile.pixels[i] = {colour.r, colour.g, colour.b, glyph[i]};
    // The pen stays fractional and is cut to a pixel only here, so the error does not add up along
    // the text.
    image.Paste(tile, int(pen) + dx, y + dy);
    stbtt_FreeBitmap(glyph, nullptr);
    pen += advance * scale;
  }
}

}  // namespace bake
