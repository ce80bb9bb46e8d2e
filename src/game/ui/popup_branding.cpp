/*
 * Edits the hotel's name and logo and saves each change as it is made. Prepare loads the stored
 * values, then shows the edit group, the logo and the name. The name and logo paths both end in
 * ApplyBranding, which updates the sign and writes the cache, so there is no separate save step.
 * currentName and currentLogoIndex hold the state they share, while the input field, when there is
 * one, is where SetName reads the name from.
 */
#include "game/ui/popup_branding.h"

#include <algorithm>
#include <random>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/core/cache.h"
#include "game/ui/branding_rules.h"
#include "game/ui/button_animate.h"

namespace paw {
namespace {

constexpr float kChosenScale = 1, kOtherScale = 0.7f, kOtherAlpha = 0.5f;
constexpr float kFadeInSeconds = 0.5f, kFadeInDelay = 0.2f, kFadeOutSeconds = 0.2f;

}  // namespace

void PopupBranding::Prepare() {
  if (hooks.tutorialHasShown && hooks.tutorialShow && !hooks.tutorialHasShown("BRANDING")) {
    hooks.tutorialShow("BRANDING");
  }
  LoadHotelBranding();
  SelectGroup(Group::Edit);
  SelectLogo(currentLogoIndex);
  // The field must hold the loaded name before SetName runs, as SetName reads the field and would
  // otherwise take over its old text.
  if (nameTextInput != nullptr) nameTextInput->SetTextWithoutNotify(currentName);
  SetName();
}

void PopupBranding::LoadHotelBranding() {
  currentName = Cache::LoadString("HotelName", std::string(kDefaultHotelName));
  // Counting at least one logo keeps the clamp's range valid when there are no sprites. With 5
  // logos a stored index of 9 becomes 4, and ApplyBranding saves the corrected value.
  const int logos = std::max(static_cast<int>(hotelLogoSprites.size()), 1);
  currentLogoIndex = std::clamp(Cache::LoadInt("HotelLogo", 0), 0, logos - 1);
  ApplyBranding();
}

void PopupBranding::ApplyBranding() {
  const int stars = hooks.currentLevel ? hooks.currentLevel() : 1;
  if (hooks.showOnSign) hooks.showOnSign(currentName, currentLogoIndex, stars);
  Cache::SaveString("HotelName", currentName);
  Cache::SaveInt("HotelLogo", currentLogoIndex);
}

// Cleans the typed text with the current name as the fallback, then writes the result back so that
// field, label and stored name agree. Without a field the current name is cleaned again. Setting
// the field without notifying keeps its change listener from running.
void PopupBranding::SetName() {
  const std::string typed = nameTextInput != nullptr ? nameTextInput->String() : currentName;
  currentName = CleanHotelName(typed, currentName);
  if (nameTextInput != nullptr) nameTextInput->SetTextWithoutNotify(currentName);
  if (nameText != nullptr) nameText->SetText(currentName);
  ApplyBranding();
  if (hooks.setDisplayName) hooks.setDisplayName(currentName);
}

void PopupBranding::ValidateName() {
  const std::string typed = nameTextInput != nullptr ? nameTextInput->String() : std::string();
  // Blanks alone make no name either.
  const bool hasName = !CleanHotelName(typed, "").empty();
  if (buttonDoneName != nullptr) buttonDoneName->SetState(hasName);
  if (hooks.showDoneLocked) hooks.showDoneLocked(!hasName);
  if (hasName) ApplyBranding();
}

// Returns 0 for a count of 0 or 1, so a caller with an empty list must not index with it. A hook's
// answer is clamped into the list; without a hook, one generator, seeded on first use, serves
// every call.
int PopupBranding::RandomIndex(int count) const {
  if (count <= 1) return 0;
  if (hooks.randomIndex) return std::clamp(hooks.randomIndex(count), 0, count - 1);
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, count - 1)(generator);
}

