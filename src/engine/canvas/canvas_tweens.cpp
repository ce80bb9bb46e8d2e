/*
 * Builds tweens for canvas properties by giving To a getter, a setter, an end value and a
 * duration. Values are written through the component's own setters, so a tweened change takes the
 * same path as a direct one.
 */
#include "engine/canvas/canvas_tweens.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

Tween AnchorMove(RectTransform& rect, glm::vec2 to, float duration) {
  // The lambdas can be called after this function returns, so they hold a plain pointer by value;
  // the rectangle must still exist whenever they run.
  RectTransform* r = &rect;
  return To<glm::vec2>(
      rect, [r] { return r->AnchoredPosition(); }, [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, to, duration);
}

Tween AnchorMoveX(RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  // Reads and sets x alone, so a tween of y can run beside it.
  return To<float>(
      rect, [r] { return r->AnchoredPosition().x; }, [r](float v) { r->SetAnchoredPositionX(v); }, to, duration);
}

Tween AnchorMoveY(RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  return To<float>(
      rect, [r] { return r->AnchoredPosition().y; }, [r](float v) { r->SetAnchoredPositionY(v); }, to, duration);
}

Tween SizeTo(RectTransform& rect, glm::vec2 to, float duration) {
  RectTransform* r = &rect;
  return To<glm::vec2>(
      rect, [r] { return r->SizeDelta(); }, [r](glm::vec2 v) { r->SetSizeDelta(v); }, to, duration);
}

Tween Fade(CanvasGroup& group, float to, float duration) {
  CanvasGroup* g = &group;
  // SetAlpha ignores an equal value, so a step that leaves the alpha as it was causes no rebuild.
  return To<float>(
      group, [g] { return g->Alpha(); }, [g](float v) { g->SetAlpha(v); }, to, duration);
}

Tween Fade(Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  return To<float>(
      graphic, [g] { return g->Alpha(); }, [g](float v) { g->SetAlpha(v); }, to, duration);
}

Tween ColorTo(Graphic& graphic, glm::vec4 to, float duration) {
  Graphic* g = &graphic;
  return To<glm::vec4>(
      graphic, [g] { return g->Color(); }, [g](glm::vec4 v) { g->SetColor(v); }, to, duration);
}

Tween FillTo(Image& image, float to, float duration) {
  Image* i = &image;
  return To<float>(
      image, [i] { return i->FillAmount(); }, [i](float v) { i->SetFillAmount(v); }, to, duration);
}

}  // namespace engine
