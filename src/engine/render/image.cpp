#include "engine/render/image.h"

#include <fmt/format.h>

#include <stdexcept>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

glm::u8vec4 Bitmap::At(int x, int y) const {
  const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * channels;
  if (channels == 1) return {p[0], p[0], p[0], 255};
  return {p[0], p[1], p[2], p[3]};
}

Bitmap ReadPng(const std::string& path) {
  Bitmap image;
  int fileChannels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &image.width, &image.height, &fileChannels, 4);
  if (!data) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", path, stbi_failure_reason()));
  image.channels = 4;
  image.pixels.assign(data, data + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(data);
  return image;
}

void WritePng(const std::string& path, const Bitmap& image) {
  // Level 5 writes about as small as the default in a third of the time.
  constexpr int kCompression = 5;
  stbi_write_png_compression_level = kCompression;
  if (image.Empty() || !stbi_write_png(path.c_str(), image.width, image.height, image.channels, image.pixels.data(),
                                       image.width * image.channels))
    throw std::runtime_error(fmt::format("cannot write the picture {}", path));
}

void Premultiply(Bitmap& image) {
  if (image.channels != 4) return;
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    unsigned alpha = image.pixels[i + 3];
    for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<uint8_t>((image.pixels[i + c] * alpha + 127) / 255);
  }
}

}  // namespace engine
