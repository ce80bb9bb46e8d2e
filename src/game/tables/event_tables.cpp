#include "game/tables/event_tables.h"

#include <array>
#include <cmath>
#include <set>

#include "game/tables/table_reading.h"

namespace paw {

using namespace table_reading;
using engine::TableNode;

namespace {

constexpr std::array<const char*, kChallengeCount> kShowStates = {"Running", "Jumping", "Singing", "Dancing"};
constexpr const char* kTodayKeyPrefix = "DogShowTodayScore";
constexpr const char* kOverallKeyPrefix = "DogShowHighScore";
constexpr int kHighestPianoKey = 87;
constexpr int kLanes = 3;
constexpr double kTimeLengthTolerance = 1e-3;  // seconds
constexpr size_t kMinOptions = 2, kMaxOptions = 3;

}  // namespace

std::vector<ChallengeCategory> LoadChallenges(const engine::Table& table) {
  TableNode root = table.Root();
  std::vector<TableNode> nodes = ReadArray(root, "categories", kChallengeCount);
  std::vector<ChallengeCategory> categories;
  std::set<std::string> states;
  for (const TableNode& node : nodes) {
    ChallengeCategory category{node.String("name"),         node.String("state"),
                               node.String("saveKeyToday"), node.String("saveKeyOverall"),
                               node.String("action"),       node.String("actionSecondChance"),
                               node.String("icon")};
    node.Require(!category.name.empty(), "needs a name");
    // The show's bests are stored and sent under these keys, so they must follow the name.
    node.Require(category.saveKeyToday == kTodayKeyPrefix + category.name,
                 std::string("saveKeyToday must be ") + kTodayKeyPrefix + category.name);
    node.Require(category.saveKeyOverall == kOverallKeyPrefix + category.name,
                 std::string("saveKeyOverall must be ") + kOverallKeyPrefix + category.name);
    bool knownState = false;
    for (const char* state : kShowStates) knownState = knownState || category.state == state;
    node.Require(knownState, "state must be Running, Jumping, Singing or Dancing");
    node.Require(states.insert(category.state).second, "state " + category.state + " is used by another challenge");
    node.Require(!category.action.empty() && !category.actionSecondChance.empty(),
                 "needs an action and an actionSecondChance");
    categories.push_back(std::move(category));
  }
  return categories;
}

SongTable LoadSongs(const engine::Table& table) {
  TableNode root = table.Root();
  SongTable result;
  result.secondsPerBeat = static_cast<float>(root.Number("secondsPerBeat"));
  root.Require(result.secondsPerBeat > 0, "secondsPerBeat must be above 0");
  std::vector<TableNode> nodes = ReadArray(root, "songs", kSongCount);
  for (const TableNode& node : nodes) {
    Song song;
    song.name = node.String("name");
    for (const TableNode& noteNode : node.Array("notes")) {
      SongNote note;
      note.key = static_cast<int>(noteNode.Int("key"));
      note.button = static_cast<int>(noteNode.Int("button"));
      note.beats = static_cast<float>(noteNode.Number("beats"));
      note.timeLength = static_cast<float>(noteNode.Number("timeLength"));
      noteNode.Require(note.key >= 0 && note.key <= kHighestPianoKey, "key must be a piano key from 0 to 87");
      noteNode.Require(note.button >= 0 && note.button < kLanes, "button must be a lane from 0 to 2");
      noteNode.Require(note.beats > 0, "beats must be above 0");
      noteNode.Require(std::fabs(note.timeLength - note.beats * result.secondsPerBeat) < kTimeLengthTolerance,
                       "timeLength must be beats times secondsPerBeat");
      song.notes.push_back(note);
    }
    RequireAtLeast(node, "notes", song.notes.size(), 1);
    result.songs.push_back(std::move(song));
  }
  return result;
}

QuizTable LoadQuiz(const engine::Table& table) {
  TableNode root = table.Root();
  QuizTable quiz;
  std::vector<TableNode> nodes = ReadArrayAtLeast(root, "questions", kMinQuizQuestions);
  std::set<std::string> texts;
  std::set<size_t> correctPlaces;
  for (const TableNode& node : nodes) {
    QuizQuestion question;
    question.text = node.String("text");
    question.description = node.String("description");
    for (const TableNode& option : node.Array("options")) {
      question.options.push_back({option.Bool("correct"), option.String("text")});
    }
    node.Require(!question.text.empty() && !question.description.empty(), "needs a text and a description");
    node.Require(texts.insert(question.text).second, "asks the same question as an earlier entry");
    node.Require(question.options.size() >= kMinOptions && question.options.size() <= kMaxOptions,
                 "options must hold 2 or 3 answers");
    size_t correct = 0;
    for (size_t i = 0; i < question.options.size(); ++i) {
      node.Require(!question.options[i].text.empty(), "an answer needs a text");
      if (question.options[i].correct) {
        ++correct;
        correctPlaces.insert(i);
      }
    }
    node.Require(correct == 1,
                 "options must hold exactly one correct answer (it holds " + std::to_string(correct) + ")");
    quiz.questions.push_back(std::move(question));
  }
  root.Require(correctPlaces.size() > 1, "the right answer must not always be in the same place");
  quiz.resultHeaders = root.Strings("resultHeaders");
  RequireCount(root, "resultHeaders", quiz.resultHeaders.size(), kQuizResultHeaders);
  for (const TableNode& node : root.Array("milestones")) {
    QuizMilestone milestone{static_cast<int>(node.Int("requiredValue")), static_cast<int>(node.Int("rewardGems"))};
    node.Require(milestone.requiredValue >= 1 && milestone.requiredValue <= kQuizLength,
                 "requiredValue must be a count of right answers from 1 to 10");
    node.Require(quiz.milestones.empty() || quiz.milestones.back().requiredValue < milestone.requiredValue,
                 "milestones must ascend in requiredValue");
    node.Require(milestone.rewardGems > 0, "the quiz bar's milestones must pay gems");
    quiz.milestones.push_back(milestone);
  }
  RequireAtLeast(root, "milestones", quiz.milestones.size(), 1);
  return quiz;
}

}  // namespace paw
