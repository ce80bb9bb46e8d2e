// PanelAddDogs: the DOGS panel's behaviour. Two tabs: the creator of the player's own dogs and the breed
// gallery. The creator walks through five stages (breed and colour, age, sex, traits, name), shows the dog
// in a live preview as it is made, then a summary page with its photo; adding it charges gems for every own
// dog after the first, saves the list of own dogs and brings the new dog into the hotel at once. The gallery
// shows a card for every breed, unlocked ones first. The choices last as long as the panel (the scene);
// only the own dogs are saved, by the client manager's list under "CustomClients".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/listeners.h"
#include "engine/scene/component.h"
#include "game/tables/dog_records.h"
#include "game/ui/dog_page_rules.h"

namespace engine {
class CanvasGroup;
class Image;
class InputField;
class Object;
class RectTransform;
class Slider;
class Text;
class Touch;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class Client;
class TabPages;

class PanelAddDogs : public engine::Component {
 public:
  enum Tab { TabAddYourDog = 0, TabBreeds = 1 };
  static constexpr int kNameStage = 4;
  static constexpr float kStageSeconds = 0.45f;
  static constexpr float kStageTabStep = 150;      // canvas units between two stage tabs
  static constexpr float kStageTabDimmed = 0.35f;  // alpha of the stage tabs not chosen
  static constexpr float kHighlightSeconds = 1;    // the name field's flash when a stage is not done
  static constexpr float kSwipeSpeed = 1350;       // screen pixels a second a stage swipe must beat
  static constexpr double kSwipeMinAge = 0.1, kSwipeMaxAge = 0.5;
  static constexpr const char* kAddClientStep = "ADDCLIENT";

  // One stage of the creator.
  struct Stage {
    std::string name;  // in the next button's hint
    bool done = true;  // may be left forward; the name stage is set by the name check
    engine::RectTransform* tabButtonRT = nullptr;
    engine::RectTransform* tabGroupRT = nullptr;
  };

  // What the creator needs of the rest of the game; each may be empty.
  struct Hooks {
    std::function<const std::vector<BreedType>&()> types;
    std::function<const std::vector<Trait>&()> traitsNeutral;
    std::function<const std::vector<Trait>&()> traitsNegative;
    std::function<std::vector<ClientProfile>*()> ownDogs;  // the client manager's list
    std::function<bool(int breed)> unlocked;
    std::function<int()> hotelLevel;
    std::function<int()> gems;
    std::function<void(int amount, const std::string& sinkType, const std::string& sinkID)> spendGem;
    std::function<void()> openGemStore;  // every panel closes and the store opens on its packs
    std::function<void(const std::string&)> showMessage;
    std::function<bool(const std::string&)> hasBadWord;
    // The new dog in the hotel at the default place; null when no pooled dog fits it (nothing is taken then).
    std::function<Client*(const ClientProfile&)> createClient;
    std::function<void(const std::vector<ClientProfile>&)> saveOwnDogs;
    // This panel closes, the profile opens on the new dog and the camera follows it.
    std::function<void(Client&)> showNewDog;
    std::function<void(const std::string& text)> banner;  // the bonus banner's new-dog preset, 1 s
    std::function<void()> boostSound, whoosh, swipeFeedback;
    std::function<void()> refreshHub;  // the hub's add-dog state
    std::function<void(const std::string&)> designEvent;
    std::function<void(const std::string& step)> tutorialShow;
    std::function<bool(const std::string& step)> tutorialShown;
    // The view: the preview of a breed's colour and of the age, the summary photo, the gallery's cards in
    // the order given, the list's entries, the tabs' and background's colours.
    std::function<void(int breed, int variation)> showPreview;
    std::function<void(const CreatorAge& age)> previewAge;
    std::function<void(int breed, int variation, int months)> takePhoto;
    std::function<void(const std::vector<int>& order)> fillGallery;
    std::function<void(int tab, float seconds)> colourTabs;
    std::function<void(bool on)> showPhoto;  // the photo scene and camera
    std::function<void(bool interactable)> customizationInput;
  };

  Hooks hooks;
  std::string panelName = "PanelAddDogs";
  TabPages* tabs = nullptr;  // page 0 the creator, page 1 the gallery
  engine::Object* menuAddYourDog = nullptr;
  engine::Object* menuBreeds = nullptr;
  engine::Object* breedsScrollerContent = nullptr;
  std::function<void()> resetGalleryScroll;

