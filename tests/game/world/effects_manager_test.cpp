/*
 * Checks the heart pool and the single tap ring in a scene with one effects manager. Each test
 * shows an effect, lets simulated time run and then reads which pieces are still in use, so the
 * waits between the calls matter as much as the calls.
 */
#include "game/world/effects_manager.h"

#include <gtest/gtest.h>

#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"

namespace paw {
namespace {

class EffectsManagerTest : public engine::testing::WorldTest {
 protected:
  EffectsManagerTest() {
    engine::Object& root = ActiveScene().CreateObject("Effects");
    effects = &root.AddComponent<EffectsManager>();
    for (int i = 0; i < 8; ++i) effects->hearts.push_back(Piece(root));
    effects->tapCircle = Piece(root);
    Frames(1);
  }

  EffectsManager::Piece Piece(engine::Object& root) {
    engine::Object& o = ActiveScene().CreateObject("Piece", &root);
    EffectsManager::Piece piece;
    piece.rect = &o.ReplaceTransform<engine::RectTransform>();
    // A piece starts inactive, so one found active later was switched on by the manager.
    o.SetActive(false);
    return piece;
  }

  EffectsManager* effects = nullptr;
};

TEST_F(EffectsManagerTest, StrokesShowAHeartEachWhileThePoolLasts) {
  // Ten strokes within a second with a pool of eight: eight hearts.
  for (int i = 0; i < 10; ++i) {
    effects->ShowHearts(glm::vec3(0));
    // Ten waits make 0.9 s, less than the second a heart rises, so strokes nine and ten find no
    // heart free again.
    RunFor(0.09);
  }
  EXPECT_EQ(effects->HeartsRising(), 8);
  RunFor(1.1);  // each rises for a second and is free again
  EXPECT_EQ(effects->HeartsRising(), 0);
  effects->ShowHearts(glm::vec3(0));
  EXPECT_EQ(effects->HeartsRising(), 1);
}

TEST_F(EffectsManagerTest, ASecondTapRestartsTheOneRingAndGroundTapsRideOnNothing) {
  engine::Object& desk = ActiveScene().CreateObject("Desk");
  desk.GetTransform().SetPosition({3, 0, 3});
  effects->ShowTap({3, 1, 3}, glm::vec4(0, 1, 0, 0.6f), &desk.GetTransform());
  EXPECT_EQ(effects->tapCircle.parent, &desk.GetTransform());
  EXPECT_EQ(effects->tapCircle.origin, glm::vec3(3, 0, 3));  // laid on the ground
  RunFor(1.5);
  // A tap without a transform must also clear the desk as parent, or the ring would keep riding on
  // it.
  effects->ShowTap({-4, 0, 2}, glm::vec4(1), nullptr);
  EXPECT_EQ(effects->tapCircle.parent, nullptr);
  EXPECT_FLOAT_EQ(effects->tapCircle.elapsed, 0);
  EXPECT_TRUE(effects->tapCircle.rect->GetObject().ActiveSelf());
  RunFor(0.5);  // a ground ring is gone in 0.4 s
  EXPECT_FALSE(effects->tapCircle.rect->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace paw
