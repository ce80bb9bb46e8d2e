// Where the baked assets are: $PAWTALLOW_ASSETS when set, else beside the program (assets/, or
// ../share/pawtallow/assets once installed), else the build's own folder. Found once at start-up.
#pragma once

#include <filesystem>
#include <optional>

namespace paw::app {

// None when no candidate holds the assets (its settings.json is the sign of a complete bake).
std::optional<std::filesystem::path> FindAssetFolder();

}  // namespace paw::app
