// Portraits of every breed in every coat, for the breed cards, the guest profile and the encyclopedia.
#pragma once

#include <string>

#include "studio.h"

namespace bake {

// Writes <id>-<coat>.png (a photo, kPhotoPixels square), <id>-<coat>-avatar.png (a round avatar) and
// <id>-<coat>-small.png (a thumbnail) into `folder`, on a clear background so the interface lays them on its
// own card colours. Coats count from 0.
inline constexpr int kPhotoPixels = 512;
inline constexpr int kAvatarPixels = 256;
inline constexpr int kThumbnailPixels = 128;
void WritePortraits(const std::string& folder, Studio& studio);

// Cuts the picture to the largest circle it holds, with a one-pixel soft edge.
Image RoundAvatar(Image image);

}  // namespace bake
