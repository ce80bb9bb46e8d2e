/*
 * Keeps the sorted list of enabled root canvases and turns each one's object tree into a draw list
 * and a list of touchable graphics. Setters and enable hooks raise a global counter; Refresh
 * compares it, along with a hash of the tree, with what it last saw, runs the layouts and marks
 * the lists stale. Build then walks the tree depth first, handing alpha, clip and touchability
 * down. Hit tests read the resulting touchables backwards, so that what was drawn last is hit
 * first. The counters, the roots and the safe rectangle are shared by all canvases without a lock.
 */
#include "engine/canvas/canvas.h"

#include <algorithm>

#include "engine/canvas/canvas_changes.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

// Both counters start at 1 while a canvas's seen values start at 0, so a new canvas cannot pass
// for up to date.
std::uint64_t changeCount = 1;
std::uint64_t layoutsCount = 1;
std::vector<Canvas*> roots;
Rect safeRect;

// The portrait screen the canvas assumes before the app has told the camera its size.
constexpr glm::vec2 kDefaultScreen{1080, 1920};

Affine2 AffineOf(const glm::mat4& m) { return Affine2{glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])}; }

// Solves the two axis equations by their determinant. With axes (2, 0) and (0, 4) and origin (10,
// 10), the point (14, 18) gives (2, 2). A transform flattened to no area has no inverse, and the
// false return makes hit tests pass over it.
bool Inverse(const Affine2& a, glm::vec2 screen, glm::vec2& local) {
  const float det = a.x.x * a.y.y - a.x.y * a.y.x;
  if (std::abs(det) < 1e-8f) return false;
  const glm::vec2 d = screen - a.origin;
  local = {(d.x * a.y.y - d.y * a.y.x) / det, (a.x.x * d.y - a.x.y * d.x) / det};
  return true;
}

// Along one axis, 0..100 and 60..200 give 60..100. Ranges that do not meet, such as 0..100 and
// 150..200, give a minimum of 150 above a maximum of 100, which Empty recognises.
ClipRect Intersect(const ClipRect& clip, const Rect& rect) {
  return ClipRect{glm::max(clip.min, rect.min), glm::min(clip.max, rect.Max())};
}

// A clip of zero width is not empty, in keeping with Inside, which counts the edges as hits.
bool Empty(const ClipRect& clip) { return clip.max.x < clip.min.x || clip.max.y < clip.min.y; }

bool Inside(const ClipRect& clip, glm::vec2 p) {
  return p.x >= clip.min.x && p.y >= clip.min.y && p.x <= clip.max.x && p.y <= clip.max.y;
}

// The counter is raised even when the object has no parts to change.
template <class F>
void Register(Object& object, F&& change) {
  if (CanvasParts* parts = PartsOf(object)) change(*parts);
  MarkCanvasChanged();
}

}  // namespace

void MarkCanvasChanged() { ++changeCount; }
std::uint64_t CanvasChangeCount() { return changeCount; }
void MarkCanvasLayoutsChanged() { ++layoutsCount; }
std::uint64_t CanvasLayoutsCount() { return layoutsCount; }

// --- CanvasBuilder ---------------------------------------------------------------------------------

void CanvasBuilder::Extend(DrawItem::Kind kind, std::uint32_t texture, std::uint32_t quads) {
  auto& items = list_->items;
  // The vertices must already be in the list, as their start is found by counting back: 12
  // vertices and 1 new quad give 8. A last item with first 0 and count 2 ends at 8 too, so it can
  // grow to 3.
  const auto first = static_cast<std::uint32_t>(list_->vertices.size() - 4 * quads);
  if (!items.empty()) {
    DrawItem& last = items.back();
    if (last.kind == kind && last.texture == texture && last.clip == clip_ && last.first + 4 * last.count == first) {
      last.count += quads;
      return;
    }
  }
  items.push_back({kind, texture, first, quads, clip_});
}

void CanvasBuilder::AddQuad(DrawItem::Kind kind, std::uint32_t texture, const glm::vec2 (&corners)[4],
                            const glm::vec2 (&uvs)[4], glm::vec4 color) {
  for (int i = 0; i < 4; ++i) list_->vertices.push_back({toScreen_.Apply(corners[i]), uvs[i], color});
  Extend(kind, texture, 1);
}

