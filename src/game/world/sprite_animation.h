// SpriteAnimation: the frame animation over a room's slot while a guest uses it (the bath's bubbles, the
// bed's sleepy z's, the bowl's crumbs): either a timed flipbook on one picture, or an endless cross-fade
// between two. A component on the effect's object, made with the room's slot and alive as long; the slot
// shows it and calls Play when a use asks for it, and hiding its object stops it.
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace paw {

class SpriteAnimation : public engine::Component {
 public:
  static constexpr float kFlipbookFadeSeconds = 0.5f;

  engine::Transform* myTransform = nullptr;
  float speed = 1;  // frames (or cross-fades) a second
  bool playOnEnable = false;
  // Cross-fade: false runs until stopped, true makes one pass of the frames. Flipbook: true cycles until
  // stopped, false stops on the last frame.
  bool loop = false;
  float loopOffset = 0;  // flipbook: seconds before the first frame
  bool randomRotation = false;
  std::vector<engine::SpriteRef> sprites;
  std::vector<engine::Graphic*> spriteRenderers;  // two: cross-fade; one: flipbook
  std::vector<engine::Image*> imageComponents;    // the same, used when fewer than two renderers are set
  engine::RoutineHandle animateRoutine;
  bool played = false;           // set by Play, cleared when its object is hidden
  std::function<void()> onPlay;  // what the scene adds to each play, after its tilt

  void Play();
  void Stop(bool immediate);
  // The frame shown now by a part (for tests): its index in `sprites`, or -1.
  int ShownFrame(size_t part) const;
  int CrossFadeStep() const { return step_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class Mode { kNone, kCrossFade, kFlipbook };
  Mode ModeNow() const;
  engine::Graphic* Part(size_t i) const;
  void SetSprite(engine::Graphic* part, int frame);
  void CrossFadeStepRun();
  static engine::Routine Flipbook(SpriteAnimation* self);
  int step_ = 0;
  std::vector<int> shown_{-1, -1};
  engine::Tween fades_[2];
};

}  // namespace paw
