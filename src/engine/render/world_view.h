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
#include <string_view>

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

// The samples a pixel the world is drawn with on a GL renderer of this name: 4 on a graphics chip, 1 on a
// software rasteriser, which cannot afford them.
int DeviceSamples(std::string_view renderer);

class WorldView : public Component {
 public:
  WorldView();
  ~WorldView() override;

  glm::vec4 clearColour{0.81f, 0.9f, 0.89f, 1};
  SceneLight light;
  PostSettings post;
  // Keep the still layers while nothing changes (the software renderer's saving).
  bool keepStill = true;
  // Samples a pixel of the frame: above 1 smooths the edges of everything drawn. kDeviceSamples takes what
  // the device affords (DeviceSamples), found at the first draw; a driver that refuses gets 1.
  static constexpr int kDeviceSamples = 0;
  int samples = kDeviceSamples;

  // Draws every enabled view (there is normally one) over the bound framebuffer's viewport, given in its
  // pixels from the bottom left. Needs the GL context.
  static void DrawAll(int x, int y, int width, int height);
  // The camera's view as the renderers want it.
  static ViewCamera ViewOf(const Camera& camera);

  // Forgets the kept layers.
  void Invalidate();
  // How many frames drew the still layers anew, since the view was made (for tests and the bench).
  int StillRedraws() const { return stillRedraws_; }
  // The samples a pixel the last frame was drawn with (0 before the first).
  int FrameSamples() const;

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