void CanvasBuilder::AddQuad(std::uint32_t texture, const Rect& local, glm::vec4 uv, glm::vec4 color) {
  const glm::vec2 lo = local.min;
  const glm::vec2 hi = local.Max();
  // The uv rectangle holds the lower left in x and y and the upper right in z and w, matching
  // these corners.
  const glm::vec2 corners[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  const glm::vec2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
  AddQuad(DrawItem::Kind::kMesh, texture, corners, uvs, color);
}

void CanvasBuilder::AddShape(const ShapeDraw& shape) {
  list_->shapes.push_back(shape);
  // Here first is an index into shapes, not into vertices. The item is pushed without Extend, so
  // each shape has its own and keeps its place in the drawing order.
  list_->items.push_back({DrawItem::Kind::kShape, 0, static_cast<std::uint32_t>(list_->shapes.size() - 1), 1, clip_});
}

void CanvasBuilder::AddText(const TextDraw& text) {
  list_->texts.push_back(text);
  list_->items.push_back({DrawItem::Kind::kText, 0, static_cast<std::uint32_t>(list_->texts.size() - 1), 1, clip_});
}

void CanvasBuilder::DuplicateBehind(std::size_t first, std::span<const glm::vec2> offsets, glm::vec4 color) {
  auto& vertices = list_->vertices;
  const std::size_t count = vertices.size() - first;
  if (count == 0 || offsets.empty()) return;
  // The originals are set aside because the copies must stand before them in the buffer to be
  // drawn underneath. Copies of earlier offsets lie lowest.
  scratch_.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
  vertices.resize(first);
  // Offsets are local units; the copies move with the graphic's scale and turn.
  for (const glm::vec2 offset : offsets) {
    // Only the axes apply, since the stored positions already include the origin: at a scale of 2
    // an offset of (3, -3) moves a copy by (6, -6).
    const glm::vec2 shift = toScreen_.x * offset.x + toScreen_.y * offset.y;
    // A copy takes the given colour times the vertex's own alpha, so a faded graphic has a faded
    // shadow.
    for (const DrawVertex& v : scratch_)
      vertices.push_back({v.position + shift, v.uv, color * glm::vec4(1, 1, 1, v.color.a)});
  }
  vertices.insert(vertices.end(), scratch_.begin(), scratch_.end());
  // The graphic's quads were one run of items at the end; they now span more vertices.
  auto& items = list_->items;
  // Two quads with four offsets are 8 / 4 * 4 = 8 more quads, taking the item from 2 to 10.
  const auto added = static_cast<std::uint32_t>(count / 4 * offsets.size());
  if (!items.empty()) items.back().count += added;
}

void CanvasBuilder::Subdivide(std::size_t first, int strips, bool alongX) {
  auto& vertices = list_->vertices;
  const std::size_t count = vertices.size() - first;
  if (strips <= 1 || count == 0) return;
  scratch_.assign(vertices.begin() + static_cast<std::ptrdiff_t>(first), vertices.end());
  vertices.resize(first);
  auto mix = [](const DrawVertex& a, const DrawVertex& b, float t) {
    return DrawVertex{a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
                      a.color + (b.color - a.color) * t};
  };
  // Each strip becomes a full quad in the usual corner order, with the shared edges stored twice,
  // so the result can itself be cut or copied again.
  for (std::size_t q = 0; q + 3 < scratch_.size(); q += 4) {
    const DrawVertex* v = &scratch_[q];
    for (int s = 0; s < strips; ++s) {
      // With 4 strips, the second runs from 0.25 to 0.5.
      const float t0 = static_cast<float>(s) / static_cast<float>(strips);
      const float t1 = static_cast<float>(s + 1) / static_cast<float>(strips);
      if (alongX) {
        // Lower left -> lower right is v[0] -> v[3], upper left -> upper right v[1] -> v[2].
        vertices.push_back(mix(v[0], v[3], t0));
        vertices.push_back(mix(v[1], v[2], t0));
        vertices.push_back(mix(v[1], v[2], t1));
        vertices.push_back(mix(v[0], v[3], t1));
      } else {
        vertices.push_back(mix(v[0], v[1], t0));
        vertices.push_back(mix(v[0], v[1], t1));
        vertices.push_back(mix(v[3], v[2], t1));
        vertices.push_back(mix(v[3], v[2], t0));
      }
    }
  }
  auto& items = list_->items;
  // The original quad is already counted, so cutting one into 4 strips adds 3.
  if (!items.empty()) items.back().count += static_cast<std::uint32_t>(count / 4 * (strips - 1));
}

// --- Canvas ----------------------------------------------------------------------------------------

std::span<Canvas* const> Canvas::Roots() { return roots; }

bool Canvas::IsPointerOverInterface(glm::vec2 screen) { return RaycastRoots(screen) != nullptr; }

Graphic* Canvas::RaycastRoots(glm::vec2 screen) {
  // The last root draws on top, so it is asked first.
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
    if (Graphic* hit = (*it)->Raycast(screen)) return hit;
  }
  return nullptr;
}

