// The camera controller in a scene: focus moves and what they hold, drags that glide and keep within bounds,
// the zoom's limits, following a guest, how a tapped object's name is routed and the outline it flashes.
#include "game/world/camera_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/touch.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/world/camera_rules.h"
#include "game/world/tap_effect.h"

namespace paw {
namespace {

// Runs a CameraController on an orthographic rig and checks the rig's position, the zoom, the drag
// state and the spotlight as frames go by. The controller gets no touch library here: drags and
// pinches are written to its raw fields before a frame, and taps are handed to ProcessTap or
// RouteHit. Its effects come back through hooks and routes that the fixture or a test fills in.
// Expected focus positions come from the controller's own RigPositionOver, so the tests check that
// the rig gets there, not the formula itself.
class CameraControllerTest : public engine::testing::WorldTest {
 protected:
  CameraControllerTest() {
    // Waking is held back until the constructor ends, so the camera's settings and the
    // controller's hooks are in place before either component wakes.
    engine::WakeHold hold(*world);
    engine::Object& rig = ActiveScene().CreateObject("GameManager");
    rig.GetTransform().SetEulerAngles({35, 135, 0});
    rig.GetTransform().SetPosition({-60, 60, 20});
    camera = &rig.AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = camera::kRestSize;
    controller = &rig.AddComponent<CameraController>(*camera, nullptr);
    controller->hooks.showSpotlight = [this](float) { spotlightUp = true; };
    controller->hooks.hideSpotlight = [this](float) { spotlightUp = false; };
    target = &ActiveScene().CreateObject("Target").GetTransform();
    target->SetPosition({-10, 0, -30});
    other = &ActiveScene().CreateObject("Other").GetTransform();
    other->SetPosition({-30, 0, -10});
  }

  // A tap outline under `object`, unlit, flashed by a TapEffect on it.
  engine::Graphic& Outline(engine::Object& object) {
    engine::Object& child = ActiveScene().CreateObject("Outline", &object);
    child.ReplaceTransform<engine::RectTransform>();
    auto& outline = child.AddComponent<engine::Image>();
    outline.SetEnabled(false);
    object.AddComponent<TapEffect>().indicators.push_back(&outline);
    return outline;
  }

