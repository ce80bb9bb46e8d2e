/*
 * Drives the making of a player's own dog, from the first choice to a charged and saved profile,
 * and the switch between this creator and the breed gallery. Enabling runs Open, which either
 * sends the player to the gallery with a reason or puts the earlier choices back into the creator.
 * The choice methods write the character fields and push them to the view through hooks, while the
 * done flag of the current stage decides whether the player may move forward. SwitchGroup swaps
 * creator and summary and sets summaryShown_, which blocks stage swipes and which SelectAddClient
 * requires.
 */
#include "game/ui/panel_add_dogs.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "game/core/plain_text.h"
#include "game/ui/button_animate.h"
#include "game/ui/tab_pages.h"

namespace paw {
namespace {

constexpr float kSummaryHiddenScale = 0.35f, kSummaryShownScale = 0.95f;
constexpr float kSummaryTilt = -30;  // degrees about the screen axis as it flies in
constexpr glm::vec2 kSummaryHalfway{0, -280}, kSummaryRest{0, -100};
// With a root width of 1080 the hidden place is x = 540 + 300 = 840, y = -400, so the summary
// waits beyond the right edge.
constexpr float kSummaryHiddenX = 300, kSummaryHiddenY = -400;  // from the screen's middle
constexpr float kSummaryFlySeconds = 0.7f, kSummarySettleSeconds = 1, kCoverTurnSeconds = 2, kPageFadeSeconds = 1;
constexpr float kCustomizationOutSeconds = 0.35f, kCustomizationInSeconds = 0.7f, kSummaryOutSeconds = 0.25f;
constexpr float kMonthsPerYear = 12;

// A null object gives a null group, so callers need to test only the result.
engine::CanvasGroup* GroupOf(engine::Object* object) {
  return object != nullptr ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

engine::CanvasGroup* GroupOf(engine::RectTransform* rect) {
  return rect != nullptr ? GroupOf(&rect->GetObject()) : nullptr;
}

}  // namespace

// --- Tabs -------------------------------------------------------------------------------------------------

void PanelAddDogs::SelectTab(int tab) { SelectTab(tab, TabPages::kSwitchSeconds, false); }

void PanelAddDogs::SelectTab(int tab, float animationTime, bool forceRefresh) {
  // A repeated choice is dropped only when the menu is active and the pages, if there are any,
  // agree on the tab. A forced refresh skips this test, so the effects of OnTabShown run even for
  // the tab already open.
  if (!forceRefresh) {
    if (tab == TabAddYourDog && menuAddYourDog != nullptr && menuAddYourDog->ActiveSelf() &&
        (tabs == nullptr || tabs->Selected() == TabAddYourDog))
      return;
    if (tab == TabBreeds && menuBreeds != nullptr && menuBreeds->ActiveSelf() &&
        (tabs == nullptr || tabs->Selected() == TabBreeds))
      return;
  }
  // The tab switch itself runs through the pages, whose taps end here too (OnTabShown).
  if (tabs != nullptr)
    tabs->Select(tab, animationTime, true);
  else
    OnTabShown(tab, animationTime);
}

void PanelAddDogs::OnTabShown(int tab, float animationTime) {
  // The colours change for whatever tab number arrives; an unknown one then leaves below without a
  // design event.
  if (hooks.colourTabs) hooks.colourTabs(tab, animationTime);
  std::string suffix;
  if (tab == TabAddYourDog) {
    // With no tutorialShown hook the step counts as not yet shown.
    if (hooks.tutorialShow && !(hooks.tutorialShown && hooks.tutorialShown(kAddClientStep)))
      hooks.tutorialShow(kAddClientStep);
    suffix = ":AddYourDog";
  } else if (tab == TabBreeds) {
    // The gallery is rebuilt at each showing, so its order follows the breeds unlocked by then.
    // The scroll is reset after the cards are filled.
    BuildGallery();
    if (resetGalleryScroll) resetGalleryScroll();
    suffix = ":MenuBreeds";
  } else {
    return;
  }
  // Spaces are taken out of the panel's name for the event, so "Panel Add Dogs" would give
  // "UI:GroupView:PanelAddDogs:MenuBreeds".
  std::string name;
  for (char c : panelName)
    if (c != ' ') name += c;
  if (hooks.designEvent) hooks.designEvent("UI:GroupView:" + name + suffix);
}

void PanelAddDogs::BuildGallery() {
  if (!hooks.types || !hooks.fillGallery) return;
  const auto& types = hooks.types();
  // Entry 0 of the table is not a breed, as in Breed(), so a table of 21 entries gives 20 cards.
  const int count = static_cast<int>(types.size()) - 1;
  hooks.fillGallery(GalleryOrder(types, count, hooks.unlocked));
  galleryBuilt_ = true;
}

// --- Opening ----------------------------------------------------------------------------------------------

int PanelAddDogs::OwnDogCount() const {
  const std::vector<ClientProfile>* own = hooks.ownDogs ? hooks.ownDogs() : nullptr;
  return own != nullptr ? static_cast<int>(own->size()) : 0;
}

// Worked out afresh at each call from the current list and level, so SelectAddClient can ask again
// just before adding. Without a level hook the hotel counts as level 1.
CreatorAvailability PanelAddDogs::Availability() const {
  return CreatorAvailabilityOf(OwnDogCount(), hooks.hotelLevel ? hooks.hotelLevel() : 1);
}

// The two subscriptions live as long as the panel is enabled: a finger going down arms canSwipe,
// and later gesture updates of a single finger are offered to Swipe.
void PanelAddDogs::OnEnable() {
  if (touch != nullptr) {
    fingerDown_ = touch->fingerDown.Subscribe([this](const engine::Finger&) { FingerDown(); });
    gesture_ = touch->gesture.Subscribe([this](engine::Touch::FingerList fingers) {
      if (fingers.size() != 1) return;
      const engine::Finger& finger = *fingers[0];
      Swipe(static_cast<int>(fingers.size()), finger.age, finger.SwipeScreenDelta().x);
    });
  }
  Open();
}

void PanelAddDogs::OnDisable() {
  // Assigning empty subscriptions drops the listeners, whose lambdas hold a bare pointer to this
  // panel.
  fingerDown_ = {};
  gesture_ = {};
}

void PanelAddDogs::Open() {
  const CreatorAvailability availability = Availability();
  const bool available = availability == CreatorAvailability::Available;
  if (groupAddYourDogAvailable != nullptr) groupAddYourDogAvailable->SetActive(available);
  if (groupAddYourDogUnavailable != nullptr) groupAddYourDogUnavailable->SetActive(!available);
  if (!available) {
    const bool full = availability == CreatorAvailability::Maximum;
    if (textAddYourDogUnavailable != nullptr)
      textAddYourDogUnavailable->SetText(std::string(full ? kCreatorMaximumText : kCreatorRenovateText));
    if (imageAddYourDogUnavailable != nullptr)
      imageAddYourDogUnavailable->SetText(full ? spriteCheckmark : spriteRenovation);
    // The refresh is forced because the gallery may already be the active tab, and its cards
    // should be rebuilt all the same.
    SelectTabImmediate(TabBreeds, true);
    return;
  }
  // The panel may have been closed on its summary, so opening goes back to the choices.
  SwitchGroup(groupCustomization);
  if (hooks.showPhoto) hooks.showPhoto(false);
  FillBreedList();
  if (sliderAge != nullptr) {
    // Set without notifying, as SelectAge is called directly below and also covers a panel without
    // a slider.
    sliderAge->SetValueWithoutNotify(inputAgeLast);
  }
  SelectAge(inputAgeLast);
}

void PanelAddDogs::FillBreedList() {
  // Pushes the current breed and colour to the view again without changing them. SelectCharacter
  // takes an index from 0 while characterIndex counts from 1, so breed 5 is passed as 4 and comes
  // back as 5. Since the breed stays the same, the colour is not reset.
  const int variation = variationIndex;
  SelectCharacter(characterIndex - 1);
  SetVariation(variation);
}

const BreedType* PanelAddDogs::Breed(int index) const {
  if (!hooks.types) return nullptr;
  const auto& types = hooks.types();
  // Valid breeds run from 1 to size - 1; anything else gives null, which callers treat as no
  // breed. The pointer leads into the table the hook returned, so it should not be kept past the
  // call.
  return index >= 1 && index < static_cast<int>(types.size()) ? &types[index] : nullptr;
}

// --- Stages -----------------------------------------------------------------------------------------------

void PanelAddDogs::RefreshNextButton() {
  const bool done = indexCurrent >= 0 && indexCurrent < static_cast<int>(stages.size()) && stages[indexCurrent].done;
  if (buttonNextAnimate != nullptr) buttonNextAnimate->SetState(done);
}

void PanelAddDogs::SelectStage(int indexNew) {
  const int count = static_cast<int>(stages.size());
  // This also covers an empty stage list: count is then 0, every index is out of range and
  // stages[indexCurrent] is never read.
  if (indexNew == indexCurrent || indexNew < 0 || indexNew >= count) return;
  const bool forward = indexNew > indexCurrent;
  // Only moving forward asks whether the stage being left is done; going back is free, so an
  // unfinished name does not trap the player.
  if (forward && !stages[indexCurrent].done) {
    FlashHighlight();
    return;
  }
  const Stage& old = stages[indexCurrent];
  const Stage& now = stages[indexNew];
  if (buttonNextAnimate != nullptr) buttonNextAnimate->SetState(now.done);
  const float w = rootWidth;
  if (now.tabGroupRT != nullptr) {
    engine::RectTransform& page = *now.tabGroupRT;
    // An earlier slide of this page may still be running and would end by switching the page off,
    // so it is stopped before the page is shown again.
    engine::KillTweens(page);
    page.GetObject().SetActive(true);
    // Going forward at width 1080, the new page starts at 1080 and slides to 0 while the old one
    // leaves for -1080. Going back mirrors both.
    page.SetAnchoredPositionX(forward ? w : -w);
    engine::AnchorMoveX(page, 0, kStageSeconds).Ease(engine::Ease::OutBack).Unscaled();
  }
  if (old.tabGroupRT != nullptr) {
    engine::RectTransform& page = *old.tabGroupRT;
    engine::KillTweens(page);
    engine::Object* object = &page.GetObject();
    // The old page is switched off only once it has slid out, so it stays visible on its way.
    engine::AnchorMoveX(page, forward ? -w : w, kStageSeconds).Ease(engine::Ease::OutBack).Unscaled().Then([object] {
      object->SetActive(false);
    });
  }
  indexCurrent = indexNew;
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* tab = stages[i].tabButtonRT;
    if (tab == nullptr) continue;
    engine::KillTweens(*tab);
    // The tabs are laid out around the chosen one: with stage 2 chosen, tab 0 goes to -300, tab 2
    // to 0 and tab 4 to 300.
    engine::AnchorMoveX(*tab, static_cast<float>(i - indexNew) * kStageTabStep, kStageSeconds)
        .Ease(engine::Ease::OutBack)
        .Unscaled();
    if (auto* group = GroupOf(tab)) group->SetAlpha(i == indexNew ? 1 : kStageTabDimmed);
  }
  // The last stage has no successor, so stages[indexNew + 1] is read only before it.
  if (buttonNextSubText != nullptr)
    buttonNextSubText->SetText(indexNew == count - 1 ? "VIEW SUMMARY" : "Select " + stages[indexNew + 1].name);
}

void PanelAddDogs::SelectNextTab() {
  const int count = static_cast<int>(stages.size());
  // Before the last stage, SelectStage makes the done check itself. The last stage has no further
  // one to move to, so its check is made here before the summary opens.
  if (indexCurrent < count - 1) {
    SelectStage(indexCurrent + 1);
    return;
  }
  if (count > 0 && !stages[indexCurrent].done) {
    FlashHighlight();
    return;
  }
  SwitchGroup(groupSummary);
}

void PanelAddDogs::FlashHighlight() {
  if (highlightName == nullptr) return;
  highlightName->SetActive(true);
  auto* group = GroupOf(highlightName);
  if (group == nullptr) return;
  // A flash still fading is stopped first, so a second refusal starts again at full alpha and is
  // not cut short by the first one's switch-off.
  engine::KillTweens(*group);
  group->SetAlpha(1);
  engine::Object* highlight = highlightName;
  engine::Fade(*group, 0, kHighlightSeconds).Unscaled().Then([highlight] { highlight->SetActive(false); });
}

bool PanelAddDogs::Swipe(int fingers, double age, float swipeDeltaX) {
  // The age must be above 0.1 s, which also keeps the division below away from zero.
  if (!canSwipe || fingers != 1 || age <= kSwipeMinAge || age >= kSwipeMaxAge || summaryShown_) return false;
  if (menuAddYourDog != nullptr && !menuAddYourDog->ActiveInHierarchy()) return false;
  if (groupAddYourDogAvailable != nullptr && !groupAddYourDogAvailable->ActiveInHierarchy()) return false;
  // The average speed over the whole touch: 300 pixels in 0.2 s is 1500, above 1350, and goes back
  // one stage; -300 goes forward. 200 pixels in 0.2 s is 1000 and does nothing.
  const double speed = swipeDeltaX / age;
  const int count = static_cast<int>(stages.size());
  int target = indexCurrent;
  if (speed > kSwipeSpeed && indexCurrent > 0)
    target = indexCurrent - 1;
  else if (speed < -kSwipeSpeed && indexCurrent < count - 1)
    target = indexCurrent + 1;
  // canSwipe stays set here, so a touch too slow so far can still qualify at a later update until
  // it is 0.5 s old.
  if (target == indexCurrent) return false;
  SelectStage(target);
  // Spends the touch: gesture updates keep coming while the finger moves, and without this one
  // swipe could run through several stages.
  canSwipe = false;
  if (hooks.whoosh) hooks.whoosh();
  if (hooks.swipeFeedback) hooks.swipeFeedback();
  return true;
}

// --- Choices ----------------------------------------------------------------------------------------------

void PanelAddDogs::SelectCharacter(int index) {
  if (Breed(index + 1) == nullptr) return;
  // Colour indices belong to one breed's list, so a new breed starts at its first colour. Choosing
  // the same breed again keeps the colour.
  if (index + 1 != characterIndex) variationIndex = 0;
  characterIndex = index + 1;
  if (hooks.showPreview) hooks.showPreview(characterIndex, variationIndex);
  if (hooks.previewAge) hooks.previewAge(CreatorAgeAt(inputAgeLast));
  if (refreshChoices) refreshChoices();
}

void PanelAddDogs::ShowVariations(int index) {
  const BreedType* breed = Breed(index + 1);
  // A breed with one colour or none has nothing to choose, so the list stays closed.
  if (breed == nullptr || breed->variations.size() <= 1) return;
  if (showColours) showColours(true);
}

void PanelAddDogs::SetVariation(int index) {
  const BreedType* breed = Breed(characterIndex);
  // A breed without variations ends here as well, leaving variationIndex as it was.
  if (breed == nullptr || index < 0 || index >= static_cast<int>(breed->variations.size())) return;
  variationIndex = index;
  if (hooks.showPreview) hooks.showPreview(characterIndex, variationIndex);
  if (hooks.previewAge) hooks.previewAge(CreatorAgeAt(inputAgeLast));
  if (refreshChoices) refreshChoices();
}

void PanelAddDogs::SwitchSex() {
  characterSex = characterSex == 1 ? 0 : 1;
  if (textSex != nullptr) textSex->SetText(characterSex == 1 ? "Female" : "Male");
  if (buttonSexRT != nullptr)
    if (auto* animate = buttonSexRT->GetObject().GetComponent<ButtonAnimate>()) animate->Pop();
  if (refreshChoices) refreshChoices();
}

void PanelAddDogs::SelectAge(float value) {
  // The raw slider value is kept beside the derived months, because Open and each preview change
  // work the age out again from it.
  inputAgeLast = value;
  const CreatorAge age = CreatorAgeAt(value);
  adultMultiplier = age.adultMultiplier;
  characterAge = age.months;
  if (textAge != nullptr) textAge->SetText(CreatorAgeText(age.months));
  if (hooks.previewAge) hooks.previewAge(age);
}

void PanelAddDogs::ValidateName(const std::string& typed) {
  if (nameErrorText != nullptr) nameErrorText->GetObject().SetActive(false);
  // Both the check and the stored name use the cleaned text, so what was judged is what the dog
  // gets.
  const std::string name = CleanDogName(typed);
  // Stands in for a missing list, so the check can take a reference either way.
  static const std::vector<ClientProfile> kNone;
  const std::vector<ClientProfile>* own = hooks.ownDogs ? hooks.ownDogs() : nullptr;
  const NameVerdict verdict = CheckDogName(name, own != nullptr ? *own : kNone, hooks.hasBadWord);
  const bool good = verdict == NameVerdict::Good;
  if (good) characterName = name;
  if (kNameStage < static_cast<int>(stages.size())) stages[kNameStage].done = good;
  // An empty name closes the stage without an error text, since the player may simply not have
  // typed yet.
  if (!good && verdict != NameVerdict::Empty && nameErrorText != nullptr) {
    nameErrorText->SetText(NameVerdictText(verdict));
    nameErrorText->GetObject().SetActive(true);
  }
  // No rejected name stays behind from an earlier good one; SelectAddClient refuses an empty
  // characterName.
  if (!good) characterName.clear();
  // Comes after the done flag is written, because the button's state is read from it.
  RefreshNextButton();
}

// --- Summary ----------------------------------------------------------------------------------------------

void PanelAddDogs::FillSummary() {
  const BreedType* breed = Breed(characterIndex);
  if (textSummaryName != nullptr) textSummaryName->SetText(characterName);
  if (textSummaryBreed != nullptr) textSummaryBreed->SetText(breed != nullptr ? breed->name : "");
  if (textSummarySex != nullptr) textSummarySex->SetText(characterSex == 1 ? "Female" : "Male");
  if (textSummaryAge != nullptr) textSummaryAge->SetText(SummaryAgeText(characterAge));
  if (textSummaryVariation != nullptr && breed != nullptr &&
      variationIndex < static_cast<int>(breed->variations.size()))
    textSummaryVariation->SetText(breed->variations[variationIndex].name);
  if (textSummaryTraits != nullptr) {
    std::string traits;
    if (hooks.traitsNeutral && neutralTraitIndex < static_cast<int>(hooks.traitsNeutral().size()))
      traits = hooks.traitsNeutral()[neutralTraitIndex].name;
    if (hooks.traitsNegative && negativeTraitIndex < static_cast<int>(hooks.traitsNegative().size()))
      traits += ", " + hooks.traitsNegative()[negativeTraitIndex].name;
    textSummaryTraits->SetText(traits);
  }
  if (hooks.takePhoto) hooks.takePhoto(characterIndex, variationIndex, characterAge);
}

void PanelAddDogs::SwitchGroup(engine::Object* group) {
  engine::CanvasGroup* customization = GroupOf(groupCustomization);
  engine::CanvasGroup* summary = GroupOf(groupSummary);
  // Everything is stopped before either branch starts. Otherwise a return to the creator within
  // the 0.35 s of its fade-out would let that fade's end switch the group off again.
  if (customization != nullptr) engine::KillTweens(*customization);
  if (summary != nullptr) engine::KillTweens(*summary);
  engine::RectTransform* summaryRT = groupSummary != nullptr ? engine::RectOf(*groupSummary) : nullptr;
  if (summaryRT != nullptr) engine::KillTweens(*summaryRT);
  // The moves run on the rect while scale and rotation run on its transform, so both are stopped.
  if (summaryRT != nullptr) engine::KillTweens(summaryRT->GetObject().GetTransform());
  engine::CanvasGroup* cover = GroupOf(summaryPageCover);
  engine::CanvasGroup* left = GroupOf(summaryPageLeft);
  if (cover != nullptr) engine::KillTweens(*cover);
  if (left != nullptr) engine::KillTweens(*left);
  if (summaryPageCover != nullptr) engine::KillTweens(summaryPageCover->GetObject().GetTransform());
  const glm::vec2 hidden{std::floor(rootWidth / 2) + kSummaryHiddenX, kSummaryHiddenY};

  // Any group other than the summary, null included, leads back to the creator.
  if (group != nullptr && group == groupSummary) {
    summaryShown_ = true;
    // Each entry to the summary allows one dog again.
    addedFromSummary_ = false;
    FillSummary();
    if (hooks.showPhoto) hooks.showPhoto(true);
    // Input is cut at once, not at the end of the fade, so no tap can alter choices the summary
    // has already copied.
    if (customization != nullptr) customization->SetInteractable(false);
    if (hooks.customizationInput) hooks.customizationInput(false);
    groupSummary->SetActive(true);
    if (summary != nullptr) summary->SetAlpha(1);
    if (cover != nullptr) cover->SetAlpha(1);
    if (left != nullptr) left->SetAlpha(0);
    if (summaryPageCover != nullptr) {
      summaryPageCover->GetObject().SetActive(true);
      // The turn of an earlier visit left the cover at 180 degrees or partway, so it is laid flat
      // again.
      summaryPageCover->GetObject().GetTransform().SetLocalEulerAngles({0, 0, 0});
    }
    if (summaryRT != nullptr) {
      engine::Transform& t = summaryRT->GetObject().GetTransform();
      summaryRT->SetAnchoredPosition(hidden);
      t.SetLocalScale(glm::vec3(kSummaryHiddenScale));
      t.SetLocalEulerAngles({0, 0, kSummaryTilt});
      engine::LocalRotate(t, {0, 0, 0}, kSummaryFlySeconds).Ease(engine::Ease::OutCubic).Unscaled();
      // The page flies from the hidden place to (0, -280) in 0.7 s, still at scale 0.35 while it
      // straightens, then grows to 0.95 and moves to (0, -100) in another second.
      engine::AnchorMove(*summaryRT, kSummaryHalfway, kSummaryFlySeconds)
          .Ease(engine::Ease::OutCubic)
          .Unscaled()
          .Then([summaryRT] {
            engine::Scale(summaryRT->GetObject().GetTransform(), glm::vec3(kSummaryShownScale), kSummarySettleSeconds)
                .Ease(engine::Ease::OutCubic)
                .Unscaled();
            engine::AnchorMove(*summaryRT, kSummaryRest, kSummarySettleSeconds).Ease(engine::Ease::OutCubic).Unscaled();
          });
    }
    if (summaryPageCover != nullptr) {
      engine::Object* coverObject = &summaryPageCover->GetObject();
      // The cover turns for 2 s, then fades out for 1 s while the left page fades in, so the page
      // is complete after 3 s.
      engine::LocalRotate(summaryPageCover->GetObject().GetTransform(), {0, 180, 0}, kCoverTurnSeconds,
                          engine::RotateMode::FastBeyond360)
          .Ease(engine::Ease::InCubic)
          .Unscaled()
          .Then([cover, left, coverObject] {
            if (cover != nullptr)
              engine::Fade(*cover, 0, kPageFadeSeconds).Unscaled().Then([coverObject] {
                coverObject->SetActive(false);
              });
            if (left != nullptr) engine::Fade(*left, 1, kPageFadeSeconds).Unscaled();
          });
    } else if (left != nullptr) {
      // The left page's fade hangs on the end of the cover's turn, so without a cover it is shown
      // directly.
      left->SetAlpha(1);
    }
    if (customization != nullptr) {
      engine::Object* object = groupCustomization;
      engine::Fade(*customization, 0, kCustomizationOutSeconds).Unscaled().Then([object] { object->SetActive(false); });
    }
    if (buttonNext != nullptr) buttonNext->SetActive(false);
    // This price serves the buttons; SelectAddClient works it out again from the list when tapped.
    // At 0 the plain button shows, above 0 the one with gems.
    gemPrice = CreatorGemPrice(OwnDogCount());
    if (buttonAdd != nullptr) buttonAdd->SetActive(gemPrice == 0);
    if (buttonAddWithGems != nullptr) buttonAddWithGems->SetActive(gemPrice > 0);
    if (buttonAddWithGemsText != nullptr) buttonAddWithGemsText->SetText(std::to_string(gemPrice));
    if (buttonEdit != nullptr) buttonEdit->SetActive(true);
  } else {
    summaryShown_ = false;
    if (hooks.showPhoto) hooks.showPhoto(false);
    // The fly-out runs only for a summary that is on screen; in other cases, such as a first
    // opening, the group is just switched off.
    if (groupSummary != nullptr && groupSummary->ActiveSelf() && summary != nullptr && summaryRT != nullptr) {
      engine::Object* object = groupSummary;
      engine::Fade(*summary, 0, kSummaryOutSeconds).Ease(engine::Ease::OutCubic).Unscaled().Then([object] {
        object->SetActive(false);
      });
      engine::AnchorMove(*summaryRT, hidden, kSummaryOutSeconds).Ease(engine::Ease::OutCubic).Unscaled();
      engine::Scale(summaryRT->GetObject().GetTransform(), glm::vec3(kSummaryHiddenScale), kSummaryOutSeconds)
          .Ease(engine::Ease::OutCubic)
          .Unscaled();
    } else if (groupSummary != nullptr) {
      groupSummary->SetActive(false);
    }
    if (groupCustomization != nullptr) {
      groupCustomization->SetActive(true);
      if (customization != nullptr) {
        customization->SetInteractable(true);
        // Starts from 0 even if the earlier fade-out was interrupted, then fades in over 0.7 s.
        customization->SetAlpha(0);
        engine::Fade(*customization, 1, kCustomizationInSeconds).Unscaled();
      }
    }
    if (hooks.customizationInput) hooks.customizationInput(true);
    if (buttonNext != nullptr) buttonNext->SetActive(true);
    if (buttonAdd != nullptr) buttonAdd->SetActive(false);
    if (buttonAddWithGems != nullptr) buttonAddWithGems->SetActive(false);
    if (buttonEdit != nullptr) buttonEdit->SetActive(false);
    RefreshNextButton();
  }
  if (hooks.whoosh) hooks.whoosh();
}

// --- Adding -----------------------------------------------------------------------------------------------

void PanelAddDogs::SelectAddClient() {
  // The allowance, the name and the summary are checked again at every tap: a second quick tap finds the
  // dog already added and the name cleared.
  if (!summaryShown_ || addedFromSummary_) return;
  if (Availability() != CreatorAvailability::Available) return;
  if (characterName.empty() || (kNameStage < static_cast<int>(stages.size()) && !stages[kNameStage].done)) return;
  std::vector<ClientProfile>* own = hooks.ownDogs ? hooks.ownDogs() : nullptr;
  if (own == nullptr) return;
  const int price = CreatorGemPrice(static_cast<int>(own->size()));
  // A missing gems hook counts as a balance of 0, so a dog with a price leads to the store.
  if (price > 0 && (hooks.gems ? hooks.gems() : 0) < price) {
    if (hooks.openGemStore) hooks.openGemStore();
    if (hooks.showMessage) hooks.showMessage("You need more gems!");
    return;
  }
  ClientProfile profile;
  profile.name = characterName;
  profile.sex = characterSex;
  // The profile holds years while the creator works in months: 18 months become 1.5.
  profile.age = static_cast<float>(characterAge) / kMonthsPerYear;
  profile.type = characterIndex;
  profile.variation = variationIndex;
  profile.neutralTrait = neutralTraitIndex;
  profile.negativeTrait = negativeTraitIndex;
  profile.isCustom = true;
  // The dog is brought in before anything is charged or saved, so a hotel without a place for it takes
  // nothing and the panel stays as it was.
  Client* client = hooks.createClient ? hooks.createClient(profile) : nullptr;
  if (client == nullptr) {
    if (hooks.showMessage) hooks.showMessage("No room for this dog just now!");
    return;
  }
  // Set only once the dog exists, so a refused attempt can be tried again from the same summary.
  addedFromSummary_ = true;
  if (price > 0 && hooks.spendGem)
    hooks.spendGem(price, "CustomClient", "CustomClient" + std::to_string(own->size() + 1));
  // The list must grow before it is saved, and the event below then counts the new dog too.
  own->push_back(profile);
  if (hooks.saveOwnDogs) hooks.saveOwnDogs(*own);
  if (hooks.showNewDog) hooks.showNewDog(*client);
  if (hooks.banner) hooks.banner(NewDogBanner(profile.name));
  if (hooks.boostSound) hooks.boostSound();
  if (hooks.refreshHub) hooks.refreshHub();
  // Clears characterName, so the code after it reads from the profile's own copy.
  ResetOptions();
  const BreedType* breed = Breed(profile.type);
  if (hooks.designEvent)
    hooks.designEvent(CreateDogEvent(breed != nullptr ? breed->name : "", static_cast<int>(own->size()), profile.age));
}

void PanelAddDogs::ResetOptions() {
  // Setting the text without notifying does not bring ValidateName into play, so the name and its
  // stage flag are cleared by hand. Breed, colour, sex, age and traits stay for the next dog.
  if (inputFieldName != nullptr) inputFieldName->SetTextWithoutNotify("");
  characterName.clear();
  if (kNameStage < static_cast<int>(stages.size())) stages[kNameStage].done = false;
}

void PanelAddDogs::RefreshTypeDropdown() {
  if (refreshChoices) refreshChoices();
}

}  // namespace paw
