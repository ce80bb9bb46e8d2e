/*
 * Builds a separate little world for the dog show, with its own props, dog and camera, and hands
 * the caller a set of pointers and functions to run it. Dressing the stage picks a breed, coat and
 * size for the one dog; the breed's files are read on first use and kept. A world layer on the
 * stage's root then draws what the objects, the animator and the caller's shadow and ring values
 * say at that moment. Meshes and renderers wait for the first draw that needs them. Opening the
 * stage switches the main camera's world view off, and closing it switches that view back on.
 */
#include "scenes/world/show_stage.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/model/animation_file.h"
#include "engine/model/model_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/render/dog_model.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "game/tables/game_tables.h"
#include "game/world/client_manager.h"
#include "game/world/guest_rules.h"
#include "scenes/scenes.h"
#include "scenes/world/room_props.h"

namespace paw::scenes {

namespace {

namespace fs = std::filesystem;

// Far from the hotel, so that neither camera ever sees the other's world.
const glm::vec3 kStagePlace{1000, 0, 0};
const glm::vec3 kBoards{0, -1.5f, 0};  // the props' floor in the stage's space
const glm::vec4 kStageClear{0.16f, 0.07f, 0.3f, 1};
// Lights the dog alone: the props are drawn with the light of the world pass instead.
const glm::vec3 kToKey = glm::normalize(glm::vec3(-0.7f, 0.8f, 0.4f));
constexpr float kNearClip = 0.1f, kFarClip = 200;
constexpr float kShadowAcross = 0.45f, kShadowAlong = 0.8f;
constexpr float kRingHole = 0.72f;  // the landing ring's band is the outer quarter of its radius
const glm::vec3 kRingColour{1, 1, 1};
constexpr float kRingLift = 0.12f;     // above the boards and the centre spot's disc
constexpr float kAdultAge = 4.0f / 3;  // years: from this age a dog has adult proportions

// The stage dog's animator states and the clips they play; a state leads on when its clip ends.
struct StateClip {
  const char* state;
  const char* clip;
  const char* next = "";
};
// State names and clip names differ ("Walk" plays "run"), so code that plays a state must use the
// left column. "Idle" is also the state each controller is built to start in.
constexpr StateClip kStates[] = {
    {"Idle", "idle"},
    {"Walk", "run"},
    {"JumpAnticipation", "crouch"},
    {"JumpEvent", "leap", "Idle"},
    {"Speak", "speak", "Idle"},
    {"Jump", "jump", "Idle"},
    {"Dance (Down)", "danceDown", "Idle"},
    {"Spin", "spinRight", "Idle"},
    {"Spin (Reverse)", "spinLeft", "Idle"},
};

// Held by pointer in the layer's map, so its address stays good while other breeds are added; the
// animator and the layer keep raw pointers into it.
struct Breed {
  engine::Model model;
  engine::AnimationSet clips;
  std::unique_ptr<engine::AnimatorController> controller;
  std::unique_ptr<engine::DogModel> drawn;  // made at the first draw, which has the GL context
};

// A breed's model with its grown dogs' clips, or its puppies'.
std::unique_ptr<Breed> LoadBreed(const fs::path& dogs, const std::string& name, bool puppy) {
  auto breed = std::make_unique<Breed>();
  try {
    breed->model = engine::ReadModel((dogs / (name + ".dog")).string());
    breed->clips = engine::ReadAnimations((dogs / (name + (puppy ? "-puppy" : "") + ".anim")).string());
    std::vector<engine::AnimatorState> states;
    for (const StateClip& entry : kStates) {
      // A breed may lack some of the clips: those states are left out, and the rest still work.
      if (breed->clips.Find(entry.clip) != nullptr) states.push_back({entry.state, entry.clip, 1, entry.next});
    }
    breed->controller = std::make_unique<engine::AnimatorController>(breed->clips, std::move(states),
                                                                     std::vector<engine::AnimatorTransition>{}, "Idle");
  } catch (const std::exception& failure) {
    spdlog::warn("the show's dog {} cannot be shown: {}", name, failure.what());
    // A null result tells the caller to keep to another breed; a missing or unreadable file does
    // not stop the scene from being built.
    return nullptr;
  }
  return breed;
}

// Draws the stage's props where their objects stand and the stage dog as its animator poses it.
class StageLayer : public engine::WorldLayer {
 public:
  explicit StageLayer(fs::path assets) : assets(std::move(assets)) { drawOrder = 40; }

  struct Prop {
    engine::Transform* transform = nullptr;
    std::string file;
    std::unique_ptr<engine::Mesh> mesh;
    // Set after the first failed read, so that the file is not tried, and the warning not logged,
    // again at each draw.
    bool failed = false;
  };
  std::vector<Prop> props;
  engine::Transform* dog = nullptr;
  engine::Animator* animator = nullptr;
  // Grown dogs and puppies of one model are separate entries: a model "beagle" would give "beagle"
  // and "beagle-puppy". A failed load is kept too, as null, so it is tried once.
  std::map<std::string, std::unique_ptr<Breed>> breeds;
  Breed* breed = nullptr;
  int coat = 0;
  float shadowAlpha = 0.45f;
  // Starts with alpha 0, which DrawWorld takes as no ring; whoever holds the stage raises it to
  // show one.
  engine::Blob landingRing{{0, 0, 0}, {1, 1}, 0, 0, kRingHole};

