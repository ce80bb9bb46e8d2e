// Graphics: the components that put something on a canvas. Each sits on an object with a
// RectTransform and fills that rectangle; the canvas asks each enabled one to add itself to the draw
// list, in hierarchy order, and tests fingers against those that are raycast targets. A graphic lives
// as long as its component. Every setter that changes the look marks the canvas changed, so a steady
// canvas is not rebuilt.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

class CanvasBuilder;
class RectTransform;

// A picture in an atlas: the page's texture, its place on the page and its size in canvas units. The
// border (left, bottom, right, top, canvas units) marks the edges that a sliced image keeps unstretched.
// The uv box holds the texture coordinates of the picture's lower-left corner (u0, v0) and of its
// upper-right corner (u1, v1), whichever way the texture's rows run.
struct SpriteRef {
  std::uint32_t texture = 0;  // 0: none, the image is a plain colour
  glm::vec4 uv{0, 0, 1, 1};   // u0, v0, u1, v1
  glm::vec2 size{0};
  glm::vec4 border{0};
  bool operator==(const SpriteRef&) const = default;
};

class Graphic : public Component {
 public:
  glm::vec4 Color() const { return color_; }
  void SetColor(glm::vec4 color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);
  // Extra room around the rectangle that still takes a finger (left, bottom, right, top), so that small
  // controls have a large enough touch area.
  glm::vec4 TouchPadding() const { return touchPadding_; }
  void SetTouchPadding(glm::vec4 padding);

  RectTransform& Rect() const;
  // Whether a local point (in the rectangle's space) hits this graphic; the rectangle with its padding.
  virtual bool HitsLocal(glm::vec2 local) const;

  // Adds this graphic to the list; alpha is the product of the groups above it.
  virtual void Build(CanvasBuilder& builder, float alpha) = 0;
  // The size it would like in a layout (a picture's own size, a text's bounds); negative when none.
  virtual glm::vec2 PreferredSize() { return glm::vec2(-1); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void MarkChanged();

 private:
  glm::vec4 color_{1};
  glm::vec4 touchPadding_{0};
  bool raycastTarget_ = true;
};

enum class ImageType : std::uint8_t { kSimple, kSliced, kTiled, kFilled };
// Where a fill begins: horizontal left (0) or right (1); vertical bottom (0) or top (1); radial
// bottom (0), right (1), top (2) or left (3).
using FillOrigin = int;

class Image : public Graphic {
 public:
  const SpriteRef& Sprite() const { return sprite_; }
  void SetSprite(const SpriteRef& sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  FillOrigin GetFillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(FillOrigin origin);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool on);

  void Build(CanvasBuilder& builder, float alpha) override;
  glm::vec2 PreferredSize() override { return sprite_.texture != 0 ? sprite_.size : glm::vec2(-1); }

 private:
  void BuildSimple(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const;
  void BuildSliced(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const;
  void BuildTiled(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const;
  void BuildFilled(CanvasBuilder& builder, const engine::Rect& rect, glm::vec4 color) const;

  SpriteRef sprite_;
  ImageType type_ = ImageType::kSimple;
  FillMethod fillMethod_ = FillMethod::kRadial360;
  FillOrigin fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  bool fillCenter_ = true;
};

// Shows a render target (a 3D view inside a panel) over its rectangle.
class RawImage : public Graphic {
 public:
  std::uint32_t Target() const { return target_; }
  void SetTarget(std::uint32_t renderTarget);
  glm::vec4 UvRect() const { return uv_; }
  void SetUvRect(glm::vec4 uv);

  void Build(CanvasBuilder& builder, float alpha) override;

 private:
  std::uint32_t target_ = 0;
  glm::vec4 uv_{0, 0, 1, 1};
};

// The widget kit's rounded box (buttons, boxes, pills, fields, rings), described to the renderer rather
// than drawn from a picture (draw_list.h's ShapeStyle). Sizes are canvas units.
class Shape : public Graphic {
 public:
  const ShapeStyle& Style() const { return style_; }
  void SetStyle(const ShapeStyle& style);
  // 0 at rest, 1 pressed: the face sinks by three quarters of the lip, mixes 35 % toward the lip
  // colour and loses its gloss, glint and shadow.
  float Pressed() const { return pressed_; }
  void SetPressed(float amount);

  void Build(CanvasBuilder& builder, float alpha) override;

 private:
  ShapeStyle style_;
  float pressed_ = 0;
};

// A tint along an angle over a graphic's mesh: two colours, or a gradient of several keys. It
// multiplies the graphic's own colours. On the same object as an Image (or a RawImage).
class UiGradient : public Component {
 public:
  struct Key {
    float at;  // 0..1 along the direction
    glm::vec4 color;
    bool operator==(const Key&) const = default;
  };

  void SetColors(glm::vec4 from, glm::vec4 to);
  // Keys in increasing order of `at`; fewer than two act as one colour.
  void SetKeys(std::vector<Key> keys);
  const std::vector<Key>& Keys() const { return keys_; }
  // Degrees; 0 runs left to right, 90 bottom to top.
  float Angle() const { return angle_; }
  void SetAngle(float degrees);

  glm::vec4 Evaluate(float t) const;
  // Tints the vertices [first, end) of a mesh that fills `rect` (local) placed by `toScreen`.
  void Apply(std::vector<DrawVertex>& vertices, std::size_t first, const engine::Rect& rect,
             const Affine2& toScreen) const;
  // How many strips a mesh needs for the keys to show (1 for two colours, which blend exactly).
  int Strips() const { return keys_.size() > 2 ? 32 : 1; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<Key> keys_{{0, glm::vec4(1)}, {1, glm::vec4(1)}};
  float angle_ = 90;
};

// Copies of a graphic's mesh drawn behind it in one colour: a shadow at one offset, or an outline at
// four. On the same object as an Image.
class MeshShadow : public Component {
 public:
  enum class Kind : std::uint8_t { kShadow, kOutline };

  Kind GetKind() const { return kind_; }
  void SetKind(Kind kind);
  glm::vec4 EffectColor() const { return color_; }
  void SetEffectColor(glm::vec4 color);
  glm::vec2 Distance() const { return distance_; }
  void SetDistance(glm::vec2 distance);

  // Offsets of the copies, in canvas units.
  int Copies(glm::vec2 out[4]) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Kind kind_ = Kind::kShadow;
  glm::vec4 color_{0, 0, 0, 0.5f};
  glm::vec2 distance_{1, -1};
};

}  // namespace engine
