// The rules behind the dog pages that need no scene: the breed page's fact texts and its layout on a given
// screen, the order of the breed gallery, the guest profile's age, weight and greeting and the walk of its
// arrows through the pool, and the dog creator's age slider, name check, allowance and price. The panels
// PanelBreed, PanelClient and PanelAddDogs call these with their own state; the functions keep none.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "game/tables/dog_records.h"

namespace paw {

// --- The breed page ---

// A fact's pair as "min - max", a line break and the unit in small type; the numbers in their shortest form.
std::string RangeText(const Range& range, std::string_view unit);
// The shortest decimal form of a number ("12", "1.5", "0.25").
std::string ShortNumber(double value);
// The page's rectangle on a screen of width ÷ height `aspect`: scale min(1, 2 × aspect), size
// (860, 1750 ÷ scale).
struct BreedLayout {
  float scale = 1;
  glm::vec2 size{860, 1750};
};
BreedLayout BreedPageLayout(float aspect);

// The gallery's breeds, indices 1 .. count: unlocked first, then by unlock method, login-streak day, hotel
// level and rarity; ties keep index order.
std::vector<int> GalleryOrder(const std::vector<BreedType>& types, int count, const std::function<bool(int)>& unlocked);
// A gallery card's text: the name over the origin in smaller, paler type.
std::string GalleryCardText(const BreedInfo& info);

// --- The guest profile ---

// Years shown as whole years from 1 on ("3<size=60%> year"), months below ("6<size=60%> month", at least 1);
// rounding is to the nearest, halves to even.
std::string ProfileAgeText(float years);
// "12.3<size=60%> kg".
std::string ProfileWeightText(float kg);
// The four independent choices of the greeting; true takes the first wording of each.
struct GreetingChoices {
  bool hiThere = true, imName = true, whoLikes = true, thanks = true;
};
// The greeting, with the name picked out in gold; the name is the player's to choose, so it is drawn as typed.
std::string ProfileGreeting(const std::string& name, const std::string& breed, const std::string& activityVerb,
                            GreetingChoices choices);
// The pool place an arrow moves to: from `shown` outward, forward for a positive offset and backward
// otherwise, the first active place; `shown` when no other is active, -1 with nothing shown.
int SwitchDogIndex(const std::vector<bool>& active, int shown, int offset);

// --- The dog creator ---

inline constexpr float kPuppySliderEnd = 40;  // the slider's first 40 of 100 are the first year
inline constexpr float kOldLightFrom = 60;    // the preview's light turns old from here

// What the age slider's position x (0..100) makes of the dog.
struct CreatorAge {
  int months = 1;
  float adultMultiplier = 1;  // 0..1 while a puppy
  float scaleToPuppy = 0;     // 0 full-sized .. 1 puppy proportions
  float scaleToOld = 0;       // 0 at its peak .. 1 old
  float lightPuppyToPeak = 1;
  float lightPeakToOld = 0;
  float animationSpeed = 1;
};
CreatorAge CreatorAgeAt(float x);
// A breed's entry in the creator's list: its name over its number of colours, or over "LOCKED".
std::string BreedEntryText(const BreedType& breed, bool unlocked);
// The chosen colour's caption: the breed's name over the colour's.
std::string VariationCaption(const BreedType& breed, int variation);
// Under a year "6 <size=75%>months</size>", else whole years "2 <size=75%>years</size>".
std::string CreatorAgeText(int months);
// The summary's "6 month(s)" or "2 year(s)".
std::string SummaryAgeText(int months);

enum class NameVerdict { Empty, OneLetter, BadWord, Taken, Good };
// A name checked against the player's own dogs (exact, case-sensitive match), then the bad-word filter,
// then its length in characters.
NameVerdict CheckDogName(const std::string& name, const std::vector<ClientProfile>& ownDogs,
                         const std::function<bool(const std::string&)>& hasBadWord);
// The error line of a refused name; empty for Good and Empty.
std::string NameVerdictText(NameVerdict verdict);

// Whether another own dog may be added with `ownDogs` already at hotel level `level`, and if not why.
enum class CreatorAvailability { Available, RenovateFirst, Maximum };
CreatorAvailability CreatorAvailabilityOf(int ownDogs, int level);
inline constexpr std::string_view kCreatorMaximumText =
    "<size=85%>MAXIMUM REACHED\n<size=40%><alpha=#aa>YOU'VE ADDED 3 DOGS";
inline constexpr std::string_view kCreatorRenovateText = "RENOVATE\n<size=45%><alpha=#aa>THE HOTEL TO ADD ANOTHER DOG";
// Gems for the next own dog: 75 for each one already added.
inline constexpr int kGemsPerOwnDog = 75;
int CreatorGemPrice(int ownDogs);
// The analytics event of a new own dog: "CustomClient:Create:<Breed>:Custom<n>:<years with one decimal>".
std::string CreateDogEvent(const std::string& breedName, int ownDogsNow, float ageYears);
// The banner of a new own dog: the name in capitals, drawn as typed.
std::string NewDogBanner(const std::string& name);

}  // namespace paw
