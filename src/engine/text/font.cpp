/*
 * Opens a font file twice, with FreeType for glyph images and with HarfBuzz for metrics and
 * shaping, and hands out results in em units so that callers can scale them to any text size.
 * Shape turns text into glyph indices, and Render turns such an index into a bitmap. Colour faces
 * give a shrunken copy of their bitmap; other faces go through the Flattener and
 * MakeDistanceField. Both libraries keep working state in the font's handles, which Shape and
 * Render overwrite on each call, so calls on one font must not overlap.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ot.h>
#include <hb.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "engine/text/distance_field.h"
#include "engine/text/glyph_cache.h"

namespace engine {

namespace {

// One FreeType library for every face; the game opens fonts on its one thread.
FT_Library Library() {
  // Made on the first call and kept for the whole run. A failure is kept too: later calls get null
  // again without another try, and Open then returns null.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) {
      spdlog::error("FreeType could not start");
      return static_cast<FT_Library>(nullptr);
    }
    return made;
  }();
  return library;
}

// Ligatures would merge letters that the caret and the tracking need apart.
const hb_feature_t* ShapingFeatures() {
  // Static because the caller receives a pointer to the array. Shape passes its length as a
  // literal 2, so a feature added here must be counted there as well.
  static hb_feature_t features[2];
  static bool made = [] {
    hb_feature_from_string("liga=0", -1, &features[0]);
    hb_feature_from_string("clig=0", -1, &features[1]);
    return true;
  }();
  (void)made;
  return features;
}

// Cuts an outline (26.6 fixed point pixels) into straight segments in pixels.
struct Flattener {
  std::vector<OutlineSegment> segments;
  float x = 0, y = 0;

  static constexpr float kFixed = 1.0f / 64.0f;
  static constexpr float kPiece = 1.5f;  // pixels a curve piece spans at most

  void LineTo(float nx, float ny) {
    // Skips steps of no length, which add nothing to the distance or the winding.
    if (nx != x || ny != y) segments.push_back({x, y, nx, ny});
    x = nx;
    y = ny;
  }
  // A length of 6 pixels gives 6 / 1.5 + 1 = 5 pieces. Short curves still get 2, and from 34.5
  // pixels on the count stays at 24.
  static int Pieces(float length) { return std::clamp(static_cast<int>(length / kPiece) + 1, 2, 24); }

  // Starts a contour without adding a segment. FreeType itself closes each contour with a line
  // back to its start, which the winding rule depends on. Like the other callbacks it returns 0,
  // as any other value would stop the walk.
  static int Move(const FT_Vector* to, void* self) {
    auto* f = static_cast<Flattener*>(self);
    f->x = to->x * kFixed;
    f->y = to->y * kFixed;
    return 0;
  }
  static int Line(const FT_Vector* to, void* self) {
    static_cast<Flattener*>(self)->LineTo(to->x * kFixed, to->y * kFixed);
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
    auto* f = static_cast<Flattener*>(self);
    const float x0 = f->x, y0 = f->y, cx = control->x * kFixed, cy = control->y * kFixed;
    const float x1 = to->x * kFixed, y1 = to->y * kFixed;
    // The path through the control point is at least as long as the curve, so the piece count errs
    // towards more pieces.
    const int n = Pieces(std::hypot(cx - x0, cy - y0) + std::hypot(x1 - cx, y1 - cy));
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / n, u = 1 - t;
      // At i == n, u is 0 and the point is exactly the curve's end, so the next segment joins
      // without a gap.
      f->LineTo(u * u * x0 + 2 * u * t * cx + t * t * x1, u * u * y0 + 2 * u * t * cy + t * t * y1);
    }
    return 0;
  }
  static int Cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* self) {
    auto* f = static_cast<Flattener*>(self);
    const float x0 = f->x, y0 = f->y, ax = c1->x * kFixed, ay = c1->y * kFixed, bx = c2->x * kFixed,
                by = c2->y * kFixed, x1 = to->x * kFixed, y1 = to->y * kFixed;
    const int n = Pieces(std::hypot(ax - x0, ay - y0) + std::hypot(bx - ax, by - ay) + std::hypot(x1 - bx, y1 - by));
    for (int i = 1; i <= n; ++i) {
      const float t = static_cast<float>(i) / n, u = 1 - t;
      f->LineTo(u * u * u * x0 + 3 * u * u * t * ax + 3 * u * t * t * bx + t * t * t * x1,
                u * u * u * y0 + 3 * u * u * t * ay + 3 * u * t * t * by + t * t * t * y1);
    }
    return 0;
  }
};

// The replacement box for characters no face has, for a face whose .notdef glyph is blank (which would
// hide the fault): a hollow rectangle as a distance field.
void MakeBoxField(float advanceEm, GlyphBitmap& out) {
  // An advance of 0.5 em gives a box 0.4 em wide; very narrow advances still get 0.3 em.
  const float boxW = std::max(0.3f, advanceEm * 0.8f) * kSdfBaseSize;
  const float boxH = 0.7f * kSdfBaseSize;
  const float stroke = 0.07f * kSdfBaseSize;
  out.width = static_cast<int>(std::ceil(boxW)) + 2 * kSdfSpread;
  out.height = static_cast<int>(std::ceil(boxH)) + 2 * kSdfSpread;
  out.pixels.resize(static_cast<size_t>(out.width) * out.height);
  const float cx = out.width * 0.5f, cy = out.height * 0.5f;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // Distance to the outer rectangle minus distance to the inner one: positive in the frame.
      float px = std::abs(x + 0.5f - cx), py = std::abs(y + 0.5f - cy);
      // Signed distance to a centred rectangle with these half sizes: positive outside, negative
      // inside. Taking absolute values first folds the four quadrants into one.
      auto box = [&](float hw, float hh) {
        float dx = px - hw, dy = py - hh;
        float outside = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
        return outside + std::min(std::max(dx, dy), 0.0f);
      };
      float outer = box(boxW * 0.5f, boxH * 0.5f);
      float inner = box(boxW * 0.5f - stroke, boxH * 0.5f - stroke);
      // Positive only where the pixel is inside the outer rectangle and outside the inner one,
      // which is the frame itself.
      float d = std::min(-outer, inner);
      float v = kSdfOnEdge + d / kSdfSpread * 128.0f;
      out.pixels[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
    }
  }
  out.pixelEm = 1.0f / kSdfBaseSize;
  // Centres the box in the advance, then steps back by the spread, since the bitmap starts that
  // far before the box. For an advance of 0.5 em the box itself begins at 0.05 em.
  out.left = (advanceEm - boxW / kSdfBaseSize) * 0.5f - static_cast<float>(kSdfSpread) / kSdfBaseSize;
  out.top = (boxH + kSdfSpread) / kSdfBaseSize;
}

}  // namespace

// Owns the library objects behind one font. Open can give up halfway, so the destructor releases
// only what was made.
struct Font::Handles {
  FT_Face face = nullptr;
  hb_blob_t* blob = nullptr;
  hb_face_t* hbFace = nullptr;
  hb_font_t* hbFont = nullptr;
  hb_buffer_t* buffer = nullptr;
  float strikePixels = 0;  // colour faces: the size of their one bitmap strike
  ~Handles() {
    if (buffer) hb_buffer_destroy(buffer);
    if (hbFont) hb_font_destroy(hbFont);
    if (hbFace) hb_face_destroy(hbFace);
    if (blob) hb_blob_destroy(blob);
    if (face) FT_Done_Face(face);
  }
};

// Defined here because destroying the handles needs their complete type.
Font::~Font() = default;

std::unique_ptr<Font> Font::Open(const std::string& path) {
  FT_Library library = Library();
  if (!library) return nullptr;
  std::unique_ptr<Font> font(new Font());
  font->path_ = path;
  font->handles_ = std::make_unique<Handles>();
  Handles& h = *font->handles_;
  // Face 0 of the file is used here and again for HarfBuzz below; both must name the same face, as
  // glyph indices from one are passed to the other.
  if (FT_New_Face(library, path.c_str(), 0, &h.face) != 0) {
    spdlog::warn("Font {} could not be opened", path);
    return nullptr;
  }
  font->colour_ = FT_HAS_COLOR(h.face);
  if (font->colour_) {
    // Bitmap strikes cannot be set to a free size, so the first one is selected and Render shrinks
    // its pictures.
    if (h.face->num_fixed_sizes < 1 || FT_Select_Size(h.face, 0) != 0) {
      spdlog::warn("Colour font {} has no bitmap size", path);
      return nullptr;
    }
    h.strikePixels = static_cast<float>(h.face->size->metrics.y_ppem);
  } else {
    // Width 0 means the same as the height. Outlines then load at the base size, which is why
    // Render divides by it to get ems.
    FT_Set_Pixel_Sizes(h.face, 0, kSdfBaseSize);
  }
  h.blob = hb_blob_create_from_file_or_fail(path.c_str());
  if (!h.blob) {
    spdlog::warn("Font {} could not be read for shaping", path);
    return nullptr;
  }
  h.hbFace = hb_face_create(h.blob, 0);
  h.hbFont = hb_font_create(h.hbFace);
  h.buffer = hb_buffer_create();
  // The HarfBuzz font keeps its default scale of one unit per font unit, so dividing by this turns
  // its values into ems.
  font->unitsPerEm_ = static_cast<float>(hb_face_get_upem(h.hbFace));
  hb_font_extents_t extents{};
  hb_font_get_h_extents(h.hbFont, &extents);
  font->ascender_ = extents.ascender / font->unitsPerEm_;
  // HarfBuzz gives the descender as negative below the baseline; it is stored as a positive depth.
  // With 1000 units per em, an ascender of 900, a descender of -300 and no gap, the line height is
  // 1.2.
  font->descender_ = -extents.descender / font->unitsPerEm_;
  font->lineHeight_ = (extents.ascender - extents.descender + extents.line_gap) / font->unitsPerEm_;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(h.face, FT_SFNT_OS2));
      os2 && os2->sCapHeight > 0) {
    font->capHeight_ = os2->sCapHeight / font->unitsPerEm_;
  } else {
    font->capHeight_ = font->ascender_ * 0.7f;
  }
  return font;
}

uint32_t Font::GlyphIndex(char32_t codePoint) const {
  hb_codepoint_t glyph = 0;
  // Glyph 0 is the face's .notdef, so 0 tells the caller that the face lacks the character.
  if (!hb_font_get_nominal_glyph(handles_->hbFont, codePoint, &glyph)) return 0;
  return glyph;
}

// Shapes the bytes from begin up to end and appends to `out`, leaving earlier runs in place.
void Font::Shape(std::string_view text, uint32_t begin, uint32_t end, std::vector<ShapedGlyph>& out) const {
  hb_buffer_t* buffer = handles_->buffer;
  hb_buffer_clear_contents(buffer);
  // The whole text goes in with the range marked, so that HarfBuzz sees the neighbouring
  // characters as context, and clusters come back as byte offsets into the whole text, not into
  // the range.
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), begin, static_cast<int>(end - begin));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // Fills in only what is still unset, the script and the language; the direction set above stays.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(handles_->hbFont, buffer, ShapingFeatures(), 2);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const float scale = 1.0f / unitsPerEm_;
  for (unsigned i = 0; i < count; ++i) {
    out.push_back({.glyph = infos[i].codepoint,
                   .cluster = infos[i].cluster,
                   .advance = positions[i].x_advance * scale,
                   .offsetX = positions[i].x_offset * scale,
                   .offsetY = positions[i].y_offset * scale});
  }
}

// Draws one glyph into `out`, which is emptied first. False means there is no picture, be it a
// failed load or a blank glyph such as a space.
bool Font::Render(uint32_t glyph, GlyphBitmap& out) const {
  FT_Face face = handles_->face;
  out = {};
  if (colour_) {
    if (FT_Load_Glyph(face, glyph, FT_LOAD_COLOR) != 0) return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA || bitmap.width == 0 || bitmap.rows == 0) return false;
    // Averages the strike's pixels (premultiplied, as FreeType gives them) down to the page's size.
    const float shrink = std::min(1.0f, kEmojiBaseSize / handles_->strikePixels);
    const int w = std::max(1, static_cast<int>(std::lround(bitmap.width * shrink)));
    const int h = std::max(1, static_cast<int>(std::lround(bitmap.rows * shrink)));
    out.width = w;
    out.height = h;
    out.pixels.assign(static_cast<size_t>(w) * h * 4, 0);
    const float stepX = static_cast<float>(bitmap.width) / w, stepY = static_cast<float>(bitmap.rows) / h;
    for (int y = 0; y < h; ++y) {
      // Each target pixel averages its own block of source pixels, at least one wide and high.
      // Going from 100 to 40 pixels the step is 2.5, so pixel 0 takes sources 0 and 1, and pixel 1
      // takes 2 to 4.
      const int sy0 = static_cast<int>(y * stepY), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) * stepY));
      for (int x = 0; x < w; ++x) {
        const int sx0 = static_cast<int>(x * stepX), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) * stepX));
        float sum[4] = {};
        int n = 0;
        for (int sy = sy0; sy < sy1 && sy < static_cast<int>(bitmap.rows); ++sy) {
          // The pitch is signed and may include padding, so rows are found through it and not
          // through the width.
          const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(sy) * bitmap.pitch;
          for (int sx = sx0; sx < sx1 && sx < static_cast<int>(bitmap.width); ++sx) {
            const uint8_t* p = row + sx * 4;  // B, G, R, A, premultiplied
            // Swaps blue and red, as the page stores R, G, B, A.
            sum[0] += p[2];
            sum[1] += p[1];
            sum[2] += p[0];
            sum[3] += p[3];
            ++n;
          }
        }
        uint8_t* dst = out.pixels.data() + (static_cast<size_t>(y) * w + x) * 4;
        for (int c = 0; c < 4; ++c) dst[c] = static_cast<uint8_t>(std::lround(sum[c] / std::max(n, 1)));
      }
    }
    const float pixelEm = 1.0f / handles_->strikePixels;
    // One target pixel covers more of the em after shrinking: a strike of 100 cut from 100 to 40
    // pixels gives 0.025 em a pixel. The bearings below are still in strike pixels and use the
    // unshrunk size.
    out.pixelEm = pixelEm * bitmap.width / w;
    out.left = face->glyph->bitmap_left * pixelEm;
    out.top = face->glyph->bitmap_top * pixelEm;
    return true;
  }

  // Unhinted outlines keep their true shape at every size the field is drawn at, and embedded
  // bitmaps are refused because only an outline can become a field.
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return false;
  // Must come before the check for blank glyphs, which would otherwise reject an empty .notdef.
  if (glyph == 0 && face->glyph->outline.n_points == 0) {
    hb_position_t advance = hb_font_get_glyph_h_advance(handles_->hbFont, 0);
    // Without a usable advance the box is made for half an em.
    MakeBoxField(advance > 0 ? advance / unitsPerEm_ : 0.5f, out);
    return true;
  }
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0) return false;
  Flattener flattener;
  // The last two values are FreeType's shift and delta; at 0 the coordinates arrive as plain 26.6
  // values, as kFixed expects.
  const FT_Outline_Funcs funcs{&Flattener::Move, &Flattener::Line, &Flattener::Conic, &Flattener::Cubic, 0, 0};
  if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &flattener) != 0) return false;
  DistanceField field;
  if (!MakeDistanceField(flattener.segments, kSdfSpread, field)) return false;
  out.width = field.width;
  out.height = field.height;
  out.pixels = std::move(field.pixels);
  out.pixelEm = 1.0f / kSdfBaseSize;
  // The field's corner is in pixels at the base size, with y up from the baseline, so one factor
  // turns both offsets into ems.
  out.left = field.left * out.pixelEm;
  out.top = field.top * out.pixelEm;
  return true;
}

}  // namespace engine
