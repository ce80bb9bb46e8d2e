/*
 * Collects drawing calls as vertices, indices and commands in memory, and sends them to GL
 * together at End(), or earlier when the style rows run out. All the drawing helpers end in
 * Push(), which extends the last command or opens a new one, reading the clip and textures set at
 * that moment; these must therefore be set before the quads they apply to. Shape and text
 * parameters go into rows of a float texture, and vertices carry the row number. Flush() uploads
 * everything and replays the commands in order, so later quads cover earlier ones.
 */
#include "engine/render/batch.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/batch_shader.h"
#include "engine/render/draw_count.h"

namespace engine {

// Fields add up to 8 + 8 + 4 + 2 + 2 = 24 bytes without padding, and the attribute layout in the
// constructor must follow any change.
struct Batcher::Vertex {
  glm::vec2 position;
  glm::vec2 uv;  // texture coordinates, or a shape's local point from its centre
  std::array<uint8_t, 4> colour;
  uint16_t mode;
  uint16_t style;
};

// A run of indices for one glDrawElements call. A texture slot still at 0 is open: a later quad
// can claim it without splitting the run.
struct Batcher::Command {
  uint32_t firstIndex;
  uint32_t indexCount;
  GLuint picture;  // 0 while nothing in the call samples it
  GLuint field;
  BatchClip clip;
  bool plain;  // only solids, pictures and masks
};

namespace {

// Styles in one flush; a frame that needs more is drawn in several flushes.
constexpr int kMaxStyleRows = 4096;
// The style texture's first height, doubled as needed.
constexpr int kFirstStyleRows = 64;
// Beyond its outline, shadow and blur a shape's quad reaches this far, so its anti-aliased edge is whole.
constexpr float kEdgeMargin = 4;
// Three sigmas hold all but a trace of a Gaussian.
constexpr float kBlurReach = 3;
// More tiles than this in one call is a mistake in the tile size; the rest are dropped.
constexpr int kMaxTiles = 4096;

// Clamping comes first so the cast cannot overflow a byte; the added half turns truncation into
// rounding, so 0.5 becomes 128 and 1 stays 255.
std::array<uint8_t, 4> Pack(glm::vec4 colour) {
  glm::vec4 c = glm::clamp(colour, 0.0f, 1.0f) * 255.0f + 0.5f;
  return {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b), static_cast<uint8_t>(c.a)};
}

bool UsesPicture(BatchMode mode) { return mode == BatchMode::kPicture; }
// Solids and shapes need neither texture, so no texture change can split them off.
bool UsesField(BatchMode mode) {
  return mode == BatchMode::kMask || mode == BatchMode::kText || mode == BatchMode::kTextDrop;
}

// Each corner is mapped by itself, so a rotated or mirrored placement works. The corner order is
// the one Push() builds its triangles from.
Quad RectQuad(const Placement& at, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 colour) {
  Quad q;
  q.position = {at.Apply(min), at.Apply({min.x, max.y}), at.Apply(max), at.Apply({max.x, min.y})};
  // uvMin is the top-left of the picture, so the lower corners take uvMax.y.
  q.uv = {glm::vec2(uvMin.x, uvMax.y), uvMin, glm::vec2(uvMax.x, uvMin.y), uvMax};
  q.colour.fill(colour);
  return q;
}

}  // namespace

Batcher::Batcher()
    : program_("batch", kBatchVertexShader, kBatchFragmentShader),
      plain_("batch, plain", kBatchVertexShader, kBatchFragmentShader, "#define PLAIN") {
  static_assert(sizeof(Vertex) == 24, "vertices are packed for the GPU");
  glGenVertexArrays(1, &array_);
  // Attribute pointers are recorded in the bound vertex array, so it stays bound until the layout
  // is applied.
  glBindVertexArray(array_);
  vertexBuffer_.Write(nullptr, 0);
  indexBuffer_.Write(nullptr, 0);
  // The last attribute reads two shorts starting at mode, which takes in style as well; the two
  // fields must stay adjacent.
  VertexLayout layout{sizeof(Vertex),
                      {{0, 2, GL_FLOAT, false, offsetof(Vertex, position)},
                       {1, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                       {2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, colour)},
                       {3, 2, GL_UNSIGNED_SHORT, false, offsetof(Vertex, mode)}}};
  vertexBuffer_.Bind();
  ApplyLayout(layout);
  glBindVertexArray(0);
  glGenTextures(1, &styleTexture_);
  // Sampler units are program state, so setting them once is enough. Flush() binds the picture,
  // field and style textures to these same units.
  for (Program* p : {&program_, &plain_}) {
    p->Use();
    p->Set("uPicture", 0);
    p->Set("uField", 1);
    p->Set("uStyles", 2);
  }
}

