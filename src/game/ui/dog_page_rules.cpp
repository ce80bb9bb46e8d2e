/*
 * Computes what the dog pages display from plain values: markup strings, a layout, a sorted index
 * list, slider-driven looks and verdicts on names and slots. The functions are largely
 * independent; RangeText builds on ShortNumber, the weight text and the analytics event share
 * OneDecimal, and dog names pass through PlainInMarkup before they enter the greeting or the
 * banner. Several strings leave their size or alpha tags open, so text appended to them would take
 * on that style.
 */
#include "game/ui/dog_page_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/canvas/input_field.h"
#include "game/core/plain_text.h"

namespace paw {
namespace {

constexpr float kPageWidth = 860, kPageHeight = 1750;
constexpr float kMonthsPerYear = 12;
constexpr float kOldMonthsSpan = 228;  // months from the first birthday to 20 years
constexpr float kOldSliderSpan = 60;   // slider units from the first birthday to 20 years
constexpr float kOldLightSpan = 40;    // slider units over which the light turns old
constexpr float kOldAnimationSpeed = 0.5f;

// std::nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::string ShortNumber(double value) {
  char text[32];
  // Without a precision argument, to_chars writes the shortest text that reads back as the same
  // double, whatever the locale. It adds no terminating null, so the string is built from the
  // pointer pair.
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  if (error != std::errc()) return "0";
  return std::string(text, end);
}

std::string RangeText(const Range& range, std::string_view unit) {
  return ShortNumber(range.min) + " - " + ShortNumber(range.max) + "\n<size=70%>" + std::string(unit) + "</size>";
}

BreedLayout BreedPageLayout(float aspect) {
  BreedLayout layout;
  // From an aspect of 0.5 up the scale stays 1; at 0.4 it is 0.8 and the height becomes 1750 / 0.8
  // = 2187.5, so height times scale is 1750 either way.
  layout.scale = std::min(1.0f, aspect * 2);
  // An aspect of zero or less would otherwise reach the division below as a zero or negative
  // divisor.
  if (layout.scale <= 0) layout.scale = 1;
  layout.size = {kPageWidth, kPageHeight / layout.scale};
  return layout;
}

std::vector<int> GalleryOrder(const std::vector<BreedType>& types, int count,
                              const std::function<bool(int)>& unlocked) {
  std::vector<int> order;
  // Index 0 is never listed, and the bound on types.size() lets the comparator index the vector
  // without checks, even if count is too large.
  for (int i = 1; i <= count && i < static_cast<int>(types.size()); ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const BreedType& x = types[a];
    const BreedType& y = types[b];
    // The callback runs again for every comparison, so its answers must not change during the
    // sort, or the ordering would contradict itself. With no callback all breeds count as locked
    // and this key decides nothing.
    const bool ux = unlocked && unlocked(a), uy = unlocked && unlocked(b);
    if (ux != uy) return ux;
    if (x.unlockMethod != y.unlockMethod) return x.unlockMethod < y.unlockMethod;
    if (x.typeDailyStreakRequirement != y.typeDailyStreakRequirement)
      return x.typeDailyStreakRequirement < y.typeDailyStreakRequirement;
    if (x.typePrestige != y.typePrestige) return x.typePrestige < y.typePrestige;
    return x.cardType < y.cardType;
  });
  return order;
}

std::string GalleryCardText(const BreedInfo& info) {
  return info.name + "\n<size=70%><alpha=#99>" + info.origin + "</size>";
}

std::string ProfileAgeText(float years) {
  // 2.5 years reads as 2. Just under a year can read as 12 months: 0.97 * 12 = 11.64, rounded to
  // 12. A newborn's 0 is raised to 1.
  if (years >= 1) return std::to_string(RoundHalfEven(years)) + "<size=60%> year";
  const int months = std::max(1, RoundHalfEven(years * kMonthsPerYear));
  return std::to_string(months) + "<size=60%> month";
}

std::string ProfileWeightText(float kg) { return OneDecimal(kg) + "<size=60%> kg"; }

std::string ProfileGreeting(const std::string& name, const std::string& breed, const std::string& activityVerb,
                            GreetingChoices choices) {
  std::string text = choices.hiThere ? "Hi there! " : "Hey! ";
  text += choices.imName ? "I'm " : "My name is ";
  text += "<color=#FFD973>" + PlainInMarkup(name) + "</color>";
  text += ". I'm a " + breed;
  text += choices.whoLikes ? " who likes " : " and I like ";
  text += activityVerb;
  text += choices.thanks ? ". Thanks for having me here as a guest!" : ". I'm very happy to be here!";
  return text;
}

int SwitchDogIndex(const std::vector<bool>& active, int shown, int offset) {
  const int size = static_cast<int>(active.size());
  // An empty pool leaves here too, so the remainders below never divide by zero.
  if (shown < 0 || shown >= size) return -1;
  for (int i = 1; i < size; ++i) {
    // Just the sign of offset counts, and 0 walks backward. A C++ remainder keeps the sign of its
    // dividend, hence the added size: from place 0 of 4, one step back is -1 % 4 = -1, then 3.
    const int at = offset > 0 ? (shown + i) % size : ((shown - i) % size + size) % size;
    if (active[at]) return at;
  }
  return shown;
}

