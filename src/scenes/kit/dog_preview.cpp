/*
 * Draws one breed into an off-screen target and publishes the target's colour texture under a view
 * id that a RawImage shows. Show picks the breed and starts its animation, Update advances the
 * clocks, and DrawWorld does the drawing, making its GPU objects on first use. Breeds are cached
 * by name: a null entry marks a model that could not be read and the broken flag one that could
 * not be drawn, so a failure is logged once and not tried again. Within a drawing the order
 * matters: pose, puppy shape, skin, then camera, because aiming at the eyes needs the skinned
 * bones.
 */
#include "scenes/kit/dog_preview.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/anim/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/view_textures.h"
#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace paw::kit {
namespace {

constexpr float kNear = 0.5f, kFar = 40;
constexpr size_t kLod = 0;            // the finest mesh: the dog fills the view
constexpr float kBackdropTurn = -90;  // degrees about y
const glm::vec3 kToKey = glm::normalize(glm::vec3(-0.45f, 0.8f, 0.7f));

// A prefix test: with a start position of 0, rfind can match only at the beginning of the name, so
// "eye" also matches a longer name that starts with it.
bool Named(const engine::ModelBone& bone, std::string_view part) { return bone.name.rfind(part, 0) == 0; }

}  // namespace

// Multiplies into the animated scales, so the animation's own scaling is kept. At adult 0.5 a
// leg's factor is halfway between (1.1, 0.8, 1.1) and 1, so 0.9 in height; with its hip at 10 the
// result is 10 * (1 - 0.9) = 1. The longest loss among the legs wins.
float PuppyProportions(std::span<const engine::ModelBone> bones, float adult, engine::SkeletonPose& pose) {
  const float grown = std::clamp(adult, 0.0f, 1.0f);
  if (grown >= 1) return 0;
  // The pose may hold fewer entries than the model has bones, and the loop indexes it by bone.
  if (pose.bones.size() < bones.size()) pose.bones.resize(bones.size());
  float shorter = 0;
  for (size_t i = 0; i < bones.size(); ++i) {
    const engine::ModelBone& bone = bones[i];
    glm::vec3 part{1};
    if (Named(bone, "ear"))
      part = kPuppyEars;
    else if (Named(bone, "eye"))
      part = kPuppyEyes;
    else if (Named(bone, "leg"))
      part = kPuppyLegs;
    else
      continue;
    const glm::vec3 factor = glm::mix(part, glm::vec3(1), grown);
    pose.bones[i].scale *= factor;
    // A leg hangs from its hip: shortened, its foot comes up by the part of the hip's height it lost.
    if (Named(bone, "leg")) shorter = std::max(shorter, bone.pivot.y * (1 - factor.y));
  }
  return shorter;
}

// Carries each bone's rest pivot through its skin matrix to find where the joint stands now. Bones
// without a matrix are passed over, and with neither eyes nor a head the result is the origin.
glm::vec3 EyesAt(std::span<const engine::ModelBone> bones, std::span<const glm::mat4> skin) {
  glm::vec3 sum{0}, head{0};
  int eyes = 0;
  for (size_t i = 0; i < bones.size() && i < skin.size(); ++i) {
    const glm::vec3 at = glm::vec3(skin[i] * glm::vec4(bones[i].pivot, 1));
    if (Named(bones[i], "eye")) {
      sum += at;
      ++eyes;
    } else if (bones[i].name == "head") {
      head = at;
    }
  }
  return eyes > 0 ? sum / static_cast<float>(eyes) : head;
}

DogPreview::DogPreview(std::filesystem::path dogs, engine::RawImage& image, engine::Animator& animator)
    : dogs_(std::move(dogs)), image_(image), animator_(animator) {
  drawOrder = 1000;  // after the world's own layers, into its own target
  viewId_ = engine::NewViewTextureId();
  image_.SetTarget(viewId_);
  image_.SetUvRect({0, 1, 1, 0});  // the target's rows run the other way from the canvas's views
}

// Takes the texture off the view id before the members, and with them the target that owns it, are
// destroyed.
DogPreview::~DogPreview() { engine::SetViewTexture(viewId_, 0); }

// The pointer stays valid for the preview's lifetime, since entries are held by unique_ptr and
// none is erased.
DogPreview::Breed* DogPreview::BreedOf(const std::string& model) {
  auto found = breeds_.find(model);
  if (found != breeds_.end()) return found->second.get();
  std::unique_ptr<Breed> breed;
  try {
    breed = std::make_unique<Breed>();
    breed->model = engine::ReadModel((dogs_ / (model + ".dog")).string());
  } catch (const std::exception& failure) {
    spdlog::warn("the preview cannot read the dog {}: {}", model, failure.what());
    breed.reset();
  }
  return breeds_.emplace(model, std::move(breed)).first->second.get();
}

// Showing the same model again with the same controller changes just the coat; the animation does
// not restart.
bool DogPreview::Show(const std::string& model, int coat, const engine::AnimatorController* controller) {
  const bool changed = model != model_;
  if (changed && popIn) popAge_ = 0;
  model_ = model;
  coat_ = coat;
  if (changed || animator_.Controller() != controller) {
    animator_.SetController(controller);
    if (controller != nullptr) animator_.Play(state);
  }
  return !model.empty() && BreedOf(model) != nullptr;
}