Batcher::~Batcher() {
  if (array_) glDeleteVertexArrays(1, &array_);
  if (styleTexture_) glDeleteTextures(1, &styleTexture_);
}

// Clip and textures are reset, so nothing carries over from the previous frame. Counting goes to
// building_, which leaves Stats() showing the last finished frame meanwhile.
void Batcher::Begin(const BatchView& view) {
  view_ = view;
  clip_ = {};
  picture_ = field_ = 0;
  building_ = {};
  ClearPending();
}

void Batcher::ClearPending() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  styles_.clear();
  // These index styles_, so they must be forgotten along with it.
  lastShapeRow_ = lastTextRow_ = -1;
}

void Batcher::End() {
  // Flushing comes before the copy because it adds the draw calls to the figures.
  Flush();
  stats_ = building_;
}

// Appends one row, padding with zeros when the style has fewer texels than a row holds, and
// returns its number. The number holds until the next flush, so the quads using it must be pushed
// before another style is added.
uint16_t Batcher::AddStyle(const float* texels, int count) {
  if (static_cast<int>(styles_.size()) / kStyleTexels >= kMaxStyleRows) Flush();
  // Taken after the possible flush, which empties styles_ and restarts the numbering.
  auto row = static_cast<uint16_t>(styles_.size() / kStyleTexels);
  for (int i = 0; i < kStyleTexels; ++i)
    styles_.push_back(i < count ? glm::vec4(texels[i * 4], texels[i * 4 + 1], texels[i * 4 + 2], texels[i * 4 + 3])
                                : glm::vec4(0));
  ++building_.styles;
  return row;
}

// Queues one quad. A solid, a picture from texture A and a mask from field F share one command; a
// picture from texture B then opens a second.
void Batcher::Push(const Quad& quad, BatchMode mode, uint16_t style) {
  bool picture = UsesPicture(mode), field = UsesField(mode);
  Command* last = commands_.empty() ? nullptr : &commands_.back();
  // A texture matters only if this quad samples it and the command has already claimed a different
  // one; the clip must match in every case.
  bool fits = last && last->clip == clip_ && (!picture || !last->picture || last->picture == picture_) &&
              (!field || !last->field || last->field == field_);
  if (!fits) {
    commands_.push_back({static_cast<uint32_t>(indices_.size()), 0, 0, 0, clip_, true});
    last = &commands_.back();
  }
  // One shape or text quad makes the whole command need the full program.
  last->plain = last->plain && mode != BatchMode::kShape && mode != BatchMode::kText && mode != BatchMode::kTextDrop;
  if (picture) last->picture = picture_;
  if (field) last->field = field_;

  auto first = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i < 4; ++i)
    vertices_.push_back({quad.position[i], quad.uv[i], Pack(quad.colour[i]), static_cast<uint16_t>(mode), style});
  // Two triangles sharing the diagonal from lower left to upper right. For the second quad first
  // is 4, giving 4, 5, 6 and 4, 6, 7.
  for (uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(first + corner);
  last->indexCount += 6;
  ++building_.quads;
}

void Batcher::Draw(const Quad& quad, BatchMode mode) { Draw({&quad, 1}, mode); }

void Batcher::Draw(std::span<const Quad> quads, BatchMode mode) {
  if (mode != BatchMode::kSolid && mode != BatchMode::kPicture && mode != BatchMode::kMask) return;
  for (const Quad& q : quads) Push(q, mode, 0);
}

