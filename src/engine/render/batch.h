// The 2D batcher: everything flat that a frame shows (the interface, text, world sprites, a 3D view inside a
// panel) goes through it as quads in one dynamic vertex buffer, and is drawn with one shader in as few draw
// calls as the textures and clip rectangles allow. Each vertex carries a mode, so solid fills, pictures,
// masks, distance-field shapes and distance-field text mix freely within one call.
//
// One Batcher lives as long as the window's GL context. Each frame: Begin(view), any number of drawing
// calls, End(). Calls are drawn in order, back to front. Nothing allocates once the buffers have grown to
// the largest frame seen.
//
// Units are the game screen's (origin bottom left, y up); colours are straight RGBA in 0..1 and multiply
// whatever is drawn (their alpha is how a canvas group fades its children). Texture coordinates run 0..1
// over the texture with v = 0 at the picture's top row.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// ShapeStyle, the widget kit's box or ring, is the description the canvas's draw list carries.
#include "engine/canvas/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"

namespace engine {

// Maps local units to the screen (the canvas's rectangle transforms): the canvas's own map.
using Placement = Affine2;

// A region of a texture: min is the top-left corner, max the bottom-right (v counts down).
struct UvRect {
  glm::vec2 min{0};
  glm::vec2 max{1};
};

// What the batcher draws a vertex with.
enum class BatchMode : uint16_t {
  kSolid,     // the vertex colour
  kPicture,   // the picture texture (premultiplied RGBA) times the colour
  kMask,      // the field texture's red channel as coverage of the colour
  kShape,     // a rounded box or ring computed per pixel from its ShapeStyle
  kText,      // a distance-field glyph with its outline, from its TextStyle
  kTextDrop,  // the glyph's outlined silhouette in the style's drop colour (drawn below the glyph)
};

// A quad's four corners: lower left, upper left, upper right, lower right (the canvas's order).
struct Quad {
  std::array<glm::vec2, 4> position;
  std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)};
  std::array<glm::vec4, 4> colour{glm::vec4(1), glm::vec4(1), glm::vec4(1), glm::vec4(1)};
};

// How a glyph atlas's bytes map to distances, and how the glyph is dressed. A field byte v (0..255) means a
// distance of (v / 255 - fieldOnEdge) * fieldEmPerUnit ems, positive inside.
struct TextStyle {
  float grow = 0;  // ems the edge is grown by
  glm::vec4 outlineColour{0};
  float outlineWidth = 0;  // ems, outside the grown edge
  glm::vec4 dropColour{0};
  float dropOffset = 0;  // ems below the glyph; 0 draws no drop copy
  float fieldOnEdge = 128.0f / 255.0f;
  float fieldEmPerUnit = 255.0f / 128.0f * 12.0f / 48.0f;
  bool operator==(const TextStyle&) const = default;
};

// A laid-out glyph: a screen rectangle (including the field's margin) and where it lies on its page.
struct Glyph {
  glm::vec2 min{0};  // bottom-left corner, screen units
  glm::vec2 max{0};
  UvRect uv;
  glm::vec4 colour{1};
  float em = 0;          // the glyph's font size in screen units (places the drop copy)
  bool picture = false;  // a colour picture (emoji) from the picture texture, not a distance field
};

// Screen-aligned clip; drawing outside it is discarded. The default clips nothing.
struct BatchClip {
  glm::vec2 min{-1e30f};
  glm::vec2 max{1e30f};
  bool Clips() const { return min.x > -1e29f || min.y > -1e29f || max.x < 1e29f || max.y < 1e29f; }
  bool operator==(const BatchClip&) const = default;
};

// How screen units reach the bound framebuffer: the screen is `size` units and shows in `viewport` pixels
// (x, y from the framebuffer's bottom left).
struct BatchView {
  glm::vec2 size{1080, 1920};
  glm::ivec4 viewport{0, 0, 540, 960};
};

