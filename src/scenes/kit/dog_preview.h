// DogPreview: one dog drawn live in 3D inside a panel. It poses the breed's model with an animator of its
// own (idle, turning gently on a turntable), draws it through a perspective camera into a render target of
// its own as part of the world's frame, and shows that target on the panel's RawImage. It draws only while
// its object is active in the hierarchy (the panel page is open). The model is read when first shown and
// kept; the render target is made at its first draw, so a preview without a GL context costs nothing. Lives
// as long as its object (the panel).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/model/model_file.h"
#include "engine/render/dog_model.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/world_view.h"

namespace engine {
class Animator;
class AnimatorController;
class RawImage;
}  // namespace engine

namespace paw::kit {

class DogPreview : public engine::WorldLayer {
 public:
  static constexpr int kPixels = 512;          // the render target's side
  static constexpr float kTurnDegrees = 28;    // the turntable swings this far either way
  static constexpr float kTurnSeconds = 3.5f;  // for one swing
  static constexpr float kFacing = -30;        // degrees about y: the dog's three-quarter face toward the camera

  // `dogs` is the folder of the baked breed models; `animator` poses the dog (on this object or another).
  DogPreview(std::filesystem::path dogs, engine::RawImage& image, engine::Animator& animator);
  ~DogPreview() override;

  // The breed's model and coat, animated by the breed's controller (null leaves the rest pose).
  void Show(const std::string& model, int coat, const engine::AnimatorController* controller);
  // The dog's size against an adult's (1), per axis as width, height, length.
  glm::vec3 scale{1};
  float animationSpeed = 1;
  // The animation's state to play.
  std::string state = "Idle";
  // The camera, looking back at the dog from in front of it (degrees: a little down, back toward the dog).
  glm::vec3 cameraAt{0, 1.6f, 6.6f};
  glm::vec3 cameraTurn{5, 180, 0};
  float fieldOfView = 26;
  float facing = kFacing;
  bool turntable = true;

  void DrawWorld(const engine::WorldPass& pass) override;

 protected:
  void Update(float dt) override;

 private:
  struct Breed {
    engine::Model model;
    std::unique_ptr<engine::DogModel> drawn;
  };
  const Breed* BreedOf(const std::string& model);

  std::filesystem::path dogs_;
  engine::RawImage& image_;
  engine::Animator& animator_;
  std::uint32_t viewId_ = 0;
  std::map<std::string, std::unique_ptr<Breed>> breeds_;  // null for a model that cannot be read
  std::string model_;
  int coat_ = 0;
  float time_ = 0;
  std::unique_ptr<engine::RenderTarget> target_;
  std::unique_ptr<engine::DogRenderer> renderer_;
  std::vector<glm::mat4> skin_;
};

}  // namespace paw::kit
