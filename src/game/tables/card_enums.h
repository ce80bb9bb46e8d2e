// The enumerations that tables name by text: card identities, card kinds, pack kinds and the ways a
// breed is unlocked. Their values are saved (the card collection is keyed by CardID), so they never change
// order. Plain constants: they live for the whole program.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace paw {

// Values run without gaps from 0 to 32 and double as indexes into kCardIDNames. They fall into
// blocks: None, three currencies (1 to 3), breeds (4 to 28) and icons (29 to 32). The range
// constants below and the icon loader's arithmetic rely on those blocks being contiguous. A new
// entry needs a matching name at the same position and a higher kCardIDCount.
enum class CardID {
  None = 0,
  Gems,
  Cash,
  Ticket,
  CrossBreed,
  LabradorRetriever,
  GermanShepherd,
  WelshCorgi,
  Dachshund,
  BritishBulldog,
  Beagle,
  Poodle,
  Chihuahua,
  BassetHound,
  BostonTerrier,
  ChowChow,
  Dalmatian,
  FrenchBulldog,
  Pug,
  Shiba,
  Samoyed,
  BorderCollie,
  Boxer,
  BullTerrier,
  GoldenRetriever,
  KangalShepherd,
  Rottweiler,
  ShihTzu,
  SiberianHusky,
  IconBoji,
  IconBalto,
  IconHachiko,
  IconLaika,
};
// One more than the last value, IconLaika = 32. It sizes the name array, so it must grow with the
// enumeration.
inline constexpr int kCardIDCount = 33;
// The breed bounds are inclusive at both ends: CrossBreed (4) to SiberianHusky (28), 25 cards. A
// breed added outside them would not count as one in IsBreedCard.
inline constexpr CardID kFirstBreedCard = CardID::CrossBreed;
inline constexpr CardID kLastBreedCard = CardID::SiberianHusky;
// Icon cards are computed by adding an entry's position to this value, so the icons must stay
// consecutive from here.
inline constexpr CardID kFirstIconCard = CardID::IconBoji;

// Card kinds; the three breed kinds are the breed rarities.
enum class CardType { BreedCommon = 0, BreedRare, BreedEpic, Icon, Gem, Cash, Ticket };
// Also the exact number of entries the cardTypes table must have, one for each kind.
inline constexpr int kCardTypeCount = 7;

// The pack table must list its entries in this order, since the loader compares each entry's type
// with its position.
enum class PackType { Standard = 0, Premium, Mission, DailyReward, Mega };
inline constexpr int kPackTypeCount = 5;

// Card marks the breeds that a drop without a named ID can draw; DailyStreak marks those the
// calendar's breed days must give.
enum class UnlockMethod { Base = 0, Card, Prestige, DailyStreak, DogShow };
inline constexpr int kUnlockMethodCount = 5;

// Entry i must be the name of the value i, because lookups in both directions go by position. Too
// many names fail to compile, but too few compile and leave empty views at the end, so count them
// when the enumeration grows.
inline constexpr std::array<std::string_view, kCardIDCount> kCardIDNames = {"None",
                                                                            "Gems",
                                                                            "Cash",
                                                                            "Ticket",
                                                                            "CrossBreed",
                                                                            "LabradorRetriever",
                                                                            "GermanShepherd",
                                                                            "WelshCorgi",
                                                                            "Dachshund",
                                                                            "BritishBulldog",
                                                                            "Beagle",
                                                                            "Poodle",
                                                                            "Chihuahua",
                                                                            "BassetHound",
                                                                            "BostonTerrier",
                                                                            "ChowChow",
                                                                            "Dalmatian",
                                                                            "FrenchBulldog",
                                                                            "Pug",
                                                                            "Shiba",
                                                                            "Samoyed",
                                                                            "BorderCollie",
                                                                            "Boxer",
                                                                            "BullTerrier",
                                                                            "GoldenRetriever",
                                                                            "KangalShepherd",
                                                                            "Rottweiler",
                                                                            "ShihTzu",
                                                                            "SiberianHusky",
                                                                            "IconBoji",
                                                                            "IconBalto",
                                                                            "IconHachiko",
                                                                            "IconLaika"};
// Kinds and identities are spelled differently for gems: the kind is "Gem", the card is "Gems".
// Looking one up in the other's list finds nothing.
inline constexpr std::array<std::string_view, kCardTypeCount> kCardTypeNames = {
    "BreedCommon", "BreedRare", "BreedEpic", "Icon", "Gem", "Cash", "Ticket"};
inline constexpr std::array<std::string_view, kPackTypeCount> kPackTypeNames = {"Standard", "Premium", "Mission",
                                                                                "DailyReward", "Mega"};
inline constexpr std::array<std::string_view, kUnlockMethodCount> kUnlockMethodNames = {"Base", "Card", "Prestige",
                                                                                        "DailyStreak", "DogShow"};

// The value whose name is `name`, or none.
template <typename Enum, size_t N>
std::optional<Enum> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name) {
  // The comparison is exact, including case. The position found becomes the value: "Ticket" is
  // entry 3 of kCardIDNames, giving CardID::Ticket, but entry 6 of kCardTypeNames, giving
  // CardType::Ticket.
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<Enum>(i);
  }
  // Unknown text is left for the caller to handle, rather than mapped to a default such as None.
  return std::nullopt;
}

// The index is not checked, so `id` must be one of the declared values; a number cast from a save
// needs a range check before it gets here. The same holds for the three overloads below.
inline std::string_view NameOf(CardID id) { return kCardIDNames[static_cast<size_t>(id)]; }
inline std::string_view NameOf(CardType type) { return kCardTypeNames[static_cast<size_t>(type)]; }
inline std::string_view NameOf(PackType type) { return kPackTypeNames[static_cast<size_t>(type)]; }
inline std::string_view NameOf(UnlockMethod method) { return kUnlockMethodNames[static_cast<size_t>(method)]; }

// Works because the three rarities come first, with values 0 to 2; a kind inserted before
// BreedEpic would be taken for a breed.
inline bool IsBreedCardType(CardType type) { return type <= CardType::BreedEpic; }
// False for None, the currencies and the icons: Ticket (3) lies just below the range and IconBoji
// (29) just above it.
inline bool IsBreedCard(CardID id) { return id >= kFirstBreedCard && id <= kLastBreedCard; }

}  // namespace paw
