#include <gtest/gtest.h>

#include <DetourNavMeshQuery.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {

constexpr float kFrame = 1 / 60.f;

// Two rooms side by side (x 0..16 and 21..37, z 0..18) joined by a doorway in the wall between them.
NavBuildInput TwoRooms() {
  NavBuildInput input;
  AddFloorRectangle(input, 0, 0, 37, 18);
  input.obstacles.push_back({{16, 0, 0}, {21, 3, 7.5f}});
  input.obstacles.push_back({{16, 0, 10.5f}, {21, 3, 18}});
  return input;
}

// Runs the crowd until every agent given has arrived, or the time is up; returns the seconds it took.
float RunUntilArrived(NavCrowd& crowd, std::vector<NavAgent*> agents, float limit) {
  float time = 0;
  for (; time < limit; time += kFrame) {
    crowd.Update(kFrame);
    if (std::all_of(agents.begin(), agents.end(), [](NavAgent* a) { return a->ReachedDestination(); })) break;
  }
  return time;
}

class TwoRoomsCrowd : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    mesh = NavMesh::Build(TwoRooms(), &error);
    ASSERT_TRUE(mesh) << error;
    crowd.SetMesh(mesh.get());
  }
  std::unique_ptr<NavMesh> mesh;
  NavCrowd crowd;
};

TEST(NavMesh, RefusesInputWithNoGround) {
  std::string error;
  EXPECT_FALSE(NavMesh::Build(NavBuildInput{}, &error));
  EXPECT_FALSE(error.empty());
  NavBuildInput covered;
  AddFloorRectangle(covered, 0, 0, 4, 4);
  covered.obstacles.push_back({{-1, 0, -1}, {5, 2, 5}});
  EXPECT_FALSE(NavMesh::Build(covered, &error));
}

TEST_F(TwoRoomsCrowd, PathsGoThroughTheDoorwayAndSamplesSnapToTheFloor) {
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(mesh->FindPath({4, 0, 3}, {33, 0, 3}, corners));
  ASSERT_GE(corners.size(), 3u);  // it must turn at the doorway
  bool throughDoor = false;
  for (auto& c : corners) throughDoor |= c.x > 15 && c.x < 22 && c.z > 7 && c.z < 11;
  EXPECT_TRUE(throughDoor);

  auto inside = mesh->SamplePosition({8, 2, 9}, 3);
  ASSERT_TRUE(inside);
  EXPECT_NEAR(inside->y, 0, 0.3f);
  EXPECT_FALSE(mesh->SamplePosition({18.5f, 0, 2}, 0.5f));  // inside the wall
  EXPECT_FALSE(mesh->SamplePosition({80, 0, 80}, 5));
}

// The nearest polygon is looked for in a small box first; over the floor, in the walls, above, below and far
// off the rooms it must be the polygon and point that the query over the whole box gives.
TEST_F(TwoRoomsCrowd, TheNearestPolygonIsTheWholeBoxsOne) {
  int near = 0;
  for (float y : {-3.f, 0.f, 0.4f, 1.3f, 2.6f, 7.f})
    for (float x = -9; x < 47; x += 1.3f)
      for (float z = -9; z < 28; z += 1.1f) {
        const glm::vec3 point(x, y, z);
        for (float reach : {2.f, 5.f, 500.f}) {
          const float box[3] = {reach, reach, reach};
          dtPolyRef wholeRef = 0;
          glm::vec3 whole(0), found(0);
          mesh->Query().findNearestPoly(&point.x, box, &mesh->Filter(), &wholeRef, &whole.x);
          const uint32_t ref = mesh->NearestPolygon(point, glm::vec3(reach), found);
          ASSERT_EQ(ref, wholeRef) << x << " " << y << " " << z << " within " << reach;
          if (ref != 0) {
            EXPECT_EQ(found, whole) << x << " " << y << " " << z << " within " << reach;
          }
          near += ref != 0 && glm::distance(found, point) < 2;
        }
      }
  EXPECT_GT(near, 100);  // the small box decided many of them
}

TEST_F(TwoRoomsCrowd, AnAgentWalksToItsDestinationAndStopsThere) {
  NavAgent dog(crowd);
  ASSERT_TRUE(dog.Warp({3, 0, 3}));
  dog.SetSpeed(7);
  ASSERT_TRUE(dog.SetDestination({33, 0, 14}));
  EXPECT_TRUE(dog.PathPending());
  crowd.Update(kFrame);
  EXPECT_FALSE(dog.PathPending());
  const float start = dog.RemainingDistance();
  EXPECT_GT(start, std::hypot(30.f, 11.f) - 0.5f);
  for (int i = 0; i < 60; ++i) crowd.Update(kFrame);
  EXPECT_LT(dog.RemainingDistance(), start - 4);
  EXPECT_LT(RunUntilArrived(crowd, {&dog}, 20), 20);
  EXPECT_NEAR(dog.Position().x, 33, 0.3f);
  EXPECT_NEAR(dog.Position().z, 14, 0.3f);
  const glm::vec3 there = dog.Position();
  for (int i = 0; i < 30; ++i) crowd.Update(kFrame);
  EXPECT_NEAR(dog.Position().x, there.x, 0.05f);
}

