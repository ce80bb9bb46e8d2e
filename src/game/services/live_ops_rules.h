// The rules of the backend connection that need no scene: the hash that numbers a default display name,
// the name a hotel registers, and the reading of an operator's grant record. Free functions, tested beside
// the connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace paw::live_ops {

// The hotel's name until the player renames it, and the prefix of the numbered display name it registers.
inline constexpr std::string_view kDefaultHotelName = "PAWTALLOW";
inline constexpr std::string_view kDefaultDisplayNamePrefix = "PAWTALLOW #";

// A 32-bit hash of the account id's UTF-16 code units: two interleaved times-33 accumulators, combined. The
// same on every device and every run, so a player's default name never changes.
int32_t AccountIdHash(std::u16string_view id);
int32_t AccountIdHash(std::string_view utf8Id);

// The name that a hotel registers: the numbered default while it is still called "PAWTALLOW", else its name.
std::string RegisteredName(std::string_view hotelName, std::string_view accountId);

// The longest display name the backend keeps, in characters (code points).
inline constexpr int kDisplayNameMaxCharacters = 25;

// The display name to send for a requested one: its capitals by Unicode's rules, cut to the backend's
// limit, or none when not signed in or when it equals the name the backend last confirmed.
std::optional<std::string> DisplayNameToSend(bool loggedIn, const std::string& nameRequested,
                                             const std::string& registered);

// One member of a grant record that the game may apply: a save key and the positive amount granted.
struct GrantMember {
  std::string key;
  int amount = 0;
};

// The members of a grant record (a JSON object of save keys to whole numbers written as strings) in order,
// without those that cannot be applied: a value that is not a whole number in 1..2^31-1, a "Prestige" that
// names no renovation level (1..levels), an empty key. Nullopt when the record is not a JSON object.
std::optional<std::vector<GrantMember>> ReadGrantRecord(std::string_view json, int levels);

}  // namespace paw::live_ops
