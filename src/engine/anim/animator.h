// Animator: plays the baked clips of one skeleton on one object, as a small state machine. Each state
// plays a clip; Play jumps to a state, CrossFade blends into it, a trigger follows a transition, and a
// state whose clip does not loop may lead on to another when it ends. Clip events (a paw plants) are
// handed to `onEvent` as they pass. The pose it leaves each frame is read by whoever draws the skeleton,
// and worked out only then: an animator that nobody draws (off the view) costs no sampling of its clips.
//
// An AnimatorController is authored data shared by every animator of one kind of thing (all dogs share
// one); it must outlive them. An Animator lives as long as its object.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/animation_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/scene/component.h"

namespace engine {

// A state's name as the number that callers may keep instead of the text (a 32-bit FNV-1a hash).
int32_t AnimatorHash(std::string_view name);

struct AnimatorState {
  std::string name;
  std::string clip;  // the clip's name in the set
  float speed = 1;   // multiplies the animator's own speed
  std::string next;  // for a clip that does not loop: the state it leads to when it ends; empty to hold
  float nextFade = 0.15f;
};

// Follows `trigger` from `from` (empty: from any state) to `to`, fading over `fade` seconds.
struct AnimatorTransition {
  std::string from;
  std::string trigger;
  std::string to;
  float fade = 0.15f;
};

class AnimatorController {
 public:
  // Checks every state's clip and every transition's states, and throws std::invalid_argument naming the
  // first that is missing. The set must outlive the controller.
  AnimatorController(const AnimationSet& clips, std::vector<AnimatorState> states,
                     std::vector<AnimatorTransition> transitions, const std::string& defaultState);

  struct Resolved {
    const AnimatorState* state;
    const Clip* clip;
    int32_t hash;
    int next;  // index of the state it leads to, -1 for none
  };
  int Find(int32_t hash) const;
  const Resolved& State(int index) const { return resolved[index]; }
  int DefaultState() const { return defaultIndex; }
  size_t BoneCount() const { return clips->boneNames.size(); }
  // The transition a trigger follows from a state, or null.
  const AnimatorTransition* Follow(int from, int32_t trigger, int& to) const;

 private:
  const AnimationSet* clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<Resolved> resolved;
  struct Edge {
    int from, to;
    int32_t trigger;
    const AnimatorTransition* transition;
  };
  std::vector<Edge> edges;
  int defaultIndex = 0;
};

class Animator : public Component {
 public:
  explicit Animator(const AnimatorController* controller = nullptr) { SetController(controller); }

  // Starts again in the controller's default state.
  void SetController(const AnimatorController* controller);
  const AnimatorController* Controller() const { return controller; }

  // Playback speed; 0 freezes the pose where it is.
  float speed = 1;

  // Jumps to a state at once, from its start (or at a normalised time 0..1). Unknown names are ignored.
  void Play(std::string_view state, float normalizedTime = 0) { Play(AnimatorHash(state), normalizedTime); }
  void Play(int32_t stateHash, float normalizedTime = 0);
  // Blends from the current pose into the state over `seconds`.
  void CrossFade(std::string_view state, float seconds) { CrossFade(AnimatorHash(state), seconds); }
  void CrossFade(int32_t stateHash, float seconds);
  // Follows the trigger's transition from the current state, if there is one; otherwise the trigger waits
  // until a state that has one is entered, or until ResetTrigger.
  void SetTrigger(std::string_view trigger);
  void ResetTrigger(std::string_view trigger);

  bool IsInState(std::string_view state) const { return IsInState(AnimatorHash(state)); }
  bool IsInState(int32_t stateHash) const;
  const std::string& CurrentStateName() const;
  // The current state's time over its clip's length: past 1 a clip that does not loop has ended.
  float NormalizedTime() const;
  bool IsInTransition() const { return fadeFrom >= 0; }

  // The pose of this frame, one entry per bone of the controller's skeleton, sampled at the first read
  // after the animation moved.
  const SkeletonPose& Pose() const;

  // Called for each clip event that the current state passes, in order.
  std::function<void(const ClipEvent&)> onEvent;

  // Moves the animation on by `seconds` (Update does this with the frame time).
  void Advance(float seconds);

 protected:
  void Update(float dt) override { Advance(dt); }

 private:
  void Enter(int state, float seconds, float fade);
  void Evaluate() const;

  const AnimatorController* controller = nullptr;
  int current = -1;
  float time = 0;  // seconds into the current state's clip
  int fadeFrom = -1;
  float fadeFromTime = 0;
  float fadeLength = 0, fadeElapsed = 0;
  std::vector<int32_t> pendingTriggers;
  // The pose and the buffers it is blended in, kept up to date by Pose().
  mutable SkeletonPose pose, fromPose, scratch;
  mutable bool poseStale = true;
};

}  // namespace engine
