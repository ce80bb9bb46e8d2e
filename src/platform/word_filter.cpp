#include "platform/word_filter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace platform {
namespace {

// Kept short and plain on purpose: names are a child's game, not a forum.
constexpr std::array<std::string_view, 24> kWords = {
    "arse",   "ass",  "asshole", "bastard", "bitch", "bollocks", "crap",  "cunt", "dick", "dickhead", "fag",  "fuck",
    "fucker", "nazi", "nigger",  "piss",    "porn",  "prick",    "pussy", "shit", "slut", "twat",     "wank", "whore"};

}  // namespace

bool ContainsBadWord(const std::string& text) {
  std::string word;
  auto isBad = [&] { return std::find(kWords.begin(), kWords.end(), word) != kWords.end(); };
  for (unsigned char c : text) {
    if (std::isalpha(c)) {
      word += char(std::tolower(c));
      continue;
    }
    if (isBad()) return true;
    word.clear();
  }
  return isBad();
}

}  // namespace platform
