#include "scenes/world/hotel_scenery.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <fstream>
#include <glm/geometric.hpp>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/model/model_file.h"
#include "engine/scene/camera.h"
#include "engine/scene/transform.h"
#include "game/core/game_manager.h"
#include "game/world/wall_manager.h"

namespace paw::scenes {
namespace {

// The squares the scenery is culled by: about a room across, so a close view draws few of them.
constexpr float kCullSquare = 10;
// Seconds after the start before the next level is read ahead: the first frames have the machine to themselves.
constexpr float kReadAheadDelay = 1;
// Workers that decode a level's pieces at once: the machine's cores, up to this many.
constexpr unsigned kMostDecoders = 4;

// Where a piece's parts go: the ground or the props, each part's vertices and triangles in world units.
struct PieceMeshes {
  engine::LargeVector<engine::SceneryVertex> groundVertices, propVertices;
  engine::LargeVector<uint32_t> groundIndices, propIndices;
};

void Append(const engine::Model& model, const engine::ModelPart& part, glm::vec3 origin, const WallPaint* paint,
            engine::LargeVector<engine::SceneryVertex>& vertices, engine::LargeVector<uint32_t>& indices) {
  const engine::ModelLod& lod = model.lods.front();
  // A part's vertices are one run of the piece's, from its lowest index to its highest.
  uint32_t low = UINT32_MAX, high = 0;
  for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
    low = std::min<uint32_t>(low, lod.indices[i]);
    high = std::max<uint32_t>(high, lod.indices[i]);
  }
  if (part.indexCount == 0) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.reserve(vertices.size() + (high - low + 1));
  for (uint32_t v = low; v <= high; ++v) {
    const engine::ModelVertex& from = lod.vertices[v];
    vertices.push_back({engine::RestPosition(from) * model.scale + origin, PaintedColour(from, paint)});
  }
  indices.reserve(indices.size() + part.indexCount);
  for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
    indices.push_back(base + lod.indices[i] - low);
}

// Adds one piece's vertices and triangles after those already there.
void Join(const engine::LargeVector<engine::SceneryVertex>& pieceVertices,
          const engine::LargeVector<uint32_t>& pieceIndices, engine::LargeVector<engine::SceneryVertex>& vertices,
          engine::LargeVector<uint32_t>& indices) {
  const auto base = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), pieceVertices.begin(), pieceVertices.end());
  for (uint32_t i : pieceIndices) indices.push_back(base + i);
}

// A stamped vertex's paint group, from its paint's last component (0 for none, and in files baked before
// the stamps).
int PaintGroupOf(const engine::ModelVertex& vertex) {
  const float group = engine::FromHalf(vertex.paint[3]);
  return group >= 1 && group < kPaintGroups ? static_cast<int>(std::lround(group)) : 0;
}

// A street lamp's globe: half a unit across, 4.5 units up, lit pale yellow.
constexpr float kLampLow = 4.0f, kLampHigh = 5.0f;
constexpr uint8_t kFullGlow = 255, kLampRed = 235, kLampGreen = 215;
constexpr float kLampReach = 1.2f;  // vertices this close to a globe's middle belong to it

bool OnALampGlobe(const engine::SceneryVertex& v) {
  return v.colour[3] == kFullGlow && v.colour[0] >= kLampRed && v.colour[1] >= kLampGreen && v.position.y >= kLampLow &&
         v.position.y <= kLampHigh;
}

}  // namespace

std::vector<glm::vec3> FindLamps(std::span<const engine::SceneryVertex> propVertices) {
  struct Globe {
    glm::vec3 sum{0};
    int count = 0;
    glm::vec3 Centre() const { return sum / static_cast<float>(count); }
  };
  std::vector<Globe> globes;  // few: the filter passes only the globes' own vertices
  for (const engine::SceneryVertex& v : propVertices) {
    if (!OnALampGlobe(v)) continue;
    auto near = std::find_if(globes.begin(), globes.end(),
                             [&](const Globe& g) { return glm::distance(g.Centre(), v.position) < kLampReach; });
    if (near == globes.end()) near = globes.insert(globes.end(), Globe{});
    near->sum += v.position;
    ++near->count;
  }
  std::vector<glm::vec3> lamps;
  lamps.reserve(globes.size());
  for (const Globe& g : globes) lamps.push_back(g.Centre());
  return lamps;
}

