// CameraController: the hub's world camera and its touch input, a component on the game manager's object,
// whose transform is the camera rig (`myTransform`): the rig looks down at the hotel at a fixed tilt and the
// controller moves it over the ground and changes the orthographic size (smaller = closer). Every frame it
// applies the drag with its inertia, pinch, wheel and double-tap zoom within 12..40, and keeps the rig within
// its bounds; it routes a world tap by a raycast to what the tapped object stands for, moves the camera to
// objects, rooms and followed guests when asked, and drifts the light ray. It lives as long as the game scene.
//
// The concerns have a file each: camera_controller.cpp (fields, frame), camera_controller_input.cpp (fingers,
// taps), camera_controller_stroke.cpp (stroking a dog), camera_controller_focus.cpp (focus moves, snaps, size
// tweens, conversions). The scene-free rules are in camera_rules.h.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/input/listeners.h"
#include "engine/input/touch.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/physics.h"
#include "engine/tween/tween.h"

namespace engine {
class Camera;
class Object;
class RectTransform;
class Transform;
}  // namespace engine

namespace paw {

class HoleEffect;
class PostProcessingManager;

class CameraController : public engine::Component {
 public:
  // Physics layers of the world's tappable objects: scenery and rooms, guests, and the rest.
  static constexpr int kLayerScenery = 8, kLayerGuests = 10, kLayerWorld = 11;
  static constexpr uint32_t kTapMask = 2304;            // layers 8 and 11
  static constexpr uint32_t kTapMaskWithGuests = 3328;  // layers 8, 10 and 11
  static constexpr float kTapReach = 1000;

  // What a tap on the world does, by the kind of object it hit; the scene wires those that exist. A route
  // that returns false did not act (its condition failed): it shows no ring, and a guest or a pigeon lets the
  // tap fall through to the later rows. A room's route answers whether it framed a built room, the one
  // case of a room tap that the ring marks.
  struct TapRoutes {
    std::function<void(engine::Object&hit)> construction, dividend;
    std::function<bool(engine::Object&hit)> dog, pigeon, hotelSign, office, icon;
    std::function<bool(int room, engine::Object& hit)> room;
    int roomCount = 0;
  };

  // What the controller needs from the rest of the scene; each may be left empty.
  struct Hooks {
    std::function<bool()> hudActive;    // the zoom acts only while the in-game HUD is active (empty: always)
    std::function<bool()> dogShowOpen;  // drag and taps idle while the dog-show panel is open
    std::function<void()> hideTooltip;  // an open tooltip closes when a finger lands
    // The spotlight of a focus move: shown over anchored y, or hidden after `delay` seconds.
    std::function<void(float anchorY)> showSpotlight;
    std::function<void(float delay)> hideSpotlight;
    // The ring where a tap landed: white at a ground point, or green on the object that was hit.
    std::function<void(glm::vec3 at, engine::Object* attachedTo)> showTap;
    std::function<void()> reanchorIndicators;  // every frame, after the camera has moved
    std::function<glm::vec2()> canvasSize;     // the interface root's size (empty: the screen's)
  };

  // Stroking a dog on its profile panel: what the guest and the panel do, wired by the scene. Empty hooks
  // answer false and do nothing.
  struct Stroking {
    std::function<bool()> profileOpen;
    std::function<void()> finishStrokeTutorial;
    // Not using a room and its needs running.
    std::function<bool(engine::Transform& guest)> canBeStroked;
    std::function<void(engine::Transform& guest, bool touched)> setBeingTouched;
    // Stops a walking guest; true when it was walking.
    std::function<bool(engine::Transform& guest)> stopWalking;
    std::function<bool(engine::Transform& guest)> strokeRunning;
    // Moves the guest's animation speed toward `speed` by the lerp factor.
    std::function<void(engine::Transform& guest, float speed, float factor)> easeAnimation;
    // The panel's stroke background: shown and coloured toward its stroke colour, or faded out, by the factor.
    std::function<void(float factor)> showStrokeBackground;
    std::function<void(float factor)> fadeStrokeBackground;
    // A quick touch released high on the screen: the low click, the profile hidden and the HUD shown.
    std::function<void()> closeProfile;
  };

  CameraController(engine::Camera& camera, engine::Touch* touch);
  ~CameraController() override;

  static inline CameraController* instance = nullptr;

  // Fields as the hub keeps them.
  engine::Camera* myCamera;
  engine::Transform* myTransform = nullptr;  // the rig: this object's transform
  engine::Tween tweenOrthoSize;
  float orthoSizeUser = 23;
  float orthoSizeBeforeFocus = 23;
  engine::RoutineHandle focusOnClientRoutine;
  engine::Transform* clientInFocus = nullptr;
  bool tapDogsToViewProfile = true;
  bool doubleTapToZoom = false;
  bool doubleTapZoomingActive = false;
  float fingerDoubleTapZoomRaw = 0, fingerDoubleTapZoomSmoothened = 0;
  glm::vec2 fingerDoubleTapZoomPos{0}, fingerDoubleTapZoomPosInverted{0};
  glm::vec3 fingerDragRaw{0};
  glm::vec3 fingerDragProjected{0}, fingerDragProjectedSmoothened{0};
  bool fingerDragEnabled = true, fingerPinchEnabled = true;
  float fingerPinchRaw = 1, fingerPinchSmoothened = 1;
  glm::vec2 fingerPinchPos{0};
  bool touchingClient = false;
  glm::vec3 clampedPos{0};
  engine::Transform* godRay = nullptr;  // the drifting light ray, a child of the rig
  float godRayAlpha = 1;
  float limitX = 0, limitY = 0;
  float timeInSession = 0;  // seconds played since the game scene started
  PostProcessingManager* postProcessingManager = nullptr;
  HoleEffect* focusEffect = nullptr;  // the spotlight the hooks show and hide; set by the scene, may stay null

