// OmbrixConfigurator: the scene's settings of the amounts' text form (suffix names, decimals). It replaces
// the process-wide settings once when it wakes, before the scene shows any amount, and lives with its scene.
#pragma once

#include "engine/scene/component.h"
#include "game/core/ombrix.h"

namespace paw {

class OmbrixConfigurator : public engine::Component {
 public:
  OmbrixConfigurator() { RefreshFromConfig(); }
  explicit OmbrixConfigurator(OmbrixSettings settings) : settings(std::move(settings)) {}

  OmbrixSettings settings;

  // Copies the settings in force back into `settings`, the overridden names appended to its two lists.
  void RefreshFromConfig();

 protected:
  void Awake() override { ApplyOmbrixSettings(settings); }
};

}  // namespace paw
