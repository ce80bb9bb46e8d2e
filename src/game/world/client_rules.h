// A guest's day as plain rules: which free slot it heads for by its needs, when it takes the same slot
// again, when it goes home, where it stands in the pickup queue, whom it talks to and when it speaks. The
// guest component calls these from its routines with its own values and the game's generator; nothing here
// keeps state.
#pragma once

#include <algorithm>
#include <concepts>
#include <numeric>
#include <span>
#include <vector>

#include "game/tables/dog_records.h"

namespace paw {

// A random source as the engine's: Range(int a, int b) from a to b − 1.
template <typename T>
concept SlotRandom = requires(T& random) {
  { random.Range(0, 1) } -> std::convertible_to<int>;
};

// Which of the free slots a guest heads for, given each candidate's room number (1..10) in the hub's order.
// A guest that has chosen before tries its needs from the lowest level up (equal levels keep their order),
// each need's rooms in a fresh random order, and takes the first candidate of that room; a new guest, or one
// whose needs no candidate serves, takes a random candidate. -1 when there is none.
template <SlotRandom Random>
int ChooseSlotByNeeds(std::span<const int> candidateRoomNos, std::span<const float> needValues,
                      std::span<const Need> needs, bool choseBefore, Random& random) {
  if (candidateRoomNos.empty()) return -1;
  if (choseBefore) {
    std::vector<size_t> order(std::min(needValues.size(), needs.size()));
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return needValues[a] < needValues[b]; });
    for (size_t need : order) {
      std::vector<int> rooms = needs[need].generatorIndices;
      // Fisher–Yates with the game's generator, so a run repeats from its seed.
      for (int i = static_cast<int>(rooms.size()) - 1; i > 0; --i) std::swap(rooms[i], rooms[random.Range(0, i + 1)]);
      for (int place : rooms) {
        auto found = std::find(candidateRoomNos.begin(), candidateRoomNos.end(), place + 1);
        if (found != candidateRoomNos.end()) return static_cast<int>(found - candidateRoomNos.begin());
      }
    }
  }
  return random.Range(0, static_cast<int>(candidateRoomNos.size()));
}

// A room whose uses together take less than this is used again by the same guest (seconds).
inline constexpr float kRepeatUseSeconds = 3;

// Whether a guest takes the slot it used last once more. `lastUsable` is false when it chose none before,
// or the slot is taken or closed. One time in three it stays anyway; otherwise it stays while the room's
// use time × the repeats so far stays below kRepeatUseSeconds.
template <SlotRandom Random>
bool TakesLastSlotAgain(bool lastUsable, int generatorRepeatCount, float lastTimespan, Random& random) {
  if (!lastUsable) return false;
  if (random.Range(0, 3) == 1) return true;
  return lastTimespan * static_cast<float>(generatorRepeatCount) < kRepeatUseSeconds;
}

// What the going-home test reads.
struct StayState {
  float timeSpent = 0;    // seconds
  float timeToSpend = 0;  // seconds
  bool isCustom = false;  // the player's own dogs never leave
  int activeGuests = 0;
  bool pickupQueueEmpty = true;
  float clientRatio = 0;    // active guests ÷ open slots
  bool atCapacity = false;  // the breeds' capacity lets the spawner add nobody (AtGuestCapacity)
};
// The hotel keeps at least this many guests, and sends one home only while the ratio stays above this or
// while it is as full as its capacity allows. The second way matters for a big hotel with few breeds: the
// spawner stops 4 short of the capacity, and were that below the ratio, nobody would leave and nobody could
// come, for ever. A guest that leaves then makes the place its successor takes.
inline constexpr int kFewestGuestsToLeave = 3;
inline constexpr float kLeavingRatio = 0.45f;
bool ShouldGoHome(const StayState& stay);

// The pickup queue runs along z = kQueueZ from the kerb at x = kQueueStartX.
inline constexpr float kQueueStartX = -42;
inline constexpr float kQueueZ = -17.5f;
// Where a guest that has just joined the queue walks first: 2 units a place, counting itself.
float QueueJoinX(int queueLengthWithSelf);
// Where the guest at `place` (from 0) stands once the queue is re-arranged.
float QueuePlaceX(int place);

// Whether guest A, looking for company, forms a group with a ready guest B, joins B's group, or neither.
// A group has at most 3 members; a new one forms only while the hotel's one group is empty.
enum class Company { kNone, kFormGroup, kJoinGroup };
inline constexpr int kGroupLimit = 3;
Company SeekCompany(bool partnerInGroup, int groupSize);

// Who speaks next in a conversation.
enum class Speech { kNone, kOpenTopic, kRespond };
inline constexpr double kSpeechGap = 1.5;  // seconds of real time between speeches
struct ConversationState {
  bool hasTopic = false;
  double sinceLastSpoke = 0;  // real seconds
  bool isLastSpeaker = false;
  bool openedTopic = false;  // this guest opened the current topic
  int responseCount = 0;
  int members = 0;
};
// Once every other member has answered, anybody but the topic's opener opens the next topic; until then a
// member answers unless it spoke last.
Speech NextSpeech(const ConversationState& state);

// How loud a guest's voice, `loudness` at one unit away, reaches the camera's focus `distance` units away:
// loudness / distance, held within a sound's volume range 0..1, so that a guest at the focus itself (or nearer
// than its loudness) is heard at full volume rather than infinitely loud.
float HeardVolume(float loudness, float distance);

// How many steps of `step` seconds a pottering use of `seconds` takes: whole steps until the time is spent,
// counted rather than summed, so that ten steps of 0.1 s fill 1 s exactly instead of falling short by a
// rounding and taking an eleventh.
int PotterSteps(double seconds, double step);

}  // namespace paw
