// Tweens: values that move over time toward a goal, with an ease, a delay, loops and callbacks.
// The World's TweenManager owns every tween; a tween lives until it completes or is killed, and a
// Tween is only a handle to it, so a stale handle is harmless.
//
//   Move(transform, to, 0.4f).Ease(Ease::OutCubic).Delay(0.5f).Loops(-1, Loop::Yoyo).OnComplete([this] {...});
//
// Rules:
// - A tween reads its start value when its delay ends (at its first step when it has none), so what
//   happens to the value before then does not matter.
// - The default ease is OutQuad. Durations and delays are seconds of game time, or of unscaled time
//   after Unscaled().
// - Tweens step in the order they were started; a tween started during a frame first steps in the
//   next frame. Any callback may start or kill tweens, its own included. A killed tween calls nothing.
// - Every tween names a target (a transform, a component or any key) so it can be found by target;
//   the object behind the target owns it: destroying the object kills the tween.
// - The starting capacity is a size, not a limit. A running tween allocates nothing per frame.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/curve.h"
#include "engine/tween/ease.h"

namespace engine {

class Clock;
class Component;
class Object;
class Transform;

enum class Loop : uint8_t {
  Restart,      // each loop from the start value
  Yoyo,         // back and forth; a loop is one way
  Incremental,  // each loop continues from where the last ended (a sequence or a short-way rotation restarts)
};

// What a tween acts on: a key to find it by and the object whose life bounds it (may be null).
struct TweenTarget {
  const void* key = nullptr;
  Object* owner = nullptr;
  TweenTarget(Transform& transform);  // NOLINT: a target is naturally given as the thing itself
  TweenTarget(Component& component);  // NOLINT
  TweenTarget(Object& object);        // NOLINT
  TweenTarget(const void* targetKey, Object* ownerObject) : key(targetKey), owner(ownerObject) {}
};

// How a value reaches the tween: Read gives the current value (and may note extra state); Write sets
// one. Values of every type travel as a vec4 (floats in x, vec2 in xy, quaternions as x, y, z, w).
struct TweenAccess {
  static constexpr size_t kStorage = 32;
  using Read = glm::vec4 (*)(const void* storage, glm::vec4& extra);
  using Write = void (*)(const void* storage, const glm::vec4& value, const glm::vec4& extra);
  Read read = nullptr;
  Write write = nullptr;
  alignas(16) unsigned char storage[kStorage] = {};

  // Stores a small trivially copyable object (a pointer, a pair of lambdas capturing pointers).
  template <class T>
  void Store(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kStorage && alignof(T) <= 16,
                  "capture only pointers and small plain values in a tween's getter and setter");
    std::memcpy(storage, &value, sizeof(T));
  }
  template <class T>
  static const T& Load(const void* storage) {
    return *static_cast<const T*>(storage);
  }
};

// How the value between start and end is found.
enum class TweenBlend : uint8_t {
  kLerp,   // component-wise
  kSlerp,  // as a quaternion, the short way
  kShake,  // start plus a fading random offset; `to` holds the strength, params (vibrato, fade out, seed)
  kJump,   // `to` is the landing point; params (power, jumps)
};

class Tween {
 public:
  Tween() = default;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}

  Tween& Ease(engine::Ease ease);
  Tween& Ease(Curve curve);
  Tween& Delay(float seconds);
  // Plays `count` times in all (-1: without end). A yoyo loop is one way, so 2 goes there and back.
  Tween& Loops(int count, Loop type = Loop::Restart);
  Tween& Unscaled(bool unscaled = true);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnStepComplete(std::function<void()> callback);
  // After every step that moves the value, the last one included (before its completion callbacks).
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);
  Tween& Then(std::function<void()> callback) { return OnComplete(std::move(callback)); }

  // Alive: started and neither completed nor killed.
  bool IsActive() const;
  bool IsPlaying() const;
  // Stops it; with complete, first sets the end value and calls OnComplete.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  void Pause();
  void Play();

  explicit operator bool() const { return generation_ != 0; }
  uint32_t Index() const { return index_; }
  uint32_t Generation() const { return generation_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;  // 0 never names a tween
};