bool Canvas::IsRoot() const {
  // The search starts at the parent so that this canvas does not find itself.
  const Object* parent = GetObject().Parent();
  return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

void Canvas::SetSorting(bool overrideSorting, int order) {
  overrideSorting_ = overrideSorting;
  sortingOrder_ = order;
  MarkCanvasChanged();
  // Only enabled roots are in the list. The stable sort keeps roots of equal order as they stood.
  if (std::find(roots.begin(), roots.end(), this) != roots.end()) {
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder_ < b->sortingOrder_; });
  }
}

void Canvas::Awake() {
  // Registered from Awake to OnDestroy, not just while enabled: Walk must still find a disabled
  // nested canvas in order to hide its subtree.
  Register(GetObject(), [this](CanvasParts& p) { p.canvas = this; });
}

void Canvas::OnDestroy() {
  Register(GetObject(), [this](CanvasParts& p) {
    if (p.canvas == this) p.canvas = nullptr;
  });
}

void Canvas::OnEnable() {
  MarkCanvasChanged();
  dirty_ = true;
  if (!IsRoot()) return;
  // A new root goes after those of equal order, so the one enabled last draws on top of them.
  auto at = std::upper_bound(roots.begin(), roots.end(), sortingOrder_,
                             [](int order, const Canvas* c) { return order < c->sortingOrder_; });
  roots.insert(at, this);
}

void Canvas::OnDisable() {
  MarkCanvasChanged();
  std::erase(roots, this);
}

void Canvas::LateUpdate() { Refresh(); }

void Canvas::FitToScreen() {
  RectTransform* rect = RectOf(GetObject());
  if (rect == nullptr) return;
  glm::vec2 screen = Camera::ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) screen = kDefaultScreen;
  if (screen == fittedScreen_) return;
  fittedScreen_ = screen;
  // The width stays 1080 units and the height follows the screen's shape: 1440 by 2560 gives a
  // scale of 4/3 and a size of 1080 by 1920.
  const float scale = screen.x / kReferenceWidth;
  RectAnchors anchors;
  anchors.anchorMin = anchors.anchorMax = {0, 0};
  anchors.pivot = {0.5f, 0.5f};
  anchors.sizeDelta = screen / scale;
  anchors.anchoredPosition = screen * 0.5f;
  rect->SetAnchors(anchors);
  rect->SetLocalScale(glm::vec3(scale, scale, 1));
  for (Object* child : GetObject().Children()) {
    // The anchors of a safe area are fractions of the screen, so a new screen size calls for new
    // ones.
    if (SafeArea* safe = child->GetComponentInChildren<SafeArea>()) safe->Apply();
  }
}

std::uint64_t Canvas::StructureHash() const {
  // FNV-1a over the active objects in order; catches a change of sibling order or of the tree.
  std::uint64_t hash = 1469598103934665603ull;
  auto mixIn = [&hash](std::uint64_t value) {
    hash ^= value;
    hash *= 1099511628211ull;
  };
  // An explicit stack would allocate; the depth of an interface is small.
  auto walk = [&](auto&& self, const Object& object) -> void {
    if (!object.ActiveInHierarchy()) return;
    mixIn(reinterpret_cast<std::uintptr_t>(&object));
    for (const Object* child : object.Children()) self(self, *child);
    // Marks the end of an object so that depth counts: B inside A is mixed as A, B, end, end, and
    // B beside A as A, end, B, end.
    mixIn(0x9e3779b97f4a7c15ull);
  };
  walk(walk, GetObject());
  return hash;
}