// Only notes the wish. The eyes' place is known once DrawWorld has computed the skin, which then
// uses the offset one time.
void DogPreview::AimAtEyes(glm::vec3 offset) {
  aimOffset_ = offset;
  aimPending_ = true;
}

void DogPreview::Update(float dt) {
  time_ += dt;
  popAge_ += dt;
  animator_.speed = animationSpeed;
}

void DogPreview::DrawBackdrop(const engine::ViewCamera& camera) {
  if (!backdropRead_) {
    // Set before the attempt, so a failed read is not repeated each frame. The path therefore has
    // to be set before the first drawing that shows it; a later change is not read.
    backdropRead_ = true;
    try {
      const engine::Model model = engine::ReadModel(backdrop.string());
      if (model.lods.empty()) throw std::runtime_error("no mesh");
      std::vector<engine::SceneryVertex> vertices;
      for (const engine::ModelVertex& v : model.lods.front().vertices)
        vertices.push_back({engine::RestPosition(v) * model.scale, v.overlay});
      const std::vector<uint32_t> indices(model.lods.front().indices.begin(), model.lods.front().indices.end());
      backdropMesh_ = std::make_unique<engine::Mesh>(engine::UploadScenery(vertices, indices));
      scenery_ = std::make_unique<engine::SceneryRenderer>();
    } catch (const std::exception& failure) {
      spdlog::warn("the preview cannot read its backdrop {}: {}", backdrop.string(), failure.what());
    }
  }
  if (!backdropMesh_) return;
  // The studio faces its dog along +x; this dog faces the camera along +z.
  scenery_->Draw(*backdropMesh_, camera, engine::SceneLight{},
                 glm::rotate(glm::mat4(1), glm::radians(kBackdropTurn), glm::vec3(0, 1, 0)));
}

void DogPreview::DrawWorld(const engine::WorldPass&) {
  if (model_.empty()) return;
  Breed* breed = BreedOf(model_);
  if (breed == nullptr || breed->broken) return;
  if (!breed->drawn) {
    try {
      breed->drawn = std::make_unique<engine::DogModel>(breed->model);
    } catch (const std::exception& failure) {
      spdlog::warn("the preview cannot draw the dog {}: {}", model_, failure.what());
      breed->broken = true;
      return;
    }
  }
  if (!target_) {
    try {
      target_ = std::make_unique<engine::RenderTarget>(kPixels, kPixels, 4);
    } catch (const std::exception&) {
      target_ = std::make_unique<engine::RenderTarget>(kPixels, kPixels);
    }
    renderer_ = std::make_unique<engine::DogRenderer>();
  }
  // This runs in the middle of the world's frame, so the framebuffer and viewport are remembered
  // here and put back at the end. The early returns above come before any of that state is
  // touched.
  GLint frame = 0;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &frame);
  glGetIntegerv(GL_VIEWPORT, viewport);

  target_->Bind();
  // Clearing the depth buffer obeys the depth mask, so writing has to be on first.
  glDepthMask(GL_TRUE);
  target_->Clear(glm::vec4(0));
  glEnable(GL_DEPTH_TEST);
  // A sine through pi every 3.5 seconds: +28 degrees at 1.75 s, straight at 3.5 s, -28 at 5.25 s.
  const float swing = turntable ? std::sin(time_ * std::numbers::pi_v<float> / kTurnSeconds) * kTurnDegrees : 0;
  pose_ = animator_.Pose();
  const float lower = PuppyProportions(breed->model.bones, adultMultiplier, pose_);
  const float pop =
      glm::mix(kPopFrom, 1.0f, engine::EaseValue(engine::Ease::OutBack, std::min(1.0f, popAge_ / kPopSeconds)));
  // Read from the right: the dog is lowered first, because the lost leg height is in model units,
  // then scaled, then turned.
  const glm::mat4 place = glm::rotate(glm::mat4(1), glm::radians(facing + swing), glm::vec3(0, 1, 0)) *
                          glm::scale(glm::mat4(1), scale * (pop * breed->model.scale)) *
                          glm::translate(glm::mat4(1), glm::vec3(0, -lower, 0));
  skin_.resize(breed->model.bones.size());
  engine::ComputeSkin(breed->model.bones, pose_, place, skin_);
  if (aimPending_) {
    cameraAt = EyesAt(breed->model.bones, skin_) + aimOffset_;
    aimPending_ = false;
  }
  const engine::ViewCamera camera = engine::ViewCamera::Perspective(cameraAt, cameraTurn, fieldOfView, 1, kNear, kFar);
  if (backdropShown && !backdrop.empty()) DrawBackdrop(camera);
  const engine::DogDraw draw{&breed->drawn->Lod(kLod), &breed->drawn->Coat(static_cast<size_t>(coat_)), skin_};
  renderer_->Draw({&draw, 1}, camera, kToKey);
  target_->Resolve();
  // Published after Resolve, so the panel shows the finished picture.
  engine::SetViewTexture(viewId_, target_->Colour().Id());

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(frame));
  glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

}  // namespace paw::kit
