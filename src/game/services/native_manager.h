// NativeManager: the store's review prompt, the player's "don't ask again" choice and opening a web page.
// One component, made and destroyed with its scene; its operations are bound to controls.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace platform {
class System;
}

namespace paw {

class NativeManager : public engine::Component {
 public:
  explicit NativeManager(platform::System& system) : system_(system) {}

  static inline NativeManager* instance = nullptr;

  void RequestRating();
  // "DontAskRating" := not status.
  void SetRatingAvailability(bool status);
  void OpenURL(const std::string& url);

 protected:
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  platform::System& system_;
};

}  // namespace paw