void Canvas::Refresh() {
  if (!IsActiveAndEnabled() || !IsRoot()) return;
  // Goes before the comparison, so that a new screen size is taken up in this same call.
  FitToScreen();
  const std::uint64_t structure = StructureHash();
  if (!dirty_ && seenChanges_ == changeCount && structure == seenStructure_) return;
  RunLayout(structure);
  listsStale_ = true;
  dirty_ = false;
  // Read after the layouts have run, so that changes they raise themselves do not start another
  // run on the next call.
  seenChanges_ = changeCount;
  seenStructure_ = structure;
}

void Canvas::Build() {
  Refresh();
  if (!listsStale_) return;
  Rebuild();
  listsStale_ = false;
}

const DrawList& Canvas::GetDrawList() {
  Build();
  return drawList_;
}

std::span<Graphic* const> Canvas::DrawnGraphics() {
  Build();
  return drawn_;
}

void Canvas::RunLayout(std::uint64_t structure) {
  // The layouts are looked for again only when the tree or the layouts in it changed.
  if (structure != layoutsStructure_ || layoutsCount != layoutsSeen_) {
    layoutsStructure_ = structure;
    layoutsSeen_ = layoutsCount;
    layouts_.clear();
    auto collect = [&](auto&& self, Object& object) -> void {
      if (!object.ActiveInHierarchy()) return;
      const RectTransform* rect = RectOf(object);
      if (rect == nullptr) return;
      // Parents are added before their children; the two passes below rely on this order.
      layouts_.insert(layouts_.end(), rect->Parts().layouts.begin(), rect->Parts().layouts.end());
      for (Object* child : object.Children()) self(self, *child);
    };
    collect(collect, GetObject());
  }
  if (layouts_.empty()) return;
  // Sizes from the leaves up, then places from the root down.
  for (auto it = layouts_.rbegin(); it != layouts_.rend(); ++it) (*it)->CalculateSizes();
  for (LayoutController* layout : layouts_) layout->ArrangeChildren();
}

void Canvas::Rebuild() {
  ++rebuilds_;
  drawList_.Clear();
  ++drawList_.version;
  touchables_.clear();
  drawn_.clear();
  deferred_.clear();
  Walk(GetObject(), 1, ClipRect{}, true, true);
  // Canvases with a sorting order of their own, lowest first; those they hold join the queue.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    for (std::size_t j = i + 1; j < deferred_.size(); ++j) {
      if (deferred_[j].order < deferred_[i].order) std::swap(deferred_[i], deferred_[j]);
    }
    // A copy, because the walk can add to deferred_ and move its storage.
    const Deferred next = deferred_[i];
    Walk(*next.object, next.alpha, next.clip, next.touchable, true);
  }
}

