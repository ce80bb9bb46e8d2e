/*
 * Turns the parsed card, icon, pack and calendar tables into records, checking each entry against
 * the enumerations and the breed list as it is read. Each loader walks an array of fixed length,
 * fills one record per entry, checks it and moves it into the result, so positions in the result
 * carry meaning. Packs and the calendar refer to breeds through BreedIndexOfCard, so the breed
 * list must be loaded before them. The loaders keep no state between calls.
 */
#include "game/tables/card_tables.h"

#include <algorithm>

#include "game/tables/table_reading.h"

namespace paw {

using namespace table_reading;
using engine::TableNode;

namespace {

// The two colours of a backdrop, bottom then top; white without one.
void ReadBackdrop(const TableNode& node, std::string& bottom, std::string& top) {
  std::vector<std::string> colours = node.Strings("gradientBackdrop", true);
  // An empty list gives white at both ends; any other list must hold exactly two colours, so a
  // single colour is not accepted as a plain backdrop.
  if (colours.empty()) {
    bottom = top = "#ffffff";
    return;
  }
  RequireCount(node, "gradientBackdrop", colours.size(), 2);
  bottom = colours[0];
  top = colours[1];
}

// The identity a currency card carries.
CardID CurrencyCard(CardType type) {
  // None doubles as the answer "not a currency", which IsCurrency relies on; breed and icon kinds
  // end there.
  switch (type) {
    case CardType::Gem: return CardID::Gems;
    case CardType::Cash: return CardID::Cash;
    case CardType::Ticket: return CardID::Ticket;
    default: return CardID::None;
  }
}

bool IsCurrency(CardType type) { return CurrencyCard(type) != CardID::None; }

// Reads one slot and checks that its ID suits its kind. There are four cases: a currency carries
// its own fixed ID, an icon carries None, a breed kind with None needs something to draw, and a
// breed kind with an ID must name a breed of that rarity.
Drop ReadDrop(const TableNode& node, const std::vector<BreedType>& breeds) {
  Drop drop;
  drop.type = ReadCardType(node, "type");
  drop.ID = ReadCardID(node, "ID");
  Range amount = ReadRange(node, "amountRange");
  drop.amountMin = static_cast<float>(amount.min);
  drop.amountMax = static_cast<float>(amount.max);
  // Applies to each kind of drop, even though the amounts matter only for currencies. Zero is
  // allowed.
  node.Require(amount.min >= 0, "amountRange must not be negative");
  if (IsCurrency(drop.type)) {
    node.Require(drop.ID == CurrencyCard(drop.type), "a " + std::string(NameOf(drop.type)) + " drop must carry ID " +
                                                         std::string(NameOf(CurrencyCard(drop.type))));
  } else if (drop.type == CardType::Icon) {
    // The icon hall chooses the icon.
    node.Require(drop.ID == CardID::None, "an Icon drop must carry ID None");
  } else if (drop.ID == CardID::None) {
    // Entry 0 is skipped because breed indexes start at 1, so `breeds` must hold at least that
    // entry. A BreedEpic drop with None passes only if some epic breed is unlocked by cards; epic
    // breeds unlocked in other ways do not count.
    bool hasCandidate = std::any_of(breeds.begin() + 1, breeds.end(), [&drop](const BreedType& breed) {
      return breed.cardType == drop.type && breed.unlockMethod == UnlockMethod::Card;
    });
    node.Require(hasCandidate, "no breed of rarity " + std::string(NameOf(drop.type)) +
                                   " is unlocked by cards, so this drop has nothing to draw");
  } else {
    // A breed named outright must match the drop's rarity, but its unlock method is not checked
    // here.
    int index = BreedIndexOfCard(breeds, drop.ID);
    // Index 0 means not found, so this check has to come before breeds[index] is used as the named
    // breed.
    node.Require(index > 0, "ID " + std::string(NameOf(drop.ID)) + " names no breed");
    node.Require(breeds[index].cardType == drop.type, "ID " + std::string(NameOf(drop.ID)) + " is a " +
                                                          std::string(NameOf(breeds[index].cardType)) + " breed");
  }
  return drop;
}

}  // namespace

int BreedIndexOfCard(const std::vector<BreedType>& breeds, CardID id) {
  // Starts at 1 so that 0 is free to mean "no such breed". If two breeds shared a card, the first
  // would win.
  for (size_t i = 1; i < breeds.size(); ++i) {
    if (breeds[i].cardID == id) return static_cast<int>(i);
  }
  return 0;
}

CardTable LoadCards(const engine::Table& table) {
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "cardTypes", kCardTypeCount);
  CardTable cards;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    CardTypeClass type;
    type.type = ReadCardType(node, "type");
    type.name = node.String("name");
    type.hasMilestones = node.Bool("hasMilestones");
    // The list may stay empty for gem, cash and ticket kinds; breeds and icons are held to more
    // below.
    type.milestones = ReadInts(node, "milestones", true);
    type.hasProgressBar = node.Bool("hasProgressBar", false);
    type.textFontSize = static_cast<int>(node.Int("textFontSize", 32));
    type.colorMain = node.String("colorMain");
    type.colorSecondary = node.String("colorSecondary");
    type.colorGlowAnimation = node.String("colorGlowAnimation");
    ReadBackdrop(node, type.gradientBottom, type.gradientTop);
    // Ties position to value, so that a kind's record can be found by indexing with the kind
    // itself.
    node.Require(type.type == static_cast<CardType>(i), "card types must come in enumeration order: expected " +
                                                            std::string(NameOf(static_cast<CardType>(i))));
    // Comparing each entry with the one before rules out repeats too: 1, 3, 10 passes, 3, 3, 10
    // fails at the second entry and 0, 3, 10 at the first.
    for (size_t m = 0; m < type.milestones.size(); ++m) {
      node.Require(type.milestones[m] >= 1 && (m == 0 || type.milestones[m - 1] < type.milestones[m]),
                   "milestones must ascend from 1 or more");
    }
    if (IsBreedCardType(type.type)) {
      // The pool holds one dog per milestone of every breed and colour.
      node.Require(type.hasMilestones, "a breed card type must have milestones");
      // Exactly three, neither fewer nor more, since the number of dogs depends on it.
      RequireCount(node, "milestones", type.milestones.size(), kBreedMilestones);
    } else if (type.type == CardType::Icon) {
      node.Require(type.hasMilestones && !type.milestones.empty(), "the Icon card type needs a milestone");
    }
    // The move empties `type`, so every check on it has to come before this line.
    cards.cardTypes.push_back(std::move(type));
  }
  TableNode exchange = root.Object("cardGemExchange");
  cards.cardGemExchange.type = ReadCardType(exchange, "type");
  cards.cardGemExchange.ID = ReadCardID(exchange, "ID");
  cards.cardGemExchange.amount = static_cast<int>(exchange.Int("amount"));
  cards.cardGemExchange.text = exchange.String("text");
  // The table spells these values out, but only one combination is accepted; just the text is free
  // to change.
  exchange.Require(cards.cardGemExchange.type == CardType::Gem && cards.cardGemExchange.ID == CardID::Gems,
                   "the duplicate's face must be a Gem card with ID Gems");
  exchange.Require(cards.cardGemExchange.amount == 1, "a duplicate turns into exactly 1 gem");
  return cards;
}

