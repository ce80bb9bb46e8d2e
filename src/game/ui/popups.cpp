/*
 * Both popups come and go through tweens on their own CanvasGroup and RectTransform, and a leaving
 * tween ends by deactivating the object. A tooltip's side must be stored before it is placed,
 * since placement reads `location`; Show then runs pop-in, wait and leave as one sequence held in
 * `animation`. The prompt remembers the row it was opened for and hands it to the store on
 * Confirm. Its group's interactable flag guards that step: Show turns it on when the pop-in ends
 * and Hide turns it off at once.
 */
#include "game/ui/popups.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/routine/routine.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/ui/canvas_space.h"

namespace paw {

// --- Tooltip ----------------------------------------------------------------------------------------

void PopupInfo::SetHeader(const std::string& header) {
  if (textHeader != nullptr) textHeader->SetText(header);
}

void PopupInfo::SetBody(const std::string& body) {
  if (textBody != nullptr) textBody->SetText(body);
}

void PopupInfo::SetWidth(float width) { RT->SetSizeDelta({width, RT->SizeDelta().y}); }

// Stores the side without moving anything: a bubble already placed stays put until the next
// SetTarget or PlaceByRoot.
void PopupInfo::SetLocation(std::string_view locationInput) {
  location = locationInput == "UP" ? Location::Up : Location::Down;
}

// The bubble becomes a child of the target, so its anchors refer to the target's edges: for Up its
// bottom edge sits 65 above the target's top, for Down its top edge sits 65 below the target's
// bottom.
void PopupInfo::SetTarget(engine::RectTransform& inputRT) {
  GetObject().SetParent(&inputRT.GetObject(), false);
  Orient(kArrowBelowY);
  RT->SetAnchoredPosition({0, location == Location::Up ? kGap : -kGap});
}

namespace {
engine::Routine PlaceNextFrame(PopupInfo* self) {
  co_await engine::NextFrame();
  self->PlaceByRoot();
}
}  // namespace

// The target is kept in a member, not passed to the routine, so a second call within the frame
// makes both pending routines place by the newer target.
void PopupInfo::SetTargetAsync(engine::RectTransform& inputRT) {
  targetRT = &inputRT;
  StartRoutine(PlaceNextFrame(this));
}

void PopupInfo::PlaceByRoot() {
  const engine::RectTransform* root = UiRoot(GetObject());
  if (targetRT == nullptr || root == nullptr) return;
  const glm::vec2 at = RootPosition(*root, *targetRT);
  const float targetHeight = RootSize(*root, *targetRT).y;
  // Must run before the anchors are set: Orient also writes anchors meant for a bubble parented to
  // its target, and the next lines replace them.
  Orient(0);
  // The position is in the root's coordinates, so the bubble hangs from the root's centre.
  RT->SetAnchorMin({0.5f, 0.5f});
  RT->SetAnchorMax({0.5f, 0.5f});
  const float offset = targetHeight / 2 + RT->Size().y / 2 + kGap;
  RT->SetAnchoredPosition({at.x, location == Location::Up ? at.y + offset : at.y - offset});
}

// The pivot goes on the edge that faces the target, so the pop-in and any change of height grow
// the bubble away from the target.
void PopupInfo::Orient(float arrowOffsetBelow) {
  constexpr float kTurned = 180;
  if (location == Location::Up) {
    RT->SetAnchorMin({0.5f, 1});
    RT->SetAnchorMax({0.5f, 1});
    RT->SetPivot({0.5f, 0});
    if (arrowRT != nullptr) {
      arrowRT->SetAnchorMin({0.5f, 0});
      arrowRT->SetAnchorMax({0.5f, 0});
      arrowRT->SetPivot({0.5f, 0});
      // Turned half around its bottom-centre pivot, the arrow reaches down out of the bubble's
      // lower edge instead of up into it.
      arrowRT->SetLocalEulerAngles({0, 0, kTurned});
      arrowRT->SetAnchoredPosition({0, 0});
    }
  } else {
    RT->SetAnchorMin({0.5f, 0});
    RT->SetAnchorMax({0.5f, 0});
    RT->SetPivot({0.5f, 1});
    if (arrowRT != nullptr) {
      arrowRT->SetAnchorMin({0.5f, 1});
      arrowRT->SetAnchorMax({0.5f, 1});
      arrowRT->SetPivot({0.5f, 1});
      arrowRT->SetLocalEulerAngles({0, 0, 0});
      arrowRT->SetAnchoredPosition({0, arrowOffsetBelow});
    }
  }
}

void PopupInfo::SetBackgroundColor(glm::vec4 clr) {
  if (background != nullptr) background->SetColor(clr);
}

void PopupInfo::SetHeaderColor(glm::vec4 clr) {
  if (textHeader != nullptr) textHeader->SetColor(clr);
}

// Stopping the old animation also drops its closing callback, which would otherwise deactivate a
// bubble that has just been shown again.
void PopupInfo::KillAll() {
  animation.Kill();
  engine::KillTweens(*CG, *RT);
}

void PopupInfo::Show(float lifetime) {
  KillAll();
  CG->SetAlpha(0);
  RT->SetLocalScale(glm::vec3(kPopScale));
  GetObject().SetActive(true);
  engine::Object* self = &GetObject();
  animation = engine::MakeSequence();
  // With a lifetime of 3 the bubble is opaque at 0.4 s, full size at 0.7 s, starts leaving at 3.7
  // s and is off at 4.1 s.
  animation.Append(engine::Scale(*RT, 1, kGrowSeconds).Ease(engine::Ease::OutElastic))
      .Join(engine::Fade(*CG, 1, kFadeInSeconds))
      .AppendInterval(lifetime)
      .Append(engine::Scale(*RT, kPopScale, kLeaveSeconds).Ease(engine::Ease::InCubic))
      .Join(engine::Fade(*CG, 0, kLeaveSeconds).Ease(engine::Ease::InCubic))
      .AppendCallback([self] { self->SetActive(false); });
}

void PopupInfo::Hide() {
  KillAll();
  engine::Object* self = &GetObject();
  animation = engine::MakeSequence();
  animation.Append(engine::Scale(*RT, kHideScale, kHideSeconds).Ease(engine::Ease::InCubic))
      .Join(engine::Fade(*CG, 0, kHideSeconds).Ease(engine::Ease::InCubic))
      .AppendCallback([self] { self->SetActive(false); });
}

// The gate reads the live scale, so it also closes as Hide shrinks the bubble, and further fingers
// stop restarting the leave.
void PopupInfo::HideOnFinger() {
  if (GetObject().ActiveInHierarchy() && RT->LocalScale().x > kGrownScale) Hide();
}

void PopupInfo::OnDisable() {
  animation.Kill();
  // A colour given to SetBackgroundColor lasts for one showing; the next starts from the default.
  if (background != nullptr) background->SetColor(defaultColor);
  engine::KillTweens(*CG, *RT);
  CG->SetAlpha(0);
  RT->SetLocalScale(glm::vec3(1));
}

// --- Gem-price confirm ------------------------------------------------------------------------------

void PopupPrompt::Show(engine::Object* origin) {
  SetButton(origin);
  Show();
}

void PopupPrompt::SetButton(engine::Object* origin) {
  originatingButton = origin;
  const int price = getPrice ? getPrice(origin) : -1;
  // A price of 0 is written; a negative one, also used when getPrice is unset, leaves the text as
  // it was.
  if (price >= 0 && textPrice != nullptr) textPrice->SetText(std::to_string(price));
}

void PopupPrompt::Show() {
  CG->SetInteractable(false);
  // Drops the pending deactivation of a Hide still running, which would close the prompt just
  // reopened.
  engine::KillTweens(*CG, *RT);
  RT->SetLocalScale(glm::vec3(kPopScale));
  CG->SetAlpha(0);
  GetObject().SetActive(true);
  engine::Scale(*RT, 1, kShowSeconds).Ease(engine::Ease::OutBack);
  engine::CanvasGroup* group = CG;
  engine::Fade(*CG, 1, kShowSeconds).Ease(engine::Ease::OutBack).OnComplete([group] { group->SetInteractable(true); });
}

void PopupPrompt::Hide() {
  engine::KillTweens(*CG, *RT);
  CG->SetInteractable(false);
  engine::Scale(*RT, kPopScale, kHideSeconds).Ease(engine::Ease::OutCubic);
  engine::Object* self = &GetObject();
  engine::Fade(*CG, 0, kHideSeconds).Ease(engine::Ease::OutCubic).OnComplete([self] { self->SetActive(false); });
}

void PopupPrompt::Confirm() {
  // The confirm button sits inside the prompt's group, so it cannot be pressed while that is off; a
  // programmatic confirm during the pop-in is refused the same way.
  if (!CG->Interactable()) return;
  // Hiding first turns the group off, so a second Confirm during the leave stops at the check
  // above and the purchase is asked for once. It also lets attemptToBuy open the prompt again
  // without this Hide undoing it.
  Hide();
  if (originatingButton != nullptr && attemptToBuy) attemptToBuy(originatingButton);
}

}  // namespace paw