TEST_F(TwoRoomsCrowd, HeadingFollowsTheWayTheDogWalks) {
  // Left-handed, y up: walking toward +x is a heading of +90 degrees, toward +z one of 0.
  NavAgent dog(crowd);
  dog.Warp({2, 0, 4});
  dog.SetDestination({12, 0, 4});
  for (int i = 0; i < 40; ++i) crowd.Update(kFrame);
  EXPECT_GT(dog.Velocity().x, 1);
  EXPECT_NEAR(dog.Heading(), 90, 5);
  dog.SetDestination(dog.Position() + glm::vec3(0, 0, 10));
  for (int i = 0; i < 40; ++i) crowd.Update(kFrame);
  EXPECT_NEAR(dog.Heading(), 0, 10);
}

TEST_F(TwoRoomsCrowd, DisabledAndStoppedAgentsStayPut) {
  NavAgent dog(crowd);
  dog.Warp({3, 0, 3});
  dog.SetDestination({12, 0, 12});
  dog.SetEnabled(false);
  EXPECT_EQ(crowd.EnabledCount(), 0);
  for (int i = 0; i < 60; ++i) crowd.Update(kFrame);
  EXPECT_NEAR(dog.Position().x, 3, 0.3f);
  EXPECT_FALSE(dog.SetDestination({12, 0, 12}));

  dog.SetEnabled(true);
  ASSERT_TRUE(dog.SetDestination({12, 0, 12}));
  dog.SetStopped(true);
  for (int i = 0; i < 60; ++i) crowd.Update(kFrame);
  EXPECT_NEAR(dog.Position().x, 3, 0.5f);
  dog.SetStopped(false);
  EXPECT_LT(RunUntilArrived(crowd, {&dog}, 10), 10);
}

TEST_F(TwoRoomsCrowd, AWalkerGoesRoundADogThatStandsAndLeavesItWhereItStood) {
  NavAgent standing(crowd), walker(crowd);
  standing.Warp({8, 0, 9});
  walker.Warp({2, 0, 3});
  // The walker has arrived once and stood before it sets off, straight at the standing dog.
  walker.SetDestination({2.5f, 0, 3});
  RunUntilArrived(crowd, {&walker}, 2);
  ASSERT_TRUE(walker.ReachedDestination());
  ASSERT_TRUE(walker.SetDestination({14, 0, 15}));
  const glm::vec3 stood = standing.Position();
  float nearest = 100;
  for (float t = 0; t < 5 && !walker.ReachedDestination(); t += kFrame) {
    crowd.Update(kFrame);
    nearest = std::min(nearest, glm::distance(walker.Position(), standing.Position()));
  }
  EXPECT_TRUE(walker.ReachedDestination());
  EXPECT_GT(nearest, walker.Radius() + standing.Radius() - 0.05f);
  EXPECT_LT(glm::distance(standing.Position(), stood), 0.1f);
}

// Twenty dogs through one doorway to one point all come to a stand. They are through the doorway within some
// 11 s and all stand after 20 to 30 s, how soon depending on the jostle round the point, which the slightest
// change to a start, or to the rounding of the crowd's sums on another processor, reshuffles. The limit leaves
// room for that and still fails a dog that never stops.
TEST_F(TwoRoomsCrowd, TwentyDogsSentToOnePointAllStop) {
  constexpr float kLimit = 60;
  std::vector<std::unique_ptr<NavAgent>> dogs;
  std::vector<NavAgent*> all;
  for (int i = 0; i < 20; ++i) {
    dogs.push_back(std::make_unique<NavAgent>(crowd));
    dogs.back()->Warp({2.f + (i % 5) * 2.5f, 0, 2.f + (i / 5) * 3.5f});
    dogs.back()->SetDestination({30, 0, 9});
    all.push_back(dogs.back().get());
  }
  EXPECT_LT(RunUntilArrived(crowd, all, kLimit), kLimit);
  for (NavAgent* dog : all)
    if (!dog->ReachedDestination())
      ADD_FAILURE() << dog->Position().x << "," << dog->Position().z << " remaining " << dog->RemainingDistance()
                    << " pending " << dog->PathPending() << " path " << dog->HasPath();
  for (NavAgent* dog : all) EXPECT_GT(dog->Position().x, 21) << "a dog stayed in the first room";
}

TEST_F(TwoRoomsCrowd, SwappingTheMeshKeepsAgentsOnIt) {
  NavAgent dog(crowd);
  dog.Warp({18.5f, 0, 9});  // in the doorway
  dog.SetDestination({30, 0, 9});
  NavBuildInput closed = TwoRooms();
  closed.obstacles.push_back({{16, 0, 7}, {21, 3, 11}});  // the doorway is walled up
  auto next = NavMesh::Build(closed);
  ASSERT_TRUE(next);
  crowd.SetMesh(next.get());
  EXPECT_TRUE(dog.Enabled());
  EXPECT_FALSE(dog.HasPath());
  EXPECT_TRUE(next->SamplePosition(dog.Position(), 0.1f));
  crowd.SetMesh(mesh.get());  // back to the first before `next` goes
}

TEST_F(TwoRoomsCrowd, WithoutBrakingAWaypointCountsBeforeTheDogSlows) {
  NavAgent dog(crowd);
  dog.Warp({2, 0, 4});
  dog.autoBraking = false;
  dog.SetDestination({12, 0, 4});
  RunUntilArrived(crowd, {&dog}, 5);
  EXPECT_TRUE(dog.ReachedDestination());
  EXPECT_GT(dog.Position().x, 12 - 2 * dog.Radius() - 0.3f);
  EXPECT_LT(dog.Position().x, 12);
}

}  // namespace
}  // namespace engine
