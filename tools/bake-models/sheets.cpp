#include "sheets.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "dog_draw.h"
#include "dog_export.h"
#include "dog_pose.h"
#include "engine/model/skeleton_pose.h"
#include "label.h"

namespace bake {

namespace {

constexpr int kTileSize = 480;  // pixels of one drawn figure before a sheet shrinks it
constexpr int kSamples = 4;
constexpr glm::u8vec4 kBackdrop = {0xcf, 0xe6, 0xe4, 255};
constexpr glm::u8vec4 kInk = {0x5b, 0x43, 0x52, 255};
constexpr int kStripFrames = 8;
constexpr float kStripHeading = 48;  // degrees: legs from the side, and still the face
constexpr float kCameraPitch = 12;   // degrees down
const char* const kStripBreeds[] = {"beagle", "shiba", "golden", "corgi", "chow", "dachshund"};
const char* const kLodBreeds[] = {"corgi", "dalmatian", "poodle"};

struct Tile {
  Image image;
  std::string label;
};

// Lays tiles out `columns` wide, each shrunk to `size` pixels with its label underneath.
Image Grid(const std::vector<Tile>& tiles, int columns, int size) {
  const int labelHeight = size / 5, rows = (int(tiles.size()) + columns - 1) / columns;
  Image sheet(columns * size, rows * (size + labelHeight), kBackdrop);
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Image& full = tiles[i].image;
    const int shrink = std::max(1, full.width / size);
    Image small(full.width / shrink, full.height / shrink, {0, 0, 0, 0});
    for (int y = 0; y < small.height; ++y)
      for (int x = 0; x < small.width; ++x) {
        vec4 sum(0);
        for (int j = 0; j < shrink * shrink; ++j) {
          vec4 p = vec4(full.pixels[size_t(y * shrink + j / shrink) * full.width + x * shrink + j % shrink]);
          sum += vec4(vec3(p) * p.a, p.a);
        }
        small.pixels[size_t(y) * small.width + x] =
            glm::u8vec4(glm::round(vec4(vec3(sum) / std::max(sum.a, 1.f), sum.a / float(shrink * shrink))));
      }
    const int x = int(i % columns) * size, y = int(i / columns) * (size + labelHeight);
    sheet.Paste(small, x, y);
    DrawLabel(sheet, tiles[i].label, x + size / 2, y + size + labelHeight / 2, labelHeight * .45f, kInk);
  }
  return sheet;
}

struct Studio {
  const std::vector<DogModel>& models;
  const std::vector<std::array<BakedClips, 2>>& clips;
  std::vector<engine::Model> baked;  // each model as the game decodes it
  std::vector<std::array<engine::AnimationSet, 2>> bakedClips;
  std::vector<std::unique_ptr<GpuDog>> gpu;
  DogRenderer renderer;
  Target target{kTileSize, kTileSize, kSamples};

  Studio(const std::vector<DogModel>& m, const std::vector<std::array<BakedClips, 2>>& c) : models(m), clips(c) {
    for (size_t i = 0; i < m.size(); ++i) {
      baked.push_back(engine::DecodeModel(engine::EncodeModel(ExportDog(m[i]))));
      bakedClips.push_back({engine::DecodeAnimations(engine::EncodeAnimations(c[i][0].set)),
                            engine::DecodeAnimations(engine::EncodeAnimations(c[i][1].set))});
    }
    for (size_t i = 0; i < m.size(); ++i) gpu.push_back(std::make_unique<GpuDog>(baked[i], m[i]));
  }

  int Find(std::string_view id) const {
    for (size_t i = 0; i < models.size(); ++i)
      if (models[i].breed->id == id) return int(i);
    return -1;
  }

  static vec3 KeyFor(const Camera& c) { return glm::normalize(-c.right * .55f + c.up * .62f - c.forward * .72f); }

