// The tutorial's scene-free rules: the spotlight's size for a target, when a tap acts, which voice a step
// plays and when the finger pops.
#include "game/ui/tutorial_rules.h"

#include <gtest/gtest.h>

namespace paw::tutorial {
namespace {

// The scale is the target's size divided by 50, with each axis raised to at least 2 on its own. A
// target of 60 x 300 gives 1.2 and 6, hence 2 and 6; an empty target still gets 2 x 2.
TEST(TutorialRules, TheHoleHoldsItsTargetButNeverShrinksBelowTwiceItsArtwork) {
  struct Case {
    glm::vec2 size;
    glm::vec3 scale;
  };
  for (const Case& c : {Case{{60, 300}, {2, 6, 1}}, Case{{10, 10}, {2, 2, 1}}, Case{{500, 120}, {10, 2.4f, 1}},
                        Case{{0, 0}, {2, 2, 1}}}) {
    EXPECT_EQ(HoleScaleFor(c.size), c.scale) << c.size.x << " x " << c.size.y;
  }
}

// The limit is strict, so exactly 0.9 is refused and 0.91 passes. Both flags are needed as well.
TEST(TutorialRules, ATapActsOnlyOnAStepThatWantsItOnceTheOverlayIsNearlyIn) {
  EXPECT_TRUE(TapActs(1, true, true));
  EXPECT_TRUE(TapActs(0.91f, true, true));
  EXPECT_FALSE(TapActs(0.9f, true, true));  // still fading in (or out)
  EXPECT_FALSE(TapActs(1, false, true));
  EXPECT_FALSE(TapActs(1, true, false));
}

// A random draw past the end is limited to the last voice, so 9 of 4 gives 3, but a named index
// past the end gives -1, no voice.
TEST(TutorialRules, AStepsVoiceIsNoneARandomOneOrTheOneItNames) {
  struct Case {
    int index, voices, random, voice;
  };
  for (const Case& c : {Case{-1, 4, 2, -1}, Case{kRandomVoice, 4, 2, 2}, Case{kRandomVoice, 4, 9, 3},
                        Case{kRandomVoice, 0, 0, -1}, Case{1, 4, 3, 1}, Case{4, 4, 0, -1}}) {
    EXPECT_EQ(VoiceFor(c.index, c.voices, c.random), c.voice) << c.index << " of " << c.voices;
  }
}

// Presses fall on the odd half-cycles; the one at 1 is the first and stays without a pop.
TEST(TutorialRules, TheFingerPopsOnEveryPressButTheFirst) {
  const bool pops[] = {false, false, false, true, false, true, false, true};  // half-cycles 0..7
  for (int loop = 0; loop < 8; ++loop) EXPECT_EQ(FingerPops(loop), pops[loop]) << loop;
}

// Tags are compared with their case, so "newgenerator" does not match.
TEST(TutorialRules, OnlyTheOneOffStepsComeLater) {
  for (const char* tag : {"NEWGENERATOR", "PRESTIGE", "BRANDING", "ADDCLIENT", "FIRST_CARD", "FIRST_ICON_CARD",
                          "FIRST_UNLOCK", "FIRST_UNLOCK_ICON"})
    EXPECT_TRUE(IsLaterStep(tag)) << tag;
  for (const char* tag : {"WELCOME", "BUILD_4", "UPGRADE_8", "newgenerator", ""}) EXPECT_FALSE(IsLaterStep(tag)) << tag;
}

}  // namespace
}  // namespace paw::tutorial
