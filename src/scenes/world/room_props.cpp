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
// Frames a moving prop stands still before it goes back to the kept batch: a few seconds, so that a float
// that a dog leaves and the next one takes does not move the batch to and fro.
constexpr int kRestFrames = 300;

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
  engine::LargeVector<uint32_t> kept(prop.indices.size());
  kept.resize(meshopt_simplify(kept.data(), prop.indices.data(), prop.indices.size(), &prop.vertices[0].position.x,
                               prop.vertices.size(), sizeof(engine::SceneryVertex), 0, relativeError, 0, nullptr));
  prop.indices = std::move(kept);
  return prop.indices.size() / 3;
}

namespace {

// Writes `prop`'s vertices placed by `placement` and tinted by `tint` from `out` on.
void PlaceVertices(const PropMesh& prop, const glm::mat4& placement, glm::vec3 tint, engine::SceneryVertex* out) {
  // The placement's columns, summed in the order a matrix times a point sums them.
  const glm::vec3 x(placement[0]), y(placement[1]), z(placement[2]), w(placement[3]);
  engine::SceneryVertex* const first = out;
  for (const engine::SceneryVertex& v : prop.vertices) {
    out->position = (x * v.position.x + y * v.position.y) + (z * v.position.z + w);
    out->colour = v.colour;  // the glow in alpha stays as baked
    ++out;
  }
  // Most props keep their baked colours: a white tint leaves every channel as it is.
  if (tint == glm::vec3(1)) return;
  for (engine::SceneryVertex* v = first; v != out; ++v) {
    for (int c = 0; c < 3; ++c)
      v->colour[c] = static_cast<uint8_t>(std::lround(std::clamp(v->colour[c] * tint[c], 0.0f, 255.0f)));
  }
}

}  // namespace

void AppendPlaced(const PropMesh& prop, const glm::mat4& placement, PropMesh& into, glm::vec3 tint) {
  const size_t base = into.vertices.size(), baseIndex = into.indices.size();
  into.vertices.resize(base + prop.vertices.size());
  into.indices.resize(baseIndex + prop.indices.size());
  PlaceVertices(prop, placement, tint, into.vertices.data() + base);
  uint32_t* index = into.indices.data() + baseIndex;
  for (uint32_t i : prop.indices) *index++ = static_cast<uint32_t>(base) + i;
}

