#include "game/world/client_rules.h"

#include <cmath>

namespace paw {

namespace {

constexpr float kJoinSpacing = 2;       // units a place while walking to the queue
constexpr float kPlaceSpacing = 1.75f;  // units a place once the queue is arranged

}  // namespace

bool ShouldGoHome(const StayState& stay) {
  return stay.timeSpent > stay.timeToSpend && !stay.isCustom && stay.activeGuests >= kFewestGuestsToLeave &&
         stay.pickupQueueEmpty && (stay.clientRatio > kLeavingRatio || stay.atCapacity);
}

float QueueJoinX(int queueLengthWithSelf) {
  return kJoinSpacing * static_cast<float>(queueLengthWithSelf) + kQueueStartX;
}

float QueuePlaceX(int place) { return kPlaceSpacing * static_cast<float>(place) + kQueueStartX; }

Company SeekCompany(bool partnerInGroup, int groupSize) {
  if (!partnerInGroup || groupSize >= kGroupLimit) return groupSize == 0 ? Company::kFormGroup : Company::kNone;
  return Company::kJoinGroup;
}

Speech NextSpeech(const ConversationState& state) {
  if (!state.hasTopic || state.sinceLastSpoke <= kSpeechGap) return Speech::kNone;
  const bool everyoneAnswered = state.responseCount >= state.members - 1;
  if (state.isLastSpeaker && !everyoneAnswered) return Speech::kNone;
  if (!state.openedTopic && everyoneAnswered) return Speech::kOpenTopic;
  if (!state.isLastSpeaker) return Speech::kRespond;
  return Speech::kNone;
}

float HeardVolume(float loudness, float distance) {
  if (!(distance > loudness)) return 1;  // also a distance of 0, or one that is not a number
  return loudness / distance;
}

int PotterSteps(double seconds, double step) {
  if (!(seconds > 0) || !(step > 0)) return 0;
  // A hair under a whole step (the float time a room authored) still counts as that step.
  constexpr double kRounding = 1e-6;
  return static_cast<int>(std::ceil(seconds / step - kRounding));
}

}  // namespace paw
