#include "game/ui/branding_rules.h"

#include "engine/text/unicode.h"

namespace paw {
namespace {

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200B);
}
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

std::string CleanHotelName(std::string_view typed, std::string_view lastName) {
  // Decode once, drop control characters, trim, cut, then capitalise: a capital may be longer in bytes
  // (and, for a few letters, in characters) than its small letter, so the cut comes first.
  std::u32string chars;
  for (size_t offset = 0; offset < typed.size();) {
    size_t length = 1;
    const char32_t c = engine::DecodeUtf8(typed, offset, length);
    offset += length == 0 ? 1 : length;
    if (!IsControl(c)) chars.push_back(c);
  }
  size_t begin = 0, end = chars.size();
  while (begin < end && IsBlank(chars[begin])) ++begin;
  while (end > begin && IsBlank(chars[end - 1])) --end;
  if (end - begin > static_cast<size_t>(kHotelNameMaxCharacters)) end = begin + kHotelNameMaxCharacters;
  while (end > begin && IsBlank(chars[end - 1])) --end;
  if (begin == end) return std::string(lastName);
  std::string cut;
  for (size_t i = begin; i < end; ++i) engine::AppendUtf8(cut, chars[i]);
  return engine::ToUpperUnicode(cut);
}

}  // namespace paw
