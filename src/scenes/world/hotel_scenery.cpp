#include "scenes/world/hotel_scenery.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <glm/geometric.hpp>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/model/model_file.h"
#include "game/core/game_manager.h"

namespace paw::scenes {
namespace {

// The squares the scenery is culled by: about a room across, so a close view draws few of them.
constexpr float kCullSquare = 10;
// Workers that decode a level's pieces at once: the machine's cores, up to this many.
constexpr unsigned kMostDecoders = 4;

void Append(const engine::Model& model, const engine::ModelPart& part, glm::vec3 origin,
            std::vector<engine::SceneryVertex>& vertices, std::vector<uint32_t>& indices) {
  const engine::ModelLod& lod = model.lods.front();
  // A part's vertices are one run of the piece's, from its lowest index to its highest.
  uint32_t low = UINT32_MAX, high = 0;
  for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
    low = std::min<uint32_t>(low, lod.indices[i]);
    high = std::max<uint32_t>(high, lod.indices[i]);
  }
  if (part.indexCount == 0) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  for (uint32_t v = low; v <= high; ++v) {
    const engine::ModelVertex& from = lod.vertices[v];
    vertices.push_back({engine::RestPosition(from) * model.scale + origin, from.overlay});
  }
  for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i)
    indices.push_back(base + lod.indices[i] - low);
}

// A street lamp's globe: half a unit across, 4.5 units up, lit pale yellow.
constexpr float kLampLow = 4.0f, kLampHigh = 5.0f;
constexpr uint8_t kFullGlow = 255, kLampRed = 235, kLampGreen = 215;
constexpr float kLampReach = 1.2f;  // vertices this close to a globe's middle belong to it

}  // namespace

std::vector<glm::vec3> FindLamps(const std::vector<engine::SceneryVertex>& propVertices) {
  struct Globe {
    glm::vec3 sum{0};
    int count = 0;
    glm::vec3 Centre() const { return sum / static_cast<float>(count); }
  };
  std::vector<Globe> globes;  // few: the filter passes only the globes' own vertices
  for (const engine::SceneryVertex& v : propVertices) {
    if (v.colour[3] != kFullGlow || v.colour[0] < kLampRed || v.colour[1] < kLampGreen) continue;
    if (v.position.y < kLampLow || v.position.y > kLampHigh) continue;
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

int HotelLevelFor(int prestige) { return std::clamp(prestige, 1, kHotelLevels); }

HotelLevelMeshes ReadHotelLevel(const std::filesystem::path& folder, int level) {
  const std::filesystem::path list = folder / ("level-" + std::to_string(level) + ".pieces");
  std::ifstream in(list);
  if (!in) throw std::runtime_error("the hotel's level list is missing: " + list.string());
  struct Piece {
    std::filesystem::path file;
    float x = 0, z = 0;
    engine::Model model;
  };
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
  // The pieces decode side by side, each worker on its own pieces; the first failure is thrown afterwards.
  std::atomic<size_t> next{0};
  std::vector<std::exception_ptr> failures(pieces.size());
  const auto decode = [&] {
    for (size_t i = next++; i < pieces.size(); i = next++) {
      try {
        pieces[i].model = engine::ReadModel(pieces[i].file.string());
      } catch (...) {
        failures[i] = std::current_exception();
      }
    }
  };
  const unsigned decoders = std::clamp(std::thread::hardware_concurrency(), 1u, kMostDecoders);
  std::vector<std::thread> workers;
  for (unsigned i = 1; i < decoders && i < pieces.size(); ++i) workers.emplace_back(decode);
  decode();
  for (std::thread& worker : workers) worker.join();
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);

  HotelLevelMeshes meshes;
  for (const Piece& piece : pieces) {
    const engine::Model& model = piece.model;
    if (model.lods.empty()) throw std::runtime_error(piece.file.string() + " has no mesh");
    for (const engine::ModelPart& part : model.lods.front().parts) {
      if (part.name == "ground")
        Append(model, part, {piece.x, 0, piece.z}, meshes.groundVertices, meshes.groundIndices);
      else
        Append(model, part, {piece.x, 0, piece.z}, meshes.propVertices, meshes.propIndices);
    }
    ++meshes.pieces;
  }
  meshes.lamps = FindLamps(meshes.propVertices);
  return meshes;
}

HotelScenery::HotelScenery(std::filesystem::path folder, const GameManager* hub)
    : folder_(std::move(folder)), hub_(hub) {
  still = true;
}

void HotelScenery::Start() {
  followedPrestige_ = hub_ ? hub_->economy.currentPrestige : 1;
  if (shownLevel_ == 0) ShowLevel(HotelLevelFor(followedPrestige_));
  const int next = shownLevel_ + 1;
  if (shownLevel_ > 0 && next <= kHotelLevels) {
    readAhead_ = std::async(std::launch::async, &ReadHotelLevel, folder_, next);
    readAheadLevel_ = next;
  }
}

void HotelScenery::Update(float) {
  // A renovation (or a developer's grant) changes the level while the scene runs.
  if (hub_ && hub_->economy.currentPrestige != followedPrestige_) {
    followedPrestige_ = hub_->economy.currentPrestige;
    ShowLevel(HotelLevelFor(followedPrestige_));
  }
}

void HotelScenery::ShowLevel(int level) {
  if (level == readAheadLevel_ && readAhead_.valid()) {
    readAheadLevel_ = 0;
    try {
      pending_ = readAhead_.get();
      lamps_ = pending_.lamps;
      shownLevel_ = level;
      uploadPending_ = true;
      Changed();
      return;
    } catch (const std::exception& failure) {
      spdlog::warn("the hotel's level {} could not be read ahead: {}", level, failure.what());
    }
  }
  try {
    pending_ = ReadHotelLevel(folder_, level);
  } catch (const std::exception& failure) {
    // A missing bake leaves the world empty, not the game stopped.
    spdlog::error("the hotel's level {} cannot be shown: {}", level, failure.what());
    pending_ = {};
  }
  lamps_ = pending_.lamps;
  shownLevel_ = level;
  uploadPending_ = true;
  Changed();
}

void HotelScenery::DrawWorld(const engine::WorldPass& pass) {
  if (!renderer_) renderer_ = std::make_unique<engine::SceneryRenderer>();
  if (uploadPending_) {
    // The camera never turns, so faces it cannot see are left out for good.
    ground_ = engine::SceneryBatch(pending_.groundVertices, pending_.groundIndices, pass.camera.forward, kCullSquare);
    props_ = engine::SceneryBatch(pending_.propVertices, pending_.propIndices, pass.camera.forward, kCullSquare);
    pending_ = {};
    uploadPending_ = false;
  }
  trianglesDrawn_ =
      ground_.Draw(*renderer_, pass.camera, pass.light) + props_.Draw(*renderer_, pass.camera, pass.light);
}

}  // namespace paw::scenes
