// Draws the canvas's draw list through the batcher, and keeps the GL copies of the text atlas pages (glyph
// fields, colour glyphs, the sprite sheet) in step with their CPU images. One CanvasRenderer lives as long
// as the window's GL context and the FontLibrary it mirrors.
//
// The draw list's texture ids of picture and view items are the app's to give out; `TextureOf` turns one into
// a GL texture name (0 draws the item as a plain colour). View items show render targets, whose rows start
// at the bottom, so their v is turned over here. A text item's glyphs come from `GlyphsOf`, which knows how
// the canvas's layout was made (the renderer does not look inside it).
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/canvas/draw_list.h"
#include "engine/render/batch.h"
#include "engine/render/texture.h"
#include "engine/text/atlas.h"
#include "engine/text/text_layout.h"

namespace engine {

// GL textures of atlas pages, one per page, created as pages appear and updated from their dirty rectangles.
// A page that refills itself (AtlasPage::refill) has a texture only while something draws from it.
class AtlasTextures {
 public:
  // A page that refills itself lets its texture go once nothing has drawn from it for this long.
  static constexpr double kIdleSeconds = 60;

  // Uploads what changed and marks the pages clean, at `seconds` of the clock that tells pages idle.
  void Sync(std::vector<AtlasPage>& pages, double seconds);
  // The same at the time of the last sync: a sync between two draws (the world's, before the canvas's) leaves
  // the clock where it was, so that a page used after it does not look long unused at the next.
  void Sync(std::vector<AtlasPage>& pages) { Sync(pages, now_); }
  // Null for a page not synced yet, or one that refills itself and is not made.
  const Texture* Page(size_t index) const {
    return index < textures_.size() && textures_[index] ? &textures_[index] : nullptr;
  }
  // The texture to draw a page with now: a page that refills itself is made if it has to be, and counts as
  // drawn from at the last sync's time.
  const Texture* Use(size_t index);

 private:
  void Clear(Texture& texture, int bytesPerPixel);
  void Refill(size_t index);
  std::vector<Texture> textures_;
  std::vector<double> used_;  // when each page was last drawn from
  std::vector<AtlasPage>* pages_ = nullptr;
  double now_ = 0;
  std::vector<uint8_t> staging_;  // the dirty rectangle, packed; a band of zeros for a page to clear
};

// The page textures of the app's canvas renderer, for a world layer that draws the interface's pictures in the
// world (null while there is none). The app that owns the renderer sets it and clears it before it goes.
void ShareCanvasPages(AtlasTextures* pages);
AtlasTextures* SharedCanvasPages();

// How the canvas's text is dressed when a text sets no outline or drop of its own.
struct CanvasTextLook {
  glm::vec4 outlineColour{0};
  float outlineWidth = 0;  // ems
  glm::vec4 dropColour{0};
  float dropOffset = 0;  // ems
};

class CanvasRenderer {
 public:
  using TextureOf = std::function<GLuint(uint32_t id)>;
  using GlyphsOf = std::function<std::span<const GlyphQuad>(const TextDraw& text)>;

  explicit CanvasRenderer(Batcher& batcher) : batcher_(batcher) {}

  // Syncs the pages, then draws the list back to front inside one Begin/End of the batcher. `seconds` drives
  // bouncing glyphs.
  void Draw(const DrawList& list, const BatchView& view, std::vector<AtlasPage>& pages, const TextureOf& textureOf,
            const GlyphsOf& glyphsOf, float seconds = 0, const CanvasTextLook& look = {});

  // Uploads what changed on the pages; Draw does it first too, but the world, drawn before the canvas, may
  // show the pages' pictures.
  void SyncPages(std::vector<AtlasPage>& pages) { atlas_.Sync(pages); }
  const AtlasTextures& Pages() const { return atlas_; }
  AtlasTextures& Pages() { return atlas_; }

 private:
  void DrawText(const TextDraw& text, std::span<const GlyphQuad> glyphs, float seconds, const CanvasTextLook& look);
  Batcher& batcher_;
  AtlasTextures atlas_;
  std::vector<Quad> quads_;
};

}  // namespace engine
