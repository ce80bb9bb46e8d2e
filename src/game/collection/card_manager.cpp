/*
 * Joins the card rules to the live collection. Awake loads the saved counts, grants those that
 * other unlocks imply and then tells its listener. The count and milestone queries hand the
 * collection and the manager's own card kinds to the free functions of the same names.
 * AddToCollection and SetCardCount change a count, store the whole collection and recompute the
 * capacity, in that order. PickCard and PickDrops draw by the rules and pass each result through
 * Describe, which adds the portrait, text and cash amount.
 */
#include "game/collection/card_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/scene/world.h"
#include "game/core/cache.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"
#include "game/tables/game_tables.h"

namespace paw {

// A negative variation counts as the first coat, so -1 still gives "husky-0".
std::string BreedPortrait(const BreedType& breed, int variation) {
  return breed.model + "-" + std::to_string(std::max(variation, 0));
}

std::string IconPortrait(const IconDog& icon) {
  std::string id = icon.name;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold in a non-ASCII name.
  for (char& c : id) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return "icon-" + id;
}

// Reads two hex digits per channel, and alpha stays 255 unless a fourth pair is given: "#ff8000"
// becomes 255, 128, 0, 255, or about (1, 0.5, 0, 1).
glm::vec4 CardColour(std::string_view hex) {
  constexpr float kByte = 255;
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return glm::vec4(1);
  unsigned channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (hex.size() - 1) / 2; ++i) {
    const std::string pair(hex.substr(1 + 2 * i, 2));
    char* end = nullptr;
    channels[i] = static_cast<unsigned>(std::strtoul(pair.c_str(), &end, 16));
    // strtoul stops at the first character that is no hex digit, so a pair such as "1z" ends early
    // and the whole colour turns white.
    if (end != pair.c_str() + 2) return glm::vec4(1);
  }
  return {channels[0] / kByte, channels[1] / kByte, channels[2] / kByte, channels[3] / kByte};
}

Backdrop BackdropOf(const std::string& bottom, const std::string& top) { return {CardColour(bottom), CardColour(top)}; }

// The tables are held by reference and must outlive the manager, while the card and pack kinds are
// copied so that they can be rewritten at run time.
CardManager::CardManager(const GameTables& tables)
    : tables(tables), cardTypes(tables.cardTypes), packTypes(tables.packTypes) {
  cardGemExchange.type = tables.cardGemExchange.type;
  cardGemExchange.ID = tables.cardGemExchange.ID;
  cardGemExchange.amount = tables.cardGemExchange.amount;
  cardGemExchange.text = tables.cardGemExchange.text;
}

CardManager::~CardManager() {
  // Cleared only while it still points here, so a manager destroyed late doesn't wipe out a
  // successor that has already taken the place.
  if (instance == this) instance = nullptr;
}

void CardManager::Awake() {
  instance = this;
  // The hub, made before, has loaded the save by now.
  Load();
  // Must follow Load, which empties the collection and would drop the granted counts. The loaded
  // hook comes last, so its listener sees those counts too.
  RefreshCards();
  if (hooks.loaded) hooks.loaded();
}

void CardManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// The enum value is the index into the table, so the table's order must match the enum. Null when
// the kind has no entry.
const CardTypeClass* CardManager::TypeOf(CardType type) const {
  const size_t index = static_cast<size_t>(type);
  return index < cardTypes.size() ? &cardTypes[index] : nullptr;
}

const PackTypeClass* CardManager::PackOf(PackType type) const {
  const size_t index = static_cast<size_t>(type);
  return index < packTypes.size() ? &packTypes[index] : nullptr;
}

PackTypeClass* CardManager::PackOf(PackType type) {
  const size_t index = static_cast<size_t>(type);
  return index < packTypes.size() ? &packTypes[index] : nullptr;
}

int CardManager::GetCardCount(CardID cardID) const { return paw::GetCardCount(cardCollection, cardID); }

int CardManager::GetCardMilestone(CardType cardType, CardID cardID) const {
  return paw::GetCardMilestone(cardTypes, cardType, cardID, cardCollection);
}

UnlockMethod CardManager::GetCurrentUnlockMethodForTypeIndex(int typeIndex) const {
  // An index outside the breed table is answered as a card unlock, not as an error.
  if (typeIndex < 0 || static_cast<size_t>(typeIndex) >= tables.types.size()) return UnlockMethod::Card;
  return CurrentUnlockMethod(tables.types[static_cast<size_t>(typeIndex)], cardTypes, cardCollection);
}

