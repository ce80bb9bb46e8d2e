// The bad-word filter for the names a player gives: a short list of our own, matched on whole words and
// without regard to case, so that "Cassie" passes. Pure; safe to share.
#pragma once

#include <string>

namespace platform {

bool ContainsBadWord(const std::string& text);

}  // namespace platform
