/*
 * Shows the bubble with a pop and an optional flash, then starts a timer that calls Hide, whose
 * last tween deactivates the object. The text, canvas and flash may be unset, but myCanvasGroup
 * and myRT must be there. The tweens and the timer run in unscaled time, so a paused game does not
 * hold a toast on screen.
 */
#include "game/ui/message.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"

namespace paw {

namespace {
constexpr glm::vec3 kFlashStretch{1.25f, 1.75f, 1};

engine::Routine HideLater(Message* message) {
  co_await engine::SecondsRealtime(Message::kLifetimeSeconds);
  message->Hide();
}
}  // namespace

void Message::Show(const std::string& txt) {
  // A bubble shown again while still up gets its full 5 seconds; the old timer would otherwise
  // close it early.
  if (hideRoutine) engine::World::Current().Routines().Kill(hideRoutine);
  hideRoutine = {};
  if (textMessage != nullptr) textMessage->SetText(txt);
  GetObject().SetActive(true);
  if (myCanvas != nullptr) myCanvas->SetEnabled(true);

  if (popImage != nullptr && popTransform != nullptr) {
    // An earlier flash must go first, or its completion would switch the image off in the middle
    // of the new one.
    engine::KillTweens(*popImage);
    engine::KillTweens(*popTransform);
    popImage->SetEnabled(true);
    popImage->SetAlpha(1);
    engine::Fade(*popImage, 0, kFlashSeconds).Ease(engine::Ease::OutCubic).Unscaled();
    popTransform->SetLocalScale(glm::vec3(1));
    engine::Graphic* flash = popImage;
    engine::Scale(*popTransform, kFlashStretch, kFlashSeconds)
        .Ease(engine::Ease::OutCubic)
        .Unscaled()
        .OnComplete([flash] { flash->SetEnabled(false); });
  }

  // This also stops a running Hide, whose completion would deactivate the bubble just shown.
  engine::KillTweens(*myCanvasGroup, *myRT);
  myCanvasGroup->SetAlpha(0);
  engine::Fade(*myCanvasGroup, 1, kShowSeconds).Ease(engine::Ease::OutBack).Unscaled();
  myRT->SetLocalScale(glm::vec3(kPopScale));
  engine::Scale(*myRT, 1, kShowSeconds).Ease(engine::Ease::OutBack).Unscaled();

  if (GetObject().ActiveInHierarchy()) hideRoutine = StartRoutine(HideLater(this));
}

void Message::Hide() {
  engine::KillTweens(*myCanvasGroup, *myRT);
  engine::Fade(*myCanvasGroup, 0, kHideSeconds).Ease(engine::Ease::OutCubic).Unscaled();
  // Fade and scale last equally long, so the object goes inactive when both are done.
  engine::Scale(*myRT, kPopScale, kHideSeconds).Ease(engine::Ease::OutCubic).Unscaled().OnComplete([this] {
    GetObject().SetActive(false);
    if (myCanvas != nullptr) myCanvas->SetEnabled(false);
  });
}

void Message::OnDisable() {
  if (hideRoutine) engine::World::Current().Routines().Kill(hideRoutine);
  hideRoutine = {};
}

}  // namespace paw
