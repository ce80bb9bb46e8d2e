// Draws sample texts with the game's fonts, atlases and icons on the CPU, as the interface would, so the
// bake can be looked at without a window: fill, grown edge, outline and the hard drop below it.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_layout.h"
#include "image_file.h"

namespace bake {

namespace {

constexpr float kOutlineEm = 0.095f;  // outline in the surface's line colour
constexpr float kDropEm = 0.07f;      // the outline repeated this much lower

struct Colour {
  float r, g, b, a;
};

Colour FromRgba(uint32_t rgba) {
  return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
          (rgba & 0xFF) / 255.0f};
}

class Canvas {
 public:
  Canvas(int width, int height) : image_{width, height, 4, std::vector<uint8_t>(size_t(width) * height * 4, 255)} {}

  void Gradient(int y0, int y1, uint32_t top, uint32_t bottom) {
    const Colour a = FromRgba(top), b = FromRgba(bottom);
    for (int y = y0; y < y1; ++y) {
      const float t = float(y - y0) / std::max(1, y1 - y0 - 1);
      for (int x = 0; x < image_.width; ++x) {
        uint8_t* p = Pixel(x, y);
        p[0] = uint8_t(255 * (a.r + (b.r - a.r) * t));
        p[1] = uint8_t(255 * (a.g + (b.g - a.g) * t));
        p[2] = uint8_t(255 * (a.b + (b.b - a.b) * t));
      }
    }
  }

  void Blend(int x, int y, Colour c, float coverage) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    uint8_t* p = Pixel(x, y);
    p[0] = uint8_t(p[0] + (255 * c.r - p[0]) * a);
    p[1] = uint8_t(p[1] + (255 * c.g - p[1]) * a);
    p[2] = uint8_t(p[2] + (255 * c.b - p[2]) * a);
  }

  uint8_t* Pixel(int x, int y) { return &image_.pixels[(size_t(y) * image_.width + x) * 4]; }
  Image& Picture() { return image_; }

 private:
  Image image_;
};

float SampleField(const engine::AtlasPage& page, float u, float v, const engine::GlyphQuad& q) {
  // Outside the glyph's own rectangle the field is "far outside".
  if (u < q.u0 || u > q.u1 || v < q.v0 || v > q.v1) return 0;
  const float fx = u * page.width - 0.5f, fy = v * page.height - 0.5f;
  const int x0 = std::clamp(int(std::floor(fx)), 0, page.width - 2),
            y0 = std::clamp(int(std::floor(fy)), 0, page.height - 2);
  const float tx = std::clamp(fx - x0, 0.0f, 1.0f), ty = std::clamp(fy - y0, 0.0f, 1.0f);
  const float a = page.Row(y0)[x0], b = page.Row(y0)[x0 + 1], c = page.Row(y0 + 1)[x0], d = page.Row(y0 + 1)[x0 + 1];
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

void SamplePicture(const engine::AtlasPage& page, float u, float v, float out[4]) {
  const int x = std::clamp(int(u * page.width), 0, page.width - 1),
            y = std::clamp(int(v * page.height), 0, page.height - 1);
  const uint8_t* p = page.Row(y) + x * 4;
  for (int i = 0; i < 4; ++i) out[i] = p[i] / 255.0f;
}

// Draws one layer of the laid-out text: 0 the drop, 1 the outline, 2 the fill.
void DrawLayer(Canvas& canvas, const engine::FontLibrary& fonts, const engine::LaidOutText& layout, float originX,
               float originY, uint32_t lineColour, int layer) {
  const int height = canvas.Picture().height;
  for (const engine::GlyphQuad& q : layout.quads) {
    const engine::AtlasPage& page = fonts.Pages()[q.page];
    const bool field = q.flags & engine::kGlyphSdf;
    if (!field && layer != 2) continue;
    const float drop = layer == 0 ? kDropEm * q.em : 0;
    const float left = originX + q.x, right = left + q.width;
    const float bottom = originY + q.y - drop, top = originY + q.y + q.height;
    for (int py = std::max(0, int(height - top)); py < std::min(height, int(height - bottom) + 1); ++py) {
      for (int px = std::max(0, int(left)); px < int(right) + 1; ++px) {
        const float bx = px + 0.5f, by = height - (py + 0.5f);
        const float s = (bx - left) / q.width;
        const float t = (originY + q.y + q.height - (by + drop)) / q.height;
        const float u = q.u0 + s * (q.u1 - q.u0), v = q.v0 + t * (q.v1 - q.v0);
        if (!field) {
          if (s < 0 || s > 1 || t < 0 || t > 1) continue;
          float c[4];
          SamplePicture(page, u, v, c);
          const Colour tint = FromRgba(q.color);
          const bool tinted = q.flags & engine::kGlyphTint;
          canvas.Blend(
              px, py,
              {c[0] * (tinted ? tint.r : 1), c[1] * (tinted ? tint.g : 1), c[2] * (tinted ? tint.b : 1), c[3] * tint.a},
              1);
          continue;
        }
        const float value = SampleField(page, u, v, q);
        // Pixels inside the grown edge: distance in ems times the size in pixels.
        const float distanceEm = (value - engine::kSdfOnEdge) / 128.0f * engine::kSdfSpread / engine::kSdfBaseSize;
        const float reach = q.grow + (layer == 2 ? 0 : kOutlineEm);
        const float coverage = std::clamp((distanceEm + reach) * q.em + 0.5f, 0.0f, 1.0f);
        if (coverage <= 0) continue;
        canvas.Blend(px, py, layer == 2 ? FromRgba(q.color) : FromRgba(lineColour), coverage);
      }
    }
  }
}

void DrawText(Canvas& canvas, engine::FontLibrary& fonts, std::string_view text, const engine::TextSettings& settings,
              float x, float y, float width, float height, uint32_t lineColour, bool outlined) {
  engine::LaidOutText layout;
  engine::LayOutText(fonts, text, settings, width, height, layout);
  for (int layer = outlined ? 0 : 2; layer < 3; ++layer) DrawLayer(canvas, fonts, layout, x, y, lineColour, layer);
  fmt::print("preview: {:.40}... size {:.1f}, {} lines, {}{}\n", text, layout.size, layout.lines.size(),
             layout.overflow ? "overflows" : "fits", layout.missingGlyph ? ", lacks a glyph" : "");
}

}  // namespace

