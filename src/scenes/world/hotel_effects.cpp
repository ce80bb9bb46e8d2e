#include "scenes/world/hotel_effects.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "game/world/camera_controller.h"
#include "game/world/weather.h"

namespace paw::scenes {
namespace {

// The atlas: three square cells side by side — a rain streak, a snowflake, the light ray's soft beam.
constexpr int kCell = 64, kCells = 3;
constexpr int kRainCell = 0, kSnowCell = 1, kRayCell = 2;
const glm::vec4 kRainColour{0.82f, 0.9f, 1.0f, 0.75f};
const glm::vec4 kSnowColour{1.0f, 1.0f, 1.0f, 0.95f};
const glm::vec4 kRayColour{1.0f, 0.96f, 0.84f, 0.22f};
constexpr float kRaySize = 26;
constexpr float kRayTurn = 28;  // degrees: the beam falls from the upper left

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
      return (1 - Smooth(0.02f, 0.09f, std::abs(u))) * (1 - Smooth(0.6f, 1.0f, std::abs(v))) *
             (0.45f + 0.55f * (1 - v) / 2);
    case kSnowCell:  // a soft round flake
      return 1 - Smooth(0.3f, 0.85f, std::sqrt(u * u + v * v));
    default:  // a beam across the cell, fading at its ends
      return (1 - Smooth(0.05f, 0.4f, std::abs(u))) * (1 - Smooth(0.3f, 1.0f, std::abs(v)));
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

HotelEffects::HotelEffects(const Weather& weather, const CameraController& camera)
    : weather_(&weather), camera_(&camera) {
  drawOrder = 100;
}

void HotelEffects::DrawWorld(const engine::WorldPass& pass) {
  particles_.clear();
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
