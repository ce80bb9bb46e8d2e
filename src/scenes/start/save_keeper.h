// SaveKeeper: holds the save store and the cloud copy for the whole run. Made with the start-up scene
// on an object that is kept across the change of scene, so the game scene finds the save already open.
// The cloud copy is kept by the game's backend once the game services sign in; without a backend the cloud
// service is never ready, so the start-up scene's wait for a cloud copy ends at once.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/cache.h"
#include "game/core/cloud.h"
#include "platform/cloud_saves.h"

namespace platform {
struct Services;
}

namespace paw::scenes {

class SaveKeeper : public engine::Component {
 public:
  SaveKeeper(std::filesystem::path dataFolder, std::vector<Cache::GeneratorState> sceneStates,
             platform::Services* services = nullptr);

  Cache& Store() { return *cache_; }
  Cloud& CloudCopy() { return *cloud_; }

 protected:
  void Awake() override;

 private:
  std::filesystem::path dataFolder_;
  std::vector<Cache::GeneratorState> sceneStates_;
  platform::Services* services_ = nullptr;
  std::unique_ptr<platform::CloudSaves> service_;
  std::unique_ptr<Cache> cache_;
  std::unique_ptr<Cloud> cloud_;
};

}  // namespace paw::scenes
