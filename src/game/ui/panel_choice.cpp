/*
 * Shows one room's values and upgrade prices in the popup and passes the player's presses on to
 * that room. Prepare and Step choose the room, link it back to the popup and call Refresh, which
 * redraws the labels, rings, buttons and full markers from the room's present state. The upgrade
 * methods only forward to the room and redraw nothing themselves. The focused room is a plain
 * pointer that stays set while the popup is closed, so the room must outlive its use here.
 * Enabling the popup starts the shadow fades and, if it has not been shown, the upgrade tutorial.
 */
#include "game/ui/panel_choice.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/ui/button_animate.h"
#include "game/ui/progress.h"
#include "game/world/generator.h"

namespace paw {

namespace {

// These numbers are also the column argument of setPriceLook and FlashColumn and the index into
// flashTweens_, so they must stay in step.
enum Column { kLevel = 0, kStack = 1, kTime = 2 };

std::string Upper(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text != nullptr) text->SetText(value);
}

void SetActive(engine::Object* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

void SetButtonShown(ButtonAnimate* button, bool shown) {
  if (button != nullptr) button->GetObject().SetActive(shown);
}

void ResetButton(ButtonAnimate* button) {
  if (button != nullptr) button->Reset();
}

// An empty sprite name gives empty text instead of a tag without a name.
std::string SpriteMarkup(const std::string& sprite) {
  return sprite.empty() ? std::string() : "<sprite name=\"" + sprite + "\">";
}

// Without a game manager the boost is 1, which leaves the shown time unchanged.
float SpeedBoost() { return GameManager::instance ? GameManager::instance->boosts.speedBoost : 1.0f; }

}  // namespace

std::string ChoiceNameText(const std::string& name) { return Upper(name); }

std::string ChoiceIncomeText(const Generator& room) {
  // The factor 60 turns a rate per second into one per minute: 2 becomes 120.
  Ombrix perMinute = room.GetCurrentProductionRate() * 60.0;
  return perMinute.ToString() + "<size=65%>/m (max)</size>";
}

std::string ChoiceLevelText(int level) { return fmt::format("<size=50%>LEVEL</size>\n<b>{}</b>", level); }

std::string ChoiceStackText(int stack, const std::string& itemName) {
  // The plural is a bare S, added from 2 up: a stack of 3 with item "bed" reads "3 BEDS", a stack
  // of 1 "1 BED".
  return fmt::format("<b>{}</b> <size=45%>{}{}</size>", stack, Upper(itemName), stack > 1 ? "S" : "");
}

std::string ChoiceTimeText(float timespan, float speedBoost) {
  // The boost divides the time: 6 seconds at boost 2 show as 3.0. A boost of zero or less counts
  // as 1, so the division is always defined.
  float shown = timespan / (speedBoost > 0 ? speedBoost : 1.0f);
  return fmt::format("{:.1f}<size=50%>s</size>", shown);
}

std::string ChoicePriceText(const Ombrix& price) {
  return std::string(Constants::cashSprite) + GameManager::FormatCashString(price);
}

float ChoiceLevelRing(const Generator& room) {
  if (room.level >= PopupChoice::kMaxLevel) return 1;
  auto next = room.NextLevelMilestoneMultiplier();
  auto current = room.CurrentLevelMilestoneMultiplier();
  int span = next.levelRequired - current.levelRequired;
  // With every milestone reached the next is the current one: nothing is left to fill.
  if (span <= 0 || room.level >= next.levelRequired) return 1;
  // Counts from the current milestone, not from zero: between milestones 25 and 50, level 30 gives
  // 5 / 25 = 0.2.
  return static_cast<float>(room.level - current.levelRequired) / static_cast<float>(span);
}

// Being active in the hierarchy also depends on the parents, so an inactive parent makes the popup
// count as closed.
bool PopupChoice::IsOpen() const { return GetObject().ActiveInHierarchy(); }

void PopupChoice::Prepare(Generator& gen) {
  ResetButton(buttonUpgradeLevel);
  ResetButton(buttonUpgradeStack);
  ResetButton(buttonUpgradeTime);
  // Set before the object is activated, so that whatever runs on enabling already finds the new
  // room.
  focusedGenerator = &gen;
  gen.popupChoice = this;
  // Shown before it is filled, so that its widgets have woken and keep what they are given.
  GetObject().SetActive(true);
  Refresh();
}

void PopupChoice::SetPrice(ButtonAnimate* button, int column, bool affordable) {
  if (button == nullptr) return;
  // Read before SetState changes the button, because the pop and the sound mark only the change
  // from locked to affordable.
  bool wasInteractable = button->button != nullptr && button->button->Interactable();
  button->SetState(affordable);
  if (bindings.setPriceLook) bindings.setPriceLook(column, affordable);
  // Refresh shows or hides the buttons after pricing them, so this test sees the visibility left
  // by the previous refresh.
  if (!wasInteractable && affordable && button->GetObject().ActiveInHierarchy()) {
    button->Pop();
    if (AudioManager::instance) AudioManager::instance->SoundDing();
  }
}

void PopupChoice::Refresh() {
  Generator* room = focusedGenerator;
  if (room == nullptr) return;
  glm::vec4 tint = room->popupGradientColor1;
  if (layoutBGGradient != nullptr) layoutBGGradient->SetColors(room->popupGradientColor1, room->popupGradientColor2);
  for (ButtonAnimate* arrow : {buttonPrevious, buttonNext}) {
    if (arrow == nullptr) continue;
    // Both ends share the room's tint and differ only in alpha, so the arrows go from clear to
    // opaque without a change of hue.
    arrow->buttonFromColor = glm::vec4(glm::vec3(tint), 0);
    arrow->buttonToColor = glm::vec4(glm::vec3(tint), 1);
  }
  if (backgroundGradient != nullptr) {
    bgGradient = backgroundGradient->Keys();
    // Only the colour is replaced; each key keeps its alpha, and with it the shape of the
    // gradient's transparency.
    for (auto& key : bgGradient) key.color = glm::vec4(glm::vec3(tint), key.color.a);
    backgroundGradient->SetKeys(bgGradient);
  }

  SetText(textGeneratorName, ChoiceNameText(room->name));
  SetText(textGeneratorIncome, ChoiceIncomeText(*room));
  SetText(imageGenerator, SpriteMarkup(room->icon));
  SetText(imageGeneratorModel, SpriteMarkup(room->iconModel));

  Ombrix levelPrice = room->GetUpgradeLevelCost();
  Ombrix stackPrice = room->GetUpgradeStackCost();
  Ombrix timePrice = room->GetUpgradeTimeCost();
  SetText(textUpgradeLevelCost, ChoicePriceText(levelPrice));
  SetText(textUpgradeStackCost, ChoicePriceText(stackPrice));
  SetText(textUpgradeTimeCost, ChoicePriceText(timePrice));
  SetText(textCurrentLevel, ChoiceLevelText(room->level));
  SetText(textCurrentStack, ChoiceStackText(room->stack, room->itemName));
  SetText(textCurrentTime, ChoiceTimeText(room->timespan, SpeedBoost()));

  auto next = room->NextLevelMilestoneMultiplier();
  SetText(textNextLevelMilestoneLevel, fmt::format("LEVEL {}", next.levelRequired));
  SetText(textNextLevelMilestoneMultiplier, fmt::format("{}x{}", Constants::cashSprite, next.multiplier));

  if (indicatorLevel != nullptr) indicatorLevel->SetProgress(ChoiceLevelRing(*room));
  // The stack indicator takes the count itself, while the level and time rings take a fraction
  // from 0 to 1.
  if (indicatorStack != nullptr) indicatorStack->SetProgress(room->stack);
  // room->time is the number of speed upgrades, unlike room->timespan, the duration in seconds.
  // With 3 of 12 the ring stands at 0.25; a cap of zero shows it full, in agreement with the full
  // marker below.
  int speedLevels = room->SpeedCap();
  if (indicatorTime != nullptr)
    indicatorTime->SetProgress(speedLevels > 0 ? static_cast<float>(room->time) / speedLevels : 1.0f);

  bool boosted = bindings.speedBoostShown && bindings.speedBoostShown();
  // The indicator's own active flag serves as the memory of the last state, so the time label is
  // moved and restyled only when the boost starts or ends. ActiveSelf is used because a closed
  // parent must not look like a change.
  if (indicatorTimeBoost != nullptr && indicatorTimeBoost->ActiveSelf() != boosted) {
    indicatorTimeBoost->SetActive(boosted);
    if (textCurrentTime != nullptr) {
      glm::vec2 at = textCurrentTime->Rect().AnchoredPosition();
      textCurrentTime->Rect().SetAnchoredPosition({at.x, boosted ? kTimeYBoosted : kTimeY});
      textCurrentTime->SetFontSize(boosted ? kTimeSizeBoosted : kTimeSize);
      textCurrentTime->SetColor(boosted ? timeBoostedColour : timeColour);
    }
  }

  const Ombrix cash = GameManager::instance ? GameManager::instance->economy.cash : Ombrix();
  SetPrice(buttonUpgradeLevel, kLevel, cash >= levelPrice);
  SetPrice(buttonUpgradeStack, kStack, cash >= stackPrice);
  SetPrice(buttonUpgradeTime, kTime, cash >= timePrice);

  // Button and full marker use opposite tests, so exactly one of them is switched on per column.
  // At level 1000 the next milestone box goes too; for the stack, above 7 is the same as reaching
  // the cap of 8.
  SetButtonShown(buttonUpgradeLevel, room->level < kMaxLevel);
  SetButtonShown(buttonUpgradeStack, room->stack < kMaxStack);
  SetButtonShown(buttonUpgradeTime, room->time < speedLevels);
  SetActive(boxNextMultiplier, room->level < kMaxLevel);
  SetActive(boxUpgradeLevelFull, room->level >= kMaxLevel);
  SetActive(boxUpgradeStackFull, room->stack > kMaxStack - 1);
  SetActive(boxUpgradeTimeFull, room->time >= speedLevels);

  int place = room->GetGeneratorIndex();
  const auto& list = Generator::generators;
  // The bounds test must come first, as it guards the list access. A next room that is still
  // locked gets no arrow.
  bool hasNext = place + 1 < static_cast<int>(list.size()) && list[place + 1]->unlocked;
  SetButtonShown(buttonPrevious, place > 0);
  SetButtonShown(buttonNext, hasNext);
}

void PopupChoice::AttemptToUpgradeLevel() {
  if (focusedGenerator) focusedGenerator->AttemptUpgradeLevel();
}

void PopupChoice::AttemptToUpgradeStack() {
  if (focusedGenerator) focusedGenerator->AttemptUpgradeStack();
}

void PopupChoice::AttemptToUpgradeTime() {
  if (focusedGenerator) focusedGenerator->AttemptUpgradeTime();
}

void PopupChoice::PressNext() { Step(1); }
void PopupChoice::PressPrevious() { Step(-1); }

void PopupChoice::Step(int direction) {
  if (focusedGenerator == nullptr) return;
  int target = focusedGenerator->GetGeneratorIndex() + direction;
  const auto& list = Generator::generators;
  // Only the ends of the list are checked here; the rule that the next room is unlocked is kept by
  // Refresh, which hides the arrow.
  if (target < 0 || target >= static_cast<int>(list.size())) return;
  if (layoutCG != nullptr) {
    // Quick presses would otherwise leave two fades working on the same alpha.
    fadeTween_.Kill();
    layoutCG->SetAlpha(0);
    fadeTween_ = engine::Fade(*layoutCG, 1, kSlideSeconds);
  }
  if (layoutRT != nullptr) {
    slideTween_.Kill();
    // The slide runs along x only; the content keeps its own height.
    float restY = layoutRT->AnchoredPosition().y;
    // Stepping to the next room starts the content at x = -150, stepping back at 150; both slide
    // to 0.
    layoutRT->SetAnchoredPosition({direction > 0 ? -kSlideFrom.x : kSlideFrom.x, restY});
    slideTween_ = engine::AnchorMoveX(*layoutRT, 0, kSlideSeconds).Ease(engine::Ease::OutCubic);
  }
  focusedGenerator = list[target];
  focusedGenerator->popupChoice = this;
  if (bindings.focusOnRoom) bindings.focusOnRoom(*focusedGenerator, kStepFocusOffset, kFocusSeconds, false);
  Refresh();
  // Comes after Refresh, which has given the arrows the new room's colours.
  ResetArrows();
}

void PopupChoice::ResetArrows() {
  ResetButton(buttonPrevious);
  ResetButton(buttonNext);
}

void PopupChoice::CleanUp() {
  // The fades are stopped before the alpha is cleared, or a running one would raise it again.
  for (int i = 0; i < 2; ++i) shadowTweens_[i].Kill();
  if (shadowL) shadowL->SetAlpha(0);
  if (shadowR) shadowR->SetAlpha(0);
  ResetArrows();
}

void PopupChoice::OnHide() {
  // A missing ftueDone counts as done. Until it is done, hiding the popup leaves the camera alone;
  // afterwards it returns to the room without offset and with the player's zoom.
  bool done = bindings.ftueDone ? bindings.ftueDone() : true;
  if (!done || focusedGenerator == nullptr) return;
  if (bindings.focusOnRoom) bindings.focusOnRoom(*focusedGenerator, glm::vec3(0), kFocusSeconds, true);
}

void PopupChoice::FlashColumn(int column) {
  engine::Graphic* backgrounds[] = {backgroundLevel, backgroundStack, backgroundTime};
  // The range is tested before the array is indexed, so the order of these conditions matters.
  if (column < 0 || column > 2 || backgrounds[column] == nullptr) return;
  engine::Graphic& background = *backgrounds[column];
  // Restarting from 0.1 lets quick upgrades flash each time. The background comes to rest at 0.2,
  // not at zero.
  flashTweens_[column].Kill();
  background.SetAlpha(kFlashFrom);
  flashTweens_[column] = engine::Fade(background, kFlashTo, kFlashSeconds).Ease(engine::Ease::OutCubic);
}

void PopupChoice::OnEnable() {
  // Clears the shadows first, so each opening fades them from 0: they wait 0.3 s and are full
  // after 0.8 s.
  CleanUp();
  engine::Graphic* shadows[] = {shadowL, shadowR};
  for (int i = 0; i < 2; ++i) {
    if (shadows[i] == nullptr) continue;
    shadowTweens_[i] = engine::Fade(*shadows[i], 1, kShadowSeconds).Delay(kShadowDelay);
  }
  // Without tutorialHasShown the step counts as not shown, so it is offered on each enabling. The
  // currency indicator is brought up before the step.
  bool shown = bindings.tutorialHasShown && bindings.tutorialHasShown(kUpgradeStep);
  if (!shown && bindings.tutorialShow) {
    if (bindings.showCurrencyIndicator) bindings.showCurrencyIndicator();
    bindings.tutorialShow(kUpgradeStep);
  }
}

void PopupChoice::OnDisable() {
  ResetButton(buttonUpgradeLevel);
  ResetButton(buttonUpgradeStack);
  ResetButton(buttonUpgradeTime);
}

}  // namespace paw
