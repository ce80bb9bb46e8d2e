// PanelIcon: the hall of icon dogs, famous dogs collected with icon cards in hall order. Its list shows each
// icon's progress (an icon is revealed once the one before it is complete), a tap on a revealed row opens
// the icon's page with its photo and biography, and its bar counts the complete icons. It also writes the
// income boost that complete icons give into the hub and stands a statue in the world for every icon with
// a card. A scene component on the hall panel's object, living as long as the game scene; nothing of its
// own is saved (the counts are the card collection's).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "game/collection/icon_rules.h"
#include "game/tables/card_records.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Object;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

namespace paw {

class ButtonAnimate;
class CardManager;
class ProgressBar;
class ProgressMilestone;

class PanelIcon : public engine::Component {
 public:
  static constexpr float kGroupFadeSeconds = 0.6f;
  static constexpr float kPhotoFadeSeconds = 0.5f;
  static constexpr float kHiddenRowAlpha = 0.5f;

  // One icon of the hall: its authored record and its views (each may be missing).
  struct Icon {
    const IconDog* record = nullptr;
    engine::Object* statue = nullptr;         // in the world
    engine::Object* statueShadows = nullptr;  // shown once the icon is complete
    engine::Graphic* imageBackground = nullptr;
    engine::Button* button = nullptr;  // the row's
    ButtonAnimate* buttonAnimate = nullptr;
    engine::Graphic* imageBorder = nullptr;
    engine::Graphic* imageTile = nullptr;
    ProgressBar* progressBar = nullptr;
    engine::Text* progressText = nullptr;
    engine::Object* groupRevealed = nullptr;
    engine::Object* groupHidden = nullptr;
    engine::Object* groupCompleted = nullptr;
  };

  // Calls into the rest of the game; each may be empty.
  struct Hooks {
    std::function<void(const IconBoost&)> writeBoost;  // the hub's iconBoost and iconBoostEffective
    // Shows the icon's photo on the image; false when there is none.
    std::function<bool(engine::Image&, const IconDog&)> loadPhoto;
    std::function<void()> sizeBio;  // the biography's box follows its text, a frame later
    // Gives a shown statue its colour: the revealed one, or the unlocked one once its icon is complete.
    std::function<void(engine::Object& statue, glm::vec4 colour)> tintStatue;
  };

  engine::CanvasGroup* groupPawsOfFame = nullptr;  // the list
  engine::CanvasGroup* groupIcon = nullptr;        // an icon's page
  glm::vec4 colorBackgroundRevealed{1}, colorBackgroundHidden{1};
  glm::vec4 colorStatueRevealed{1}, colorStatueUnlocked{1};
  engine::Transform* statuesParent = nullptr;  // the statues line up from it along its right axis
  engine::Object* statuesGround = nullptr;
  engine::Object* statuesOutline = nullptr;
  std::vector<Icon> icons;
  engine::ScrollRect* iconScroller = nullptr;
  engine::ScrollRect* textScroller = nullptr;
  engine::Text* textPrimary = nullptr;
  engine::Text* textSecondary = nullptr;
  engine::Text* textBio = nullptr;
  engine::Image* imagePhoto = nullptr;
  ProgressMilestone* progressBarBonuses = nullptr;
  CardManager* cardManager = nullptr;  // the card manager's instance when unset
  Hooks hooks;

  // Recomputes the boost and stands the statues; at load, for every icon card revealed and on opening.
  void RefreshIcons();
  int GetIconsRevealedCount() const;
  int GetIconsUnlockedCount() const;
  // The first icon with that card, -1 (or null) when none.
  int GetIconIndexFromCardID(CardID cardID) const;
  const IconDog* GetIconFromCardID(CardID cardID) const;
  // A list row: fills the icon's page and shows it.
  void SetIcon(int iconIndex);
  // Shows the list or an icon's page, fading it in.
  void SelectGroup(engine::CanvasGroup* group);

 protected:
  void OnEnable() override;

 private:
  const CardCollection& Collection() const;
  std::vector<IconDog> Records() const;
  void RefreshRows();
};

}  // namespace paw