struct BatchStats {
  int drawCalls = 0;
  int quads = 0;
  int styles = 0;
};

class Batcher {
 public:
  // Throws ShaderError if the batch shader does not build.
  Batcher();
  ~Batcher();
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  void Begin(const BatchView& view);
  // Draws everything since Begin and leaves blending and scissoring off.
  void End();
  // Figures of the last End().
  const BatchStats& Stats() const { return stats_; }

  // State for what follows. A texture or clip change starts a new draw call only when it matters: a picture
  // texture change does not split solid shapes or text, and so on.
  void SetClip(const BatchClip& clip) { clip_ = clip; }
  void SetPicture(const Texture* texture) { picture_ = texture ? texture->Id() : 0; }
  void SetPicture(GLuint texture) { picture_ = texture; }
  void SetField(const Texture* texture) { field_ = texture ? texture->Id() : 0; }

  // Quads of solids, pictures or masks as they are; shapes and text need their styles, so they go through
  // Shape() and Text(), and this ignores those modes.
  void Draw(const Quad& quad, BatchMode mode);
  void Draw(std::span<const Quad> quads, BatchMode mode);

  void Solid(const Placement& at, glm::vec2 min, glm::vec2 max, glm::vec4 colour);
  void Picture(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, glm::vec4 colour = glm::vec4(1));
  // Nine pieces: corners keep their size, edges stretch along one axis, the middle along both. `border` is
  // left, bottom, right, top in local units, `uvBorder` the same borders as parts of the texture (0..1).
  void Sliced(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, glm::vec4 border, glm::vec4 uvBorder,
              glm::vec4 colour = glm::vec4(1));
  // Repeats the picture at `tileSize` from the lower-left corner; tiles at the far edges are cut.
  void Tiled(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, glm::vec2 tileSize,
             glm::vec4 colour = glm::vec4(1));
  // Shows `amount` (0..1) of the picture: from the left or the bottom, or clockwise from twelve o'clock.
  void Filled(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, FillMethod method, float amount,
              glm::vec4 colour = glm::vec4(1));
  void Shape(const Placement& at, glm::vec2 min, glm::vec2 max, const ShapeStyle& style,
             glm::vec4 colour = glm::vec4(1));
  // Draws the drop copies of all the glyphs first, then the glyphs, so no drop covers a neighbour.
  void Text(std::span<const Glyph> glyphs, const TextStyle& style, const Placement& at = {});
  // The two halves of Text(), for a text whose glyphs lie on several pages (set the page between calls).
  void TextDrops(std::span<const Glyph> glyphs, const TextStyle& style, const Placement& at = {});
  void TextGlyphs(std::span<const Glyph> glyphs, const TextStyle& style, const Placement& at = {});

 private:
  // Forgets what was queued for drawing: vertices, indices, commands and style rows.
  void ClearPending();
  struct Vertex;
  struct Command;
  uint16_t AddStyle(const float* texels, int count);
  uint16_t TextRow(const TextStyle& style);
  void Push(const Quad& quad, BatchMode mode, uint16_t style);
  void Flush();

  Program program_;
  Program plain_;  // for calls with no shapes or text
  GLuint array_ = 0;
  StreamBuffer vertexBuffer_{GL_ARRAY_BUFFER};
  StreamBuffer indexBuffer_{GL_ELEMENT_ARRAY_BUFFER};
  GLuint styleTexture_ = 0;
  int styleRowsAllocated_ = 0;
  BatchView view_;
  BatchClip clip_;
  GLuint picture_ = 0;
  GLuint field_ = 0;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Command> commands_;
  std::vector<glm::vec4> styles_;  // kStyleTexels a row
  ShapeStyle lastShape_;
  TextStyle lastText_;
  int lastShapeRow_ = -1;
  int lastTextRow_ = -1;
  BatchStats stats_;
  BatchStats building_;
};

}  // namespace engine
