/*
 * Queues raw input as it arrives and turns it into finger states and events once per Update.
 * HandleEvent translates window events into the same Press, Move, Release, Wheel and CancelAll
 * calls that injected input uses. Update first ages the fingers of the last frame, then applies
 * the queue in order, reports held fingers and the gesture, and last expires old ones. A Finger
 * record moves from free_ to active_ when pressed, to inactive_ after its lift, and back to free_
 * on expiry, unless a new press takes it over to continue a tap chain.
 */
#include "engine/input/touch.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// A finger held to within this much of the threshold counts as held, so that a hold of exactly that
// many frames is judged the same whatever the rounding of the frame times.
constexpr double kAgeTolerance = 1e-6;

}  // namespace

// Left squared so that the tap test can compare it without taking a root.
float Finger::ScaledSwipeDistanceSquared() const {
  const glm::vec2 delta = ScaledSwipeDelta();
  return glm::dot(delta, delta);
}

Touch::Touch() {
  queue_.reserve(32);
  active_.reserve(8);
  inactive_.reserve(8);
  free_.reserve(8);
  interfaceEvents_.reserve(32);
}

// The pointer moves at once, while the press itself waits in the queue for Update.
void Touch::Press(int index, glm::vec2 at) {
  if (index == kMouseFinger) pointer_ = at;
  queue_.push_back({Raw::Kind::Press, index, at, 0});
}

void Touch::Move(int index, glm::vec2 at) {
  if (index == kMouseFinger) pointer_ = at;
  queue_.push_back({Raw::Kind::Move, index, at, 0});
}

void Touch::Release(int index) { queue_.push_back({Raw::Kind::Release, index, {}, 0}); }
void Touch::CancelAll() { queue_.push_back({Raw::Kind::Cancel, 0, {}, 0}); }
void Touch::Wheel(float notches, glm::vec2 at) { queue_.push_back({Raw::Kind::Wheel, 0, at, notches}); }

bool Touch::HandleEvent(const SDL_Event& event, const ScreenMapping& mapping) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports touches as a mouse; those come in as touches below.
      if (event.button.which == SDL_TOUCH_MOUSEID) return true;
      // Set before the button is checked, so other buttons also keep the pointer current.
      pointer_ = mapping.WindowToGame({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      if (event.button.button != SDL_BUTTON_LEFT) return true;
      // A release is queued even over a bar, so a drag that ends there still lifts its finger.
      // Without a held finger Update ignores it.
      if (event.type == SDL_MOUSEBUTTONUP) {
        Release(kMouseFinger);
      } else if (mapping.OnScreen(pointer_)) {
        Press(kMouseFinger, pointer_);
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
      pointer_ = mapping.WindowToGame({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      // Without the left button the mouse only hovers, which moves the pointer but no finger.
      if (event.motion.state & SDL_BUTTON_LMASK) Move(kMouseFinger, pointer_);
      return true;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
      float notches = event.wheel.preciseY;
      // A flipped wheel reports its sign reversed; turning it back keeps the zoom direction the
      // same on either setting.
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      if (notches != 0) Wheel(notches, pointer_);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL can also report the mouse as a touch; that input was already taken as mouse events.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
      // SDL gives finger positions as fractions of the window, so they become pixels before
      // mapping.
      const glm::vec2 at = mapping.WindowToGame({event.tfinger.x * static_cast<float>(mapping.WindowWidth()),
                                                 event.tfinger.y * static_cast<float>(mapping.WindowHeight())});
      if (event.type == SDL_FINGERDOWN) {
        // A touch that lands on a bar is outside the game and ignored to its end.
        if (mapping.OnScreen(at)) Press(TouchIndexFor(event.tfinger.fingerId, true), at);
      } else {
        const int index = TouchIndexFor(event.tfinger.fingerId, false);
        // This finger has no index because it landed on a bar, or because the focus was lost while
        // it was down.
        if (index < 0) return true;
        if (event.type == SDL_FINGERMOTION) {
          Move(index, at);
        } else {
          Release(index);
          // The index is free at once, though its Release is still queued, so a new touch may take
          // it within the same frame. ApplyPress handles that case.
          std::erase_if(sdlFingers_, [&](const auto& entry) { return entry.first == event.tfinger.fingerId; });
        }
      }
      return true;
    }
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        CancelAll();
        // Forgetting the ids makes later motion of the cancelled touches go unheeded until they
        // land again.
        sdlFingers_.clear();
      }
      return false;
    default: return false;
  }
}

// Finds the small index for an SDL finger id, or gives it one if asked. With 0 and 1 down, lifting
// 0 lets the next touch take 0 while the other stays 1.
int Touch::TouchIndexFor(std::int64_t sdlFinger, bool create) {
  for (const auto& [id, index] : sdlFingers_)
    if (id == sdlFinger) return index;
  if (!create) return -1;
  // The lowest index not in use, so that the first finger of a new touch is 0 again.
  int index = 0;
  while (std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](const auto& entry) { return entry.second == index; }))
    ++index;
  sdlFingers_.emplace_back(sdlFinger, index);
  return index;
}