void PopupBranding::RandomizeName() {
  // A name that differs from the current one; a list without one changes nothing.
  const bool anyOther = std::any_of(randomHotelNames.begin(), randomHotelNames.end(),
                                    [this](const std::string& name) { return name != currentName; });
  // Without this check the redraw loop below would never end on a list that is empty or holds just
  // the current name.
  if (!anyOther) return;
  std::string drawn = currentName;
  while (drawn == currentName) drawn = randomHotelNames[RandomIndex(static_cast<int>(randomHotelNames.size()))];
  if (nameTextInput != nullptr) nameTextInput->SetTextWithoutNotify(drawn);
  // SetName takes the name from the field if there is one, otherwise from currentName, so the
  // drawn name goes to whichever it will read.
  if (nameTextInput == nullptr) currentName = drawn;
  SetName();
}

void PopupBranding::SelectLogo(int logoIndex) {
  const int count = static_cast<int>(hotelLogoSprites.size());
  if (count == 0) return;
  // The index is limited by the sprites, whereas the loop below runs over the choices, whose
  // pointers must not be null.
  currentLogoIndex = std::clamp(logoIndex, 0, count - 1);
  if (hooks.showLogo) hooks.showLogo(currentLogoIndex);
  for (size_t i = 0; i < hotelLogos.size(); ++i) {
    engine::RectTransform& choice = *hotelLogos[i];
    const bool chosen = static_cast<int>(i) == currentLogoIndex;
    choice.SetLocalScale(glm::vec3(chosen ? kChosenScale : kOtherScale));
    if (auto* group = choice.GetObject().GetComponent<engine::CanvasGroup>()) group->SetAlpha(chosen ? 1 : kOtherAlpha);
    if (chosen && hotelLogoGlow != nullptr) hotelLogoGlow->SetAnchoredPosition(choice.AnchoredPosition());
  }
  ApplyBranding();
}

void PopupBranding::RandomizeLogo() { SelectLogo(RandomIndex(static_cast<int>(hotelLogoSprites.size()))); }

void PopupBranding::SelectGroup(Group group) {
  selected_ = group;
  const std::pair<Group, engine::CanvasGroup*> groups[] = {
      {Group::Edit, groupEdit}, {Group::Logo, groupLogo}, {Group::Name, groupName}};
  for (const auto& [kind, canvasGroup] : groups) {
    if (canvasGroup == nullptr) continue;
    const bool selected = kind == group;
    canvasGroup->SetInteractable(selected);
    // Stops a fade still running from an earlier switch, so that a pending fade-out does not
    // deactivate a group that has just been selected again.
    engine::KillTweens(*canvasGroup);
    engine::KillTweens(canvasGroup->GetTransform());
    engine::Object* object = &canvasGroup->GetObject();
    if (selected) {
      object->SetActive(true);
      engine::Fade(*canvasGroup, 1, kFadeInSeconds).Delay(kFadeInDelay).Unscaled();
    } else {
      // The object is deactivated only once the fade has finished; doing it at once would cut the
      // fade short. Interaction was already switched off above, so a fading group takes no input.
      engine::Fade(*canvasGroup, 0, kFadeOutSeconds).Unscaled().Then([object] { object->SetActive(false); });
    }
  }
  // Sets the done button to match the text already in the field, before the player types anything.
  if (group == Group::Name && nameTextInput != nullptr) ValidateName();
}

void PopupBranding::FocusOnSign(bool tutorial) {
  if (hooks.focusOnSign) hooks.focusOnSign(tutorial);
  if (hooks.zoomCamera) hooks.zoomCamera(tutorial ? kSignZoomTutorial : kSignZoom, 1, 0.1f);
}

void PopupBranding::Dismiss() {
  if (hooks.zoomCamera) hooks.zoomCamera(kHomeZoom, 1, 0.3f);
}

}  // namespace paw
