/*
 * Runs a small state machine over animation clips and samples the resulting pose on demand. The
 * controller turns state and trigger names into hashes and indices while it is built, so that
 * playback works on integers. Play, CrossFade, a followed trigger and the end of a clip all change
 * state through Enter, which sets the clip time, starts or drops the fade and then tries the
 * waiting triggers. Advance moves the times and marks the pose stale, and Pose samples again only
 * when that mark is set. The value -1 stands for no state throughout.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;
constexpr size_t kMostPendingTriggers = 8;

}  // namespace

int32_t AnimatorHash(std::string_view name) {
  uint32_t hash = kFnvOffset;
  // The unsigned char keeps bytes above 127 from being sign-extended before the xor, and the
  // unsigned product wraps modulo 2^32. An empty name hashes to kFnvOffset.
  for (unsigned char c : name) hash = (hash ^ c) * kFnvPrime;
  return static_cast<int32_t>(hash);
}

AnimatorController::AnimatorController(const AnimationSet& clips, std::vector<AnimatorState> states,
                                       std::vector<AnimatorTransition> transitions, const std::string& defaultState)
    : clips(&clips), states(std::move(states)), transitions(std::move(transitions)) {
  if (this->states.empty()) throw std::invalid_argument("an animator controller needs at least one state");
  for (const AnimatorState& state : this->states) {
    const Clip* clip = clips.Find(state.clip);
    if (!clip) throw std::invalid_argument("state " + state.name + " plays clip " + state.clip + ", which is missing");
    // The entry points into this->states, so that vector must not grow or shrink from here on. The
    // next index stays -1 until the second pass, because a state may lead to one listed after it.
    resolved.push_back({&state, clip, AnimatorHash(state.name), -1});
  }
  for (Resolved& r : resolved) {
    if (r.state->next.empty()) continue;
    r.next = Find(AnimatorHash(r.state->next));
    if (r.next < 0)
      throw std::invalid_argument("state " + r.state->name + " leads to " + r.state->next + ", which is missing");
  }
  for (const AnimatorTransition& t : this->transitions) {
    const int from = t.from.empty() ? -1 : Find(AnimatorHash(t.from));
    const int to = Find(AnimatorHash(t.to));
    if ((!t.from.empty() && from < 0) || to < 0)
      throw std::invalid_argument("the transition on " + t.trigger + " names a missing state");
    edges.push_back({from, to, AnimatorHash(t.trigger), &t});
  }
  defaultIndex = Find(AnimatorHash(defaultState));
  if (defaultIndex < 0) throw std::invalid_argument("the default state " + defaultState + " is missing");
}

int AnimatorController::Find(int32_t hash) const {
  // When two states share a hash, the one listed first is found.
  for (size_t i = 0; i < resolved.size(); ++i)
    if (resolved[i].hash == hash) return static_cast<int>(i);
  return -1;
}

const AnimatorTransition* AnimatorController::Follow(int from, int32_t trigger, int& to) const {
  // A transition from this very state wins over one from any state.
  const Edge* chosen = nullptr;
  // An any-state edge (from is -1) is only kept provisionally, and the search goes on for an exact
  // one. With edges {-1, 4} and {2, 5} on one trigger, state 2 goes to 5 and state 3 goes to 4.
  // Among equals the first listed wins.
  for (const Edge& edge : edges)
    if (edge.trigger == trigger && (edge.from == from || (edge.from < 0 && !chosen))) {
      chosen = &edge;
      if (edge.from == from) break;
    }
  if (!chosen) return nullptr;
  to = chosen->to;
  return chosen->transition;
}

void Animator::SetController(const AnimatorController* value) {
  controller = value;
  pendingTriggers.clear();
  pendingTriggers.reserve(kMostPendingTriggers);
  current = fadeFrom = -1;
  if (!controller) return;
  const size_t bones = controller->BoneCount();
  for (SkeletonPose* p : {&pose, &fromPose, &scratch}) p->bones.reserve(bones);
  Enter(controller->DefaultState(), 0, 0);
  poseStale = true;
}

void Animator::Enter(int state, float seconds, float fade) {
  if (fade > 0 && current >= 0) {
    fadeFrom = current;
    // The outgoing state needs a clock of its own, because time passes to the new state below.
    fadeFromTime = time;
    fadeLength = fade;
    fadeElapsed = 0;
  } else {
    fadeFrom = -1;
  }
  current = state;
  time = seconds;
  // A trigger that waited for this state is followed now.
  for (size_t i = 0; i < pendingTriggers.size(); ++i) {
    int to = -1;
    if (const AnimatorTransition* t = controller->Follow(current, pendingTriggers[i], to)) {
      pendingTriggers.erase(pendingTriggers.begin() + static_cast<long>(i));
      // The trigger is erased before this call, so each nested Enter has one fewer to look at and
      // the recursion ends even when transitions form a circle.
      Enter(to, 0, t->fade);
      return;
    }
  }
}

void Animator::Play(int32_t stateHash, float normalizedTime) {
  if (!controller) return;
  const int state = controller->Find(stateHash);
  if (state < 0) return;
  Enter(state, normalizedTime * controller->State(state).clip->Duration(), 0);
  poseStale = true;
}

void Animator::CrossFade(int32_t stateHash, float seconds) {
  if (!controller) return;
  const int state = controller->Find(stateHash);
  if (state < 0) return;
  // Asking every frame for the state already playing must not restart its clip.
  if (state == current && fadeFrom < 0) return;  // already there
  Enter(state, 0, seconds);
}

void Animator::SetTrigger(std::string_view trigger) {
  if (!controller) return;
  const int32_t hash = AnimatorHash(trigger);
  int to = -1;
  if (const AnimatorTransition* t = current >= 0 ? controller->Follow(current, hash, to) : nullptr) {
    Enter(to, 0, t->fade);
    return;
  }
  // A trigger waits once however often it is set, and a ninth different one is dropped, which
  // keeps the list within the room reserved by SetController.
  if (std::find(pendingTriggers.begin(), pendingTriggers.end(), hash) == pendingTriggers.end() &&
      pendingTriggers.size() < kMostPendingTriggers)
    pendingTriggers.push_back(hash);
}

void Animator::ResetTrigger(std::string_view trigger) { std::erase(pendingTriggers, AnimatorHash(trigger)); }

bool Animator::IsInState(int32_t stateHash) const {
  return controller && current >= 0 && controller->State(current).hash == stateHash;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string kNone;
  return controller && current >= 0 ? controller->State(current).state->name : kNone;
}

float Animator::NormalizedTime() const {
  if (!controller || current < 0) return 0;
  const float duration = controller->State(current).clip->Duration();
  // A clip without length counts as ended.
  return duration > 0 ? time / duration : 1;
}

void Animator::Advance(float seconds) {
  if (!controller || current < 0) return;
  const auto& state = controller->State(current);
  const float step = seconds * speed * state.state->speed;
  if (step > 0) {
    if (onEvent) ForEachEvent(*state.clip, time, time + step, onEvent);
    time += step;
    if (fadeFrom >= 0) fadeFromTime += seconds * speed * controller->State(fadeFrom).state->speed;
  }
  if (fadeFrom >= 0) {
    fadeElapsed += seconds * speed;
    if (fadeElapsed >= fadeLength) fadeFrom = -1;
  }
  // A clip that does not loop leads on to its next state once it has played through.
  if (!state.clip->looping && state.next >= 0 && time >= state.clip->Duration()) {
    // The time past the end carries over, so a chain of clips does not lose part of a frame. With
    // a 1 s clip at 0.95 and a step of 0.1, the next state starts at 0.05.
    const float over = time - state.clip->Duration();
    Enter(state.next, over, state.state->nextFade);
  }
  poseStale = true;
}

const SkeletonPose& Animator::Pose() const {
  if (poseStale && controller && current >= 0) Evaluate();
  return pose;
}

void Animator::Evaluate() const {
  poseStale = false;
  const size_t bones = controller->BoneCount();
  const auto& now = controller->State(current);
  if (fadeFrom < 0) {
    SampleClip(*now.clip, time, bones, pose);
    return;
  }
  SampleClip(*controller->State(fadeFrom).clip, fadeFromTime, bones, fromPose);
  SampleClip(*now.clip, time, bones, scratch);
  // The weight grows from 0 to 1 over the fade: 0.05 s into a 0.2 s fade it is 0.25.
  BlendPoses(fromPose, scratch, fadeLength > 0 ? fadeElapsed / fadeLength : 1, pose);
}

}  // namespace engine