void Batcher::Flush() {
  if (commands_.empty()) return;
  vertexBuffer_.Write(vertices_.data(), vertices_.size() * sizeof(Vertex));
  glBindVertexArray(array_);
  // The element buffer binding belongs to the vertex array, so the array is bound before the
  // indices are written.
  indexBuffer_.Write(indices_.data(), indices_.size() * sizeof(uint32_t));

  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, styleTexture_);
  int rows = static_cast<int>(styles_.size() / kStyleTexels);
  // The texture only grows, by doubling: 100 rows on first use take it from 64 to 128.
  // Reallocation loses the contents, but the pending rows are all uploaded afterwards.
  if (rows > styleRowsAllocated_) {
    styleRowsAllocated_ = std::max(kFirstStyleRows, styleRowsAllocated_);
    while (styleRowsAllocated_ < rows) styleRowsAllocated_ *= 2;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kStyleTexels, styleRowsAllocated_, 0, GL_RGBA, GL_FLOAT, nullptr);
    // The default minifying filter expects mipmaps, and without them the texture would be
    // incomplete. Nearest also keeps neighbouring rows from blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  if (rows > 0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kStyleTexels, rows, GL_RGBA, GL_FLOAT, styles_.data());

  // Both programs need the size, as commands may switch between them. plain_ comes last and so
  // stays in use, which the initial value of used relies on.
  for (Program* p : {&program_, &plain_}) {
    p->Use();
    p->Set("uScreen", view_.size);
  }
  const Program* used = &plain_;
  glViewport(view_.viewport.x, view_.viewport.y, view_.viewport.z, view_.viewport.w);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);  // mirrored placements turn quads over
  glEnable(GL_BLEND);
  // These factors expect colour already multiplied by its alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Pixels per screen unit; the default view gives 540 / 1080 = 0.5.
  glm::vec2 scale = glm::vec2(view_.viewport.z, view_.viewport.w) / view_.size;
  // A value no command carries, so the first command binds its textures even when they are 0.
  GLuint boundPicture = ~0u, boundField = ~0u;
  for (const Command& c : commands_) {
    if (c.clip.Clips()) {
      // Rounds outwards to whole pixels: at scale 0.5, a clip from x = 101 to 203 covers pixels 50
      // to 102.
      glm::vec2 low = glm::max(glm::floor(c.clip.min * scale), glm::vec2(0));
      glm::vec2 high = glm::min(glm::ceil(c.clip.max * scale), glm::vec2(view_.viewport.z, view_.viewport.w));
      // A clip wholly outside the viewport would give a negative size, which glScissor rejects;
      // zero draws nothing.
      glm::vec2 extent = glm::max(high - low, glm::vec2(0));
      glEnable(GL_SCISSOR_TEST);
      glScissor(view_.viewport.x + static_cast<GLint>(low.x), view_.viewport.y + static_cast<GLint>(low.y),
                static_cast<GLsizei>(extent.x), static_cast<GLsizei>(extent.y));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const Program* wanted = c.plain ? &plain_ : &program_;
    if (wanted != used) (used = wanted)->Use();
    if (c.picture != boundPicture) {
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, boundPicture = c.picture);
    }
    if (c.field != boundField) {
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, boundField = c.field);
    }
    CountDrawCall();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
                   reinterpret_cast<const void*>(static_cast<size_t>(c.firstIndex) * sizeof(uint32_t)));
    ++building_.drawCalls;
  }
  // Depth writes come back on, but depth testing and face culling stay disabled, so 3D drawing
  // that follows must enable what it needs.
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  // Clip and current textures survive this, so a flush in mid-frame does not disturb the calls
  // that follow.
  ClearPending();
}

void Batcher::Solid(const Placement& at, glm::vec2 min, glm::vec2 max, glm::vec4 colour) {
  Push(RectQuad(at, min, max, {0, 0}, {1, 1}, colour), BatchMode::kSolid, 0);
}

void Batcher::Picture(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, glm::vec4 colour) {
  Push(RectQuad(at, min, max, uv.min, uv.max, colour), BatchMode::kPicture, 0);
}

void Batcher::Sliced(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, glm::vec4 border, glm::vec4 uvBorder,
                     glm::vec4 colour) {
  glm::vec2 size = max - min;
  // Borders wider than the rectangle shrink together, as corners must not overlap.
  float fitX = border.x + border.z > size.x && border.x + border.z > 0 ? size.x / (border.x + border.z) : 1;
  // Bottom and top borders of 30 each in a height of 40 scale by 2/3 to 20 each, leaving no middle
  // row. The test for a positive sum avoids dividing by zero.
  float fitY = border.y + border.w > size.y && border.y + border.w > 0 ? size.y / (border.y + border.w) : 1;
  const float xs[4] = {min.x, min.x + border.x * fitX, max.x - border.z * fitX, max.x};
  const float ys[4] = {min.y, min.y + border.y * fitY, max.y - border.w * fitY, max.y};
  // Texture borders are not shrunk with the local ones, so a squeezed corner still shows its whole
  // picture.
  const float us[4] = {uv.min.x, uv.min.x + uvBorder.x, uv.max.x - uvBorder.z, uv.max.x};
  const float vs[4] = {uv.max.y, uv.max.y - uvBorder.y, uv.min.y + uvBorder.w, uv.min.y};  // bottom up
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Drops pieces without area, such as those of a zero border.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Push(RectQuad(at, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, colour),
           BatchMode::kPicture, 0);
    }
}

