/*
 * Turns images, render-target views and rounded boxes into quads or shape descriptions in a
 * CanvasBuilder. Setters store a value and flag the canvas only when it differs from the old one.
 * Enabling a component records it in its object's CanvasParts and disabling takes it out, which is
 * how Image::Build finds the gradient and shadow to apply. An image adds its quads, tints them,
 * then adds the shadow copies, and that order must hold. Geometry is worked out in the rectangle's
 * local space; the builder's ToScreen transform relates it to the screen.
 */
#include "engine/canvas/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Above this many tiles a tiled image stops adding more, so a tiny sprite cannot flood the list.
constexpr int kMaxTiles = 4096;
constexpr float kPi = 3.14159265358979f;

glm::vec4 WithAlpha(glm::vec4 color, float alpha) { return {color.r, color.g, color.b, color.a * alpha}; }

// Stores a value and marks the canvas only on a real change, so code may set the same value every
// frame without causing a rebuild. The type needs operator==.
template <class T>
bool Assign(T& field, const T& value) {
  if (field == value) return false;
  field = value;
  MarkCanvasChanged();
  return true;
}

// The uv of a local point of `rect` when the sprite's uv box covers the whole rect.
glm::vec2 UvAt(const Rect& rect, glm::vec4 uv, glm::vec2 p) {
  // A rectangle with no width or height maps every point to the uv box's lower-left corner, which
  // avoids dividing by zero.
  const glm::vec2 t = rect.size.x > 0 && rect.size.y > 0 ? (p - rect.min) / rect.size : glm::vec2(0);
  return {uv.x + (uv.z - uv.x) * t.x, uv.y + (uv.w - uv.y) * t.y};
}

}  // namespace

// --- Graphic ----------------------------------------------------------------------------------------

void Graphic::SetColor(glm::vec4 color) { Assign(color_, color); }
void Graphic::SetRaycastTarget(bool on) { Assign(raycastTarget_, on); }
void Graphic::SetTouchPadding(glm::vec4 padding) { Assign(touchPadding_, padding); }
void Graphic::OnEnable() {
  // The list holds a bare pointer, in the order graphics were enabled; OnDisable must take it out
  // before the component is freed.
  if (CanvasParts* parts = PartsOf(GetObject())) parts->graphics.push_back(this);
  MarkCanvasChanged();
}

void Graphic::OnDisable() {
  if (CanvasParts* parts = PartsOf(GetObject())) std::erase(parts->graphics, this);
  MarkCanvasChanged();
}

void Graphic::OnDestroy() {
  // A finger on this graphic must not keep pointing at it once it is freed.
  if (EventSystem* events = EventSystem::Current()) events->Forget(GetObject());
}
void Graphic::MarkChanged() { MarkCanvasChanged(); }

// Dereferenced without a test, so a graphic may only be used on an object that has a
// RectTransform.
RectTransform& Graphic::Rect() const { return *RectOf(GetObject()); }

bool Graphic::HitsLocal(glm::vec2 local) const {
  const engine::Rect& r = Rect().GetRect();
  // Padding is in local units and grows the box outward on each side; points exactly on the edge
  // count as hits. A 20 wide rectangle from x 0 with padding 10 left and right accepts x from -10
  // to 30.
  const glm::vec2 lo = r.min - glm::vec2(touchPadding_.x, touchPadding_.y);
  const glm::vec2 hi = r.Max() + glm::vec2(touchPadding_.z, touchPadding_.w);
  return local.x >= lo.x && local.y >= lo.y && local.x <= hi.x && local.y <= hi.y;
}

// --- Image ------------------------------------------------------------------------------------------

