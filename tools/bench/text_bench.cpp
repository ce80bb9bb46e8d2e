// Text: the cost of making a distance-field glyph (the time column is per glyph; why the common ones are baked), of
// laying out a paragraph, and of a refresh that finds its text unchanged (should be next to nothing).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace {

const std::string kAssets = PAWTALLOW_ASSET_DIR;
constexpr const char* kParagraph =
    "Welcome to your own <b>dog hotel</b>! Guests arrive by taxi, try the <color=#1E8429>pool</color>, the garden "
    "trail and the ball pit, and pay in cash <sprite=0> that you spend on upgrades. <size=75%>Tap a guest to see "
    "its needs and mood.</size>";

engine::FontLibrary& Fonts() {
  static engine::FontLibrary* fonts = [] {
    auto* made = new engine::FontLibrary();
    made->Open(kAssets);
    return made;
  }();
  return *fonts;
}

void BM_TextDistanceFieldGlyph(benchmark::State& state) {
  std::unique_ptr<engine::Font> font = engine::Font::Open(kAssets + "/fonts/Quicksand-Bold.ttf");
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  engine::GlyphBitmap bitmap;
  char32_t c = 'A';
  for (auto _ : state) {
    benchmark::DoNotOptimize(font->Render(font->GlyphIndex(c), bitmap));
    c = c == 'z' ? 'A' : c + 1;
  }
}
BENCHMARK(BM_TextDistanceFieldGlyph)->Unit(benchmark::kMillisecond);

// Emoji are never baked: each is the colour bitmap scaled down once, the first time a text shows it.
void BM_TextEmojiGlyph(benchmark::State& state) {
  std::unique_ptr<engine::Font> font = engine::Font::Open(kAssets + "/fonts/NotoColorEmoji.ttf");
  if (!font) {
    state.SkipWithError("no emoji font");
    return;
  }
  engine::GlyphBitmap bitmap;
  char32_t c = 0x1F600;
  for (auto _ : state) {
    benchmark::DoNotOptimize(font->Render(font->GlyphIndex(c), bitmap));
    c = c == 0x1F64F ? 0x1F600 : c + 1;
  }
}
BENCHMARK(BM_TextEmojiGlyph)->Unit(benchmark::kMillisecond);

void BM_TextLayOutParagraph(benchmark::State& state) {
  engine::TextSettings settings;
  settings.size = 38;
  settings.horizontal = engine::HorizontalAlign::Justified;
  engine::LaidOutText layout;
  for (auto _ : state) {
    engine::LayOutText(Fonts(), kParagraph, settings, 1000, 600, layout);
    benchmark::DoNotOptimize(layout.quads.data());
  }
  state.counters["quads"] = static_cast<double>(layout.quads.size());
}
BENCHMARK(BM_TextLayOutParagraph)->Unit(benchmark::kMicrosecond);

void BM_TextCachedRelayout(benchmark::State& state) {
  engine::TextBlock block;
  block.SetBox(1000, 600);
  block.SetText(kParagraph);
  block.Layout(Fonts());
  const std::string same = kParagraph;
  for (auto _ : state) {
    block.SetText(same);
    benchmark::DoNotOptimize(&block.Layout(Fonts()));
  }
  state.counters["layouts"] = static_cast<double>(block.Version());
}
BENCHMARK(BM_TextCachedRelayout);

}  // namespace
