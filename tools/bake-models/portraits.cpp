#include "portraits.h"

#include <filesystem>

namespace bake {

namespace {
constexpr float kTilt = 7;  // degrees the head leans, alternating from breed to breed, so cards side by side differ
}  // namespace

void WritePortraits(const std::string& folder, Studio& studio) {
  std::filesystem::create_directories(folder);
  for (int dog = 0; dog < int(studio.Count()); ++dog)
    for (int coat = 0; coat < int(studio.Baked(dog).variants.size()); ++coat) {
      const std::string stem = folder + "/" + studio.Source(dog).breed->id + "-" + std::to_string(coat);
      const float tilt = dog % 2 ? -kTilt : kTilt;
      const Image photo = studio.Portrait(dog, coat, tilt, kPhotoPixels);
      photo.Save(stem + ".png");
      photo.Shrunk(kPhotoPixels / kThumbnailPixels).Save(stem + "-small.png");
    }
}

}  // namespace bake
