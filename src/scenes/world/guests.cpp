#include "scenes/world/guests.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/model/animation_file.h"
#include "engine/model/binary_io.h"
#include "engine/model/model_file.h"
#include "engine/model/nav_input_file.h"
#include "engine/nav/nav_crowd.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/tables/game_tables.h"
#include "game/world/camera_controller.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"
#include "game/world/generator.h"
#include "game/world/guest_rules.h"
#include "game/world/saved_guests.h"
#include "scenes/scenes.h"
#include "scenes/world/guests_view.h"

namespace paw::scenes {
namespace {

namespace fs = std::filesystem;

constexpr int kCopiesPerCoat = 3;  // one a card milestone
// The box a finger finds a dog by, in the dog's own space (an adult is about 2.6 units long).
constexpr glm::vec3 kTapBoxCentre{0, 0.7f, 0}, kTapBoxSize{1.2f, 1.4f, 2.6f};
constexpr int kLevelCount = 6;
constexpr float kFocusDistance = 100;  // the camera's focus lies this far ahead of it
constexpr float kStrokeVibration = 0.1f, kStrokeVibrationSeconds = 0.35f;
// The pool's water, where dogs swim.
constexpr glm::vec3 kPoolWater{-5, 0, -50};
constexpr float kPoolWaterWidth = 10, kPoolWaterDepth = 12;

// The dogs' animator states and the baked clips they play. Three names meet here:
// - the room table's `clientAnimationTag` and `clientLoopAnimationTag` ("UseReception", "UseReceptionLoop")
//   name animator states; a use plays the first, and the guest's routine checks both (by their hashes) to leave
//   a use already under way alone;
// - the bake names each clip in camel case after the room's model id and what the clip does ("receptionUse",
//   "receptionLoop"; the Puzzle Room's are "puzzleUse" and "puzzleLoop", the Garden Trail's "gardenUse");
// - this table joins them: a room's use state plays its use clip once and then moves on to its loop state,
//   which repeats until the guest's routine plays something else. A state whose clip the breed lacks is left
//   out, and one leading to a missing state holds its last frame.
struct StateClip {
  const char* state;
  const char* clip;
  const char* next = "";
};
constexpr StateClip kStates[] = {
    {"Idle", "idle"},
    {"Walk", "walk"},
    {"Run", "run"},
    {"Swim", "swim"},
    {"Stroke", "stroke", "Stroking"},
    {"Stroking", "stroking"},
    {"Speak", "speak"},
    {"Jump", "jump", "Idle"},
    {"Spin", "spinLeft", "Idle"},
    {"UseReception", "receptionUse", "UseReceptionLoop"},
    {"UseReceptionLoop", "receptionLoop"},
    {"UseRestaurant", "restaurantUse", "UseRestaurantLoop"},
    {"UseRestaurantLoop", "restaurantLoop"},
    {"UsePlayroom", "playroomUse", "UsePlayroomLoop"},
    {"UsePlayroomLoop", "playroomLoop"},
    {"UseBaths", "bathsUse", "UseBathsLoop"},
    {"UseBathsLoop", "bathsLoop"},
    {"UseBedrooms", "bedroomsUse", "UseBedroomsLoop"},
    {"UseBedroomsLoop", "bedroomsLoop"},
    {"UseBallPit", "ballPitUse", "UseBallPitLoop"},
    {"UseBallPitLoop", "ballPitLoop"},
    {"UsePool", "poolUse", "UsePoolLoop"},
    {"UsePoolLoop", "poolLoop"},
    {"UsePuzzleRoom", "puzzleUse", "UsePuzzleRoomLoop"},
    {"UsePuzzleRoomLoop", "puzzleLoop"},
    {"UseGym", "gymUse", "UseGymLoop"},
    {"UseGymLoop", "gymLoop"},
    {"UseGardenTrail", "gardenUse", "UseGardenTrailLoop"},
    {"UseGardenTrailLoop", "gardenLoop"},
};

// Workers that read the breeds' clips at once: the machine's cores, up to this many.
constexpr unsigned kMostReaders = 4;

// One breed's baked clips and the controller every dog of the breed shares.
struct BreedMotion {
  engine::AnimationSet clips;
  std::unique_ptr<engine::AnimatorController> controller;
  float walkSpeed = 0, runSpeed = 0;  // world units a second at animator speed 1
  float scale = 1;                    // the breed's model's, which the speeds are measured by
};

// The clips of a breed's grown dogs, or of its puppies, which the bake fits to a puppy's shorter legs so that
// their paws stay planted.
constexpr const char* kPuppyClips = "-puppy";

// Reads a breed's model, for the scale its clips' speeds are measured in; null when it cannot be read.
std::unique_ptr<engine::Model> ReadShape(const fs::path& dogs, const std::string& model) {
  try {
    return std::make_unique<engine::Model>(engine::ReadModel((dogs / (model + ".dog")).string()));
  } catch (const std::exception& failure) {
    spdlog::warn("the dog {} cannot move: {}", model, failure.what());
    return nullptr;
  }
}

// A breed's clips, their speeds in world units by `scale`, its model's.
std::unique_ptr<BreedMotion> LoadMotion(const fs::path& dogs, const std::string& model, bool puppy, float scale) {
  auto motion = std::make_unique<BreedMotion>();
  motion->scale = scale;
  try {
    motion->clips = engine::ReadAnimations((dogs / (model + (puppy ? kPuppyClips : "") + ".anim")).string());
    std::vector<engine::AnimatorState> states;
    for (const StateClip& entry : kStates) {
      if (motion->clips.Find(entry.clip) == nullptr) continue;
      states.push_back({entry.state, entry.clip, 1, entry.next});
    }
    // A state that leads to one the set lacks holds instead.
    for (engine::AnimatorState& state : states) {
      const bool known = std::any_of(states.begin(), states.end(),
                                     [&](const engine::AnimatorState& other) { return other.name == state.next; });
      if (!known) state.next.clear();
    }
    motion->controller = std::make_unique<engine::AnimatorController>(
        motion->clips, std::move(states), std::vector<engine::AnimatorTransition>{}, "Idle");
    if (const engine::Clip* walk = motion->clips.Find("walk")) motion->walkSpeed = walk->speed * scale;
    if (const engine::Clip* run = motion->clips.Find("run")) motion->runSpeed = run->speed * scale;
  } catch (const std::exception& failure) {
    spdlog::warn("the dog {} cannot move: {}", model, failure.what());
    return nullptr;
  }
  return motion;
}

void WireStroking(CameraController::Stroking& stroking);

// Owns what the guests walk on: each level's navigation mesh, built when the level is first played (the next
// level's ahead on a worker, so that a renovation's frame does not build one), and the crowd on the mesh of the
// level being played; and each breed's clips. Lives as long as the game scene.
class GuestGrounds : public engine::Component {
 public:
  explicit GuestGrounds(fs::path assets) : assets(std::move(assets)) {}

