/*
 * Cleans typed names and rewrites text for display; two helpers recognise a single blank at the
 * edge of a view and report its byte length, so CleanDogName can strip repeatedly without
 * splitting a multi-byte blank.
 */
#include "game/core/plain_text.h"

#include "engine/canvas/input_field.h"

namespace paw {
namespace {

constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

bool StartsWithSpace(std::string_view text, size_t& length) {
  if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
    length = 1;
    return true;
  }
  if (text.starts_with(kNoBreakSpace) || text.starts_with(kZeroWidthSpace)) {
    length = text.starts_with(kNoBreakSpace) ? kNoBreakSpace.size() : kZeroWidthSpace.size();
    return true;
  }
  return false;
}

bool EndsWithSpace(std::string_view text, size_t& length) {
  if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
    length = 1;
    return true;
  }
  if (text.ends_with(kNoBreakSpace) || text.ends_with(kZeroWidthSpace)) {
    length = text.ends_with(kNoBreakSpace) ? kNoBreakSpace.size() : kZeroWidthSpace.size();
    return true;
  }
  return false;
}

}  // namespace

std::string CleanDogName(std::string_view typed) {
  const std::string clean = engine::CleanTypedText(typed, -1);
  std::string_view view = clean;
  size_t length = 0;
  while (StartsWithSpace(view, length)) view.remove_prefix(length);
  // The limit is applied once the leading blanks are gone, so they use up none of the 16
  // characters. Trailing blanks go last because the cut can expose one: fifteen letters, a space
  // and more text end as the fifteen letters.
  std::string limited = engine::CleanTypedText(view, kDogNameMaxCharacters);
  view = limited;
  while (EndsWithSpace(view, length)) view.remove_suffix(length);
  return std::string(view);
}

std::string PlainInMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    // '<' is a single byte that never occurs inside a longer UTF-8 character, so scanning bytes is
    // enough; "a<b" grows from 3 bytes to 6.
    if (c == '<') out += kZeroWidthSpace;
  }
  return out;
}

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

}  // namespace paw
