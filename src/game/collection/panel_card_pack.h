// PanelCardPack: the full-screen panel on which a card pack is opened, the game's big moment. The pack
// drops in and tears open; each tap pops the next card out of it, counts it and pays it; a review row then
// shows what the pack held; and every breed milestone reached is revealed one by one. The screen cannot be
// dismissed, but should it close (or the game quit) before every card popped, the cards left are still
// counted and paid, once. A game sent to the background mid-pack may never come back (the system may end
// it without a word), so what is owed waits in the save until it resumes, and the next start pays it. A scene component
// on the pack panel's object, living as long as the game scene; each opening starts afresh with a newly drawn pack. The
// pieces it moves are scene data set by the panel's builder; each may be missing.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/collection/card_manager.h"
#include "game/core/ombrix.h"

namespace engine {
class Button;
class CanvasGroup;
class Graphic;
class Object;
class RectTransform;
class ScrollRect;
class Text;
class UiGradient;
}  // namespace engine

namespace paw {

class Card;
class GlowAnimation;
class PanelIcon;

// CardPack: the pack as the pack screen shows it. Enabling it styles it for its kind and draws the kind's
// cards, all against the collection as it was before the pack (nothing is counted here).
class CardPack : public engine::Component {
 public:
  CardManager* cardManager = nullptr;  // the card manager's instance when unset
  PackType type = PackType::Standard;
  bool drawOnEnable = true;              // off where an owner draws it at the right moment
  std::vector<CardManager::Card> cards;  // in drop order
  Backdrop gradientBackdrop;
  engine::Graphic* imageGlow = nullptr;
  engine::RectTransform* tearTop = nullptr;  // the strip that tears off
  engine::Graphic* imageTearTop = nullptr;
  // Draws the pack's picture for its kind (its sprite, its name).
  std::function<void(const PackTypeClass&)> style;

  void Prepare(PackType targetType);
  void PickDrops();

 protected:
  void OnEnable() override;
};

// DogBox: the reveal stage's picture of the breed just unlocked, which springs up as it changes.
class DogBox : public engine::Component {
 public:
  static constexpr float kStartScale = 0.25f, kPopSeconds = 0.5f;
  engine::RectTransform* boxCharacterRT = nullptr;
  std::function<void(int typeIndex)> show;  // draws the breed

  void SelectCharacter(int typeIndex);
};

class PanelCardPack : public engine::Component {
 public:
  static inline PanelCardPack* instance = nullptr;

  // The analytics event of an opening is this followed by the pack kind's name without spaces.
  static constexpr std::string_view kOpenEvent = "CardPack:Open:";
  static constexpr std::string_view kGemSource = "Pack";
  static constexpr std::string_view kGemSourceID = "MissionPack";
  static constexpr std::string_view kTicketsKey = "DogShowTickets";
  // The cards still owed while the game is in the background: one "type id amount cashBase cashPower" each.
  static constexpr std::string_view kUnpaidKey = "CardPackUnpaid";
  static constexpr std::string_view kExchangeBanner = "EXTRA CARD!\n<size=50%><alpha=#99>Turned into 1 GEM</size>";
  static constexpr float kRestY = -550;   // the pack's and the card's anchored y at rest below
  static constexpr float kCardUpY = 200;  // where a popped card rises to
  static constexpr float kPackRestScale = 1.25f;
  static constexpr float kDimBrightness = 0.2f;  // the backdrop before the pack arrives
  // The tear runs along the crimp at the pack's top, from its right end to its left (units from the
  // pack's centre); the strip peels off about its left end.
  static constexpr glm::vec2 kTearFlashStart{170, 182};
  static constexpr float kTearFlashEndX = -160;
  static constexpr glm::vec2 kTearTopStart{-156, 182};
  static constexpr float kTearTopEndX = -180, kTearAngle = 30;
  static constexpr float kHintFirstDelay = 0.5f, kHintAgainDelay = 3;
  static constexpr float kBannerFadeIn = 0.3f, kBannerHold = 4, kBannerFadeOut = 1;

