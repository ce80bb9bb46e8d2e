#include "scenes/world/guests_view.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/tables/game_tables.h"
#include "game/world/client.h"
#include "game/world/client_manager.h"

namespace paw::scenes {
namespace {

constexpr int kDrawOrder = 50;  // over the scenery, under the world's effects
// The level of detail made for the hotel's distance, and the crowd's, which takes its place when the dogs are
// small on screen (the view at least this many units half high) or many are in view.
constexpr size_t kGameLod = 1, kCrowdLod = 2;
constexpr float kCrowdZoom = 30;
constexpr size_t kCrowdAbove = 30;
constexpr float kInView = 1.1f;    // of the view's half size: a dog at the edge still counts
constexpr float kDogReach = 2.5f;  // world units round a grown dog's feet that its body, tail and shadow keep within
const glm::vec3 kToKey = glm::normalize(glm::vec3(-0.48f, 0.76f, 0.74f));  // the sun, a little turned for faces
constexpr float kShadowAcross = 0.45f, kShadowAlong = 0.8f;                // of the dog's scale, units
// The shape of a walking guest behind a wall: the palette's deep lilac, half see-through, and only where it
// lies this many units behind what hides it (paws that dip into the floor show nothing).
constexpr glm::vec4 kHiddenTint{0.42f, 0.33f, 0.62f, 0.5f};
constexpr float kHiddenMargin = 0.3f;

}  // namespace

GuestsLayer::GuestsLayer(std::filesystem::path dogs, const ClientManager& guests)
    : dogs(std::move(dogs)), guests(guests) {
  drawOrder = kDrawOrder;
}

GuestsLayer::~GuestsLayer() = default;

void GuestsLayer::Keep(const std::string& model, engine::Model shape) {
  if (!breeds.contains(model)) handed.insert_or_assign(model, std::move(shape));
}

const GuestsLayer::Breed* GuestsLayer::BreedOf(const std::string& model) {
  auto found = breeds.find(model);
  if (found != breeds.end()) return found->second.get();
  std::unique_ptr<Breed> breed;
  try {
    breed = std::make_unique<Breed>();
    if (auto kept = handed.extract(model)) {
      breed->model = std::move(kept.mapped());
    } else {
      breed->model = engine::ReadModel((dogs / (model + ".dog")).string());
    }
    breed->drawn = std::make_unique<engine::DogModel>(breed->model);
    breed->model.KeepSkeletonOnly();  // the meshes are on the GPU now
  } catch (const std::exception& failure) {
    spdlog::warn("the dog {} cannot be drawn: {}", model, failure.what());
    breed.reset();
  }
  return breeds.emplace(model, std::move(breed)).first->second.get();
}

void GuestsLayer::DrawWorld(const engine::WorldPass& pass) {
  if (!renderer) {
    renderer = std::make_unique<engine::DogRenderer>();
    blobs = std::make_unique<engine::BlobRenderer>();
  }
  draws.clear();
  walkers.clear();
  shadows.clear();
  size_t used = 0;
  const GameTables& tables = guests.tables;
  size_t inView = 0;
  for (const Client* guest : guests.clientPool) {
    if (!guest->GetObject().ActiveSelf() || guest->animator == nullptr) continue;
    const glm::vec3 on = pass.camera.Project(guest->GetTransform().Position());
    if (std::abs(on.x) < kInView && std::abs(on.y) < kInView) ++inView;
  }
  const float halfHeight = 1 / pass.camera.projection[1][1];  // the hotel's camera is orthographic
  const size_t lod = inView > kCrowdAbove || halfHeight >= kCrowdZoom ? kCrowdLod : kGameLod;
  for (const Client* guest : guests.clientPool) {
    if (!guest->GetObject().ActiveSelf() || guest->animator == nullptr) continue;
    const Breed* breed = BreedOf(tables.types[guest->dog.typeClass].model);
    if (breed == nullptr) continue;
    const engine::Transform& transform = guest->GetTransform();
    // A dog off screen costs no pose and no draws.
    if (!pass.camera.Sees(transform.Position(), kDogReach * std::max(transform.LocalScale().x, 1.0f))) continue;
    if (used == skins.size()) skins.emplace_back();
    std::vector<glm::mat4>& skin = skins[used++];
    skin.resize(breed->model.bones.size());
    // A puppy's proportions come with its own clips (its legs scaled here would slide its planted paws).
    const glm::mat4 world = transform.LocalToWorld() * glm::scale(glm::mat4(1), glm::vec3(breed->model.scale));
    engine::ComputeSkin(breed->model.bones, guest->animator->Pose(), world, skin);
    const engine::DogMesh& mesh = breed->drawn->Lod(lod);
    draws.push_back({&mesh, &breed->drawn->Coat(static_cast<size_t>(guest->dog.typeVariation)), skin});
    // A dog in a bath, a bed or the pool is meant to be half hidden.
    if (!guest->use.usingGenerator) walkers.push_back(draws.back());
    const float size = transform.LocalScale().x;
    const glm::vec3 at = transform.Position();
    shadows.push_back({{at.x, 0, at.z}, {kShadowAcross * size, kShadowAlong * size}, transform.EulerAngles().y});
  }
  if (draws.empty()) return;
  blobs->Draw(shadows, pass.camera);
  // The night's light dims the shapes with the walls they show on.
  renderer->DrawHidden(walkers, pass.camera, kHiddenTint * glm::vec4(pass.light.tint, 1), kHiddenMargin);
  renderer->Draw(draws, pass.camera, kToKey);
}

}  // namespace paw::scenes