  Image Figure(int dog, int variant, Lod lod, const engine::SkeletonPose& pose, bool puppy, float heading,
               float halfHeight) {
    const engine::Model& m = baked[dog];
    const float size = m.scale * (puppy ? kPuppySize : 1);
    DogDraw d{gpu[dog].get(), variant, lod, {}, pose.curves.at(0), pose.curves.at(1), 0};
    engine::ComputeSkin(m.bones, pose, TurnY(heading) * Stretch(vec3(size)), d.skin);
    const Camera camera({0, halfHeight * .8f, 0}, 180, kCameraPitch, halfHeight, 1);
    target.Clear();
    renderer.DrawBlobShadows({&d, 1}, camera);
    renderer.Draw({&d, 1}, camera, KeyFor(camera));
    return target.Read();
  }

  // Standing for the camera: the head turned towards it a little.
  engine::SkeletonPose ShowStance(int dog, bool puppy) const {
    Pose p = MakePose(models[dog], "stand");
    p.turn[kHead] = {-3, -27, 4};
    if (puppy) p = AsPuppy(p);
    engine::SkeletonPose pose = ToSkeleton(models[dog], p);
    Ground(models[dog], pose, 0);
    return pose;
  }

  Image Breeds(bool puppy) {
    std::vector<Tile> tiles;
    for (size_t i = 0; i < models.size(); ++i)
      tiles.push_back({Figure(int(i), 0, kHero, ShowStance(int(i), puppy), puppy, 52,
                              1.6f * std::sqrt(models[i].breed->size) * (puppy ? .8f : 1)),
                       models[i].breed->name});
    return Grid(tiles, 5, kTileSize * 7 / 8);
  }

  Image Coats() {
    std::vector<Tile> tiles;
    for (size_t i = 0; i < models.size(); ++i)
      for (size_t c = 0; c < baked[i].variants.size(); ++c)
        tiles.push_back(
            {Figure(int(i), int(c), kGame, ShowStance(int(i), false), false, 52, 1.62f), baked[i].variants[c].name});
    return Grid(tiles, 10, kTileSize / 2);
  }

  Image Lods() {
    std::vector<Tile> tiles;
    for (const char* id : kLodBreeds)
      if (int dog = Find(id); dog >= 0)
        for (int lod = 0; lod < kLodCount; ++lod)
          tiles.push_back({Figure(dog, 0, Lod(lod), ShowStance(dog, false), false, 52, 1.62f),
                           fmt::format("{} triangles", baked[dog].lods[lod].indices.size() / 3)});
    return Grid(tiles, 3, kTileSize * 3 / 4);
  }

  // Every clip as a row of frames spread over its length.
  Image Strips(int dog, bool puppy) {
    std::vector<Tile> tiles;
    const engine::AnimationSet& set = bakedClips[dog][puppy];
    for (const engine::Clip& clip : set.clips)
      for (int f = 0; f < kStripFrames; ++f) {
        const float t = clip.Duration() * f / (clip.looping ? kStripFrames : kStripFrames - 1);
        engine::SkeletonPose pose;
        engine::SampleClip(clip, t, kBoneCount, pose);
        tiles.push_back({Figure(dog, 0, kGame, pose, puppy, kStripHeading, 1.9f * std::sqrt(models[dog].breed->size)),
                         fmt::format("{} {:.2f}", clip.name, t)});
      }
    return Grid(tiles, kStripFrames, kTileSize / 2);
  }
};

}  // namespace

void WriteSheets(const std::string& folder, const std::vector<DogModel>& models,
                 const std::vector<std::array<BakedClips, 2>>& clips) {
  std::filesystem::create_directories(folder);
  CreateContext();
  Studio studio(models, clips);
  studio.Breeds(false).Save(folder + "/breeds.png");
  studio.Breeds(true).Save(folder + "/puppies.png");
  studio.Coats().Save(folder + "/coats.png");
  studio.Lods().Save(folder + "/lods.png");
  for (const char* id : kStripBreeds)
    if (int dog = studio.Find(id); dog >= 0) {
      studio.Strips(dog, false).Save(folder + "/clips-" + id + ".png");
      if (std::string_view(id) == "beagle") studio.Strips(dog, true).Save(folder + "/clips-" + id + "-puppy.png");
    }
}

}  // namespace bake