std::vector<IconDog> LoadIcons(const engine::Table& table) {
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "icons", kIconCount);
  std::vector<IconDog> icons;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    IconDog icon;
    icon.name = node.String("name");
    icon.breed = node.String("breed");
    icon.dateOfBirth = node.String("dateOfBirth");
    icon.dateOfDeath = node.String("dateOfDeath");
    icon.bio = node.String("bio");
    icon.link = node.String("link", "");
    icon.cardID = ReadCardID(node, "cardID");
    icon.cardsRequired = static_cast<int>(node.Int("cardsRequired"));
    // Counts on from IconBoji: entry 2 gives 29 + 2 = 31, IconHachiko. Adding an icon means
    // extending CardID, its names and kIconCount together.
    CardID expected = static_cast<CardID>(static_cast<int>(kFirstIconCard) + static_cast<int>(i));
    node.Require(icon.cardID == expected,
                 "icons must come in card order: this entry's cardID must be " + std::string(NameOf(expected)));
    node.Require(icon.cardsRequired >= 1, "cardsRequired must be at least 1");
    node.Require(!icon.bio.empty(), "needs a bio");
    icons.push_back(std::move(icon));
  }
  return icons;
}

std::vector<PackTypeClass> LoadPacks(const engine::Table& table, const std::vector<BreedType>& breeds) {
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "packTypes", kPackTypeCount);
  std::vector<PackTypeClass> packs;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    PackTypeClass pack;
    pack.type = ReadPackType(node, "type");
    pack.name = node.String("name");
    // Checked before the drops are read, so a misplaced pack is reported as such and not through
    // one of its drops.
    node.Require(pack.type == static_cast<PackType>(i), "pack types must come in enumeration order: expected " +
                                                            std::string(NameOf(static_cast<PackType>(i))));
    // A pack must have at least one drop. Their order in the table is kept.
    std::vector<TableNode> drops = ReadArrayAtLeast(node, "drops", 1);
    for (const TableNode& drop : drops) pack.drops.push_back(ReadDrop(drop, breeds));
    pack.colorGlow = node.String("colorGlow");
    pack.colorBackground = node.String("colorBackground");
    pack.colorTearTop = node.String("colorTearTop");
    pack.colorTearBottom = node.String("colorTearBottom");
    pack.hasAvatar = node.Bool("hasAvatar", true);
    pack.hasText = node.Bool("hasText", true);
    pack.colorText = node.String("colorText");
    ReadBackdrop(node, pack.gradientBottom, pack.gradientTop);
    packs.push_back(std::move(pack));
  }
  return packs;
}

