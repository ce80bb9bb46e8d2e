#include "scenes/world/ambience.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/render/camera.h"
#include "engine/render/dog_model.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"
#include "engine/scene/object.h"
#include "engine/scene/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/world/birds.h"
#include "game/world/camera_controller.h"
#include "game/world/employee.h"
#include "game/world/generator.h"
#include "game/world/pool.h"
#include "scenes/scenes.h"
#include "scenes/world/hotel_world.h"

namespace paw::scenes {
namespace fs = std::filesystem;
namespace {

constexpr int kDrawOrder = 48;  // over the scenery and the cars, under the guests

// Pigeons: how many, and the part of the world they keep to, round the hotel where the camera goes.
constexpr int kPigeons = 9;
constexpr float kPigeonAreaMinX = -60, kPigeonAreaMaxX = 45, kPigeonAreaMinZ = -100, kPigeonAreaMaxZ = 20;
constexpr float kFlockReach = 32;  // units from a pigeon's home perch to the others it uses
constexpr float kHomeReach = 30;   // units from where the camera rests to a pigeon's home: they are seen
constexpr int kFewestPerches = 6;  // a pigeon with fewer in reach takes the nearest this many
const glm::vec3 kPigeonTapCentre{0, 0.3f, 0}, kPigeonTapSize{0.9f, 0.8f, 1.1f};

// The receptionist stands at the office desk's far end from its screen, turned half to the room: behind the
// desk's middle the desk's top and screen would hide all but its head.
constexpr glm::vec3 kReceptionistPlace{-1.6f, 0, -28.6f};
constexpr float kReceptionistHeading = -60;
constexpr float kPorterHeading = -30, kHousekeeperHeading = -80;  // both turned to the camera
constexpr float kWorkMin = 5, kWorkMax = 11;                      // seconds a figure keeps to one task

// The pool's two lanes of water, each along z, and the waves that run down each.
// The waves ride a little above the water: at the surface itself the floor's layered depth hides them.
constexpr glm::vec3 kPoolCentre{-5, 0.6f, -50};
constexpr float kLaneX = 5.35f;
constexpr int kWavesPerLane = 3;
constexpr int kPoolRoomNo = 7;
// A wave draws as a white crest with a band of deeper blue just behind it, so that it reads on pale water.
constexpr glm::vec2 kWaveRadii{1.3f, 0.24f};  // across and along the lane, units: from side to side
constexpr float kTroughBehind = 0.38f;        // units back along the lane
const glm::vec3 kCrestColour{1, 1, 1}, kTroughColour{0.16f, 0.5f, 0.78f};
constexpr float kCrestShine = 1.8f, kTroughShine = 0.9f;  // of the wave's alpha (0.5 at its brightest)

const glm::vec3 kToKey = glm::normalize(glm::vec3(-0.48f, 0.76f, 0.74f));  // as the guests are lit
constexpr float kShadowAcross = 0.5f, kShadowAlong = 0.45f;

// A pigeon or figure out of view would cost a draw for each of its parts; these are their margins.
constexpr float kPigeonReach = 1, kFigureReach = 2.5f;  // world units round their feet

// The states a figure's clips are played by, and which of them are its work.
struct FigureRole {
  const char* id;
  std::vector<std::string> work;  // clip names it moves between
};

std::string StateOf(const std::string& clip) {
  // "take-off" plays as the state "TakeOff": states are written as words run together.
  std::string state;
  bool upper = true;
  for (char c : clip) {
    if (c == '-') {
      upper = true;
      continue;
    }
    state += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return state;
}

// Every clip of a set as a state of its own name; "Tap" is reached by its trigger from any state.
std::unique_ptr<engine::AnimatorController> ControllerOf(const engine::AnimationSet& clips, const std::string& first,
                                                         bool withTap) {
  std::vector<engine::AnimatorState> states;
  for (const engine::Clip& clip : clips.clips) states.push_back({StateOf(clip.name), clip.name, 1, {}});
  std::vector<engine::AnimatorTransition> transitions;
  if (withTap && clips.Find("tap") != nullptr) transitions.push_back({"", Bird::kTapTrigger, "Tap", 0.1f});
  return std::make_unique<engine::AnimatorController>(clips, std::move(states), std::move(transitions), StateOf(first));
}

// Moves a figure from one task to another now and then.
class FigureAtWork : public engine::Component {
 public:
  std::vector<std::string> work;
  engine::Animator* animator = nullptr;
  engine::RandomGenerator* random = nullptr;

 protected:
  void Start() override { StartRoutine(Work(this)); }

 private:
  static engine::Routine Work(FigureAtWork* self) {
    engine::RandomGenerator& random = *self->random;
    while (true) {
      if (!self->work.empty() && self->animator != nullptr)
        self->animator->CrossFade(StateOf(self->work[random.Range(0, static_cast<int>(self->work.size()))]), 0.3f);
      const float seconds = random.Range(kWorkMin, kWorkMax);
      co_await engine::Seconds(seconds);
    }
  }
};

struct Figure {
  engine::Object* object = nullptr;
  const Employee* employee = nullptr;  // the receptionist's head turn
  std::string id;
};

// Draws the pigeons as rigid parts on their bones, the figures as dogs, and the pool's waves as light on the
// water.
class AmbienceLayer : public engine::WorldLayer {
 public:
  AmbienceLayer(fs::path models, std::vector<Bird*> birds, std::vector<Figure> figures, Pool* pool,
                const Generator* poolRoom)
      : models_(std::move(models)),
        birds_(std::move(birds)),
        figures_(std::move(figures)),
        pool_(pool),
        poolRoom_(poolRoom) {
    drawOrder = kDrawOrder;
  }

  void DrawWorld(const engine::WorldPass& pass) override {
    if (!scenery_) {
      scenery_ = std::make_unique<engine::SceneryRenderer>();
      dogs_ = std::make_unique<engine::DogRenderer>();
      blobs_ = std::make_unique<engine::BlobRenderer>();
      crestBlobs_ = std::make_unique<engine::BlobRenderer>();
      troughBlobs_ = std::make_unique<engine::BlobRenderer>();
      LoadPigeon();
    }
    shadows_.clear();
    crests_.clear();
    troughs_.clear();
    DrawPigeons(pass);
    DrawFigures(pass);
    if (!shadows_.empty()) blobs_->Draw(shadows_, pass.camera);
    DrawWaves(pass);
  }

 private:
  // One bone's share of the pigeon, in the model's rest space.
  struct Part {
    std::vector<engine::SceneryVertex> vertices;
    std::vector<uint32_t> indices;
    size_t bone = 0;
  };
  struct FigureModel {
    engine::Model model;
    std::unique_ptr<engine::DogModel> drawn;
    int head = -1;
  };

  void LoadPigeon() {
    try {
      pigeon_ = engine::ReadModel((models_ / "props" / "pigeon.prop").string());
      if (pigeon_.lods.empty()) throw std::runtime_error("no mesh");
      const engine::ModelLod& lod = pigeon_.lods.front();
      // Each vertex follows one bone: one mesh a bone, in the model's rest space.
      std::vector<std::vector<engine::SceneryVertex>> vertices(pigeon_.bones.size());
      std::vector<std::vector<uint32_t>> indices(pigeon_.bones.size());
      std::vector<std::map<uint16_t, uint32_t>> remap(pigeon_.bones.size());
      for (size_t i = 0; i + 2 < lod.indices.size(); i += 3) {
        const size_t bone = std::min<size_t>(lod.vertices[lod.indices[i]].skin[0], pigeon_.bones.size() - 1);
        for (size_t k = 0; k < 3; ++k) {
          const uint16_t index = lod.indices[i + k];
          auto [slot, added] = remap[bone].try_emplace(index, static_cast<uint32_t>(vertices[bone].size()));
          if (added) vertices[bone].push_back({engine::RestPosition(lod.vertices[index]), lod.vertices[index].overlay});
          indices[bone].push_back(slot->second);
        }
      }
      for (size_t bone = 0; bone < pigeon_.bones.size(); ++bone) {
        if (indices[bone].empty()) continue;
        parts_.push_back({std::move(vertices[bone]), std::move(indices[bone]), bone});
      }
    } catch (const std::exception& failure) {
      spdlog::warn("the pigeons cannot be drawn: {}", failure.what());
      parts_.clear();
    }
  }

  // The pigeons in view, each part placed by its bone, drawn as one mesh.
  void DrawPigeons(const engine::WorldPass& pass) {
    if (parts_.empty()) return;
    skin_.resize(pigeon_.bones.size());
    flockVertices_.clear();
    flockIndices_.clear();
    for (const Bird* bird : birds_) {
      if (bird->animator == nullptr || !bird->GetObject().ActiveInHierarchy()) continue;
      const engine::Transform& transform = bird->GetTransform();
      if (!pass.camera.Sees(transform.Position(), kPigeonReach)) continue;
      const glm::mat4 world = transform.LocalToWorld() * glm::scale(glm::mat4(1), glm::vec3(pigeon_.scale));
      engine::ComputeSkin(pigeon_.bones, bird->animator->Pose(), world, skin_);
      for (const Part& part : parts_) {
        const auto base = static_cast<uint32_t>(flockVertices_.size());
        const glm::mat4& bone = skin_[part.bone];
        for (const engine::SceneryVertex& v : part.vertices)
          flockVertices_.push_back({glm::vec3(bone * glm::vec4(v.position, 1)), v.colour});
        for (uint32_t i : part.indices) flockIndices_.push_back(base + i);
      }
      const glm::vec3 at = transform.Position();
      if (at.y < 0.5f) shadows_.push_back({{at.x, 0, at.z}, {kShadowAcross, kShadowAlong}, transform.EulerAngles().y});
    }
    if (flockIndices_.empty()) return;
    flock_ = engine::UploadScenery(flockVertices_, flockIndices_);
    scenery_->Draw(flock_, pass.camera, pass.light);
  }

  const FigureModel* ModelOf(const std::string& id) {
    auto found = figureModels_.find(id);
    if (found != figureModels_.end()) return found->second.get();
    std::unique_ptr<FigureModel> model;
    try {
      model = std::make_unique<FigureModel>();
      model->model = engine::ReadModel((models_ / "figures" / (id + ".dog")).string());
      model->drawn = std::make_unique<engine::DogModel>(model->model);
      model->model.KeepSkeletonOnly();  // the meshes are on the GPU now
      for (size_t i = 0; i < model->model.bones.size(); ++i)
        if (model->model.bones[i].name == "head") model->head = static_cast<int>(i);
    } catch (const std::exception& failure) {
      spdlog::warn("the figure {} cannot be drawn: {}", id, failure.what());
      model.reset();
    }
    return figureModels_.emplace(id, std::move(model)).first->second.get();
  }

  void DrawFigures(const engine::WorldPass& pass) {
    draws_.clear();
    size_t used = 0;
    for (const Figure& figure : figures_) {
      if (!figure.object->ActiveInHierarchy()) continue;
      auto* animator = figure.object->GetComponent<engine::Animator>();
      const FigureModel* model = ModelOf(figure.id);
      if (model == nullptr || animator == nullptr) continue;
      if (!pass.camera.Sees(figure.object->GetTransform().Position(), kFigureReach)) continue;
      if (used == skins_.size()) skins_.emplace_back();
      std::vector<glm::mat4>& skin = skins_[used++];
      skin.resize(model->model.bones.size());
      pose_ = animator->Pose();
      if (figure.employee != nullptr && figure.employee->head != nullptr && model->head >= 0 &&
          static_cast<size_t>(model->head) < pose_.bones.size()) {
        // The receptionist's looks about turn its head on top of what the clip does.
        glm::quat& head = pose_.bones[static_cast<size_t>(model->head)].rotation;
        head = figure.employee->head->LocalRotation() * head;
      }
      const engine::Transform& transform = figure.object->GetTransform();
      const glm::mat4 world = transform.LocalToWorld() * glm::scale(glm::mat4(1), glm::vec3(model->model.scale));
      engine::ComputeSkin(model->model.bones, pose_, world, skin);
      draws_.push_back({&model->drawn->Lod(1), &model->drawn->Coat(0), skin});
      const glm::vec3 at = transform.Position();
      shadows_.push_back({{at.x, 0, at.z}, {0.7f, 0.55f}, transform.EulerAngles().y});
    }
    if (!draws_.empty()) dogs_->Draw(draws_, pass.camera, kToKey);
  }

  void DrawWaves(const engine::WorldPass& pass) {
    if (pool_ == nullptr || poolRoom_ == nullptr || !poolRoom_->unlocked || !pool_->GetObject().ActiveInHierarchy())
      return;
    for (engine::Transform* wave : pool_->poolWaves) {
      const PoolWave* shown = wave->GetObject().GetComponent<PoolWave>();
      if (shown == nullptr || shown->alpha <= 0) continue;
      const glm::vec3 at = wave->Position();
      const glm::vec3 behind = at - kTroughBehind * wave->Up();  // the wave runs along its local y
      crests_.push_back({at, kWaveRadii, 0, std::min(1.0f, shown->alpha * kCrestShine)});
      troughs_.push_back({behind, kWaveRadii, 0, std::min(1.0f, shown->alpha * kTroughShine)});
    }
    if (crests_.empty()) return;
    troughBlobs_->Draw(troughs_, pass.camera, kTroughColour);
    crestBlobs_->Draw(crests_, pass.camera, kCrestColour);
  }

  fs::path models_;
  std::vector<Bird*> birds_;
  std::vector<Figure> figures_;
  Pool* pool_;
  const Generator* poolRoom_;
  engine::Model pigeon_;
  std::vector<Part> parts_;
  std::map<std::string, std::unique_ptr<FigureModel>> figureModels_;
  std::unique_ptr<engine::SceneryRenderer> scenery_;
  std::unique_ptr<engine::DogRenderer> dogs_;
  std::unique_ptr<engine::BlobRenderer> blobs_;
  // Each colour of blob has a renderer, and so a buffer, of its own: they all draw in one frame.
  std::unique_ptr<engine::BlobRenderer> crestBlobs_, troughBlobs_;
  std::vector<glm::mat4> skin_;
  std::vector<engine::SceneryVertex> flockVertices_;
  std::vector<uint32_t> flockIndices_;
  engine::Mesh flock_;
  std::vector<std::vector<glm::mat4>> skins_;
  std::vector<engine::DogDraw> draws_;
  engine::SkeletonPose pose_;
  std::vector<engine::Blob> shadows_, crests_, troughs_;
};

// The clips of the ambient models, kept as long as the scene: the animators point into them. And the
// ambience's own chance: what only looks alive draws from it, so that the game's seeded draws (guests, cars,
// cards) come out the same with or without it.
class AmbientClips : public engine::Component {
 public:
  static constexpr uint64_t kSeed = 0x5eedb1d5ull;
  engine::RandomGenerator random{kSeed};
  std::map<std::string, engine::AnimationSet> sets;
  std::map<std::string, std::unique_ptr<engine::AnimatorController>> controllers;

  const engine::AnimatorController* Load(const fs::path& file, const std::string& first, bool withTap) {
    const std::string key = file.string();
    if (auto found = controllers.find(key); found != controllers.end()) return found->second.get();
    try {
      engine::AnimationSet& set = sets[key] = engine::ReadAnimations(key);
      controllers[key] = ControllerOf(set, set.Find(first) ? first : set.clips.front().name, withTap);
    } catch (const std::exception& failure) {
      spdlog::warn("the clips {} cannot be played: {}", key, failure.what());
      controllers[key] = nullptr;
    }
    return controllers[key].get();
  }
};

struct PerchRecord {
  glm::vec3 at{0};
  float heading = 0;
  std::string clip;
  float stay = 0;
};

std::vector<PerchRecord> ReadPerches(const fs::path& file) {
  std::vector<PerchRecord> perches;
  try {
    std::ifstream in(file);
    const nlohmann::json json = nlohmann::json::parse(in);
    for (const nlohmann::json& entry : json.at("perches")) {
      PerchRecord perch;
      const auto& at = entry.at("at");
      perch.at = {at.at(0).get<float>(), at.at(1).get<float>(), at.at(2).get<float>()};
      perch.heading = entry.value("heading", 0.0f);
      perch.clip = entry.value("clip", std::string("idle"));
      perch.stay = entry.value("stay", 0.0f);
      perches.push_back(std::move(perch));
    }
  } catch (const std::exception& failure) {
    spdlog::warn("the pigeons' perches cannot be read: {}", failure.what());
    perches.clear();
  }
  return perches;
}

bool InPigeonArea(glm::vec3 at) {
  return at.x >= kPigeonAreaMinX && at.x <= kPigeonAreaMaxX && at.z >= kPigeonAreaMinZ && at.z <= kPigeonAreaMaxZ;
}

std::vector<Bird*> BuildPigeons(engine::Scene& scene, const fs::path& models, AmbientClips& clips) {
  std::vector<Bird*> birds;
  const std::vector<PerchRecord> records = ReadPerches(models / "hotel" / "perches.json");
  if (records.empty()) return birds;
  const engine::AnimatorController* controller = clips.Load(models / "props" / "pigeon.anim", "idle", true);
  engine::Object& root = scene.CreateObject("Pigeons");
  std::vector<Waypoint*> perches;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!InPigeonArea(records[i].at)) continue;
    engine::Object& object = scene.CreateObject("Perch " + std::to_string(i), &root);
    object.GetTransform().SetPosition(records[i].at);
    Waypoint& perch = object.AddComponent<Waypoint>();
    perch.position = records[i].at;
    perch.animationTag = StateOf(records[i].clip);
    perch.stayTime = records[i].stay;
    perch.customRotation = {0, records[i].heading, 0};
    perches.push_back(&perch);
  }
  if (perches.size() <= static_cast<size_t>(kPigeons)) return birds;
  engine::RandomGenerator& random = clips.random;
  std::vector<Waypoint*> homes;
  for (Waypoint* perch : perches) {
    const glm::vec3 at = perch->position;
    if (glm::distance(glm::vec2(at.x, at.z), glm::vec2(kHotelRestPoint.x, kHotelRestPoint.z)) < kHomeReach)
      homes.push_back(perch);
  }
  if (homes.size() < static_cast<size_t>(kPigeons)) homes = perches;
  for (int i = 0; i < kPigeons; ++i) {
    // Each pigeon keeps to the perches round a home of its own, so that it is seen to come and go.
    const int pick = random.Range(0, static_cast<int>(homes.size()));
    Waypoint& home = *homes[pick];
    homes.erase(homes.begin() + pick);
    std::vector<Waypoint*> near = perches;
    std::sort(near.begin(), near.end(), [&](const Waypoint* a, const Waypoint* b) {
      return glm::distance(a->position, home.position) < glm::distance(b->position, home.position);
    });
    size_t keep = kFewestPerches;
    while (keep < near.size() && glm::distance(near[keep]->position, home.position) < kFlockReach) ++keep;
    near.resize(std::min(keep, near.size()));

    // "Pigeon" routes a tap on it.
    engine::Object& object = scene.CreateObject("Pigeon " + std::to_string(i), &root);
    object.SetLayer(CameraController::kLayerWorld);
    object.GetTransform().SetPosition(home.position);
    object.GetTransform().SetEulerAngles(home.customRotation);
    auto& animator = object.AddComponent<engine::Animator>(controller);
    auto& tapBox = object.AddComponent<engine::BoxCollider>();
    tapBox.center = kPigeonTapCentre;
    tapBox.size = kPigeonTapSize;
    Bird& bird = object.AddComponent<Bird>();
    bird.waypoints = std::move(near);
    bird.animator = &animator;
    bird.random = &clips.random;
    bird.lastAnimationState = home.animationTag;
    animator.Play(home.animationTag, random.Value());
    birds.push_back(&bird);
  }
  return birds;
}

engine::Object& BuildFigure(engine::Scene& scene, const fs::path& models, AmbientClips& clips, const FigureRole& role,
                            glm::vec3 at, float heading) {
  engine::Object& object = scene.CreateObject(std::string("Figure ") + role.id);
  object.GetTransform().SetPosition(at);
  object.GetTransform().SetEulerAngles({0, heading, 0});
  const engine::AnimatorController* controller =
      clips.Load(models / "figures" / (std::string(role.id) + ".anim"), role.work.front(), false);
  auto& animator = object.AddComponent<engine::Animator>(controller);
  auto& work = object.AddComponent<FigureAtWork>();
  work.work = role.work;
  work.animator = &animator;
  work.random = &clips.random;
  return object;
}

}  // namespace