void Image::SetSprite(const SpriteRef& sprite) { Assign(sprite_, sprite); }
void Image::SetType(ImageType type) { Assign(type_, type); }
void Image::SetFillMethod(FillMethod method) { Assign(fillMethod_, method); }
void Image::SetFillOrigin(FillOrigin origin) { Assign(fillOrigin_, origin); }
// BuildFilled relies on this range: its fan never turns through more than 360 degrees.
void Image::SetFillAmount(float amount) { Assign(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }
void Image::SetFillClockwise(bool clockwise) { Assign(fillClockwise_, clockwise); }
void Image::SetPreserveAspect(bool on) { Assign(preserveAspect_, on); }
void Image::SetFillCenter(bool on) { Assign(fillCenter_, on); }

void Image::Build(CanvasBuilder& builder, float alpha) {
  const glm::vec4 color = WithAlpha(Color(), alpha);
  if (color.a <= 0) return;
  engine::Rect rect = Rect().GetRect();
  // Sliced and tiled images ignore the aspect setting, as they fill the whole rectangle by
  // repeating or stretching parts of the sprite.
  if (preserveAspect_ && sprite_.size.x > 0 && (type_ == ImageType::kSimple || type_ == ImageType::kFilled))
    rect = FitPreservingAspect(rect, sprite_.size);
  // Marks where this image's vertices start, so that the effects below touch only its own mesh and
  // not what earlier graphics added.
  const std::size_t first = builder.VertexCount();
  switch (type_) {
    case ImageType::kSimple: BuildSimple(builder, rect, color); break;
    case ImageType::kSliced: BuildSliced(builder, rect, color); break;
    case ImageType::kTiled: BuildTiled(builder, rect, color); break;
    case ImageType::kFilled: BuildFilled(builder, rect, color); break;
  }
  // Nothing was added, for example at fill amount 0, so there is no mesh for the effects to work
  // on.
  if (builder.VertexCount() == first) return;
  const CanvasParts& parts = Rect().Parts();
  // The gradient runs before the shadow, while everything from `first` on is still the image's own
  // mesh. Subdivide must come before Apply, because Apply colours vertices only: with keys at 0,
  // 0.5 and 1, a single quad has vertices at its ends alone and the middle colour would not show.
  // The last argument is true when the angle is nearer to horizontal than to vertical.
  if (const UiGradient* gradient = parts.gradient) {
    const float radians = gradient->Angle() * kPi / 180;
    builder.Subdivide(first, gradient->Strips(), std::abs(std::cos(radians)) >= std::abs(std::sin(radians)));
    gradient->Apply(builder.List().vertices, first, rect, builder.ToScreen());
  }
  if (const MeshShadow* shadow = parts.shadow) {
    glm::vec2 offsets[4];
    const int copies = shadow->Copies(offsets);
    // The copies take the effect's colour, faded by the same group alpha as the image but not by
    // the image's own alpha.
    builder.DuplicateBehind(first, std::span<const glm::vec2>(offsets, static_cast<std::size_t>(copies)),
                            WithAlpha(shadow->EffectColor(), alpha));
  }
}

void Image::BuildSimple(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const {
  builder.AddQuad(sprite_.texture, rect, sprite_.uv, color);
}

void Image::BuildSliced(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const {
  glm::vec4 border = sprite_.border;
  // Without borders there is nothing to slice, and a sprite with no size would divide by zero in
  // uvPerUnit.
  if (border == glm::vec4(0) || sprite_.size.x <= 0 || sprite_.size.y <= 0) {
    BuildSimple(builder, rect, color);
    return;
  }
  // Borders larger than the rectangle shrink in proportion, so the corners meet and never overlap.
  const float sx = border.x + border.z > rect.size.x ? rect.size.x / (border.x + border.z) : 1;
  const float sy = border.y + border.w > rect.size.y ? rect.size.y / (border.y + border.w) : 1;
  // The four column edges. With borders of 30 and 30 in a rectangle 40 wide, sx is 40/60, so each
  // side column is 20 wide and the middle one has no width.
  const float xs[4] = {rect.min.x, rect.min.x + border.x * sx, rect.Max().x - border.z * sx, rect.Max().x};
  const float ys[4] = {rect.min.y, rect.min.y + border.y * sy, rect.Max().y - border.w * sy, rect.Max().y};
  const glm::vec4 uv = sprite_.uv;
  // Borders are in canvas units and need turning into texture coordinates. For a sprite 64 wide
  // with u from 0.25 to 0.5, a border of 16 is 16 * 0.25 / 64 = 0.0625, giving us = 0.25, 0.3125,
  // 0.4375, 0.5. The unshrunk borders are used here, so a shrunk corner still shows its whole
  // picture.
  const glm::vec2 uvPerUnit{(uv.z - uv.x) / sprite_.size.x, (uv.w - uv.y) / sprite_.size.y};
  const float us[4] = {uv.x, uv.x + border.x * uvPerUnit.x, uv.z - border.z * uvPerUnit.x, uv.z};
  const float vs[4] = {uv.y, uv.y + border.y * uvPerUnit.y, uv.w - border.w * uvPerUnit.y, uv.w};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Leaving out the middle cell draws only the frame.
      if (row == 1 && column == 1 && !fillCenter_) continue;
      // Cells with no area, from a zero border or shrunken borders, add no quad.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      builder.AddQuad(sprite_.texture, engine::Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                      {us[column], vs[row], us[column + 1], vs[row + 1]}, color);
    }
  }
}

void Image::BuildTiled(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const {
  const glm::vec2 tile = sprite_.size;
  if (tile.x <= 0 || tile.y <= 0) {
    BuildSimple(builder, rect, color);
    return;
  }
  const glm::vec4 uv = sprite_.uv;
  int tiles = 0;
  // Tiling starts at the lower-left corner, so partial tiles fall at the right and top. A
  // rectangle 100 wide with tiles of 40 gets widths 40, 40 and 20, and the last shows the left
  // half of the picture. Both loops test the cap, since one row alone can reach it.
  for (float y = rect.min.y; y < rect.Max().y && tiles < kMaxTiles; y += tile.y) {
    const float h = std::min(tile.y, rect.Max().y - y);
    for (float x = rect.min.x; x < rect.Max().x && tiles < kMaxTiles; x += tile.x, ++tiles) {
      const float w = std::min(tile.x, rect.Max().x - x);
      // A last, partial tile shows the matching part of the picture, not a squeezed whole.
      builder.AddQuad(sprite_.texture, engine::Rect{{x, y}, {w, h}},
                      {uv.x, uv.y, uv.x + (uv.z - uv.x) * w / tile.x, uv.y + (uv.w - uv.y) * h / tile.y}, color);
    }
  }
}

void Image::BuildFilled(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const {
  if (fillAmount_ <= 0) return;
  const glm::vec4 uv = sprite_.uv;
  if (fillMethod_ != FillMethod::kRadial360) {
    const int axis = fillMethod_ == FillMethod::kHorizontal ? 0 : 1;
    glm::vec2 lo = rect.min;
    glm::vec2 hi = rect.Max();
    // A straight fill cuts the quad and its uv box by the same share, so the picture is uncovered
    // rather than squeezed. For width 200, amount 0.25 and origin 1, the quad spans the last 50
    // units and u runs from 0.75 to 1 of the sprite's box.
    const float length = rect.size[axis] * fillAmount_;
    if (fillOrigin_ == 0) {
      hi[axis] = lo[axis] + length;
    } else {
      lo[axis] = hi[axis] - length;
    }
    const glm::vec2 uvLo = UvAt(rect, uv, lo);
    const glm::vec2 uvHi = UvAt(rect, uv, hi);
    builder.AddQuad(sprite_.texture, engine::Rect::FromMinMax(lo, hi), {uvLo.x, uvLo.y, uvHi.x, uvHi.y}, color);
    return;
  }
  // Radial: a fan from the centre along the rectangle's edge, from the origin's side, turning
  // clockwise (or not) through fillAmount of a full turn. Each triangle is a quad with its last corner
  // doubled, so every item stays made of quads.
  static constexpr float kStartAngles[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStartAngles[std::clamp(fillOrigin_, 0, 3)];
  // Angles grow anticlockwise with y up, so a clockwise fill has a negative sweep.
  const float sweep = 360 * fillAmount_ * (fillClockwise_ ? -1.0f : 1.0f);
  const glm::vec2 centre = rect.Center();
  const glm::vec2 half = rect.size * 0.5f;
  // Sends a ray from the centre at this angle and stops it at whichever side it meets first. The
  // huge fallback stands for a ray parallel to a pair of sides, which never meets them: with half
  // sizes 100 and 50, angle 0 gives tx = 100 and lands on the right edge.
  auto edgePoint = [&](float degrees) {
    const float r = degrees * kPi / 180;
    const glm::vec2 d{std::cos(r), std::sin(r)};
    const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
    const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
    return centre + d * std::min(tx, ty);
  };
  // Break the sweep at the rectangle's corners so that each piece is a straight part of the edge.
  const float cornerAngle = std::atan2(half.y, half.x) * 180 / kPi;
  // Top right, top left, bottom left and bottom right, as seen from the centre.
  const float corners[4] = {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle};
  // Room for the start, up to four corners and the end.
  float offsets[6];
  int count = 0;
  offsets[count++] = 0;
  const float direction = sweep < 0 ? -1.0f : 1.0f;
  for (const float corner : corners) {
    // Distance from the start to the corner, measured in the turning direction and brought into
    // (0, 360]. A corner exactly at the start becomes 360 and one at the end equals the sweep;
    // both fail the test below, so no empty triangle is made.
    float offset = std::fmod((corner - start) * direction, 360.0f);
    if (offset <= 0) offset += 360;
    if (offset < std::abs(sweep)) offsets[count++] = offset;
  }
  // At most four corners: an insertion sort.
  for (int i = 2; i < count; ++i) {
    // Slot 0 holds the start and stays put; only the corners after it are sorted.
    for (int j = i; j > 1 && offsets[j] < offsets[j - 1]; --j) std::swap(offsets[j], offsets[j - 1]);
  }
  offsets[count++] = std::abs(sweep);
  float angles[6];
  // Traced for a square filled clockwise by half from the bottom: start is -90 and the sweep -180,
  // the corners within reach lie at offsets 45 and 135, and the angles become -90, -135, -225 and
  // -270. That makes three triangles covering the left half.
  for (int i = 0; i < count; ++i) angles[i] = start + offsets[i] * direction;
  const glm::vec2 uvCentre = UvAt(rect, uv, centre);
  for (int i = 0; i + 1 < count; ++i) {
    const glm::vec2 p0 = edgePoint(angles[i]);
    const glm::vec2 p1 = edgePoint(angles[i + 1]);
    const glm::vec2 corners4[4] = {centre, p0, p1, p1};
    const glm::vec2 uvs[4] = {uvCentre, UvAt(rect, uv, p0), UvAt(rect, uv, p1), UvAt(rect, uv, p1)};
    builder.AddQuad(DrawItem::Kind::kMesh, sprite_.texture, corners4, uvs, color);
  }
}

// --- RawImage ---------------------------------------------------------------------------------------

void RawImage::SetTarget(std::uint32_t renderTarget) { Assign(target_, renderTarget); }
void RawImage::SetUvRect(glm::vec4 uv) { Assign(uv_, uv); }

void RawImage::Build(CanvasBuilder& builder, float alpha) {
  const glm::vec4 color = WithAlpha(Color(), alpha);
  if (color.a <= 0) return;
  const engine::Rect& r = Rect().GetRect();
  const glm::vec2 lo = r.min;
  const glm::vec2 hi = r.Max();
  // Corners and uvs must list the same corner at the same index: lower left, upper left, upper
  // right, lower right.
  const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  const glm::vec2 uvs[4] = {{uv_.x, uv_.y}, {uv_.x, uv_.w}, {uv_.z, uv_.w}, {uv_.z, uv_.y}};
  builder.AddQuad(DrawItem::Kind::kView, target_, corners, uvs, color);
}

// --- Shape ------------------------------------------------------------------------------------------

void Shape::SetStyle(const ShapeStyle& style) { Assign(style_, style); }
void Shape::SetPressed(float amount) { Assign(pressed_, std::clamp(amount, 0.0f, 1.0f)); }

void Shape::Build(CanvasBuilder& builder, float alpha) {
  const glm::vec4 tint = WithAlpha(Color(), alpha);
  if (tint.a <= 0) return;
  // Pressed, the face mixes this far toward the lip colour and sinks this share of the lip.
  constexpr float kPressedLipMix = 0.35f;
  constexpr float kPressedSink = 0.75f;
  ShapeDraw d;
  d.transform = builder.ToScreen();
  d.rect = Rect().GetRect();
  ShapeStyle& s = d.style;
  // Works on a copy, so that tint and press never build up in the stored style from one build to
  // the next.
  s = style_;
  // A shape without a lip has no lip colour to move toward, so its face keeps its colour when
  // pressed. At half press with a lip, the mix is 0.175.
  const float mix = s.lipHeight > 0 ? pressed_ * kPressedLipMix : 0.0f;
  // The faces mix with the untinted lip colour and are tinted afterwards; tinting lipColour before
  // these two lines would apply the tint twice.
  s.faceTop = (s.faceTop + (s.lipColour - s.faceTop) * mix) * tint;
  s.faceBottom = (s.faceBottom + (s.lipColour - s.faceBottom) * mix) * tint;
  s.outlineColour *= tint;
  s.lipColour *= tint;
  // The style's own sink is a minimum. With a lip of 8 at half press, the press asks for 8 * 0.75
  // * 0.5 = 3 units.
  s.faceSink = std::max(s.faceSink, s.lipHeight * kPressedSink * pressed_);
  // From here on only the tint's alpha counts: rim, gloss, glint and shadow fade with the graphic
  // but keep their own hue.
  s.rimColour.a *= tint.a;
  s.rimBottomAlpha *= tint.a;
  s.glossTopAlpha *= tint.a * (1 - pressed_);
  s.glossBottomAlpha *= tint.a * (1 - pressed_);
  s.glint *= tint.a * (1 - pressed_);
  s.shadowColour.a *= tint.a * (1 - pressed_);
  builder.AddShape(d);
}

// --- Effects ----------------------------------------------------------------------------------------

void UiGradient::SetColors(glm::vec4 from, glm::vec4 to) { SetKeys({{0, from}, {1, to}}); }

void UiGradient::SetKeys(std::vector<Key> keys) {
  if (keys == keys_) return;
  keys_ = std::move(keys);
  MarkCanvasChanged();
}

void UiGradient::SetAngle(float degrees) {
  if (degrees == angle_) return;
  angle_ = degrees;
  MarkCanvasChanged();
}

void UiGradient::OnEnable() {
  if (CanvasParts* parts = PartsOf(GetObject())) parts->gradient = this;
  MarkCanvasChanged();
}

void UiGradient::OnDisable() {
  // The slot holds one gradient, the last enabled. The comparison stops a replaced gradient from
  // clearing its successor when it is disabled.
  if (CanvasParts* parts = PartsOf(GetObject()); parts && parts->gradient == this) parts->gradient = nullptr;
  MarkCanvasChanged();
}

// Blends between the two keys around t and holds the end colours outside them. The scan takes the
// first key at or past t, so keys must be in order. Two keys at the same place make a hard step:
// with B and C both at 0.5, t = 0.5 gives B and anything just above starts from C.
glm::vec4 UiGradient::Evaluate(float t) const {
  // White leaves the graphic's colours as they are, since the result is multiplied in.
  if (keys_.empty()) return glm::vec4(1);
  if (t <= keys_.front().at) return keys_.front().color;
  for (std::size_t i = 1; i < keys_.size(); ++i) {
    if (t <= keys_[i].at) {
      const Key& a = keys_[i - 1];
      const Key& b = keys_[i];
      const float span = b.at - a.at;
      const float f = span > 0 ? (t - a.at) / span : 1;
      return a.color + (b.color - a.color) * f;
    }
  }
  return keys_.back().color;
}

void UiGradient::Apply(std::vector<DrawVertex>& vertices, std::size_t first, const engine::Rect& rect,
                       const Affine2& toScreen) const {
  const float radians = angle_ * kPi / 180;
  const glm::vec2 direction{std::cos(radians), std::sin(radians)};
  // The rectangle's extent along the direction, so that the gradient spans it whatever the angle.
  const glm::vec2 centre = rect.Center();
  // Half the rectangle's length as seen along the direction. A 100 by 100 rectangle at 45 degrees
  // gives about 70.7, the distance from the centre to a corner, so opposite corners get t = 0 and
  // t = 1.
  const float reach = std::abs(direction.x) * rect.size.x * 0.5f + std::abs(direction.y) * rect.size.y * 0.5f;
  const float det = toScreen.x.x * toScreen.y.y - toScreen.x.y * toScreen.y.x;
  // A transform that flattens the rectangle cannot be inverted, and no extent leaves nothing to
  // divide by; the vertices then keep their colours.
  if (std::abs(det) < 1e-8f || reach <= 0) return;
  for (std::size_t i = first; i < vertices.size(); ++i) {
    DrawVertex& v = vertices[i];
    // Back to local space, where the angle is measured.
    const glm::vec2 d = v.position - toScreen.origin;
    // Applies the inverse of the 2 by 2 part of toScreen; the origin was already taken off above.
    const glm::vec2 local{(d.x * toScreen.y.y - d.y * toScreen.y.x) / det,
                          (toScreen.x.x * d.y - toScreen.x.y * d.x) / det};
    const float t = (glm::dot(local - centre, direction) / reach + 1) * 0.5f;
    // Alpha is multiplied too, so a key with alpha 0 fades the graphic out at that end.
    v.color *= Evaluate(t);
  }
}

void MeshShadow::SetKind(Kind kind) { Assign(kind_, kind); }
void MeshShadow::SetEffectColor(glm::vec4 color) { Assign(color_, color); }
void MeshShadow::SetDistance(glm::vec2 distance) { Assign(distance_, distance); }
void MeshShadow::OnEnable() {
  if (CanvasParts* parts = PartsOf(GetObject())) parts->shadow = this;
  MarkCanvasChanged();
}

void MeshShadow::OnDisable() {
  // As with the gradient, only the shadow that holds the slot may clear it.
  if (CanvasParts* parts = PartsOf(GetObject()); parts && parts->shadow == this) parts->shadow = nullptr;
  MarkCanvasChanged();
}

// Returns how many entries of `out` were written. A shadow sets only the first and leaves the rest
// untouched, so callers must read no further than the count.
int MeshShadow::Copies(glm::vec2 out[4]) const {
  if (kind_ == Kind::kShadow) {
    out[0] = distance_;
    return 1;
  }
  // The outline's copies sit on the four diagonals; a distance with a zero component makes pairs
  // of them coincide.
  out[0] = {distance_.x, distance_.y};
  out[1] = {distance_.x, -distance_.y};
  out[2] = {-distance_.x, distance_.y};
  out[3] = {-distance_.x, -distance_.y};
  return 4;
}

}  // namespace engine
