// A list of callbacks that one source invokes, for the touch events and the controls' events. A
// subscription lives as long as the `Subscription` it returns: destroying it unsubscribes, so a listener
// never outlives its owner. Listeners may subscribe or unsubscribe while the list is being invoked; one
// added during an invocation is first called on the next one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Ends a subscription when destroyed or reset. Movable, not copyable; an empty one does nothing.
class Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<void> list, void (*remove)(void*, std::uint64_t), std::uint64_t id)
      : list_(std::move(list)), remove_(remove), id_(id) {}
  Subscription(Subscription&& other) noexcept { *this = std::move(other); }
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      list_ = std::move(other.list_);
      remove_ = other.remove_;
      id_ = other.id_;
      other.remove_ = nullptr;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  void Reset() {
    if (remove_ != nullptr) {
      if (auto list = list_.lock()) remove_(list.get(), id_);
    }
    remove_ = nullptr;
    list_.reset();
  }
  bool Active() const { return remove_ != nullptr && !list_.expired(); }

 private:
  std::weak_ptr<void> list_;
  void (*remove_)(void*, std::uint64_t) = nullptr;
  std::uint64_t id_ = 0;
};

template <typename... Args>
class Listeners {
 public:
  using Callback = std::function<void(Args...)>;

  Listeners() : state_(std::make_shared<State>()) {}
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;

  [[nodiscard]] Subscription Subscribe(Callback callback) {
    const std::uint64_t id = ++state_->lastId;
    state_->entries.push_back({id, std::move(callback), false});
    return Subscription(state_, &Remove, id);
  }

  // Calls every listener subscribed before this call, in the order they subscribed.
  void Invoke(Args... args) {
    // The state is held so that a listener that destroys the owner of this list cannot pull it away.
    std::shared_ptr<State> state = state_;
    ++state->depth;
    const std::size_t count = state->entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Indexed, not iterated: a listener may subscribe another and grow the list.
      if (!state->entries[i].dead) state->entries[i].callback(args...);
    }
    if (--state->depth == 0 && state->removed) Compact(*state);
  }

  bool Empty() const {
    for (const auto& entry : state_->entries)
      if (!entry.dead) return false;
    return true;
  }

 private:
  struct Entry {
    std::uint64_t id;
    Callback callback;
    bool dead = false;
  };
  struct State {
    std::deque<Entry> entries;  // a deque keeps a running callback in place when another subscribes
    std::uint64_t lastId = 0;
    int depth = 0;
    bool removed = false;
  };

  static void Remove(void* raw, std::uint64_t id) {
    auto& state = *static_cast<State*>(raw);
    for (auto& entry : state.entries) {
      if (entry.id == id) {
        // Marked rather than erased, as the callback may be the one running now.
        entry.dead = true;
        state.removed = true;
      }
    }
    if (state.depth == 0) Compact(state);
  }
  static void Compact(State& state) {
    std::erase_if(state.entries, [](const Entry& entry) { return entry.dead; });
    state.removed = false;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
