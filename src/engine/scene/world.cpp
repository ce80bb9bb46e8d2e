#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// Per-frame lists start with room for this many components, so that a normal scene never grows them.
constexpr size_t kListReserve = 1024;

std::unique_ptr<ClockSource> OrRealClock(std::unique_ptr<ClockSource> source) {
  if (!source) source = std::make_unique<RealClockSource>();
  return source;
}

}  // namespace

World* World::current_ = nullptr;

World::World(std::unique_ptr<ClockSource> source, uint64_t seed)
    : source_(OrRealClock(std::move(source))),
      clock_(*source_),
      seed_(seed),
      random_(seed),
      routines_(clock_),
      tweens_(clock_),
      scenes_(*this) {
  assert(!current_ && "one World at a time");
  current_ = this;
  heldWakes_.reserve(kListReserve);
  update_.reserve(kListReserve);
  lateUpdate_.reserve(kListReserve);
  pendingStarts_.reserve(kListReserve);
  startsRunning_.reserve(kListReserve);
}

World::~World() {
  // Pending work first, so that nothing steps or calls back into objects as they go; then again for
  // what their OnDestroy started.
  routines_.KillAll();
  tweens_.KillAll();
  scenes_.Shutdown();
  routines_.KillAll();
  tweens_.KillAll();
  current_ = nullptr;
}

World& World::Current() {
  assert(current_ && "no World exists");
  return *current_;
}

void World::Frame() {
  clock_.BeginFrame();
  scenes_.Step();
  RunStarts();
  routines_.Step();
  RunUpdates(clock_.DeltaTime());
  tweens_.Step();
  RunLateUpdates();
  CompactLists();
  scenes_.Collect();
}

void World::ReleaseWakes() {
  assert(wakeHold_ > 0);
  if (--wakeHold_ > 0) return;
  // Index loop: a woken component may add more, which wake at once now that nothing is held.
  for (size_t i = 0; i < heldWakes_.size(); ++i) {
    Component* c = heldWakes_[i];
    if (!c) continue;
    c->wakeQueued_ = false;
    if (!c->destroyed_ && c->object_->ActiveInHierarchy()) Wake(*c);
  }
  heldWakes_.clear();
}

void World::Wake(Component& c) {
  if (c.destroyed_) return;
  if (!c.awake_) {
    if (wakeHold_ > 0) {
      if (!c.wakeQueued_) {
        c.wakeQueued_ = true;
        heldWakes_.push_back(&c);
      }
      return;
    }
    c.awake_ = true;
    c.Awake();
    if (c.destroyed_ || !c.object_->ActiveInHierarchy()) return;
  }
  if (c.enabled_) Enable(c);
}

void World::Enable(Component& c) {
  if (c.onEnableCalled_) return;
  c.onEnableCalled_ = true;
  AddToLists(c);
  if (!c.started_ && !c.pendingStart_) {
    c.pendingStart_ = true;
    pendingStarts_.push_back(&c);
  }
  c.OnEnable();
}

void World::Disable(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  RemoveFromLists(c);
  c.OnDisable();
  if (c.ownedRoutines_ > 0) routines_.KillOwnedBy(c, true);
}

void World::Kill(Component& c) {
  if (c.destroyed_) return;
  c.destroyed_ = true;
  if (c.onEnableCalled_) {
    c.onEnableCalled_ = false;
    RemoveFromLists(c);
    c.OnDisable();
  }
  if (c.awake_) c.OnDestroy();
  if (c.ownedRoutines_ > 0) routines_.KillOwnedBy(c, false);
  // Tweens that target the component itself (a fade of a group) go with it, even if its object stays.
  if (c.object_->pendingTweens > 0) tweens_.KillTargeting(&c);
  // Its memory goes at the end of the frame; no list may still point at it then.
  auto forget = [&c](std::vector<Component*>& list) {
    std::replace(list.begin(), list.end(), &c, (Component*)nullptr);
  };
  if (c.pendingStart_) {
    forget(pendingStarts_);
    forget(startsRunning_);
    c.pendingStart_ = false;
  }
  if (c.wakeQueued_) {
    forget(heldWakes_);
    c.wakeQueued_ = false;
  }
}

void World::AddToLists(Component& c) {
  if (c.wantsUpdate_ && c.updateIndex_ < 0) {
    c.updateIndex_ = static_cast<int32_t>(update_.size());
    update_.push_back(&c);
  }
  if (c.wantsLateUpdate_ && c.lateUpdateIndex_ < 0) {
    c.lateUpdateIndex_ = static_cast<int32_t>(lateUpdate_.size());
    lateUpdate_.push_back(&c);
  }
}

void World::RemoveFromLists(Component& c) {
  if (c.updateIndex_ >= 0) {
    update_[c.updateIndex_] = nullptr;
    c.updateIndex_ = -1;
    listsHaveHoles_ = true;
  }
  if (c.lateUpdateIndex_ >= 0) {
    lateUpdate_[c.lateUpdateIndex_] = nullptr;
    c.lateUpdateIndex_ = -1;
    listsHaveHoles_ = true;
  }
}

void World::RunStarts() {
  if (pendingStarts_.empty()) return;
  // Swap so that components enabled by a Start wait for the next frame; both keep their capacity.
  std::swap(pendingStarts_, startsRunning_);
  for (size_t i = 0; i < startsRunning_.size(); ++i) {
    Component* c = startsRunning_[i];
    if (!c) continue;
    c->pendingStart_ = false;
    if (c->destroyed_ || c->started_ || !c->onEnableCalled_) continue;
    c->started_ = true;
    c->Start();
  }
  startsRunning_.clear();
}

void World::RunUpdates(float dt) {
  size_t count = update_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = update_[i];
    if (!c || !c->started_) continue;
    c->Update(dt);
    if (update_[i] == c && !c->wantsUpdate_) {
      update_[i] = nullptr;
      c->updateIndex_ = -1;
      listsHaveHoles_ = true;
    }
  }
}

void World::RunLateUpdates() {
  size_t count = lateUpdate_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = lateUpdate_[i];
    if (!c || !c->started_) continue;
    c->LateUpdate();
    if (lateUpdate_[i] == c && !c->wantsLateUpdate_) {
      lateUpdate_[i] = nullptr;
      c->lateUpdateIndex_ = -1;
      listsHaveHoles_ = true;
    }
  }
}

void World::CompactLists() {
  if (!listsHaveHoles_) return;
  listsHaveHoles_ = false;
  auto compact = [](std::vector<Component*>& list, int32_t Component::*index) {
    size_t out = 0;
    for (Component* c : list) {
      if (!c) continue;
      c->*index = static_cast<int32_t>(out);
      list[out++] = c;
    }
    list.resize(out);
  };
  compact(update_, &Component::updateIndex_);
  compact(lateUpdate_, &Component::lateUpdateIndex_);
}

template <class F>
void World::ForEachEnabled(F&& f) {
  std::vector<Component*> enabled;
  auto collect = [&enabled](Object& o) {
    for (const auto& c : o.Components()) {
      if (c->onEnableCalled_ && !c->destroyed_) enabled.push_back(c.get());
    }
  };
  scenes_.Persistent().ForEachObject(collect);
  if (Scene* active = scenes_.Active()) active->ForEachObject(collect);
  // A handler may destroy another component; its memory lives until the end of the frame.
  for (Component* c : enabled) {
    if (!c->destroyed_) f(*c);
  }
}

void World::ApplicationPause(bool paused) {
  ForEachEnabled([paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::ApplicationQuit() {
  ForEachEnabled([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
