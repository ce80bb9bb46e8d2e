#include "scenes/world/clouds_view.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/model/model_file.h"
#include "engine/scene/transform.h"
#include "game/world/clouds.h"

namespace paw::scenes {
namespace {

constexpr int kDrawOrder = 150;  // over everything else in the world: the clouds are the highest thing in it
const char* const kShapes[] = {"cloud", "cloud-long", "cloud-small"};
// Units above the ground, well clear of the hotel's roofs, trees and the sign.
constexpr float kHeight = 18;
// A cloud keeps within a ball of this many times its shadow's larger half size (a box's corner lies within
// the square root of 3 of it), so one whose ball is off screen is not drawn.
constexpr float kCloudReach = 1.8f;
// How much of a cloud covers what lies under it by day; at night it fades further with the light. More turns
// the rooms it passes over milky.
constexpr float kOpacity = 0.16f, kNightOpacity = 0.1f;
// The sun and sky baked into a cloud shade its near side grey, which over the lawn reads as a muddy smudge;
// lit this much brighter than the ground it stays white by day and dims with the night's tint.
constexpr float kBrighter = 1.3f;

}  // namespace

CloudsLayer::CloudsLayer(std::filesystem::path props, const CloudManager& clouds)
    : props_(std::move(props)), clouds_(clouds) {
  drawOrder = kDrawOrder;
}

void CloudsLayer::Load() {
  loaded_ = true;
  for (const char* name : kShapes) {
    try {
      const engine::Model model = engine::ReadModel((props_ / (std::string(name) + ".prop")).string());
      if (model.lods.empty()) throw std::runtime_error("no mesh");
      const engine::ModelLod& lod = model.lods.front();
      std::vector<engine::SceneryVertex> vertices;
      vertices.reserve(lod.vertices.size());
      glm::vec3 low(1e9f), high(-1e9f);
      for (const engine::ModelVertex& v : lod.vertices) {
        const glm::vec3 at = engine::RestPosition(v) * model.scale;
        low = glm::min(low, at);
        high = glm::max(high, at);
        vertices.push_back({at, v.overlay});
      }
      // Centred over its middle, so that it floats over its shadow.
      const glm::vec3 middle = (low + high) * 0.5f;
      for (engine::SceneryVertex& v : vertices) v.position -= middle;
      std::vector<uint32_t> indices(lod.indices.begin(), lod.indices.end());
      shapes_.push_back({engine::UploadScenery(vertices, indices), glm::max((high - low) * 0.5f, glm::vec3(0.01f))});
    } catch (const std::exception& failure) {
      spdlog::warn("the cloud {} cannot be drawn: {}", name, failure.what());
    }
  }
}

void CloudsLayer::DrawWorld(const engine::WorldPass& pass) {
  drawn_ = 0;
  if (!loaded_) Load();
  if (shapes_.empty() || clouds_.clouds.empty()) return;
  if (!renderer_) renderer_ = std::make_unique<engine::SceneryRenderer>();
  const float opacity = glm::mix(kOpacity, kNightOpacity, pass.light.glow);
  engine::SceneLight light = pass.light;
  light.tint *= kBrighter;
  for (size_t i = 0; i < clouds_.clouds.size(); ++i) {
    const engine::Transform& cloud = *clouds_.clouds[i];
    const Shape& shape = shapes_[i % shapes_.size()];
    // Stretched to the size of its shadow (the cloud's scale is the shadow's half size across and along).
    const glm::vec3 size = cloud.LossyScale();
    const float across = size.x / shape.halfSize.x, along = size.z / shape.halfSize.z;
    const glm::vec3 at = cloud.Position();
    if (!pass.camera.Sees({at.x, kHeight, at.z}, kCloudReach * std::max(size.x, size.z))) continue;
    const glm::mat4 place = glm::scale(glm::rotate(glm::translate(glm::mat4(1), {at.x, kHeight, at.z}),
                                                   glm::radians(cloud.EulerAngles().y), {0, 1, 0}),
                                       {across, (across + along) * 0.5f, along});
    renderer_->DrawSeeThrough(shape.mesh, pass.camera, light, place, opacity);
    ++drawn_;
  }
}

}  // namespace paw::scenes
