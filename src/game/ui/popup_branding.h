// PopupBranding: the hotel-branding popup's behaviour, on its panel's object for the game scene's life. The
// player names the hotel and chooses its logo; both go on the hotel's sign with one star per renovation
// level, into the save ("HotelName", "HotelLogo") and, the name, to the backend as the display name. Three
// pages: the overview, the name page and the logo page. What it reaches outside the popup (the sign, the
// camera, the tutorial, the backend) comes in through `hooks`; an unset hook does nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class InputField;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class ButtonAnimate;

class PopupBranding : public engine::Component {
 public:
  enum class Group { Edit = 0, Logo = 1, Name = 2 };
  static constexpr float kSignZoom = 14, kSignZoomTutorial = 12, kHomeZoom = 23;

  struct Hooks {
    // The world sign: its name, its logo (by index) and its stars.
    std::function<void(const std::string& name, int logoIndex, int stars)> showOnSign;
    std::function<int()> currentLevel;
    std::function<void(const std::string& name)> setDisplayName;  // the backend, when logged in
    std::function<bool(const std::string& step)> tutorialHasShown;
    std::function<void(const std::string& step)> tutorialShow;
    std::function<void(bool tutorial)> focusOnSign;  // the camera onto the sign
    std::function<void(float size, float seconds, float delay)> zoomCamera;
    std::function<int(int count)> randomIndex;        // 0 .. count - 1
    std::function<void(int logoIndex)> showLogo;      // the chosen logo on the overview
    std::function<void(bool locked)> showDoneLocked;  // DONE's grey look
  };

  engine::CanvasGroup* groupEdit = nullptr;
  engine::CanvasGroup* groupLogo = nullptr;
  engine::CanvasGroup* groupName = nullptr;
  engine::Text* nameText = nullptr;
  engine::InputField* nameTextInput = nullptr;
  std::vector<std::string> randomHotelNames;
  engine::RectTransform* hotelLogoGlow = nullptr;
  std::vector<engine::RectTransform*> hotelLogos;  // the choices on the logo page
  std::vector<std::string> hotelLogoSprites;       // the same logos' sprites, same order
  ButtonAnimate* buttonDoneName = nullptr;
  std::string currentName;
  int currentLogoIndex = 0;
  Hooks hooks;

  void Prepare();
  void LoadHotelBranding();
  void FocusOnSign(bool tutorial);
  void SelectGroup(Group group);
  void SelectLogo(int logoIndex);
  // Takes the field's text as the name (cleaned; an empty one keeps the last name) and shows it everywhere.
  void SetName();
  // On every edit: DONE is unlocked exactly while the field holds a name.
  void ValidateName();
  void RandomizeName();
  void RandomizeLogo();
  void Dismiss();
  Group Selected() const { return selected_; }

 private:
  void ApplyBranding();
  int RandomIndex(int count) const;
  Group selected_ = Group::Edit;
};

}  // namespace paw
