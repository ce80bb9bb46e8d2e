/*
 * Fills a collection card's face and progress bar for a drawn card and, on the pack screen,
 * celebrates when that copy reaches a milestone. Prepare clears what an earlier celebration left
 * behind, takes the face and the progress before and after the copy from Describe, and sets the
 * bar. A reached milestone goes on to PlayMilestone, whose sequence ends by calling Settle, where
 * the pack screen first shows the new level. Describe and Gallery work from their arguments alone;
 * `animating` stays true from PlayMilestone until Settle.
 */
#include "game/collection/card.h"

#include <algorithm>

#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/collection/panel_card_pack.h"
#include "game/collection/panel_icon.h"
#include "game/core/game_manager.h"
#include "game/presentation/audio_manager.h"
#include "game/presentation/glow_animation.h"
#include "game/tables/game_tables.h"
#include "game/ui/progress.h"
#include "game/world/client_manager.h"

namespace paw {

namespace {

// Text without a line break comes back whole, because find then gives npos and substr takes
// everything.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

std::string Rarity(CardType type) {
  switch (type) {
    case CardType::BreedRare: return "RARE BREED";
    case CardType::BreedEpic: return "EPIC BREED";
    case CardType::Icon: return "ICON DOG";
    default: return "COMMON BREED";
  }
}

float Fraction(MilestoneSegment segment) {
  // A card already complete has no step left: its bar stays full.
  if (segment.step <= 0) return 1;
  // Only the lower end is held: -1 of 10 gives 0, but 12 of 10 gives 1.2, so Prepare clamps the
  // new segment before calling.
  return static_cast<float>(std::max(0, segment.value)) / static_cast<float>(segment.step);
}

AudioManager* Audio() { return AudioManager::instance; }

// Whether the breed's guests may stay (without guests every breed counts as open to the gallery).
bool ClientManagerUnlocked(int breed) {
  return ClientManager::instance == nullptr || ClientManager::instance->IsUnlocked(breed);
}

}  // namespace

// Works out what the card shows without touching the scene. On the pack screen a reached milestone
// is held back: the face keeps the old level, and Settle later replaces it. Elsewhere the face
// shows the new level at once.
Card::Shown Card::Describe(const CardManager::Card& card, const CardTypeClass& kind, int collected, int count,
                           bool packScreen) {
  Shown shown;
  CardFace& face = shown.face;
  face.type = card.type;
  face.avatar = card.avatar;
  face.count = count;
  switch (card.type) {
    case CardType::Gem:
      face.name = std::to_string(card.amount);
      // Zero takes the singular too: 0 and 1 give GEM, 2 gives GEMS.
      face.caption = card.amount < 2 ? "GEM" : "GEMS";
      break;
    case CardType::Ticket:
      face.name = std::to_string(card.amount);
      face.caption = card.amount < 2 ? "DOG SHOW TICKET" : "DOG SHOW TICKETS";
      break;
    case CardType::Cash:
      // Without a cash amount the first line of the card's text stands in.
      face.name = card.amountCash ? GameManager::FormatCashString(*card.amountCash) : FirstLine(card.text);
      face.caption = "CASH";
      break;
    default:
      face.name = FirstLine(card.text);
      face.caption = Rarity(card.type);
      break;
  }
  shown.hasBar = kind.hasProgressBar;
  if (!kind.hasProgressBar) return shown;
  // Relies on the order of CardType: kinds after Icon are treated as rewards, here and again in
  // Prepare.
  if (card.type > CardType::Icon || kind.milestones.empty()) {
    // Rewards count against a plain step and have no levels.
    shown.progress.newSegment = {collected, kRewardStep};
    shown.progress.oldSegment = {collected - 1, kRewardStep};
    return shown;
  }
  shown.progress = CardMilestoneProgress(kind.milestones, collected);
  const CardProgress& p = shown.progress;
  const bool reached = p.newLevel > p.oldLevel;
  const bool showNew = reached && !packScreen;
  // A copy that lifts the card from level 0 to 1 still shows level 0 and the lock on the pack
  // screen, but level 1 and no lock anywhere else.
  face.level = showNew ? p.newLevel : p.oldLevel;
  face.locked = face.level == 0;
  const MilestoneSegment segment = packScreen ? p.oldSegment : p.newSegment;
  // Going from 3/10 to 4/10, the face reads 4/10 while Prepare first puts the bar at 0.3.
  if (packScreen && !reached) {
    // The bar starts where this copy found it and moves on; the text already counts the copy.
    face.progress = std::min(p.newSegment.value, p.newSegment.step);
    face.step = p.newSegment.step;
  } else if (packScreen) {
    // The old segment stays on the face until PlayMilestone fills it up.
    face.progress = segment.value;
    face.step = segment.step;
  } else {
    // The count never reads past its step: 12 of 10 shows as 10/10.
    face.progress = std::min(segment.value, segment.step);
    face.step = segment.step;
  }
  return shown;
}

// Exactly one of unlocked, customLocked and showBar comes out true, so the gallery shows one of
// three layouts.
Card::GalleryState Card::Gallery(UnlockMethod currentMethod, int oldLevel, int milestones, int dayRequirement) {
  GalleryState state;
  // Opens one level short of the last: with four milestones, old level 3 is enough.
  state.unlocked = currentMethod == UnlockMethod::Base || oldLevel >= milestones - 1;
  state.customLocked = !state.unlocked && currentMethod != UnlockMethod::Card;
  if (state.customLocked) {
    switch (currentMethod) {
      case UnlockMethod::DogShow: state.customText = "DOG SHOW\n<size=80%><alpha=#aa>REWARD</size>"; break;
      case UnlockMethod::DailyStreak:
        state.customText = "DAY " + std::to_string(dayRequirement) + "\n<size=80%><alpha=#aa>LOGIN REWARD</size>";
        break;
      case UnlockMethod::Prestige: state.customText = "RENOVATION\n<size=80%><alpha=#aa>REWARD</size>"; break;
      // Other methods leave the text empty, though the card still counts as custom locked.
      default: break;
    }
  }
  state.showBar = !state.unlocked && !state.customLocked;
  return state;
}

// Returns true only when the progress says the card was complete before this copy. False also
// covers a missing manager, kind or bar, and the reward kinds, so it does not prove that the card
// is incomplete.
bool Card::Prepare(const CardManager::Card& drawn) {
  CardManager* cards = cardManager != nullptr ? cardManager : CardManager::instance;
  if (cards == nullptr) return false;
  type = drawn.type;
  ID = drawn.ID;
  // The const is dropped because the icon branch below writes the shown icon's requirement into
  // the shared kind.
  CardTypeClass* kind = const_cast<CardTypeClass*>(cards->TypeOf(drawn.type));
  if (kind == nullptr) return false;
  // A card can be prepared again while its last flash is still fading. A killed tween runs no
  // callback, so the overlay has to be hidden here.
  if (imageOverlayEffect != nullptr) {
    engine::KillTweens(*imageOverlayEffect);
    imageOverlayEffect->GetObject().SetActive(false);
  }
  gradientBackdrop = BackdropOf(kind->gradientBottom, kind->gradientTop);
  if (glowAnimation != nullptr) glowAnimation->SetColor(CardColour(kind->colorGlowAnimation));
  if (drawn.type == CardType::Icon && icons != nullptr && !kind->milestones.empty()) {
    // The icon kind is shared by every icon: its one milestone is the shown icon's requirement.
    if (const IconDog* icon = icons->GetIconFromCardID(drawn.ID)) kind->milestones[0] = icon->cardsRequired;
  }
  const bool packScreen = origin == Origin::PanelCardPack;
  // Reads kind->milestones, so the icon's requirement must already be written.
  const Shown shown = Describe(drawn, *kind, cards->GetCardCount(drawn.ID), count, packScreen);
  if (hooks.show) hooks.show(shown.face);
  if (milestoneObjectLocked != nullptr) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&milestoneObjectLocked->GetTransform());
    engine::KillTweens(milestoneObjectLocked->GetTransform());
    if (rect != nullptr) {
      // w marks whether the resting place is known. It is noted on the first call, before
      // PlayMilestone can slide the padlock away, and later calls put the padlock back there.
      if (padlockRest_.w == 0) padlockRest_ = glm::vec4(rect->AnchoredPosition(), 0, 1);
      rect->SetAnchoredPosition({padlockRest_.x, padlockRest_.y});
    }
    // Undoes the growth and the turn from PlayMilestone; the tint is undone below.
    milestoneObjectLocked->GetTransform().SetLocalScale(glm::vec3(1));
    milestoneObjectLocked->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (imageLock != nullptr) {
      engine::KillTweens(*imageLock);
      imageLock->SetColor(glm::vec4(1));
    }
  }
  if (!shown.hasBar || progressBar == nullptr) return false;
  if (progressFill != nullptr) {
    engine::KillTweens(*progressFill);
    progressFill->SetColor(glm::vec4(1));
  }
  const CardProgress& p = shown.progress;
  const int milestones = static_cast<int>(kind->milestones.size());
  if (drawn.type > CardType::Icon) return false;
  const bool reached = p.newLevel > p.oldLevel;
  if (origin == Origin::Breeds) {
    // An index of 0 or less counts as no breed: it gets the Card method, no login day and no info
    // button.
    const int breed = BreedIndexOfCard(cards->tables.types, drawn.ID);
    const UnlockMethod method = breed > 0 ? cards->GetCurrentUnlockMethodForTypeIndex(breed) : UnlockMethod::Card;
    const int day = breed > 0 ? cards->tables.types[static_cast<size_t>(breed)].typeDailyStreakRequirement : 0;
    const GalleryState state = Gallery(method, p.oldLevel, milestones, day);
    if (groupUnlocked != nullptr) groupUnlocked->SetActive(state.unlocked);
    if (groupCustomLocked != nullptr) groupCustomLocked->SetActive(state.customLocked);
    if (textCustomLocked != nullptr) textCustomLocked->SetText(state.customText);
    if (infoButton != nullptr) infoButton->SetActive(breed > 0 && ClientManagerUnlocked(breed));
    progressBar->GetObject().SetActive(state.showBar);
  }
  // Away from the pack screen nothing is celebrated: the bar goes straight to the new count, green
  // if a milestone was reached.
  if (!packScreen) {
    if (reached && progressFill != nullptr) progressFill->SetColor(kMilestoneGreen);
    progressBar->SetProgress(Fraction({std::min(p.newSegment.value, p.newSegment.step), p.newSegment.step}));
    return p.wasComplete;
  }
  // The bar starts at the old count so that the later call can move it on, from 0.3 to 0.4 when
  // 3/10 becomes 4/10.
  progressBar->SetProgress(Fraction(p.oldSegment));
  if (reached) {
    PlayMilestone(drawn, shown, milestones);
    return p.wasComplete;
  }
  if (textProgress != nullptr) {
    textProgress->SetText(std::to_string(std::min(p.newSegment.value, p.newSegment.step)) + "/" +
                          std::to_string(p.newSegment.step));
  }
  progressBar->SetProgress(Fraction({std::min(p.newSegment.value, p.newSegment.step), p.newSegment.step}), true);
  return p.wasComplete;
}