void Canvas::Walk(Object& object, float alpha, ClipRect clip, bool touchable, bool isStart) {
  if (!object.ActiveInHierarchy()) return;
  RectTransform* rect = RectOf(object);
  if (rect == nullptr) return;
  const CanvasParts& parts = rect->Parts();
  // The start of a walk skips this test, or a deferred canvas would queue itself again without
  // end.
  if (!isStart) {
    if (Canvas* nested = parts.canvas) {
      if (!nested->Enabled()) return;
      if (nested->overrideSorting_) {
        // The alpha, clip and touchability reached so far are kept, so the canvas still obeys the
        // groups and masks above it although it is drawn later.
        deferred_.push_back({&object, nested->sortingOrder_, alpha, clip, touchable});
        return;
      }
    }
  }
  if (const CanvasGroup* group = parts.group) {
    // Under a parent alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 when it ignores its parents.
    if (group->IgnoreParentGroups()) {
      alpha = group->Alpha();
      touchable = group->BlocksRaycasts();
    } else {
      alpha *= group->Alpha();
      touchable = touchable && group->BlocksRaycasts();
    }
  }
  // Comes after the group, so that a group on this same object cannot turn touch back on.
  if (parts.raycaster != nullptr && !parts.raycaster->Enabled()) touchable = false;

  const Affine2 toScreen = AffineOf(rect->LocalToWorld());
  // A graphic wholly outside its masks is neither drawn nor touched.
  bool culled = false;
  if (clip.Clips()) {
    // The test uses the upright box around the four corners. A turned rectangle may be kept
    // although it misses the mask, but one that overlaps it is not dropped.
    const Rect& local = rect->GetRect();
    const glm::vec2 a = toScreen.Apply(local.min);
    const glm::vec2 b = toScreen.Apply({local.min.x, local.Max().y});
    const glm::vec2 c = toScreen.Apply(local.Max());
    const glm::vec2 d = toScreen.Apply({local.Max().x, local.min.y});
    const glm::vec2 lo = glm::min(glm::min(a, b), glm::min(c, d));
    const glm::vec2 hi = glm::max(glm::max(a, b), glm::max(c, d));
    culled = hi.x < clip.min.x || hi.y < clip.min.y || lo.x > clip.max.x || lo.y > clip.max.y;
  }
  for (Graphic* graphic : parts.graphics) {
    // Only this object's own graphics are passed over; its children are still walked, as they may
    // lie outside its rectangle.
    if (culled) break;
    builder_.Begin(toScreen, clip);
    const std::size_t items = drawList_.items.size();
    const std::size_t vertices = drawList_.vertices.size();
    graphic->Build(builder_, alpha);
    // Both sizes are compared because a quad merged into the previous item adds vertices but no
    // item, while a shape or text adds an item but no vertices.
    if (drawList_.items.size() != items || drawList_.vertices.size() != vertices) drawn_.push_back(graphic);
    // A graphic that drew nothing can still take fingers.
    if (touchable && graphic->RaycastTarget()) touchables_.push_back({graphic, toScreen, clip});
  }
  if (parts.mask != nullptr) {
    // Narrowed only after the object's own graphics are built, so a mask clips its children but
    // not itself.
    clip = Intersect(clip, rect->WorldBounds());
    if (Empty(clip)) return;
  }
  for (Object* child : object.Children()) Walk(*child, alpha, clip, touchable, false);
}

void Canvas::RaycastAll(glm::vec2 screen, std::vector<Graphic*>& out) {
  Build();
  for (auto it = touchables_.rbegin(); it != touchables_.rend(); ++it) {
    glm::vec2 local;
    // The order matters: Inverse fills local before HitsLocal reads it. Hits are appended, and
    // what out held before stays.
    if (Inside(it->clip, screen) && Inverse(it->toScreen, screen, local) && it->graphic->HitsLocal(local))
      out.push_back(it->graphic);
  }
}

Graphic* Canvas::Raycast(glm::vec2 screen) {
  Build();
  for (auto it = touchables_.rbegin(); it != touchables_.rend(); ++it) {
    glm::vec2 local;
    if (Inside(it->clip, screen) && Inverse(it->toScreen, screen, local) && it->graphic->HitsLocal(local))
      return it->graphic;
  }
  return nullptr;
}

Rect Canvas::VisibleBounds(const Graphic& graphic) {
  Build();
  // The search covers touchables only, so a graphic that is no raycast target gives an empty
  // rectangle, as a culled one does.
  for (const Touchable& t : touchables_) {
    if (t.graphic != &graphic) continue;
    const Rect& local = graphic.Rect().GetRect();
    const glm::vec2 lo = local.min;
    const glm::vec2 hi = local.Max();
    const glm::vec2 corners[4] = {t.toScreen.Apply(lo), t.toScreen.Apply({lo.x, hi.y}), t.toScreen.Apply(hi),
                                  t.toScreen.Apply({hi.x, lo.y})};
    glm::vec2 min = corners[0];
    glm::vec2 max = corners[0];
    for (const glm::vec2 c : corners) {
      min = glm::min(min, c);
      max = glm::max(max, c);
    }
    const ClipRect visible = Intersect(t.clip, Rect::FromMinMax(min, max));
    if (Empty(visible)) return {};
    return Rect::FromMinMax(visible.min, visible.max);
  }
  return {};
}

// --- Groups, masks, raycasters, safe area ---------------------------------------------------------

void CanvasGroup::SetAlpha(float alpha) {
  // Setting the same value again leaves the counter alone and so costs no rebuild.
  if (alpha == alpha_) return;
  alpha_ = alpha;
  MarkCanvasChanged();
}

