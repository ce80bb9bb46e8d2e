/*
 * Wraps utf8proc so that malformed text never stops a caller: what cannot be decoded or encoded
 * becomes U+FFFD and the work goes on. ToUpperUnicode passes each code point from DecodeUtf8
 * through the table of expanding capitals first, then through utf8proc's mapping and AppendUtf8.
 * The two predicates judge one code point at a time, without looking at its neighbours.
 */
#include "engine/text/unicode.h"

#include <utf8proc.h>

namespace engine {

char32_t DecodeUtf8(std::string_view text, size_t offset, size_t& length) {
  if (offset >= text.size()) {
    length = 1;
    return kReplacementCharacter;
  }
  utf8proc_int32_t codePoint = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset);
  utf8proc_ssize_t used = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - offset), &codePoint);
  // Only the first byte of a bad sequence is given up, so the bytes after it get a fresh try: 41
  // C3 42 decodes as A, U+FFFD, B.
  if (used <= 0 || codePoint < 0) {
    length = 1;
    return kReplacementCharacter;
  }
  length = static_cast<size_t>(used);
  return static_cast<char32_t>(codePoint);
}

void AppendUtf8(std::string& out, char32_t codePoint) {
  // Has to come before the encoding: utf8proc_encode_char does not reject surrogates, so D800
  // would come out as three bytes that are not valid UTF-8.
  if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(codePoint))) codePoint = kReplacementCharacter;
  utf8proc_uint8_t buffer[4];
  utf8proc_ssize_t used = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(used));
}

namespace {

// Letters whose capital form is more than one letter; utf8proc only knows the one-to-one mappings.
const char* SpecialUpper(char32_t c) {
  switch (c) {
    case 0x00DF: return "SS";       // ß
    case 0x0149: return "\u02BCN";  // ŉ
    case 0x01F0: return "J\u030C";  // ǰ
    case 0xFB00: return "FF";
    case 0xFB01: return "FI";
    case 0xFB02: return "FL";
    case 0xFB03: return "FFI";
    case 0xFB04: return "FFL";
    case 0xFB05:
    case 0xFB06: return "ST";
    default: return nullptr;
  }
}

}  // namespace

std::string ToUpperUnicode(std::string_view text) {
  std::string out;
  // A first guess only, as capitals can take more bytes: ŉ grows from two to three.
  out.reserve(text.size());
  for (size_t offset = 0; offset < text.size();) {
    size_t length = 0;
    char32_t c = DecodeUtf8(text, offset, length);
    offset += length;
    if (const char* special = SpecialUpper(c)) {
      out += special;
      continue;
    }
    AppendUtf8(out, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(c))));
  }
  return out;
}

bool PrefersEmoji(char32_t c) {
  if (c >= 0x1F000 && c <= 0x1FAFF) return true;
  // The few older symbols whose default look is the coloured picture.
  switch (c) {
    case 0x231A:
    case 0x231B:
    case 0x23F0:
    case 0x23F3:
    case 0x2614:
    case 0x2615:
    case 0x26A1:
    case 0x26BD:
    case 0x26C4:
    case 0x2705:
    case 0x2728:
    case 0x274C:
    case 0x2B50:
    case 0x2B55: return true;
    default: return false;
  }
}

bool AttachesToPrevious(char32_t c) {
  // The joiner, the skin tones and the tags are not marks in Unicode's categories, so the category
  // test below would miss them.
  if (c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0xE0020 && c <= 0xE007F) ||
      c == 0x20E3) {
    return true;
  }
  const utf8proc_property_t* property = utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
  return property->category == UTF8PROC_CATEGORY_MN || property->category == UTF8PROC_CATEGORY_ME ||
         property->category == UTF8PROC_CATEGORY_MC;
}

}  // namespace engine