void BuildAmbience(engine::Scene& scene, const SceneContext& context, engine::Object& hubObject) {
  const fs::path models = context.assets / "models";
  engine::Object& root = scene.CreateObject("Ambience");
  AmbientClips& clips = root.AddComponent<AmbientClips>();

  std::vector<Bird*> birds = BuildPigeons(scene, models, clips);
  if (auto* camera = hubObject.GetComponent<CameraController>()) {
    camera->routes.pigeon = [](engine::Object& hit) {
      Bird* bird = hit.GetComponent<Bird>();
      return bird != nullptr && bird->Tap();
    };
  }

  std::vector<Figure> figures;
  engine::Object& receptionist =
      BuildFigure(scene, models, clips, {"receptionist", {"type", "idle", "stamp", "phone", "type"}},
                  kReceptionistPlace, kReceptionistHeading);
  engine::Object& head = scene.CreateObject("Head", &receptionist);
  Employee& employee = receptionist.AddComponent<Employee>();
  employee.head = &head.GetTransform();
  employee.random = &clips.random;
  figures.push_back({&receptionist, &employee, "receptionist"});

  // The staff wait out of sight until the hub has them stand at their posts.
  GameManager* hub = hubObject.GetComponent<GameManager>();
  engine::Object& porter = BuildFigure(scene, models, clips, {"porter", {"idle", "wave", "lift", "idle"}}, {}, 0);
  porter.GetTransform().SetEulerAngles({0, kPorterHeading, 0});
  engine::Object& housekeeper =
      BuildFigure(scene, models, clips, {"housekeeper", {"sweep", "dust", "sweep", "idle"}}, {}, 0);
  housekeeper.GetTransform().SetEulerAngles({0, kHousekeeperHeading, 0});
  for (engine::Object* staff : {&porter, &housekeeper}) staff->SetActive(false);
  if (hub != nullptr) {
    hub->scenery.permanentX2BoostEmployee = &porter;
    hub->scenery.awayProfitsBoostEmployee = &housekeeper;
  }
  figures.push_back({&porter, nullptr, "porter"});
  figures.push_back({&housekeeper, nullptr, "housekeeper"});

  // The waves run along the pool's lanes: the water object lies flat, so its local y is the lanes' z.
  const Generator* poolRoom = nullptr;
  for (const Generator* room : Generator::generators)
    if (room != nullptr && room->generatorNo == kPoolRoomNo) poolRoom = room;
  engine::Object& water = scene.CreateObject("Pool Water", poolRoom != nullptr ? poolRoom->groupContent : nullptr);
  water.GetTransform().SetPosition(kPoolCentre);
  water.GetTransform().SetEulerAngles({90, 0, 0});
  Pool& pool = water.AddComponent<Pool>();
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < kWavesPerLane; ++i) {
      engine::Object& wave = scene.CreateObject("Wave", &water);
      const float y =
          Pool::kStart + (Pool::kEnd - Pool::kStart) * (static_cast<float>(i) + (side > 0 ? 0.5f : 0)) / kWavesPerLane;
      wave.GetTransform().SetLocalPosition({side * kLaneX, y, 0});
      wave.AddComponent<PoolWave>();
      pool.poolWaves.push_back(&wave.GetTransform());
    }
  }

  root.AddComponent<AmbienceLayer>(models, std::move(birds), std::move(figures), &pool, poolRoom);
}

}  // namespace paw::scenes
