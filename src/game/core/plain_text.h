// Text that a player typed, made safe for the places that show it: a dog's name is trimmed and kept to a
// number of characters (not bytes), and wherever such a name sits inside a rich text (a greeting, a thought,
// a banner) it is escaped so that the renderer draws it exactly as typed and never reads it as markup.
// Free functions; they keep no state.
#pragma once

#include <string>
#include <string_view>

namespace paw {

inline constexpr int kDogNameMaxCharacters = 16;

// Leading and trailing spaces (also tabs and non-breaking spaces) removed, broken or unprintable
// characters dropped, and at most kDogNameMaxCharacters characters kept.
std::string CleanDogName(std::string_view typed);

// The text with every '<' followed by a zero-width space, so no part of it can open a tag while the
// characters drawn stay the same.
std::string PlainInMarkup(std::string_view text);

// The text in capitals (ASCII letters only: other letters are kept as typed).
std::string UpperAscii(std::string_view text);

}  // namespace paw
