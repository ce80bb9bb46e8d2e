// Loaders of the daily-event tables (dog-show challenges, songs, quiz). Each reads one file's Table into
// plain records and checks its rules. Called once by GameTables::Load.
#pragma once

#include <string>
#include <vector>

#include "engine/data/table.h"
#include "game/tables/event_records.h"

namespace paw {

inline constexpr int kChallengeCount = 4;
inline constexpr int kSongCount = 5;
inline constexpr size_t kMinQuizQuestions = 110;
inline constexpr int kQuizLength = 10;  // questions per quiz
inline constexpr int kQuizResultHeaders = 5;

struct SongTable {
  float secondsPerBeat = 0.5f;
  std::vector<Song> songs;
};

struct QuizTable {
  std::vector<QuizQuestion> questions;
  std::vector<std::string> resultHeaders;
  std::vector<QuizMilestone> milestones;  // the quiz bar's, ascending
};

std::vector<ChallengeCategory> LoadChallenges(const engine::Table& table);
SongTable LoadSongs(const engine::Table& table);
QuizTable LoadQuiz(const engine::Table& table);

}  // namespace paw
