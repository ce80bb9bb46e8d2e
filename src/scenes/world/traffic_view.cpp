/*
 * Turns the car manager's state into draw calls once a frame. DrawWorld asks VehicleOf for each
 * street's current look, which is read and cut into parts on first request and then cached.
 * DrawCar draws the body at once but only queues its shadow and halos. The queues are emptied at
 * the start of a frame and drawn after both bodies, shadows first, then halos and exhaust puffs
 * together with one texture.
 */
#include "scenes/world/traffic_view.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/model/model_file.h"
#include "game/world/car_manager.h"
#include "game/world/car_rules.h"
#include "game/world/day_night.h"

namespace paw::scenes {
namespace {

constexpr int kDrawOrder = 45;  // over the scenery, under the guests
constexpr float kDoorOpenDegrees = 70;
// A vertex whose fourth overlay byte has this value is taken as part of a lamp.
constexpr uint8_t kFullGlow = 255;
constexpr float kHeadlightFront = 0.35f;  // of the length ahead of the middle, where the headlamps are
constexpr float kHaloSize = 2.6f, kHaloAhead = 0.9f;
constexpr glm::vec3 kHaloColour{1.0f, 0.93f, 0.72f};
constexpr float kPuffSize = 2.4f, kPuffAlpha = 0.85f;
constexpr glm::vec3 kPuffColour{0.93f, 0.93f, 0.95f};
// The shadow reaches past the body on every side, most on the side away from the sun, so that it shows around
// a car seen from above; half across and beyond each end, in units, and its shift on the ground (x, z).
constexpr float kShadowWidth = 2.7f, kShadowBeyond = 1.5f;
constexpr glm::vec2 kShadowShift{0.2f, -0.7f};
constexpr float kShadowAlpha = 0.62f;
constexpr int kHaloPixels = 64;

// Paints a round spot that fades with the square of the distance left to the rim: half way out
// alpha is 255 * 0.25, rounded to 64.
std::unique_ptr<engine::Texture> MakeHalo() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kHaloPixels) * kHaloPixels * 4);
  for (int y = 0; y < kHaloPixels; ++y)
    for (int x = 0; x < kHaloPixels; ++x) {
      // Samples at pixel centres, so the 64 columns run evenly from -0.984 to 0.984 and the spot
      // is symmetrical.
      const float u = (static_cast<float>(x) + 0.5f) / kHaloPixels * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / kHaloPixels * 2 - 1;
      // The corners lie about 1.39 from the middle. Without the limit, squaring 1 - r would make
      // them light up again, to about 39.
      const float r = std::min(1.0f, std::sqrt(u * u + v * v));
      const auto a = static_cast<uint8_t>(std::lround(255 * (1 - r) * (1 - r)));
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kHaloPixels + x) * 4];
      p[0] = p[1] = p[2] = p[3] = a;  // white, premultiplied
    }
  return std::make_unique<engine::Texture>(kHaloPixels, kHaloPixels, engine::TextureFormat::Rgba8, pixels.data());
}

}  // namespace

TrafficLayer::TrafficLayer(std::filesystem::path props, const CarManager& cars, const PostProcessingManager* day)
    : props_(std::move(props)), cars_(cars), day_(day) {
  drawOrder = kDrawOrder;
}

TrafficLayer::~TrafficLayer() = default;