// A timeline of tweens and callbacks that plays as one tween. A tween placed in a sequence belongs to
// it: the sequence drives, pauses and kills it, and kill by target leaves it alone. Give a tween its
// delay and loops before placing it (a child looping forever plays once); build the sequence in the
// frame it is made, before it starts. Its callbacks fire going forward; a yoyo loop plays back
// silently, and a restarting loop rewinds every child to its start.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Tween tween) : Tween(tween) {}

  // At the end of the timeline.
  Sequence& Append(Tween tween);
  // At the same time as the last appended or joined tween.
  Sequence& Join(Tween tween);
  // At a time in seconds from the start of the sequence.
  Sequence& Insert(float atTime, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atTime, std::function<void()> callback);
};

class TweenManager {
 public:
  static constexpr int kDefaultTweens = 500;
  static constexpr int kDefaultSequences = 50;
  static constexpr uint32_t kNoParentIndex = 0xffffffffu;

  explicit TweenManager(Clock& clock);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Room reserved up front; more is made when needed.
  void SetCapacity(int tweens, int sequences);

  // A tween of the value behind access from its current value to `to` over duration seconds.
  Tween Create(const TweenTarget& target, const TweenAccess& access, TweenBlend blend, glm::vec4 to, float duration,
               glm::vec4 params = glm::vec4(0));
  Sequence CreateSequence();

  // Kills the target's tweens (not those inside a sequence); returns how many. With complete, each is
  // first set to its end and its OnComplete called.
  int Kill(const void* key, bool complete = false);
  void KillAll(bool complete = false);
  // Kills every tween that the object owns, those inside sequences with their sequence. Called when
  // objects are destroyed.
  void KillOwnedBy(const Object& owner);
  // Kills every tween of the key, those inside sequences with their sequence, calling nothing. Called
  // when a component that tweens target is destroyed on its own.
  void KillTargeting(const void* key);
  int Pause(const void* key);
  int Play(const void* key);
  bool IsTweening(const void* key) const;
  // Live tweens, sequences and the tweens inside them included.
  int ActiveCount() const { return active_; }

  // Advances every tween by this frame's time. Once a frame.
  void Step();

 private:
  // Pauses or plays the top-level tweens of `key`; answers how many.
  int SetPaused(const void* key, bool paused);
  friend class Tween;
  friend class Sequence;
  struct Slot;
  struct Cold;
  struct Block;
  struct Entry {
    Slot* slot;  // slots never move, so the step needs no lookup
    uint32_t index;
    uint32_t generation;
  };

  Slot& At(uint32_t index) const;
  Cold& ColdAt(uint32_t index) const;
  Slot* Find(const Tween& tween) const;
  uint32_t Allocate();
  void Free(uint32_t index);
  void Advance(uint32_t index, float dt);
  // Calls the OnUpdate callback; false when that ended the tween.
  bool Updated(uint32_t index, uint32_t generation);
  void Startup(uint32_t index);
  void ApplyValue(Slot& slot, float position);
  bool GotoSequence(uint32_t index, float local, float previous, bool forward);
  void Finish(uint32_t index, bool callComplete);
  void MarkKilled(uint32_t index);
  bool Alive(uint32_t index, uint32_t generation) const;
  void Compact();

  Clock* clock_;
  std::vector<std::unique_ptr<Block>> blocks_;
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> order_;
  std::vector<uint32_t> dead_;
  int active_ = 0;
  bool stepping_ = false;
};

// The world's tween manager.
TweenManager& Tweens();