  glm::vec3 Rig() const { return controller->myTransform->Position(); }
  bool Near(glm::vec3 a, glm::vec3 b) const { return glm::length(a - b) < 0.01f; }

  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* other = nullptr;
  bool spotlightUp = false;
};

TEST_F(CameraControllerTest, AFocusMoveHoldsTheDragAndTheSpotlightUntilItEnds) {
  // The third argument asks for the spotlight, the fourth for a return, and the last for holding
  // the drag. The move takes 0.7 s, so it has ended when the test looks at 0.8 s.
  controller->FocusOnObject(*target, {}, true, false, 0.7f, 0, true);
  EXPECT_FALSE(controller->CanDrag());
  EXPECT_TRUE(spotlightUp);
  RunFor(0.8);
  EXPECT_TRUE(Near(Rig(), controller->RigPositionOver(target->Position())));
  EXPECT_TRUE(controller->CanDrag());
  EXPECT_FALSE(spotlightUp);
}

TEST_F(CameraControllerTest, AFocusMoveWithReturnComesBackAndOnlyThenFreesTheDrag) {
  const glm::vec3 start = Rig();
  controller->FocusOnObject(*target, {}, true, true, 0.7f, 0, true);
  // The camera arrives at 0.7 s. The readings fall at 0.8 s, while it lingers, at 2.1 s, on its
  // way back, and at 2.9 s, at rest where it started; the drag must stay held through the first
  // two.
  RunFor(0.8);
  EXPECT_TRUE(spotlightUp) << "it stays while the camera lingers";
  EXPECT_FALSE(controller->CanDrag());
  RunFor(1.3);
  EXPECT_FALSE(spotlightUp) << "hidden as the return starts";
  EXPECT_FALSE(controller->CanDrag());
  RunFor(0.8);
  EXPECT_TRUE(Near(Rig(), start));
  EXPECT_TRUE(controller->CanDrag());
}

// A move cut short never completes, so it must not leave behind what it held.
TEST_F(CameraControllerTest, AFocusMoveCutShortReleasesTheDragAndTheSpotlight) {
  struct Cut {
    const char* name;
    void (*cut)(CameraController&, engine::Transform&);
  } cuts[] = {
      {"by a plain focus",
       [](CameraController& c, engine::Transform& t) { c.FocusOnObject(t, {}, false, false, 0.7f, 0, false); }},
      {"by a snap", [](CameraController& c, engine::Transform& t) { c.SnapOnObject(t); }},
      {"by a focus that holds the drag itself",
       [](CameraController& c, engine::Transform& t) { c.FocusOnObject(t, {}, false, false, 0.7f, 0, true); }},
  };
  for (const Cut& cut : cuts) {
    // Six runs on one controller: from the second on, a run starts with the rig over `other`,
    // where the last cut took it, so a hold left behind by one run can show in the next.
    for (bool moveBack : {false, true}) {
      controller->FocusOnObject(*target, {}, true, moveBack, 0.7f, 0, true);
      RunFor(moveBack ? 1.0 : 0.3);  // on its way there, or lingering before the return
      cut.cut(*controller, *other);
      // Read before another frame runs: the cut itself must put the spotlight out, as the
      // completion of the first move no longer comes.
      EXPECT_FALSE(spotlightUp) << cut.name;
      // Long enough for the new 0.7 s move and for an abandoned return to show itself; ending over
      // `other` proves that the return was dropped too.
      RunFor(3);
      EXPECT_TRUE(controller->CanDrag()) << cut.name << (moveBack ? ", with a return" : "");
      EXPECT_TRUE(Near(Rig(), controller->RigPositionOver(other->Position()))) << cut.name;
    }
  }
}

TEST_F(CameraControllerTest, ADragGlidesToAStopAndNeverLeavesTheBounds) {
  const glm::vec3 start = Rig();
  for (int i = 0; i < 10; ++i) {
    // The raw drag is written anew before a frame. Nothing here clears it after the tenth, yet the
    // view must come to rest below, so the controller cannot go on applying an old value.
    controller->fingerDragRaw = {40, 0, 0};
    Frames(1);
  }
  const glm::vec3 released = Rig();
  EXPECT_GT(glm::length(released - start), 1);
  RunFor(0.2);
  EXPECT_GT(glm::length(Rig() - released), 0.1f) << "the view glides on after the finger stops";
  RunFor(3);
  const glm::vec3 rest = Rig();
  RunFor(1);
  // Exact equality: a glide that merely gets slower and slower would still creep and fail here.
  EXPECT_EQ(Rig(), rest) << "and then stops";
  // However far it is dragged, each way.
  for (glm::vec3 drag : {glm::vec3(400, 0, 0), glm::vec3(-400, 0, 0), glm::vec3(0, 400, 0), glm::vec3(0, -400, 0)}) {
    // Ten times the earlier drag, for 300 frames. The limits are checked after each frame, so a
    // brief overshoot fails as well. In the bounds, x is the low limit and y the high one.
    for (int i = 0; i < 300; ++i) {
      controller->fingerDragRaw = drag;
      Frames(1);
      const glm::vec3 at = Rig();
      ASSERT_GE(at.x, camera::kBoundsX.x);
      ASSERT_LE(at.x, camera::kBoundsX.y);
      ASSERT_GE(at.z, camera::kBoundsZ.x);
      ASSERT_LE(at.z, camera::kBoundsZ.y);
    }
  }
  // Dragging off: the finger's motion moves nothing.
  controller->SetFingerDrag(false);
  const glm::vec3 held = Rig();
  for (int i = 0; i < 30; ++i) {
    controller->fingerDragRaw = {-400, 0, 0};
    Frames(1);
  }
  EXPECT_EQ(Rig(), held);
}

TEST_F(CameraControllerTest, PinchZoomKeepsWithinItsLimitsAndCanBeTurnedOff) {
  for (int i = 0; i < 200; ++i) {
    // A factor above 1 zooms in, which shrinks the orthographic size; one below 1 zooms out. The
    // factor is applied again for 200 frames, so the size has to end exactly on the limit and stay
    // there.
    controller->fingerPinchRaw = 1.3f;
    Frames(1);
    ASSERT_GE(camera->orthographicSize, camera::kMinSize);
  }
  EXPECT_FLOAT_EQ(camera->orthographicSize, camera::kMinSize);
  // The player's remembered size stops at the limit too; turning the pinch back on returns the
  // camera to that size.
  EXPECT_FLOAT_EQ(controller->orthoSizeUser, camera::kMinSize);
  for (int i = 0; i < 200; ++i) {
    controller->fingerPinchRaw = 0.7f;
    Frames(1);
    ASSERT_LE(camera->orthographicSize, camera::kMaxSize);
  }
  EXPECT_FLOAT_EQ(camera->orthographicSize, camera::kMaxSize);
  controller->SetFingerPinch(false);
  for (int i = 0; i < 60; ++i) {
    controller->fingerPinchRaw = 1.3f;
    Frames(1);
  }
  EXPECT_FLOAT_EQ(camera->orthographicSize, camera::kMaxSize);
  // Turned back on, the size returns to the player's over a second.
  controller->orthoSizeUser = 20;
  controller->SetFingerPinch(true);
  RunFor(1.1);
  EXPECT_NEAR(camera->orthographicSize, 20, 1e-3);
}

TEST_F(CameraControllerTest, AFollowedGuestMayTakeTheCameraOutOfBounds) {
  target->SetPosition({60, 0, -120});  // far outside what the bounds allow
  controller->StartClientFocus(*target, {-6, 0, 6});
  RunFor(3);
  EXPECT_TRUE(controller->FollowingClient());
  EXPECT_TRUE(Near(Rig(), controller->RigPositionOver(target->Position(), {-6, 0, 6})));
  EXPECT_NEAR(camera->orthographicSize, 12, 1e-3);
  controller->CancelClientFocus();
  EXPECT_EQ(controller->clientInFocus, nullptr);
  RunFor(1.1);
  EXPECT_NEAR(camera->orthographicSize, 23, 1e-3);
  // Clamping leaves a point inside the bounds as it is, so a rig equal to its own clamp is within
  // them.
  EXPECT_EQ(Rig(), camera::ClampToBounds(Rig())) << "back within the bounds";
}

TEST_F(CameraControllerTest, AFollowedPointHoldsTheRigOverItEveryFrameUntilLetGo) {
  // A point driving along with the rig beyond its bounds, as over the guests' bus; the rig keeps up without lag.
  glm::vec3 point{-60, 4, -40};
  // The lambda refers to the local point, so moving the point steers the rig; the following has to
  // stop before the point goes out of scope.
  controller->FollowPoint([&point] { return point; });
  for (int frame = 0; frame < 30; ++frame) {
    point.z += 1;
    Frames(1);
    EXPECT_TRUE(Near(Rig(), controller->RigPositionOver(point))) << frame;
  }
  EXPECT_NEAR(Rig().y, camera::kRigHeight, 1e-3);
  controller->StopFollowingPoint();
  EXPECT_FALSE(controller->FollowingPoint());
  // Moved far off after the release: a rig still following it would leave the bounds.
  point.z = -200;
  Frames(2);
  EXPECT_EQ(Rig(), camera::ClampToBounds(Rig())) << "back within the bounds";
}

TEST_F(CameraControllerTest, AFlashedOutlineHoldsAMomentThenFadesAndGoesOut) {
  engine::Object& floor = ActiveScene().CreateObject("Office Ground");
  engine::Graphic& outline = Outline(floor);
  floor.GetComponent<TapEffect>()->Highlight();
  EXPECT_TRUE(outline.Enabled());
  EXPECT_FLOAT_EQ(outline.Alpha(), TapEffect::kFlashAlpha);
  RunFor(TapEffect::kHoldSeconds - 0.1);
  EXPECT_FLOAT_EQ(outline.Alpha(), TapEffect::kFlashAlpha);
  // Ends half way through the fade. The next run goes half a fade past its end, where the outline
  // must be disabled and not just transparent.
  RunFor(0.1 + TapEffect::kFadeSeconds / 2);
  EXPECT_LT(outline.Alpha(), TapEffect::kFlashAlpha);
  EXPECT_GT(outline.Alpha(), 0);
  RunFor(TapEffect::kFadeSeconds);
  EXPECT_FALSE(outline.Enabled());
}

TEST_F(CameraControllerTest, ATappedNameIsRoutedInTheTablesOrderAndRingedOnlyWhereItActs) {
  std::vector<std::string> acted;
  bool acts = false;  // whether a route with a condition finds it met
  std::string ring;   // "white" at the ground point, "green" on the object hit, empty when none showed
  controller->hooks.showTap = [&](glm::vec3, engine::Object* attachedTo) {
    ring = attachedTo != nullptr ? "green" : "white";
  };
  auto conditional = [&](const char* what) {
    // `what` is taken by value because the returned lambda outlives this call; `acted` and `acts`
    // are taken by reference, so setting `acts` for a case changes the answers. A false answer
    // lets a later route try the same object.
    return [&acted, &acts, what](engine::Object&) {
      if (acts) acted.push_back(what);
      return acts;
    };
  };
  // Twelve rooms make "Ground Gen 12" a valid two-digit room, which must not be read as room 1.
  controller->routes.roomCount = 12;
  controller->routes.construction = [&](engine::Object&) { acted.push_back("construction"); };
  controller->routes.hotelSign = conditional("sign");
  controller->routes.office = conditional("office");
  controller->routes.icon = conditional("icon");
  controller->routes.dog = conditional("dog");
  controller->routes.pigeon = conditional("pigeon");
  // The room route always takes the tap; it answers whether it framed a built room.
  controller->routes.room = [&](int room, engine::Object&) {
    // Logged before it answers, so a room that declines still counts as having taken the tap:
    // RouteHit returns true, but no ring shows.
    acted.push_back("room " + std::to_string(room));
    return acts;
  };
  struct Case {
    const char* name;
    bool acts;
    const char* acted;  // empty: nothing
    const char* ring;
  } cases[] = {{"Construction Site", false, "construction", "white"},
               {"Ground Gen 12", true, "room 12", "white"},
               {"Ground Gen 1", true, "room 1", "white"},
               {"Ground Gen 1", false, "room 1", ""},  // an unbuilt room, or one waiting for the tutorial
               {"Dog Ground Gen 3", true, "dog", "green"},
               {"Dog Ground Gen 3", false, "room 3", ""},  // a guest that cannot be tapped lets the room behind act
               {"Pigeon", true, "pigeon", ""},
               {"Gen 3 Wall", false, "", ""},  // a room is tapped by its ground only
               {"Hotel Sign", true, "sign", "green"},
               {"Hotel Sign", false, "", ""},  // before the first renovation
               {"Office Ground", true, "office", "white"},
               {"Office Ground", false, "", ""},
               {"Office Wall", true, "", ""},
               {"Icon Ground", true, "icon", "white"},
               {"Icon Ground", false, "", ""},
               {"Tree", false, "", ""}};
  for (const Case& c : cases) {
    acted.clear();
    ring.clear();
    acts = c.acts;
    // A fresh object with its own outline for each case, so a flash from an earlier case cannot be
    // mistaken for this one's.
    engine::Object& hit = ActiveScene().CreateObject(c.name);
    engine::Graphic& outline = Outline(hit);
    const bool routed = controller->RouteHit(hit, {});
    const std::string what = std::string(c.name) + (c.acts ? " acting" : " declining");
    EXPECT_EQ(routed, *c.acted != '\0') << what;
    EXPECT_EQ(acted.empty() ? "" : acted.front(), std::string(c.acted)) << what;
    EXPECT_EQ(ring, std::string(c.ring)) << what;
    // A floor that takes the white ring also flashes its outline.
    const bool floor = std::string_view(c.name).find("Ground") != std::string_view::npos;
    // Both conditions count: "Construction Site" gets the white ring but is no floor, and "Dog
    // Ground Gen 3" is ringed green when the dog takes the tap, so neither outline lights up.
    EXPECT_EQ(outline.Enabled(), floor && ring == "white") << what;
  }
}

TEST_F(CameraControllerTest, ATapReachesWhatLiesUnderTheFingerAndGuestsOnlyWhenTheSettingAllows) {
  std::vector<std::string> acted;
  controller->routes.roomCount = 3;
  controller->routes.room = [&](int room, engine::Object&) {
    acted.push_back("room " + std::to_string(room));
    return true;
  };
  controller->routes.dog = [&](engine::Object&) {
    acted.push_back("dog");
    return true;
  };
  const glm::vec3 middle = target->Position();
  engine::Object& floor = ActiveScene().CreateObject("Ground Gen 2");
  floor.SetLayer(CameraController::kLayerScenery);
  floor.GetTransform().SetPosition(middle);
  floor.AddComponent<engine::BoxCollider>().size = {8, 0.1f, 8};
  engine::Object& guest = ActiveScene().CreateObject("Dog Bella");
  guest.SetLayer(CameraController::kLayerGuests);
  // The guest's sphere reaches from 0.1 below the ground to 1.1 above it, through the thin floor,
  // so from above a tap on the middle meets the guest first.
  guest.GetTransform().SetPosition(middle + glm::vec3(0, 0.5f, 0));
  guest.AddComponent<engine::SphereCollider>().radius = 0.6f;
  controller->SnapOnObject(*target);

  // The guest stands on the floor's middle, so the floor is reached beside it.
  const std::vector<CameraController::Tappable> reachable = controller->TappableObjects();
  ASSERT_EQ(reachable.size(), 2u);
  auto named = [&reachable](const std::string& name) {
    return std::find_if(reachable.begin(), reachable.end(), [&](const auto& t) { return t.name == name; });
  };
  ASSERT_NE(named("Dog Bella"), reachable.end());
  ASSERT_NE(named("Ground Gen 2"), reachable.end());
  EXPECT_NE(named("Ground Gen 2")->screen, named("Dog Bella")->screen);

  engine::Finger finger;
  finger.tapCount = 1;
  finger.screenPosition = finger.startScreenPosition = named("Dog Bella")->screen;
  controller->ProcessTap(finger);
  EXPECT_EQ(acted, (std::vector<std::string>{"dog"}));

  // With guests untappable, the tap lands on the floor behind.
  acted.clear();
  controller->tapDogsToViewProfile = false;
  controller->ProcessTap(finger);
  EXPECT_EQ(acted, (std::vector<std::string>{"room 2"}));
  // The list follows the same setting as ProcessTap: with guests untappable, the floor alone is
  // left.
  ASSERT_EQ(controller->TappableObjects().size(), 1u);
  EXPECT_EQ(controller->TappableObjects()[0].name, "Ground Gen 2");

  // A second tap of a chain, a swipe, or another finger is no tap.
  acted.clear();
  engine::Finger second = finger;
  second.tapCount = 2;
  engine::Finger swiped = finger;
  // Together with the nudged finger below, this brackets the limit: 46 across is refused and 44
  // accepted, so the limit on the squared distance lies between 484 and 529.
  swiped.startScreenPosition = finger.screenPosition - glm::vec2(46, 0);  // 23 scaled units: 529 squared
  engine::Finger other = finger;
  other.index = 1;
  for (const engine::Finger* f : {&second, &swiped, &other}) controller->ProcessTap(*f);
  EXPECT_TRUE(acted.empty());
  engine::Finger nudged = finger;
  nudged.startScreenPosition = finger.screenPosition - glm::vec2(44, 0);  // 22 scaled units: 484 squared
  controller->ProcessTap(nudged);
  EXPECT_EQ(acted, (std::vector<std::string>{"room 2"}));
}

// Stroking needs the interface under the finger: a touch library whose whole screen is the profile panel.
class StrokingTest : public engine::testing::WorldTest {
 protected:
  StrokingTest() {
    touch.SetInterfaceProbe([](glm::vec2) { return true; });
    engine::WakeHold hold(*world);
    engine::Object& rig = ActiveScene().CreateObject("GameManager");
    rig.GetTransform().SetEulerAngles({35, 135, 0});
    camera = &rig.AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 23;
    controller = &rig.AddComponent<CameraController>(*camera, &touch);
    guest = &ActiveScene().CreateObject("Dog").GetTransform();
    auto& s = controller->stroking;
    s.profileOpen = [] { return true; };
    s.canBeStroked = [](engine::Transform&) { return true; };
    s.finishStrokeTutorial = [this] { log.push_back("tutorial"); };
    s.setBeingTouched = [this](engine::Transform&, bool on) { touched = on; };
    // Returns the old value and clears it, so the guest reports that it was walking at the first
    // call and not again.
    s.stopWalking = [this](engine::Transform&) { return std::exchange(walking, false); };
    s.strokeRunning = [](engine::Transform&) { return true; };
    s.easeAnimation = [this](engine::Transform&, float speed, float) { animationSpeed = speed; };
    s.closeProfile = [this] { log.push_back("closed"); };
  }

