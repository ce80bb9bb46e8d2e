/*
 * Checks how needs drain and refill, how long a forced thought blocks ordinary ones, and how
 * conversation texts are filled in. Need values are fractions kept between 0 and 1, changed in
 * place by the drain and satisfaction calls, so the steps of the first test build on each other.
 */
#include "game/world/need_rules.h"

#include <gtest/gtest.h>

namespace paw {
namespace {

Trait WithFactors(float first, float second) {
  // One effect entry per need, in the order of the needs.
  Trait trait;
  trait.needEffects = {{first}, {second}};
  return trait;
}

TEST(NeedRulesTest, NeedsFallWithTheTraitsAndRiseWithEvents) {
  std::vector<Need> needs(2);
  needs[0].rateDecrease = 10;
  needs[1].rateDecrease = 10;
  Trait neutral = WithFactors(1, 0);  // the second need never falls
  Trait negative = WithFactors(-1, 2);
  std::vector<float> values = {0.5f, 0.5f};
  DrainNeeds(values, needs, neutral, negative);
  EXPECT_FLOAT_EQ(values[0], 0.4f);  // |1 × −1| × 10 hundredths
  EXPECT_FLOAT_EQ(values[1], 0.5f);
  // From 0.4, ten more drains of 0.1 would pass zero, so this shows the floor.
  for (int second = 0; second < 10; ++second) DrainNeeds(values, needs, neutral, negative);
  EXPECT_EQ(values[0], 0);
  // 0.5 + 0.8 would be 1.3 and is capped at 1; the mood is then the mean, (0.3 + 1) / 2.
  ProcessNeedSatisfaction(values, std::vector<NeedEffect>{{0.3f}, {0.8f}});
  EXPECT_FLOAT_EQ(values[0], 0.3f);
  EXPECT_EQ(values[1], 1);
  EXPECT_FLOAT_EQ(Mood(values), 0.65f);
}

TEST(NeedRulesTest, AForcedThoughtHoldsForThirtySeconds) {
  GuestThought thought;
  EXPECT_TRUE(thought.Set({"first", "a"}, false, 5));
  EXPECT_TRUE(thought.Set({"new room", "b"}, true, 10));
  EXPECT_FALSE(thought.Set({"ordinary", "c"}, false, 39.9));
  EXPECT_EQ(thought.Current().text, "new room");
  // A forced thought replaces another forced one and restarts the hold, now from 20 to 50, and at
  // exactly 50 an ordinary one gets in.
  EXPECT_TRUE(thought.Set({"another room", "d"}, true, 20));
  EXPECT_TRUE(thought.Set({"ordinary", "c"}, false, 50));
  EXPECT_EQ(thought.Current().text, "ordinary");
}

TEST(NeedRulesTest, ConversationThoughtsNameThePartner) {
  ConversationPartner pug{"Bella", "So many wrinkles!", "Curious", "Grumpy"};
  EXPECT_EQ(JoiningConversationThought(1, pug, "swimming").text,
            "Having fun talking to <color=yellow><b>Bella</b></color>! So many wrinkles!");
  EXPECT_EQ(JoiningConversationThought(3, pug, "swimming").text, "Maybe I should talk about how much I love swimming!");
  // The trait name "Grumpy" appears in lower case inside the sentence.
  SocialThought grumpy = JoiningConversationThought(5, pug, "swimming");
  EXPECT_EQ(grumpy.emoji, "emojiDisbeliefUI");
  EXPECT_EQ(grumpy.text, "Hmm... <color=yellow><b>Bella</b></color> is pretty grumpy! Interesting!");
  EXPECT_EQ(StrokeThoughtText(0), "Yes! Belly rubs are the best!");
}

}  // namespace
}  // namespace paw