// Queues the celebration and returns at once; the new level appears when the sequence reaches
// Settle. It uses progressBar unchecked, which Prepare has already tested.
void Card::PlayMilestone(const CardManager::Card& drawn, const Shown& shown, int milestones) {
  animating = true;
  const CardProgress& p = shown.progress;
  if (IsBreedCardType(drawn.type) && panel != nullptr && drawn.breedIndex > 0)
    panel->milestonesToShow.emplace_back(drawn.breedIndex, p.newLevel);
  if (textProgress != nullptr) {
    // Shows the finished step as full, such as 10/10, before Settle moves on to the next one.
    textProgress->SetText(std::to_string(p.oldSegment.step) + "/" + std::to_string(p.oldSegment.step));
  }
  progressBar->SetProgress(1, true);
  const bool first = p.newLevel == 1;
  // Only the first level spends time on the padlock; for later levels these steps last zero
  // seconds.
  const float slide = first ? kFirstUnlockSeconds : 0;
  const float grow = first ? kPadlockGrowSeconds : 0;
  engine::Sequence sequence = engine::MakeSequence();
  sequence.AppendInterval(kGreenAfterSeconds);
  if (progressFill != nullptr) sequence.Append(engine::ColorTo(*progressFill, kMilestoneGreen, kGreenSeconds));
  auto* padlock = milestoneObjectLocked != nullptr
                      ? dynamic_cast<engine::RectTransform*>(&milestoneObjectLocked->GetTransform())
                      : nullptr;
  // A padlock that is already hidden gets no movement and no sounds.
  if (padlock != nullptr && milestoneObjectLocked->ActiveSelf()) {
    sequence.AppendCallback([] {
      if (AudioManager* audio = Audio()) audio->SoundWhoosh(1);
    });
    sequence.Append(engine::AnchorMoveX(*padlock, kPadlockSlideX, slide).Ease(engine::Ease::OutCubic));
    sequence.AppendCallback([] {
      if (AudioManager* audio = Audio()) {
        audio->SoundUnlockPadlock();
        audio->VibrateLight();
      }
    });
    if (imageLock != nullptr) sequence.Append(engine::ColorTo(*imageLock, kMilestoneGreen, slide));
    // The turn and the growth join the tint, so they run together after the slide has ended.
    sequence.Join(engine::LocalRotate(*padlock, {0, 0, kShackleAngle}, slide).Ease(engine::Ease::OutCubic));
    sequence.Join(engine::Scale(*padlock, 2, grow).Ease(engine::Ease::OutElastic));
  }
  const CardManager::Card card = drawn;
  // Runs after Prepare has returned and its local `shown` is gone, so the data is captured by
  // value.
  sequence.AppendCallback([this, card, shown, milestones] { Settle(card, shown, milestones); });
}

