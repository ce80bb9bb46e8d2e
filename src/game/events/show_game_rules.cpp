/*
 * Turns distances, heights, speeds and paces into verdicts and into the next pace, sequence or
 * position. The tap and hold judgements share one pattern: a wide limit for a hit, a narrower one
 * for a perfect, and outside it a hint or a failure depending on the pace. Results depend on the
 * arguments alone, so the caller keeps the pace and the sequence between calls.
 */
#include "game/events/show_game_rules.h"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {

constexpr float kTapHitFraction = 1.9f;   // a hit lies within width / 1.9 of the mark
constexpr float kTapPerfectFraction = 5;  // a perfect one within width / 5
constexpr float kHoldHitFraction = 1.9f;  // of the zone's height
constexpr float kHoldPerfectFraction = 0.25f;
constexpr float kHoldGrowth = 200;     // units a second at pace 1
constexpr float kNoteMissMargin = 10;  // beyond half the note's height
constexpr float kNotePerfectFraction = 8;
constexpr float kSongPaceFactor = 1.25f, kFastestSongPace = 3;
constexpr double kSwipeEarliest = 0.1, kSwipeLatest = 0.5;  // seconds
constexpr float kSwipeSpeed = 500;                          // units a second
constexpr float kDanceBoxPitch = 96;

}  // namespace

TapVerdict JudgeTap(float x, float width, float pace) {
  const float d = std::fabs(x);
  // At width 190 a hit is less than 100 from the mark and a perfect less than 38, so a wider
  // target is easier to hit.
  if (d < width / kTapHitFraction) return d < width / kTapPerfectFraction ? TapVerdict::Perfect : TapVerdict::Hit;
  return pace < kShowLearningPace ? TapVerdict::NotYet : TapVerdict::Miss;
}

HoldVerdict JudgeHold(float h, float zoneY, float zoneHeight, float pace) {
  const float d = std::fabs(h - zoneY);
  if (d < zoneHeight / kHoldHitFraction) {
    return d < zoneHeight * kHoldPerfectFraction ? HoldVerdict::Perfect : HoldVerdict::Hit;
  }
  if (pace < kShowLearningPace) return h < zoneY ? HoldVerdict::HoldMore : HoldVerdict::HoldLess;
  return h < zoneY ? HoldVerdict::TooShort : HoldVerdict::TooLong;
}

float GrowHoldBar(float h, float dt, float pace, float zoneY, float meterHeight) {
  // While learning, the bar stops at the zone's centre, so holding on too long can't overshoot it.
  const float limit = pace < kShowLearningPace ? zoneY : meterHeight;
  return std::clamp(h + dt * kHoldGrowth * pace, 0.0f, limit);
}

bool IsHoldSuccess(HoldVerdict verdict) { return verdict == HoldVerdict::Perfect || verdict == HoldVerdict::Hit; }

NoteVerdict JudgeNote(float d, float h) {
  // The distance must not be negative, or it would count as Perfect. For a height of 80, a miss
  // starts at 50 and a perfect is below 10.
  if (d >= h / 2 + kNoteMissMargin) return NoteVerdict::Miss;
  return d < h / kNotePerfectFraction ? NoteVerdict::Perfect : NoteVerdict::Hit;
}

// The line must lie below the spawn height, since equal heights would divide by zero.
float NoteFallRatio(float lineY) { return (kNoteSpawnY - kNoteFloorY) / (kNoteSpawnY - lineY); }

float NextSongPace(float pace) { return std::min(pace * kSongPaceFactor, kFastestSongPace); }

bool InSwipeWindow(double age) { return age > kSwipeEarliest && age < kSwipeLatest; }

std::optional<DanceMove> ClassifySwipe(glm::vec2 moved, double age) {
  // Checked before the division, which keeps an age of zero out of it.
  if (!InSwipeWindow(age)) return std::nullopt;
  const glm::vec2 v = moved / static_cast<float>(age);
  if (v.x > kSwipeSpeed) return DanceMove::Right;
  if (v.x < -kSwipeSpeed) return DanceMove::Left;
  if (v.y > kSwipeSpeed) return DanceMove::Up;
  if (v.y < -kSwipeSpeed) return DanceMove::Down;
  return std::nullopt;
}

std::vector<DanceMove> GrowDanceSequence(const std::vector<DanceMove>& previous, int length, int draw) {
  std::vector<DanceMove> next;
  // Keeps at most length - 1 old moves, leaving room for the draw. If the previous sequence is
  // shorter than that, the loop repeats the same draw until the length is reached.
  if (length > 1) next.assign(previous.begin(), previous.begin() + std::min<size_t>(previous.size(), length - 1));
  while (static_cast<int>(next.size()) < length) next.push_back(static_cast<DanceMove>(std::clamp(draw, 0, 3)));
  return next;
}

float DanceBoxX(int length, int i) {
  // A row of 3 gives -96, 0 and 96.
  return kDanceBoxPitch / 2 - kDanceBoxPitch / 2 * static_cast<float>(length) + kDanceBoxPitch * static_cast<float>(i);
}

const char* DanceAnimation(DanceMove move) {
  switch (move) {
    case DanceMove::Up: return "Jump";
    case DanceMove::Down: return "Dance (Down)";
    case DanceMove::Left: return "Spin (Reverse)";
    case DanceMove::Right: return "Spin";
  }
  return "Idle";
}

// A pace of 2.6 resumes at 1.8, and 1 stays 1.
float SecondChancePace(float pace) { return 1 + (pace - 1) * 0.5f; }

ShowBests CompareBests(int score, int todayBefore, int bestBefore) { return {score > todayBefore, score > bestBefore}; }

}  // namespace paw
