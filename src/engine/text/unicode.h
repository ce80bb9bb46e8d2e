// Unicode helpers for text: decoding UTF-8 that may be broken (a player's name, a server's reply) and
// upper-casing names for labels. Free functions with no state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The code point drawn in place of bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads one code point at `offset`. Returns it and sets `length` to the bytes it used (at least 1, so a
// loop always advances); an invalid or truncated sequence gives U+FFFD and consumes one byte.
char32_t DecodeUtf8(std::string_view text, size_t offset, size_t& length);

// Appends the UTF-8 form of a code point; values that are not scalar values append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

// The text with every letter in capitals, for names on signs ("straße" -> "STRASSE", "ǆ" -> "Ǆ").
// Invalid bytes become U+FFFD.
std::string ToUpperUnicode(std::string_view text);

// True for code points that are drawn from the colour emoji face when it has them, even when the text
// face has a glyph too (pictographs, and anything followed by the emoji variation selector).
bool PrefersEmoji(char32_t codePoint);

// True for code points that attach to the one before them and never start a run of their own
// (combining marks, joiners, variation selectors, skin-tone modifiers, tags).
bool AttachesToPrevious(char32_t codePoint);

}  // namespace engine
