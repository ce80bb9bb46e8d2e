// The hotel's ambient life in a scene: pigeons fly from perch to perch, never two on one perch, a second for
// every 5 units, and settle into the perch's own state; the receptionist bobs and looks about within a few
// degrees; the pool's waves run their lane end to end in 2 s, fading in and out, and stop when the pool is put
// away.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

#include "engine/anim/animator.h"
#include "engine/model/animation_file.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/world/birds.h"
#include "game/world/employee.h"
#include "game/world/pool.h"

namespace paw {
namespace {

// Builds perches, pigeons, a receptionist and a pool in the active scene, lets the world's clock
// run, and reads the components' public fields and transforms between runs. The two helpers make
// the perches and pigeons; the receptionist and the pool are put together inside their tests.
// Expectations hold at one point of the timeline, so changing a wait shifts what the later ones
// see.
class AmbienceTest : public engine::testing::WorldTest {
 protected:
  // The position goes into both the transform and the waypoint's own field, and the two must
  // agree, as the tests measure distances from the field.
  Waypoint& Perch(glm::vec3 at, const std::string& tag = "Idle", float stay = 0) {
    engine::Object& object = ActiveScene().CreateObject("Perch");
    object.GetTransform().SetPosition(at);
    Waypoint& perch = object.AddComponent<Waypoint>();
    perch.position = at;
    perch.animationTag = tag;
    perch.stayTime = stay;
    return perch;
  }
  // Birds given the same list share the perches themselves, not copies, so an occupied flag set
  // for one bird is seen by the others.
  Bird& NewBird(glm::vec3 at, std::vector<Waypoint*> perches) {
    engine::Object& object = ActiveScene().CreateObject("Pigeon");
    object.GetTransform().SetPosition(at);
    Bird& bird = object.AddComponent<Bird>();
    bird.waypoints = std::move(perches);
    return bird;
  }
};

TEST_F(AmbienceTest, APigeonWaitsThenFliesToItsPerchAtFiveUnitsASecond) {
  // A roof ridge 20 units along and 3 up: a flight of about 4.1 s after a first wait of 4 to 6 s.
  Waypoint& ridge = Perch({20, 3, 0}, "Rest", 30);
  Bird& bird = NewBird({0, 0, 0}, {&ridge});
  // The climb counts too: the root of 20 squared plus 3 squared is about 20.22 units, which at 5 a
  // second gives 4.04 s.
  const float flight = Bird::FlightSeconds(glm::distance(glm::vec3(0), ridge.position));
  EXPECT_NEAR(flight, 4.04f, 0.01f);
  RunFor(Bird::kFirstWaitMin - 0.1);
  EXPECT_EQ(bird.GetTransform().Position(), glm::vec3(0)) << "still on the ground";
  // Time now stands 0.1 s past the longest wait, at 6.1 s. A flight begun between 4 and 6 s has
  // lasted 0.1 to 2.1 s of its 4.04, so the pigeon is in the air whichever wait was drawn.
  RunFor(Bird::kFirstWaitMax - Bird::kFirstWaitMin + 0.2);
  EXPECT_EQ(bird.lastAnimationState, Bird::kFlyState);
  EXPECT_TRUE(ridge.occupied);
  const glm::vec3 midway = bird.GetTransform().Position();
  EXPECT_GT(midway.x, 0);
  EXPECT_LT(midway.x, 20);
  // Even a flight begun at the last moment, 6 s, ends at about 10.04 s; the clock now reads 10.24,
  // and the stay of 30 keeps the pigeon on its perch.
  RunFor(flight + 0.1);
  EXPECT_LT(glm::distance(bird.GetTransform().Position(), ridge.position), 1e-3f);
  EXPECT_EQ(bird.lastAnimationState, "Rest") << "the perch's own state on arrival";
  EXPECT_NEAR(bird.GetTransform().EulerAngles().y, 0, 0.5f) << "turned to the perch's rotation";
}

TEST_F(AmbienceTest, PigeonsNeverShareAPerchAndKeepFlying) {
  std::vector<Waypoint*> perches;
  // Four perches for three pigeons leave at least one free, so a pigeon can move on without
  // waiting for another.
  for (int i = 0; i < 4; ++i) perches.push_back(&Perch({10.0f * i, (i % 2) * 4.0f, 5}, "Peck"));
  std::vector<Bird*> birds;
  for (int i = 0; i < 3; ++i) birds.push_back(&NewBird({0, 0, -5.0f * i}, perches));
  std::set<std::pair<const Bird*, const Waypoint*>> visits;
  for (int step = 0; step < 600; ++step) {
    RunFor(0.5);
    std::set<const Waypoint*> held;
    for (const Bird* bird : birds) {
      if (bird->currentDestination == nullptr) continue;
      EXPECT_TRUE(held.insert(bird->currentDestination).second) << "two pigeons on one perch at " << step * 0.5;
      visits.insert({bird, bird->currentDestination});
    }
    int occupied = 0;
    // The flags must match the destinations both ways: a flag left on after a pigeon moved on
    // makes the count too high, a destination taken without its flag makes it too low.
    for (const Waypoint* perch : perches) occupied += perch->occupied ? 1 : 0;
    ASSERT_EQ(occupied, static_cast<int>(held.size())) << "a perch held by nobody, at " << step * 0.5;
  }
  // The set keeps a pair once however often it recurs. Three pigeons and four perches make 12
  // possible pairs, and half of them must turn up.
  EXPECT_GE(visits.size(), 6u) << "each pigeon keeps moving on, over five minutes";
}

TEST_F(AmbienceTest, ATapStartlesAPerchingPigeonOnlyAndItSettlesBackIntoItsPerchState) {
  // Clips of one still frame each; "tap" lasts half a second and does not loop.
  engine::AnimationSet clips;
  clips.boneNames = {"body"};
  for (const char* name : {"idle", "peck", "fly", "tap"}) {
    engine::Clip& clip = clips.clips.emplace_back();
    clip.name = name;
    clip.looping = std::string(name) != "tap";
    clip.frameRate = 2;
    clip.frameCount = clip.looping ? 1 : 2;
    clip.frames.resize(clip.frameCount);
  }
  engine::AnimatorController controller(clips, {{"Idle", "idle"}, {"Peck", "peck"}, {"Fly", "fly"}, {"Tap", "tap"}},
                                        {{"", Bird::kTapTrigger, "Tap", 0.1f}}, "Idle");
  Waypoint& pavement = Perch({40, 0, 0}, "Peck", 60);  // an 8 s flight
  Bird& bird = NewBird({0, 0, 0}, {&pavement});
  bird.animator = &bird.GetObject().AddComponent<engine::Animator>(&controller);
  RunFor(Bird::kFirstWaitMax + 0.1);
  EXPECT_FALSE(bird.Tap()) << "a flying pigeon ignores a tap";
  RunFor(Bird::FlightSeconds(40));
  ASSERT_TRUE(bird.animator->IsInState("Peck"));
  EXPECT_TRUE(bird.Tap());
  // 0.2 s falls inside the half-second tap clip; the further second runs well past its end, by
  // when the pigeon must be back in the perch's state without another call.
  RunFor(0.2);
  EXPECT_TRUE(bird.animator->IsInState("Tap"));
  RunFor(1);
  EXPECT_TRUE(bird.animator->IsInState("Peck")) << "back to pecking once startled";
}

TEST_F(AmbienceTest, AFlightHeadsWhereItGoes) {
  // Height plays no part: 5 up and 1 along z is heading 0. Headings turn from z towards x.
  EXPECT_FLOAT_EQ(Bird::HeadingOf({0, 0, 0}, {0, 5, 1}), 0);
  EXPECT_FLOAT_EQ(Bird::HeadingOf({0, 0, 0}, {1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(Bird::HeadingOf({2, 0, 2}, {1, 0, 2}), -90);
}

TEST_F(AmbienceTest, TheReceptionistBobsAndLooksAboutWithinAFewDegrees) {
  engine::Object& body = ActiveScene().CreateObject("Receptionist");
  body.GetTransform().SetPosition({3, 0, 4});
  engine::Object& head = ActiveScene().CreateObject("Head", &body);
  head.GetTransform().SetLocalEulerAngles({0, 20, 0});
  Employee& employee = body.AddComponent<Employee>();
  employee.head = &head.GetTransform();
  float lowest = 1, highest = -1, turnedMost = 0;
  for (int step = 0; step < 300; ++step) {
    RunFor(0.05);
    const float y = body.GetTransform().Position().y;
    lowest = std::min(lowest, y), highest = std::max(highest, y);
    const glm::vec3 turn = head.GetTransform().LocalEulerAngles() - employee.headOriginalRot;
    for (int axis = 0; axis < 3; ++axis) {
      // Angles may come back as 0 to 360, so the difference is folded to within 180 either way:
      // 357 becomes -3 and is compared as 3 degrees.
      const float degrees = std::remainder(turn[axis], 360.0f);
      EXPECT_LE(std::abs(degrees), 5.01f) << "axis " << axis << " at step " << step;
      turnedMost = std::max(turnedMost, std::abs(degrees));
    }
  }
  EXPECT_NEAR(lowest, 0, 0.002f);
  EXPECT_NEAR(highest, Employee::kBobHeight, 0.002f);
  EXPECT_GT(turnedMost, 1) << "the head does look about";
  EXPECT_NEAR(employee.headOriginalRot.y, 20, 0.01f);
}

TEST_F(AmbienceTest, AWaveRunsItsLaneInTwoSecondsFadingInAndOutAndStopsWithThePool) {
  engine::Object& water = ActiveScene().CreateObject("Pool Water");
  // Kept inactive while it is put together, so the pool's list already holds the wave when the
  // pool first becomes active.
  water.SetActive(false);
  engine::Object& waveObject = ActiveScene().CreateObject("Wave", &water);
  PoolWave& wave = waveObject.AddComponent<PoolWave>();
  Pool& pool = water.AddComponent<Pool>();
  pool.poolWaves.push_back(&waveObject.GetTransform());
  water.SetActive(true);
  // Authored at 0: half a pass first, a second to the far end.
  EXPECT_FLOAT_EQ(Pool::SecondsToEnd(0), 1);
  RunFor(0.5);
  EXPECT_NEAR(wave.alpha, Pool::kBrightest, 0.02f) << "brightest halfway";
  // At 1.02 s the first half pass is over, and the wave has jumped from the far end to the near
  // one.
  RunFor(0.52);
  EXPECT_LT(waveObject.GetTransform().LocalPosition().y, -7) << "back at the near end";
  EXPECT_LT(wave.alpha, 0.05f);
  float brightest = 0;
  for (int step = 0; step < 20; ++step) {
    RunFor(0.1);
    brightest = std::max(brightest, wave.alpha);
    EXPECT_LE(wave.alpha, Pool::kBrightest + 1e-4f);
  }
  EXPECT_GT(waveObject.GetTransform().LocalPosition().y, 6.5f) << "a whole pass in 2 s";
  EXPECT_NEAR(brightest, Pool::kBrightest, 0.03f);
  water.SetActive(false);
  const float stoppedAt = waveObject.GetTransform().LocalPosition().y;
  RunFor(1);
  EXPECT_FLOAT_EQ(waveObject.GetTransform().LocalPosition().y, stoppedAt);
}

}  // namespace
}  // namespace paw