  Breed* BreedOf(const std::string& name, bool puppy) {
    const std::string key = puppy ? name + "-puppy" : name;
    auto found = breeds.find(key);
    if (found == breeds.end()) found = breeds.emplace(key, LoadBreed(assets / "models" / "dogs", name, puppy)).first;
    return found->second.get();
  }

  void DrawWorld(const engine::WorldPass& pass) override {
    if (!scenery) {
      scenery = std::make_unique<engine::SceneryRenderer>();
      dogs = std::make_unique<engine::DogRenderer>();
      blobs = std::make_unique<engine::BlobRenderer>();
    }
    for (Prop& prop : props) {
      // A hidden prop is passed over before its mesh is looked at, so its file is first read when
      // it is first shown.
      if (prop.failed || !prop.transform->GetObject().ActiveInHierarchy()) continue;
      if (!prop.mesh) {
        try {
          PropMesh read = ReadPropMesh(assets / "models" / "props" / prop.file);
          prop.mesh = std::make_unique<engine::Mesh>(engine::UploadScenery(read.vertices, read.indices));
        } catch (const std::exception& failure) {
          spdlog::warn("the show's prop {} cannot be drawn: {}", prop.file, failure.what());
          prop.failed = true;
          continue;
        }
      }
      scenery->Draw(*prop.mesh, pass.camera, pass.light, prop.transform->LocalToWorld());
    }
    if (landingRing.alpha > 0) {
      // Drawn from a copy, so the caller's own height is ignored and left alone: the ring lies at
      // 0 - 1.5 + 0.12 = -1.38. Its x and z are used as world coordinates, so they must include
      // the stage's place.
      engine::Blob ring = landingRing;
      ring.centre.y = kStagePlace.y + kBoards.y + kRingLift;
      blobs->Draw(std::span<const engine::Blob>(&ring, 1), pass.camera, kRingColour);
    }
    // Without a dressed dog the props and the ring above are still drawn.
    if (breed == nullptr || animator == nullptr || dog == nullptr || !dog->GetObject().ActiveInHierarchy()) return;
    if (!breed->drawn) breed->drawn = std::make_unique<engine::DogModel>(breed->model);
    // Breeds may differ in their number of bones, so the buffer is fitted to the current one
    // before the pose is written into it.
    skin.resize(breed->model.bones.size());
    // The model's own scale applies first, then the dog's transform, so the size set by dressing
    // comes on top of it.
    const glm::mat4 world = dog->LocalToWorld() * glm::scale(glm::mat4(1), glm::vec3(breed->model.scale));
    engine::ComputeSkin(breed->model.bones, animator->Pose(), world, skin);
    const size_t coats = breed->drawn->CoatCount();
    // The coat is held within the breed's list: of three coats, 7 draws the last (2) and -1 the
    // first (0).
    const engine::DogDraw draw{&breed->drawn->Lod(0),
                               &breed->drawn->Coat(std::min<size_t>(static_cast<size_t>(std::max(coat, 0)), coats - 1)),
                               skin};
    const glm::vec3 at = dog->Position();
    const float size = dog->LossyScale().x;
    // The shadow stays just above the boards however high the dog leaps, and shrinks with it: at
    // scale 0.5 it measures 0.225 by 0.4.
    const engine::Blob shadow{{at.x, kStagePlace.y + kBoards.y + 0.01f, at.z},
                              {kShadowAcross * size, kShadowAlong * size},
                              dog->EulerAngles().y,
                              shadowAlpha};
    blobs->Draw(std::span<const engine::Blob>(&shadow, 1), pass.camera);
    dogs->Draw(std::span<const engine::DogDraw>(&draw, 1), pass.camera, kToKey);
  }

