// Keys: the keys that went down in this frame and that no focused text field took for itself. The app
// notes each key as it arrives (from the window, or the driver's back key) and forgets them all once the
// frame's world step has run, so a component's update sees a key in exactly one frame. One instance lives
// as long as the app; while it exists it is the current one.
#pragma once

#include <SDL_keycode.h>

#include <vector>

namespace engine {

class Keys {
 public:
  Keys();
  ~Keys();
  Keys(const Keys&) = delete;
  Keys& operator=(const Keys&) = delete;

  // The live keys, or null (a test's world without an app).
  static Keys* Current();

  void Press(SDL_Keycode key);
  bool WentDown(SDL_Keycode key) const;
  // The interface's back action: Escape, the phone's back button or Return.
  bool BackWentDown() const;
  // After the frame: nothing is down any more.
  void EndFrame() { down_.clear(); }

 private:
  std::vector<SDL_Keycode> down_;
};

}  // namespace engine
