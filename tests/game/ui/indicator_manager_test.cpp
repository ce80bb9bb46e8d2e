/*
 * Drives the sign manager through a template function that makes bare objects and counts them, so
 * that reuse can be told from creation. Signs that have played out stay in the pool and are taken
 * again by later calls. Signs tied to a dog are found again by their anchor, which keeps one emoji
 * to a dog. The coin is a single object placed in the pool by hand, with rules of its own.
 */
#include "game/ui/indicator_manager.h"

#include <gtest/gtest.h>

#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_fixture.h"
#include "game/tables/dog_records.h"
#include "game/world/generator.h"

namespace paw {
namespace {

// A manager whose templates are bare sign objects, counting what it makes.
class IndicatorManagerTest : public engine::testing::WorldTest {
 protected:
  IndicatorManagerTest() {
    engine::Object& root = ActiveScene().CreateObject("Signs");
    signs = &root.AddComponent<IndicatorManager>();
    // The lambda outlives this constructor. Capturing root by reference still works, because root
    // refers to an object owned by the scene and not to a local one.
    signs->makeFromTemplate = [this, &root](Indicator::Type type) -> Indicator& {
      ++made;
      engine::Object& o = ActiveScene().CreateObject("Sign", &root);
      Indicator& sign = o.AddComponent<Indicator>();
      sign.type = type;
      // The emoji tests read the picture back from icon2, so this type needs a text; the others do
      // without.
      if (type == Indicator::Type::Emoji) sign.icon2 = &o.AddComponent<engine::Text>();
      return sign;
    };
    dog = &ActiveScene().CreateObject("Dog").GetTransform();
    other = &ActiveScene().CreateObject("Other").GetTransform();
    Frames(1);
  }

  int ShownOf(Indicator::Type type) const {
    int n = 0;
    // The pool keeps hidden signs too, so the type alone is not enough to count what is on screen.
    for (const Indicator* sign : signs->indicatorPool) n += sign->type == type && sign->Shown() ? 1 : 0;
    return n;
  }