// Ends the celebration: flash, banner, spring and glow, then the face, bar and labels change to
// the new level.
void Card::Settle(const CardManager::Card& drawn, const Shown& shown, int milestones) {
  const CardProgress& p = shown.progress;
  if (AudioManager* audio = Audio()) audio->VibrateLight();
  if (imageOverlayEffect != nullptr) {
    engine::KillTweens(*imageOverlayEffect);
    imageOverlayEffect->SetColor(glm::vec4(1));
    imageOverlayEffect->GetTransform().SetLocalScale(glm::vec3(1));
    imageOverlayEffect->GetObject().SetActive(true);
    engine::Scale(imageOverlayEffect->GetTransform(), kFlashGrow, kFlashSeconds)
        .Ease(engine::Ease::OutCubic)
        .Delay(kFlashDelay);
    engine::Object* flash = &imageOverlayEffect->GetObject();
    // Hides the overlay once it has faded out.
    engine::Fade(*imageOverlayEffect, 0, kFlashSeconds).Ease(engine::Ease::OutCubic).Delay(kFlashDelay).Then([flash] {
      flash->SetActive(false);
    });
  }
  if (panel != nullptr) {
    panel->ShowMessageBanner(std::string(p.newLevel == 1 ? kUnlockedHeader : kCapacityHeader) + drawn.text);
    panel->Celebrate();
  }
  engine::Transform& self = GetTransform();
  // Stops an earlier spring first, or two tweens would write the same scale.
  engine::KillTweens(self);
  self.SetLocalScale(glm::vec3(kSpringFrom));
  engine::Scale(self, kRestScale, kSpringSeconds).Ease(engine::Ease::OutElastic);
  if (AudioManager* audio = Audio()) audio->SoundHighScore(1, 1);
  if (imageGlow != nullptr) {
    engine::Transform& glow = imageGlow->GetTransform();
    engine::KillTweens(glow);
    imageGlow->GetObject().SetActive(true);
    imageGlow->SetAlpha(1);
    glow.SetLocalScale(glm::vec3(kGlowFrom));
    engine::Scale(glow, kGlowTo, kGlowSeconds).Ease(engine::Ease::OutCubic);
  }
  // The face from Describe still holds the old level, so a copy is moved to the new one and shown
  // again.
  CardFace face = shown.face;
  face.level = p.newLevel;
  face.locked = p.newLevel == 0;
  face.step = p.newSegment.step;
  face.progress = p.newSegment.value;
  if (hooks.show) hooks.show(face);
  // Empties the bar so that it fills afresh for the next step: a new segment of 2/20 runs from 0
  // to 0.1, and one with no step left fills completely.
  progressBar->SetProgress(0);
  if (textProgress != nullptr) {
    // With three milestones, levels 1 and 2 show a count and level 3 shows the completed text.
    textProgress->SetText(p.newLevel < milestones
                              ? std::to_string(p.newSegment.value) + "/" + std::to_string(p.newSegment.step)
                              : std::string(kCompletedText));
  }
  if (progressFill != nullptr) progressFill->SetColor(kMilestoneGreen);
  progressBar->SetProgress(Fraction(p.newSegment), true);
  if (milestoneObjectLocked != nullptr) milestoneObjectLocked->SetActive(p.newLevel == 0);
  // Icons never show a level badge.
  if (milestoneObjectLevel != nullptr) milestoneObjectLevel->SetActive(p.newLevel > 0 && drawn.type != CardType::Icon);
  if (textMilestone != nullptr) textMilestone->SetText(std::to_string(p.newLevel));
  // Cleared before the panel check, so a card without a panel also stops counting as animating.
  animating = false;
  if (panel == nullptr) return;
  std::string tag;
  // An icon asks for its tutorial at whatever milestone it reaches, the other kinds only at level
  // 1; an empty tag ends the method.
  if (drawn.type == CardType::Icon) {
    if (icons != nullptr) panel->iconUnlockedIndex = icons->GetIconIndexFromCardID(drawn.ID);
    tag = "FIRST_UNLOCK_ICON";
  } else if (p.newLevel == 1) {
    tag = "FIRST_UNLOCK";
  }
  if (tag.empty()) return;
  const CardManager* cards = cardManager != nullptr ? cardManager : CardManager::instance;
  const CardTypeClass* kind = cards != nullptr ? cards->TypeOf(drawn.type) : nullptr;
  // White stands in when the kind cannot be found.
  panel->ShowCardTutorial(tag, kind != nullptr ? CardColour(kind->colorSecondary) : glm::vec4(1));
}

// Uses the ID stored by the last Prepare, so it must come after one; without a manager or hook it
// does nothing.
void Card::ShowBreed() {
  const CardManager* cards = cardManager != nullptr ? cardManager : CardManager::instance;
  if (cards == nullptr || !hooks.showBreed) return;
  hooks.showBreed(BreedIndexOfCard(cards->tables.types, ID));
}

}  // namespace paw
