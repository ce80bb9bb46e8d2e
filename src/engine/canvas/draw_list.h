// What the canvas asks the renderer to draw in one frame: an ordered list of items, back to front,
// each clipped to a screen rectangle. The canvas knows nothing of the graphics API; the renderer walks
// this list and batches consecutive items that share a kind, a texture and a clip. Positions are game
// screen units (origin bottom left, 1080 wide); colours are straight RGBA in 0..1 with every alpha of
// the hierarchy already multiplied in. The canvas rebuilds the list only when something changed and
// keeps its storage, so a steady frame allocates nothing; the renderer may read it until the next
// canvas update.
#pragma once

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

// The widget kit's rounded box, described from back to front: drop shadow, outline, lip, face with a
// vertical gradient, inner rim, gloss. Drawn by the renderer (for example with a distance field), so
// that it stays crisp at any size. Sizes are local units of the rectangle.
struct ShapeDraw {
  Affine2 transform;
  Rect rect;  // the face and its lip, without the outline
  float radius = 0;
  glm::vec4 faceTop{1};
  glm::vec4 faceBottom{1};
  glm::vec4 outlineColor{0};
  float outlineWidth = 0;  // grows outward from the rect
  glm::vec4 lipColor{0};
  float lipHeight = 0;             // the lip is the bottom band of the rect, below the face
  float faceSink = 0;              // how far the face is pushed down toward the lip (pressed)
  glm::vec4 rimColor{1, 1, 1, 0};  // inner rim: colour at the top; its alpha fades to rimBottomAlpha
  float rimBottomAlpha = 0;
  float rimWidth = 0;
  float glossHeight = 0;  // fraction of the face from its top that the gloss covers; 0 = none
  float glossTopAlpha = 0;
  float glossBottomAlpha = 0;
  glm::vec4 shadowColor{0};
  glm::vec2 shadowOffset{0};  // in local units, usually (0, -10)
  float shadowBlur = 0;       // sigma in local units
};

// A run of laid-out text; the text module that made the layout draws its glyphs.
struct TextDraw {
  const TextLayout* layout = nullptr;
  Affine2 transform;   // maps the layout's space (origin at the box's lower left) to the screen
  glm::vec4 color{1};  // multiplies every glyph's own colour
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
