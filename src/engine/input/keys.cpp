/*
 * Collects the distinct keys pressed since the last EndFrame and makes the newest instance
 * reachable through a shared pointer.
 */
#include "engine/input/keys.h"

#include <algorithm>

namespace engine {
namespace {

Keys* current = nullptr;
constexpr size_t kKeysAFrame = 8;  // more in one frame only grows the list

}  // namespace

Keys::Keys() {
  down_.reserve(kKeysAFrame);
  current = this;
}

Keys::~Keys() {
  // A later instance may have replaced this one, and its pointer must survive.
  if (current == this) current = nullptr;
}

Keys* Keys::Current() { return current; }

void Keys::Press(SDL_Keycode key) {
  if (!WentDown(key)) down_.push_back(key);
}

bool Keys::WentDown(SDL_Keycode key) const { return std::find(down_.begin(), down_.end(), key) != down_.end(); }

bool Keys::BackWentDown() const { return WentDown(SDLK_ESCAPE) || WentDown(SDLK_AC_BACK) || WentDown(SDLK_RETURN); }

}  // namespace engine
