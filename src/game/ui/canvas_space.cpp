/*
 * Expresses interface elements in the coordinates of the outermost canvas above them, so that
 * places on different panels can be compared. UiRoot can return null, so callers check it before
 * passing the root by reference to the other functions.
 */
#include "game/ui/canvas_space.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"

namespace paw {

engine::RectTransform* UiRoot(const engine::Object& object) {
  const engine::Object* outermost = nullptr;
  for (const engine::Object* o = &object; o != nullptr; o = o->Parent()) {
    // Each canvas found further up replaces the last one, so nested canvases lose to the topmost.
    if (o->GetComponent<engine::Canvas>() != nullptr) outermost = o;
  }
  return outermost != nullptr ? engine::RectOf(*outermost) : nullptr;
}

glm::vec2 ToRootSpace(const engine::RectTransform& root, glm::vec3 world) {
  // The root's local origin is its pivot; move it to the centre.
  const glm::vec2 local(root.InverseTransformPoint(world));
  const engine::Rect& r = root.GetRect();
  return local - r.Center();
}

glm::vec2 RootPosition(const engine::RectTransform& root, const engine::RectTransform& element) {
  glm::vec3 sum(0);
  for (const glm::vec3& corner : element.WorldCorners()) sum += corner;
  return ToRootSpace(root, sum / 4.0f);
}

glm::vec2 RootSize(const engine::RectTransform& root, const engine::RectTransform& element) {
  const auto corners = element.WorldCorners();
  // The difference keeps its sign, and HoleEffect therefore takes its absolute value.
  return ToRootSpace(root, corners[2]) - ToRootSpace(root, corners[0]);
}

}  // namespace paw