void Batcher::Tiled(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, glm::vec2 tileSize,
                    glm::vec4 colour) {
  // A step of zero or less would never reach the far edge.
  if (tileSize.x <= 0 || tileSize.y <= 0) return;
  // Rows and columns are counted whole: a position that adds up its steps drifts over many tiles.
  int tiles = 0;
  for (int row = 0; min.y + static_cast<float>(row) * tileSize.y < max.y; ++row)
    for (int column = 0; min.x + static_cast<float>(column) * tileSize.x < max.x; ++column) {
      if (++tiles > kMaxTiles) return;
      const float x = min.x + static_cast<float>(column) * tileSize.x;
      const float y = min.y + static_cast<float>(row) * tileSize.y;
      // Cuts the tile at the far edges: with width 100 and tiles of 40, the third starts at 80 and
      // part.x is 0.5.
      glm::vec2 high = glm::min(glm::vec2(x, y) + tileSize, max);
      glm::vec2 part = (high - glm::vec2(x, y)) / tileSize;
      glm::vec2 uvHigh(uv.min.x + (uv.max.x - uv.min.x) * part.x, uv.max.y);
      // A tile cut at its top keeps the lower part of the picture, so the v range is shortened
      // from the top.
      glm::vec2 uvLow(uv.min.x, uv.max.y - (uv.max.y - uv.min.y) * part.y);
      Push(RectQuad(at, {x, y}, high, uvLow, uvHigh, colour), BatchMode::kPicture, 0);
    }
}

void Batcher::Filled(const Placement& at, glm::vec2 min, glm::vec2 max, UvRect uv, FillMethod method, float amount,
                     glm::vec4 colour) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (method == FillMethod::kHorizontal) {
    float x = min.x + (max.x - min.x) * amount;
    return Picture(at, min, {x, max.y}, {uv.min, {uv.min.x + (uv.max.x - uv.min.x) * amount, uv.max.y}}, colour);
  }
  if (method == FillMethod::kVertical) {
    float y = min.y + (max.y - min.y) * amount;
    // The visible part is the bottom of the picture, so v starts further down while uv.max stays.
    return Picture(at, min, {max.x, y}, {{uv.min.x, uv.max.y - (uv.max.y - uv.min.y) * amount}, uv.max}, colour);
  }
  // Clockwise from twelve o'clock in eighths: every eighth of the square runs along one edge, so each is one
  // triangle from the centre; the last is cut at the amount's angle.
  glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  // Gives the point on the edge of the square from -1 to 1 at this turn. Sine for x and cosine for
  // y start at the top and run clockwise; dividing by the longer component reaches the edge, so
  // 0.125 turns gives the corner (1, 1).
  auto onEdge = [](float turns) {
    float angle = turns * 6.2831853f;
    glm::vec2 direction(std::sin(angle), std::cos(angle));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  // Maps a point of that square to both the rectangle and the texture region, with v flipped
  // because it counts down.
  auto corner = [&](glm::vec2 square, Quad& q, int i) {
    q.position[i] = at.Apply(centre + square * half);
    glm::vec2 t = (square + 1.0f) * 0.5f;
    q.uv[i] = {uv.min.x + (uv.max.x - uv.min.x) * t.x, uv.max.y - (uv.max.y - uv.min.y) * t.y};
  };
  // An amount of 0.3 draws three triangles: two full eighths and one from 0.25 to 0.3.
  for (int eighth = 0; eighth < 8 && eighth / 8.0f < amount; ++eighth) {
    Quad q;
    q.colour.fill(colour);
    corner({0, 0}, q, 0);
    corner(onEdge(eighth / 8.0f), q, 1);
    corner(onEdge(std::min((eighth + 1) / 8.0f, amount)), q, 2);
    // The fourth corner repeats the third, which leaves the quad's second triangle empty.
    q.position[3] = q.position[2];
    q.uv[3] = q.uv[2];
    Push(q, BatchMode::kPicture, 0);
  }
}