  std::map<std::string, std::unique_ptr<BreedMotion>> motions;

  // An agent on the crowd for one more dog.
  engine::NavAgent* NewAgent() {
    agents.push_back(std::make_unique<engine::NavAgent>(crowd));
    return agents.back().get();
  }
  engine::NavCrowd& Crowd() { return crowd; }

  // Reads the clips of every breed named that is not read yet, side by side on a few workers (each on its
  // own files and slot), so that the scene's build does not wait for one breed after another. Each breed's
  // model, read for its scale, is handed on to `layer`, which draws it, so that no file is read twice.
  void LoadMotions(const std::vector<std::string>& models, GuestsLayer& layer) {
    std::vector<std::string> wanted;
    for (const std::string& model : models)
      if (!motions.contains(model) && std::find(wanted.begin(), wanted.end(), model) == wanted.end())
        wanted.push_back(model);
    std::vector<std::unique_ptr<BreedMotion>> loaded(wanted.size());
    std::vector<std::unique_ptr<engine::Model>> shapes(wanted.size());
    const fs::path dogs = assets / "models" / "dogs";
    std::atomic<size_t> next{0};
    const auto read = [&] {
      for (size_t i = next++; i < wanted.size(); i = next++) {
        shapes[i] = ReadShape(dogs, wanted[i]);
        if (shapes[i]) loaded[i] = LoadMotion(dogs, wanted[i], false, shapes[i]->scale);
      }
    };
    const unsigned readers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostReaders);
    std::vector<std::thread> workers;
    for (unsigned i = 1; i < readers && i < wanted.size(); ++i) workers.emplace_back(read);
    read();
    for (std::thread& worker : workers) worker.join();
    for (size_t i = 0; i < wanted.size(); ++i) {
      motions.emplace(wanted[i], std::move(loaded[i]));
      if (shapes[i]) layer.Keep(wanted[i], std::move(*shapes[i]));
    }
  }

