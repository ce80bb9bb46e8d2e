/*
 * Replays a draw list through the batcher in list order and keeps a texture for each atlas page
 * the glyphs are drawn from. Ordinary pages are uploaded during the sync, while pages that can
 * refill themselves get a texture only when a glyph asks for one. A sync has to come before such a
 * request, because it stores the page list and the clock that the request works with. The list is
 * held by pointer, so it must outlive its use here.
 */
#include "engine/render/canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

AtlasTextures* sharedPages = nullptr;

// Red is in the top byte and alpha in the lowest: 0xFF8000FF becomes about (1, 0.5, 0, 1). The
// shifts bind tighter than the masks, so no brackets are needed.
glm::vec4 Unpack(uint32_t rgba) {
  return glm::vec4(rgba >> 24 & 255, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255) / 255.0f;
}

BatchClip ClipOf(const ClipRect& c) { return c.Clips() ? BatchClip{c.min, c.max} : BatchClip{}; }

}  // namespace

void ShareCanvasPages(AtlasTextures* pages) { sharedPages = pages; }
AtlasTextures* SharedCanvasPages() { return sharedPages; }

// A page without pixels of its own starts clear, cleared a band of rows at a time so that no page-sized
// buffer of zeros is made for it.
void AtlasTextures::Clear(Texture& texture, int bytesPerPixel) {
  // A page 100 rows high is cleared in bands of 32, 32, 32 and 4. For a page 1024 wide with 4
  // bytes a pixel the band takes 128 KiB. The assign also overwrites whatever an earlier dirty
  // rectangle left in the buffer.
  constexpr int kBand = 32;
  staging_.assign(static_cast<size_t>(texture.Width()) * kBand * bytesPerPixel, 0);
  for (int y = 0; y < texture.Height(); y += kBand)
    texture.Update(0, y, texture.Width(), std::min(kBand, texture.Height() - y), staging_.data());
}

namespace {

TextureFormat FormatOf(const AtlasPage& page) {
  return page.BytesPerPixel() == 4 ? TextureFormat::Rgba8 : TextureFormat::R8;
}

// Uploads the blocks blitted since the last sync and lets them go.
void UploadPending(Texture& texture, AtlasPage& page) {
  for (const AtlasPage::Block& block : page.pending)
    texture.Update(block.x, block.y, block.w, block.h, block.pixels.data());
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<AtlasPage::Block>().swap(page.pending);
}

}  // namespace

// Each page takes one of two ways: a page with a refill only keeps an existing texture current or
// drops it, while any other is created, patched or left alone as needed. Both ways end with the
// page marked uploaded.
void AtlasTextures::Sync(std::vector<AtlasPage>& pages, double seconds) {
  pages_ = &pages;
  now_ = seconds;
  textures_.resize(std::max(textures_.size(), pages.size()));
  // A page first seen in this sync counts as used now, so it gets a whole idle spell before it can
  // be dropped.
  used_.resize(textures_.size(), seconds);
  for (size_t i = 0; i < pages.size(); ++i) {
    AtlasPage& page = pages[i];
    const int bytes = page.BytesPerPixel();
    Texture& texture = textures_[i];
    if (page.refill) {
      // A texture last drawn from at second 10 is dropped by the first sync after second 70. The
      // next Use makes it again.
      if (texture && seconds - used_[i] > kIdleSeconds) texture = Texture();
      // What was blitted while the page had no texture is made again by its refill.
      if (texture) UploadPending(texture, page);
      std::vector<AtlasPage::Block>().swap(page.pending);
      std::vector<uint8_t>().swap(page.pixels);
      page.MarkUploaded();
      continue;
    }
    // A missing texture or a changed size means the whole page goes up, so its dirty rectangle
    // need not be looked at.
    if (!texture || texture.Width() != page.width || texture.Height() != page.height) {
      // Colour pages hold premultiplied colour, as the batcher blends it, so a page goes up as it is: the
      // interface's sheet is tens of megabytes, and a copy of it would cost the first frame dearly.
      texture =
          Texture(page.width, page.height, FormatOf(page), page.pixels.empty() ? nullptr : page.pixels.data(), {});
      if (page.pixels.empty()) Clear(texture, bytes);
    } else if (!page.dirty.Empty() && page.keepsPixels) {
      const AtlasRect& r = page.dirty;
      // The rectangle's rows are packed without gaps, since the page's own rows are as wide as the
      // page. The far edges are exclusive: x 10 to 14 and y 3 to 5 at 4 bytes a pixel make 4 * 2 *
      // 4 = 32 bytes.
      staging_.resize(static_cast<size_t>(r.Width()) * r.Height() * bytes);
      for (int y = r.y0; y < r.y1; ++y)
        std::memcpy(staging_.data() + static_cast<size_t>(y - r.y0) * r.Width() * bytes, page.Row(y) + r.x0 * bytes,
                    static_cast<size_t>(r.Width()) * bytes);
      texture.Update(r.x0, r.y0, r.Width(), r.Height(), staging_.data());
    }
    // Blocks go up after the page's image or its clearing, which would otherwise wipe them out.
    UploadPending(texture, page);
    page.MarkUploaded();
    // Once these pixels are gone, a texture that has to be created again starts clear unless the
    // page has been given pixels anew.
    if (page.uploadOnce || !page.keepsPixels) std::vector<uint8_t>().swap(page.pixels);
  }
}