void Batcher::Shape(const Placement& at, glm::vec2 min, glm::vec2 max, const ShapeStyle& s, glm::vec4 colour) {
  glm::vec2 centre = (min + max) * 0.5f, half = (max - min) * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  // Neighbouring widgets often share a style; reuse the row rather than writing the same texels again.
  uint16_t row;
  // The row also stores the half size, which is not part of ShapeStyle, so equal styles on boxes
  // of different size need separate rows.
  if (lastShapeRow_ >= 0 && s == lastShape_ && styles_.size() > 0 &&
      styles_[lastShapeRow_ * kStyleTexels + 6] == glm::vec4(half, s.radius, s.outlineWidth)) {
    row = static_cast<uint16_t>(lastShapeRow_);
  } else {
    // The reuse test above reads the half size from texel 6, so that position must not move. The
    // ring's start angle is converted from degrees to radians.
    const glm::vec4 texels[kStyleTexels] = {s.faceTop,
                                            s.faceBottom,
                                            s.outlineColour,
                                            s.lipColour,
                                            s.rimColour,
                                            s.shadowColour,
                                            {half, s.radius, s.outlineWidth},
                                            {s.lipHeight, s.faceSink, s.rimWidth, s.rimBottomAlpha},
                                            {s.glossHeight, s.glossTopAlpha, s.glossBottomAlpha, s.glint},
                                            {s.shadowOffset, s.shadowBlur, s.ringThickness},
                                            {s.ringAmount, s.ringStartDegrees * 0.017453293f, 0, 0}};
    row = AddStyle(&texels[0].x, kStyleTexels);
    lastShape_ = s;
    lastShapeRow_ = row;
  }
  // An outline of 2 reaches 6 units. With a shadow offset by 3 and a blur of 2 it becomes 2 + 3 +
  // 6 + 4 = 15.
  float reach = s.outlineWidth + kEdgeMargin;
  if (s.shadowColour.a > 0)
    reach = std::max(reach, s.outlineWidth + std::max(std::abs(s.shadowOffset.x), std::abs(s.shadowOffset.y)) +
                                s.shadowBlur * kBlurReach + kEdgeMargin);
  glm::vec2 low = -half - reach, high = half + reach;
  Quad q = RectQuad(at, centre + low, centre + high, {0, 0}, {1, 1}, colour);
  // Replaces the texture coordinates with each corner's offset from the centre, in local units and
  // in the quad's corner order.
  q.uv = {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)};
  Push(q, BatchMode::kShape, row);
}

// Consecutive texts of one style share a row, as do the drops and glyphs of a single Text() call,
// unless a flush comes between.
uint16_t Batcher::TextRow(const TextStyle& s) {
  if (lastTextRow_ >= 0 && s == lastText_) return static_cast<uint16_t>(lastTextRow_);
  const glm::vec4 texels[kTextStyleTexels] = {
      s.outlineColour, s.dropColour, {s.grow, s.outlineWidth, s.fieldOnEdge, s.fieldEmPerUnit}};
  uint16_t row = AddStyle(&texels[0].x, kTextStyleTexels);
  lastText_ = s;
  lastTextRow_ = row;
  return row;
}

void Batcher::Text(std::span<const Glyph> glyphs, const TextStyle& s, const Placement& at) {
  TextDrops(glyphs, s, at);
  TextGlyphs(glyphs, s, at);
}

void Batcher::TextDrops(std::span<const Glyph> glyphs, const TextStyle& s, const Placement& at) {
  if (glyphs.empty() || s.dropOffset == 0 || s.dropColour.a <= 0) return;
  uint16_t row = TextRow(s);
  for (const Glyph& g : glyphs) {
    // A colour picture has no distance field to take a silhouette from.
    if (g.picture) continue;
    // The offset is in ems and y points up: 0.1 at a font size of 40 moves the copy 4 units down.
    glm::vec2 down(0, -s.dropOffset * g.em);
    Push(RectQuad(at, g.min + down, g.max + down, g.uv.min, g.uv.max, g.colour), BatchMode::kTextDrop, row);
  }
}

void Batcher::TextGlyphs(std::span<const Glyph> glyphs, const TextStyle& s, const Placement& at) {
  if (glyphs.empty()) return;
  uint16_t row = TextRow(s);
  // Pictures and field glyphs use different texture slots, so emoji amid text need not split the
  // draw call.
  for (const Glyph& g : glyphs)
    Push(RectQuad(at, g.min, g.max, g.uv.min, g.uv.max, g.colour), g.picture ? BatchMode::kPicture : BatchMode::kText,
         row);
}

}  // namespace engine