RoomProps::RoomProps(std::filesystem::path modelsFolder) : folder_(std::move(modelsFolder)) {
  still = true;
  moved_.keepsStorage = true;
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

namespace {

// Makes `list[at]` a copy of `shown`, reusing what the list already holds there (its file's text).
template <class Shown>
void CopyInto(std::vector<Shown>& list, size_t at, const Shown& shown) {
  if (at < list.size()) {
    list[at] = shown;
  } else {
    list.push_back(shown);
  }
}

}  // namespace

void RoomProps::LateUpdate() {
  // Written over the last frame's entries, so that the files' names are not made again at every frame.
  size_t count = 0;
  for (const rooms::PropModel* prop : rooms::PropModel::All()) {
    if (count == looking_.size()) looking_.emplace_back();
    Shown& s = looking_[count++];
    s.prop = prop;
    s.file = prop->file;
    s.placement = prop->GetTransform().LocalToWorld();
    s.tint = prop->tint;
  }
  looking_.resize(count);
  const bool changed = looking_ != all_;
  if (changed) {
    // A prop that kept its look but stands elsewhere than a frame ago is moving. While the same props are
    // shown they come in the same order, and each is found at its own place in the last frame's list.
    std::map<const rooms::PropModel*, const Shown*> before;
    const auto lastFrames = [&](size_t i) -> const Shown* {
      if (before.empty() && i < all_.size() && all_[i].prop == looking_[i].prop) return &all_[i];
      if (before.empty())
        for (const Shown& s : all_) before[s.prop] = &s;
      const auto was = before.find(looking_[i].prop);
      return was == before.end() ? nullptr : was->second;
    };
    for (size_t i = 0; i < looking_.size(); ++i) {
      const Shown& s = looking_[i];
      const Shown* was = lastFrames(i);
      if (was != nullptr && was->file == s.file && was->tint == s.tint && was->placement != s.placement)
        moving_[s.prop] = 0;
    }
    // The last frame's entries are written over next frame.
    std::swap(all_, looking_);
  }
  // A moving prop that has rested long enough, or is gone, is still again.
  for (auto it = moving_.begin(); it != moving_.end();) {
    const bool shown = std::ranges::any_of(all_, [&](const Shown& s) { return s.prop == it->first; });
    it = !shown || ++it->second > kRestFrames ? moving_.erase(it) : std::next(it);
  }
  // Nothing came, went or moved, and nothing was moving: the batches stand as they are.
  if (!changed && moving_.empty() && moved_.shown.empty()) return;
  size_t still = 0, inMotion = 0;
  for (const Shown& s : all_) {
    if (moving_.contains(s.prop)) {
      CopyInto(inMotion_, inMotion++, s);
    } else {
      CopyInto(still_, still++, s);
    }
  }
  still_.resize(still);
  inMotion_.resize(inMotion);
  if (still_ != kept_.shown) {
    Gather(kept_, still_);
    ++gathers_;
    Changed();
  }
  if (inMotion_ != moved_.shown) Gather(moved_, inMotion_);
}

void RoomProps::Gather(Gathered& into, std::vector<Shown>& props) {
  // The same props in the same order keep their triangles and vertex count: only the vertices are placed
  // anew, as the moving ones are at every frame (in a batch that has kept its mesh; the still one is made
  // again whole).
  if (!std::ranges::equal(into.shown, props, {}, &Shown::file, &Shown::file)) into.remesh = true;
  std::swap(into.shown, props);
  into.placePending = true;
}

void RoomProps::Place(Gathered& into) {
  const bool sameMeshes = !into.remesh && !into.pending.indices.empty();
  into.placePending = false;
  into.remesh = false;
  if (sameMeshes) {
    engine::SceneryVertex* out = into.pending.vertices.data();
    for (const Shown& s : into.shown) {
      const PropMesh& mesh = *Mesh(s.file);
      PlaceVertices(mesh, s.placement, s.tint, out);
      out += mesh.vertices.size();
    }
    return;
  }
  // Cleared, not freed: a kept mesh is made again in the room the last one took.
  into.pending.vertices.clear();
  into.pending.indices.clear();
  size_t vertices = 0, indices = 0;
  for (const Shown& s : into.shown) {
    const PropMesh& mesh = *Mesh(s.file);
    vertices += mesh.vertices.size();
    indices += mesh.indices.size();
  }
  into.pending.vertices.reserve(vertices);
  into.pending.indices.reserve(indices);
  for (const Shown& s : into.shown) AppendPlaced(*Mesh(s.file), s.placement, into.pending, s.tint);
}

void RoomProps::Draw(Gathered& gathered, const engine::WorldPass& pass) {
  if (!renderer_) renderer_ = std::make_unique<engine::SceneryRenderer>();
  if (gathered.placePending) {
    Place(gathered);
    // The camera never turns, so faces it cannot see are left out until the props change.
    gathered.batch.Rebuild(gathered.pending.vertices, gathered.pending.indices, pass.camera.forward, kCullSquare);
    if (!gathered.keepsStorage) {
      gathered.pending = {};
      gathered.batch.ReleaseWorkspace();
    }
  }
}

void RoomProps::DrawWorld(const engine::WorldPass& pass) {
  Draw(kept_, pass);
  trianglesDrawn_ = kept_.batch.Draw(*renderer_, pass.camera, pass.light);
}

void RoomProps::DrawMoving(const engine::WorldPass& pass) {
  if (moved_.shown.empty()) return;
  Draw(moved_, pass);
  moved_.batch.Draw(*renderer_, pass.camera, pass.light);
}

MovingRoomProps::MovingRoomProps(RoomProps& props) : props_(props) { drawOrder = props.drawOrder; }

}  // namespace paw::scenes
