/*
 * Passes rating and link requests to the platform, and saves the rating choice inverted: status
 * true stores DontAskRating as false.
 */
#include "game/services/native_manager.h"

#include "game/core/cache.h"
#include "platform/system.h"

namespace paw {

void NativeManager::RequestRating() { system_.RequestReview(); }

void NativeManager::SetRatingAvailability(bool status) { Cache::SaveBool("DontAskRating", !status); }

void NativeManager::OpenURL(const std::string& url) { system_.OpenUrl(url); }

}  // namespace paw
