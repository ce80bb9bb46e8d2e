/*
 * Works out how a guest's needs fall and rise, the mood they average to, and the words of the
 * guest's thoughts. The need levels belong to the caller: draining and satisfying change them in
 * place through spans, pair them with needs or effects by index, and clamp the results to 0..1.
 * GuestThought is the one part that keeps state, its thought and the time of the last forced one.
 * The text functions take a choice already made, so they draw nothing at random themselves.
 */
#include "game/world/need_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "game/core/plain_text.h"

namespace paw {

namespace {

constexpr float kFallScale = 0.01f;  // rateDecrease is authored in hundredths per second

// A trait with no entry for this need counts as 1, which leaves the product of the two factors
// unchanged.
float TraitFactor(const Trait& trait, size_t index) {
  return index < trait.needEffects.size() ? trait.needEffects[index].rateEffect : 1.0f;
}

std::string Lowercase(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // plain char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A partner's name may be the player's own typing: it is drawn as typed inside the highlight.
std::string Highlighted(const std::string& name) { return "<color=yellow><b>" + PlainInMarkup(name) + "</b></color>"; }

}  // namespace

float NeedChangePerSecond(const Need& need, const Trait& neutral, const Trait& negative, size_t index) {
  // With rateDecrease 2 and factors 1.5 and 0.5 the change is -0.01 × 2 × 0.75 = -0.015. The
  // absolute value keeps a negative trait factor from flipping the sign.
  return -kFallScale * need.rateDecrease * std::fabs(TraitFactor(neutral, index) * TraitFactor(negative, index));
}

void DrainNeeds(std::span<float> values, std::span<const Need> needs, const Trait& neutral, const Trait& negative) {
  // The shorter list ends the loop, so levels without a matching need stay as they are.
  for (size_t i = 0; i < values.size() && i < needs.size(); ++i) {
    values[i] = std::clamp(values[i] + NeedChangePerSecond(needs[i], neutral, negative, i), 0.0f, 1.0f);
  }
}

void ProcessNeedSatisfaction(std::span<float> values, std::span<const NeedEffect> effects) {
  for (size_t i = 0; i < values.size() && i < effects.size(); ++i) {
    // A level of 0.9 with an effect of 0.3 stops at 1, and the excess is lost.
    values[i] = std::clamp(values[i] + effects[i].rateEffect, 0.0f, 1.0f);
  }
}

float Mood(std::span<const float> values) {
  // Without this an empty list would divide 0 by 0 and give NaN.
  if (values.empty()) return 0;
  float sum = 0;
  for (float value : values) sum += value;
  return sum / static_cast<float>(values.size());
}

bool GuestThought::Set(const Thought& newThought, bool forceSet, double now) {
  if (forceSet) {
    // Each forced thought restarts the hold. One forced at 100 refuses ordinary thoughts at 129
    // and lets them in from 130.
    lastForcedThoughtTime = now;
  } else if (now - lastForcedThoughtTime < kForcedHold) {
    return false;
  }
  thought = newThought;
  return true;
}

std::string StrokeThoughtText(int choice) {
  static const std::array<const char*, kStrokeThoughtCount> kTexts = {
      "Yes! Belly rubs are the best!", "Thanks for my strokes!", "That feels amazing! Thank you!"};
  return kTexts[std::clamp(choice, 0, kStrokeThoughtCount - 1)];
}

std::string LeavingConversationText(int choice) {
  static const std::array<const char*, kLeavingThoughtCount> kTexts = {"That was a nice conversation!",
                                                                       "It was so nice talking with other dogs!",
                                                                       "Other dogs have been super nice to me here!"};
  return kTexts[std::clamp(choice, 0, kLeavingThoughtCount - 1)];
}

SocialThought JoiningConversationThought(int choice, const ConversationPartner& partner,
                                         const std::string& ownFavouriteActivity) {
  const std::string name = Highlighted(partner.name);
  // After the clamp only 5 is left for the default branch, so a choice above the range also lands
  // there.
  switch (std::clamp(choice, 0, kJoiningThoughtCount - 1)) {
    case 0: return {"emojiSmileUI", "I'm enjoying my conversation with " + name + "!"};
    case 1: return {"emojiSmileCuteUI", "Having fun talking to " + name + "! " + partner.observation};
    case 2: return {"emojiSurprisedUI", "Wow, look at " + name + "! " + partner.observation};
    case 3: return {"emojiDisbeliefUI", "Maybe I should talk about how much I love " + ownFavouriteActivity + "!"};
    case 4: return {"emojiSmileCuteUI", name + " is surprisingly " + Lowercase(partner.neutralTrait) + "! How nice!"};
    default:
      return {"emojiDisbeliefUI",
              "Hmm... " + name + " is pretty " + Lowercase(partner.negativeTrait) + "! Interesting!"};
  }
}

}  // namespace paw
