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
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/model/model_file.h"
#include "engine/model/skeleton_pose.h"
#include "engine/render/dog_model.h"
#include "engine/render/dog_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_renderer.h"
#include "engine/render/world_view.h"

namespace engine {
class Animator;
class AnimatorController;
class RawImage;
}  // namespace engine

namespace paw::kit {

// A puppy's parts against a grown dog's, on top of the whole dog made smaller: bigger ears and eyes, shorter
// and stouter legs (width, length, depth).
inline constexpr glm::vec3 kPuppyEars{1.3f}, kPuppyEyes{1.35f}, kPuppyLegs{1.1f, 0.8f, 1.1f};
// Gives the pose a puppy's ears, eyes and legs at `adult` (0 a puppy at its youngest .. 1 grown, which keeps
// the pose as animated). Returns how much shorter the legs got, in model units, so that the dog can be
// lowered onto its feet.
float PuppyProportions(std::span<const engine::ModelBone> bones, float adult, engine::SkeletonPose& pose);
// Where the dog's eyes are, between the two, as the skin places them (the head's joint for a dog without eyes).
glm::vec3 EyesAt(std::span<const engine::ModelBone> bones, std::span<const glm::mat4> skin);

class DogPreview : public engine::WorldLayer {
 public:
  static constexpr int kPixels = 512;          // the render target's side
  static constexpr float kTurnDegrees = 28;    // the turntable swings this far either way
  static constexpr float kTurnSeconds = 3.5f;  // for one swing
  static constexpr float kFacing = -30;        // degrees about y: the dog's three-quarter face toward the camera
  // Another breed springs in from a quarter of its size.
  static constexpr float kPopFrom = 0.25f, kPopSeconds = 0.5f;

  // `dogs` is the folder of the baked breed models; `animator` poses the dog (on this object or another).
  DogPreview(std::filesystem::path dogs, engine::RawImage& image, engine::Animator& animator);
  ~DogPreview() override;

  // The breed's model and coat, animated by the breed's controller (null leaves the rest pose). Reads the
  // model the first time it is shown; false when it cannot be read, and the view then stays empty.
  bool Show(const std::string& model, int coat, const engine::AnimatorController* controller);
  // The model last shown ("" before any).
  const std::string& Model() const { return model_; }
  // The dog's size against an adult's (1), per axis as width, height, length.
  glm::vec3 scale{1};
  float animationSpeed = 1;
  // 0 .. 1 while a puppy: how grown its ears, eyes and legs are.
  float adultMultiplier = 1;
  // The animation's state to play.
  std::string state = "Idle";
  // The camera, looking back at the dog from in front of it (degrees: a little down, back toward the dog).
  glm::vec3 cameraAt{0, 1.6f, 6.6f};
  glm::vec3 cameraTurn{5, 180, 0};
  float fieldOfView = 26;
  float facing = kFacing;
  bool turntable = true;
  bool popIn = true;  // whether another breed springs in (a photo stands still)
  // Places the camera at the dog's eyes plus `offset` at the next drawing, and keeps it there while the
  // head moves: a photo of the dog's face whatever its size.
  void AimAtEyes(glm::vec3 offset);

  // A baked prop drawn behind the dog while `backdropShown` (the creator's photo studio, made with the dog
  // standing at its origin facing +x). Read at the first drawing that shows it.
  std::filesystem::path backdrop;
  bool backdropShown = false;

  void DrawWorld(const engine::WorldPass& pass) override;

 protected:
  void Update(float dt) override;

 private:
  struct Breed {
    engine::Model model;
    std::unique_ptr<engine::DogModel> drawn;  // made at the first draw, which has the GL context
    bool broken = false;                      // the model was read but cannot be drawn
  };
  Breed* BreedOf(const std::string& model);
  void DrawBackdrop(const engine::ViewCamera& camera);

  std::filesystem::path dogs_;
  engine::RawImage& image_;
  engine::Animator& animator_;
  std::uint32_t viewId_ = 0;
  std::map<std::string, std::unique_ptr<Breed>> breeds_;  // null for a model that cannot be read
  std::string model_;
  int coat_ = 0;
  float time_ = 0;
  float popAge_ = kPopSeconds;  // seconds since the breed changed
  bool aimPending_ = false;
  glm::vec3 aimOffset_{0};
  engine::SkeletonPose pose_;
  std::unique_ptr<engine::RenderTarget> target_;
  std::unique_ptr<engine::DogRenderer> renderer_;
  std::vector<glm::mat4> skin_;
  bool backdropRead_ = false;
  std::unique_ptr<engine::Mesh> backdropMesh_;  // null when the backdrop cannot be read
  std::unique_ptr<engine::SceneryRenderer> scenery_;
};

}  // namespace paw::kit
