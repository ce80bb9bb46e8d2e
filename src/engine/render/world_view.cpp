/*
 * Draws the enabled world layers for each enabled view into an offscreen frame, then writes that
 * frame through the post pass to the framebuffer that was bound at the start. Layers and views
 * enter the lists below when enabled and leave them when disabled. Still layers go through a cache
 * that is captured again when the camera, light, frame or a layer's content changes.
 */
#include "engine/render/world_view.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/render/gl.h"
#include "engine/render/render_target.h"
#include "engine/render/scenery_cache.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {

std::vector<WorldLayer*> enabledLayers;
std::vector<WorldView*> enabledViews;
// Shared by all views, so DrawAll clears it rather than Draw.
bool stillLayersChanged = false;

bool SameLight(const SceneLight& a, const SceneLight& b) {
  return a.tint == b.tint && a.glowColour == b.glowColour && a.glow == b.glow;
}

}  // namespace

struct WorldView::Gpu {
  // Starts at -1, which differs from the default `samples` of 0, so the first draw works out the
  // sample count.
  int wanted = -1;  // the view's `samples` the frame was made for
  int samples = 1;
  RenderTarget frame;
  SceneryCache cache;
  PostProcess post;
  glm::mat4 keptViewProjection{0};
  SceneLight keptLight;
  std::vector<WorldLayer*> layers;  // this frame's, in draw order
};

// Looks for a known software name anywhere in the string, case included; an empty name also counts
// as software and gives 1.
int DeviceSamples(std::string_view renderer) {
  constexpr int kChip = 4, kSoftware = 1;
  for (std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software", "swrast"})
    if (renderer.find(software) != std::string_view::npos) return kSoftware;
  return renderer.empty() ? kSoftware : kChip;
}

int WorldView::FrameSamples() const { return gpu_ && gpu_->frame.Width() > 0 ? gpu_->frame.Samples() : 0; }

void WorldLayer::Changed() { stillLayersChanged = true; }

std::span<WorldLayer* const> WorldLayer::Enabled() { return enabledLayers; }

void WorldLayer::OnEnable() {
  enabledLayers.push_back(this);
  // The kept picture lacks this layer, and a resting camera alone would not cause a new capture.
  if (still) Changed();
}

void WorldLayer::OnDisable() {
  std::erase(enabledLayers, this);
  if (still) Changed();
}

// Defined here because the unique_ptr needs the complete Gpu type to destroy it.
WorldView::WorldView() = default;
WorldView::~WorldView() = default;

void WorldView::OnEnable() { enabledViews.push_back(this); }

void WorldView::OnDisable() { std::erase(enabledViews, this); }

void WorldView::Invalidate() {
  if (gpu_) gpu_->cache.Invalidate();
}

ViewCamera WorldView::ViewOf(const Camera& camera) {
  ViewCamera view;
  const Transform& t = camera.GetTransform();
  view.view = camera.View();
  view.projection = camera.Projection();
  view.viewProjection = view.projection * view.view;
  view.position = t.Position();
  view.right = t.Right();
  view.up = t.Up();
  view.forward = t.Forward();
  return view;
}

void WorldView::DrawAll(int x, int y, int width, int height) {
  // Returning here leaves stillLayersChanged set, so a change made while the viewport is empty is
  // still seen by a later draw.
  if (width <= 0 || height <= 0) return;
  // A view drawing may not enable or disable views, but it is cheap to be safe.
  const std::vector<WorldView*> views = enabledViews;
  for (WorldView* view : views) view->Draw(x, y, width, height);
  // Cleared after the loop, so the first view to draw does not hide the change from the next.
  stillLayersChanged = false;
}

void WorldView::Draw(int x, int y, int width, int height) {
  const Camera* camera = GetObject().GetComponent<Camera>();
  if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
  // Remembered before anything else is bound, because the post pass has to write back to it.
  GLint target = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
  if (!gpu_) gpu_ = std::make_unique<Gpu>();
  Gpu& g = *gpu_;
  if (g.wanted != samples) {
    g.wanted = samples;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    g.samples = samples == kDeviceSamples ? DeviceSamples(renderer != nullptr ? renderer : "") : std::max(samples, 1);
    // An empty frame fails the size check below, which rebuilds it with the new sample count.
    g.frame = RenderTarget();
  }
  if (g.frame.Width() != width || g.frame.Height() != height) {
    try {
      g.frame = RenderTarget(width, height, g.samples);
    } catch (const std::exception&) {
      // The 1 is remembered, so later resizes do not ask for the refused count again until
      // `samples` changes.
      g.samples = 1;
      g.frame = RenderTarget(width, height);
    }
    // The kept picture belongs to the old frame's size and samples.
    g.cache.Invalidate();
  }
  const ViewCamera view = ViewOf(*camera);
  const WorldPass pass{view, light, width, height};
  g.layers.assign(enabledLayers.begin(), enabledLayers.end());
  // Layers of equal drawOrder stay in the order they were enabled: orders 5, 0, 0 draw as the two
  // zeros in turn, then the 5.
  std::stable_sort(g.layers.begin(), g.layers.end(),
                   [](const WorldLayer* a, const WorldLayer* b) { return a->drawOrder < b->drawOrder; });
  const bool anyStill = std::any_of(g.layers.begin(), g.layers.end(), [](const WorldLayer* l) { return l->still; });

  const bool keep = keepStill && anyStill;
  if (keep) {
    // Both comparisons are exact, so the smallest camera or light difference counts as a change.
    const bool moved = view.viewProjection != g.keptViewProjection || !SameLight(light, g.keptLight);
    if (!g.cache.Valid() || moved || stillLayersChanged) {
      // Takes the count the frame really has, which may be lower than the one requested.
      g.cache.BeginCapture(width, height, clearColour, g.frame.Samples());
      for (WorldLayer* layer : g.layers)
        if (layer->still) layer->DrawWorld(pass);
      g.cache.EndCapture();
      g.keptViewProjection = view.viewProjection;
      g.keptLight = light;
      ++stillRedraws_;
    }
    g.frame.Bind();
    g.cache.Restore();
  } else {
    g.frame.Bind();
    g.frame.Clear(clearColour);
  }
  // Kept still layers are already in the frame, so they come first whatever their order: a moving
  // layer at 0 draws after a kept one at 5.
  for (WorldLayer* layer : g.layers)
    if (!keep || !layer->still) layer->DrawWorld(pass);
  g.frame.Resolve();

  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
  glViewport(x, y, width, height);
  // Layers may leave depth testing or culling on, which could reject the post pass's drawing.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  g.post.Draw(g.frame.Colour(), post);
}

}  // namespace engine
