// PanelBreed: the encyclopedia page of one breed: its photo (loaded when the page is filled), name, origin,
// height, weight and life expectancy, coat colours, marks and coat, fourteen ratings in four tabs (family,
// physical, social, character), a text about the breed and a link to read more. It is filled from a gallery
// card, from a guest's profile and by its own random-breed button, and recoloured for each breed. Lives on
// the breed page's object as long as the game scene; nothing of it is saved.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "game/tables/dog_records.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Text;
class UiGradient;
}  // namespace engine

namespace paw {

class ProgressStack;

class PanelBreed : public engine::Component {
 public:
  enum Group { Family = 0, Physical, Social, Character };
  static constexpr int kGroups = 4;
  static constexpr float kPhotoFadeSeconds = 0.5f, kGroupFadeSeconds = 1;
  static constexpr float kHeaderMix = 0.5f, kHeaderSaturation = 0.7f, kHeaderBrightness = 0.65f;

  struct Hooks {
    std::function<const std::vector<BreedType>&()> types;
    // Shows the breed's photo on the image; false when it could not be loaded (the image stays clear).
    std::function<bool(engine::Image& photo, int breed)> loadPhoto;
    std::function<void(const std::string& url)> openUrl;
    std::function<int(int lowInclusive, int highExclusive)> randomRange;
    std::function<glm::vec2()> screenSize;  // pixels; the page's layout follows its aspect
  };

  struct Header {
    engine::RectTransform* rect = nullptr;  // the tab's button
    engine::Graphic* image = nullptr;
    engine::Text* text = nullptr;
    engine::CanvasGroup* group = nullptr;  // the meters under it
  };

  Hooks hooks;
  int breedShown = 0;
  engine::RectTransform* layout = nullptr;
  engine::Graphic* imageCover = nullptr;
  engine::Graphic* imageCoverGradient = nullptr;
  // The page's and the layout's two colours, bottom and top, as the view paints them.
  std::function<void(glm::vec4 bottom, glm::vec4 top)> backgroundGradient, layoutBackgroundGradient;
  std::function<void()> resetScroll;  // both scroll views to the top
  glm::vec4 colorTabSelected{1}, colorTabNonSelected{1, 1, 1, 0.35f};
  glm::vec4 colorTextTabSelected{1}, colorTextTabNonSelected{1, 1, 1, 0.8f};
  std::vector<engine::Graphic*> imageHeaders;
  engine::Image* imageDogPortrait = nullptr;
  engine::Text *textName = nullptr, *textOrigin = nullptr, *textHeight = nullptr, *textWeight = nullptr,
               *textLifeExpectancy = nullptr, *marks = nullptr, *textCoat = nullptr, *textAbout = nullptr;
  std::string link;
  struct Swatch {
    engine::Object* object = nullptr;
    engine::Graphic* colour = nullptr;
    engine::Text* name = nullptr;
  };
  std::vector<Swatch> colors;
  std::array<Header, kGroups> headers{};
  // The fourteen meters in the ratings' order (kBreedRatingNames).
  std::array<ProgressStack*, 14> meters{};

  void SetBreed(int breed);
  void SelectTab(engine::RectTransform* header);
  void SelectGroup(int group);
  void OpenLink();
  void SelectRandomBreed();
  int GroupShown() const { return groupShown_; }

 protected:
  void OnEnable() override;

 private:
  int groupShown_ = Family;
};

// "#rrggbb" as a colour (opaque white when it is not one).
glm::vec4 ColourFromHex(const std::string& hex);
// The page's header colour of a breed: the mix of its two page colours, less saturated and darker.
glm::vec4 BreedHeaderColour(const BreedInfo& info);

}  // namespace paw