// Returns null for an empty look or one that failed to load. A failure is cached as null as well,
// so its file is tried and its warning logged only once. Entries are never erased and each vehicle
// has its own allocation, so the pointer holds as long as the layer.
const TrafficLayer::Vehicle* TrafficLayer::VehicleOf(const std::string& look) {
  if (look.empty()) return nullptr;
  auto found = vehicles_.find(look);
  if (found != vehicles_.end()) return found->second.get();
  std::unique_ptr<Vehicle> vehicle;
  try {
    const engine::Model model = engine::ReadModel((props_ / (look + ".prop")).string());
    if (model.lods.empty()) throw std::runtime_error("no mesh");
    const engine::ModelLod& lod = model.lods.front();
    vehicle = std::make_unique<Vehicle>();
    // Each vertex follows one bone: one mesh a bone, its vertices about the bone's pivot.
    std::vector<std::vector<engine::SceneryVertex>> vertices(model.bones.size());
    std::vector<std::vector<uint32_t>> indices(model.bones.size());
    // Maps a vertex number in the model to its number in the bone's own mesh; a vertex used by
    // triangles of two bones is copied into both.
    std::vector<std::map<uint16_t, uint32_t>> remap(model.bones.size());
    // Both ends start at the origin, so the length always takes it in: a body from z 1 to z 3
    // would count as 3 long.
    float front = 0, back = 0;
    for (const engine::ModelVertex& v : lod.vertices) {
      const float z = engine::RestPosition(v).z * model.scale;
      front = std::max(front, z);
      back = std::min(back, z);
    }
    vehicle->length = front - back;
    glm::vec3 lampSum[2]{glm::vec3(0), glm::vec3(0)};
    int lampCount[2]{0, 0};
    for (size_t i = 0; i + 2 < lod.indices.size(); i += 3) {
      // The first corner's bone takes the whole triangle, and a bone number past the end falls
      // back to the last bone.
      const size_t bone = std::min<size_t>(lod.vertices[lod.indices[i]].skin[0], model.bones.size() - 1);
      const glm::vec3 pivot = model.bones[bone].pivot * model.scale;
      for (size_t k = 0; k < 3; ++k) {
        const uint16_t index = lod.indices[i + k];
        auto [slot, added] = remap[bone].try_emplace(index, static_cast<uint32_t>(vertices[bone].size()));
        if (added) {
          const engine::ModelVertex& from = lod.vertices[index];
          const glm::vec3 rest = engine::RestPosition(from) * model.scale;
          // Stored relative to the pivot, so that DrawCar can turn the part about its joint and
          // then move it back into place.
          vertices[bone].push_back({rest - pivot, from.overlay});
          // Only glowing vertices well forward count, which leaves out tail lamps. With the front
          // at z 2 the limit is 0.7. Sitting inside the added check, this counts a vertex once per
          // bone, however many triangles share it.
          if (from.overlay[3] == kFullGlow && rest.z > front * kHeadlightFront) {
            const int side = rest.x > 0 ? 1 : 0;
            lampSum[side] += rest;
            ++lampCount[side];
          }
        }
        indices[bone].push_back(slot->second);
      }
    }
    // Each side's headlight is the mean of its lamp vertices; a side without any gets none, which
    // also avoids dividing by zero.
    for (int side = 0; side < 2; ++side)
      if (lampCount[side] > 0) vehicle->headlights.push_back(lampSum[side] / static_cast<float>(lampCount[side]));
    for (size_t bone = 0; bone < model.bones.size(); ++bone) {
      if (indices[bone].empty()) continue;
      Part part;
      part.pivot = model.bones[bone].pivot * model.scale;
      const std::string& name = model.bones[bone].name;
      if (name.rfind("wheel", 0) == 0) {
        part.joint = Joint::Wheel;
        // The model stands on y 0, so the height of a wheel's hub is its radius.
        part.radius = part.pivot.y;
      } else if (name == "door-right" || name == "door-front") {
        part.joint = Joint::DoorRight;
      } else if (name == "door-left") {
        part.joint = Joint::DoorLeft;
      }
      part.mesh = engine::UploadScenery(vertices[bone], indices[bone]);
      vehicle->parts.push_back(std::move(part));
    }
  } catch (const std::exception& failure) {
    spdlog::warn("the vehicle {} cannot be drawn: {}", look, failure.what());
    // The failure may come after some parts were added; dropping them all keeps a half-built
    // vehicle out of the cache.
    vehicle.reset();
  }
  return vehicles_.emplace(look, std::move(vehicle)).first->second.get();
}

