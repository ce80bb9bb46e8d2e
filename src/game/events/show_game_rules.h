// The dog show's judgements, as plain functions of the numbers a game reads in the frame a touch arrives:
// where the tap target stands, how tall the hold bar is, how far a note is from the line, how fast a swipe
// went. The panel applies what they answer; they hold no state and know nothing of time steps, so a game
// plays the same at any frame rate and with a mouse as with a finger.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace paw {

// Below this pace a game is still teaching: a target can't be missed and a wrong touch only shows a hint.
inline constexpr float kShowLearningPace = 1.25f;
// Above this pace targets vary in size and timing.
inline constexpr float kShowVaryingPace = 1.5f;
// Each hit of the tap and hold games raises the pace by this much.
inline constexpr float kShowPaceStep = 0.2f;

// Tap game: x is the target's distance from the mark, w its width (canvas units).
enum class TapVerdict { Perfect, Hit, NotYet, Miss };
TapVerdict JudgeTap(float x, float width, float pace);

// Hold game: h is the bar's height, zoneY the zone's centre, zoneHeight its size.
enum class HoldVerdict { Perfect, Hit, HoldMore, HoldLess, TooShort, TooLong };
HoldVerdict JudgeHold(float h, float zoneY, float zoneHeight, float pace);
// The bar after a frame of `dt` seconds under a finger: it grows at 200 units a second times the pace, up
// to the zone's centre while learning, else up to the meter's top.
float GrowHoldBar(float h, float dt, float pace, float zoneY, float meterHeight);
bool IsHoldSuccess(HoldVerdict verdict);

// Singing game: d is the note's distance from the line, h the note image's height.
enum class NoteVerdict { Perfect, Hit, Miss };
NoteVerdict JudgeNote(float d, float h);
// The whole fall of a note over its fall down to the line: (325 - floor) / (325 - line).
float NoteFallRatio(float lineY);
inline constexpr float kNoteSpawnY = 325, kNoteFloorY = -400;
// A pass through the song raises the pace by a quarter, up to 3.
float NextSongPace(float pace);

// Dancing game.
enum class DanceMove { Up = 0, Down = 1, Left = 2, Right = 3 };
inline constexpr int kDanceLongest = 8;  // the sequence that wins
// A touch gives a move only while it is between 0.1 and 0.5 s old, and only when it moves faster than 500
// units a second; horizontal movement wins over vertical.
std::optional<DanceMove> ClassifySwipe(glm::vec2 moved, double age);
bool InSwipeWindow(double age);
// The next sequence: the previous one with a move `draw` (0..3) added, or for length 1 that move alone.
std::vector<DanceMove> GrowDanceSequence(const std::vector<DanceMove>& previous, int length, int draw);
// The x of dance box i in a row of `length`, centred on 0, 96 between centres.
float DanceBoxX(int length, int i);
// The animator state the dog dances a move with.
const char* DanceAnimation(DanceMove move);

// The pace a second chance resumes at: halfway back to 1.
float SecondChancePace(float pace);

// A run's bests: what to store, and which banners show. Equal scores are no new bests.
struct ShowBests {
  bool newToday = false;
  bool newOverall = false;
};
ShowBests CompareBests(int score, int todayBefore, int bestBefore);

}  // namespace paw