CreatorAge CreatorAgeAt(float x) {
  CreatorAge age;
  if (x < kPuppySliderEnd) {
    const float t = x / kPuppySliderEnd;
    // Rounded up, so any position above 0 is at least one month: x = 10 gives 10 * 12 / 40 = 3
    // months and x = 11 gives 4, while x = 0 gives 0.
    age.months = static_cast<int>(std::ceil(x * kMonthsPerYear / kPuppySliderEnd));
    age.adultMultiplier = t;
    age.scaleToPuppy = 1 - std::clamp(t, 0.0f, 1.0f);
    age.lightPuppyToPeak = std::clamp(t, 0.0f, 1.0f);
    age.lightPeakToOld = 0;
    age.animationSpeed = 1;
  } else {
    // Body and light age on different stretches: proportions change from 40 to 100, light and
    // animation speed only from 60. At x = 80 the body is two thirds old, the light half old and
    // the speed 0.75.
    const float old = std::clamp((x - kPuppySliderEnd) / kOldSliderSpan, 0.0f, 1.0f);
    const float lightOld = std::clamp((x - kOldLightFrom) / kOldLightSpan, 0.0f, 1.0f);
    // Starts at 12 months, where the puppy branch ends: x = 70 gives 30 * 228 / 60 + 12 = 126
    // months, and x = 100 gives 240.
    age.months = static_cast<int>(std::ceil((x - kPuppySliderEnd) * kOldMonthsSpan / kOldSliderSpan + kMonthsPerYear));
    age.adultMultiplier = 1;
    age.scaleToOld = old;
    age.lightPuppyToPeak = 1;
    age.lightPeakToOld = lightOld;
    age.animationSpeed = 1 + (kOldAnimationSpeed - 1) * lightOld;
  }
  return age;
}

std::string BreedEntryText(const BreedType& breed, bool unlocked) {
  if (!unlocked) return breed.name + "\n<size=70%><alpha=#99>LOCKED";
  if (breed.variations.size() > 1)
    return breed.name + "\n<size=70%><alpha=#99>" + std::to_string(breed.variations.size()) + " Variations</size>";
  return breed.name;
}

std::string VariationCaption(const BreedType& breed, int variation) {
  // A breed without variations also ends here, since no index is in range.
  if (variation < 0 || variation >= static_cast<int>(breed.variations.size())) return breed.name;
  return breed.name + "\n<size=70%><alpha=#99>" + breed.variations[variation].name + "</size>";
}

std::string CreatorAgeText(int months) {
  if (months < kMonthsPerYear) return std::to_string(months) + " <size=75%>months</size>";
  // Integer division drops the started year: 23 months shows 1, and 24 shows 2.
  return std::to_string(months / 12) + " <size=75%>years</size>";
}

std::string SummaryAgeText(int months) {
  if (months < kMonthsPerYear) return std::to_string(months) + " month(s)";
  return std::to_string(months / 12) + " year(s)";
}

NameVerdict CheckDogName(const std::string& name, const std::vector<ClientProfile>& ownDogs,
                         const std::function<bool(const std::string&)>& hasBadWord) {
  // The order decides which message the player sees: a name that is both taken and refused by the
  // filter is reported as taken. A missing filter skips the second check.
  for (const ClientProfile& dog : ownDogs)
    if (dog.name == name) return NameVerdict::Taken;
  if (hasBadWord && hasBadWord(name)) return NameVerdict::BadWord;
  const size_t characters = engine::CountCharacters(name);
  if (characters > 1) return NameVerdict::Good;
  if (characters == 1) return NameVerdict::OneLetter;
  return NameVerdict::Empty;
}

std::string NameVerdictText(NameVerdict verdict) {
  switch (verdict) {
    case NameVerdict::Taken: return "You already have a dog with this name!";
    case NameVerdict::BadWord: return "There might be a bad word in there!";
    case NameVerdict::OneLetter: return "That's just one letter!";
    default: return {};
  }
}

CreatorAvailability CreatorAvailabilityOf(int ownDogs, int level) {
  constexpr int kMaxOwnDogs = 3;
  // Must come before the level test, which three dogs would also meet at any level.
  if (ownDogs >= kMaxOwnDogs) return CreatorAvailability::Maximum;
  // The level is the number of dogs allowed, up to 3: one dog at level 1 needs a renovation, one
  // dog at level 2 leaves room for another.
  if (ownDogs >= std::min(kMaxOwnDogs, level)) return CreatorAvailability::RenovateFirst;
  return CreatorAvailability::Available;
}

int CreatorGemPrice(int ownDogs) { return std::max(0, ownDogs) * kGemsPerOwnDog; }

// Only space characters are removed from the breed: "Golden Retriever", 2 and 1.5 give
// "CustomClient:Create:GoldenRetriever:Custom2:1.5".
std::string CreateDogEvent(const std::string& breedName, int ownDogsNow, float ageYears) {
  std::string breed;
  for (char c : breedName)
    if (c != ' ') breed += c;
  return "CustomClient:Create:" + breed + ":Custom" + std::to_string(ownDogsNow) + ":" + OneDecimal(ageYears);
}

std::string NewDogBanner(const std::string& name) {
  // Capitals come first, so that UpperAscii cannot alter anything PlainInMarkup puts in.
  return "<size=150%>" + PlainInMarkup(UpperAscii(name)) + "\n<size=90%><color=#FFFFFFFF>IS IN THE HOTEL!";
}

}  // namespace paw