void CanvasGroup::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  MarkCanvasChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
  if (on == blocksRaycasts_) return;
  blocksRaycasts_ = on;
  MarkCanvasChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
  if (on == ignoreParentGroups_) return;
  ignoreParentGroups_ = on;
  MarkCanvasChanged();
}

void CanvasGroup::OnEnable() {
  // Held only while enabled, so a disabled group has no effect on the walk or on the two functions
  // below.
  Register(GetObject(), [this](CanvasParts& p) { p.group = this; });
}

void CanvasGroup::OnDisable() {
  Register(GetObject(), [this](CanvasParts& p) {
    if (p.group == this) p.group = nullptr;
  });
}

bool GroupsAllowInteraction(const Object& object) {
  for (const Object* o = &object; o != nullptr; o = o->Parent()) {
    const CanvasParts* parts = PartsOf(*o);
    if (const CanvasGroup* group = parts != nullptr ? parts->group : nullptr) {
      // The group's own setting is tested before its wish to ignore parents, so such a group can
      // still refuse for itself.
      if (!group->Interactable()) return false;
      if (group->IgnoreParentGroups()) return true;
    }
  }
  return true;
}

float GroupAlpha(const Object& object) {
  float alpha = 1;
  for (const Object* o = &object; o != nullptr; o = o->Parent()) {
    const CanvasParts* parts = PartsOf(*o);
    if (const CanvasGroup* group = parts != nullptr ? parts->group : nullptr) {
      alpha *= group->Alpha();
      // Stops after multiplying, so the group's own alpha counts and those above it do not.
      if (group->IgnoreParentGroups()) break;
    }
  }
  return alpha;
}

void Mask::OnEnable() {
  Register(GetObject(), [this](CanvasParts& p) { p.mask = this; });
}

void Mask::OnDisable() {
  Register(GetObject(), [this](CanvasParts& p) {
    if (p.mask == this) p.mask = nullptr;
  });
}

void GraphicRaycaster::Awake() {
  // Stays registered while disabled, since a disabled raycaster is what Walk looks for to turn
  // touch off.
  Register(GetObject(), [this](CanvasParts& p) { p.raycaster = this; });
}

void GraphicRaycaster::OnDestroy() {
  Register(GetObject(), [this](CanvasParts& p) {
    if (p.raycaster == this) p.raycaster = nullptr;
  });
}

// The slot does not change here, so the counter alone tells the canvas to walk again.
void GraphicRaycaster::OnEnable() { MarkCanvasChanged(); }
void GraphicRaycaster::OnDisable() { MarkCanvasChanged(); }

void SafeArea::SetSafeRect(Rect rect) {
  safeRect = rect;
  // Reaches areas below enabled roots; an area enabled later reads safeRect in OnEnable.
  for (Canvas* canvas : roots) {
    std::vector<SafeArea*> areas;
    canvas->GetObject().GetComponentsInChildren(areas);
    for (SafeArea* area : areas) area->Apply();
  }
}

Rect SafeArea::SafeRect() { return safeRect; }

void SafeArea::OnEnable() { Apply(); }

void SafeArea::Apply() {
  RectTransform* rect = RectOf(GetObject());
  if (rect == nullptr) return;
  glm::vec2 screen = Camera::ScreenSize();
  if (screen.x <= 0 || screen.y <= 0) screen = kDefaultScreen;
  // Starts from the present anchors so that the pivot is kept.
  RectAnchors anchors = rect->Anchors();
  if (safeRect.size.x <= 0 || safeRect.size.y <= 0) {
    anchors.anchorMin = {0, 0};
    anchors.anchorMax = {1, 1};
  } else {
    // On a screen of 1080 by 1920, a safe area from y 96 to 1824 gives anchors of 0.05 and 0.95.
    anchors.anchorMin = glm::clamp(safeRect.min / screen, glm::vec2(0), glm::vec2(1));
    anchors.anchorMax = glm::clamp(safeRect.Max() / screen, glm::vec2(0), glm::vec2(1));
  }
  // With no offset and no extra size, the rectangle ends exactly at its anchors.
  anchors.anchoredPosition = {0, 0};
  anchors.sizeDelta = {0, 0};
  rect->SetAnchors(anchors);
}

}  // namespace engine