  // A breed's clips, for its grown dogs or its puppies; a puppy's are read the first time one comes.
  const BreedMotion* Motion(const std::string& model, bool puppy = false) {
    const std::string key = puppy ? model + kPuppyClips : model;
    auto found = motions.find(key);
    if (found == motions.end()) {
      // A puppy's clips are measured by its breed's model, whose scale came with the grown dogs' clips.
      const fs::path dogs = assets / "models" / "dogs";
      const auto grown = motions.find(model);
      std::unique_ptr<BreedMotion> motion;
      if (puppy && grown != motions.end() && grown->second) {
        motion = LoadMotion(dogs, model, true, grown->second->scale);
      } else if (const auto shape = ReadShape(dogs, model)) {
        motion = LoadMotion(dogs, model, puppy, shape->scale);
      }
      found = motions.emplace(key, std::move(motion)).first;
    }
    return found->second.get();
  }

  // Gives a dog the clips of its age, with their walking and running speeds (a grown dog's when its breed
  // has no puppy clips).
  void FitClips(Client& client) {
    if (client.animator == nullptr) return;
    const std::string& model = client.clientManager->tables.types[client.dog.typeClass].model;
    const BreedMotion* motion = IsPuppy(client.dog.profile.age) ? Motion(model, true) : nullptr;
    if (motion == nullptr || !motion->controller) motion = Motion(model);
    if (motion == nullptr || !motion->controller) return;
    if (client.animator->Controller() != motion->controller.get())
      client.animator->SetController(motion->controller.get());
    client.gaitSpeed = motion->walkSpeed;
    client.runSpeed = motion->runSpeed;
  }

  // Puts the crowd on the level's floor, building its mesh the first time (taking the one built ahead).
  void ShowLevel(int level) {
    level = std::clamp(level, 1, kLevelCount);
    if (level == shownLevel) return;
    std::unique_ptr<engine::NavMesh>& mesh = meshes[level - 1];
    if (!mesh && level == aheadLevel && ahead.valid()) mesh = ahead.get();
    if (!mesh) mesh = BuildFloor(assets, level);
    if (!mesh) return;
    crowd.SetMesh(mesh.get());
    shownLevel = level;
  }

 protected:
  void Start() override {
    ShowLevel(CurrentLevel());
    // The hotel the player left, on the floor just shown: their own dogs and the guests inside.
    if (auto* manager = GetObject().GetComponent<ClientManager>()) LoadGuests(*manager);
    if (CameraController::instance != nullptr) WireStroking(CameraController::instance->stroking);
  }
  // A renovation opens the next level's floor.
  void Update(float dt) override {
    ShowLevel(CurrentLevel());
    sinceStart += dt;
    const int next = shownLevel + 1;
    if (sinceStart >= kBuildAheadDelay && shownLevel > 0 && next <= kLevelCount && !meshes[next - 1] &&
        aheadLevel != next) {
      // Only what the worker is given and its own result are touched until it is taken.
      aheadLevel = next;
      ahead = std::async(std::launch::async, [folder = assets, next] { return BuildFloor(folder, next); });
    }
  }

