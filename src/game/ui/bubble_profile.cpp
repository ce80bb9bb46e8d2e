/*
 * Keeps the bubble over its anchor and fades its graphics together. CollectProfiles must run
 * first, while the colours are still the authored ones, because SetAlpha scales the alphas it
 * recorded. TweenOffset animates an offset that LateUpdate adds to the anchor's position before
 * projecting the sum onto the parent's rectangle.
 */
#include "game/ui/bubble_profile.h"

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/ui/indicator_rules.h"

namespace paw {

void BubbleProfile::SetAlpha(float targetAlpha) {
  alpha = targetAlpha;
  // Scaling the recorded alpha keeps repeated calls from compounding: 0.8 at 0.5 shows 0.4, and a
  // later call with 1 brings back 0.8.
  for (const SRProfile& p : SRProfiles) {
    if (p.sr != nullptr) p.sr->SetAlpha(p.a * targetAlpha);
  }
  for (const TextProfile& p : textProfiles) {
    if (p.text != nullptr) p.text->SetAlpha(p.a * targetAlpha);
  }
}

void BubbleProfile::TweenOffset() {
  // Without the kill, an earlier bob would go on writing the same offset.
  offsetTween.Kill();
  tweenOffset = glm::vec3(0);
  glm::vec3* offset = &tweenOffset;
  offsetTween = engine::To(
                    *this, [offset] { return offset->y; }, [offset](float y) { offset->y = y; }, kBob, kBobSeconds)
                    .Ease(engine::Ease::InOutSine)
                    .Loops(kBobLoops, engine::Loop::Yoyo);
}

void BubbleProfile::CollectProfiles() {
  SRProfiles.clear();
  textProfiles.clear();
  std::vector<engine::Object*> open{&GetObject()};
  while (!open.empty()) {
    engine::Object* o = open.back();
    open.pop_back();
    // An object with a Text goes into the text list only, so it isn't recorded twice.
    if (auto* text = o->GetComponent<engine::Text>()) {
      textProfiles.push_back({text, text->Color().a});
    } else if (auto* graphic = o->GetComponent<engine::Graphic>()) {
      SRProfiles.push_back({graphic, graphic->Color().a});
    }
    for (engine::Object* child : o->Children()) open.push_back(child);
  }
}

void BubbleProfile::LateUpdate() {
  // Without an anchor the bubble stays where it was last placed.
  if (anchorTransform == nullptr) return;
  position = anchorTransform->Position() + posOffset + tweenOffset;
  const engine::Camera* camera = engine::Camera::Main();
  const engine::Object* up = myTransform != nullptr ? myTransform->GetObject().Parent() : nullptr;
  engine::RectTransform* parent = up != nullptr ? engine::RectOf(*up) : nullptr;
  if (camera == nullptr || parent == nullptr) return;
  const glm::vec3 viewport = camera->WorldToViewportPoint(position);
  myTransform->SetAnchoredPosition(ViewportToRoot(viewport, parent->GetRect().size));
}

}  // namespace paw