// Value conversions for the generic tweens.
template <class T>
struct TweenValue;
template <>
struct TweenValue<float> {
  static glm::vec4 In(float v) { return {v, 0, 0, 0}; }
  static float Out(const glm::vec4& v) { return v.x; }
};
template <>
struct TweenValue<glm::vec2> {
  static glm::vec4 In(glm::vec2 v) { return {v, 0, 0}; }
  static glm::vec2 Out(const glm::vec4& v) { return {v.x, v.y}; }
};
template <>
struct TweenValue<glm::vec3> {
  static glm::vec4 In(glm::vec3 v) { return {v, 0}; }
  static glm::vec3 Out(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <>
struct TweenValue<glm::vec4> {
  static glm::vec4 In(glm::vec4 v) { return v; }
  static glm::vec4 Out(const glm::vec4& v) { return v; }
};
template <>
struct TweenValue<glm::quat> {
  static glm::vec4 In(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
  static glm::quat Out(const glm::vec4& v) { return glm::quat(v.w, v.x, v.y, v.z); }
};

// A tween of any value through a getter and a setter, which may capture only pointers and small
// plain values (they are stored inside the tween). Quaternions take the short way round.
template <class T, class Get, class Set>
Tween To(const TweenTarget& target, Get get, Set set, T to, float duration) {
  struct Pair {
    Get get;
    Set set;
  };
  TweenAccess access;
  access.Store(Pair{get, set});
  access.read = [](const void* s, glm::vec4&) { return TweenValue<T>::In(TweenAccess::Load<Pair>(s).get()); };
  access.write = [](const void* s, const glm::vec4& v, const glm::vec4&) {
    TweenAccess::Load<Pair>(s).set(TweenValue<T>::Out(v));
  };
  TweenBlend blend = std::is_same_v<T, glm::quat> ? TweenBlend::kSlerp : TweenBlend::kLerp;
  return Tweens().Create(target, access, blend, TweenValue<T>::In(to), duration);
}

// A tween of a plain field; the field must outlive the tween or its target's owner.
template <class T>
Tween To(const TweenTarget& target, T* field, T to, float duration) {
  return To<T>(
      target, [field] { return *field; }, [field](T v) { *field = v; }, to, duration);
}

// A shake of a three-component value: it jitters around its start by up to `strength` on each axis,
// `vibrato` times a second, fading out unless told not to, and ends where it began.
template <class Get, class Set>
Tween Shake(const TweenTarget& target, Get get, Set set, float duration, glm::vec3 strength, float vibrato = 10,
            bool fadeOut = true);

// Kills, pauses or resumes the target's tweens.
int KillTweens(const TweenTarget& target, bool complete = false);
template <class A, class B, class... Rest>
requires(!std::is_same_v<std::decay_t<B>, bool>) void KillTweens(A& a, B& b, Rest&... rest) {
  KillTweens(TweenTarget(a));
  KillTweens(TweenTarget(b));
  (KillTweens(TweenTarget(rest)), ...);
}
void KillAllTweens(bool complete = false);
int PauseTweens(const TweenTarget& target);
int PlayTweens(const TweenTarget& target);
bool IsTweening(const TweenTarget& target);
Sequence MakeSequence();

uint32_t ShakeSeed();

template <class Get, class Set>
Tween Shake(const TweenTarget& target, Get get, Set set, float duration, glm::vec3 strength, float vibrato,
            bool fadeOut) {
  struct Pair {
    Get get;
    Set set;
  };
  TweenAccess access;
  access.Store(Pair{get, set});
  access.read = [](const void* s, glm::vec4&) { return glm::vec4(TweenAccess::Load<Pair>(s).get(), 0); };
  access.write = [](const void* s, const glm::vec4& v, const glm::vec4&) {
    TweenAccess::Load<Pair>(s).set(glm::vec3(v));
  };
  return Tweens().Create(target, access, TweenBlend::kShake, glm::vec4(strength, 0), duration,
                         glm::vec4(vibrato, fadeOut ? 1.0f : 0.0f, static_cast<float>(ShakeSeed() & 0xffffff), 0));
}

}  // namespace engine