  void Gesture(engine::Finger& finger) {
    // One call stands for one frame's gesture handling. The touch library does not update this
    // finger in between, so the tests set its down, old, up and position fields themselves.
    engine::Finger* list[] = {&finger};
    controller->HandleFingerGesture(list);
  }

  engine::Touch touch;
  engine::Camera* camera = nullptr;
  CameraController* controller = nullptr;
  engine::Transform* guest = nullptr;
  bool touched = false, walking = true;
  float animationSpeed = 0;
};

TEST_F(StrokingTest, AHeldFingerHighOnThePanelStrokesTheFollowedGuest) {
  controller->StartClientFocus(*guest, {});
  engine::Finger finger;
  finger.startedOverInterface = true;
  finger.down = true;
  finger.screenPosition = finger.startScreenPosition = {540, 1500};
  Gesture(finger);
  EXPECT_TRUE(controller->touchingClient);
  EXPECT_FALSE(controller->CanDrag()) << "the view holds still under a stroke";
  EXPECT_EQ(log, (std::vector<std::string>{"tutorial"}));
  finger.down = false;
  finger.old = true;
  // Second frame of the same touch: the last position is stored before the current one moves on,
  // so the controller sees a step of 60.
  finger.lastScreenPosition = finger.screenPosition;
  finger.screenPosition += glm::vec2(60, 0);  // three times the normal pace: the fastest
  Gesture(finger);
  EXPECT_TRUE(touched);
  EXPECT_FALSE(walking) << "a walking guest stops to be stroked";
  EXPECT_FLOAT_EQ(animationSpeed, 1.5f);
  // Being held for over a second also sets this stroke apart from the quick touch, which closes
  // the panel on release.
  RunFor(1.1);
  EXPECT_NEAR(camera->orthographicSize, 9, 1e-3) << "closer than the zoom's own limit";
  finger.up = true;
  Gesture(finger);
  EXPECT_FALSE(controller->touchingClient);
  EXPECT_FALSE(touched);
  EXPECT_EQ(controller->clientBeingTouched, nullptr);
  RunFor(1.1);
  EXPECT_NEAR(camera->orthographicSize, 12, 1e-3) << "a held stroke ends back at the follow's zoom";
  EXPECT_EQ(log, (std::vector<std::string>{"tutorial"})) << "the panel stays";
}

TEST_F(StrokingTest, AQuickTouchHighUpClosesTheProfileAndALowOneStartsNoStroke) {
  controller->StartClientFocus(*guest, {});
  engine::Finger low;
  low.startedOverInterface = low.down = true;
  low.screenPosition = low.startScreenPosition = {540, 900};  // below 60 % of the screen
  // A touch this low finishes no tutorial either: the log at the end holds a single "tutorial"
  // entry, the one from the quick touch.
  Gesture(low);
  EXPECT_FALSE(controller->touchingClient);
  engine::Finger quick;
  quick.startedOverInterface = quick.down = true;
  quick.screenPosition = quick.startScreenPosition = {540, 1500};
  Gesture(quick);
  // Released with no time passed, which makes it a quick touch. The log also fixes the order: the
  // tutorial is finished when the finger lands, and the panel closes when it lifts.
  quick.down = false;
  quick.up = true;
  Gesture(quick);
  EXPECT_EQ(log, (std::vector<std::string>{"tutorial", "closed"}));
}

}  // namespace
}  // namespace paw
