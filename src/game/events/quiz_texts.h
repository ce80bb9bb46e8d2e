// The daily quiz's words and its clock: whether a quiz can start now, what the host says on the start box,
// the question's number line, the result's header and line, and the completion event's name. Plain
// functions of their arguments, read by the quiz panel whenever it prepares or finishes.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace paw {

inline constexpr int kQuizResultBands = 5;
inline constexpr int kQuizOpensAtHour = 12;  // local time

inline constexpr std::string_view kQuizWelcomeText =
    "Hey boss! Welcome to the\nDOG TRIVIA QUIZ!\n\nI'll ask you some questions about us. Depending on your "
    "answers, you'll win rewards!\n\n<size=150%>Ready to start?</size>";
inline constexpr std::string_view kQuizSinceYesterdayText =
    "Hey boss! It was fun asking you my questions yesterday!\n\nI'm preparing some more to ask you today! Let's "
    "meet here after:";
inline constexpr std::string_view kQuizSinceTodayText =
    "Hey boss! It was fun asking you my questions today!\n\nI'm preparing some more to ask you tomorrow! Let's "
    "meet here after:";
inline constexpr std::string_view kQuizNextLabel = "<size=150%>NEXT</size>\nQUESTION";
inline constexpr std::string_view kQuizResultLabel = "SHOW\n<size=150%>RESULT</size>";
inline constexpr std::string_view kQuizCorrectBadge = "CORRECT!";
inline constexpr std::string_view kQuizWrongBadge = "WRONG!";
inline constexpr std::string_view kQuizYourAnswer = "<size=65%><alpha=#99>YOUR ANSWER<alpha=#FF></size>\n";
inline constexpr std::string_view kQuizCorrectAnswer = "<size=65%><alpha=#99>CORRECT ANSWER<alpha=#FF></size>\n";
inline constexpr std::string_view kQuizLeaderboard = "Dog Trivia Quiz";

// A quiz can start once the local time is past the stored next date.
bool QuizAvailable(std::chrono::local_seconds now, std::chrono::local_seconds nextDate);

// The host's words on the start box: the welcome while a quiz is open; while waiting, the words for a next
// quiz later today (the last one was yesterday) or from tomorrow on (the last one was today).
std::string_view QuizStartText(std::chrono::local_seconds now, std::chrono::local_seconds nextDate);

// "QUESTION 3 / 10" for the question at `step` (0 based).
std::string QuizQuestionNumber(int step);

// The header's place in the five bands: two right answers a band, ten sharing the top one with eight.
int QuizResultBand(int correctAnswers);
// The result line under the box's header: the header big, the score in gold.
std::string QuizScoreText(const std::vector<std::string>& headers, int correctAnswers);
// "Quiz:Complete7": the number follows the name directly.
std::string QuizCompleteEvent(int correctAnswers);

}  // namespace paw
