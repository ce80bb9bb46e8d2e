/*
 * Draws the hall from the card counts, which it reads anew from the card manager at each refresh.
 * Enabling the panel returns it to the list, fills the rows and the bonus bar, then goes on to the
 * boost and the statues. RefreshIcons does only that last part, so the statues can follow a new
 * card without the list, while the rows change only when the panel is enabled. SetIcon fills an
 * icon's page before SelectGroup fades it in.
 */
#include "game/collection/panel_icon.h"

#include <cctype>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "game/collection/card_manager.h"
#include "game/core/constants.h"
#include "game/ui/button_animate.h"
#include "game/ui/progress.h"

namespace paw {

namespace {

// The cast to unsigned char is needed because toupper is undefined for most negative values, which
// a signed char holds for bytes above 127.
std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void ScrollToTop(engine::ScrollRect* scroller) {
  if (scroller == nullptr) return;
  // Movement left over from a drag is stopped first, or it could carry the content off again after
  // the jump.
  scroller->StopMovement();
  scroller->SetVerticalNormalizedPosition(1);
  if (engine::RectTransform* content = scroller->Content()) content->SetAnchoredPosition({0, 0});
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic != nullptr) graphic->SetAlpha(alpha);
}

}  // namespace

// Falls back from the panel's own manager to the shared one, then to an empty collection. That one
// is static because a reference to it is returned.
const CardCollection& PanelIcon::Collection() const {
  static const CardCollection kEmpty;
  const CardManager* cards = cardManager != nullptr ? cardManager : CardManager::instance;
  return cards != nullptr ? cards->cardCollection : kEmpty;
}

std::vector<IconDog> PanelIcon::Records() const {
  std::vector<IconDog> records;
  for (const Icon& icon : icons)
    if (icon.record != nullptr) records.push_back(*icon.record);
  return records;
}

int PanelIcon::GetIconsRevealedCount() const { return IconsRevealedCount(Records(), Collection()); }

int PanelIcon::GetIconsUnlockedCount() const { return IconsUnlockedCount(Records(), Collection()); }

int PanelIcon::GetIconIndexFromCardID(CardID cardID) const {
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i].record != nullptr && icons[i].record->cardID == cardID) return static_cast<int>(i);
  return -1;
}

const IconDog* PanelIcon::GetIconFromCardID(CardID cardID) const {
  const int index = GetIconIndexFromCardID(cardID);
  return index < 0 ? nullptr : icons[static_cast<size_t>(index)].record;
}

// The boost is written before the statues are touched, so it is brought up to date even where no
// statue exists. One card is enough for a statue in the revealed colour; its shadows and the
// unlocked colour come with completion.
void PanelIcon::RefreshIcons() {
  const int revealed = GetIconsRevealedCount();
  if (hooks.writeBoost) hooks.writeBoost(IconBoostFor(GetIconsUnlockedCount()));
  const CardCollection& collection = Collection();
  for (size_t i = 0; i < icons.size(); ++i) {
    Icon& icon = icons[i];
    if (icon.record == nullptr || icon.statue == nullptr) continue;
    const bool complete = IsIconComplete(*icon.record, collection);
    const bool shown = complete || GetCardCount(collection, icon.record->cardID) > 0;
    icon.statue->SetActive(shown);
    if (icon.statueShadows != nullptr) icon.statueShadows->SetActive(shown && complete);
    // A hidden statue keeps its old colour and place; both are set again when it is next shown.
    if (!shown) continue;
    if (hooks.tintStatue) hooks.tintStatue(*icon.statue, complete ? colorStatueUnlocked : colorStatueRevealed);
    if (statuesParent == nullptr) continue;
    engine::Transform& statue = icon.statue->GetTransform();
    // Placed from the parent each time, not moved from where it stands, so repeated refreshes do
    // not add up the set-back below.
    statue.SetPosition(statuesParent->Position() +
                       statuesParent->Right() * StatueOffset(static_cast<int>(i), revealed));
    statue.SetPosition(statue.Position() - statue.Forward() * kStatueSetBack);
  }
  if (statuesGround != nullptr) statuesGround->SetActive(revealed > 0);
  if (statuesOutline != nullptr) statuesOutline->SetActive(revealed > 0);
}

