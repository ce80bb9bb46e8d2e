// Message: one toast bubble with a short text ("New area available!", "MISSION COMPLETED"). The UI manager
// keeps a fixed set of them as a stack (UIManager::ShowMessage) and is their only caller; each hides itself
// 5 seconds after it was shown. A toast lives as long as the scene; while hidden its object is inactive and
// its canvas disabled.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Graphic;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace paw {

class Message : public engine::Component {
 public:
  static constexpr float kLifetimeSeconds = 5;
  static constexpr float kPopScale = 0.7f;
  static constexpr float kShowSeconds = 0.5f;
  static constexpr float kHideSeconds = 0.5f;
  static constexpr float kFlashSeconds = 1;

  engine::Text* textMessage = nullptr;
  engine::RectTransform* myRT = nullptr;
  engine::CanvasGroup* myCanvasGroup = nullptr;
  engine::Canvas* myCanvas = nullptr;
  engine::Transform* popTransform = nullptr;
  engine::Graphic* popImage = nullptr;  // a flash behind the bubble
  engine::RoutineHandle hideRoutine;

  void Show(const std::string& txt);
  void Hide();
  engine::RectTransform& Rect() const { return *myRT; }

 protected:
  void OnDisable() override;
};

}  // namespace paw
