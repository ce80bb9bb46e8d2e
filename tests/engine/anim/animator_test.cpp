/*
 * Drives an Animator over four one-bone clips built in code and checks where it stands by reading
 * the bone's x offset, so no asset files are needed. A Fixture builds the clip set and then the
 * controller from it, and a test hands the controller to its animators as a raw pointer, so the
 * Fixture must be declared first to outlive them. Time moves through Advance, in seconds, while
 * Play, CrossFade and SetTrigger choose the state. The last test builds controllers from faulty
 * lists instead and expects them to throw.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// One bone whose offset x tells which clip (and how far into it) the pose came from.
Clip MakeClip(std::string name, bool looping, float fromX, float toX, std::vector<ClipEvent> events = {}) {
  Clip clip;
  clip.name = std::move(name);
  clip.frameRate = 10;
  clip.looping = looping;
  // Eleven frames at 10 per second put the last one at 1.0 s, where x is exactly toX, while one
  // round of a loop takes 1.1 s.
  clip.frameCount = 11;
  for (uint32_t f = 0; f < clip.frameCount; ++f)
    clip.frames.push_back({glm::quat(1, 0, 0, 0), glm::vec3(1), glm::vec3(fromX + (toX - fromX) * f / 10.f, 0, 0)});
  clip.events = std::move(events);
  return clip;
}

struct Fixture {
  AnimationSet set;
  std::unique_ptr<AnimatorController> controller;
  Fixture() {
    set.boneNames = {"body"};
    // Idle and Fly hold a constant x, so during a fade between them only the blend weight moves
    // the bone.
    set.clips.push_back(MakeClip("idle", true, 0, 0));
    set.clips.push_back(MakeClip("jump", false, 10, 20, {{0.5f, "land"}}));
    set.clips.push_back(MakeClip("fly", true, 100, 100));
    set.clips.push_back(MakeClip("walk", true, 0, 1, {{0.25f, "paw"}, {0.75f, "paw"}}));
    controller = std::make_unique<AnimatorController>(
        set,
        std::vector<AnimatorState>{{"Idle", "idle"}, {"Jump", "jump", 1, "Idle", 0}, {"Fly", "fly"}, {"Walk", "walk"}},
        std::vector<AnimatorTransition>{{"Idle", "Tap", "Fly", 0}, {"", "Land", "Idle", 0}}, "Idle");
  }
};

float X(const Animator& animator) { return animator.Pose().bones.at(0).offset.x; }

TEST(Animator, PlaysCrossFadesAndLeadsOnWhenAClipEnds) {
  Fixture f;
  Animator animator(f.controller.get());
  EXPECT_TRUE(animator.IsInState("Idle"));
  animator.Play("Jump");
  EXPECT_FLOAT_EQ(X(animator), 10);
  animator.Advance(0.5f);
  // 0.5 s is frame 5, so x = 10 + 10 * 5 / 10 = 15.
  EXPECT_NEAR(X(animator), 15, 1e-4);
  animator.Advance(0.6f);  // past the end: on to Idle, no fade
  EXPECT_TRUE(animator.IsInState("Idle"));
  EXPECT_FLOAT_EQ(X(animator), 0);

  animator.CrossFade("Fly", 1);
  animator.Advance(0.5f);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_NEAR(X(animator), 50, 1e-3);  // half of the way from idle to fly
  animator.Advance(0.6f);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_FLOAT_EQ(X(animator), 100);

  animator.Play("Nowhere");  // unknown: ignored
  EXPECT_TRUE(animator.IsInState("Fly"));
  animator.speed = 0;
  animator.Advance(5);
  EXPECT_TRUE(animator.IsInState("Fly"));
}

TEST(Animator, TriggersFollowTheirTransitionOrWaitForIt) {
  Fixture f;
  Animator animator(f.controller.get());
  animator.SetTrigger("Tap");
  EXPECT_TRUE(animator.IsInState("Fly"));
  animator.SetTrigger("Tap");  // no transition from Fly on Tap: it waits
  EXPECT_TRUE(animator.IsInState("Fly"));
  animator.SetTrigger("Land");  // from any state
  EXPECT_TRUE(animator.IsInState("Fly")) << "the waiting Tap is followed as soon as Idle is entered";
  // With no Tap left waiting, the same Land now comes to rest in Idle.
  animator.ResetTrigger("Tap");
  animator.SetTrigger("Land");
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST(Animator, HandsOverEveryEventItPassesEvenInALongFrame) {
  Fixture f;
  Animator animator(f.controller.get());
  std::vector<std::string> heard;
  animator.onEvent = [&](const ClipEvent& e) { heard.push_back(e.name); };
  animator.Play("Walk");
  animator.Advance(0.2f);
  EXPECT_TRUE(heard.empty());
  animator.Advance(2.5f);  // 0.2 -> 2.7 s over a 1.1 s loop: paws at 0.25, 0.75, 1.35, 1.85, 2.45
  EXPECT_EQ(heard.size(), 5u);
  heard.clear();
  // Walk stands 0.5 s into its loop here, so if it ran on, the next 0.6 s would also report the
  // paw at 0.75.
  animator.Play("Jump");
  animator.Advance(0.6f);
  EXPECT_EQ(heard, std::vector<std::string>{"land"});
}

TEST(Animator, APoseReadOnlyNowAndThenIsTheOneReadAtEveryFrame) {
  Fixture f;
  Animator everyFrame(f.controller.get()), seldom(f.controller.get());
  const auto both = [&](auto&& step) {
    step(everyFrame);
    step(seldom);
  };
  both([](Animator& a) { a.Play("Jump"); });
  for (int frame = 0; frame < 90; ++frame) {
    // Neither this frame nor 50 is a multiple of 7, so the fade starts when the seldom-read
    // animator was last read at frame 14. The fade's 0.5 s is about 30 frames, so Land comes just
    // as it ends.
    if (frame == 20) both([](Animator& a) { a.CrossFade("Fly", 0.5f); });
    if (frame == 50) both([](Animator& a) { a.SetTrigger("Land"); });
    both([](Animator& a) { a.Advance(1 / 60.f); });
    // The value is dropped because the read itself is what sets this animator apart from the
    // other.
    X(everyFrame);
    if (frame % 7 == 0 || frame == 89) {
      EXPECT_FLOAT_EQ(X(seldom), X(everyFrame)) << "at frame " << frame;
    }
  }
}

TEST(Animator, ControllerRefusesMissingClipsAndStates) {
  Fixture f;
  // Each list has one fault: an absent clip, next state, transition target, then start state.
  EXPECT_THROW(AnimatorController(f.set, {{"Idle", "sleep"}}, {}, "Idle"), std::invalid_argument);
  EXPECT_THROW(AnimatorController(f.set, {{"Idle", "idle", 1, "Gone"}}, {}, "Idle"), std::invalid_argument);
  EXPECT_THROW(AnimatorController(f.set, {{"Idle", "idle"}}, {{"Idle", "Tap", "Fly"}}, "Idle"), std::invalid_argument);
  EXPECT_THROW(AnimatorController(f.set, {{"Idle", "idle"}}, {}, "Run"), std::invalid_argument);
  EXPECT_EQ(AnimatorHash("Idle"), AnimatorHash(std::string("Idle")));
  EXPECT_NE(AnimatorHash("Idle"), AnimatorHash("idle"));
}

}  // namespace
}  // namespace engine
