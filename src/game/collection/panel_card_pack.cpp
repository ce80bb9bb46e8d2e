/*
 * Runs the opening of a card pack, from the draw to the collected rewards. Enabling the screen
 * resets it and draws the cards; a chain of tween callbacks then drops and tears the pack, taps
 * pop the cards one at a time, and a last tap leads to the review row and the milestones. Payment
 * does not wait for that chain: cardsPaid_, opened_ and exchangePending_ record what is still
 * owed. Closing or quitting part way pays the rest from that record, while pausing saves it for
 * SettleSaved to pay later.
 */
#include "game/collection/panel_card_pack.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "game/collection/card.h"
#include "game/core/cache.h"
#include "game/core/extensions.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/tables/game_tables.h"

namespace paw {

namespace {

AudioManager* Audio() { return AudioManager::instance; }

void Haptic() {
  if (AudioManager* audio = Audio()) audio->VibrateLight();
}

// Pack arrival.
constexpr float kDropScale = 1.75f, kDropSeconds = 0.5f, kLandScale = 1.15f, kSpringSeconds = 0.75f;
constexpr float kArrivalGradientSeconds = 0.5f, kArrivalGlowSeconds = 1, kArrivalGlowScale = 3;
// The tear.
constexpr float kSlideDownSeconds = 0.6f, kTearSeconds = 0.5f, kTearPitch = 1.25f;
// A pop.
constexpr float kPackPopScale = 1.35f, kPackPopSeconds = 1, kCardStartScale = 0.5f, kCardRiseSeconds = 0.5f;
constexpr float kRaysStartScale = 0.25f, kRaysGrowSeconds = 0.5f;
constexpr glm::vec3 kRaysScale{1, 1.3f, 1};
constexpr float kPopGlowSeconds = 1.5f, kPopGlowScale = 1.3f, kCardGlowScale = 2.5f, kCardGlowSeconds = 2.5f;
constexpr float kPopGradientSeconds = 0.35f;
// The duplicate exchange: the card turns its back, shows a gem and turns on.
constexpr float kExchangeSeconds = 0.4f, kExchangeScale = 0.5f;
// The review and the reveal.
constexpr float kReviewGradientSeconds = 1, kHideSeconds = 1, kHideScale = 2, kHideY = -1000;
constexpr float kSlotFromScale = 0.5f, kSlotSeconds = 0.65f, kSlotStagger = 0.1f, kStageFadeSeconds = 0.7f;
constexpr float kRevealGradientSeconds = 1;

// What a kind of card does as it is revealed: the rarer kinds have a fanfare of their own.
void PlayDropEvent(CardType type) {
  AudioManager* audio = Audio();
  if (audio == nullptr) return;
  switch (type) {
    case CardType::BreedRare: audio->SoundCardRare(1); break;
    case CardType::BreedEpic: audio->SoundCardEpic(1); break;
    case CardType::Icon: audio->SoundCardIcon(1); break;
    default: break;
  }
}

// The backdrop behind a sealed pack: its own two colours at kDimBrightness, until the landing in
// ShowPack fades to the undimmed ones.
Backdrop Dimmed(const Backdrop& backdrop) {
  return {Extensions::SetBrightness(backdrop.bottom, PanelCardPack::kDimBrightness),
          Extensions::SetBrightness(backdrop.top, PanelCardPack::kDimBrightness)};
}

void ShowStage(engine::CanvasGroup* stage, bool shown) {
  if (stage == nullptr) return;
  // A fade still running would go on writing the alpha after it is set here, so it is stopped
  // first.
  engine::KillTweens(*stage);
  stage->GetObject().SetActive(shown);
  stage->SetAlpha(shown ? 1 : 0);
}

void FadeStageIn(engine::CanvasGroup* stage) {
  if (stage == nullptr) return;
  engine::KillTweens(*stage);
  stage->GetObject().SetActive(true);
  stage->SetAlpha(0);
  engine::Fade(*stage, 1, kStageFadeSeconds).Ease(engine::Ease::OutCubic);
}

}  // namespace

// --- The pack view ---

void CardPack::OnEnable() {
  if (drawOnEnable) Prepare(type);
}

void CardPack::Prepare(PackType targetType) {
  type = targetType;
  if (cardManager == nullptr) cardManager = CardManager::instance;
  if (cardManager == nullptr) return;
  if (const PackTypeClass* kind = cardManager->PackOf(type)) {
    if (imageGlow != nullptr) imageGlow->SetColor(CardColour(kind->colorGlow));
    // Reset reads this backdrop right after Prepare returns, so the colours have to be set during
    // this call.
    gradientBackdrop = BackdropOf(kind->gradientBottom, kind->gradientTop);
    if (style) style(*kind);
  }
  PickDrops();
}

void CardPack::PickDrops() {
  cards.clear();
  if (cardManager != nullptr) cards = cardManager->PickDrops(type);
}

// --- The dog box ---

void DogBox::SelectCharacter(int typeIndex) {
  if (show) show(typeIndex);
  if (boxCharacterRT == nullptr) return;
  // Milestones can be collected faster than the pop lasts; stopping the old tween lets the new one
  // start from kStartScale without two of them writing the same scale.
  engine::KillTweens(*boxCharacterRT);
  boxCharacterRT->SetLocalScale(glm::vec3(kStartScale));
  engine::Scale(*boxCharacterRT, 1, kPopSeconds).Ease(engine::Ease::OutBack);
}

// --- The screen ---

bool PanelCardPack::AllCardsPopped() const {
  // Goes by the cards paid because cardsShown returns to 0 when the review starts, while
  // cardsPaid_ keeps its value and the answer stays true. A missing pack counts as done.
  return pack == nullptr || cardsPaid_ >= static_cast<int>(pack->cards.size());
}

void PanelCardPack::Awake() { instance = this; }

void PanelCardPack::OnDestroy() {
  // Another panel may have become the instance in the meantime, and its pointer must stay.
  if (instance == this) instance = nullptr;
}

void PanelCardPack::OnEnable() {
  HideTap();
  if (cardManager == nullptr) cardManager = CardManager::instance;
  // Reset puts the widgets at rest and draws the cards, and ShowPack animates from there. The
  // other way round, Reset would kill the arrival tweens just started.
  Reset();
  ShowPack();
}

void PanelCardPack::OnDisable() {
  HideTap();
  // Closed before every card popped: what is left still counts, once.
  SettleRemaining();
  opened_ = false;
  if (hooks.left) hooks.left();
}

void PanelCardPack::OnApplicationPause(bool paused) {
  if (!paused) {
    // Back: the pack carries on and pays as it pops.
    Cache::DeleteKey(kUnpaidKey);
    return;
  }
  // The app may be ended in the background without a further call, so what is owed is written now,
  // and before the sync. The cards also stay in memory, which is why coming back drops the record
  // instead of paying from it.
  SaveUnpaid();
  if (Cache::instance != nullptr) Cache::instance->SyncLocal();
}

void PanelCardPack::OnApplicationQuit() {
  // Settling clears opened_, so an OnDisable that follows finds nothing left to pay.
  SettleRemaining();
  if (Cache::instance != nullptr) Cache::instance->SyncLocal();
}

namespace {

// Writes five numbers separated by spaces, in the order ParseUnpaid reads them. A card without
// cash writes the parts of a default Ombrix, so the entry still has five fields.
std::string UnpaidEntry(const CardManager::Card& card) {
  const Ombrix cash = card.amountCash.value_or(Ombrix());
  return std::to_string(static_cast<int>(card.type)) + " " + std::to_string(static_cast<int>(card.ID)) + " " +
         std::to_string(card.amount) + " " + std::to_string(cash.baseVal) + " " + std::to_string(cash.kPow);
}

std::optional<CardManager::Card> ParseUnpaid(const std::string& entry) {
  std::istringstream in(entry);
  int type = 0, id = 0, amount = 0;
  Ombrix cash;
  if (!(in >> type >> id >> amount >> cash.baseVal >> cash.kPow)) return std::nullopt;
  // The ranges are checked before the casts below, so a damaged entry is dropped instead of
  // becoming an enum value out of range. Ticket is the upper bound: a kind placed after it would
  // be refused here.
  if (type < 0 || type > static_cast<int>(CardType::Ticket) || id < 0 || id >= static_cast<int>(kCardIDCount))
    return std::nullopt;
  if (!cash.IsNormal()) return std::nullopt;
  CardManager::Card card;
  card.type = static_cast<CardType>(type);
  card.ID = static_cast<CardID>(id);
  card.amount = amount;
  // Other kinds keep amountCash empty, whatever the last two fields held.
  if (card.type == CardType::Cash) card.amountCash = cash;
  return card;
}

}  // namespace

void PanelCardPack::SaveUnpaid() const {
  std::vector<std::string> owed;
  if (opened_ && pack != nullptr) {
    // The duplicate itself is already counted in cardsPaid_, so the loop below skips it, but its
    // gem is owed until the card has turned.
    if (exchangePending_) {
      // The duplicate's gem, as a gem card that counts nothing.
      CardManager::Card gem;
      gem.type = CardType::Gem;
      gem.ID = CardID::None;
      gem.amount = 1;
      owed.push_back(UnpaidEntry(gem));
    }
    // Starts at the first unpaid card: with five cards and cardsPaid_ at 2, indices 2 to 4 are
    // written.
    for (size_t i = static_cast<size_t>(cardsPaid_); i < pack->cards.size(); ++i)
      owed.push_back(UnpaidEntry(pack->cards[i]));
  }
  // An older record is removed when nothing is owed, so that it is not paid at a later start.
  if (owed.empty()) {
    Cache::DeleteKey(kUnpaidKey);
    return;
  }
  Cache::SaveStringList(kUnpaidKey, owed);
}

void PanelCardPack::SettleSaved() {
  const std::vector<std::string> owed = Cache::LoadStringList(kUnpaidKey);
  if (owed.empty()) return;
  // Gone before anything else can pay it twice.
  Cache::DeleteKey(kUnpaidKey);
  if (cardManager == nullptr) cardManager = CardManager::instance;
  // CountAndPay raises cardsPaid_ for these cards too, though they belong to an earlier pack. The
  // value is kept and put back afterwards, so the present pack's progress does not move.
  const int paid = cardsPaid_;
  for (const std::string& entry : owed) {
    std::optional<CardManager::Card> card = ParseUnpaid(entry);
    if (!card) continue;
    // True means the card was complete before this copy. No exchange animation will run for it, so
    // its gem is given here.
    if (CountAndPay(*card, false) && hooks.earnGem) hooks.earnGem(1);
  }
  cardsPaid_ = paid;
}

void PanelCardPack::Reset() {
  cardsShown = 0;
  cardsReviewSet = 0;
  canPopCard = false;
  iconUnlockedIndex = -1;
  milestonesShownCount = 0;
  milestonesToShow.clear();
  cardsPaid_ = 0;
  exchangePending_ = false;
  opening_ = false;
  ShowStage(groupUnlockCG, true);
  ShowStage(groupReviewCG, false);
  ShowStage(groupRevealCG, false);
  for (Card* slot : cardsReview) {
    if (slot == nullptr) continue;
    // PopCard adds to this count for repeated cards, and the slots are reused from pack to pack,
    // so the count has to start again at 1.
    slot->count = 1;
    slot->GetObject().SetActive(false);
  }
  if (cardsScroller != nullptr) {
    cardsScroller->StopMovement();
    if (engine::RectTransform* content = cardsScroller->Content()) content->SetAnchoredPosition({0, 0});
  }
  if (messageBanner != nullptr) {
    engine::KillTweens(*messageBanner);
    messageBanner->GetObject().SetActive(false);
  }
  if (packRT != nullptr) {
    engine::KillTweens(*packRT);
    packRT->SetAnchoredPosition({0, 0});
    packRT->SetLocalScale(glm::vec3(1));
  }
  if (packCG != nullptr) {
    engine::KillTweens(*packCG);
    packCG->SetAlpha(0);
  }
  if (cardRT != nullptr) {
    engine::KillTweens(*cardRT);
    cardRT->SetAnchoredPosition({0, kRestY});
    cardRT->SetLocalEulerAngles({0, 0, 0});
  }
  if (cardCG != nullptr) {
    engine::KillTweens(*cardCG);
    cardCG->SetAlpha(0);
  }
  if (card != nullptr) card->animating = false;
  if (pack != nullptr) {
    if (pack->tearTop != nullptr) {
      engine::KillTweens(*pack->tearTop);
      pack->tearTop->SetPivot({0, 0});
      pack->tearTop->SetAnchoredPosition(kTearTopStart);
      pack->tearTop->SetLocalScale(glm::vec3(1));
      pack->tearTop->SetLocalEulerAngles({0, 0, 0});
    }
    if (pack->imageTearTop != nullptr) {
      engine::KillTweens(*pack->imageTearTop);
      pack->imageTearTop->SetAlpha(1);
    }
    if (pack->imageGlow != nullptr) pack->imageGlow->GetObject().SetActive(false);
    // A fresh opening draws a fresh pack, before anything of it shows.
    pack->Prepare(pack->type);
  }
  if (cardGlowAnimation != nullptr) {
    engine::KillTweens(*cardGlowAnimation);
    cardGlowAnimation->GetObject().SetActive(false);
  }
  if (cardStars != nullptr) cardStars->SetActive(false);
  if (card != nullptr && card->imageGlow != nullptr) card->imageGlow->GetObject().SetActive(false);
  if (imageTearEffect != nullptr) {
    engine::KillTweens(*imageTearEffect);
    imageTearEffect->GetObject().SetActive(false);
    if (auto* rect = engine::RectOf(imageTearEffect->GetObject())) rect->SetAnchoredPosition(kTearFlashStart);
  }
  // Comes after pack->Prepare, which sets the colours read here. A duration of 0 applies them at
  // once and stops a gradient change still running.
  ChangeGradient(Dimmed(pack != nullptr ? pack->gradientBackdrop : gradientBackdropDefault), 0);
  // From here the drawn cards are owed: while this is false, SettleRemaining pays nothing and
  // SaveUnpaid writes no entries. A pack without cards owes nothing.
  opened_ = pack != nullptr && !pack->cards.empty();
  if (hooks.cardsLeft) hooks.cardsLeft(0);  // sealed
}

void PanelCardPack::ShowPack() {
  // Without a pack or its transform the chain does not start, and taps do nothing because
  // canPopCard and opening_ keep the false that Reset gave them.
  if (packRT == nullptr || pack == nullptr) return;
  packRT->SetLocalScale(glm::vec3(kDropScale));
  if (packCG != nullptr) {
    packCG->SetAlpha(0);
    engine::Fade(*packCG, 1, kDropSeconds);
  }
  if (AudioManager* audio = Audio()) audio->SoundCardPackDrop(1, 1);
  // The scale falls from 1.75 to 1.15 and gathers speed on the way, so the pack seems to hit the
  // screen. The vibration, glow and full colours wait for that moment, and the end of the spring
  // starts the opening.
  engine::Scale(*packRT, kLandScale, kDropSeconds).Ease(engine::Ease::InCubic).Then([this] {
    Haptic();
    engine::Scale(*packRT, kPackRestScale, kSpringSeconds).Ease(engine::Ease::OutElastic).Then([this] {
      StartOpening();
    });
    ChangeGradient(pack->gradientBackdrop, kArrivalGradientSeconds);
    PackGlow(kArrivalGlowSeconds, kArrivalGlowScale);
  });
  // The event name is the prefix followed by the pack's name without its whitespace; a type the
  // manager does not know sends no event.
  if (hooks.designEvent && cardManager != nullptr) {
    if (const PackTypeClass* kind = cardManager->PackOf(pack->type))
      hooks.designEvent(std::string(kOpenEvent) + GameManager::RemoveWhitespace(kind->name));
  }
}

void PanelCardPack::StartOpening() {
  if (packCG != nullptr) packCG->SetAlpha(1);
  engine::AnchorMoveY(*packRT, kRestY, kSlideDownSeconds)
      .Ease(engine::Ease::OutBack)
      .OnStart([] {
        if (AudioManager* audio = Audio()) audio->SoundWhoosh(1);
      })
      .Then([this] {
        if (AudioManager* audio = Audio()) audio->SoundCardPackTear(1, kTearPitch);
        if (imageTearEffect != nullptr) {
          imageTearEffect->GetObject().SetActive(true);
          // The last opening faded this image to 0, so its full colour must come back before the
          // new fade.
          imageTearEffect->SetColor(glm::vec4(1));
          if (auto* rect = engine::RectOf(imageTearEffect->GetObject())) {
            rect->SetAnchoredPosition(kTearFlashStart);
            engine::AnchorMoveX(*rect, kTearFlashEndX, kTearSeconds).Ease(engine::Ease::Linear);
          }
          engine::Fade(*imageTearEffect, 0, kTearSeconds).Ease(engine::Ease::OutCubic);
        }
        if (pack->imageTearTop != nullptr)
          engine::Fade(*pack->imageTearTop, 0, kTearSeconds).Ease(engine::Ease::Linear);
        if (hooks.cardsLeft) hooks.cardsLeft(static_cast<int>(pack->cards.size()));
        // Opens the screen to taps. It hangs on the strip's rotation, which lasts as long as its
        // sideways slide, so both are over by then; without a strip it runs at once.
        auto ready = [this] {
          opening_ = true;
          // A pack whose every slot was skipped has nothing to pop: the next tap shows the empty review.
          canPopCard = !pack->cards.empty();
          ShowTap(kHintFirstDelay);
        };
        if (pack->tearTop == nullptr) {
          ready();
          return;
        }
        engine::AnchorMoveX(*pack->tearTop, kTearTopEndX, kTearSeconds).Ease(engine::Ease::Linear);
        engine::LocalRotate(*pack->tearTop, {0, 0, kTearAngle}, kTearSeconds).Ease(engine::Ease::InCubic).Then(ready);
      });
}

void PanelCardPack::OnTap() {
  if (hooks.tutorialOpen && hooks.tutorialOpen()) return;
  // During an exchange the callbacks still write to this one card widget, and popping the next
  // card onto it would mix the two.
  if (card != nullptr && card->animating) return;
  if (canPopCard) {
    HideTap();
    PopCard();
    ShowTap(kHintAgainDelay);
    return;
  }
  // Clearing opening_ makes this branch run once per pack, so further taps while the pack slides
  // away do not start the review again.
  if (opening_ && pack != nullptr && cardsShown >= static_cast<int>(pack->cards.size())) {
    opening_ = false;
    cardsShown = 0;
    ChangeGradient(gradientBackdropDefault, kReviewGradientSeconds);
    HideTap();
    HidePack();
  }
}

// Popped, settled and saved cards share this path. The result tells whether the card was complete
// before this copy; the gem for that is left to the caller, which either animates it or pays at
// once.
bool PanelCardPack::CountAndPay(const CardManager::Card& drawn, bool animated) {
  // Raised before the hooks run, so a hook that leads to SettleRemaining does not find this card
  // still owed.
  ++cardsPaid_;
  bool wasComplete = false;
  if (cardManager != nullptr) {
    // Must be asked before the copy is added. With milestones 1 and 3 and two copies owned the
    // answer is false, and the third copy completes the card; a fourth finds it complete and is
    // worth a gem.
    wasComplete = cardManager->IsCardCompleted(drawn.type, drawn.ID);
    cardManager->AddToCollection(drawn.ID);
  }
  switch (drawn.type) {
    case CardType::Icon:
      if (hooks.refreshIcons) hooks.refreshIcons();
      break;
    case CardType::Gem:
      if (animated && hooks.gemEffect) hooks.gemEffect();
      if (hooks.earnGem) hooks.earnGem(drawn.amount);
      break;
    case CardType::Cash:
      if (drawn.amountCash) {
        // When no animated hook is set, the cash goes through the immediate one, so a popped card
        // is still paid.
        if (animated && hooks.earnCashAnimated) {
          hooks.earnCashAnimated(*drawn.amountCash);
        } else if (hooks.earnCashNow) {
          hooks.earnCashNow(*drawn.amountCash);
        }
      }
      break;
    case CardType::Ticket: {
      // The total is held at 1 or more: a drawn amount of 0.5 rounds to 0, and with none stored
      // the player still ends up with one ticket.
      const int tickets = std::max(1, Cache::LoadInt(kTicketsKey, 0) + drawn.amount);
      Cache::SaveInt(kTicketsKey, tickets);
      if (hooks.ticketsChanged) hooks.ticketsChanged(tickets);
      break;
    }
    // Breed cards give nothing beyond the copy added above.
    default: break;
  }
  return wasComplete;
}

void PanelCardPack::SettleRemaining() {
  // OnDisable and OnApplicationQuit may both come here for one pack; opened_ lets the first of
  // them pay and turns the second away.
  if (!opened_ || pack == nullptr) return;
  // A saved record would list the same cards that are paid below, so it goes first and SettleSaved
  // cannot pay them again.
  Cache::DeleteKey(kUnpaidKey);
  // The card was left before its turn reached the gem. The flag is cleared before paying, so the
  // callback in Exchange gives no second gem if it still runs.
  if (exchangePending_) {
    exchangePending_ = false;
    if (hooks.earnGem) hooks.earnGem(1);
  }
  while (cardsPaid_ < static_cast<int>(pack->cards.size())) {
    // CountAndPay moves the loop on by raising cardsPaid_. The card is copied, so it stays valid
    // even if a hook changes the pack's list.
    const CardManager::Card drawn = pack->cards[static_cast<size_t>(cardsPaid_)];
    if (CountAndPay(drawn, false) && hooks.earnGem) hooks.earnGem(1);
  }
  opened_ = false;
}

void PanelCardPack::PopCard() {
  if (pack == nullptr || card == nullptr || cardRT == nullptr) return;
  if (cardsShown >= static_cast<int>(pack->cards.size())) return;
  const CardManager::Card k = pack->cards[static_cast<size_t>(cardsShown)];
  PlayDropEvent(k.type);
  // The collection, the payout and the card's progress all see this copy before it shows.
  const bool countedComplete = CountAndPay(k, true);
  // Prepare has to stand on the left: with the operands swapped, a true countedComplete would skip
  // the call and the widget would keep the previous card's face.
  const bool wasComplete = card->Prepare(k) || countedComplete;
  if (wasComplete) {
    // Both are set before the first tween starts. animating holds back taps until the exchange is
    // over, and exchangePending_ keeps the gem owed if the screen closes or pauses before the card
    // turns.
    card->animating = true;
    exchangePending_ = true;
  }
  if (imageTearEffect != nullptr) imageTearEffect->GetObject().SetActive(false);
  if (packRT != nullptr) {
    // The pack's spring lasts 1 second and a tap can come sooner, so each pop stops it and starts
    // again from fixed values.
    engine::KillTweens(*packRT);
    packRT->SetAnchoredPosition({0, kRestY});
    packRT->SetLocalScale(glm::vec3(kPackPopScale));
    engine::Scale(*packRT, kPackRestScale, kPackPopSeconds).Ease(engine::Ease::OutElastic);
  }
  if (packCG != nullptr) packCG->SetAlpha(1);
  engine::KillTweens(*cardRT);
  cardRT->SetAnchoredPosition({0, kRestY});
  cardRT->SetLocalScale(glm::vec3(kCardStartScale));
  cardRT->SetLocalEulerAngles({0, 0, 0});
  if (cardCG != nullptr) {
    engine::KillTweens(*cardCG);
    cardCG->SetAlpha(1);
  }
  engine::AnchorMoveY(*cardRT, kCardUpY, kCardRiseSeconds).Ease(engine::Ease::OutBack);
  // A duplicate first rises as itself, so the player sees which card it was, and turns into a gem
  // after that.
  engine::Scale(*cardRT, Card::kRestScale, kCardRiseSeconds).Ease(engine::Ease::OutBack).Then([this, wasComplete] {
    if (wasComplete) Exchange();
  });
  if (cardGlowAnimation != nullptr) {
    engine::KillTweens(*cardGlowAnimation);
    cardGlowAnimation->GetObject().SetActive(true);
    cardGlowAnimation->SetLocalScale(glm::vec3(kRaysStartScale));
    engine::Scale(*cardGlowAnimation, kRaysScale, kRaysGrowSeconds).Ease(engine::Ease::OutCubic);
    if (cardGlowImage != nullptr && cardManager != nullptr) {
      if (const CardTypeClass* kind = cardManager->TypeOf(k.type)) {
        // Takes the kind's colour but keeps the alpha the image already has.
        cardGlowImage->SetColor(Extensions::SetAlpha(CardColour(kind->colorGlowAnimation), cardGlowImage->Color().a));
      }
    }
  }
  if (cardStars != nullptr) cardStars->SetActive(true);
  switch (k.type) {
    case CardType::Icon:
      if (hooks.tutorialHasShown && !hooks.tutorialHasShown("FIRST_ICON_CARD") && cardManager != nullptr) {
        if (const CardTypeClass* kind = cardManager->TypeOf(k.type))
          ShowCardTutorial("FIRST_ICON_CARD", CardColour(kind->colorSecondary));
      }
      break;
    case CardType::BreedCommon:
    case CardType::BreedRare:
    case CardType::BreedEpic:
      // The three breed kinds share one tag, so whichever is popped first shows the tutorial;
      // icons have a tag of their own.
      if (hooks.tutorialHasShown && !hooks.tutorialHasShown("FIRST_CARD") && cardManager != nullptr) {
        if (const CardTypeClass* kind = cardManager->TypeOf(k.type))
          ShowCardTutorial("FIRST_CARD", CardColour(kind->colorSecondary));
      }
      break;
    default: break;
  }
  // The review row: a repeated identity raises its slot's count.
  bool matched = false;
  // Searches the slots filled so far. Cards A, B, A leave two slots in use, the first with a count
  // of 2. The count goes up before Prepare, so the new number is in place when the slot is set up
  // again.
  for (int i = 0; i < cardsReviewSet; ++i) {
    Card* slot = cardsReview[static_cast<size_t>(i)];
    if (slot->ID != k.ID) continue;
    slot->count += 1;
    slot->Prepare(k);
    matched = true;
    break;
  }
  // When the row is full a further card gets no slot, but it has been counted and paid above all
  // the same.
  if (!matched && cardsReviewSet < static_cast<int>(cardsReview.size())) {
    Card* slot = cardsReview[static_cast<size_t>(cardsReviewSet)];
    slot->GetObject().SetActive(true);
    slot->Prepare(k);
    ++cardsReviewSet;
  }
  ++cardsShown;
  // Turned off with the last card, so the next tap falls through to the review branch of OnTap.
  if (cardsShown >= static_cast<int>(pack->cards.size())) canPopCard = false;
  if (hooks.cardsLeft) hooks.cardsLeft(static_cast<int>(pack->cards.size()) - cardsShown);
  Haptic();
  PackGlow(kPopGlowSeconds, kPopGlowScale);
  CardGlow();
  ChangeGradient(card->gradientBackdrop, kPopGradientSeconds);
  if (AudioManager* audio = Audio()) audio->SoundCardPop(1, 1);
}

void PanelCardPack::Exchange() {
  // The card makes half a turn while it shrinks, changes its face at its smallest, then completes
  // the circle as it grows back.
  engine::LocalRotate(*cardRT, {0, 0, 180}, kExchangeSeconds).Ease(engine::Ease::InCubic);
  engine::Scale(*cardRT, kExchangeScale, kExchangeSeconds).Ease(engine::Ease::InCubic).Then([this] {
    CardManager::Card face = cardManager != nullptr ? cardManager->cardGemExchange : CardManager::Card{};
    // Set here so that the face is a gem even when there is no manager and the card is a default
    // one.
    face.type = CardType::Gem;
    card->Prepare(face);
    ChangeGradient(card->gradientBackdrop, kExchangeSeconds);
    // SettleRemaining may have paid this gem in the meantime and cleared the flag; the turn then
    // finishes without paying.
    if (exchangePending_) {
      exchangePending_ = false;
      if (hooks.gemEffect) hooks.gemEffect();
      if (hooks.earnGem) hooks.earnGem(1);
    }
    // Going on from 180 to 360 completes the circle. The callback below sets the angle back to 0,
    // so that a later exchange again starts from there.
    engine::LocalRotate(*cardRT, {0, 0, 360}, kExchangeSeconds, engine::RotateMode::FastBeyond360)
        .Ease(engine::Ease::OutBack);
    engine::Scale(*cardRT, Card::kRestScale, kExchangeSeconds).Ease(engine::Ease::OutBack).Then([this] {
      card->animating = false;
      cardRT->SetLocalEulerAngles({0, 0, 0});
    });
    ShowMessageBanner(std::string(kExchangeBanner));
  });
}

void PanelCardPack::HidePack() {
  if (cardCG != nullptr) engine::Fade(*cardCG, 0, kHideSeconds).Ease(engine::Ease::InBack);
  if (cardRT != nullptr) engine::Scale(*cardRT, kHideScale, kHideSeconds).Ease(engine::Ease::InBack);
  if (cardGlowAnimation != nullptr) cardGlowAnimation->GetObject().SetActive(false);
  if (cardStars != nullptr) cardStars->SetActive(false);
  if (packCG != nullptr) engine::Fade(*packCG, 0, kHideSeconds).Ease(engine::Ease::InBack);
  if (packRT == nullptr) return;
  // The slide lasts as long as the fades and the card's growth above, so pack and card are gone
  // when the unlock stage is switched off and the review comes in.
  engine::AnchorMoveY(*packRT, kHideY, kHideSeconds).Ease(engine::Ease::InBack).Then([this] {
    ShowStage(groupUnlockCG, false);
    if (hooks.layoutReview) hooks.layoutReview(cardsReviewSet);
    for (int i = 0; i < cardsReviewSet; ++i) {
      engine::Transform& slot = cardsReview[static_cast<size_t>(i)]->GetTransform();
      engine::KillTweens(slot);
      slot.SetLocalScale(glm::vec3(kSlotFromScale));
      // The slots pop up one after another: the fourth, with i = 3, starts 0.3 seconds after the
      // first.
      engine::Scale(slot, 1, kSlotSeconds).Ease(engine::Ease::OutBack).Delay(kSlotStagger * static_cast<float>(i));
    }
    FadeStageIn(groupReviewCG);
    if (AudioManager* audio = Audio()) audio->SoundBestScore();
  });
}

void PanelCardPack::PressCollect() {
  // Each press shows one milestone until they run out. With two waiting, the first two presses
  // show them and the third closes the screen; with none, the first press closes it.
  if (milestonesShownCount >= static_cast<int>(milestonesToShow.size())) {
    PressContinue();
    return;
  }
  // Only the first milestone has to switch from the review to the reveal; later presses find the
  // stage active and change its contents.
  if (groupRevealCG != nullptr && !groupRevealCG->GetObject().ActiveSelf()) {
    ShowStage(groupReviewCG, false);
    if (dogBox != nullptr) dogBox->GetObject().SetActive(true);
    FadeStageIn(groupRevealCG);
  }
  const auto [breed, level] = milestonesToShow[static_cast<size_t>(milestonesShownCount)];
  const CardManager* cards = cardManager != nullptr ? cardManager : CardManager::instance;
  // Index 0 is the placeholder breed, which has no name to announce, and an index past the table
  // is passed over in the same way.
  if (cards != nullptr && breed > 0 && static_cast<size_t>(breed) < cards->tables.types.size()) {
    const BreedType& type = cards->tables.types[static_cast<size_t>(breed)];
    const CardTypeClass* kind = cards->TypeOf(type.cardType);
    if (textMessageBannerMilestone != nullptr) {
      // Level 1 means the breed has just been unlocked. A higher level raises its guest limit, so
      // a breed with three colours goes from 3 guests to 6 at level 2.
      textMessageBannerMilestone->SetText(std::string(level == 1 ? Card::kUnlockedHeader : Card::kCapacityHeader) +
                                          type.name + "\n<size=50%><alpha=#aa>" + (kind ? kind->name : "") + "</size>");
    }
    if (kind != nullptr) {
      // White is set at once and the next call fades from whatever colours are showing, so the
      // reveal begins with a flash; the order of the two calls matters.
      ChangeGradient({glm::vec4(1), glm::vec4(1)}, 0);
      ChangeGradient(BackdropOf(kind->gradientBottom, kind->gradientTop), kRevealGradientSeconds);
    }
  }
  if (AudioManager* audio = Audio()) audio->SoundHighScore(1, 1);
  Celebrate();
  if (dogBox != nullptr) dogBox->SelectCharacter(breed);
  ++milestonesShownCount;
}

void PanelCardPack::PressContinue() {
  if (AudioManager* audio = Audio()) audio->SoundBoost();
  // Hands over the -1 from Reset when no icon index has been set since.
  if (hooks.close) hooks.close(iconUnlockedIndex);
}

void PanelCardPack::ShowMessageBanner(const std::string& text) {
  if (messageBanner == nullptr) return;
  engine::KillTweens(*messageBanner);
  messageBanner->GetObject().SetActive(true);
  messageBanner->SetAlpha(0);
  if (textMessageBanner != nullptr) textMessageBanner->SetText(text);
  engine::Object* banner = &messageBanner->GetObject();
  engine::Sequence sequence = engine::MakeSequence();
  sequence.Append(engine::Fade(*messageBanner, 1, kBannerFadeIn));
  sequence.AppendInterval(kBannerHold);
  sequence.Append(engine::Fade(*messageBanner, 0, kBannerFadeOut));
  sequence.AppendCallback([banner] { banner->SetActive(false); });
}

void PanelCardPack::Celebrate() {
  if (hooks.confetti) hooks.confetti();
}

void PanelCardPack::ShowCardTutorial(const std::string& instructionTag, glm::vec4 colour) {
  if (!hooks.tutorialShow) return;
  if (hooks.tutorialHasShown && hooks.tutorialHasShown(instructionTag)) return;
  // The tint comes before the tutorial is shown, so that it appears in the card's colour from the
  // start.
  if (hooks.tintTutorial) hooks.tintTutorial(colour);
  hooks.tutorialShow(instructionTag);
}

void PanelCardPack::ChangeGradient(const Backdrop& gradient, float seconds) {
  if (backgroundGradient == nullptr) return;
  tweenBG1.Kill();
  tweenBG2.Kill();
  constexpr float kAtOnce = 0.001f;
  engine::UiGradient* target = backgroundGradient;
  if (seconds < kAtOnce) {
    target->SetColors(gradient.bottom, gradient.top);
    return;
  }
  // Two tweens share one gradient. Each writes its own end and reads the other back from the
  // target, so they can run side by side without undoing each other's progress.
  tweenBG1 =
      engine::To(
          *target, [target] { return target->Evaluate(0); },
          [target](glm::vec4 bottom) { target->SetColors(bottom, target->Evaluate(1)); }, gradient.bottom, seconds)
          .Ease(engine::Ease::OutCubic);
  tweenBG2 = engine::To(
                 *target, [target] { return target->Evaluate(1); },
                 [target](glm::vec4 top) { target->SetColors(target->Evaluate(0), top); }, gradient.top, seconds)
                 .Ease(engine::Ease::OutCubic);
}

void PanelCardPack::ShowTap(float delay) {
  // Cancels a hint still waiting, so that one routine at most is pending and the delay counts from
  // the latest call.
  HideTap();
  showTapRoutine = StartRoutine(ShowTapLater(this, delay));
}

void PanelCardPack::HideTap() {
  if (showTapRoutine) engine::World::Current().Routines().Kill(showTapRoutine);
  showTapRoutine = {};
  if (tapAnimation != nullptr) tapAnimation->SetActive(false);
}

// The panel is passed in as a plain pointer that is used after the wait. HideTap ends the routine
// and OnDisable calls it, so a closed panel does not get its hint switched on late.
engine::Routine PanelCardPack::ShowTapLater(PanelCardPack* self, float delay) {
  co_await engine::Seconds(delay);
  if (self->tapAnimation != nullptr) self->tapAnimation->SetActive(true);
}

void PanelCardPack::PackGlow(float seconds, float scale) {
  if (pack == nullptr || pack->imageGlow == nullptr) return;
  engine::Graphic& glow = *pack->imageGlow;
  // A pop can come while the last glow is still fading. Unless the old tweens are stopped, the end
  // of that fade would switch the object off in the middle of the new glow.
  engine::KillTweens(glow.GetTransform(), glow);
  glow.GetObject().SetActive(true);
  glow.GetTransform().SetLocalScale(glm::vec3(1));
  glow.SetAlpha(1);
  engine::Scale(glow.GetTransform(), scale, seconds).Ease(engine::Ease::OutCubic);
  engine::Object* object = &glow.GetObject();
  engine::Fade(glow, 0, seconds).Ease(engine::Ease::OutCubic).Then([object] { object->SetActive(false); });
}

void PanelCardPack::CardGlow() {
  // PopCard sets animating for a duplicate before calling this, so a card about to become a gem
  // gets no glow.
  if (card == nullptr || card->imageGlow == nullptr || card->animating) return;
  engine::Graphic& glow = *card->imageGlow;
  engine::KillTweens(glow.GetTransform(), glow);
  glow.GetObject().SetActive(true);
  glow.GetTransform().SetLocalScale(glm::vec3(1));
  glow.SetAlpha(1);
  engine::Scale(glow.GetTransform(), kCardGlowScale, kCardGlowSeconds).Ease(engine::Ease::OutCubic);
  engine::Object* object = &glow.GetObject();
  engine::Fade(glow, 0, kCardGlowSeconds).Ease(engine::Ease::OutCubic).Then([object] { object->SetActive(false); });
}

}  // namespace paw
