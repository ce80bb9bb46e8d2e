/*
 * Poses the baked figures by sampling their clips, draws them with a Studio and saves the pictures
 * as PNG files. Both writers copy the figures' models and clips into a FigureStudio, turn a clip
 * name and a time into a pose with At, and hand that pose to the studio. The copied models still
 * point at the breeds the figures own, so the figures must outlive the studio. Sheets collect
 * labelled tiles for a grid, while portraits are drawn large and shrunk.
 */
#include "figure_sheets.h"

#include <fmt/format.h>

#include <filesystem>

#include "dog_pose.h"
#include "engine/model/skeleton_pose.h"
#include "portraits.h"
#include "sheets.h"
#include "studio.h"

namespace bake {

namespace {

constexpr int kStripFrames = 8;
constexpr float kStripHeading = -35;  // degrees: the feet from the side, the face, and the gesturing arm
// The view is 3.3 units high, which leaves 0.7 spare around a figure of 2.6.
constexpr float kFrameHalf = 1.65f;   // world units: half the height of a figure's picture

// A studio of its own for the figures: it is made of DogModels like the dogs' one.
struct FigureStudio {
  // Members are initialised in declaration order, so both vectors must stay above the studio,
  // whose constructor reads them.
  std::vector<DogModel> models;
  std::vector<std::array<BakedClips, 2>> clips;
  Studio studio;
  static std::vector<DogModel> Models(const std::vector<BakedFigure>& figures) {
    std::vector<DogModel> out;
    out.reserve(figures.size());
    for (const BakedFigure& f : figures) out.push_back(f.model);
    return out;
  }
  // The studio takes two clip sets per model; a figure has one, so it fills both places.
  static std::vector<std::array<BakedClips, 2>> Clips(const std::vector<BakedFigure>& figures) {
    std::vector<std::array<BakedClips, 2>> out;
    out.reserve(figures.size());
    for (const BakedFigure& f : figures) out.push_back({f.clips, f.clips});
    return out;
  }
  explicit FigureStudio(const std::vector<BakedFigure>& figures)
      : models(Models(figures)), clips(Clips(figures)), studio(models, clips) {}

  // The result of Find is dereferenced unchecked, so the clip must be one this figure has.
  engine::SkeletonPose At(int figure, const std::string& clip, float t) {
    engine::SkeletonPose pose;
    engine::SampleClip(*studio.Clips(figure, false).Find(clip), t, kBoneCount, pose);
    return pose;
  }
};

// Gives -1 when no figure has the id; callers test for that before using it as an index.
int Find(const std::vector<BakedFigure>& figures, const std::string& id) {
  for (size_t i = 0; i < figures.size(); ++i)
    if (figures[i].id == id) return int(i);
  return -1;
}

// The moment of each expression: a clip and a time in it.
struct Moment {
  const char* clip;
  float time;
  const char* label;
};
// The position here becomes the number in host-<i>.png, and WriteHostPortraits shuts the eyes of
// the last entry, so the order matters.
constexpr Moment kExpressions[kHostExpressions] = {
    {"talk", .5f, "talking"}, {"cheer", .55f, "delighted"}, {"think", 1.f, "thinking"}, {"wave", .3f, "proud"}};
constexpr Moment kVoicePoses[] = {{"talk", .5f, "talk"},    {"talkExcited", .4f, "talkExcited"},
                                  {"wave", .2f, "wave"},    {"point", 1.2f, "point"},
                                  {"cheer", .55f, "cheer"}, {"think", 1.f, "think"},
                                  {"bow", .9f, "bow"},      {"idle", 1.f, "idle"}};

}  // namespace

void WriteFigureSheets(const std::string& folder, const std::vector<BakedFigure>& figures) {
  std::filesystem::create_directories(folder);
  FigureStudio s(figures);
  std::vector<Tile> standing;
  for (size_t i = 0; i < figures.size(); ++i)
    for (int lod = 0; lod < kLodCount; ++lod)
      standing.push_back(
          {s.studio.Figure(int(i), 0, Lod(lod), s.At(int(i), "idle", 0), false, 30, kFrameHalf),
           fmt::format("{} {} {}", figures[i].id, kLodNames[lod], figures[i].exported.lods[lod].indices.size() / 3)});
  if (const int host = Find(figures, "host"); host >= 0)
    for (const Moment& m : kVoicePoses)
      standing.push_back({s.studio.Figure(host, 0, kHero, s.At(host, m.clip, m.time), false, 20, kFrameHalf),
                          std::string("host ") + m.label});
  Grid(standing, kLodCount * 2, kTileSize / 2).Save(folder + "/figures.png");
  for (size_t i = 0; i < figures.size(); ++i) {
    std::vector<Tile> tiles;
    for (const engine::Clip& clip : s.studio.Clips(int(i), false).clips)
      for (int f = 0; f < kStripFrames; ++f) {
        // A loop's end looks like its start, so its frames stop one step short: 1.6 s gives steps
        // of 0.2 and a last frame at 1.4. Other clips divide by 7, so the last frame shows the
        // very end.
        const float t = clip.Duration() * f / (clip.looping ? kStripFrames : kStripFrames - 1);
        tiles.push_back(
            {s.studio.Figure(int(i), 0, kGame, s.At(int(i), clip.name, t), false, kStripHeading, kFrameHalf),
             fmt::format("{} {:.2f}", clip.name, t)});
      }
    Grid(tiles, kStripFrames, kTileSize / 2).Save(folder + "/clips-" + figures[i].id + ".png");
  }
}

void WriteHostPortraits(const std::string& folder, const std::vector<BakedFigure>& figures) {
  const int host = Find(figures, "host");
  // Without a host nothing is written, not even the folder.
  if (host < 0) return;
  std::filesystem::create_directories(folder);
  FigureStudio s(figures);
  for (int i = 0; i < kHostExpressions; ++i) {
    engine::SkeletonPose pose = s.At(host, kExpressions[i].clip, kExpressions[i].time);
    // These changes must follow At, which fills the pose from the clip. At a hundredth of its size
    // the tail all but vanishes.
    pose.bones[kTail].scale = vec3(.01f);
    if (i == kHostExpressions - 1) {  // proud: eyes shut in a broad smile
      pose.curves = {.7f, 1};
      for (int eye : {kEyeL, kEyeR}) pose.bones[eye].scale.y = 1e-3f;
    }
    const std::string stem = folder + "/host-" + std::to_string(i);
    const Image photo = s.studio.Portrait(host, 0, pose, kPhotoPixels);
    photo.Save(stem + ".png");
    // The factor is a whole number, so sizes come out exact only if they divide kPhotoPixels: 512
    // shrunk towards 100 uses factor 5 and gives 102.
    photo.Shrunk(kPhotoPixels / kThumbnailPixels).Save(stem + "-small.png");
    RoundAvatar(photo.Shrunk(kPhotoPixels / kAvatarPixels)).Save(stem + "-avatar.png");
  }
}

}  // namespace bake
