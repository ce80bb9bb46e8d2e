// WorldView: draws the world as its object's camera sees it, behind the interface. Every enabled WorldLayer
// draws, in its draw order, into a frame of the viewport's size; then the post pass (white balance and
// vignette) writes that frame over the bound framebuffer, and the interface is drawn on top by the app.
// Layers that do not move while the camera rests (the scenery) may be kept: the frame then restores their
// colour and depth in one pass and draws only the moving layers over them.
//
// A WorldView is a component on the object that carries the Camera; it lives as long as that object. Its GL
// resources are made at its first draw and freed with it, so a scene built without a GL context costs nothing.
// A WorldLayer is a component anywhere in the scene; it draws while it is enabled on an active object.
#pragma once

#include <memory>
#include <span>

#include <glm/vec4.hpp>

#include "engine/render/camera.h"
#include "engine/render/post_process.h"
#include "engine/render/scenery_renderer.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

// What one frame of the world hands each layer.
struct WorldPass {
  const ViewCamera& camera;
  const SceneLight& light;
  int width = 0, height = 0;  // pixels of the frame
};

class WorldLayer : public Component {
 public:
  // Lower draws first.
  int drawOrder = 0;
  // A still layer draws the same picture while the camera and the light rest; call Changed() when it does not.
  bool still = false;

  virtual void DrawWorld(const WorldPass& pass) = 0;
  // Asks the view to redraw the kept still layers at the next frame.
  void Changed();

  static std::span<WorldLayer* const> Enabled();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

class WorldView : public Component {
 public:
  WorldView();
  ~WorldView() override;

  glm::vec4 clearColour{0.81f, 0.9f, 0.89f, 1};
  SceneLight light;
  PostSettings post;
  // Keep the still layers while nothing changes (the software renderer's saving).
  bool keepStill = true;

  // Draws every enabled view (there is normally one) over the bound framebuffer's viewport, given in its
  // pixels from the bottom left. Needs the GL context.
  static void DrawAll(int x, int y, int width, int height);
  // The camera's view as the renderers want it.
  static ViewCamera ViewOf(const Camera& camera);

  // Forgets the kept layers.
  void Invalidate();
  // How many frames drew the still layers anew, since the view was made (for tests and the bench).
  int StillRedraws() const { return stillRedraws_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Gpu;
  void Draw(int x, int y, int width, int height);
  std::unique_ptr<Gpu> gpu_;
  int stillRedraws_ = 0;
};

}  // namespace engine