  // Calls into the rest of the game; each may be empty.
  struct Hooks {
    std::function<void(const std::string& step)> tutorialShow;
    std::function<bool(const std::string& step)> tutorialHasShown;
    std::function<bool()> tutorialOpen;                  // the tutorial's overlay is up: taps wait
    std::function<void(glm::vec4 colour)> tintTutorial;  // the next step's backdrop takes this colour
    std::function<void(int amount)> earnGem;
    std::function<void()> gemEffect;
    std::function<void(const Ombrix&)> earnCashAnimated;  // flies, then is credited
    std::function<void(const Ombrix&)> earnCashNow;       // what a closed screen still owes
    std::function<void(int tickets)> ticketsChanged;
    std::function<void()> refreshIcons;
    std::function<void(const std::string&)> designEvent;
    // Continue: the panel closes and the screen it came from (or the main screen) opens, celebrating an
    // icon dog that reached a new milestone (its index, or -1).
    std::function<void(int iconUnlockedIndex)> close;
    std::function<void()> left;                   // the screen closed, however: the return slot empties
    std::function<void()> confetti;               // a burst over the screen for a milestone
    std::function<void(int slots)> layoutReview;  // centres the review's rows on the slots in use
    std::function<void(int cards)> cardsLeft;     // how many cards the pack still holds
  };

  int cardsShown = 0;
  int cardsReviewSet = 0;
  bool canPopCard = false;
  int iconUnlockedIndex = -1;
  std::vector<std::pair<int, int>> milestonesToShow;  // breed index, new milestone level
  int milestonesShownCount = 0;

  CardManager* cardManager = nullptr;  // the card manager's instance when unset
  CardPack* pack = nullptr;
  engine::RectTransform* packRT = nullptr;
  engine::CanvasGroup* packCG = nullptr;
  Card* card = nullptr;
  engine::RectTransform* cardRT = nullptr;
  engine::CanvasGroup* cardCG = nullptr;
  engine::RectTransform* cardGlowAnimation = nullptr;  // the rays behind a popped card
  engine::Graphic* cardGlowImage = nullptr;
  engine::Object* cardStars = nullptr;
  std::vector<Card*> cardsReview;
  engine::ScrollRect* cardsScroller = nullptr;
  engine::CanvasGroup* groupUnlockCG = nullptr;
  engine::CanvasGroup* groupReviewCG = nullptr;
  engine::CanvasGroup* groupRevealCG = nullptr;
  engine::UiGradient* backgroundGradient = nullptr;
  Backdrop gradientBackdropDefault;
  engine::Tween tweenBG1, tweenBG2;
  engine::Graphic* imageTearEffect = nullptr;
  engine::Object* tapAnimation = nullptr;
  engine::RoutineHandle showTapRoutine;
  engine::CanvasGroup* messageBanner = nullptr;
  engine::Text* textMessageBanner = nullptr;
  engine::Text* textMessageBannerMilestone = nullptr;
  GlowAnimation* glowAnimationReveal = nullptr;
  DogBox* dogBox = nullptr;
  Hooks hooks;

  // A tap anywhere on the screen.
  void OnTap();
  void PressCollect();
  void PressContinue();
  void ShowMessageBanner(const std::string& text);
  // A milestone's burst of confetti.
  void Celebrate();
  void ShowCardTutorial(const std::string& instructionTag, glm::vec4 colour);
  void ChangeGradient(const Backdrop& gradient, float seconds);

  // Counts and pays the cards a pack left owed in the save, at the start after a game that never resumed.
  void SettleSaved();

  // How many of the drawn cards have been counted and paid so far.
  int CardsPaid() const { return cardsPaid_; }
  bool AllCardsPopped() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Reset();
  void ShowPack();
  void StartOpening();
  void PopCard();
  void HidePack();
  void Exchange();
  void ShowTap(float delay);
  void HideTap();
  void PackGlow(float seconds, float scale);
  void CardGlow();
  // Counts and pays the card at cardsPaid_; true when it was already complete (a duplicate for a gem).
  bool CountAndPay(const CardManager::Card& drawn, bool animated);
  // Every card not yet popped, and a pending exchange, counted and paid at once.
  void SettleRemaining();
  // What SettleRemaining would pay, written to the save (or cleared there when nothing is owed).
  void SaveUnpaid() const;
  static engine::Routine ShowTapLater(PanelCardPack* self, float delay);

  int cardsPaid_ = 0;
  bool exchangePending_ = false;
  bool opened_ = false;   // an opening is under way (its cards may still be owed)
  bool opening_ = false;  // the pack is open and its cards pop, until the review starts
};

}  // namespace paw