  engine::Transform* clientBeingTouched = nullptr;

  TapRoutes routes;
  Hooks hooks;
  Stroking stroking;

  // The world disappears behind full-screen panels (the far clip plane closes in).
  void SetWorldVisibility(bool visible);
  void SnapOrthographicSize(float value);
  void TweenOrthographicSize(float value, float timeLength, float delay = 0);
  void TweenOrthographicSizeAuto(float value);
  void RevertToUserOrthographicSize();
  void SetFingerDrag(bool state);
  void SetFingerPinch(bool state);

  // The focus move: the rig glides over `target` (offset in x and z) in `tweenTime`, out-cubic; with
  // `focusVignette` the spotlight shows meanwhile; with `moveBackAfterwards` it returns 1.25 s later; with
  // `disableFingerDrag` the player cannot drag until it is over. A move or snap that cuts it short releases
  // the drag and hides the spotlight.
  void FocusOnObject(engine::Transform& target, glm::vec3 posOffset, bool focusVignette, bool moveBackAfterwards,
                     float tweenTime, float anchorPosYOffset, bool disableFingerDrag);
  void FocusOnObject(engine::Transform& target);
  void FocusOnObjectWithVignette(engine::Transform& target);
  // The floor of room `generatorNo` (1-based), found through `roomFloor`.
  void FocusOnGenerator(int generatorNo);
  std::function<engine::Transform*(int generatorNo)> roomFloor;
  void SnapOnObject(engine::Transform& target, glm::vec3 posOffset = glm::vec3(0));
  void StartClientFocus(engine::Transform& focusClient, glm::vec3 focusOffset);
  void CancelClientFocus();
  bool FollowingClient() const;
  // The instant-guest bus's drive in: every frame the rig stands over the point `target` gives, on the view
  // axis through it at rig height, with no lag and outside the bounds if need be, until StopFollowingPoint.
  void FollowPoint(std::function<glm::vec3()> target);
  void StopFollowingPoint();
  bool FollowingPoint() const;
  // True while a focus move holds the drag or the spotlight (until it ends or is cut short).
  bool FocusHoldsDrag() const { return focusHoldsDrag_; }
  bool FocusShowsSpotlight() const { return focusShowsSpotlight_; }

  // Conversions.
  glm::vec2 WorldToCanvasPosition(glm::vec3 worldPos) const;
  bool PositionVisibility(glm::vec3 pos) const;
  glm::vec2 LocalToGlobalCanvasPosition(const engine::RectTransform& rt, const engine::RectTransform& uiRoot) const;
  glm::vec2 LocalToGlobalCanvasSizeDelta(const engine::RectTransform& rt, const engine::RectTransform& uiRoot) const;
  glm::vec3 GetAlignedCameraPositionForScreenPosition(glm::vec2 screenPos, bool inverted) const;
  // The rig position that centres a world point.
  glm::vec3 RigPositionOver(glm::vec3 target, glm::vec3 offset = glm::vec3(0)) const;
  // Where the camera ray through a screen point meets the ground.
  std::optional<glm::vec3> GroundPointAt(glm::vec2 screenPos) const;

  // The touch library's events (subscribed while enabled); public so tests and the driver may feed them.
  void HandleFingerTap(const engine::Finger& finger);
  void HandleFingerUpdate(const engine::Finger& finger);
  void HandleFingerGesture(engine::Touch::FingerList fingers);
  void HandleFingerExpired(const engine::Finger& finger);
  // A tap that the touch library has judged: raycast and route.
  void ProcessTap(const engine::Finger& finger);
  // What a hit object's name stands for, routed through `routes`; returns whether a route took the tap.
  bool RouteHit(engine::Object& hit, glm::vec3 groundPoint);

  // The world's objects a tap would reach now: named, at the screen point over the middle of each collider
  // (or, for a box whose middle is out of reach, over another point of it) that is on screen, not behind the
  // interface, and the first thing a tap there hits.
  struct Tappable {
    std::string name;
    glm::vec2 screen;
  };
  std::vector<Tappable> TappableObjects() const;

  // The drag in the state the driver reports: on, and not held by a focus move or a stroke.
  bool CanDrag() const { return fingerDragEnabled && !touchingClient; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  static engine::Routine FocusOnClientRoutine(CameraController* self, engine::Transform* client, glm::vec3 offset);
  static engine::Routine FollowPointRoutine(CameraController* self, std::function<glm::vec3()> target);
  void StepLightRay(float dt);
  void StepDrag(float dt);
  void StepZoom(float dt);
  void EndStroke(const engine::Finger& first);
  void BeginStroke(const engine::Finger& finger);
  void KeepStroking(engine::Touch::FingerList fingers);
  bool DogShowOpen() const { return hooks.dogShowOpen && hooks.dogShowOpen(); }
  bool ZoomMayAct() const;
  // Kills the rig's tweens, releasing what a focus move cut short held.
  void KillRigTweens();
  void ReleaseFocusHolds();

  engine::Touch* touch_;
  engine::Subscription tapSub_, updateSub_, gestureSub_, expiredSub_;
  bool focusHoldsDrag_ = false;
  bool focusShowsSpotlight_ = false;
  engine::RoutineHandle followPointRoutine_;
};

}  // namespace paw
