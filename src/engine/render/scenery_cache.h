// Keeps the drawn scenery, colour and depth, while the camera rests, so a frame on a software renderer
// copies it back in one full-screen pass and draws only what moves (dogs, blobs, particles) over it. The
// cache is a RenderTarget at the frame's size; it lives as long as that size and is redrawn
// whenever the camera, the light or the scenery changes. A multisampled frame keeps a multisampled cache, so
// the resting scenery keeps its smoothed edges: its colour and depth are resolved when the capture ends.
#pragma once

#include "engine/render/program.h"
#include "engine/render/render_target.h"

namespace engine {

class SceneryCache {
 public:
  SceneryCache();
  ~SceneryCache();
  SceneryCache(const SceneryCache&) = delete;
  SceneryCache& operator=(const SceneryCache&) = delete;

  // Binds the cache for drawing the scenery into, cleared to `clear`, (re)made at the given size and
  // samples a pixel. After the drawing, EndCapture() makes it ready to restore.
  void BeginCapture(int width, int height, glm::vec4 clear, int samples = 1);
  void EndCapture();
  bool Valid() const { return valid_; }
  void Invalidate() { valid_ = false; }
  // Writes the cached colour and depth over the bound target's whole viewport.
  void Restore();

 private:
  RenderTarget target_;
  Program program_;
  GLuint array_ = 0;
  bool valid_ = false;
};

}  // namespace engine
