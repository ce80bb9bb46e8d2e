/*
 * Chooses the cloud service when the component wakes, then builds the save store and the cloud
 * copy. With both a backend and game services it uses the backend's service; otherwise a local
 * class answers each request at once with failure. Store() and CloudCopy() dereference pointers
 * that Awake fills, so neither may be called before it.
 */
#include "scenes/start/save_keeper.h"

#include "engine/scene/world.h"
#include "platform/backend_cloud_saves.h"
#include "platform/services.h"

namespace paw::scenes {
namespace {

// Saved games in the cloud where the platform has none: never ready, so every call fails at once.
class NoCloudSaves : public platform::CloudSaves {
 public:
  bool IsInitialised() const override { return false; }
  bool IsOpen(const platform::CloudSaveHandle&) const override { return false; }
  void Open(const std::string&, Resolver, OpenDone done) override {
    if (done) done(std::nullopt);
  }
  void Read(const platform::CloudSaveHandle&, ReadDone done) override {
    if (done) done(std::nullopt);
  }
  void Write(const platform::CloudSaveHandle&, std::vector<std::byte>, std::string, std::chrono::seconds,
             WriteDone done) override {
    if (done) done(false);
  }
  void Delete(const platform::CloudSaveHandle&, DeleteDone done) override {
    if (done) done(false);
  }
};

}  // namespace

SaveKeeper::SaveKeeper(std::filesystem::path dataFolder, std::vector<Cache::GeneratorState> sceneStates,
                       platform::Services* services)
    : dataFolder_(std::move(dataFolder)), sceneStates_(std::move(sceneStates)), services_(services) {}

void SaveKeeper::Awake() {
  // The store opens the file when it wakes; the loading screen's start reads it.
  if (services_ != nullptr && services_->backend && services_->gameServices) {
    platform::GameServices* games = services_->gameServices.get();
    // The id is looked up at each call of the callback, and is empty while nobody is signed in.
    service_ = std::make_unique<platform::BackendCloudSaves>(
        *services_->backend, [games] { return games->IsSignedIn() ? games->PlayerId() : std::string(); });
  } else {
    service_ = std::make_unique<NoCloudSaves>();
  }
  engine::World& world = GetWorld();
  cache_ = std::make_unique<Cache>(dataFolder_, std::move(sceneStates_), [&world] {
    return std::chrono::floor<std::chrono::microseconds>(world.GetClock().NowUtc());
  });
  // service_ is declared before cloud_, so on destruction the cloud copy goes first, while the
  // service it was given still exists.
  cloud_ = std::make_unique<Cloud>(*service_);
}

}  // namespace paw::scenes
