#include "scenes/world/room_props.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <meshoptimizer.h>

#include "engine/model/model_file.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "scenes/world/rooms.h"

namespace paw::scenes {
namespace {

// The squares the props are culled by, as the scenery's: about a room across.
constexpr float kCullSquare = 10;

}  // namespace

PropMesh ReadPropMesh(const std::filesystem::path& file) {
  const engine::Model model = engine::ReadModel(file.string());
  if (model.lods.empty()) throw std::runtime_error(file.string() + " has no mesh");
  const engine::ModelLod& lod = model.lods.front();
  PropMesh mesh;
  mesh.vertices.reserve(lod.vertices.size());
  for (const engine::ModelVertex& v : lod.vertices)
    mesh.vertices.push_back({engine::RestPosition(v) * model.scale, v.overlay});
  mesh.indices.assign(lod.indices.begin(), lod.indices.end());
  return mesh;
}

size_t SimplifyPropMesh(PropMesh& prop, float relativeError) {
  if (prop.indices.empty()) return 0;
  std::vector<uint32_t> kept(prop.indices.size());
  kept.resize(meshopt_simplify(kept.data(), prop.indices.data(), prop.indices.size(), &prop.vertices[0].position.x,
                               prop.vertices.size(), sizeof(engine::SceneryVertex), 0, relativeError, 0, nullptr));
  prop.indices = std::move(kept);
  return prop.indices.size() / 3;
}

void AppendPlaced(const PropMesh& prop, const glm::mat4& placement, PropMesh& into, glm::vec3 tint) {
  const auto base = static_cast<uint32_t>(into.vertices.size());
  for (const engine::SceneryVertex& v : prop.vertices) {
    std::array<uint8_t, 4> colour = v.colour;  // the glow in alpha stays as baked
    for (int c = 0; c < 3; ++c)
      colour[c] = static_cast<uint8_t>(std::lround(std::clamp(colour[c] * tint[c], 0.0f, 255.0f)));
    into.vertices.push_back({glm::vec3(placement * glm::vec4(v.position, 1)), colour});
  }
  for (uint32_t i : prop.indices) into.indices.push_back(base + i);
}

RoomProps::RoomProps(std::filesystem::path modelsFolder) : folder_(std::move(modelsFolder)) {
  still = true;
  drawOrder = 10;  // over the scenery, under the effects
}

const PropMesh* RoomProps::Mesh(const std::string& file) {
  auto found = meshes_.find(file);
  if (found == meshes_.end()) {
    PropMesh mesh;
    try {
      mesh = ReadPropMesh(folder_ / file);
      SimplifyPropMesh(mesh, kPropDetailError);
    } catch (const std::exception& failure) {
      // A missing bake leaves the room bare, not the game stopped; it is told once.
      spdlog::error("a room's prop cannot be shown: {}", failure.what());
    }
    found = meshes_.emplace(file, std::move(mesh)).first;
  }
  return &found->second;
}

void RoomProps::LateUpdate() {
  looking_.clear();
  for (const rooms::PropModel* prop : rooms::PropModel::All())
    looking_.push_back({prop, prop->file, prop->GetTransform().LocalToWorld(), prop->tint});
  if (looking_ == shown_) return;
  // The same props as before, some of them placed or tinted anew: only a prop that starts moving makes the
  // props that stay be gathered again.
  bool sameProps = looking_.size() == shown_.size();
  bool newMover = false;
  for (size_t i = 0; sameProps && i < looking_.size(); ++i) {
    if (looking_[i].prop != shown_[i].prop || looking_[i].file != shown_[i].file)
      sameProps = false;
    else if (!(looking_[i] == shown_[i]) && movers_.insert(looking_[i].prop).second)
      newMover = true;
  }
  std::swap(shown_, looking_);
  if (!sameProps)  // a prop that has gone is forgotten; one that keeps moving stays apart
    std::erase_if(movers_, [this](const rooms::PropModel* mover) {
      return std::none_of(shown_.begin(), shown_.end(), [mover](const Shown& s) { return s.prop == mover; });
    });
  if (!sameProps || newMover) Gather(false);
  Gather(true);
}

void RoomProps::Gather(bool moving) {
  Batch& into = moving ? moving_ : still_;
  into.pending = {};
  for (const Shown& s : shown_)
    if (movers_.contains(s.prop) == moving) AppendPlaced(*Mesh(s.file), s.placement, into.pending, s.tint);
  into.uploadPending = true;
  ++(moving ? movingGathers_ : gathers_);
  Changed();
}

void RoomProps::DrawWorld(const engine::WorldPass& pass) {
  if (!renderer_) renderer_ = std::make_unique<engine::SceneryRenderer>();
  trianglesDrawn_ = 0;
  for (Batch* each : {&still_, &moving_}) {
    if (each->uploadPending) {
      // The camera never turns, so faces it cannot see are left out until the props change.
      each->batch =
          engine::SceneryBatch(each->pending.vertices, each->pending.indices, pass.camera.forward, kCullSquare);
      each->pending = {};
      each->uploadPending = false;
    }
    trianglesDrawn_ += each->batch.Draw(*renderer_, pass.camera, pass.light);
  }
}

}  // namespace paw::scenes
