// The modes of the interface bake: glyph atlases, the icon sheet, the sprite sheet, and a preview picture for
// review.
#pragma once

#include <string>
#include <vector>

namespace bake {

int BakeGlyphs(const std::string& fontPath, const std::string& atlasPath, const std::string& previewPrefix);
// `raw` also writes the sheet's pixels beside the PNG, for a sheet the game reads at start.
int BakeIcons(const std::string& manifestPath, const std::vector<std::string>& pngPaths, int sheetWidth,
              const std::string& sheetPath, const std::string& indexPath, bool raw);
int BakeSprites(const std::string& manifestPath, const std::vector<std::string>& pngPaths, int sheetWidth,
                const std::string& sheetPath, const std::string& indexPath, const std::string& contactPath);
int RenderPreview(const std::string& assetDir, const std::string& outPath);

}  // namespace bake
