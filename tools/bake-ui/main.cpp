// bake-ui: turns fonts and SVG icons into what the interface draws from.
//   bake-ui glyphs FONT.ttf OUT.atlas PREVIEW-PREFIX
//   bake-ui icons MANIFEST.json SHEET-WIDTH OUT.png OUT.json ICON.png...   (icons named by their files)
//   bake-ui icons-raw ...   (the same, and the sheet's raw pixels beside OUT.png: OUT.pixels)
//   bake-ui sprites MANIFEST.json SHEET-WIDTH OUT.png OUT.json CONTACT.png SPRITE.png...   (named by their files)
//   bake-ui preview ASSET-DIR OUT.png     (a sample of laid-out text, drawn on the CPU, for review)
#include <fmt/core.h>

#include <cstdlib>
#include <string_view>

#include "bake.h"

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "glyphs" && argc == 5) return bake::BakeGlyphs(argv[2], argv[3], argv[4]);
  if ((mode == "icons" || mode == "icons-raw") && argc > 6) {
    return bake::BakeIcons(argv[2], std::vector<std::string>(argv + 6, argv + argc), std::atoi(argv[3]), argv[4],
                           argv[5], mode == "icons-raw");
  }
  if (mode == "sprites" && argc > 7) {
    return bake::BakeSprites(argv[2], std::vector<std::string>(argv + 7, argv + argc), std::atoi(argv[3]), argv[4],
                             argv[5], argv[6]);
  }
  if (mode == "preview" && argc == 4) return bake::RenderPreview(argv[2], argv[3]);
  fmt::print(
      stderr,
      "usage: bake-ui glyphs FONT OUT.atlas PREVIEW-PREFIX | icons[-raw] MANIFEST WIDTH OUT.png OUT.json PNG... | "
      "sprites MANIFEST WIDTH OUT.png OUT.json CONTACT.png PNG... | "
      "preview ASSET-DIR OUT.png\n");
  return 2;
}
