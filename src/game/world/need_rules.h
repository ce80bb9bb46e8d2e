// A guest's needs, mood and thought as plain rules: how needs fall each second with the guest's traits, how
// an event's effects raise them, the mood they make, and when a new thought may replace the current one.
// The guest component holds the values and calls these from its routines.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/tables/dog_records.h"

namespace paw {

// The change of need `index` in one second: −0.01 × rateDecrease × |neutral factor × negative factor|.
float NeedChangePerSecond(const Need& need, const Trait& neutral, const Trait& negative, size_t index);
// One second of falling for every need; values stay in 0..1.
void DrainNeeds(std::span<float> values, std::span<const Need> needs, const Trait& neutral, const Trait& negative);
// One event's effects (one per need) added to the levels; values stay in 0..1.
void ProcessNeedSatisfaction(std::span<float> values, std::span<const NeedEffect> effects);
// The mean level, 0..1 (0 with no needs).
float Mood(std::span<const float> values);

// A guest's current thought. A forced thought (a room was just built) holds off ordinary ones for 30 s.
class GuestThought {
 public:
  static constexpr double kForcedHold = 30;  // seconds of real time

  // Returns whether the thought was taken. `now` is real time in seconds.
  bool Set(const Thought& thought, bool forceSet, double now);
  const Thought& Current() const { return thought; }

 private:
  Thought thought;
  double lastForcedThoughtTime = -1000;
};

// The words of a stroke and of leaving a conversation; `choice` picks one of three.
inline constexpr int kStrokeThoughtCount = 3;
inline constexpr int kLeavingThoughtCount = 3;
std::string StrokeThoughtText(int choice);
std::string LeavingConversationText(int choice);

// What a guest thinks on joining a conversation about its partner P; `choice` picks one of six. The emoji is
// named by its sprite ("emojiSmileUI" ...).
inline constexpr int kJoiningThoughtCount = 6;
struct ConversationPartner {
  std::string name;          // P's profile name
  std::string observation;   // a random remark about P's breed
  std::string neutralTrait;  // P's trait names
  std::string negativeTrait;
};
struct SocialThought {
  std::string emoji;
  std::string text;
};
SocialThought JoiningConversationThought(int choice, const ConversationPartner& partner,
                                         const std::string& ownFavouriteActivity);

}  // namespace paw
