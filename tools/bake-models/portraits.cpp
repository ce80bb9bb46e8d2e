/*
 * Saves three sizes of picture for each coat of each dog in the studio. Only one portrait is
 * rendered per coat; the thumbnail and the avatar are shrunk from it, and the avatar is then cut
 * to a circle.
 */
#include "portraits.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace bake {

namespace {
constexpr float kTilt = 7;  // degrees the head leans, alternating from breed to breed, so cards side by side differ

}  // namespace

Image RoundAvatar(Image image) {
  const vec2 centre = vec2(image.width, image.height) * .5f;
  const float radius = std::min(centre.x, centre.y);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      // Measured from the pixel's centre and clamped to 0..1: with a radius of 128, a pixel 127.5
      // from the centre keeps half its alpha, and one at 128 or beyond keeps none.
      const float inside = std::clamp(radius - glm::length(vec2(x + .5f, y + .5f) - centre), 0.f, 1.f);
      glm::u8vec4& p = image.pixels[size_t(y) * image.width + x];
      // Multiplying keeps a clear background clear inside the circle too; the colour is left
      // alone.
      p.a = uint8_t(std::lround(p.a * inside));
    }
  return image;
}
void WritePortraits(const std::string& folder, Studio& studio) {
  std::filesystem::create_directories(folder);
  for (int dog = 0; dog < int(studio.Count()); ++dog)
    for (int coat = 0; coat < int(studio.Baked(dog).variants.size()); ++coat) {
      const std::string stem = folder + "/" + studio.Source(dog).breed->id + "-" + std::to_string(coat);
      const float tilt = dog % 2 ? -kTilt : kTilt;
      const Image photo = studio.Portrait(dog, coat, tilt, kPhotoPixels);
      photo.Save(stem + ".png");
      photo.Shrunk(kPhotoPixels / kThumbnailPixels).Save(stem + "-small.png");
      // Cut after shrinking, so the soft edge is one pixel wide at the final size. The shrink
      // factors are whole-number divisions, here 512 / 256 = 2, so the photo size should stay a
      // multiple of both smaller ones.
      RoundAvatar(photo.Shrunk(kPhotoPixels / kAvatarPixels)).Save(stem + "-avatar.png");
    }
}

}  // namespace bake
