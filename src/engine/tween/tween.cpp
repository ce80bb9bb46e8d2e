/*
 * Runs a world's tweens from a pool of slots addressed by index and generation. Create fills a
 * slot, and Step moves the live tweens on by the frame's time, either on a short path or through
 * Advance, which deals with delays, loop ends and callbacks. Tweens inside a sequence are placed
 * by GotoSequence from the sequence's own time instead. Ending a tween only marks it dead; Compact
 * frees the slots later, so indexes aren't reused in the middle of a step. Callbacks may kill or
 * create tweens, so liveness is checked again before work on a tween goes on.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

// An index holds block and slot together: 600 is block 2 (600 >> 8), slot 88 (600 & 255).
constexpr uint32_t kBlockShift = 8;
constexpr uint32_t kBlockSize = 1u << kBlockShift;
constexpr uint32_t kNoParent = TweenManager::kNoParentIndex;
// More loop ends than this within one frame (a tiny duration looping forever) are folded into one.
constexpr int kMaxLoopsPerStep = 64;

// A tween goes from kDelay (even with no delay) to kRunning in Startup, to kDead in MarkKilled,
// and back to kFree in Compact. Only the middle two count as alive.
enum class State : uint8_t { kFree, kDelay, kRunning, kDead };

// Caches the test for Step's short path. Code that changes a field read here must call this
// afterwards, or Step goes on choosing the path by the old answer.
template <class S>
void Refresh(S& s) {
  s.plain = s.state == State::kRunning && !s.paused && !s.inSequence && !s.isSequence && !s.hasCurve && !s.hasUpdate &&
            s.blend == TweenBlend::kLerp && s.loopType != Loop::Incremental;
}

// A hash to a value in -1..1, so a shake's path needs no stored points.
float Jitter(uint32_t seed, uint32_t point, uint32_t axis) {
  uint32_t h = seed * 0x9e3779b1u ^ point * 0x85ebca6bu ^ axis * 0xc2b2ae35u;
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  // The top 24 bits fit a float exactly: 0 gives -1, 0x800000 gives 0, and 0xffffff lands just
  // below 1.
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

}  // namespace

// Laid out by heat: a running float tween's step reads only the first two cache lines.
struct alignas(64) TweenManager::Slot {
  // Line 1: what every step reads.
  uint32_t generation = 1;
  State state = State::kFree;
  TweenBlend blend = TweenBlend::kLerp;
  engine::Ease ease = engine::Ease::OutQuad;
  Loop loopType = Loop::Restart;
  bool unscaled = false;
  bool paused = false;
  bool inSequence = false;
  bool hasCurve = false;
  bool hasUpdate = false;  // an OnUpdate callback is set
  bool isSequence = false;
  bool plain = false;  // running, playing, on its own, eased by name, lerped, not incremental: the fast step
  float loopPos = 0;
  float duration = 0;
  float inverseDuration = 0;
  int loopIndex = 0;
  glm::vec4 from{0.0f}, change{0.0f};  // change = to - from, set when the start is read
  // Line 2: how the value is written, and when the tween was made.
  TweenAccess access;
  uint32_t bornFrame = 0;  // low bits of the frame it was made in; it first steps in the next
  int loops = 1;
  // Index of the sequence holding this tween. Kill, SetPaused and IsTweening pass over tweens that
  // have a parent.
  uint32_t parent = kNoParent;
  float delay = 0;
  // Colder: read at loop ends, at start-up and by the operations on handles.
  float delayLeft = 0;
  bool started = false;        // start value read (its delay is over)
  bool completedOnce = false;  // in a sequence: its end has been passed going forward
  bool freshLoop = false;      // a sequence at the start of a loop: callbacks at 0 are due
  const void* key = nullptr;
  // Its pendingTweens counts this tween from Create until MarkKilled, which lets KillOwnedBy stop
  // early.
  Object* owner = nullptr;
  const Curve* curve = nullptr;  // the ease curve in this slot's cold data, when one is set
  glm::vec4 to{0.0f};
  glm::vec4 extra{0.0f}, params{0.0f};
};

struct SequenceItem {
  float at = 0;
  uint32_t index = kNoParent;  // kNoParent: a callback
  // Compared with the child's slot before use, so an item whose slot was freed and handed out
  // again is skipped.
  uint32_t generation = 0;
  std::function<void()> callback;
};

struct TweenManager::Cold {
  std::function<void()> onStart, onStepComplete, onComplete, onUpdate;
  Curve curve;
  std::vector<SequenceItem> items;
  float lastAt = 0;  // where the last appended item began, for Join
};

struct TweenManager::Block {
  std::array<Slot, kBlockSize> slots;
  std::array<Cold, kBlockSize> cold;
};

TweenManager& Tweens() { return World::Current().Tweens(); }

TweenManager::TweenManager(Clock& clock) : clock_(&clock) { SetCapacity(kDefaultTweens, kDefaultSequences); }

TweenManager::~TweenManager() = default;

// Only ever grows, in whole blocks: asking for 300 in total gives two blocks, 512 slots. Slots in
// use stay where they are.
void TweenManager::SetCapacity(int tweens, int sequences) {
  size_t want = static_cast<size_t>(std::max(0, tweens) + std::max(0, sequences));
  while (blocks_.size() * kBlockSize < want) {
    uint32_t first = static_cast<uint32_t>(blocks_.size() * kBlockSize);
    blocks_.push_back(std::make_unique<Block>());
    // Hand out low indexes first.
    for (uint32_t i = kBlockSize; i-- > 0;) freeSlots_.push_back(first + i);
  }
  // Free slots are kept lowest last; rebuild so that older blocks are used first.
  std::sort(freeSlots_.begin(), freeSlots_.end(), std::greater<>());
  order_.reserve(want);
  dead_.reserve(want);
  freeSlots_.reserve(blocks_.size() * kBlockSize);
}

// Does no range check, so the index must come from the manager's own lists or have passed Find.
// Blocks are held by pointer, so a Slot reference stays valid when a callback makes the pool grow.
TweenManager::Slot& TweenManager::At(uint32_t index) const {
  return blocks_[index >> kBlockShift]->slots[index & (kBlockSize - 1)];
}

TweenManager::Cold& TweenManager::ColdAt(uint32_t index) const {
  return blocks_[index >> kBlockShift]->cold[index & (kBlockSize - 1)];
}

// A slot that is dead but not yet freed still has its old generation, so the state has to be
// tested as well.
bool TweenManager::Alive(uint32_t index, uint32_t generation) const {
  const Slot& s = At(index);
  return s.generation == generation && (s.state == State::kDelay || s.state == State::kRunning);
}

// Gives null for an empty handle, an index beyond the pool, or a tween that has ended; the handle
// operations rely on this to ignore stale handles.
TweenManager::Slot* TweenManager::Find(const Tween& tween) const {
  if (!tween || (tween.Index() >> kBlockShift) >= blocks_.size()) return nullptr;
  Slot& s = At(tween.Index());
  return Alive(tween.Index(), tween.Generation()) ? &s : nullptr;
}

uint32_t TweenManager::Allocate() {
  if (freeSlots_.empty()) SetCapacity(static_cast<int>(blocks_.size() * kBlockSize + kBlockSize), 0);
  uint32_t index = freeSlots_.back();
  freeSlots_.pop_back();
  return index;
}

// The tween neither reads nor writes its target yet. It waits in kDelay until its first step,
// which leaves room to chain Delay, Loops or Insert onto the returned handle.
Tween TweenManager::Create(const TweenTarget& target, const TweenAccess& access, TweenBlend blend, glm::vec4 to,
                           float duration, glm::vec4 params) {
  // A tween on an object already destroyed (from an OnDestroy, say) would outlive it.
  if (target.owner && target.owner->IsDestroyed()) return Tween();
  uint32_t index = Allocate();
  Slot& s = At(index);
  uint32_t generation = s.generation;
  // Resets what the last user of the slot left behind, except the generation, which must carry on
  // so that old handles don't match.
  s = Slot{};
  s.generation = generation;
  s.state = State::kDelay;
  s.blend = blend;
  s.access = access;
  s.to = to;
  s.params = params;
  s.duration = std::max(0.0f, duration);
  // Zero length has no inverse; ApplyValue tests the duration itself and treats such a tween as
  // being at its end.
  s.inverseDuration = s.duration > 0 ? 1.0f / s.duration : 0.0f;
  s.key = target.key;
  s.owner = target.owner;
  s.bornFrame = static_cast<uint32_t>(clock_->FrameCount());
  if (s.owner) ++s.owner->pendingTweens;
  order_.push_back({&s, index, generation});
  ++active_;
  return Tween(index, generation);
}

// A sequence is an ordinary slot with no key, no owner and zero length; Insert and its relatives
// lengthen it. Having no key, it can't be found by target, only by its handle or through its
// children.
Sequence TweenManager::CreateSequence() {
  TweenAccess none;
  Tween t = Create(TweenTarget(nullptr, nullptr), none, TweenBlend::kLerp, glm::vec4(0), 0);
  Slot& s = At(t.Index());
  s.isSequence = true;
  Refresh(s);
  s.ease = engine::Ease::Linear;
  return Sequence(t);
}

// Runs once per tween. The state is set before the callback so that onStart can already kill it,
// and callers must check Alive afterwards.
void TweenManager::Startup(uint32_t index) {
  Slot& s = At(index);
  s.started = true;
  s.state = State::kRunning;
  Refresh(s);
  if (s.isSequence) {
    s.freshLoop = true;
  } else if (s.access.read) {
    // Reading this late lets a tween appended to a sequence start from where the one before it
    // left the target. The read may also fill `extra`, which is passed to each write.
    s.from = s.access.read(s.access.storage, s.extra);
    s.change = s.to - s.from;
  }
  // A copy: the callback may replace its own callback.
  if (auto& cb = ColdAt(index).onStart) {
    auto callback = cb;
    callback();
  }
}

// `local` is the time within the current loop, 0..duration. Odd yoyo loops mirror it: with
// duration 2, 0.5 becomes 1.5.
void TweenManager::ApplyValue(Slot& s, float local) {
  if (!s.access.write) return;
  if (s.loopType == Loop::Yoyo && (s.loopIndex & 1)) local = s.duration - local;
  float t = s.duration > 0 ? std::clamp(local * s.inverseDuration, 0.0f, 1.0f) : 1.0f;
  float e = s.hasCurve ? s.curve->Evaluate(t) : EaseValue(s.ease, t);
  glm::vec4 v;
  switch (s.blend) {
    case TweenBlend::kLerp:
      v = s.from + s.change * e;
      // Each finished loop shifts the path by one full change. From 0 to 10, halfway through loop
      // index 2, this gives 5 + 20 = 25.
      if (s.loopType == Loop::Incremental) v += s.change * static_cast<float>(s.loopIndex);
      break;
    case TweenBlend::kSlerp: {
      glm::quat a(s.from.w, s.from.x, s.from.y, s.from.z), b(s.to.w, s.to.x, s.to.y, s.to.z);
      // Slerp takes the nearer way round, so a turn here never exceeds 180 degrees between its two
      // ends.
      glm::quat q = glm::slerp(a, b, e);
      v = {q.x, q.y, q.z, q.w};
      break;
    }
    case TweenBlend::kShake: {
      // The path runs in straight pieces between random offsets. With 5 points and e = 0.5,
      // `along` is 2.5, so the value is midway between offsets 2 and 3, faded to 0.6 and 0.4 of
      // the strength.
      int points = std::max(1, static_cast<int>(std::lround(s.params.x * s.duration)));
      float along = e * static_cast<float>(points);
      // At e = 1 `along` equals the point count; the cap keeps the last piece in use.
      int i = std::min(static_cast<int>(along), points - 1);
      float f = along - static_cast<float>(i);
      auto offset = [&](int p) {
        // Both ends have no offset, so the shake leaves from the start value and returns to it.
        // With a single point nothing moves.
        if (p <= 0 || p >= points) return glm::vec4(0.0f);
        float fade = s.params.y > 0 ? 1.0f - static_cast<float>(p) / static_cast<float>(points) : 1.0f;
        uint32_t seed = static_cast<uint32_t>(s.params.z);
        glm::vec4 r(Jitter(seed, p, 0), Jitter(seed, p, 1), Jitter(seed, p, 2), 0);
        return r * s.to * fade;
      };
      v = s.from + offset(i) + (offset(i + 1) - offset(i)) * f;
      break;
    }
    case TweenBlend::kJump: {
      v = s.from + (s.to - s.from) * e;
      float hops = std::max(1.0f, s.params.y);
      // The hop uses plain time t, not the eased e. With two hops, t = 0.25 gives f = 0.5, where 4
      // * f * (1 - f) is 1 and the height is the full power.
      float f = t * hops - std::floor(t * hops);
      if (t >= 1) f = 0;
      v.y += s.params.x * 4 * f * (1 - f);
      break;
    }
  }
  s.access.write(s.access.storage, v, s.extra);
}

// Sets every item of a sequence to the sequence's local time, firing the callbacks and child
// completions passed going forward. False when the sequence died in a callback.
bool TweenManager::GotoSequence(uint32_t index, float local, float previous, bool forward) {
  // Times are on the sequence's own line, already mirrored for a yoyo loop, so going backward
  // means `local` is below `previous`. Only the callback items look at `previous`.
  Slot& seq = At(index);
  uint32_t generation = seq.generation;
  bool fresh = seq.freshLoop;
  seq.freshLoop = false;
  Cold& cold = ColdAt(index);
  // Insert and InsertCallback refuse a started sequence, so the list can't grow while it is
  // walked.
  size_t count = cold.items.size();
  for (size_t n = 0; n < count; ++n) {
    // Items are kept in the order they were added. Going backward walks them in reverse, so that
    // the first added has the last word on a shared target.
    size_t i = forward ? n : count - 1 - n;
    SequenceItem& item = cold.items[i];
    if (item.index == kNoParent) {
      // The span leaves out its beginning, so a callback at 1.0 fires in the step that ends at 1.0
      // and not again in the next. A fresh loop includes the beginning, or callbacks at 0 would be
      // lost.
      bool due = forward && (fresh ? previous <= item.at : previous < item.at) && item.at <= local;
      if (due && item.callback) {
        auto callback = item.callback;
        callback();
        if (!Alive(index, generation)) return false;
      }
      continue;
    }
    Slot& child = At(item.index);
    if (child.generation != item.generation || child.state == State::kDead) continue;
    // At sequence time 3, a child inserted at 1 with a delay of 0.5 is 1.5 seconds in.
    float childLocal = local - item.at - child.delay;
    // A child set to loop forever counts as one loop here, the same as in TotalTime.
    int loops = std::max(1, child.loops);
    float total = child.duration * static_cast<float>(loops);
    if (childLocal < 0) {
      if (child.started) {
        child.loopIndex = 0;
        ApplyValue(child, 0);
        child.completedOnce = false;
      }
      continue;
    }
    float p = std::min(childLocal, total);
    if (!child.started) {
      Startup(item.index);
      if (!Alive(index, generation)) return false;
    }
    if (child.isSequence) {
      GotoSequence(item.index, p, forward ? 0.0f : total, forward);
      if (!Alive(index, generation)) return false;
    } else {
      // Capped so that the very end belongs to the last loop: duration 2, 3 loops and p = 6 give k
      // = 2 and a local time of 2, not the start of a fourth loop.
      int k = child.duration > 0 ? std::min(static_cast<int>(p * child.inverseDuration), loops - 1) : 0;
      child.loopIndex = k;
      ApplyValue(child, p - static_cast<float>(k) * child.duration);
    }
    // Time past the child's end is seen on every later step, so the flag limits onComplete to one
    // call per forward pass. Moving back before the end arms it again.
    if (forward && p >= total && !child.completedOnce) {
      child.completedOnce = true;
      if (auto& cb = ColdAt(item.index).onComplete) {
        auto callback = cb;
        callback();
        if (!Alive(index, generation)) return false;
      }
    } else if (!forward && p < total) {
      child.completedOnce = false;
    }
  }
  return true;
}

// Tells whether the tween is still alive after its callback. The flag in the slot spares tweens
// without one the trip to the cold data.
bool TweenManager::Updated(uint32_t index, uint32_t generation) {
  if (!At(index).hasUpdate) return true;
  // A copy: the callback may replace its own callback.
  auto callback = ColdAt(index).onUpdate;
  if (callback) callback();
  return Alive(index, generation);
}

void TweenManager::Advance(uint32_t index, float dt) {
  Slot& s = At(index);
  uint32_t generation = s.generation;
  if (s.state == State::kDelay) {
    s.delayLeft -= dt;
    if (s.delayLeft > 0) return;
    // Time left over from the delay goes into the first loop: a delay of 0.1 and a step of 0.25
    // start the tween 0.15 in.
    dt = -s.delayLeft;
    s.delayLeft = 0;
    Startup(index);
    if (!Alive(index, generation)) return;
  }
  float previous = s.loopPos;
  s.loopPos += dt;
  if (s.loopPos < s.duration) {
    if (s.isSequence) {
      bool forward = !(s.loopType == Loop::Yoyo && (s.loopIndex & 1));
      // Loop time becomes sequence time: in a backward yoyo loop of length 4, moving from 1 to 1.5
      // means going from 3 to 2.5.
      float a = forward ? previous : s.duration - previous, b = forward ? s.loopPos : s.duration - s.loopPos;
      GotoSequence(index, b, a, forward);
    } else {
      ApplyValue(s, s.loopPos);
    }
    Updated(index, generation);
    return;
  }
  // One or more loop ends were reached.
  for (int guard = 0; s.loopPos >= s.duration; ++guard) {
    bool forward = !(s.loopType == Loop::Yoyo && (s.loopIndex & 1));
    if (s.isSequence) {
      float a = forward ? previous : s.duration - previous;
      if (!GotoSequence(index, forward ? s.duration : 0.0f, a, forward)) return;
    }
    // Loops below zero mean forever, so such a tween has no last loop.
    bool last = s.loops >= 0 && s.loopIndex + 1 >= s.loops;
    if (!last && s.loops < 0 && s.duration > 0 && guard >= kMaxLoopsPerStep) {
      // Forever with a tiny duration: drop the extra whole loops of this frame.
      s.loopPos = std::fmod(s.loopPos, s.duration);
      break;
    }
    // Zero length ends the tween even when it loops forever; subtracting a zero duration would
    // never bring loopPos below it.
    if (last || s.duration <= 0) {
      if (!s.isSequence) ApplyValue(s, s.duration);
      if (!Updated(index, generation)) return;
      if (auto& cb = ColdAt(index).onStepComplete) {
        auto callback = cb;
        callback();
        if (!Alive(index, generation)) return;
      }
      Finish(index, true);
      return;
    }
    // The exact end value is written before the next loop starts, so onStepComplete sees the
    // target at the loop's end however long the frame was.
    if (!s.isSequence) ApplyValue(s, s.duration);
    s.loopPos -= s.duration;
    previous = 0;
    ++s.loopIndex;
    if (s.isSequence) {
      if (s.loopType != Loop::Yoyo) GotoSequence(index, 0, s.duration, false);  // rewind
      // Set after the rewind, because GotoSequence clears the flag whenever it runs.
      s.freshLoop = true;
    }
    if (auto& cb = ColdAt(index).onStepComplete) {
      auto callback = cb;
      callback();
      if (!Alive(index, generation)) return;
    }
  }
  if (s.isSequence) {
    bool forward = !(s.loopType == Loop::Yoyo && (s.loopIndex & 1));
    GotoSequence(index, forward ? s.loopPos : s.duration - s.loopPos, forward ? 0.0f : s.duration, forward);
  } else {
    ApplyValue(s, s.loopPos);
  }
  Updated(index, generation);
}

// The callback is copied first and the tween killed before it runs. It therefore sees the tween as
// inactive, and can start a new one on the same target.
void TweenManager::Finish(uint32_t index, bool callComplete) {
  Cold& c = ColdAt(index);
  auto callback = callComplete ? c.onComplete : std::function<void()>();
  MarkKilled(index);
  if (callback) callback();
}

void TweenManager::MarkKilled(uint32_t index) {
  Slot& s = At(index);
  // Makes a second kill harmless: active_ and the owner's pendingTweens go down exactly once per
  // tween.
  if (s.state == State::kDead || s.state == State::kFree) return;
  s.state = State::kDead;
  s.plain = false;
  --active_;
  if (s.owner) --s.owner->pendingTweens;
  dead_.push_back(index);
  if (s.isSequence) {
    // Children have no life of their own, so they end with their sequence, nested ones through the
    // recursion. No callbacks run here.
    for (const SequenceItem& item : ColdAt(index).items) {
      if (item.index != kNoParent && At(item.index).generation == item.generation) MarkKilled(item.index);
    }
  }
}

// Releases captured callbacks and curves at once rather than when the slot is next used.
void TweenManager::Free(uint32_t index) {
  Slot& s = At(index);
  Cold& c = ColdAt(index);
  c.onStart = nullptr;
  c.onStepComplete = nullptr;
  c.onComplete = nullptr;
  c.onUpdate = nullptr;
  c.curve = Curve();
  c.items.clear();
  c.lastAt = 0;
  s.state = State::kFree;
  s.plain = false;
  // From here on old handles no longer match. Zero is skipped when the counter wraps, so a slot
  // never carries generation 0.
  if (++s.generation == 0) s.generation = 1;
  freeSlots_.push_back(index);
}

// Freeing comes first, so entries of ended tweens fail the Alive test and drop out. The rest keep
// their creation order, which is also the order they step in.
void TweenManager::Compact() {
  if (dead_.empty()) return;
  for (uint32_t index : dead_) Free(index);
  dead_.clear();
  size_t out = 0;
  for (const Entry& e : order_) {
    if (Alive(e.index, e.generation)) order_[out++] = e;
  }
  order_.resize(out);
}

void TweenManager::Step() {
  float scaled = clock_->DeltaTime(), unscaled = clock_->UnscaledDeltaTime();
  uint32_t frame = static_cast<uint32_t>(clock_->FrameCount());
  // Tweens created by callbacks during the loop are appended beyond this count and wait for the
  // next step.
  size_t count = order_.size();
  stepping_ = true;
  for (size_t i = 0; i < count; ++i) {
    // A copy, since a callback that creates a tween can reallocate order_.
    Entry e = order_[i];
    Slot& s = *e.slot;
    if (s.generation != e.generation) continue;
    float dt = s.unscaled ? unscaled : scaled;
    // The common case, a plain tween in the middle of a loop, without the general machinery.
    if (s.plain) {
      float pos = s.loopPos + dt;
      // `plain` implies the tween is running, so delay and birth frame need no test here. At a
      // loop end loopPos is left untouched and Advance redoes the whole step.
      if (pos < s.duration) {
        s.loopPos = pos;
        float local = (s.loopType == Loop::Yoyo && (s.loopIndex & 1)) ? s.duration - pos : pos;
        float eased = EaseValue(s.ease, local * s.inverseDuration);
        s.access.write(s.access.storage, s.from + s.change * eased, s.extra);
        continue;
      }
    }
    // Children of a sequence are skipped because their parent places them; stepping them here as
    // well would move them twice.
    if (s.state == State::kDead || s.paused || s.inSequence || s.bornFrame == frame) continue;
    Advance(e.index, dt);
  }
  // While the flag was set, KillAll left dead entries in place, because compacting would have
  // shifted order_ under the loop above.
  stepping_ = false;
  Compact();
}

int TweenManager::Kill(const void* key, bool complete) {
  int killed = 0;
  // Only the tweens alive now: an OnComplete that starts a new tween on the same target keeps it.
  size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry e = order_[i];
    if (!Alive(e.index, e.generation)) continue;
    Slot& s = At(e.index);
    // Sequences have a null key, so a null argument must not be allowed to match them.
    if (s.key != key || s.parent != kNoParent || !key) continue;
    Tween(e.index, e.generation).Kill(complete);
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  size_t count = order_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry e = order_[i];
    if (Alive(e.index, e.generation) && At(e.index).parent == kNoParent) Tween(e.index, e.generation).Kill(complete);
  }
  if (!stepping_) Compact();
}

// Called with an owner, it kills the outermost sequence around each of its tweens, and so also
// children that belong to other objects. The loop ends as soon as the owner has none left. No
// completion callbacks run.
void TweenManager::KillOwnedBy(const Object& owner) {
  for (size_t i = 0; i < order_.size() && owner.pendingTweens > 0; ++i) {
    Entry e = order_[i];
    if (!Alive(e.index, e.generation) || At(e.index).owner != &owner) continue;
    uint32_t top = e.index;
    while (At(top).parent != kNoParent) top = At(top).parent;
    MarkKilled(top);
  }
}

// Like KillOwnedBy but matched by key. Unlike Kill, it also reaches tweens inside sequences, by
// ending the whole sequence.
void TweenManager::KillTargeting(const void* key) {
  if (!key) return;
  for (size_t i = 0; i < order_.size(); ++i) {
    Entry e = order_[i];
    if (!Alive(e.index, e.generation) || At(e.index).key != key) continue;
    uint32_t top = e.index;
    while (At(top).parent != kNoParent) top = At(top).parent;
    MarkKilled(top);
  }
}

int TweenManager::Pause(const void* key) { return SetPaused(key, true); }

int TweenManager::Play(const void* key) { return SetPaused(key, false); }

int TweenManager::SetPaused(const void* key, bool paused) {
  int n = 0;
  for (const Entry& e : order_) {
    if (Alive(e.index, e.generation) && At(e.index).key == key && At(e.index).parent == kNoParent && key) {
      At(e.index).paused = paused;
      Refresh(At(e.index));
      ++n;
    }
  }
  return n;
}

// Waiting and paused tweens count; those inside a sequence don't.
bool TweenManager::IsTweening(const void* key) const {
  if (!key) return false;
  for (const Entry& e : order_) {
    if (Alive(e.index, e.generation) && At(e.index).key == key && At(e.index).parent == kNoParent) return true;
  }
  return false;
}

// Handle operations. Each finds its tween again, so a stale handle does nothing.

Tween& Tween::Ease(engine::Ease ease) {
  // A named ease replaces a curve set earlier, and Refresh may bring the tween back to the short
  // path.
  if (auto* s = Tweens().Find(*this)) {
    s->ease = ease;
    s->curve = nullptr;
    s->hasCurve = false;
    Refresh(*s);
  }
  return *this;
}

Tween& Tween::Ease(Curve curve) {
  TweenManager& m = Tweens();
  if (auto* s = m.Find(*this)) {
    m.ColdAt(index_).curve = std::move(curve);
    // The pointer leads into this slot's own cold data, which doesn't move and is reset only when
    // the slot is freed.
    s->curve = &m.ColdAt(index_).curve;
    s->hasCurve = true;
    Refresh(*s);
  }
  return *this;
}

Tween& Tween::Delay(float seconds) {
  // Has no effect once the start value has been read. Before that, each call starts the countdown
  // afresh.
  if (auto* s = Tweens().Find(*this); s && !s->started) {
    s->delay = std::max(0.0f, seconds);
    s->delayLeft = s->delay;
  }
  return *this;
}

Tween& Tween::Loops(int count, Loop type) {
  if (auto* s = Tweens().Find(*this)) {
    // Any negative count means forever, and 0 is raised to 1.
    s->loops = count < 0 ? -1 : std::max(1, count);
    s->loopType = type;
    Refresh(*s);
  }
  return *this;
}

Tween& Tween::Unscaled(bool unscaled) {
  if (auto* s = Tweens().Find(*this)) s->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  TweenManager& m = Tweens();
  if (m.Find(*this)) m.ColdAt(index_).onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
  TweenManager& m = Tweens();
  if (m.Find(*this)) m.ColdAt(index_).onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  TweenManager& m = Tweens();
  if (auto* s = m.Find(*this)) {
    // An empty function removes the callback and lets the tween use the short path again.
    s->hasUpdate = static_cast<bool>(callback);
    Refresh(*s);
    m.ColdAt(index_).onUpdate = std::move(callback);
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  TweenManager& m = Tweens();
  if (m.Find(*this)) m.ColdAt(index_).onComplete = std::move(callback);
  return *this;
}

// Handles can outlive the world, so its existence is checked before Tweens() is called.
bool Tween::IsActive() const { return World::Exists() && Tweens().Find(*this) != nullptr; }

// Only the pause flag is asked, so a tween still in its delay counts as playing.
bool Tween::IsPlaying() const {
  if (!World::Exists()) return false;
  auto* s = Tweens().Find(*this);
  return s && !s->paused;
}

void Tween::Kill(bool complete) {
  if (!World::Exists()) return;
  TweenManager& m = Tweens();
  auto* s = m.Find(*this);
  // A tween inside a sequence can't be killed by its own handle; the sequence has to be.
  if (!s || s->parent != kNoParent) return;
  uint32_t generation = generation_;
  if (complete) {
    // Completing a tween that never began still needs its start value, which yoyo and incremental
    // loops use to find their end.
    if (!s->started) {
      m.Startup(index_);
      if (!m.Alive(index_, generation)) return;
    }
    s = &m.At(index_);
    // The end of the last loop, or of this loop when it loops forever.
    if (s->loops > 0) s->loopIndex = s->loops - 1;
    if (s->isSequence) {
      bool forward = !(s->loopType == Loop::Yoyo && (s->loopIndex & 1));
      if (!m.GotoSequence(index_, forward ? s->duration : 0.0f, forward ? s->loopPos : s->duration, forward)) return;
    } else {
      m.ApplyValue(*s, s->duration);
    }
    m.Finish(index_, true);
  } else {
    m.MarkKilled(index_);
  }
}

void Tween::Pause() {
  if (auto* s = Tweens().Find(*this)) {
    s->paused = true;
    Refresh(*s);
  }
}

void Tween::Play() {
  if (auto* s = Tweens().Find(*this)) {
    s->paused = false;
    Refresh(*s);
  }
}

// Sequences.

namespace {

// A delay of 0.5 and 3 loops of 2 seconds take 6.5 seconds; the delay is counted once, not per
// loop.
float TotalTime(float delay, float duration, int loops) {
  return delay + duration * static_cast<float>(std::max(1, loops));
}

}  // namespace

// Takes over a live tween that has no parent yet. A started sequence, a stale handle or the
// sequence itself is turned away without a sign, leaving everything unchanged.
Sequence& Sequence::Insert(float atTime, Tween tween) {
  TweenManager& m = Tweens();
  auto* seq = m.Find(*this);
  auto* child = m.Find(tween);
  if (!seq || !child || !seq->isSequence || seq->started || child->parent != TweenManager::kNoParentIndex ||
      tween.Index() == Index()) {
    return *this;
  }
  // The child's owner also bounds the sequence: see KillOwnedBy.
  child->parent = Index();
  child->inSequence = true;
  Refresh(*child);
  atTime = std::max(0.0f, atTime);
  m.ColdAt(Index()).items.push_back({atTime, tween.Index(), tween.Generation(), nullptr});
  // The child's length is taken now, so its delay and loops should be set before it is inserted;
  // changing them later doesn't stretch the sequence.
  seq->duration = std::max(seq->duration, atTime + TotalTime(child->delay, child->duration, child->loops));
  seq->inverseDuration = seq->duration > 0 ? 1.0f / seq->duration : 0.0f;
  return *this;
}

// After appending tweens of 1 and 2 seconds, the second begins at 1 and the sequence lasts 3. A
// following Join also begins at 1.
Sequence& Sequence::Append(Tween tween) {
  TweenManager& m = Tweens();
  auto* seq = m.Find(*this);
  if (!seq) return *this;
  float at = seq->duration;
  m.ColdAt(Index()).lastAt = at;
  return Insert(at, tween);
}

// Lines up with the last appended tween, even when an interval or a callback was added since;
// before the first Append that is time 0.
Sequence& Sequence::Join(Tween tween) {
  TweenManager& m = Tweens();
  if (!m.Find(*this)) return *this;
  return Insert(m.ColdAt(Index()).lastAt, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenManager& m = Tweens();
  if (auto* seq = m.Find(*this); seq && !seq->started) {
    seq->duration += std::max(0.0f, seconds);
    seq->inverseDuration = seq->duration > 0 ? 1.0f / seq->duration : 0.0f;
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
  TweenManager& m = Tweens();
  auto* seq = m.Find(*this);
  if (!seq || seq->started) return *this;
  atTime = std::max(0.0f, atTime);
  // The missing index marks the item as a callback for GotoSequence. Its time can extend the
  // sequence, so a callback beyond the last tween is still reached.
  m.ColdAt(Index()).items.push_back({atTime, TweenManager::kNoParentIndex, 0, std::move(callback)});
  seq->duration = std::max(seq->duration, atTime);
  seq->inverseDuration = seq->duration > 0 ? 1.0f / seq->duration : 0.0f;
  return *this;
}

// Sits exactly at the current end, which GotoSequence includes when a forward loop finishes.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenManager& m = Tweens();
  auto* seq = m.Find(*this);
  if (!seq) return *this;
  return InsertCallback(seq->duration, std::move(callback));
}

// Free functions.

TweenTarget::TweenTarget(Transform& transform) : key(&transform), owner(&transform.GetObject()) {}
// The key is the address of exactly what was passed, and the owner is the object behind it.
// KillTweens compares keys, while KillOwnedBy goes by owner.
TweenTarget::TweenTarget(Component& component) : key(&component), owner(&component.GetObject()) {}
TweenTarget::TweenTarget(Object& object) : key(&object), owner(&object) {}

int KillTweens(const TweenTarget& target, bool complete) { return Tweens().Kill(target.key, complete); }
void KillAllTweens(bool complete) { Tweens().KillAll(complete); }
int PauseTweens(const TweenTarget& target) { return Tweens().Pause(target.key); }
int PlayTweens(const TweenTarget& target) { return Tweens().Play(target.key); }
bool IsTweening(const TweenTarget& target) { return Tweens().IsTweening(target.key); }
Sequence MakeSequence() { return Tweens().CreateSequence(); }
// Draws from the world's random generator, so each shake made also advances that generator for its
// other users.
uint32_t ShakeSeed() { return World::Current().GetRandom().NextU32(); }

}  // namespace engine