 private:
  static int CurrentLevel() { return GameManager::instance ? GameManager::instance->economy.currentPrestige : 1; }
  // Level `level`'s floor from the bake's navigation input; null, logged, when it cannot be made.
  static std::unique_ptr<engine::NavMesh> BuildFloor(const fs::path& assets, int level) {
    try {
      const engine::NavBuildInput input =
          engine::ReadNavInput((assets / "models" / "hotel" / ("level-" + std::to_string(level) + ".nav")).string());
      std::string error;
      std::unique_ptr<engine::NavMesh> mesh = engine::NavMesh::Build(input, &error);
      if (!mesh) spdlog::warn("level {}'s floor has no paths: {}", level, error);
      return mesh;
    } catch (const std::exception& failure) {
      spdlog::warn("level {}'s floor cannot be read: {}", level, failure.what());
      return nullptr;
    }
  }
  // Seconds after the start before the next level's floor is built ahead: the first frames have the machine.
  static constexpr float kBuildAheadDelay = 1.5f;

  fs::path assets;
  // In this order: the agents go before their crowd, and the crowd before the floors it walks on.
  std::unique_ptr<engine::NavMesh> meshes[kLevelCount];
  // The next level's floor being built on a worker (waited for, if still running, as the scene ends).
  std::future<std::unique_ptr<engine::NavMesh>> ahead;
  int aheadLevel = 0;
  float sinceStart = 0;
  engine::NavCrowd crowd{engine::NavCrowd::kDefaultCapacity};
  std::vector<std::unique_ptr<engine::NavAgent>> agents;
  int shownLevel = 0;
};

glm::vec3 CameraFocus() {
  const engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return glm::vec3(1e6f);  // nobody listens
  const engine::Transform& eye = camera->GetTransform();
  return eye.Position() + kFocusDistance * eye.Forward();
}

void WireSounds(ClientManager& manager) {
  manager.hooks.cameraFocus = CameraFocus;
  manager.hooks.bark = [](float volume, float pitch) {
    if (AudioManager::instance) AudioManager::instance->SoundDogBarkSmall(volume, pitch);
  };
  manager.hooks.incomeSound = [](float volume) {
    if (AudioManager::instance) AudioManager::instance->SoundIncome(volume);
  };
  manager.hooks.rumble = [](float voicePitch) {
    if (AudioManager::instance) AudioManager::instance->SoundDogRumble(voicePitch);
  };
  manager.hooks.vibrateStroke = [] {
    if (AudioManager::instance)
      AudioManager::instance->VibrateContinuous(kStrokeVibration, kStrokeVibration, kStrokeVibrationSeconds);
  };
}

// The moments of the use clips that play the slot's effects (crumbs fly, the bell rings, a paddle splashes, a
// stride pants on the treadmill, a step on the trail shakes the leaves).
bool IsUseMoment(const std::string& event) {
  static constexpr const char* kMoments[] = {"bell",  "crunch", "squeak", "splash", "snore", "dig",
                                             "sniff", "paw",    "paddle", "pant",   "step"};
  return std::any_of(std::begin(kMoments), std::end(kMoments), [&](const char* moment) { return event == moment; });
}

Client* GuestOf(engine::Transform& guest) { return guest.GetObject().GetComponent<Client>(); }

// What stroking a dog on its profile panel asks of the guest.
void WireStroking(CameraController::Stroking& stroking) {
  stroking.canBeStroked = [](engine::Transform& guest) {
    const Client* client = GuestOf(guest);
    return client != nullptr && !client->use.usingGenerator && static_cast<bool>(client->needs.needRoutine);
  };
  stroking.setBeingTouched = [](engine::Transform& guest, bool touched) {
    if (Client* client = GuestOf(guest)) client->social.isBeingTouched = touched;
  };
  stroking.stopWalking = [](engine::Transform& guest) {
    Client* client = GuestOf(guest);
    if (client == nullptr || client->nav.navAgent == nullptr || !client->nav.navAgent->Enabled()) return false;
    const bool walking = client->nav.navAgent->Speed() > 0;
    client->nav.navAgent->SetSpeed(0);
    return walking;
  };
  stroking.strokeRunning = [](engine::Transform& guest) {
    const Client* client = GuestOf(guest);
    return client != nullptr && engine::World::Current().Routines().IsRunning(client->social.strokeRoutine);
  };
  stroking.easeAnimation = [](engine::Transform& guest, float speed, float factor) {
    if (Client* client = GuestOf(guest); client != nullptr && client->animator != nullptr)
      client->animator->speed += (speed - client->animator->speed) * std::clamp(factor, 0.0f, 1.0f);
  };
}

void WireRest(ClientManager& manager) {
  manager.hooks.unlockProgress = [] {
    UnlockProgress progress;
    if (const GameManager* hub = GameManager::instance) {
      progress.currentPrestige = hub->economy.currentPrestige;
      progress.userDaysDistinct = hub->calendar.userDaysDistinct;
    }
    return progress;
  };
  // A new room gives every guest something to think about.
  Generator::bindings.setNewGeneratorThoughts = [](const std::vector<Thought>& thoughts) {
    if (ClientManager::instance) ClientManager::instance->SetNewGeneratorThoughts(thoughts);
  };
}

}  // namespace

