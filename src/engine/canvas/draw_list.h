// What the canvas asks the renderer to draw in one frame: an ordered list of items, back to front,
// each clipped to a screen rectangle. The canvas knows nothing of the graphics API; the renderer walks
// this list and batches consecutive items that share a kind, a texture and a clip. Positions are game
// screen units (origin bottom left, 1080 wide); colours are straight RGBA in 0..1 with every alpha of
// the hierarchy already multiplied in. The canvas rebuilds the list only when something changed and
// keeps its storage, so a steady frame allocates nothing; the renderer may read it until the next
// canvas update.
#pragma once

#include <stdint.h>

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/canvas/rect_layout.h"

namespace engine {

class TextLayout;

// A 2D affine map from an element's local space to the screen: p' = origin + x * p.x + y * p.y. An
// element turned about the screen's x or y axis shows foreshortened, which this still describes.
struct Affine2 {
  glm::vec2 x{1, 0};
  glm::vec2 y{0, 1};
  glm::vec2 origin{0};
  glm::vec2 Apply(glm::vec2 p) const { return origin + x * p.x + y * p.y; }
};

// Screen-aligned; what lies outside is not drawn. The default clips nothing.
struct ClipRect {
  static constexpr float kFar = std::numeric_limits<float>::max();
  glm::vec2 min{-kFar};
  glm::vec2 max{kFar};
  bool Clips() const { return min.x > -kFar || max.x < kFar; }
  bool operator==(const ClipRect&) const = default;
};

struct DrawVertex {
  glm::vec2 position;
  glm::vec2 uv;  // 0..1 over the texture's page
  glm::vec4 color;
};

// The widget kit's box, back to front: soft drop shadow, outline, lip (the darker bottom band), face with a
// vertical gradient, inner rim, gloss over the face's top, glint at the top left. Sizes are local units.
// With ringThickness above zero it is a ring (or an arc of it) inside the rectangle instead: face gradient,
// outline and shadow apply, lip, rim and gloss do not. The 2D batcher draws exactly this description.
struct ShapeStyle {
  static constexpr float kPill = 1e6f;  // a radius this large makes the ends round (clamped to half the height)
  float radius = 0;
  glm::vec4 faceTop{1};
  glm::vec4 faceBottom{1};
  glm::vec4 outlineColour{0};
  float outlineWidth = 0;  // grows outward from the rectangle
  glm::vec4 lipColour{0};
  float lipHeight = 0;              // the bottom band of the rectangle, below the face
  float faceSink = 0;               // pressed: the top comes down this far and the lip shrinks by as much
  glm::vec4 rimColour{1, 1, 1, 0};  // inside the face's edge; its alpha at the top fades to rimBottomAlpha
  float rimBottomAlpha = 0;
  float rimWidth = 0;
  float glossHeight = 0;  // part of the face, from its top, that the gloss covers (0.44 in the kit); 0 = none
  float glossTopAlpha = 0;
  float glossBottomAlpha = 0;
  float glint = 0;  // alpha of the small highlight at the face's top left
  glm::vec4 shadowColour{0};
  glm::vec2 shadowOffset{0};  // usually (0, -10)
  float shadowBlur = 0;       // Gaussian sigma; 0 gives a hard shadow
  float ringThickness = 0;
  float ringAmount = 1;        // part of the full turn drawn, 0..1, with round caps
  float ringStartDegrees = 0;  // where the arc starts, clockwise from twelve o'clock
  bool operator==(const ShapeStyle&) const = default;
};

// How a filled picture shows part of itself (the canvas's Image and the batcher's Filled).
enum class FillMethod : uint8_t { kHorizontal, kVertical, kRadial360 };

// A shape placed on the screen; its colours already carry the alpha of the groups above it.
struct ShapeDraw {
  Affine2 transform;
  Rect rect;  // the face and its lip, without the outline, in local units
  ShapeStyle style;
};

// A run of laid-out text; the text module that made the layout draws its glyphs.
struct TextDraw {
  const TextLayout* layout = nullptr;
  Affine2 transform;   // maps the layout's space (origin at the box's lower left) to the screen
  glm::vec4 color{1};  // multiplies every glyph's own colour
  glm::vec4 outlineColour{0};
  float outlineWidth = 0;  // em
  glm::vec4 dropColour{0};
  float dropOffset = 0;  // em below the glyph
};

struct DrawItem {
  enum class Kind : std::uint8_t {
    kMesh,   // quads of `vertices`, textured by an atlas page (texture 0: plain colour)
    kShape,  // shapes[index]
    kText,   // texts[index]
    kView,   // quads of `vertices` showing render target `texture` (a 3D view inside a panel)
  };
  Kind kind = Kind::kMesh;
  std::uint32_t texture = 0;
  // kMesh and kView: first vertex and number of quads (four vertices each: lower left, upper left,
  // upper right, lower right). kShape and kText: index into their vector, count 1.
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  ClipRect clip;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<DrawVertex> vertices;
  std::vector<ShapeDraw> shapes;
  std::vector<TextDraw> texts;
  // Raised each time the list is rebuilt, so a renderer can keep its uploaded buffers otherwise.
  std::uint64_t version = 0;

  void Clear() {
    items.clear();
    vertices.clear();
    shapes.clear();
    texts.clear();
  }
};

}  // namespace engine