// Makes the whole content of a page again through its own callback. Sync must have run, and the
// caller has checked the index and that the callback is set.
void AtlasTextures::Refill(size_t index) {
  AtlasPage& page = (*pages_)[index];
  // Older blocks are dropped before the callback runs, so that what is pending afterwards is only
  // what it blitted itself.
  std::vector<AtlasPage::Block>().swap(page.pending);
  page.refill(page);
  // The callback may fill `pixels` completely or only queue blocks. Anything short of a full image
  // is not read as one, which would run past its end; the texture is cleared and the blocks are
  // laid on it.
  const bool whole = page.pixels.size() == static_cast<size_t>(page.width) * page.height * page.BytesPerPixel();
  Texture texture(page.width, page.height, FormatOf(page), whole ? page.pixels.data() : nullptr, {});
  if (!whole) Clear(texture, page.BytesPerPixel());
  UploadPending(texture, page);
  std::vector<uint8_t>().swap(page.pixels);
  page.MarkUploaded();
  textures_[index] = std::move(texture);
}

// Before the first sync, for an index out of range or for an ordinary page this is just Page,
// which may give null.
const Texture* AtlasTextures::Use(size_t index) {
  if (!pages_ || index >= textures_.size() || index >= pages_->size() || !(*pages_)[index].refill) return Page(index);
  if (!textures_[index]) Refill(index);
  // Without this stamp a page drawn every frame would still look idle to Sync.
  used_[index] = now_;
  return Page(index);
}

void CanvasRenderer::Draw(const DrawList& list, const BatchView& view, std::vector<AtlasPage>& pages,
                          const TextureOf& textureOf, const GlyphsOf& glyphsOf, float seconds,
                          const CanvasTextLook& look) {
  // Comes before any item, since the glyph drawing below asks for page textures as of this sync.
  atlas_.Sync(pages, seconds);
  batcher_.Begin(view);
  for (const DrawItem& item : list.items) {
    batcher_.SetClip(ClipOf(item.clip));
    switch (item.kind) {
      case DrawItem::Kind::kMesh:
      case DrawItem::Kind::kView: {
        GLuint texture = item.texture ? textureOf(item.texture) : 0;
        bool flip = item.kind == DrawItem::Kind::kView;
        quads_.clear();
        // `count` is in quads, of four vertices each: with first 8, quad 2 reads vertices 16 to
        // 19.
        for (uint32_t q = 0; q < item.count; ++q) {
          Quad quad;
          for (int corner = 0; corner < 4; ++corner) {
            const DrawVertex& v = list.vertices[item.first + q * 4 + corner];
            quad.position[corner] = v.position;
            quad.uv[corner] = flip ? glm::vec2(v.uv.x, 1 - v.uv.y) : v.uv;
            quad.colour[corner] = v.color;
          }
          quads_.push_back(quad);
        }
        batcher_.SetPicture(texture);
        batcher_.Draw(quads_, texture ? BatchMode::kPicture : BatchMode::kSolid);
        break;
      }
      case DrawItem::Kind::kShape: {
        const ShapeDraw& shape = list.shapes[item.first];
        batcher_.Shape(shape.transform, shape.rect.min, shape.rect.Max(), shape.style);
        break;
      }
      case DrawItem::Kind::kText: {
        const TextDraw& text = list.texts[item.first];
        // An empty callback is allowed and leaves texts undrawn.
        if (glyphsOf) DrawText(text, glyphsOf(text), seconds, look);
        break;
      }
    }
  }
  batcher_.End();
}

void CanvasRenderer::DrawText(const TextDraw& text, std::span<const GlyphQuad> glyphs, float seconds,
                              const CanvasTextLook& look) {
  const Placement& at = text.transform;
  // Drops of the whole text first, then its glyphs, so that no drop covers a neighbour.
  for (int pass = 0; pass < 2; ++pass)
    for (const GlyphQuad& q : glyphs) {
      const Texture* page = atlas_.Use(q.page);
      if (!page) continue;
      bool field = q.flags & kGlyphSdf;
      // Drops are made from a distance field, so glyphs that are plain pictures appear in the
      // second pass only.
      if (pass == 0 && !field) continue;
      glm::vec4 colour = Unpack(q.color) * text.color;
      // A picture glyph that takes no tint keeps its own colours and follows the text's fade
      // through alpha alone.
      if (!field && !(q.flags & kGlyphTint)) colour = glm::vec4(1, 1, 1, colour.a);
      float lift =
          (q.flags & kGlyphBounce) ? kBounceAmplitudeEm * q.em * std::sin(seconds * kBounceSpeed + q.bouncePhase) : 0;
      Glyph g{{q.x, q.y + lift},
              {q.x + q.width, q.y + q.height + lift},
              {{q.u0, q.v0}, {q.u1, q.v1}},
              colour,
              q.em,
              !field};
      // A text that sets its own outline or drop wears it; the others take the common look.
      const bool own = text.outlineWidth > 0 || text.dropOffset > 0;
      // The choice covers outline and drop together: a text with an outline width of 0.05 and a
      // drop offset of 0 gets no drop, even when the common look has one.
      TextStyle style{.grow = q.grow,
                      .outlineColour = own ? text.outlineColour : look.outlineColour,
                      .outlineWidth = own ? text.outlineWidth : look.outlineWidth,
                      .dropColour = own ? text.dropColour : look.dropColour,
                      .dropOffset = own ? text.dropOffset : look.dropOffset};
      if (field)
        batcher_.SetField(page);
      else
        batcher_.SetPicture(page);
      if (pass == 0)
        batcher_.TextDrops({&g, 1}, style, at);
      else
        batcher_.TextGlyphs({&g, 1}, style, at);
    }
}

}  // namespace engine
