// The canvas: the root of the interface. A Canvas on an object at the top of a hierarchy of
// RectTransforms sizes that root to the game's screen (scaled from a reference width of 1080), runs
// the layout groups whenever something below it changed, and builds the draw list and the list of
// touchable graphics when they are next asked for (by the drawing or a finger), so that a frame that
// draws nothing builds nothing; a frame in which nothing changed costs a short walk and allocates nothing. A
// Canvas further down (a panel's own) shows its subtree only while enabled, and may draw above its
// siblings with a sorting order of its own. CanvasGroup, Mask, GraphicRaycaster and SafeArea shape
// what shows and what a finger reaches. All of them live as long as their components.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/draw_list.h"
#include "engine/canvas/rect_layout.h"
#include "engine/scene/component.h"

namespace engine {

class Graphic;
class LayoutController;
class Object;
class RectTransform;

// Adds a graphic's geometry to the draw list: local points go through the graphic's transform to
// the screen, consecutive quads with the same texture and clip share an item.
class CanvasBuilder {
 public:
  explicit CanvasBuilder(DrawList& list) : list_(&list) {}

  void Begin(const Affine2& toScreen, const ClipRect& clip) {
    toScreen_ = toScreen;
    clip_ = clip;
  }
  const Affine2& ToScreen() const { return toScreen_; }
  const ClipRect& Clip() const { return clip_; }
  DrawList& List() { return *list_; }

  // Corners and uvs in the order lower left, upper left, upper right, lower right.
  void AddQuad(DrawItem::Kind kind, std::uint32_t texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
               glm::vec4 color);
  void AddQuad(std::uint32_t texture, const Rect& local, glm::vec4 uv, glm::vec4 color);
  void AddShape(const ShapeDraw& shape);
  void AddText(const TextDraw& text);
  // Marks where a graphic's quads begin, so that effects can work on them after.
  std::size_t VertexCount() const { return list_->vertices.size(); }
  // Makes room for copies of the vertices [first, end) drawn before them (shadows, outlines), and
  // cuts them into strips (gradients with several keys).
  void DuplicateBehind(std::size_t first, std::span<const glm::vec2> offsets, glm::vec4 color);
  void Subdivide(std::size_t first, int strips, bool alongX);

 private:
  void Extend(DrawItem::Kind kind, std::uint32_t texture, std::uint32_t quads);

  DrawList* list_;
  Affine2 toScreen_;
  ClipRect clip_;
  std::vector<DrawVertex> scratch_;
};

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;

  // The enabled root canvases, lowest sorting order first.
  static std::span<Canvas* const> Roots();
  // Whether a screen point lies over a touchable graphic of any root canvas.
  static bool IsPointerOverInterface(glm::vec2 screen);
  // The front-most touchable graphic of all root canvases under a screen point, or null.
  static Graphic* RaycastRoots(glm::vec2 screen);

  bool IsRoot() const;
  // Nested canvases: draw after the rest of their root canvas, by this order (ties in hierarchy order).
  bool OverrideSorting() const { return overrideSorting_; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSorting(bool overrideSorting, int order);

  // Brings the layout of this root up to date, and leaves its lists to be built when next asked for;
  // cheap when nothing changed since the last call.
  void Refresh();
  // Forces the next Refresh to rebuild (after a change the canvas cannot see).
  void MarkDirty() { dirty_ = true; }
  // The lists below are brought up to date first.
  const DrawList& GetDrawList();
  // The graphics that put something on the screen, in drawing order.
  std::span<Graphic* const> DrawnGraphics();
  // How many times this canvas rebuilt its lists.
  std::uint64_t Rebuilds() const { return rebuilds_; }

  // The touchable graphics under a screen point, front-most first (the canvas is refreshed first).
  void RaycastAll(glm::vec2 screen, std::vector<Graphic*>& out);
  Graphic* Raycast(glm::vec2 screen);
  // The part of a graphic that is visible through its masks, in screen units; empty when hidden.
  Rect VisibleBounds(const Graphic& graphic);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  struct Touchable {
    Graphic* graphic;
    Affine2 toScreen;
    ClipRect clip;
  };
  struct Deferred {
    Object* object;
    int order;
    float alpha;
    ClipRect clip;
    bool touchable;
  };

  void FitToScreen();
  std::uint64_t StructureHash() const;
  void RunLayout(std::uint64_t structure);
  // Refreshes, and builds the lists when something changed since they were last built.
  void Build();
  void Rebuild();
  void Walk(Object& object, float alpha, ClipRect clip, bool touchable, bool isStart);

  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  bool dirty_ = true;
  bool listsStale_ = true;
  std::uint64_t seenChanges_ = 0;
  std::uint64_t seenStructure_ = 0;
  std::uint64_t layoutsStructure_ = 0, layoutsSeen_ = 0;  // what layouts_ was collected for
  glm::vec2 fittedScreen_{0};
  std::uint64_t rebuilds_ = 0;
  DrawList drawList_;
  CanvasBuilder builder_{drawList_};
  std::vector<Touchable> touchables_;
  std::vector<Graphic*> drawn_;
  std::vector<Deferred> deferred_;
  std::vector<LayoutController*> layouts_;
};

// Multiplies the alpha of everything below it, and can keep what is below from being used
// (interactable) or from taking fingers at all (blocksRaycasts).
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on);
  // Ignores the groups above it.
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Whether the groups above an object (itself included) let its controls be used.
bool GroupsAllowInteraction(const Object& object);
// The product of the group alphas above an object, itself included.
float GroupAlpha(const Object& object);

// Clips everything below it to its rectangle (its screen bounds), for drawing and for fingers.
class Mask : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Present and disabled, it keeps fingers from everything below it (a panel that is hiding).
class GraphicRaycaster : public Component {
 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Fits its rectangle to the screen's safe area (the part without cut-outs), given in game units.
class SafeArea : public Component {
 public:
  // Set by the app from the platform; the whole screen by default.
  static void SetSafeRect(Rect rect);
  // The safe area in game units; an empty rectangle means the whole screen.
  static Rect SafeRect();
  void Apply();

 protected:
  void OnEnable() override;
};

}  // namespace engine