bool CardManager::IsCardCompleted(CardType cardType, CardID cardID) const {
  const CardTypeClass* type = TypeOf(cardType);
  return type != nullptr && paw::IsCardCompleted(*type, GetCardCount(cardID));
}

void CardManager::Store() const {
  std::map<int, int> saved;
  for (const auto& [id, count] : cardCollection) saved[static_cast<int>(id)] = count;
  Cache::SaveCardCollection(saved);
}

void CardManager::AddToCollection(CardID cardID) {
  if (cardID != CardID::None) {
    cardCollection[cardID] = GetCardCount(cardID) + 1;
    Store();
  }
  // Runs for None as well, though nothing is stored then. SetCardCount returns early for None and
  // skips this call.
  if (hooks.calculateCapacity) hooks.calculateCapacity();
}

void CardManager::SetCardCount(CardID cardID, int count) {
  if (cardID == CardID::None) return;
  // Negative counts become 0, and the entry stays in the collection with that value.
  cardCollection[cardID] = std::max(count, 0);
  Store();
  if (hooks.calculateCapacity) hooks.calculateCapacity();
}

void CardManager::Load() {
  cardCollection.clear();
  for (const auto& [id, count] : Cache::LoadCardCollection()) {
    // Ids outside the CardID range are skipped, and since Store writes only what the collection
    // holds, the next save no longer contains them.
    if (id >= 0 && id < static_cast<int>(kCardIDCount)) cardCollection[static_cast<CardID>(id)] = count;
  }
}

void CardManager::RefreshCards() {
  UnlockProgress progress;
  progress.currentPrestige = hooks.currentPrestige ? hooks.currentPrestige() : 1;
  progress.userDaysDistinct = Cache::LoadInt(kUserDaysDistinctKey, 0);
  const bool allUnlocked = GrantUnlockedCards(cardCollection, tables.types, cardTypes, progress);
  if (hooks.calculateCapacity) hooks.calculateCapacity();
  // Called at every refresh that finds the full set, not just the first, so the hook must accept
  // repeats.
  if (allUnlocked && hooks.unlockAchievement) hooks.unlockAchievement(std::string(kAllBreedsAchievement));
}

// The draw must carry a breedIndex for breed cards and an iconIndex for icon cards, since both are
// dereferenced unchecked.
CardManager::Card CardManager::Describe(const DrawnCard& drawn) const {
  Card card;
  card.type = drawn.type;
  card.ID = drawn.ID;
  card.amount = drawn.amount;
  switch (drawn.type) {
    case CardType::BreedCommon:
    case CardType::BreedRare:
    case CardType::BreedEpic: {
      const BreedType& breed = tables.types[static_cast<size_t>(*drawn.breedIndex)];
      card.breedIndex = *drawn.breedIndex;
      card.avatar = BreedPortrait(breed);
      card.text = BreedCardText(breed);
      break;
    }
    case CardType::Icon: {
      const IconDog& icon = tables.icons[*drawn.iconIndex];
      card.iconIndex = static_cast<int>(*drawn.iconIndex);
      card.avatar = IconPortrait(icon);
      card.text = IconCardText(icon);
      break;
    }
    case CardType::Gem: card.text = GemCardText(card.amount); break;
    case CardType::Ticket: card.text = TicketCardText(card.amount); break;
    case CardType::Cash: {
      const Ombrix now = hooks.instantCashAmount ? hooks.instantCashAmount() : Ombrix();
      // The amount is fixed when the card is drawn; a later change in what instant cash pays
      // doesn't alter a card already in hand.
      card.amountCash = now * static_cast<double>(drawn.amountCashFactor);
      card.text = GameManager::JoinStrings(Constants::cashSpriteNoColor, Constants::stringNewLine,
                                           GameManager::FormatCashString(*card.amountCash));
      break;
    }
  }
  return card;
}

std::optional<CardManager::Card> CardManager::PickCard(const Drop& drop) {
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  std::optional<DrawnCard> drawn = paw::PickCard(drop, tables.types, cardTypes, tables.icons, cardCollection, random);
  if (!drawn) return std::nullopt;
  return Describe(*drawn);
}

std::vector<CardManager::Card> CardManager::PickDrops(PackType type) {
  std::vector<Card> cards;
  const PackTypeClass* pack = PackOf(type);
  if (pack == nullptr) return cards;
  engine::RandomGenerator& random = engine::World::Current().GetRandom();
  for (const DrawnCard& drawn :
       paw::PickDrops(pack->drops, tables.types, cardTypes, tables.icons, cardCollection, random))
    cards.push_back(Describe(drawn));
  return cards;
}

}  // namespace paw