  // The dog being made.
  std::string characterName;
  int characterSex = 1;  // 1 female, 0 male
  int characterAge = 1;  // months
  int characterIndex = 5;
  int variationIndex = 0;
  int neutralTraitIndex = 0;
  int negativeTraitIndex = 0;
  float inputAgeLast = 40;
  float adultMultiplier = 1;
  int gemPrice = 0;
  int indexCurrent = 0;
  bool canSwipe = false;

  std::vector<Stage> stages;
  engine::Object* groupAddYourDogAvailable = nullptr;
  engine::Object* groupAddYourDogUnavailable = nullptr;
  engine::Text* textAddYourDogUnavailable = nullptr;
  engine::Text* imageAddYourDogUnavailable = nullptr;  // an inline sprite
  std::string spriteRenovation = "<sprite name=\"renovation\">";
  std::string spriteCheckmark = "<sprite name=\"tick\">";
  engine::Object* groupCustomization = nullptr;
  engine::Object* groupSummary = nullptr;
  engine::RectTransform* summaryPageCover = nullptr;
  engine::RectTransform* summaryPageLeft = nullptr;
  engine::Text *textSummaryName = nullptr, *textSummaryBreed = nullptr, *textSummarySex = nullptr,
               *textSummaryAge = nullptr, *textSummaryVariation = nullptr, *textSummaryTraits = nullptr;
  engine::Object* buttonNext = nullptr;
  ButtonAnimate* buttonNextAnimate = nullptr;
  engine::Text* buttonNextSubText = nullptr;
  engine::Object* buttonAdd = nullptr;
  engine::Object* buttonAddWithGems = nullptr;
  engine::Text* buttonAddWithGemsText = nullptr;
  engine::Object* buttonEdit = nullptr;
  engine::Object* highlightName = nullptr;
  engine::InputField* inputFieldName = nullptr;
  engine::Text* nameErrorText = nullptr;
  // The breed, colour and trait lists are tiles that the view restyles from the choices above.
  std::function<void()> refreshChoices;
  std::function<void(bool open)> showColours;  // the colour list of the chosen breed
  engine::Slider* sliderAge = nullptr;
  engine::Text* textAge = nullptr;
  engine::Text* textSex = nullptr;
  engine::RectTransform* buttonSexRT = nullptr;
  float rootWidth = 1080;  // the root canvas's width, which the pages slide by
  engine::Touch* touch = nullptr;

  // Tabs.
  void SelectTab(int tab);
  void SelectTabImmediate(int tab) { SelectTab(tab, 0, true); }
  void SelectTabImmediate(int tab, bool forceRefresh) { SelectTab(tab, 0, forceRefresh); }
  void SelectTab(int tab, float animationTime, bool forceRefresh);
  // What a switch to a tab does besides the slide (the pages call it for taps too).
  void OnTabShown(int tab, float animationTime);
  // The gallery's cards, in the gallery's order.
  void BuildGallery();

  // Creator.
  void SelectCharacter(int index);
  void ShowVariations(int index);
  void SetVariation(int index);
  void SetNeutralTrait(int index) { neutralTraitIndex = index; }
  void SetNegativeTrait(int index) { negativeTraitIndex = index; }
  void SwitchSex();
  void SelectAge(float value);
  void ValidateName(const std::string& text);
  void SelectStage(int indexNew);
  void SelectNextTab();
  void SwitchGroup(engine::Object* group);
  void SelectAddClient();
  void ResetOptions();
  // The stage swipe's rules, for the touch listener and for tests (as TabPages').
  void FingerDown() { canSwipe = true; }
  bool Swipe(int fingers, double age, float swipeDeltaX);
  // Makes the open breed list's entries choosable exactly when their breeds are unlocked.
  void RefreshTypeDropdown();

  // Whether the creator is open for another dog; the opening shows the reason when it is not.
  CreatorAvailability Availability() const;
  int OwnDogCount() const;
  bool SummaryShown() const { return summaryShown_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Open();
  void FillBreedList();
  void FillSummary();
  void RefreshNextButton();
  void FlashHighlight();
  const BreedType* Breed(int index) const;

  bool galleryBuilt_ = false;
  bool summaryShown_ = false;
  bool addedFromSummary_ = false;  // one dog for each visit of the summary, however fast the taps
  engine::Subscription fingerDown_, gesture_;
};

}  // namespace paw