 private:
  fs::path assets;
  std::unique_ptr<engine::SceneryRenderer> scenery;
  std::unique_ptr<engine::DogRenderer> dogs;
  std::unique_ptr<engine::BlobRenderer> blobs;
  std::vector<glm::mat4> skin;
};

}  // namespace

ShowStage BuildShowStage(engine::Scene& scene, const SceneContext& context) {
  ShowStage stage;
  engine::Object& root = scene.CreateObject("DogShowStage");
  root.GetTransform().SetPosition(kStagePlace);
  stage.root = &root;
  auto& layer = root.AddComponent<StageLayer>(context.assets);
  // Returns the object's transform, not the list's entry, since the list may move its entries as
  // it grows.
  auto prop = [&](const char* name, const char* file, glm::vec3 at) -> engine::Transform* {
    engine::Object& o = scene.CreateObject(name, &root);
    o.GetTransform().SetLocalPosition(at);
    layer.props.push_back({&o.GetTransform(), std::string(file) + ".prop"});
    return &o.GetTransform();
  };
  prop("Stage", "show-stage", kBoards);
  prop("Audience", "show-audience", kBoards);
  stage.hoop = prop("Hoop", "show-hoop", kBoards);
  // The height repeats that of kBoards, as the dog's does below; all must change together for
  // things to stand on the floor.
  stage.microphone = prop("Microphone", "show-microphone", {-2.2f, -1.5f, 1.2f});
  stage.microphone->SetLocalEulerAngles({0, 200, 0});
  stage.noteSheet = prop("NoteSheet", "show-note-sheet", {-2.0f, -1.5f, -2.2f});
  stage.noteSheet->SetLocalEulerAngles({0, -120, 0});
  stage.notes[0] = prop("Note", "show-note", {0, 0, 0});
  stage.notes[1] = prop("Note2", "show-note", {0, 0, 0});
  for (engine::Transform* t : {stage.hoop, stage.microphone, stage.noteSheet, stage.notes[0], stage.notes[1]}) {
    // These wait for the caller to show them; the stage and the audience have no handle and stay
    // on with the root.
    t->GetObject().SetActive(false);
  }

  engine::Object& dog = scene.CreateObject("StageDog", &root);
  dog.GetTransform().SetLocalPosition({-4, -1.5f, 0.07f});
  auto& animator = dog.AddComponent<engine::Animator>();
  stage.dog = &dog.GetTransform();
  layer.dog = stage.dog;
  layer.animator = &animator;
  // The caller writes straight into the layer's fields, and the next draw reads them; the pointers
  // hold as long as the layer does.
  stage.shadowAlpha = &layer.shadowAlpha;
  stage.landingRing = &layer.landingRing;

  engine::Object& eye = scene.CreateObject("StageCamera", &root);
  eye.GetTransform().SetLocalPosition({-10.5f, 1.1f, 4.5f});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographic = false;
  camera.fieldOfView = 60;
  camera.nearClip = kNearClip;
  camera.farClip = kFarClip;
  auto& view = eye.AddComponent<engine::WorldView>();
  view.clearColour = kStageClear;
  stage.cameraTransform = &eye.GetTransform();
  stage.camera = &camera;

  const GameTables* tables = context.tables;
  StageLayer* l = &layer;
  engine::Animator* a = &animator;
  engine::Transform* d = stage.dog;
  // Null until a breed has been dressed, so callers must check before playing a state.
  stage.animator = [a, l]() -> engine::Animator* { return l->breed != nullptr ? a : nullptr; };
  stage.dress = [l, a, d, tables](const ClientProfile& profile) {
    // A type outside the table leaves the dog as it was last dressed.
    if (tables == nullptr || profile.type < 0 || profile.type >= static_cast<int>(tables->types.size())) return;
    const std::string& model = tables->types[static_cast<size_t>(profile.type)].model;
    // A puppy whose own clips cannot be loaded falls back to the grown dog's, still at puppy size;
    // if those fail too, the previous dog stays.
    Breed* breed = IsPuppy(profile.age) ? l->BreedOf(model, true) : nullptr;
    if (breed == nullptr) breed = l->BreedOf(model, false);
    if (breed == nullptr) return;
    l->breed = breed;
    l->coat = profile.variation;
    a->SetController(breed->controller.get());
    // A puppy keeps a puppy's size on the stage, and moves as a puppy.
    const float t = std::clamp(profile.age / kAdultAge, 0.0f, 1.0f);
    // Without a client manager, dogs of all ages stand at full size.
    const glm::vec3 puppy =
        ClientManager::instance != nullptr ? ClientManager::instance->scalePuppyOverall : glm::vec3(1);
    // Grows evenly from puppy size to 1: at age 1, t is 0.75, so a puppy scale of 0.6 gives 0.6 +
    // 0.4 * 0.75 = 0.9. Age 3 is clamped to full size.
    d->SetLocalScale(puppy + (glm::vec3(1) - puppy) * t);
  };
  // Until a participant is chosen the stage dog is the creator's default breed.
  if (tables != nullptr && tables->types.size() > 5) {
    // Dressing here reads the breed's files while the scene is built, but the drawable model still
    // waits for the first draw.
    ClientProfile standIn;
    standIn.type = 5;
    standIn.age = 3;
    stage.dress(standIn);
  }
  engine::Object* r = &root;
  stage.open = [r](bool open) {
    r->SetActive(open);
    if (engine::Camera* hotel = engine::Camera::Main()) {
      if (auto* hotelView = hotel->GetObject().GetComponent<engine::WorldView>()) hotelView->SetEnabled(!open);
    }
  };
  // Switched off directly rather than through open(false), which would also touch the main
  // camera's view.
  root.SetActive(false);
  return stage;
}

}  // namespace paw::scenes