std::array<uint8_t, 4> PaintedColour(const engine::ModelVertex& vertex, const WallPaint* paint) {
  const int group = paint ? PaintGroupOf(vertex) : 0;
  if (group == 0) return vertex.overlay;
  std::array<uint8_t, 4> colour = vertex.overlay;
  const glm::vec3& theme = (*paint)[static_cast<size_t>(group)];
  for (int c = 0; c < 3; ++c) {
    const float lit = engine::FromHalf(vertex.paint[c]) * theme[c] + vertex.overlay[c] / 255.0f;
    colour[c] = static_cast<uint8_t>(std::lround(std::clamp(lit, 0.0f, 1.0f) * 255));
  }
  return colour;
}

int HotelLevelFor(int prestige) { return std::clamp(prestige, 1, kHotelLevels); }

namespace {

// One piece of a level's list: its file, where it stands, and its parts once read.
struct Piece {
  std::filesystem::path file;
  float x = 0, z = 0;
  PieceMeshes meshes;
};

// Runs `work` on every piece, side by side on a few workers, each on its own pieces; the first failure, in
// the list's order, is thrown afterwards.
template <typename Work>
void EachPiece(std::vector<Piece>& pieces, const Work& work) {
  std::atomic<size_t> next{0};
  std::vector<std::exception_ptr> failures(pieces.size());
  const auto run = [&] {
    for (size_t i = next++; i < pieces.size(); i = next++) {
      try {
        work(i);
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  const unsigned decoders = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < decoders && i < pieces.size(); ++i) workers.emplace_back(run);
  run();
  for (std::thread& worker : workers) worker.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
}

// The level's list, and each piece decoded and moved to its place (a level is a million vertices).
std::vector<Piece> ReadPieces(const std::filesystem::path& folder, int level, const WallPaint* paint) {
  const std::filesystem::path list = folder / ("level-" + std::to_string(level) + ".pieces");
  std::ifstream in(list);
  if (!in) throw std::runtime_error("the hotel's level list is missing: " + list.string());
  std::vector<Piece> pieces;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    std::string name;
    Piece& piece = pieces.emplace_back();
    if (!(fields >> name >> piece.x >> piece.z))
      throw std::runtime_error(list.string() + ": a line is not 'file x z': " + line);
    piece.file = folder / name;
  }
  EachPiece(pieces, [&pieces, paint](size_t i) {
    const engine::Model model = engine::ReadModel(pieces[i].file.string());
    if (model.lods.empty()) throw std::runtime_error(pieces[i].file.string() + " has no mesh");
    PieceMeshes& out = pieces[i].meshes;
    const glm::vec3 origin{pieces[i].x, 0, pieces[i].z};
    for (const engine::ModelPart& part : model.lods.front().parts) {
      if (part.name == "ground")
        Append(model, part, origin, paint, out.groundVertices, out.groundIndices);
      else
        Append(model, part, origin, paint, out.propVertices, out.propIndices);
    }
  });
  return pieces;
}

}  // namespace

HotelLevelMeshes ReadHotelLevel(const std::filesystem::path& folder, int level, const WallPaint* paint) {
  std::vector<Piece> pieces = ReadPieces(folder, level, paint);
  HotelLevelMeshes meshes;
  size_t groundVertices = 0, groundIndices = 0, propVertices = 0, propIndices = 0;
  for (const Piece& piece : pieces) {
    groundVertices += piece.meshes.groundVertices.size();
    groundIndices += piece.meshes.groundIndices.size();
    propVertices += piece.meshes.propVertices.size();
    propIndices += piece.meshes.propIndices.size();
  }
  meshes.groundVertices.reserve(groundVertices);
  meshes.groundIndices.reserve(groundIndices);
  meshes.propVertices.reserve(propVertices);
  meshes.propIndices.reserve(propIndices);
  for (Piece& piece : pieces) {
    Join(piece.meshes.groundVertices, piece.meshes.groundIndices, meshes.groundVertices, meshes.groundIndices);
    Join(piece.meshes.propVertices, piece.meshes.propIndices, meshes.propVertices, meshes.propIndices);
    piece.meshes = {};
    ++meshes.pieces;
  }
  meshes.lamps = FindLamps(meshes.propVertices);
  return meshes;
}

PreparedHotelLevel PrepareHotelLevel(const std::filesystem::path& folder, int level, glm::vec3 viewDirection,
                                     const WallPaint* paint) {
  std::vector<Piece> pieces = ReadPieces(folder, level, paint);
  // Each piece is culled and sorted into its squares on the workers too; only the joining is left here.
  std::vector<engine::PreparedScenery> ground(pieces.size()), props(pieces.size());
  std::vector<std::vector<engine::SceneryVertex>> globes(pieces.size());
  EachPiece(pieces, [&](size_t i) {
    PieceMeshes& piece = pieces[i].meshes;
    ground[i] = engine::PrepareScenery(piece.groundVertices, piece.groundIndices, viewDirection, kCullSquare);
    props[i] = engine::PrepareScenery(piece.propVertices, piece.propIndices, viewDirection, kCullSquare);
    std::copy_if(piece.propVertices.begin(), piece.propVertices.end(), std::back_inserter(globes[i]), OnALampGlobe);
    piece = {};
  });
  PreparedHotelLevel prepared;
  prepared.ground = engine::JoinScenery(ground);
  prepared.props = engine::JoinScenery(props);
  std::vector<engine::SceneryVertex> lampVertices;
  for (const auto& piece : globes) lampVertices.insert(lampVertices.end(), piece.begin(), piece.end());
  prepared.lamps = FindLamps(lampVertices);
  prepared.viewDirection = viewDirection;
  return prepared;
}

HotelScenery::HotelScenery(std::filesystem::path folder, const GameManager* hub, const WallManager* walls)
    : folder_(std::move(folder)), hub_(hub), walls_(walls) {
  still = true;
}

PreparedHotelLevel HotelScenery::ReadLevel(const std::filesystem::path& folder, int level, glm::vec3 viewDirection,
                                           const std::optional<WallPaint>& paint) {
  try {
    const WallPaint* painted = paint ? &*paint : nullptr;
    if (viewDirection != glm::vec3(0)) return PrepareHotelLevel(folder, level, viewDirection, painted);
    // No view yet: the lamps now, the scenery at the first draw.
    PreparedHotelLevel unprepared;
    unprepared.lamps = ReadHotelLevel(folder, level).lamps;
    return unprepared;
  } catch (const std::exception& failure) {
    // A missing bake leaves the world empty, not the game stopped.
    spdlog::error("the hotel's level {} cannot be shown: {}", level, failure.what());
    return {};
  }
}

std::optional<WallPaint> HotelScenery::PaintFor(int level) const {
  if (walls_ == nullptr) return std::nullopt;
  if (walls_->Applied() >= 0) return walls_->Paint();
  return walls_->PaintOf(level - 1);
}

bool HotelScenery::Painted() const {
  return walls_ == nullptr || walls_->Applied() < 0 || shownPaint_ == walls_->Paint();
}

void HotelScenery::Awake() {
  // The hub, which wakes before the world, has read the save: its renovation level is known, and its theme
  // applied.
  if (const engine::Camera* camera = engine::Camera::Main()) viewDirection_ = camera->GetTransform().Forward();
  followedPrestige_ = hub_ ? hub_->economy.currentPrestige : 1;
  const int level = HotelLevelFor(followedPrestige_);
  shownPaint_ = PaintFor(level);
  firstRead_ =
      std::async(std::launch::async, [folder = folder_, level, direction = viewDirection_, paint = shownPaint_] {
        return ReadLevel(folder, level, direction, paint);
      });
  shownLevel_ = level;
  Changed();
}

void HotelScenery::Settle() const {
  if (!firstRead_.valid()) return;
  pending_ = firstRead_.get();
  lamps_ = pending_.lamps;
  uploadPending_ = true;
}

const std::vector<glm::vec3>& HotelScenery::Lamps() const {
  Settle();
  return lamps_;
}

void HotelScenery::ReadAhead() {
  const int next = shownLevel_ + 1;
  if (shownLevel_ > 0 && next <= kHotelLevels && viewDirection_ != glm::vec3(0)) {
    // The renovation to the next level applies that level's theme.
    readAheadPaint_ = walls_ ? walls_->PaintOf(next - 1) : std::nullopt;
    readAhead_ =
        std::async(std::launch::async, [folder = folder_, next, direction = viewDirection_, paint = readAheadPaint_] {
          return ReadLevel(folder, next, direction, paint);
        });
    readAheadLevel_ = next;
  }
}

void HotelScenery::Update(float dt) {
  sinceStart_ += dt;
  if (sinceStart_ >= kReadAheadDelay && readAheadLevel_ == 0 && !readAhead_.valid() && shownLevel_ < kHotelLevels)
    ReadAhead();
  // A renovation (or a developer's grant) changes the level while the scene runs.
  if (hub_ && hub_->economy.currentPrestige != followedPrestige_) {
    followedPrestige_ = hub_->economy.currentPrestige;
    ShowLevel(HotelLevelFor(followedPrestige_));
  }
  FollowTheme();
}

void HotelScenery::FollowTheme() {
  if (firstRead_.valid()) return;  // the first read lands first
  if (repaint_.valid()) {
    if (repaint_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    PreparedHotelLevel repainted = repaint_.get();
    // A level shown meanwhile was read with the theme of its own time.
    if (repaintLevel_ == shownLevel_) {
      pending_ = std::move(repainted);
      lamps_ = pending_.lamps;
      shownPaint_ = repaintPaint_;
      uploadPending_ = true;
      Changed();
    }
  }
  if (walls_ == nullptr || walls_->Applied() < 0 || shownPaint_ == walls_->Paint()) return;
  // Only the colours change, but the level is read again whole on a worker: the prepared copy is not kept
  // once uploaded, and a read costs the frames nothing.
  repaintLevel_ = shownLevel_;
  repaintPaint_ = walls_->Paint();
  repaint_ =
      std::async(std::launch::async, [folder = folder_, level = repaintLevel_, direction = viewDirection_,
                                      paint = repaintPaint_] { return ReadLevel(folder, level, direction, paint); });
}

void HotelScenery::ShowLevel(int level) {
  Settle();  // a first read still running must not land over this level
  if (level == readAheadLevel_ && readAhead_.valid()) {
    readAheadLevel_ = 0;
    try {
      pending_ = readAhead_.get();
      lamps_ = pending_.lamps;
      shownLevel_ = level;
      shownPaint_ = readAheadPaint_;
      uploadPending_ = true;
      Changed();
      return;
    } catch (const std::exception& failure) {
      spdlog::warn("the hotel's level {} could not be read ahead: {}", level, failure.what());
    }
  }
  shownPaint_ = PaintFor(level);
  pending_ = ReadLevel(folder_, level, viewDirection_, shownPaint_);
  lamps_ = pending_.lamps;
  shownLevel_ = level;
  uploadPending_ = true;
  Changed();
}

void HotelScenery::DrawWorld(const engine::WorldPass& pass) {
  if (!renderer_) renderer_ = std::make_unique<engine::SceneryRenderer>();
  Settle();
  if (uploadPending_) {
    // The camera never turns, so faces it cannot see are left out for good; a level prepared for another
    // view (or for none) is prepared again for this one.
    if (pending_.viewDirection != pass.camera.forward) {
      viewDirection_ = pass.camera.forward;
      pending_ = ReadLevel(folder_, shownLevel_, viewDirection_, shownPaint_);
      lamps_ = pending_.lamps;
    }
    ground_ = engine::SceneryBatch(pending_.ground);
    props_ = engine::SceneryBatch(pending_.props);
    pending_ = {};
    uploadPending_ = false;
  }
  trianglesDrawn_ =
      ground_.Draw(*renderer_, pass.camera, pass.light) + props_.Draw(*renderer_, pass.camera, pass.light);
}

}  // namespace paw::scenes
