/*
 * Draws dogs as contact sheets and saves them as PNG files. The Sheets methods ask the shared
 * Studio for one figure per tile, pair it with a caption and hand the list to Grid, which packs it
 * into a single image. WriteSheets runs them in turn, and a breed the studio cannot find is left
 * out of the sheets that ask for breeds by name.
 */
#include "sheets.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#include "label.h"
#include "studio.h"

namespace bake {

namespace {

constexpr glm::u8vec4 kBackdrop = {0xcf, 0xe6, 0xe4, 255};
constexpr glm::u8vec4 kInk = {0x5b, 0x43, 0x52, 255};
constexpr int kStripFrames = 8;
constexpr float kStripHeading = 48;  // degrees: legs from the side, and still the face
constexpr float kCameraPitch = 12;   // degrees down
const char* const kStripBreeds[] = {"beagle", "shiba", "golden", "corgi", "chow", "dachshund", "kangal"};
const char* const kLodBreeds[] = {"corgi", "dalmatian", "poodle"};

struct Sheets {
  Studio& studio;

  // The last factor grows with the square root of the breed's size: size 1 gives 1.6 and size 4
  // gives 3.2, and a puppy gets 0.8 of that.
  Image Breeds(bool puppy) {
    std::vector<Tile> tiles;
    for (size_t i = 0; i < studio.Count(); ++i)
      tiles.push_back({studio.Figure(int(i), 0, kHero, studio.ShowStance(int(i), puppy), puppy, 52,
                                     1.6f * std::sqrt(studio.Source(int(i)).breed->size) * (puppy ? .8f : 1)),
                       studio.Source(int(i)).breed->name});
    return Grid(tiles, 5, kTileSize);
  }

  Image Coats() {
    std::vector<Tile> tiles;
    for (size_t i = 0; i < studio.Count(); ++i)
      for (size_t c = 0; c < studio.Baked(int(i)).variants.size(); ++c)
        tiles.push_back({studio.Figure(int(i), int(c), kGame, studio.ShowStance(int(i), false), false, 52, 1.62f),
                         studio.Baked(int(i)).variants[c].name});
    return Grid(tiles, 10, kTileSize / 2);
  }

  Image Lods() {
    std::vector<Tile> tiles;
    for (const char* id : kLodBreeds)
      if (int dog = studio.Find(id); dog >= 0)
        for (int lod = 0; lod < kLodCount; ++lod)
          tiles.push_back({studio.Figure(dog, 0, Lod(lod), studio.ShowStance(dog, false), false, 52, 1.62f),
                           fmt::format("{} triangles", studio.Baked(dog).lods[lod].indices.size() / 3)});
    return Grid(tiles, 3, kTileSize);
  }

  // Every clip as a row of frames spread over its length.
  Image Strips(int dog, bool puppy) {
    std::vector<Tile> tiles;
    const engine::AnimationSet& set = studio.Clips(dog, puppy);
    for (const engine::Clip& clip : set.clips)
      for (int f = 0; f < kStripFrames; ++f) {
        // A looping clip's end is its start again, so its eight frames stop one step short: 1.6
        // seconds gives 0, 0.2 up to 1.4. A clip that plays once divides by seven, so its last
        // frame shows the very end.
        const float t = clip.Duration() * f / (clip.looping ? kStripFrames : kStripFrames - 1);
        engine::SkeletonPose pose;
        engine::SampleClip(clip, t, kBoneCount, pose);
        tiles.push_back(
            {studio.Figure(dog, 0, kGame, pose, puppy, kStripHeading, 1.9f * std::sqrt(studio.Source(dog).breed->size)),
             fmt::format("{} {:.2f}", clip.name, t)});
      }
    // As many columns as frames, so each clip fills exactly one row.
    return Grid(tiles, kStripFrames, kTileSize / 2);
  }
};

}  // namespace

Image Grid(const std::vector<Tile>& tiles, int columns, int size) {
  // Rows round up: 7 tiles in 3 columns give (7 + 2) / 3 = 3. No tiles give 0 rows and a sheet of
  // height 0, which WriteSheets tests for before saving the levels of detail.
  const int labelHeight = size / 5, rows = (int(tiles.size()) + columns - 1) / columns;
  Image sheet(columns * size, rows * (size + labelHeight), kBackdrop);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Image& full = tiles[i].image;
    // The factor is a whole number, 2 for a 400 pixel picture in a 200 pixel cell. The floor of 1
    // keeps a picture narrower than the cell from getting a factor of 0.
    const Image small = full.Shrunk(std::max(1, full.width / size));
    const int x = int(i % columns) * size, y = int(i / columns) * (size + labelHeight);
    sheet.Paste(small, x, y);
    DrawLabel(sheet, tiles[i].label, x + size / 2, y + size + labelHeight / 2, labelHeight * .45f, kInk);
  }
  return sheet;
}

void WriteSheets(const std::string& folder, Studio& studio) {
  // Has to come before the first Save, and does nothing when the folder is already there.
  std::filesystem::create_directories(folder);
  Sheets sheets{studio};
  sheets.Breeds(false).Save(folder + "/breeds.png");
  sheets.Breeds(true).Save(folder + "/puppies.png");
  sheets.Coats().Save(folder + "/coats.png");
  if (const Image lods = sheets.Lods(); lods.height > 0) lods.Save(folder + "/lods.png");  // none of its breeds baked
  for (const char* id : kStripBreeds)
    if (int dog = studio.Find(id); dog >= 0) {
      sheets.Strips(dog, false).Save(folder + "/clips-" + id + ".png");
      // The string_view makes this compare the letters; two plain char pointers would compare
      // addresses.
      if (std::string_view(id) == "beagle") sheets.Strips(dog, true).Save(folder + "/clips-" + id + "-puppy.png");
    }
}

}  // namespace bake