void BuildGuests(engine::Scene& scene, const SceneContext& context) {
  const GameTables& tables = *context.tables;
  engine::Object& root = scene.CreateObject("Guests");
  auto& grounds = root.AddComponent<GuestGrounds>(context.assets);
  auto& manager = root.AddComponent<ClientManager>(tables);
  manager.crowd = &grounds.Crowd();
  manager.areaNavigationBehaviors.push_back({kPoolWater, kPoolWaterWidth, kPoolWaterDepth, "Swim"});
  WireSounds(manager);
  WireRest(manager);
  manager.hooks.profileSet = [&grounds](Client& client) { grounds.FitClips(client); };
  auto& layer = root.AddComponent<GuestsLayer>(context.assets / "models" / "dogs", manager);

  std::vector<std::string> models;
  for (int type = 1; type < static_cast<int>(tables.types.size()); ++type) models.push_back(tables.types[type].model);
  grounds.LoadMotions(models, layer);
  // The pool runs through every breed and coat before their second and third dogs, so that the first free
  // dog the spawner finds is of another breed than the last.
  for (int copy = 0; copy < kCopiesPerCoat; ++copy) {
    for (int type = 1; type < static_cast<int>(tables.types.size()); ++type) {
      const BreedType& breed = tables.types[type];
      const BreedMotion* motion = grounds.Motion(breed.model);
      for (int variation = 0; variation < static_cast<int>(breed.variations.size()); ++variation) {
        engine::Object& dog = scene.CreateObject(
            "Dog " + breed.name + " " + std::to_string(variation) + "." + std::to_string(copy), &root);
        dog.SetActive(false);
        auto& animator = dog.AddComponent<engine::Animator>(motion ? motion->controller.get() : nullptr);
        dog.SetLayer(CameraController::kLayerGuests);
        auto& tapBox = dog.AddComponent<engine::BoxCollider>();
        tapBox.center = kTapBoxCentre;
        tapBox.size = kTapBoxSize;
        Client& client = manager.AddToPool(dog, type, variation, grounds.NewAgent());
        animator.onEvent = [&client](const engine::ClipEvent& event) {
          if (client.use.usingGenerator && IsUseMoment(event.name)) client.AnimateItemInUse();
        };
        if (motion != nullptr) {
          client.gaitSpeed = motion->walkSpeed;
          client.runSpeed = motion->runSpeed;
        }
      }
    }
  }
}

}  // namespace paw::scenes
