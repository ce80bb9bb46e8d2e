// The hotel-name rules that need no scene: what a typed name becomes before it goes on the sign, in the
// save and to the backend. The branding popup calls them on every edit and when an edit ends.
#pragma once

#include <string>
#include <string_view>

namespace paw {

inline constexpr int kHotelNameMaxCharacters = 25;  // characters (code points), not bytes
inline constexpr std::string_view kDefaultHotelName = "PAWTALLOW";

// The name trimmed of blanks at both ends, cut to kHotelNameMaxCharacters and put in capitals by Unicode's
// rules; control characters are dropped (the sign draws it as plain text). A name that is empty after
// that keeps `lastName`.
std::string CleanHotelName(std::string_view typed, std::string_view lastName);

}  // namespace paw
