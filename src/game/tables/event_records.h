// The authored records of the daily events: the login calendar's days, the dog show's challenges and
// songs, and the quiz's questions. Plain values, loaded once with GameTables and read for the whole run.
#pragma once

#include <string>
#include <vector>

#include "game/tables/card_enums.h"

namespace paw {

// One day of the daily reward calendar.
struct RewardElement {
  CardType cardType = CardType::Gem;
  CardID cardID = CardID::Gems;
};

// One challenge of the dog-show rotation. The show's state, start and second-chance actions are named
// here and bound by the panel.
struct ChallengeCategory {
  std::string name;
  std::string state;  // "Running", "Jumping", "Singing" or "Dancing"
  std::string saveKeyToday;
  std::string saveKeyOverall;
  std::string action;
  std::string actionSecondChance;
  std::string icon;
};

struct SongNote {
  int key = 39;    // piano key 0..87; 39 is middle C, 48 is A 440 Hz
  int button = 0;  // lane 0..2, low to high
  float beats = 1;
  float timeLength = 0;  // seconds: beats × secondsPerBeat
};

struct Song {
  std::string name;
  std::vector<SongNote> notes;
};

struct QuizOption {
  bool correct = false;
  std::string text;
};

struct QuizQuestion {
  std::string text;  // empty marks an entry that is never asked
  std::string description;
  std::vector<QuizOption> options;  // 2 or 3, exactly one correct
};

struct QuizMilestone {
  int requiredValue = 0;
  int rewardGems = 0;
};

}  // namespace paw
