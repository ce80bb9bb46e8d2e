/*
 * Holds the decisions of the backend connection that need no backend: which name to register, how
 * an account id is hashed into a default name, and which members of a grant record count. The
 * functions work only on their arguments and keep no state, and unusable input gives an empty
 * result or is skipped.
 */
#include "game/services/live_ops_rules.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/text/unicode.h"

namespace paw::live_ops {
namespace {

constexpr uint32_t kSeed = 5381;
constexpr uint32_t kMix = 1566083941;

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (size_t at = 0, length = 0; at < text.size(); at += length) {
    const char32_t c = engine::DecodeUtf8(text, at, length);
    if (c < 0x10000) {
      units.push_back(static_cast<char16_t>(c));
    } else {
      // Above 0xFFFF a character takes two units: U+1F600 less 0x10000 is 0xF600, whose upper bits
      // 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
      units.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
  }
  return units;
}

// A whole number as the operator writes it (a string, or a plain JSON integer), when it fits an int.
std::optional<int64_t> WholeNumber(const nlohmann::ordered_json& value) {
  if (value.is_number_integer()) {
    // An unsigned value above the int64 range would turn negative in the conversion below.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
      return std::nullopt;
    return value.get<int64_t>();
  }
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  int64_t n = 0;
  // from_chars does not accept a leading plus, so it is stepped over: "+5" reads as 5.
  const char* begin = text.data() + (!text.empty() && text.front() == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), n);
  // The whole text must be used up, so "12a" and "5 " are refused.
  if (error != std::errc() || end != text.data() + text.size() || begin == end) return std::nullopt;
  return n;
}

}  // namespace

int32_t AccountIdHash(std::u16string_view id) {
  uint32_t h1 = kSeed, h2 = kSeed;
  for (size_t i = 0; i < id.size(); ++i) {
    // Even positions feed `h1` and odd ones `h2`, with unsigned wrap-around. For "A", `h1` becomes
    // 5381 * 33 = 177573, xor 65 = 177636, while `h2` stays 5381. Changing any step changes the
    // names of hotels registered by hash.
    uint32_t& h = i % 2 == 0 ? h1 : h2;
    h = (h * 33) ^ id[i];
  }
  return static_cast<int32_t>(h1 + h2 * kMix);
}

int32_t AccountIdHash(std::string_view utf8Id) { return AccountIdHash(ToUtf16(utf8Id)); }

std::string RegisteredName(std::string_view hotelName, std::string_view accountId) {
  if (hotelName == kDefaultHotelName)
    return std::string(kDefaultDisplayNamePrefix) + std::to_string(AccountIdHash(accountId));
  return std::string(hotelName);
}

std::optional<std::vector<GrantMember>> ReadGrantRecord(std::string_view json, int levels) {
  // With exceptions turned off, broken JSON yields a value that is not an object and is caught by
  // the next check.
  const nlohmann::ordered_json record = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!record.is_object()) return std::nullopt;
  std::vector<GrantMember> members;
  for (auto member = record.begin(); member != record.end(); ++member) {
    const std::optional<int64_t> n = WholeNumber(*member);
    // One bad member is skipped without losing the rest; the upper limit makes the cast to int
    // below exact.
    if (member.key().empty() || !n || *n <= 0 || *n > std::numeric_limits<int>::max()) continue;
    if (member.key() == "Prestige" && *n > levels) continue;
    members.push_back({member.key(), static_cast<int>(*n)});
  }
  return members;
}

std::optional<std::string> DisplayNameToSend(bool loggedIn, const std::string& nameRequested,
                                             const std::string& registered) {
  if (!loggedIn) return std::nullopt;
  std::string name = engine::ToUpperUnicode(nameRequested);
  // A capital may be longer than its small letter ("ß" is "SS"): a hotel name at its longest could come
  // out over the backend's limit and be refused at every sign-in.
  size_t at = 0;
  for (int characters = 0; at < name.size() && characters < kDisplayNameMaxCharacters; ++characters) {
    size_t length = 1;
    engine::DecodeUtf8(name, at, length);
    // Steps at least one byte even if decoding reports no length, so the loop must end. Cutting at
    // `at` keeps whole characters.
    at += length == 0 ? 1 : length;
  }
  name.resize(at);
  // Compared after capitals and cutting, the form in which names are sent.
  if (name == registered) return std::nullopt;
  return name;
}

}  // namespace paw::live_ops
