// PanelEvent's stage: the camera that frames the dog in each game, the dog's run round the waypoints in the
// tap game, the camera shake and the audience's photo flashes; the dispatch of every touch to the game that
// is showing; and what all games share: the score, the combo text and stopping them.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/render/scenery_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/events/panel_event.h"
#include "game/presentation/audio_manager.h"

namespace paw {

namespace {

constexpr float kWaypointReach = 0.1f;
// Units per second at pace 1, and the pace beyond which the dog gets no faster, so it runs at most
// 6 units per second.
constexpr float kRunSpeed = 2, kFastestPace = 3;
constexpr float kWideView = 60, kCloseView = 40;
constexpr float kShakeSeconds = 0.5f, kShakeVibrato = 15;
constexpr float kFlashAlpha = 0.5f, kFlashSeconds = 0.3f;
constexpr float kComboSeconds = 1.5f;
// StopGames puts the dog's shadow back to this value.
constexpr float kShadowAlpha = 0.45f;

// The clamp keeps a long frame from carrying the result past b.
glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// An active group under an inactive parent does not count as showing, nor does a missing one.
bool Showing(const engine::Object* group) { return group != nullptr && group->ActiveInHierarchy(); }

// Kills the tweens of an object and of everything under it.
void KillTweensBelow(const engine::Object& object) {
  engine::Tweens().KillOwnedBy(object);
  for (const engine::Object* child : object.Children()) KillTweensBelow(*child);
}

}  // namespace

void PanelEvent::Update(float dt) { StageUpdate(dt); }

// Places the dog and the camera for this frame. The dog moves here only in the Running state; the
// other states just steer the camera, by the distance to the hoop or by the dog alone. Without a
// dog or a camera nothing happens, photo flashes included.
void PanelEvent::StageUpdate(float dt) {
  engine::Transform* dog = stage.eventPlayerTransform;
  engine::Transform* cam = stage.cameraTransform;
  if (dog == nullptr || cam == nullptr) return;
  glm::vec3 p = dog->Position();
  const float z = dog->LocalPosition().z;
  const glm::vec3 o = stage.cameraPositionOffset;
  // The camera slides along x in proportion to the dog's local z.
  const glm::vec3 shift(stage.cameraDepthShift * z, 0, 0);
  auto framed = [&](glm::vec3 at) { return at + o + shift; };
  float aim = kWideView;
  if (state == State::Running && !stage.walkingWaypoints.empty()) {
    engine::Transform* parent =
        dog->GetObject().Parent() != nullptr ? &dog->GetObject().Parent()->GetTransform() : nullptr;
    // Waypoints are stored relative to the dog's parent. The lambda reads the index on each call,
    // so it yields the new target after the index moves on.
    auto waypoint = [&] {
      const glm::vec3 local = stage.walkingWaypoints[static_cast<size_t>(stage.currentWalkingWaypoint)];
      return parent != nullptr ? parent->TransformPoint(local) : local;
    };
    if (glm::distance(p, waypoint()) < kWaypointReach) {
      stage.currentWalkingWaypoint =
          (stage.currentWalkingWaypoint + 1) % static_cast<int>(stage.walkingWaypoints.size());
    }
    const glm::vec3 w = waypoint();
    // At pace 1.5 and a frame of 0.02 s the step is 2 * 0.02 * 1.5 = 0.06 units.
    const float s = kRunSpeed * dt * std::min(run.currentSpeed, kFastestPace);
    const glm::vec3 before = p;
    // Until the first point is scored the dog stays in place, though it already turns towards the
    // waypoint.
    if (CurrentScore() >= 1 && touches.targetLastInteracted >= 0) {
      const glm::vec3 to = w - p;
      const float distance = glm::length(to);
      // The step is cut to the remaining distance so the dog cannot overshoot, and the test avoids
      // a division by zero when it stands on the waypoint.
      if (distance > 0) dog->SetPosition(p + to / distance * std::min(s, distance));
    }
    const glm::vec3 look = w - before;
    // A nearly vertical or zero direction has no heading to normalize, so the dog keeps its
    // rotation.
    if (glm::length(glm::vec2(look.x, look.z)) > 1e-4f) {
      const glm::quat target = glm::quatLookAtLH(glm::normalize(glm::vec3(look.x, 0, look.z)), glm::vec3(0, 1, 0));
      // The turn is tied to the step and so to the pace: a step of 0.06 covers 18 percent of the
      // remaining angle.
      dog->SetRotation(glm::slerp(dog->Rotation(), target, std::clamp(3 * s, 0.0f, 1.0f)));
    }
    p = dog->Position();
    cam->SetPosition(Lerp(cam->Position(), framed(p), 3 * s));
    stage.camLookAtPosition = p;
  } else if (state == State::Jumping && stage.hoopTransform != nullptr) {
    const glm::vec3 h = stage.hoopTransform->Position();
    const glm::vec3 middle = (p + h) / 2.0f;
    cam->SetPosition(Lerp(cam->Position(), o + middle + shift, 3 * dt));
    const float hoopZ = stage.hoopTransform->LocalPosition().z;
    // Which side counts as past depends on the hoop's direction. Once past it, the camera looks at
    // the dog instead of the midpoint.
    const bool past = stage.hoopGoesLeft ? z > hoopZ : z < hoopZ;
    // The aim is eased, so the switch from midpoint to dog does not make the view jump.
    stage.camLookAtPosition = Lerp(stage.camLookAtPosition, past ? p : middle, 5 * dt);
  } else {
    cam->SetPosition(Lerp(cam->Position(), framed(p), 3 * dt));
    stage.camLookAtPosition = p;
    if (state == State::Dancing) aim = kCloseView;
  }
  if (stage.camera != nullptr) {
    // Closes a share dt of the gap each frame: from 60 towards 40 with dt 0.02, the first step is
    // 0.4 degrees.
    stage.camera->fieldOfView += (aim - stage.camera->fieldOfView) * std::clamp(dt, 0.0f, 1.0f);
  }
  cam->LookAt(stage.camLookAtPosition);
  // The noise goes on after LookAt, which sets the rotation afresh every frame, so the shake does
  // not add up.
  cam->SetLocalEulerAngles(cam->LocalEulerAngles() + stage.camRotationNoise);
  if (Now() > stage.nextFlashTime) {
    CameraFlash();
    // The next flash is timed from this one, at a random interval.
    stage.nextFlashTime = Now() + Random(kFlashEarliest, kFlashLatest);
  }
}

void PanelEvent::CameraFlash() {
  if (stage.flash != nullptr) {
    // A flash that comes during the last one starts again from full strength instead of sharing
    // its fade.
    engine::KillTweens(*stage.flash);
    stage.flash->SetAlpha(kFlashAlpha);
    engine::Fade(*stage.flash, 0, kFlashSeconds);
  }
  if (AudioManager::instance != nullptr) AudioManager::instance->SoundCamera();
}

// Shakes by animating an offset that StageUpdate adds to the camera's angles, on x and y only. A
// new shake replaces the running one. The tween is tied to the panel, so StopGames ends it along
// with the panel's other tweens.
void PanelEvent::ScreenShake(float strength) {
  stage.camRotationTween.Kill();
  glm::vec3* noise = &stage.camRotationNoise;
  stage.camRotationTween = engine::Shake(
      *this, [noise] { return *noise; }, [noise](glm::vec3 v) { *noise = v; }, kShakeSeconds,
      glm::vec3(strength, strength, 0), kShakeVibrato);
}

// Touches count wherever they land: the games are played over the whole screen.
void PanelEvent::HandleFingerDown(const engine::Finger&) {
  // Every new touch may be judged as one swipe again.
  touches.swipeEnabled = true;
  if (Showing(hold.parts.group)) {
    touches.holdValid = true;
    DogPlay("JumpAnticipation", 0);
  }
  // Equal targets mean the current one has been dealt with, so further taps are ignored until it
  // changes.
  if (Showing(tap.parts.group) && touches.targetCurrent != touches.targetLastInteracted) TapJudgement();
}

void PanelEvent::HandleFingerUpdate(const engine::Finger& finger) {
  // The bar grows with frame time for as long as the finger stays down and the target is still
  // open.
  if (Showing(hold.parts.group) && touches.targetCurrent != touches.targetLastInteracted) {
    if (hold.holdTargetRT != nullptr && hold.holdIndicatorZone != nullptr && hold.holdMeterRT != nullptr) {
      const glm::vec2 size = hold.holdTargetRT->SizeDelta();
      const float h = GrowHoldBar(size.y, GetWorld().GetClock().DeltaTime(), run.currentSpeed,
                                  hold.holdIndicatorZone->AnchoredPosition().y, hold.holdMeterRT->SizeDelta().y);
      hold.holdTargetRT->SetSizeDelta({size.x, h});
    }
    return;
  }
  if (Showing(dance.parts.group) && touches.swipeEnabled && touches.danceInputEnabled && InSwipeWindow(finger.age)) {
    touches.swipeEnabled = false;  // each touch is judged once, at its first update inside the window
    // A touch that ClassifySwipe cannot match to a move is used up all the same; the player has to
    // lift and swipe again.
    if (std::optional<DanceMove> move = ClassifySwipe(finger.SwipeScreenDelta(), finger.age)) DoDanceMove(*move);
  }
}

void PanelEvent::HandleFingerUp(const engine::Finger&) { HoldRelease(); }

void PanelEvent::ScoreHit(bool perfect, GameParts& parts) {
  // The hit is counted first, so the text and the combo sound below already include it.
  run.score.Hit(perfect);
  if (parts.scoreText != nullptr) {
    parts.scoreText->SetText(std::to_string(CurrentScore()));
    parts.scoreText->SetColor(perfect ? stage.comboColor : glm::vec4(0, 0, 0, 1));
  }
  if (AudioManager::instance == nullptr) return;
  if (perfect) {
    AudioManager::instance->SoundPopCombo(run.score.ComboSoundStep(), 1);
  } else {
    AudioManager::instance->SoundScore();
  }
}

// Shows the text at one point, slides it towards another and hides it when the fade ends. One text
// object serves every call, so tweens of the last one are killed before it is reused.
void PanelEvent::ShowCombo(GameParts& parts, glm::vec2 at, float slideX, float slideY, const std::string& text) {
  engine::Text* combo = parts.comboText;
  if (combo == nullptr) return;
  engine::RectTransform& rect = *engine::RectOf(combo->GetObject());
  engine::KillTweens(*combo, rect);
  rect.SetAnchoredPosition(at);
  combo->GetObject().SetActive(true);
  combo->SetText(text);
  combo->SetColor(glm::vec4(1));
  // An axis whose target equals its start gets no tween.
  if (slideX != at.x) engine::AnchorMoveX(rect, slideX, kComboSeconds);
  if (slideY != at.y) engine::AnchorMoveY(rect, slideY, kComboSeconds);
  engine::Object* o = &combo->GetObject();
  engine::Fade(*combo, 0, kComboSeconds).Then([o] { o->SetActive(false); });
}

// Fades a game's group in from nothing and prints the score as it stands, so callers set the score
// beforehand.
void PanelEvent::ShowGroup(GameParts& parts) {
  if (parts.scoreText != nullptr) {
    parts.scoreText->SetText(std::to_string(CurrentScore()));
    parts.scoreText->SetColor({0, 0, 0, 1});
  }
  if (parts.comboText != nullptr) parts.comboText->GetObject().SetActive(false);
  if (parts.group == nullptr) return;
  parts.group->SetActive(true);
  if (parts.groupCG != nullptr) {
    engine::KillTweens(*parts.groupCG);
    parts.groupCG->SetAlpha(0);
    engine::Fade(*parts.groupCG, 1, kOverlayFadeSeconds);
  }
}

// A false flag leaves that prop as it is; it does not show it.
void PanelEvent::HideProps(bool hoop, bool sheet, bool mic) {
  if (hoop && stage.hoopTransform != nullptr) stage.hoopTransform->GetObject().SetActive(false);
  if (sheet && stage.noteSheetTransform != nullptr) stage.noteSheetTransform->GetObject().SetActive(false);
  if (mic && stage.microphoneTransform != nullptr) stage.microphoneTransform->GetObject().SetActive(false);
}

// Brings every game to rest, whichever was showing. Routines are killed first because they start
// new tweens, and then the tweens, whose end callbacks could otherwise still score a miss or
// finish a game after the stop.
void PanelEvent::StopGames() {
  engine::RoutineScheduler& routines = GetWorld().Routines();
  routines.Kill(sing.songRoutine);
  routines.Kill(dance.showRoutine);
  routines.Kill(run.resultRoutine);
  sing.songPaused = false;
  run.secondChanceTimerTween.Kill();
  hold.jumpTween.Kill();
  engine::KillTweens(*this);  // the count-up, the offer's countdown and the shake
  // A killed shake leaves its last offset behind, and StageUpdate would go on tilting the camera
  // by it.
  stage.camRotationNoise = glm::vec3(0);
  for (GameParts* parts : {&tap.parts, &hold.parts, &sing.parts, &dance.parts}) {
    if (parts->groupCG != nullptr) engine::KillTweens(*parts->groupCG);
    if (parts->comboText != nullptr) engine::KillTweens(*parts->comboText);
    if (parts->group != nullptr) {
      KillTweensBelow(*parts->group);
      parts->group->SetActive(false);
    }
  }
  // Covers the pooled notes by themselves, wherever they hang in the scene.
  for (engine::RectTransform* note : sing.noteRTs) KillTweensBelow(note->GetObject());
  for (ButtonNote& lane : sing.noteButtons) lane.ClearNoteGroups();
  for (engine::Transform* t : stage.noteSpriteTransforms) {
    if (t != nullptr) {
      engine::KillTweens(*t);
      t->GetObject().SetActive(false);
    }
  }
  if (stage.eventPlayerTransform != nullptr) engine::KillTweens(*stage.eventPlayerTransform);
  // The pointer leads straight to the shadow's value, which is reset here rather than faded.
  if (stage.eventPlayerShadow != nullptr) *stage.eventPlayerShadow = kShadowAlpha;
  if (engine::Blob* ring = stage.circleEffect) {
    // The ring is a plain blob and not a scene object, so its tweens are found by its address
    // together with the panel's object.
    engine::KillTweens(engine::TweenTarget(ring, &GetObject()));
    ring->alpha = 0;
  }
  touches.danceInputEnabled = false;
  touches.holdValid = false;
  // Making the two equal marks the target as dealt with, which turns off the tap and hold checks
  // in the touch handlers.
  touches.targetLastInteracted = touches.targetCurrent;
  if (run.popupSecondChanceRT != nullptr) {
    KillTweensBelow(run.popupSecondChanceRT->GetObject());
    run.popupSecondChanceRT->GetObject().SetActive(false);
  }
  if (run.groupResult != nullptr) {
    KillTweensBelow(*run.groupResult);
    run.groupResult->SetActive(false);
  }
  HideProps(true, true, true);
}

}  // namespace paw