void TrafficLayer::DrawCar(const Vehicle& vehicle, glm::vec3 at, float heading, float travelled, float door,
                           const engine::WorldPass& pass) {
  // The model stands on y 0; the traffic's height is the road's lane marker, so the car stands on the road.
  const glm::mat4 place = glm::rotate(glm::translate(glm::mat4(1), {at.x, 0, at.z}), glm::radians(heading), {0, 1, 0});
  for (const Part& part : vehicle.parts) {
    // The joint's turn is multiplied in after this move and so acts first, about the part's own
    // pivot.
    glm::mat4 model = glm::translate(place, part.pivot);
    switch (part.joint) {
      case Joint::Wheel: model = glm::rotate(model, WheelTurn(travelled, part.radius), {1, 0, 0}); break;
      // The door runs from 0, shut, to 1, open: 0.5 swings it by -35 degrees.
      case Joint::DoorRight: model = glm::rotate(model, glm::radians(-kDoorOpenDegrees * door), {0, 1, 0}); break;
      case Joint::DoorLeft:  // the kerb is always on the right
      case Joint::Rigid: break;
    }
    renderer_->Draw(part.mesh, pass.camera, pass.light, model);
  }
  // The shift is in world axes and does not turn with the heading, so shadows fall to the same
  // side on both streets. A car 5 long gets a half length of 2.5 + 1.5 = 4.
  shadows_.push_back({{at.x + kShadowShift.x, 0, at.z + kShadowShift.y},
                      {kShadowWidth, vehicle.length * 0.5f + kShadowBeyond},
                      heading,
                      kShadowAlpha});
  if (pass.light.glow > 0.01f)
    for (glm::vec3 lamp : vehicle.headlights) {
      // The offset is added in model space before placing, so the halo sits ahead of the lamp
      // whichever way the car faces.
      const glm::vec3 ahead = glm::vec3(place * glm::vec4(lamp + glm::vec3(0, 0, kHaloAhead), 1));
      billboards_.push_back({ahead, kHaloSize, glm::vec4(kHaloColour, pass.light.glow), 0, {}});
    }
  ++drawn_;
}

void TrafficLayer::DrawWorld(const engine::WorldPass& pass) {
  if (!renderer_) {
    renderer_ = std::make_unique<engine::SceneryRenderer>();
    blobs_ = std::make_unique<engine::BlobRenderer>();
  }
  drawn_ = 0;
  shadows_.clear();
  billboards_.clear();
  const TrafficModel& traffic = cars_.traffic;
  // The road car drives towards +z, the cross car towards -x.
  if (const Vehicle* road = VehicleOf(cars_.lookHorizontal))
    DrawCar(*road, traffic.road.position, 0, traffic.road.travelled, cars_.DoorOpen(), pass);
  // A turn of -90 degrees about y takes the model's +z to -x. This car's door is always passed as
  // shut.
  if (const Vehicle* cross = VehicleOf(cars_.lookVertical))
    DrawCar(*cross, traffic.cross.position, -90, traffic.cross.travelled, 0, pass);
  if (!shadows_.empty()) blobs_->Draw(shadows_, pass.camera);
  // The exhaust: soft grey puffs, dimmed with the light.
  for (const ExhaustAnimation* exhaust : {&cars_.exhaustHorizontal, &cars_.exhaustVertical})
    for (const ExhaustAnimation::Puff& puff : exhaust->puffs) {
      if (!puff.shown || puff.alpha < 0.01f) continue;
      billboards_.push_back({puff.position,
                             kPuffSize * puff.scale,
                             glm::vec4(kPuffColour * pass.light.tint, puff.alpha * kPuffAlpha),
                             0,
                             {}});
    }
  // With no halos or puffs this returns before the particle renderer and the halo texture are
  // made, so they wait for the first frame that needs them.
  if (billboards_.empty()) return;
  if (!particles_) particles_ = std::make_unique<engine::ParticleRenderer>();
  if (!halo_) halo_ = MakeHalo();
  // The billboards were queued with an empty atlas box; each one shows the whole halo texture,
  // puffs included, so a single draw serves them all.
  for (engine::Particle& halo : billboards_) halo.atlas = {{0, 0}, {1, 1}};
  particles_->Draw(billboards_, pass.camera, *halo_);
}

}  // namespace paw::scenes
