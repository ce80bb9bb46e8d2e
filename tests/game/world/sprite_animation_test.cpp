/*
 * Runs SpriteAnimation in a scene in its two forms: with two images it cross-fades from frame to
 * frame, with one it flips through them. Make builds the effect with its frames, images and
 * settings; the tests then call Play, and read back the step, the shown frame, the images' alpha
 * or the object's turn.
 */
#include "game/world/sprite_animation.h"

#include <gtest/gtest.h>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"

namespace paw {
namespace {

// An effect with four frames and one or two pictures to show them on.
class SpriteAnimationTest : public engine::testing::WorldTest {
 protected:
  SpriteAnimation& Make(int parts, bool loop, float speed) {
    engine::Object& o = ActiveScene().CreateObject("Effect");
    o.ReplaceTransform<engine::RectTransform>();
    // Inactive while the lists and settings are filled in, so whatever the component does on
    // activation finds them complete.
    o.SetActive(false);
    auto& animation = o.AddComponent<SpriteAnimation>();
    for (int i = 0; i < 4; ++i) {
      engine::SpriteRef frame;
      frame.uv = glm::vec4(static_cast<float>(i));
      animation.sprites.push_back(frame);
    }
    for (int i = 0; i < parts; ++i) {
      engine::Object& part = ActiveScene().CreateObject("Part", &o);
      part.ReplaceTransform<engine::RectTransform>();
      animation.spriteRenderers.push_back(&part.AddComponent<engine::Image>());
    }
    animation.loop = loop;
    animation.speed = speed;
    o.SetActive(true);
    return animation;
  }
};

TEST_F(SpriteAnimationTest, OnePassOfCrossFadesEndsOnTheFirstFrameAndAnEndlessOneGoesOn) {
  // With two images, loop set to true is the form that rests after one pass; false goes on without
  // end.
  SpriteAnimation& once = Make(2, true, 1);
  once.Play();
  RunFor(4.5);
  EXPECT_EQ(once.CrossFadeStep(), 4);  // four cross-fades, then it rests
  EXPECT_FLOAT_EQ(once.spriteRenderers[0]->Color().a, 1);
  EXPECT_FLOAT_EQ(once.spriteRenderers[1]->Color().a, 0);
  EXPECT_EQ(once.ShownFrame(0), 0);
  SpriteAnimation& endless = Make(2, false, 1);
  endless.Play();
  RunFor(6.5);
  EXPECT_EQ(endless.CrossFadeStep(), 6);
  endless.Stop(true);
  EXPECT_FLOAT_EQ(endless.spriteRenderers[0]->Color().a, 0);
  EXPECT_FLOAT_EQ(endless.spriteRenderers[1]->Color().a, 0);
}

TEST_F(SpriteAnimationTest, AFlipbookShowsEachFrameInTurnAndKeepsTheLast) {
  SpriteAnimation& book = Make(1, false, 2);
  book.loopOffset = 0.25f;
  book.Play();
  // At speed 2 a frame lasts half a second, so the checks at 0.3, 0.8, 1.3 and 1.8 s find frames 0
  // to 3.
  RunFor(0.3);
  EXPECT_EQ(book.ShownFrame(0), 0);
  RunFor(0.5);
  EXPECT_EQ(book.ShownFrame(0), 1);
  RunFor(0.5);
  EXPECT_EQ(book.ShownFrame(0), 2);
  RunFor(0.5);
  EXPECT_EQ(book.ShownFrame(0), 3);
  RunFor(2);
  EXPECT_EQ(book.ShownFrame(0), 3);
  // Looping, it comes round again.
  SpriteAnimation& cycle = Make(1, true, 2);
  cycle.Play();
  RunFor(2.2);
  EXPECT_EQ(cycle.ShownFrame(0), 0);
}

TEST_F(SpriteAnimationTest, ATiltReplacesOnlyTheTurnOnTheScreen) {
  SpriteAnimation& tilted = Make(2, false, 1);
  tilted.randomRotation = true;
  tilted.GetTransform().SetLocalEulerAngles({10, 20, 0});
  for (int i = 0; i < 10; ++i) {
    tilted.Play();
    const glm::vec3 e = tilted.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3f);
    EXPECT_NEAR(e.y, 20, 1e-3f);
    // Brings an angle read back as 0 to 360 into a signed one: 350 becomes -10.
    const float z = e.z > 180 ? e.z - 360 : e.z;
    EXPECT_GE(z, -25.01f);
    EXPECT_LE(z, 24.01f);
  }
}

}  // namespace
}  // namespace paw
