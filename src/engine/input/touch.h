// The touch-gesture library: turns the window's mouse and touch events (or injected ones) into fingers
// and judges them once a frame, in the frame in which they arrive. It reports finger down, update, up,
// tap and expiry, and a gesture event with the fingers on the screen; it answers tap counts, swipe and
// screen deltas, pinch scale and finger age. The mouse is one finger and its wheel a pinch. Positions are
// game screen units (see screen_mapping.h). One instance lives as long as the app.
#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/listeners.h"
#include "engine/input/screen_mapping.h"

namespace engine {

// The index of the mouse's finger (and of the driver's); touches take 0, 1, 2 ... in the order they land.
inline constexpr int kMouseFinger = -1;
// How long a touch may last and still be a tap, and how long after a tap a second touch continues its
// tap count (seconds). The settings choose the shorter one when double tap to zoom is on.
inline constexpr double kTapThresholdDefault = 0.2;
inline constexpr double kTapThresholdDoubleTapZoom = 0.15;
// Scaled units make distances independent of the screen's density: one scaled unit is 1/200 inch, and a
// 1080 unit wide phone screen has about 400 dots per inch, so one game unit is about half a scaled unit.
inline constexpr float kScaledUnitsPerGameUnit = 0.5f;
// A touch that moved this far (scaled units) is no tap; a second touch within this distance of a tap
// continues its tap count.
inline constexpr float kTapMaxMove = 50.0f;
inline constexpr float kTapChainDistance = 100.0f;
// Pinch scale of one notch of the mouse wheel; wheel up spreads (zooms in).
inline constexpr float kWheelPinchPerNotch = 1.1f;

constexpr double TapThresholdFor(bool doubleTapToZoom) {
  return doubleTapToZoom ? kTapThresholdDoubleTapZoom : kTapThresholdDefault;
}

struct Finger {
  int index = 0;
  bool set = false;               // on the screen at the end of this frame
  bool lastSet = false;           // on the screen at the end of the last frame
  bool down = false;              // went down this frame
  bool up = false;                // went up this frame
  bool tap = false;               // ended as a tap this frame
  bool old = false;               // held at least the tap threshold: no longer a tap
  bool expired = false;           // set while its expiry event runs
  bool reachesInterface = false;  // false for a second finger while multi-touch is off
  bool startedOverInterface = false;
  int tapCount = 0;     // taps of the chain so far; a touch after one tap begins with 1
  double age = 0;       // seconds since it went down (kept once it is lifted)
  double downTime = 0;  // clock time it went down
  double upTime = 0;    // clock time it was lifted
  glm::vec2 startScreenPosition{0};
  glm::vec2 lastScreenPosition{0};  // at the end of the last frame, or where it went down
  glm::vec2 screenPosition{0};

  glm::vec2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
  glm::vec2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
  glm::vec2 ScaledDelta() const { return ScreenDelta() * kScaledUnitsPerGameUnit; }
  glm::vec2 ScaledSwipeDelta() const { return SwipeScreenDelta() * kScaledUnitsPerGameUnit; }
  float ScaledSwipeDistanceSquared() const;
};

// What the interface's event system reads after each judged frame, in arrival order.
struct PointerEvent {
  enum class Kind : std::uint8_t { Down, Move, Up, Cancel };
  Kind kind;
  int finger;
  glm::vec2 position;
};

class Touch {
 public:
  using FingerList = std::span<Finger* const>;

  Touch();
  Touch(const Touch&) = delete;
  Touch& operator=(const Touch&) = delete;

  void SetTapThreshold(double seconds) { tapThreshold_ = seconds; }
  double TapThreshold() const { return tapThreshold_; }
  // Off: only the first finger reaches the interface; gestures still see every finger.
  void SetMultiTouch(bool on) { multiTouch_ = on; }
  bool MultiTouch() const { return multiTouch_; }
  // Answers whether a game point lies over the interface; the canvas supplies it.
  void SetInterfaceProbe(std::function<bool(glm::vec2)> probe) { probe_ = std::move(probe); }

  // Raw input, queued until the next Update. Game units.
  void Press(int index, glm::vec2 at);
  void Move(int index, glm::vec2 at);
  void Release(int index);
  void Wheel(float notches, glm::vec2 at);
  // Lifts every finger without a tap, for a window that loses the focus mid-touch.
  void CancelAll();
  // Mouse, wheel and touch events of the window; returns whether the event was one of them.
  bool HandleEvent(const SDL_Event& event, const ScreenMapping& mapping);

  // Judges the queued input at clock time `now` (seconds) and fires the events.
  void Update(double now);

  // Fingers on the screen or lifted this frame, in the order they went down.
  FingerList Fingers() const { return active_; }
  const std::vector<PointerEvent>& InterfaceEvents() const { return interfaceEvents_; }
  bool IsOverInterface(glm::vec2 at) const { return probe_ && probe_(at); }
  bool IsOverInterface(const Finger& finger) const { return IsOverInterface(finger.screenPosition); }
  // Last position of the mouse, on screen or hovering.
  glm::vec2 PointerPosition() const { return pointer_; }

  // Spread of the fingers now over their spread last frame, times this frame's wheel; 1 = none.
  float PinchScale(FingerList fingers) const;
  // Mean position of the fingers; the mouse's position when there are none.
  glm::vec2 ScreenCenter(FingerList fingers) const;
  glm::vec2 ScreenDelta(FingerList fingers) const;

  Listeners<const Finger&> fingerDown;
  Listeners<const Finger&> fingerUpdate;  // every frame for every finger on the screen
  Listeners<const Finger&> fingerUp;
  Listeners<const Finger&> fingerTap;
  Listeners<const Finger&> fingerExpired;  // a lifted finger whose tap chain can no longer continue
  Listeners<FingerList> gesture;           // every frame with fingers on the screen or a turned wheel

 private:
  struct Raw {
    enum class Kind : std::uint8_t { Press, Move, Release, Cancel, Wheel };
    Kind kind;
    int index;
    glm::vec2 position;
    float notches;
  };

  Finger* FindSet(int index) const;
  Finger* TakeFinger(glm::vec2 at);
  void Recycle(Finger* finger);
  void ApplyPress(const Raw& raw);
  void ApplyRelease(Finger& finger, bool cancelled);
  int TouchIndexFor(std::int64_t sdlFinger, bool create);

  double tapThreshold_ = kTapThresholdDefault;
  bool multiTouch_ = true;
  std::function<bool(glm::vec2)> probe_;
  double now_ = 0;
  bool started_ = false;
  std::vector<Raw> queue_;
  std::vector<std::unique_ptr<Finger>> storage_;
  std::vector<Finger*> free_;
  std::vector<Finger*> active_;
  std::vector<Finger*> inactive_;  // lifted, waiting to expire
  std::vector<PointerEvent> interfaceEvents_;
  std::vector<std::pair<std::int64_t, int>> sdlFingers_;
  glm::vec2 pointer_{0};
  float wheelScale_ = 1;
  bool wheelTurned_ = false;
};

}  // namespace engine
