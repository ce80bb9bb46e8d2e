#include "scenes/world/hotel_effects.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/world/camera_controller.h"
#include "game/world/clouds.h"
#include "game/world/day_night.h"
#include "game/world/weather.h"
#include "scenes/world/hotel_scenery.h"

namespace paw::scenes {
namespace {

// The atlas: three square cells side by side — a rain streak, a snowflake, the light ray's soft beam.
constexpr int kCell = 64, kCells = 3;
constexpr int kRainCell = 0, kSnowCell = 1, kRayCell = 2;
// Rain is a clear blue, deeper than the pale floors and lawn, so that it reads over them by day too.
const glm::vec4 kRainColour{0.56f, 0.68f, 0.96f, 0.95f};
const glm::vec4 kSnowColour{1.0f, 1.0f, 1.0f, 0.95f};
const glm::vec4 kRayColour{1.0f, 0.97f, 0.86f, 0.42f};
constexpr float kRaySize = 26;
const glm::vec3 kHaloColour{1.0f, 0.88f, 0.6f};
constexpr float kHaloSize = 4.5f;
constexpr float kCloudShadow = 0.13f;
// Above the raised floors, pavements and every layer on them, so a shadow falls on all of them; what stands
// taller hides the shadow behind it, as it would.
constexpr float kCloudShadowHeight = 0.3f;
constexpr float kRayTurn = 32;  // degrees clockwise: the beams fall from the upper left

engine::UvRect Cell(int cell) {
  return {{static_cast<float>(cell) / kCells, 0}, {static_cast<float>(cell + 1) / kCells, 1}};
}

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Coverage 0..1 of each cell's pixel, u and v in -1..1 across the cell.
float Coverage(int cell, float u, float v) {
  switch (cell) {
    case kRainCell:  // a thin streak, brightest at its foot
      return (1 - Smooth(0.04f, 0.13f, std::abs(u))) * (1 - Smooth(0.6f, 1.0f, std::abs(v))) *
             (0.45f + 0.55f * (1 - v) / 2);
    case kSnowCell:  // a soft round flake
      return 1 - Smooth(0.3f, 0.85f, std::sqrt(u * u + v * v));
    default: {  // three beams of sunlight side by side, fading at their ends
      const float beams = (1 - Smooth(0.02f, 0.12f, std::abs(u + 0.42f))) * 0.6f +
                          (1 - Smooth(0.03f, 0.2f, std::abs(u))) +
                          (1 - Smooth(0.02f, 0.1f, std::abs(u - 0.36f))) * 0.45f;
      return std::min(1.0f, beams) * (1 - Smooth(0.2f, 1.0f, std::abs(v)));
    }
  }
}

std::unique_ptr<engine::Texture> MakeAtlas() {
  std::vector<uint8_t> pixels(static_cast<size_t>(kCell) * kCells * kCell * 4);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell * kCells; ++x) {
      const int cell = x / kCell;
      const float u = (static_cast<float>(x % kCell) + 0.5f) / kCell * 2 - 1;
      const float v = (static_cast<float>(y) + 0.5f) / kCell * 2 - 1;
      const auto a = static_cast<uint8_t>(std::lround(255 * Coverage(cell, u, v)));
      uint8_t* p = &pixels[(static_cast<size_t>(y) * kCell * kCells + x) * 4];
      p[0] = p[1] = p[2] = p[3] = a;  // white, premultiplied
    }
  return std::make_unique<engine::Texture>(kCell * kCells, kCell, engine::TextureFormat::Rgba8, pixels.data());
}

}  // namespace

HotelEffects::HotelEffects(const Weather& weather, const CameraController& camera, const PostProcessingManager& day,
                           const HotelScenery& scenery, const CloudManager& clouds)
    : weather_(&weather), camera_(&camera), day_(&day), scenery_(&scenery), clouds_(&clouds) {
  drawOrder = 100;
}

void HotelEffects::DrawWorld(const engine::WorldPass& pass) {
  // The clouds' shadows fade with the daylight.
  blobs_.clear();
  const float daylight = 1 - day_->Night();
  if (daylight > 0.01f)
    for (const engine::Transform* cloud : clouds_->clouds) {
      const glm::vec3 at = cloud->Position();
      const glm::vec3 size = cloud->LossyScale();
      blobs_.push_back(
          {{at.x, kCloudShadowHeight, at.z}, {size.x, size.z}, cloud->EulerAngles().y, kCloudShadow * daylight});
    }
  if (!blobs_.empty()) {
    if (!shadows_) shadows_ = std::make_unique<engine::BlobRenderer>();
    shadows_->Draw(blobs_, pass.camera);
  }
  particles_.clear();
  if (day_->streetLightsOn && day_->streetLightAlpha > 0.01f) {
    const glm::vec4 colour(kHaloColour, day_->streetLightAlpha);
    for (glm::vec3 lamp : scenery_->Lamps()) particles_.push_back({lamp, kHaloSize, colour, 0, Cell(kSnowCell)});
  }
  if (camera_->godRay && camera_->godRayAlpha > 0.01f) {
    glm::vec4 colour = kRayColour;
    colour.a *= camera_->godRayAlpha;
    particles_.push_back({camera_->godRay->Position(), kRaySize, colour, kRayTurn, Cell(kRayCell)});
  }
  for (const engine::Transform* drop : weather_->drops) {
    if (!drop->GetObject().ActiveInHierarchy()) continue;
    const WeatherDrop* d = drop->GetObject().GetComponent<WeatherDrop>();
    if (!d || d->alpha <= 0.01f) continue;
    const bool snow = d->sprite == WeatherDrop::kSnow;
    glm::vec4 colour = snow ? kSnowColour : kRainColour;
    colour.a *= d->alpha;
    particles_.push_back({drop->Position(), drop->LossyScale().x, colour, 0, Cell(snow ? kSnowCell : kRainCell)});
  }
  if (particles_.empty()) return;
  if (!renderer_) renderer_ = std::make_unique<engine::ParticleRenderer>();
  if (!atlas_) atlas_ = MakeAtlas();
  renderer_->Draw(particles_, pass.camera, *atlas_);
}

}  // namespace paw::scenes
