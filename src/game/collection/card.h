// Card: the view of one card (a coloured card with its dog or reward, its name, a milestone badge and a bar
// toward the next milestone). It serves the big card revealed on the pack screen, the small cards of that
// screen's review row and the breed gallery's cards, told apart by `origin`. Prepare styles it from a drawn
// card and shows where the card stands among its milestones; on the pack screen a copy that reaches a new
// milestone plays the unlock: the bar fills and turns green, the padlock slides off and opens, and the card
// springs under a banner. A scene component living as long as its card object; it keeps only the last card
// prepared, `count` and `animating`.
#pragma once

#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "game/collection/card_manager.h"
#include "game/collection/card_progress_rules.h"

namespace engine {
class Graphic;
class Object;
class RectTransform;
class Text;
}  // namespace engine

namespace paw {

class GlowAnimation;
class PanelCardPack;
class PanelIcon;
class ProgressBar;

// What a card shows once prepared, for whoever draws the card's picture.
struct CardFace {
  CardType type = CardType::BreedCommon;
  std::string avatar;   // the portrait's name; empty on reward cards
  std::string name;     // the first line of the card's text
  std::string caption;  // the rest, or empty for the kind's own word
  int level = 0;        // the milestone level on the badge
  bool locked = false;  // no milestone reached yet: the padlock shows
  int count = 1;        // copies this card stands for
  int progress = 0;     // toward `step`
  int step = 0;         // 0: no bar
  bool completed = false;
};

class Card : public engine::Component {
 public:
  enum class Origin { PanelCardPack = 0, Review = 1, Breeds = 2 };

  static constexpr glm::vec4 kMilestoneGreen{0.1f, 0.8f, 0.4f, 1};
  static constexpr float kGreenAfterSeconds = 0.7f, kGreenSeconds = 0.3f;
  static constexpr float kPadlockSlideX = 240;  // anchored x the padlock slides to as it comes off
  static constexpr float kFirstUnlockSeconds = 0.5f, kPadlockGrowSeconds = 1;
  static constexpr float kShackleAngle = -45;
  static constexpr float kSpringFrom = 1.5f, kRestScale = 1.25f, kSpringSeconds = 1;
  static constexpr float kGlowFrom = 5, kGlowTo = 2.5f, kGlowSeconds = 1;
  static constexpr float kFlashGrow = 1.75f, kFlashDelay = 0.15f, kFlashSeconds = 1.25f;
  static constexpr int kRewardStep = 5;  // the step gem, cash and ticket cards count against
  static constexpr std::string_view kUnlockedHeader =
      "<line-height=110%><size=50%><color=#2FFF9CCC>UNLOCKED!</size><alpha=#ff><color=white>\n<line-height=60%>";
  static constexpr std::string_view kCapacityHeader =
      "<line-height=110%><size=50%><color=#2FFF9CCC>+1 CAPACITY!</size><alpha=#ff><color=white>\n<line-height=60%>";
  static constexpr std::string_view kCompletedText = "<cspace=-4><size=80%>COMPLETED!";

  // Calls into the rest of the game; each may be empty.
  struct Hooks {
    std::function<void(const CardFace&)> show;     // draws the face
    std::function<void(int typeIndex)> showBreed;  // the gallery's info button: the breed's page
  };

  Origin origin = Origin::PanelCardPack;
  CardManager* cardManager = nullptr;  // the card manager's instance when unset
  PanelCardPack* panel = nullptr;      // the pack screen a revealed card belongs to
  PanelIcon* icons = nullptr;          // the hall, for an icon card's requirement
  CardType type = CardType::BreedCommon;
  CardID ID = CardID::None;
  GlowAnimation* glowAnimation = nullptr;
  engine::Graphic* imageGlow = nullptr;
  engine::Graphic* imageOverlayEffect = nullptr;    // the white flash
  engine::Object* milestoneObjectLocked = nullptr;  // the padlock
  engine::Graphic* imageLock = nullptr;             // the padlock's picture, which turns green as it opens
  engine::Object* milestoneObjectLevel = nullptr;
  engine::Text* textMilestone = nullptr;
  ProgressBar* progressBar = nullptr;
  engine::Graphic* progressFill = nullptr;
  engine::Text* textProgress = nullptr;
  // The gallery's states: unlocked, or locked behind something other than cards (with what it takes).
  engine::Object* groupUnlocked = nullptr;
  engine::Object* groupCustomLocked = nullptr;
  engine::Text* textCustomLocked = nullptr;
  engine::Object* infoButton = nullptr;
  Backdrop gradientBackdrop;  // the screen's colours while this card shows
  int count = 1;
  bool animating = false;
  Hooks hooks;

  // Shows the card (on the pack screen with the copy just added counted in) and returns whether the card
  // was already complete before this copy.
  bool Prepare(const CardManager::Card& card);
  // The gallery's info button.
  void ShowBreed();

  // The figures a card shows: the face before the milestone animation and the progress behind it.
  struct Shown {
    CardFace face;
    CardProgress progress;
    bool hasBar = false;
  };
  static Shown Describe(const CardManager::Card& card, const CardTypeClass& kind, int collected, int count,
                        bool packScreen);

  // The gallery's state of a breed card: unlocked (a base breed, or one whose card stood at least at the
  // level below its last), locked behind another way (shown with what it takes), or counting cards.
  struct GalleryState {
    bool unlocked = false;
    bool customLocked = false;
    std::string customText;
    bool showBar = true;
  };
  static GalleryState Gallery(UnlockMethod currentMethod, int oldLevel, int milestones, int dayRequirement);

 private:
  void PlayMilestone(const CardManager::Card& card, const Shown& shown, int milestones);
  void Settle(const CardManager::Card& card, const Shown& shown, int milestones);
  glm::vec4 padlockRest_{0};
};

}  // namespace paw