// A lifted finger stays in active_ until the next Update, so the index alone would not be enough.
Finger* Touch::FindSet(int index) const {
  for (Finger* finger : active_)
    if (finger->set && finger->index == index) return finger;
  return nullptr;
}

Finger* Touch::TakeFinger(glm::vec2 at) {
  // A touch soon after a tap and near it continues that tap's chain (a double tap).
  Finger* best = nullptr;
  // Starting at the limit makes the search both filter and pick the nearest. The limit of 100
  // scaled units is 200 game units, itself included.
  float bestDistance = kTapChainDistance;
  for (Finger* finger : inactive_) {
    const float distance = glm::length(at - finger->screenPosition) * kScaledUnitsPerGameUnit;
    const bool inWindow = now_ - finger->upTime <= tapThreshold_ + kAgeTolerance;
    // A count of zero means the last touch was no tap, so there is no chain to continue.
    if (finger->tapCount > 0 && inWindow && distance <= bestDistance) {
      best = finger;
      bestDistance = distance;
    }
  }
  if (best != nullptr) {
    // Out of inactive_, the record cannot expire while its chain goes on.
    std::erase(inactive_, best);
    return best;
  }
  // storage_ owns the records and only grows, so the plain pointers in the other lists stay valid.
  if (free_.empty()) {
    storage_.push_back(std::make_unique<Finger>());
    free_.push_back(storage_.back().get());
  }
  Finger* finger = free_.back();
  free_.pop_back();
  *finger = Finger{};
  return finger;
}

void Touch::Recycle(Finger* finger) { free_.push_back(finger); }

void Touch::ApplyPress(const Raw& raw) {
  if (Finger* held = FindSet(raw.index)) {
    // A second press of a finger that is down is a move (a lost release).
    held->screenPosition = raw.position;
    return;
  }
  // The same finger lifted and pressed again within one frame: the lifted one is done with.
  for (Finger* finger : active_) {
    // Moving it to inactive_ before TakeFinger runs lets a tap and the next press chain even
    // within one frame.
    if (finger->up && finger->index == raw.index) {
      std::erase(active_, finger);
      inactive_.push_back(finger);
      break;
    }
  }
  Finger* finger = TakeFinger(raw.position);
  // Saved across the reset, as ApplyRelease adds to it: the second tap of a chain ends with a
  // count of 2.
  const int tapCount = finger->tapCount;
  *finger = Finger{};
  finger->index = raw.index;
  finger->tapCount = tapCount;
  finger->set = true;
  finger->down = true;
  finger->downTime = now_;
  finger->startScreenPosition = finger->lastScreenPosition = finger->screenPosition = raw.position;
  finger->startedOverInterface = IsOverInterface(raw.position);
  // Worked out before this finger joins active_, so it does not count itself. With multi-touch
  // off, a finger refused here stays refused even after the first one lifts.
  finger->reachesInterface = multiTouch_ || std::none_of(active_.begin(), active_.end(), [](const Finger* other) {
                               return other->set && other->reachesInterface;
                             });
  active_.push_back(finger);
  if (finger->reachesInterface) interfaceEvents_.push_back({PointerEvent::Kind::Down, finger->index, raw.position});
  fingerDown.Invoke(*finger);
}

// Listeners hear update, then up, then tap. During fingerUp the count still holds the earlier taps
// only; fingerTap sees it raised.
void Touch::ApplyRelease(Finger& finger, bool cancelled) {
  finger.set = false;
  finger.up = true;
  finger.upTime = now_;
  // The age is settled here because the loop over held fingers in Update skips a lifted one.
  finger.age = now_ - finger.downTime;
  finger.old = finger.age + kAgeTolerance >= tapThreshold_;
  fingerUpdate.Invoke(finger);
  if (finger.reachesInterface) {
    interfaceEvents_.push_back(
        {cancelled ? PointerEvent::Kind::Cancel : PointerEvent::Kind::Up, finger.index, finger.screenPosition});
  }
  fingerUp.Invoke(finger);
  const float maxMove = kTapMaxMove * kTapMaxMove;
  // Compares start with end position. A swipe of 80 game units is 40 scaled, and 1600 is under
  // 2500, so it can be a tap; 100 game units reach the limit and cannot.
  if (!cancelled && !finger.old && finger.ScaledSwipeDistanceSquared() < maxMove) {
    finger.tapCount += 1;
    finger.tap = true;
    fingerTap.Invoke(finger);
  } else {
    finger.tapCount = 0;
  }
}