std::vector<RewardElement> LoadCalendar(const engine::Table& table, const std::vector<BreedType>& breeds) {
  // Day by day: the starter pack (a gem tile that opens the authored pack), gems, a breed, cash, a breed,
  // gems, a breed.
  constexpr CardType kBreedDay = CardType::BreedCommon;  // stands for any breed rarity below
  // Index 0 is day 1, so cash falls on day 4 and breeds on days 3, 5 and 7. BreedCommon is only a
  // marker here: an epic breed on day 3 is fine if that breed is itself epic.
  constexpr CardType kDayKinds[kCalendarDays] = {CardType::Gem, CardType::Gem, kBreedDay, CardType::Cash,
                                                 kBreedDay,     CardType::Gem, kBreedDay};
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "rewardElements", kCalendarDays);
  std::vector<RewardElement> days;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const TableNode& node = nodes[i];
    int day = static_cast<int>(i) + 1;
    RewardElement element{ReadCardType(node, "cardType"), ReadCardID(node, "cardID")};
    node.Require(node.Int("day", day) == day, "days must come in order from 1");
    if (kDayKinds[i] == kBreedDay) {
      // The index test comes first in the condition, so entry 0 is never judged as a breed. For
      // day 3 the breed must be unlocked by DailyStreak with a requirement of 3.
      int index = BreedIndexOfCard(breeds, element.cardID);
      // The claim sets the day's card count to 0, which only a login-streak breed can bear.
      node.Require(index > 0 && breeds[index].unlockMethod == UnlockMethod::DailyStreak &&
                       breeds[index].typeDailyStreakRequirement == day,
                   "day " + std::to_string(day) + " must give the DailyStreak breed of that day");
      // The rarity is written in both tables, and this keeps the two from drifting apart.
      node.Require(element.cardType == breeds[index].cardType,
                   "cardType must be the breed's rarity, " + std::string(NameOf(breeds[index].cardType)));
    } else {
      // Both halves are needed: a day 4 entry must have kind Cash and also the ID Cash, so a Cash
      // kind carrying Gems is refused.
      node.Require(element.cardType == kDayKinds[i] && element.cardID == CurrencyCard(element.cardType),
                   "day " + std::to_string(day) + " must give a " + std::string(NameOf(kDayKinds[i])) +
                       " card with ID " + std::string(NameOf(CurrencyCard(kDayKinds[i]))));
    }
    days.push_back(element);
  }
  return days;
}

}  // namespace paw