void PanelIcon::RefreshRows() {
  const CardCollection& collection = Collection();
  const std::vector<IconDog> records = Records();
  for (size_t i = 0; i < icons.size(); ++i) {
    Icon& icon = icons[i];
    if (icon.record == nullptr) continue;
    const int count = GetCardCount(collection, icon.record->cardID);
    const int required = icon.record->cardsRequired;
    const bool revealed = IsIconRevealedInList(records, i, collection);
    if (icon.groupRevealed != nullptr) icon.groupRevealed->SetActive(revealed);
    if (icon.groupHidden != nullptr) icon.groupHidden->SetActive(!revealed);
    // The completed group and the bar exclude each other: with 5 cards required, a count of 4
    // shows the bar, and 5 or more shows the group.
    if (icon.groupCompleted != nullptr) icon.groupCompleted->SetActive(count >= required);
    if (icon.progressBar != nullptr) icon.progressBar->GetObject().SetActive(count < required);
    if (icon.button != nullptr) icon.button->SetInteractable(revealed);
    if (icon.buttonAnimate != nullptr) icon.buttonAnimate->SetEnabled(revealed);
    if (icon.imageBackground != nullptr) {
      icon.imageBackground->SetColor(revealed ? colorBackgroundRevealed : colorBackgroundHidden);
    }
    SetAlpha(icon.imageBorder, revealed ? 1 : kHiddenRowAlpha);
    if (icon.imageTile != nullptr) icon.imageTile->SetEnabled(revealed);
    if (revealed) {
      // The cast keeps the fraction: 3 of 5 gives 0.6, where whole-number division would give 0.
      if (icon.progressBar != nullptr) icon.progressBar->SetProgress(static_cast<float>(count) / required);
      if (icon.progressText != nullptr)
        icon.progressText->SetText(std::to_string(count) + "/" + std::to_string(required));
    }
  }
}

void PanelIcon::OnEnable() {
  SelectGroup(groupPawsOfFame);
  RefreshRows();
  ScrollToTop(iconScroller);
  if (progressBarBonuses != nullptr) {
    // The maximum is set first, so the bar does not get the new count against an old maximum.
    progressBarBonuses->maxValue = static_cast<int>(icons.size());
    progressBarBonuses->SetProgress(GetIconsUnlockedCount());
  }
  RefreshIcons();
}

void PanelIcon::SetIcon(int iconIndex) {
  // Checking for negatives first keeps the cast to size_t meaningful, and lets a -1 from
  // GetIconIndexFromCardID do nothing but leave the current page on show.
  if (iconIndex < 0 || static_cast<size_t>(iconIndex) >= icons.size() || icons[iconIndex].record == nullptr) return;
  const IconDog& icon = *icons[static_cast<size_t>(iconIndex)].record;
  if (textPrimary != nullptr) {
    textPrimary->SetText("<b>" + Capitals(icon.name) + " </b> <alpha=#99>|  <b><size=70%>" + icon.dateOfBirth +
                         std::string(Constants::stringDash) + icon.dateOfDeath + "</size></b>");
  }
  if (textSecondary != nullptr) textSecondary->SetText(icon.breed);
  if (textBio != nullptr) textBio->SetText(icon.bio);
  if (hooks.sizeBio) hooks.sizeBio();
  ScrollToTop(textScroller);
  if (imagePhoto != nullptr) {
    // An earlier fade must end first, or it would go on changing the alpha. The photo then starts
    // transparent and fades in only if one was loaded, so an icon without a photo does not show
    // the previous one's.
    engine::KillTweens(*imagePhoto);
    imagePhoto->SetAlpha(0);
    if (hooks.loadPhoto && hooks.loadPhoto(*imagePhoto, icon)) engine::Fade(*imagePhoto, 1, kPhotoFadeSeconds);
  }
  SelectGroup(groupIcon);
}

// A null group leaves the current page as it is. Choosing the page already on show fades it in
// again from nothing.
void PanelIcon::SelectGroup(engine::CanvasGroup* group) {
  if (group == nullptr) return;
  if (groupPawsOfFame != nullptr) groupPawsOfFame->GetObject().SetActive(group == groupPawsOfFame);
  if (groupIcon != nullptr) groupIcon->GetObject().SetActive(group == groupIcon);
  group->GetObject().SetActive(true);
  engine::KillTweens(*group);
  group->SetAlpha(0);
  engine::Fade(*group, 1, kGroupFadeSeconds).Ease(engine::Ease::OutCubic);
}

}  // namespace paw