void Touch::Update(double now) {
  now_ = now;
  started_ = true;
  // The interface events and the wheel hold for one frame, so readers must ask before the next
  // Update.
  interfaceEvents_.clear();
  wheelScale_ = 1;
  wheelTurned_ = false;

  // Fingers lifted last frame leave the screen; the rest begin a new frame.
  for (auto it = active_.begin(); it != active_.end();) {
    Finger* finger = *it;
    // A lifted finger keeps its place for the frame of its lift, so the gesture and Fingers still
    // show it; only now does it start waiting for expiry.
    if (finger->up) {
      finger->up = false;
      finger->tap = false;
      finger->lastSet = false;
      inactive_.push_back(finger);
      it = active_.erase(it);
      continue;
    }
    finger->down = false;
    finger->lastSet = finger->set;
    // Taken before the queue is applied, so ScreenDelta covers exactly this frame's moves.
    finger->lastScreenPosition = finger->screenPosition;
    ++it;
  }

  // Callbacks may inject input; that waits for the next frame.
  std::vector<Raw> queue;
  // Input injected by a callback lands in the emptied queue_ and leaves the loop below
  // undisturbed.
  queue.swap(queue_);
  for (const Raw& raw : queue) {
    switch (raw.kind) {
      case Raw::Kind::Press: ApplyPress(raw); break;
      case Raw::Kind::Move:
        if (Finger* finger = FindSet(raw.index)) {
          finger->screenPosition = raw.position;
          if (finger->reachesInterface)
            interfaceEvents_.push_back({PointerEvent::Kind::Move, finger->index, raw.position});
        }
        break;
      case Raw::Kind::Release:
        if (Finger* finger = FindSet(raw.index)) ApplyRelease(*finger, false);
        break;
      case Raw::Kind::Cancel:
        // A cancelled finger still reports its update and up, but its tap count drops to zero.
        for (std::size_t i = 0; i < active_.size(); ++i)
          if (active_[i]->set) ApplyRelease(*active_[i], true);
        break;
      case Raw::Kind::Wheel:
        // Notches multiply: two up give 1.21, and one up and one down cancel out.
        wheelScale_ *= std::pow(kWheelPinchPerNotch, raw.notches);
        wheelTurned_ = true;
        pointer_ = raw.position;
        break;
    }
  }
  queue.clear();
  if (queue_.empty()) queue_.swap(queue);  // keeps the reserved storage

  for (std::size_t i = 0; i < active_.size(); ++i) {
    Finger& finger = *active_[i];
    // Lifted fingers had their update in ApplyRelease and must not get a second one.
    if (!finger.set) continue;
    finger.age = now_ - finger.downTime;
    finger.old = finger.age + kAgeTolerance >= tapThreshold_;
    fingerUpdate.Invoke(finger);
  }
  // A wheel turned with no finger down invokes the gesture with an empty list.
  if (!active_.empty() || wheelTurned_) gesture.Invoke(active_);

  for (auto it = inactive_.begin(); it != inactive_.end();) {
    Finger* finger = *it;
    // At a threshold of 0.2, a finger lifted at 1.0 expires in the first Update past 1.2, tap or
    // not. The queue was applied before this, so a press in time has already claimed its finger.
    if (now_ - finger->upTime > tapThreshold_ + kAgeTolerance) {
      it = inactive_.erase(it);
      finger->expired = true;
      // The record is recycled only after the listeners ran, so they can still read its last
      // state.
      fingerExpired.Invoke(*finger);
      Recycle(finger);
      continue;
    }
    ++it;
  }
}

float Touch::PinchScale(FingerList fingers) const {
  float scale = wheelScale_;
  glm::vec2 now{0};
  glm::vec2 last{0};
  int count = 0;
  for (const Finger* finger : fingers) {
    // A finger that just landed has no position from the last frame, and a lifted one would
    // distort the spread. The second loop must skip the same fingers, as the centres are means
    // over these.
    if (!finger->set || finger->down) continue;
    now += finger->screenPosition;
    last += finger->lastScreenPosition;
    ++count;
  }
  // One finger has no spread, which leaves only the wheel's part.
  if (count < 2) return scale;
  now /= static_cast<float>(count);
  last /= static_cast<float>(count);
  float spreadNow = 0;
  float spreadLast = 0;
  for (const Finger* finger : fingers) {
    if (!finger->set || finger->down) continue;
    // Each frame is measured from its own centre, so fingers moving together give 1. Two fingers
    // going from 200 to 300 apart give 300 / 200 = 1.5.
    spreadNow += glm::length(finger->screenPosition - now);
    spreadLast += glm::length(finger->lastScreenPosition - last);
  }
  // Fingers on one spot have no spread to compare.
  if (spreadLast > 0.5f && spreadNow > 0.5f) scale *= spreadNow / spreadLast;
  return scale;
}

glm::vec2 Touch::ScreenCenter(FingerList fingers) const {
  // This is what makes a wheel gesture zoom around the mouse.
  if (fingers.empty()) return pointer_;
  glm::vec2 sum{0};
  for (const Finger* finger : fingers) sum += finger->screenPosition;
  return sum / static_cast<float>(fingers.size());
}

// A mean over all given fingers: one moving 20 beside a still one gives 10, and opposite moves of
// a pinch cancel.
glm::vec2 Touch::ScreenDelta(FingerList fingers) const {
  if (fingers.empty()) return {0, 0};
  glm::vec2 sum{0};
  for (const Finger* finger : fingers) sum += finger->ScreenDelta();
  return sum / static_cast<float>(fingers.size());
}

}  // namespace engine