int RenderPreview(const std::string& assetDir, const std::string& outPath) {
  engine::FontLibrary fonts;
  if (!fonts.Open(assetDir)) {
    fmt::print(stderr, "bake-ui: no fonts in {}\n", assetDir);
    return 1;
  }
  constexpr int kWidth = 1080, kHeight = 1700;
  Canvas canvas(kWidth, kHeight);
  canvas.Gradient(0, 1000, 0x2A8FECFF, 0x1A369CFF);        // a panel's gradient
  canvas.Gradient(1000, kHeight, 0xFFFDF6FF, 0xFFEDCEFF);  // cream box

  engine::TextSettings title;
  title.size = 88;
  title.horizontal = engine::HorizontalAlign::Centre;
  title.vertical = engine::VerticalAlign::Middle;
  DrawText(canvas, fonts, "PAWTALLOW HOTEL", title, 40, 1700 - 170, 1000, 140, 0x142A6BFF, true);

  engine::TextSettings label = title;
  label.size = 52;
  label.autoSize = true;
  label.minSize = 20;
  DrawText(canvas, fonts,
           "<sprite=0>1.25<size=75%>.50<size=100%> m  <sprite name=\"gem\"> 250  <sprite=1 tint><color=#00FF73>+12/s",
           label, 40, 1700 - 280, 1000, 90, 0x142A6BFF, true);
  DrawText(canvas, fonts, "A VERY LONG ROOM NAME THAT SHRINKS TO FIT ITS BUTTON", label, 190, 1700 - 380, 700, 80,
           0x142A6BFF, true);
  engine::TextSettings wave = title;
  wave.size = 66;
  DrawText(canvas, fonts, "<bounce>PLAY</bounce> <color=#FFD973>ÇA VA? STRASSE ÀÉÎÕÜ ŁŚŹ</color>", wave, 40, 1700 - 520,
           1000, 120, 0x142A6BFF, true);
  engine::TextSettings emoji = title;
  emoji.size = 52;
  DrawText(canvas, fonts, "Hungry 🍖 Sleepy 😴 Happy 🐶❤️", emoji, 40, 1700 - 650, 1000, 100, 0x142A6BFF,
           true);

  engine::TextSettings banner = title;
  banner.size = 60;
  DrawText(
      canvas, fonts,
      "<sprite name=gem> <size=150%><color=#FFFFFF>120<size=1>\n\n<size=100%><color=#FFFFFF><alpha=#aa>FROM OFFERS",
      banner, 40, 1700 - 960, 480, 260, 0x32166EFF, true);
  DrawText(canvas, fonts, "<bounce>PLAY</bounce>\n<size=55%><alpha=#99>2 LEFT TODAY", banner, 560, 1700 - 960, 480, 260,
           0x124A20FF, true);

  engine::TextSettings body;
  body.size = 38;
  body.grow = 0.011f;
  body.tracking = 0.014f;
  body.lineSpacing = 1.28f / 1.25f;
  body.color = 0x46285FFF;
  body.horizontal = engine::HorizontalAlign::Justified;
  DrawText(canvas, fonts,
           "Welcome to your own <b>dog hotel</b>! Guests arrive by taxi, try the <color=#1E8429>pool</color>, the "
           "<color=#D26E0C>garden trail</color> and the ball pit, and pay in cash <sprite=0> that you spend on "
           "upgrades. <size=75%><alpha=#99>Tap a guest to see its needs and mood.</alpha></size><br><br>"
           "<link=\"https://example.org\">Read the house rules</link>, or type a name: Zoë, Łukasz, Ærøskøbing, "
           "Straße. Unknown <tags> and a lone < stay as text; a missing glyph shows as a box: \u0F00.",
           body, 40, 40, 1000, 620, 0, false);
  engine::TextSettings plain = body;
  plain.richText = false;
  plain.horizontal = engine::HorizontalAlign::Left;
  DrawText(canvas, fonts, "Plain: <b>not bold</b> \xFF\xFE bad bytes", plain, 40, 20, 1000, 60, 0, false);
  if (!WritePng(outPath, canvas.Picture())) {
    fmt::print(stderr, "bake-ui: cannot write {}\n", outPath);
    return 1;
  }
  return 0;
}

}  // namespace bake