  IndicatorManager* signs = nullptr;
  engine::Transform* dog = nullptr;
  engine::Transform* other = nullptr;
  int made = 0;
};

TEST_F(IndicatorManagerTest, PayoutsReuseFreeSignsAndThePoolSettlesAtTheMostShownAtOnce) {
  // Two payouts in one frame: two signs, neither waits for the other.
  signs->Show(Indicator::Type::Cash, glm::vec3(0), "1", nullptr, 1);
  signs->Show(Indicator::Type::Cash, glm::vec3(0), "2", nullptr, 1);
  EXPECT_EQ(ShownOf(Indicator::Type::Cash), 2);
  EXPECT_EQ(made, 2);
  RunFor(2.1);  // both played out and are free again
  EXPECT_EQ(ShownOf(Indicator::Type::Cash), 0);
  // A steady stream of payouts keeps reusing them: nothing more is made.
  for (int i = 0; i < 20; ++i) {
    signs->Show(Indicator::Type::Cash, glm::vec3(0), "3", nullptr, 3);
    RunFor(0.4);
  }
  // Twenty payouts 0.4 s apart were served by the two signs from the first part, so no more than
  // two of them overlapped.
  EXPECT_EQ(made, 2);
}

// Both signs match the type asked for, yet one call hides one sign: the earlier in the pool goes
// and the later stays.
TEST_F(IndicatorManagerTest, HideTakesOnlyTheFirstShownInPoolOrder) {
  signs->Show(Indicator::Type::Cash, glm::vec3(0), "1", nullptr, 1);
  signs->Show(Indicator::Type::Cash, glm::vec3(0), "2", nullptr, 1);
  signs->Hide(Indicator::Type::Cash, false);
  EXPECT_FALSE(signs->indicatorPool[0]->Shown());
  EXPECT_TRUE(signs->indicatorPool[1]->Shown());
}

TEST_F(IndicatorManagerTest, ADogCarriesOneEmojiAndItFollowsTheDog) {
  Generator& room = ActiveScene().CreateObject("Room").AddComponent<Generator>();  // only its emoji is read
  room.emoji = "🍖";
  signs->Show(Indicator::Type::Emoji, EmojiType::Wave, glm::vec3(0), {}, dog);
  signs->Show(Indicator::Type::Emoji, EmojiType::Heart, glm::vec3(0), {}, other);
  RunFor(0.5);
  signs->Show(Indicator::Type::Emoji, room, glm::vec3(0), {}, dog);  // replaces the wave at once
  // Still two, one for each dog: the meal took the place of the wave and did not join it.
  EXPECT_EQ(ShownOf(Indicator::Type::Emoji), 2);
  const Indicator* onDog = nullptr;
  // Looks for the sign by its anchor and skips hidden ones, which may still be in the list.
  for (const Indicator* sign : signs->indicatorsToAnchor)
    if (sign->Shown() && sign->anchorTransform == dog) {
      onDog = sign;
    }
  ASSERT_NE(onDog, nullptr);
  EXPECT_EQ(onDog->icon2->String(), "🍖");
  // The wave had been up for 0.5 s, so a time near zero shows that the replacement started its
  // animation afresh.
  EXPECT_LT(onDog->Elapsed(), 0.01f);  // it pops anew
  dog->SetPosition({5, 0, 7});
  // Called directly, so the new position is seen without running a frame. The dog stands at height
  // 0, which leaves kAnchorRise alone as the sign's height.
  signs->AnchorAll();
  EXPECT_EQ(onDog->worldPosition, glm::vec3(5, Indicator::kAnchorRise, 7));
  // A topic's answer shows its positive picture.
  ConversationTopic topic{"🦴", "👍", "👎"};
  signs->Show(Indicator::Type::Emoji, topic, true, glm::vec3(0), {}, other);
  for (const Indicator* sign : signs->indicatorsToAnchor)
    if (sign->Shown() && sign->anchorTransform == other) {
      EXPECT_EQ(sign->icon2->String(), "👍");
    }
}

TEST_F(IndicatorManagerTest, RenovationMarkersAreNeverMadeAndTheCoinIsShownOnce) {
  // Show returns the object it put up, so null together with a count of zero means that the
  // template was not even asked.
  EXPECT_EQ(signs->Show(Indicator::Type::Renovation, glm::vec3(0), {}, nullptr, 1), nullptr);
  EXPECT_EQ(made, 0);
  engine::Object& coin = ActiveScene().CreateObject("Coin");
  Indicator& dividend = coin.AddComponent<Indicator>();
  dividend.type = Indicator::Type::Dividend;
  // Switched off before it joins the pool, so that the coin starts as not shown and the first Show
  // has something to do.
  coin.SetActive(false);
  signs->indicatorPool.push_back(&dividend);
  signs->indicatorDividend = &dividend;
  EXPECT_EQ(signs->Show(Indicator::Type::Dividend, glm::vec3(1, 2, 3), {}, nullptr, 1), &coin);
  RunFor(1);
  const float shownFor = dividend.Elapsed();
  signs->Show(Indicator::Type::Dividend, glm::vec3(0), {}, nullptr, 1);  // already shown: nothing restarts
  EXPECT_FLOAT_EQ(dividend.Elapsed(), shownFor);
  EXPECT_EQ(dividend.worldPosition, glm::vec3(-9, 4.5f, -20));  // its own place, whatever it is given
  // The tutorial's coin pays out 1000 and goes.
  int paid = 0;
  // Takes the place of the real payout and keeps the amount, ignoring the screen position.
  signs->earnAndAnimate = [&paid](int amount, glm::vec2) { paid = amount; };
  signs->ShowDividendForTutorial(true);
  EXPECT_EQ(paid, 1000);
  EXPECT_FALSE(dividend.Shown());
  // The payout also puts up a cash sign, the one sign of that type in this test.
  EXPECT_EQ(ShownOf(Indicator::Type::Cash), 1);
}

}  // namespace
}  // namespace paw
