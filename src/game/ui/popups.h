// The two small popups that serve the whole interface besides the toasts, each one object of the game
// scene that lives as long as it and stays inactive until shown:
// - PopupInfo: a tooltip with a header, a body and an arrow, placed above or below a target element and
//   shown for a number of seconds; any finger movement on the world hides it.
// - PopupPrompt: the confirmation for buying a store row with gems; it shows the row's gem price and, when
//   confirmed, asks the store to buy that row. A confirm cannot be tapped during its pop-in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class PopupInfo : public engine::Component {
 public:
  enum class Location { Up = 0, Down = 1 };
  static constexpr float kGap = 65;          // between the target's edge and the bubble
  static constexpr float kArrowBelowY = 30;  // the arrow's offset when the bubble hangs below
  static constexpr float kPopScale = 0.7f;
  static constexpr float kGrowSeconds = 0.7f;  // pop-in (elastic)
  static constexpr float kFadeInSeconds = 0.4f;
  static constexpr float kLeaveSeconds = 0.4f;
  static constexpr float kHideScale = 0.85f;
  static constexpr float kHideSeconds = 0.3f;
  static constexpr float kGrownScale = 0.99f;

  glm::vec4 defaultColor{1};
  engine::Graphic* background = nullptr;  // the bubble's own graphic
  engine::Text* textHeader = nullptr;
  engine::Text* textBody = nullptr;
  engine::RectTransform* RT = nullptr;
  engine::RectTransform* arrowRT = nullptr;
  engine::RectTransform* targetRT = nullptr;
  engine::CanvasGroup* CG = nullptr;
  engine::ContentSizeFitter* contentSizeFitter = nullptr;  // sizes the bubble to its text
  Location location = Location::Down;
  engine::Sequence animation;

  void SetHeader(const std::string& header);
  void SetBody(const std::string& body);
  void SetWidth(float width);
  // "UP" exactly means above; anything else below.
  void SetLocation(std::string_view locationInput);
  void SetTarget(engine::RectTransform& inputRT);
  // One frame later, with the bubble left where it is, places it by targetRT's position and height in
  // the UI root's coordinates.
  void SetTargetAsync(engine::RectTransform& inputRT);
  void PlaceByRoot();
  void SetBackgroundColor(glm::vec4 clr);
  void SetHeaderColor(glm::vec4 clr);
  void Show(float lifetime);
  void Hide();
  // A finger landing anywhere closes the bubble once it has grown in (scale above kGrownScale); one that
  // lands while it still pops in leaves it be.
  void HideOnFinger();

 protected:
  void OnDisable() override;

 private:
  void KillAll();
  // The anchors, pivot and arrow of each side; the arrow's offset from the bubble's edge.
  void Orient(float arrowOffsetBelow);
};

class PopupPrompt : public engine::Component {
 public:
  static constexpr float kPopScale = 0.7f;
  static constexpr float kShowSeconds = 0.3f;
  static constexpr float kHideSeconds = 0.2f;

  engine::CanvasGroup* CG = nullptr;
  engine::RectTransform* RT = nullptr;
  engine::Text* textPrice = nullptr;
  engine::Object* originatingButton = nullptr;
  // The store: a row button's gem price (-1 for a button that is not a row) and the purchase.
  std::function<int(engine::Object* row)> getPrice;
  std::function<void(engine::Object* row)> attemptToBuy;

  void Show(engine::Object* origin);
  void SetButton(engine::Object* origin);
  void Show();
  void Confirm();
  void Hide();
};

}  // namespace paw
