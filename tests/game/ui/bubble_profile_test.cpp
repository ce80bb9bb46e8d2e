/*
 * Builds a bubble from a root with an image and a text below it, and checks that a fade scales
 * each part's own alpha and that the bubble's position follows its anchor plus two offsets.
 */
#include "game/ui/bubble_profile.h"

#include <gtest/gtest.h>

#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"

namespace paw {
namespace {

class BubbleProfileTest : public engine::testing::WorldTest {};

TEST_F(BubbleProfileTest, FadesAsAWholeKeepingEachPartsOwnAlphaAndBobsUpToStay) {
  engine::Object& o = ActiveScene().CreateObject("Bubble");
  o.ReplaceTransform<engine::RectTransform>();
  auto& bubble = o.AddComponent<BubbleProfile>();
  engine::Object& card = ActiveScene().CreateObject("Card", &o);
  card.ReplaceTransform<engine::RectTransform>();
  auto& plate = card.AddComponent<engine::Image>();
  plate.SetColor({1, 0.5f, 0.5f, 0.8f});
  engine::Object& name = ActiveScene().CreateObject("Name", &o);
  name.ReplaceTransform<engine::RectTransform>();
  auto& text = name.AddComponent<engine::Text>();
  // The parts exist and the plate has its 0.8 before this call. The fades below are measured from
  // that alpha: 0.8 * 0.5 = 0.4.
  bubble.CollectProfiles();
  bubble.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(plate.Color().a, 0.4f);
  EXPECT_FLOAT_EQ(plate.Color().g, 0.5f);  // its colour kept
  EXPECT_FLOAT_EQ(text.Color().a, 0.5f);
  // Back to 0.8, not 0.4 or 1: a fade multiplies the part's own alpha and does not build on the
  // previous fade.
  bubble.SetAlpha(1);
  EXPECT_FLOAT_EQ(plate.Color().a, 0.8f);

  // Five one-way loops of a second end raised by half a unit, and it follows its dog.
  engine::Object& dog = ActiveScene().CreateObject("Dog");
  dog.GetTransform().SetPosition({3, 0, 4});
  bubble.anchorTransform = &dog.GetTransform();
  bubble.posOffset = {0, 6, 0};
  bubble.TweenOffset();
  // The extra 0.2 s puts the check past the end of the fifth loop.
  RunFor(5.2);
  EXPECT_NEAR(bubble.tweenOffset.y, 0.5f, 1e-4f);
  // The dog's height 0, plus posOffset 6, plus the tween's 0.5.
  EXPECT_NEAR(bubble.position.y, 6.5f, 1e-4f);
  EXPECT_FLOAT_EQ(bubble.position.x, 3);
}

}  // namespace
}  // namespace paw
