// Pictures of the figures: a contact sheet of each standing and of the host's voice poses, every clip as a strip
// of frames, and the host's portraits for the tutorial overlay.
#pragma once

#include <string>
#include <vector>

#include "figures.h"

namespace bake {

// The host's expressions, one portrait each, in the order of the tutorial steps' avatar index: 0 talking,
// 1 delighted, 2 thinking, 3 proud (eyes shut, smiling). Written as host-<i>.png (a photo, kPhotoPixels square),
// host-<i>-avatar.png (round) and host-<i>-small.png, like the breeds' portraits.
inline constexpr int kHostExpressions = 4;

// Both need a current GLES 3 context and throw std::runtime_error when a picture cannot be written.
void WriteFigureSheets(const std::string& folder, const std::vector<BakedFigure>& figures);
void WriteHostPortraits(const std::string& folder, const std::vector<BakedFigure>& figures);

}  // namespace bake
